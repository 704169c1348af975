/*
 * Draws figures and point sprites by carrying vertices through object, view and projection
 * matrices and handing clip-space corners to the rasteriser. For a figure, the matrices per bone
 * come first, then every vertex is transformed once, then each visible part's triangles are shaded
 * in world space and drawn. Sprites skip bones and lighting and are widened into quads in view
 * space. The member vectors are scratch space that each figure draw sizes and refills, so one
 * renderer must not run two figure draws at once.
 */
#include "platform/mce/FigureRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/mce/Appearance.h"
#include "platform/mce/Figure.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/Light.h"
#include "platform/mce/Math.h"
#include "platform/mce/Projection.h"
#include "platform/mce/Texture.h"
#include "platform/mce/TransformTree.h"
#include "platform/mce/VertexBuffer.h"

namespace mce {
namespace {

// The bound lights summed up once per draw: ambient colour times intensity,
// and per directional light the unit vector towards it with its strength.
struct Lighting {
  bool any = false;
  double ambient[3] = {0.0, 0.0, 0.0};
  struct Directional {
    double towards[3];
    double color[3];
  } directional[MCE_LIGHT_SLOTS];
  int directionalCount = 0;
};

// Sums the ambient lights into one colour and packs the usable directional ones at the front of
// the array, so directionalCount can be smaller than the number of bound lights.
Lighting gatherLights(const SceneState& scene) {
  Lighting lighting;
  for (int slot = 0; slot < MCE_LIGHT_SLOTS; ++slot) {
    const tagLight* light = scene.lights[slot];
    if (light == nullptr) continue;
    // Set even when the light then adds nothing: a scene whose only light has intensity 0 shades
    // to black instead of falling back to the plain diffuse colour.
    lighting.any = true;
    // Red sits in the lowest byte, so 0xFF0080FF reads as red 1.0, green about 0.5 and blue 0.
    double color[3] = {(light->color & 0xFF) / 255.0, ((light->color >> 8) & 0xFF) / 255.0,
                       ((light->color >> 16) & 0xFF) / 255.0};
    double intensity = std::isfinite(light->intensity) ? light->intensity : 0.0;
    if (light->type == MCE_LIGHT_AMBIENT) {
      for (int c = 0; c < 3; ++c) lighting.ambient[c] += color[c] * intensity;
      continue;
    }
    const float zAxis[3] = {0.0f, 0.0f, 1.0f};
    float towards[3];
    // The light's own +z axis, turned into the world, points towards the light; the length is
    // divided out below so that scale in the transform does not change the strength.
    matTransformDirection(scene.lightTransforms[slot].m, zAxis, towards);
    double length = std::sqrt(static_cast<double>(towards[0]) * towards[0] +
                              static_cast<double>(towards[1]) * towards[1] +
                              static_cast<double>(towards[2]) * towards[2]);
    // Written as a negated comparison so that NaN is dropped along with zero length, before a slot
    // is taken.
    if (!(length > 0.0) || !std::isfinite(length)) continue;
    Lighting::Directional& d = lighting.directional[lighting.directionalCount++];
    for (int c = 0; c < 3; ++c) {
      d.towards[c] = towards[c] / length;
      d.color[c] = color[c] * intensity;
    }
  }
  return lighting;
}

// Clamps before converting, since casting an out-of-range double to a byte is undefined; NaN and
// negatives give 0, and 0.5 gives 128.
uint8_t toByte(double v) {
  if (!(v > 0.0)) return 0;
  if (v >= 1.0) return 255;
  return static_cast<uint8_t>(std::floor(v * 255.0 + 0.5));
}

// The flat colour of a triangle with face normal n (unit length or zero).
Rgba litColor(const tagAppearance& a, const double* n, const Lighting& lighting) {
  Rgba diffuse = unpackColor(a.color[MCE_COLOR_DIFFUSE]);
  if ((a.properties & MCE_PROP_UNLIT) != 0 || !lighting.any) return diffuse;
  Rgba ambient = unpackColor(a.color[MCE_COLOR_AMBIENT]);
  const double mat0[3] = {ambient.r / 255.0, ambient.g / 255.0, ambient.b / 255.0};
  const double mat1[3] = {diffuse.r / 255.0, diffuse.g / 255.0, diffuse.b / 255.0};
  double sum[3];
  // Ambient light is scaled by the ambient colour, directional light by the diffuse one. With both
  // white, 0.25 ambient plus a white light of strength 1 at facing 0.5 sums to 0.75, which becomes
  // 191.
  for (int c = 0; c < 3; ++c) sum[c] = lighting.ambient[c] * mat0[c];
  for (int i = 0; i < lighting.directionalCount; ++i) {
    const Lighting::Directional& d = lighting.directional[i];
    double facing = n[0] * d.towards[0] + n[1] * d.towards[1] + n[2] * d.towards[2];
    // A light behind the face would otherwise subtract from the sum. A zero normal also ends here
    // and keeps only the ambient part.
    if (facing <= 0.0) continue;
    for (int c = 0; c < 3; ++c) sum[c] += d.color[c] * facing * mat1[c];
  }
  return Rgba{toByte(sum[0]), toByte(sum[1]), toByte(sum[2]), diffuse.a};
}

SurfaceState surfaceOf(const tagAppearance* a, const tagTexture* texture) {
  SurfaceState s;
  if (a == nullptr) {
    // Without an appearance the surface still takes part in depth testing, and its other fields
    // keep their defaults.
    s.depthTest = s.depthWrite = true;
    return s;
  }
  s.texture = (a->properties & MCE_PROP_NO_TEXTURE) != 0 ? nullptr : texture;
  s.textureBlend = a->textureBlendMode[0];
  s.filterMinify = a->textureFilter[0][MCE_FILTER_MINIFY];
  s.filterMagnify = a->textureFilter[0][MCE_FILTER_MAGNIFY];
  s.wrap = true;
  s.blendMode = a->blendMode;
  s.alphaThreshold = a->alphaThreshold;
  s.depthTest = (a->properties & MCE_PROP_DEPTH_TEST) != 0;
  s.depthWrite = (a->properties & MCE_PROP_DEPTH_WRITE) != 0;
  return s;
}

// Leaves the result undivided by w, as the rasteriser takes all four clip coordinates.
ClipVertex clipOf(const float* m, const tagVector3D& p, float u, float v) {
  float in[3] = {p.x, p.y, p.z}, out[4];
  matTransformPoint(m, in, out);
  return ClipVertex{out[0], out[1], out[2], out[3], u, v};
}

}  // namespace

// Returns false without a camera or frame, or when either matrix cannot be built; callers must
// then stop, because the output arrays may be unset.
bool FigureRenderer::viewProjection(const SceneState& scene, const tagCamera* camera, float* view,
                                    float* projection) {
  if (camera == nullptr || scene.frame == nullptr) return false;
  return viewMatrix(scene.eye, scene.direction, scene.up, view) &&
         projectionMatrix(*camera, projection);
}

void FigureRenderer::drawFigure(const SceneState& scene, const tagFigure& figure,
                                const float* object) {
  float view[16], projection[16], pv[16];
  if (!viewProjection(scene, figure.camera != nullptr ? figure.camera : scene.camera, view,
                      projection))
    return;
  // The right-hand matrix applies first: points go through the view, then the projection.
  matMultiply(projection, view, pv);

  // One world and one clip matrix per bone, and a last pair for vertices
  // that follow no bone.
  const int32_t boneCount = figure.tree != nullptr ? figure.tree->boneCount() : 0;
  // With 3 bones there are 4 slots, and slot 3 holds the object transform alone. The skeleton must
  // already be posed, since its world matrices are read as they stand.
  const size_t slots = static_cast<size_t>(boneCount) + 1;
  boneWorld_.resize(slots);
  boneClip_.resize(slots);
  for (int32_t b = 0; b < boneCount; ++b) {
    matMultiply(object, figure.tree->world[static_cast<size_t>(b)].m,
                boneWorld_[static_cast<size_t>(b)].m);
    matMultiply(pv, boneWorld_[static_cast<size_t>(b)].m, boneClip_[static_cast<size_t>(b)].m);
  }
  std::copy(object, object + 16, boneWorld_[slots - 1].m);
  matMultiply(pv, object, boneClip_[slots - 1].m);

  int32_t triangles = 0;
  // Hidden parts count too, so a model with a mesh whose parts are all invisible draws nothing
  // rather than its skeleton.
  for (const tagIndexBuffer* part : figure.parts) triangles += part->triangleCount();
  const tagVertexBuffer* vb = figure.vertices;
  if (triangles == 0 || vb == nullptr || vb->positions.empty()) {
    // No mesh: the skeleton, so that a model made of bones alone still shows.
    const tagVector3D origin{0.0f, 0.0f, 0.0f};
    for (int32_t b = 0; b < boneCount; ++b) {
      ClipVertex joint = clipOf(boneClip_[static_cast<size_t>(b)].m, origin, 0.0f, 0.0f);
      int32_t parent = figure.tree->bone(b)->parent;
      // A root bone has no line, only its mark.
      if (parent >= 0) {
        ClipVertex from = clipOf(boneClip_[static_cast<size_t>(parent)].m, origin, 0.0f, 0.0f);
        rasterizeLine(*scene.frame, scene.viewport, scene.scissor, from, joint,
                      unpackColor(kBoneLineColor));
      }
    }
    // A second pass, so that the marks are drawn after all the lines and not between them.
    for (int32_t b = 0; b < boneCount; ++b) {
      ClipVertex joint = clipOf(boneClip_[static_cast<size_t>(b)].m, origin, 0.0f, 0.0f);
      rasterizeMark(*scene.frame, scene.viewport, scene.scissor, joint, unpackColor(kJointColor));
    }
    return;
  }

  const size_t count = static_cast<size_t>(vb->count);
  worldPositions_.resize(count);
  clipPositions_.resize(count);
  const bool hasBones = !vb->bones.empty(), hasUv = !vb->texcoords.empty();
  // Triangles share vertices, so each is transformed once here; world positions serve the face
  // normals and clip positions the rasteriser.
  for (size_t i = 0; i < count; ++i) {
    int32_t bone = hasBones ? vb->bones[i] : -1;
    // A negative or too large bone number falls back to the last slot: with 3 bones, bone 7 uses
    // slot 3.
    size_t slot = bone >= 0 && bone < boneCount ? static_cast<size_t>(bone) : slots - 1;
    float in[3] = {vb->positions[i].x, vb->positions[i].y, vb->positions[i].z}, world[4];
    matTransformPoint(boneWorld_[slot].m, in, world);
    worldPositions_[i] = tagVector3D{world[0], world[1], world[2]};
    clipPositions_[i] =
        clipOf(boneClip_[slot].m, vb->positions[i], hasUv ? vb->texcoords[2 * i] : 0.0f,
               hasUv ? vb->texcoords[2 * i + 1] : 0.0f);
  }

  const Lighting lighting = gatherLights(scene);
  for (const tagIndexBuffer* part : figure.parts) {
    const tagAppearance* a = part->appearance;
    if (part->triangleCount() == 0 || (a != nullptr && (a->properties & MCE_PROP_VISIBLE) == 0))
      continue;
    TriangleJob job;
    job.surface = surfaceOf(a, a != nullptr ? figure.textureFor(*a) : nullptr);
    job.culling = a != nullptr ? a->cullingMode : MCE_CULL_BACK;
    const std::vector<uint16_t>& idx = part->indices;
    // One or two leftover indices are ignored: 7 indices give triangles starting at 0 and 3.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
      size_t i0 = idx[t], i1 = idx[t + 1], i2 = idx[t + 2];
      // A bad index drops only its own triangle.
      if (i0 >= count || i1 >= count || i2 >= count) continue;
      const tagVector3D &p0 = worldPositions_[i0], &p1 = worldPositions_[i1],
                        &p2 = worldPositions_[i2];
      double e1[3] = {static_cast<double>(p1.x) - p0.x, static_cast<double>(p1.y) - p0.y,
                      static_cast<double>(p1.z) - p0.z};
      double e2[3] = {static_cast<double>(p2.x) - p0.x, static_cast<double>(p2.y) - p0.y,
                      static_cast<double>(p2.z) - p0.z};
      // The cross product follows the corner order: (0,0,0), (1,0,0), (0,1,0) gives a normal along
      // +z, and swapping two corners flips it.
      double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                     e1[0] * e2[1] - e1[1] * e2[0]};
      double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (length > 0.0 && std::isfinite(length)) {
        n[0] /= length, n[1] /= length, n[2] /= length;
      } else {
        // A triangle without area has no direction to normalise; the zero normal avoids a division
        // by zero.
        n[0] = n[1] = n[2] = 0.0;
      }
      job.color = a != nullptr ? litColor(*a, n, lighting) : unpackColor(0xFFFFFFFFu);
      const ClipVertex corners[3] = {clipPositions_[i0], clipPositions_[i1], clipPositions_[i2]};
      rasterizeTriangle(*scene.frame, scene.viewport, scene.scissor, corners, job);
    }
  }
}

// Draws one quad per index, using only the scene's camera.
void FigureRenderer::drawSprites(const SceneState& scene, const tagVertexBuffer& vb,
                                 const tagIndexBuffer& ib, const float* object) {
  float view[16], projection[16];
  if (!viewProjection(scene, scene.camera, view, projection)) return;
  if (vb.positions.empty() || vb.sprites.empty()) return;
  float viewObject[16];
  // The projection is held back because the corners are spread out in view space first.
  matMultiply(view, object, viewObject);
  const tagAppearance* a = ib.appearance;
  TriangleJob job;
  job.surface = surfaceOf(
      a, a != nullptr && (a->properties & MCE_PROP_NO_TEXTURE) == 0 ? a->texture[0] : nullptr);
  // A negative width or height would reverse the winding, so neither side is culled.
  job.culling = MCE_CULL_NONE;
  if (a != nullptr && (a->properties & MCE_PROP_VISIBLE) == 0) return;
  // Nothing is sorted by depth, so the index order decides how overlapping blended sprites mix.
  for (uint16_t index : ib.indices) {
    if (index >= vb.count) continue;
    const SpriteElement& e = vb.sprites[index];
    float in[3] = {vb.positions[index].x, vb.positions[index].y, vb.positions[index].z}, c[4];
    matTransformPoint(viewObject, in, c);
    // Sizes are in view units: width 4 and height 2 around (10, 5) span x 8 to 12 and y 4 to 6.
    const float hw = e.width * 0.5f, hh = e.height * 0.5f;
    // Corners in view space, so the sprite faces the camera.
    const tagVector3D corner[4] = {{c[0] - hw, c[1] + hh, c[2]},
                                   {c[0] + hw, c[1] + hh, c[2]},
                                   {c[0] + hw, c[1] - hh, c[2]},
                                   {c[0] - hw, c[1] - hh, c[2]}};
    const float us[4] = {e.region.left, e.region.right, e.region.right, e.region.left};
    const float vs[4] = {e.region.top, e.region.top, e.region.bottom, e.region.bottom};
    ClipVertex clip[4];
    for (int k = 0; k < 4; ++k) clip[k] = clipOf(projection, corner[k], us[k], vs[k]);
    // The colour comes from the sprite itself; lights and the appearance's colours play no part.
    job.color = unpackColor(e.color);
    // Both halves share the diagonal from corner 0 to corner 2 and wind the same way.
    const ClipVertex first[3] = {clip[0], clip[1], clip[2]},
                     second[3] = {clip[0], clip[2], clip[3]};
    rasterizeTriangle(*scene.frame, scene.viewport, scene.scissor, first, job);
    rasterizeTriangle(*scene.frame, scene.viewport, scene.scissor, second, job);
  }
}

}  // namespace mce
