/*
 * Copies the state behind a draw into plain record structures, so a record can be read without
 * following the live objects. Camera and light snapshots reset their target and then fill it,
 * while the two figure functions write into the figure draw of a record entry. snapshotFigure
 * takes identities, textures and parts; snapshotScreenPlace works out where the bones land in the
 * world and on the viewport, using the transforms already held in the figure's tree.
 */
#include "platform/mce/Snapshot.h"

#include <algorithm>

#include "platform/mce/ActionTable.h"
#include "platform/mce/Appearance.h"
#include "platform/mce/Camera.h"
#include "platform/mce/Figure.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/Light.h"
#include "platform/mce/Math.h"
#include "platform/mce/Projection.h"
#include "platform/mce/Record.h"
#include "platform/mce/Texture.h"
#include "platform/mce/TransformTree.h"

namespace mce {

void snapshotCamera(const tagCamera* c, const tagVector3D& eye, const tagVector3D& direction,
                    const tagVector3D& up, mceTestCameraState* s) {
  *s = mceTestCameraState{};
  s->eye = eye;
  s->direction = direction;
  s->up = up;
  // The view vectors are stored before this test because they come from the caller, not the
  // camera; without a camera the other fields keep their reset values.
  if (c == nullptr) return;
  s->handle = c->handle();
  s->serial = c->serial();
  s->perspective = c->perspective ? 1 : 0;
  s->aspect = c->aspect;
  s->fov = c->fov;
  s->width = c->width;
  s->height = c->height;
  s->nearZ = c->nearZ;
  s->farZ = c->farZ;
}

void snapshotLight(const tagLight* light, const tagTransform& transform, mceTestLightState* s) {
  *s = mceTestLightState{};
  s->transform = transform;
  // The transform is likewise kept when there is no light object.
  if (light == nullptr) return;
  s->handle = light->handle();
  s->serial = light->serial();
  s->type = light->type;
  s->color = light->color;
  s->intensity = light->intensity;
}

void snapshotFigure(const tagFigure& figure, RecordEntry& entry) {
  mceTestFigureDraw& f = entry.pub.figure;
  f.model = figure.handle();
  f.modelSerial = figure.serial();
  f.modelUserId = figure.userId();
  f.frame = figure.frame;
  f.action = figure.action != nullptr ? figure.action->handle() : nullptr;
  f.actionSerial = figure.action != nullptr ? figure.action->serial() : 0;
  f.boneCount = figure.tree != nullptr ? figure.tree->boneCount() : 0;
  f.actionLength = figure.action != nullptr ? figure.action->maxFrame : 0.0f;
  // The lists are appended to and not cleared here, so the entry must arrive with them empty or
  // old items stay in front.
  entry.textures.reserve(figure.textures.size());
  // An empty slot is recorded as a null handle with serial 0 rather than skipped, which keeps both
  // lists aligned with the figure's texture order.
  for (const tagTextureTable* table : figure.textures) {
    entry.textures.push_back(table != nullptr ? table->handle() : nullptr);
    entry.textureSerials.push_back(table != nullptr ? table->serial() : 0);
  }
  entry.parts.reserve(figure.parts.size());
  for (const tagIndexBuffer* part : figure.parts) {
    mceTestPartDraw p{};
    p.userId = part->userId();
    p.triangleCount = part->triangleCount();
    // -1 marks a part without an appearance, since 0 is an index an appearance could hold.
    p.textureIndex = -1;
    if (part->appearance != nullptr) {
      const tagTexture* drawn = figure.textureFor(*part->appearance);
      // The appearance's index is kept even when textureFor finds no texture, so a failed lookup
      // stays visible in the record.
      p.textureIndex = part->appearance->textureIndex;
      p.texture = drawn != nullptr ? drawn->handle() : nullptr;
      p.textureSerial = drawn != nullptr ? drawn->serial() : 0;
      part->appearance->snapshot(&p.appearance);
    }
    entry.parts.push_back(p);
  }
  // Comes after both loops, when the texture and part lists have their final contents.
  entry.seal();
}

void snapshotScreenPlace(const tagFigure& figure, const float* object, const tagCamera* camera,
                         const tagVector3D& eye, const tagVector3D& direction,
                         const tagVector3D& up, const float* viewport, RecordEntry& entry) {
  mceTestFigureDraw& f = entry.pub.figure;
  // Cleared first so that each early return below leaves the draw marked as not projected.
  f.projected = 0;
  const int32_t bones = figure.tree != nullptr ? figure.tree->boneCount() : 0;
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  float world[16], point[4];
  // The world position is the origin of bone 0, or of the object itself when there are no bones.
  // It is stored before the camera is examined, so it is valid even if projected stays 0.
  if (bones > 0) {
    matMultiply(object, figure.tree->world[0].m, world);
    matTransformPoint(world, origin, point);
  } else {
    matTransformPoint(object, origin, point);
  }
  f.world = tagVector3D{point[0], point[1], point[2]};
  float view[16], projection[16], pv[16];
  if (camera == nullptr || !viewMatrix(eye, direction, up, view) ||
      !projectionMatrix(*camera, projection))
    return;
  matMultiply(projection, view, pv);
  double sumX = 0.0, sumY = 0.0;
  int32_t seen = 0;
  // A figure without bones still takes one pass, with its object transform standing in for a bone.
  for (int32_t b = 0; b < (bones > 0 ? bones : 1); ++b) {
    if (bones > 0) {
      matMultiply(object, figure.tree->world[static_cast<size_t>(b)].m, world);
    } else {
      std::copy(object, object + 16, world);
    }
    float clip[16];
    matMultiply(pv, world, clip);
    matTransformPoint(clip, origin, point);
    if (!(point[3] > 0.0f)) continue;  // behind the eye
    // As the rasteriser maps clip space onto the viewport.
    const float x = viewport[0] + (point[0] / point[3] + 1.0f) * 0.5f * viewport[2];
    // Clip y grows upward and pixels downward, hence the subtraction. On a viewport of 0, 0, 640,
    // 480 the clip point x 1, y 1, w 2 lands at (480, 120).
    const float y = viewport[1] + (1.0f - point[1] / point[3]) * 0.5f * viewport[3];
    if (!isFinite(x) || !isFinite(y)) continue;
    // The first visible bone seeds the bounds; otherwise values left in the entry would take part
    // in the minimum and maximum. Points outside the viewport count as well, so the bounds may
    // reach beyond it.
    if (seen == 0) {
      f.boundsLeft = f.boundsRight = x;
      f.boundsTop = f.boundsBottom = y;
    }
    f.boundsLeft = std::min(f.boundsLeft, x);
    f.boundsRight = std::max(f.boundsRight, x);
    f.boundsTop = std::min(f.boundsTop, y);
    f.boundsBottom = std::max(f.boundsBottom, y);
    sumX += x;
    sumY += y;
    ++seen;
  }
  if (seen == 0) return;
  f.projected = 1;
  // The plain mean over the counted bones: x 100 and 300 with a third bone behind the eye give
  // 200.
  f.screenX = static_cast<float>(sumX / seen);
  f.screenY = static_cast<float>(sumY / seen);
}

}  // namespace mce
