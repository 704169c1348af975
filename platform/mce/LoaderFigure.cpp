// The .mcm parser: a model with its bones, vertices, parts and nodes.
#include <cstdlib>

#include "platform/mce/Appearance.h"
#include "platform/mce/Figure.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/Loader.h"
#include "platform/mce/NodeDeformer.h"
#include "platform/mce/TransformTree.h"
#include "platform/mce/VertexBuffer.h"

namespace mce {
namespace {

constexpr int32_t kMaxTextureIndex = 1023;
constexpr int32_t kMaxIndexedVertices = 65536;  // indices are 16 bits

// Releases the model on every early return unless it was handed out.
struct Holder {
  tagFigure* figure;
  // Runs on each return from loadFigure; the null test covers both a failed create and a model
  // already taken.
  ~Holder() {
    if (figure != nullptr) release(figure);
  }
  // Clearing the pointer keeps the destructor from releasing the model that is being returned.
  tagFigure* take() {
    tagFigure* f = figure;
    figure = nullptr;
    return f;
  }
};

bool finite3(float a, float b, float c) { return isFinite(a) && isFinite(b) && isFinite(c); }

}  // namespace

// Reads all ten floats before judging any. False does not tell a bad value from a run-out stream,
// so callers test in.failed() before they act on the result. The scale may be zero or negative.
bool readPose(StreamReader& in, Pose* pose) {
  float v[10];
  for (float& f : v) f = in.f32();
  for (float f : v) {
    if (!isFinite(f)) return false;
  }
  pose->translation = tagVector3D{v[0], v[1], v[2]};
  Quat q{v[3], v[4], v[5], v[6]};
  // A zero quaternion has no length to divide by, so it is rejected before normalising.
  if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f) return false;
  pose->rotation = quatNormalized(q);
  pose->scale = tagVector3D{v[7], v[8], v[9]};
  return true;
}

// Reads bones, vertices, parts and nodes in file order, because later sections are checked against
// the bone and vertex counts of earlier ones. Each section's count is held against its limit
// before its loop starts. Objects are attached to the figure soon after creation, and an early
// return releases the figure through the holder.
Object* loadFigure(StreamReader& in, const tagLoaderParam& param, int32_t* error) {
  auto fail = [error](int32_t code) -> Object* {
    *error = code;
    return nullptr;
  };
  const uint16_t version = in.u16();
  const uint16_t flags = in.u16();
  const int32_t userId = in.i32();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  if (version != kFormatVersion || flags != 0) return fail(MCE_ERR_UNSUPPORTED);

  Holder holder{create<tagFigure>()};
  tagFigure* figure = holder.figure;
  if (figure == nullptr) return fail(MCE_ERR_MEMORY);
  figure->setUserId(userId);
  char* name = in.text();
  // Null can mean a run-out stream or a lack of memory; in.failed() tells which.
  if (name == nullptr) return fail(in.failed() ? MCE_ERR_TRUNCATED : MCE_ERR_MEMORY);
  figure->name = name;
  std::free(name);

  // Bones.
  const uint32_t boneCount = in.u32();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  if (boneCount > static_cast<uint32_t>(param.maxBones)) return fail(MCE_ERR_LIMIT);
  tagTransformTree* tree = create<tagTransformTree>();
  if (tree == nullptr || !figure->adoptChild(tree)) return fail(MCE_ERR_MEMORY);
  figure->tree = tree;
  for (uint32_t i = 0; i < boneCount; ++i) {
    const int32_t boneId = in.i32();
    const int32_t parent = in.i32();
    Pose rest;
    const bool poseOk = readPose(in, &rest);
    if (in.failed()) return fail(MCE_ERR_TRUNCATED);
    // A parent must come before its child: bone 0 can only have -1, and bone 3 can have -1 to 2.
    // This rules out cycles and lets a single pass in order meet each parent first.
    if (!poseOk || parent < -1 || parent >= static_cast<int32_t>(i)) return fail(MCE_ERR_FORMAT);
    tagBone* bone = create<tagBone>();
    if (bone == nullptr) return fail(MCE_ERR_MEMORY);
    bone->setUserId(boneId);
    bone->parent = parent;
    bone->rest = rest;
    if (!tree->addBone(bone)) return fail(MCE_ERR_MEMORY);
  }

  // Vertices, each in the space of its bone.
  const uint32_t vertexCount = in.u32();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  // 65536 vertices are still allowed, since their highest index, 65535, fits in 16 bits.
  if (vertexCount > static_cast<uint32_t>(param.maxVertices) || vertexCount > kMaxIndexedVertices) {
    return fail(MCE_ERR_LIMIT);
  }
  tagVertexBuffer* vertices = create<tagVertexBuffer>();
  if (vertices == nullptr || !figure->adoptChild(vertices)) return fail(MCE_ERR_MEMORY);
  figure->vertices = vertices;
  vertices->format = MCE_VERTEX_POSITION | MCE_VERTEX_TEXCOORD | MCE_VERTEX_BONE;
  for (uint32_t i = 0; i < vertexCount; ++i) {
    float v[5];
    for (float& f : v) f = in.f32();
    const int32_t bone = in.i32();
    if (in.failed()) return fail(MCE_ERR_TRUNCATED);
    if (!finite3(v[0], v[1], v[2]) || !isFinite(v[3]) || !isFinite(v[4]))
      return fail(MCE_ERR_FORMAT);
    // This is a position in the bone list above, not the id stored with setUserId; -1 is accepted
    // too.
    if (bone < -1 || bone >= static_cast<int32_t>(boneCount)) return fail(MCE_ERR_FORMAT);
    // The arrays run in parallel: vertex i has positions[i], bones[i] and the pair texcoords[2 *
    // i] and texcoords[2 * i + 1]. All must grow together.
    vertices->positions.push_back(tagVector3D{v[0], v[1], v[2]});
    vertices->texcoords.push_back(v[3]);
    vertices->texcoords.push_back(v[4]);
    vertices->bones.push_back(bone);
  }
  vertices->count = static_cast<int32_t>(vertexCount);

  // Parts: an index buffer with its appearance; both carry the part's id.
  const uint32_t partCount = in.u32();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  if (partCount > static_cast<uint32_t>(param.maxIndexBuffers)) return fail(MCE_ERR_LIMIT);
  for (uint32_t p = 0; p < partCount; ++p) {
    const int32_t partId = in.i32();
    const uint32_t ambient = in.u32(), diffuse = in.u32(), properties = in.u32();
    const int32_t blend = in.i32(), culling = in.i32(), textureIndex = in.i32();
    const uint32_t triangles = in.u32();
    if (in.failed()) return fail(MCE_ERR_TRUNCATED);
    // Checked before anything is created for the part. A texture index may be -1 or 0 to 1023.
    if (blend < MCE_BLEND_ALPHA || blend > MCE_BLEND_NONE || culling < MCE_CULL_BACK ||
        culling > MCE_CULL_NONE || textureIndex < -1 || textureIndex > kMaxTextureIndex) {
      return fail(MCE_ERR_FORMAT);
    }
    // The limit applies to each part by itself, so a part holds at most three times maxTriangles
    // indices.
    if (triangles > static_cast<uint32_t>(param.maxTriangles)) return fail(MCE_ERR_LIMIT);
    tagIndexBuffer* buffer = create<tagIndexBuffer>();
    if (buffer == nullptr || !figure->adoptChild(buffer)) return fail(MCE_ERR_MEMORY);
    figure->parts.push_back(buffer);
    buffer->setUserId(partId);
    buffer->primitive = MCE_PRIMITIVE_TRIANGLES;
    buffer->fixed = true;
    tagAppearance* appearance = create<tagAppearance>();
    if (appearance == nullptr) return fail(MCE_ERR_MEMORY);
    appearance->setUserId(partId);
    appearance->color[MCE_COLOR_AMBIENT] = ambient;
    appearance->color[MCE_COLOR_DIFFUSE] = diffuse;
    appearance->properties = properties;
    appearance->blendMode = blend;
    appearance->cullingMode = culling;
    appearance->textureIndex = textureIndex;
    buffer->setAppearance(appearance);
    release(appearance);  // the buffer's reference is the only one
    for (uint32_t t = 0; t < triangles; ++t) {
      // A braced list is evaluated from left to right, so the corners keep their file order, and
      // with it the triangle's winding.
      uint16_t corner[3] = {in.u16(), in.u16(), in.u16()};
      if (in.failed()) return fail(MCE_ERR_TRUNCATED);
      for (uint16_t index : corner) {
        // Keeps each stored index inside the vertex arrays. With no vertices, the first triangle
        // already fails here.
        if (index >= vertexCount) return fail(MCE_ERR_FORMAT);
        buffer->indices.push_back(index);
      }
    }
    // Capacity counts indices, not triangles: two triangles give 6, and lengths gets the single
    // entry 6.
    buffer->capacity = static_cast<int32_t>(buffer->indices.size());
    buffer->lengths.push_back(buffer->capacity);
  }

  // Nodes.
  const uint32_t nodeCount = in.u32();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  if (nodeCount > static_cast<uint32_t>(param.maxNodes)) return fail(MCE_ERR_LIMIT);
  tagNodeDeformer* deformer = create<tagNodeDeformer>();
  if (deformer == nullptr || !figure->adoptChild(deformer)) return fail(MCE_ERR_MEMORY);
  figure->deformer = deformer;
  for (uint32_t n = 0; n < nodeCount; ++n) {
    const int32_t nodeClass = in.i32(), nodeId = in.i32(), bone = in.i32();
    const float x = in.f32(), y = in.f32(), z = in.f32();
    if (in.failed()) return fail(MCE_ERR_TRUNCATED);
    // The class is checked first because the node is constructed with it below. The bone follows
    // the same rule as for vertices: -1 or a position in the bone list.
    if (!tagNodeDeformerNode::isNodeClass(nodeClass) || bone < -1 ||
        bone >= static_cast<int32_t>(boneCount) || !finite3(x, y, z)) {
      return fail(MCE_ERR_FORMAT);
    }
    tagNodeDeformerNode* node = create<tagNodeDeformerNode>(nodeClass);
    if (node == nullptr || !deformer->adoptChild(node)) return fail(MCE_ERR_MEMORY);
    node->setUserId(nodeId);
    node->bone = bone;
    node->offset = tagVector3D{x, y, z};
  }
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  *error = MCE_OK;
  // Hands the figure's reference to the caller; returning holder.figure instead would let the
  // destructor release it.
  return holder.take();
}

}  // namespace mce
