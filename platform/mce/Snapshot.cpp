#include "platform/mce/Snapshot.h"

#include "platform/mce/ActionTable.h"
#include "platform/mce/Appearance.h"
#include "platform/mce/Camera.h"
#include "platform/mce/Figure.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/Light.h"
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
  entry.textures.reserve(figure.textures.size());
  for (const tagTextureTable* table : figure.textures) {
    entry.textures.push_back(table != nullptr ? table->handle() : nullptr);
    entry.textureSerials.push_back(table != nullptr ? table->serial() : 0);
  }
  entry.parts.reserve(figure.parts.size());
  for (const tagIndexBuffer* part : figure.parts) {
    mceTestPartDraw p{};
    p.userId = part->userId();
    p.triangleCount = part->triangleCount();
    p.textureIndex = -1;
    if (part->appearance != nullptr) {
      const tagTexture* drawn = figure.textureFor(*part->appearance);
      p.textureIndex = part->appearance->textureIndex;
      p.texture = drawn != nullptr ? drawn->handle() : nullptr;
      p.textureSerial = drawn != nullptr ? drawn->serial() : 0;
      part->appearance->snapshot(&p.appearance);
    }
    entry.parts.push_back(p);
  }
  entry.seal();
}

}  // namespace mce
