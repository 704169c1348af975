// The script's effects: spawning from the effect slot list (commands 17, 26
// and 27, and the monster's own code) and the camera flash of command 37.
#include "engine/Common.h"
#include "engine/Sphere.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/SKCamera.h"
#include "hunt/Script.h"
#include "hunt/ScriptNumbers.h"

using scriptnumbers::headingOfTurns;

namespace {

// The figure flag the hunt's effects switch on (the figure chain gives it no meaning).
constexpr int kEffectFigureFlag = 4;
// Effect id 574 is placed in view of the camera.
constexpr int kInViewEffect = 574;
// The camera flash of command 37: its model, action table and texture slots.
constexpr int kFlashFigure = 60;
constexpr int kFlashActionTable = 13;
constexpr int kFlashTexture = 26;

// The camera's heading from its eye to its look-at point, in degrees.
float cameraHeading(const Camera* camera) {
  return headingOfTurns(Common::positionToAngle(camera->m_eye->x, camera->m_eye->z,
                                                camera->m_lookAt->x, camera->m_lookAt->z));
}

void tintShared(GraphicsMC* graphics, int slot, int red, int green, int blue) {
  if (graphics == nullptr) return;
  MCFigure* model = graphics->getFigure(slot);
  if (model != nullptr) model->setMaterialColor(red, green, blue);
}

}  // namespace

void Script::commandEffect(const Row& row) {
  const int bone = row.p2;
  if (bone >= kBoneCount) return;
  if (row.command == 27) m_bAttach = 1;  // the effect follows bone p2 of this figure
  if (bone < 0) {
    addEffect(row.p1, &m_workPosition, m_rotation.y, bone, m_figureA, m_figureB);
    return;
  }
  Sphere* sphere = m_boneSpheres[bone];
  if (sphere != nullptr)
    addEffect(row.p1, sphere->m_center, m_rotation.y, bone, m_figureA, m_figureB);
}

Effect* Script::addEffect(int id, Vector3D* position, float, int bone, GameFigure* figureA,
                          GameFigure* figureB) {
  if (position == nullptr) return nullptr;
  Vector3D at = *position;
  const EffectSlot* slot = nullptr;
  for (const EffectSlot& candidate : m_effectSlots) {
    if (candidate.id == id) {
      slot = &candidate;
      break;
    }
  }
  if (slot == nullptr || m_effectManager == nullptr) {
    ++m_iRefusedLookups;
    return nullptr;
  }
  Effect* effect =
      m_effectManager->createEffect(&at, slot->figure, slot->actionTable, slot->texture);
  if (effect == nullptr) {
    ++m_iRefusedLookups;  // the pool is full
    return nullptr;
  }
  effect->setScriptProcess(slot->scriptFile);
  effect->setBlendMode(static_cast<MCFigure::eBlendMode>(slot->blendMode));
  effect->setFigureFlag(kEffectFigureFlag, true);
  effect->m_iTargetBone = bone;
  effect->m_random = m_random;
  effect->setFigureB(figureB);
  effect->setFigureA(figureA);
  effect->setScriptSpeed(slot->speed);
  effect->setLoop(slot->loop != 0);
  effect->setBaseScale(slot->baseScale);
  effect->setEffectManager(m_effectManager);
  effect->m_soundManager = m_soundManager;
  effect->initialize();
  if (figureA != nullptr) *effect->getScriptRotation() = *figureA->getRotate();
  effect->m_player = m_effectManager->m_player;
  effect->setMonster(m_effectManager->m_monster);
  // Effects spawn effects in turn from the same lists.
  effect->copySlotLists(this);
  if (m_bAttach != 0) {
    effect->m_iAttachBone = bone;
    effect->m_bAttached = 1;
    effect->setParentScript(this);
  }
  if (id == kInViewEffect) {
    const Sphere* sphere = getBoneSphere(bone);
    if (sphere != nullptr && m_camera != nullptr && m_positionTransformer != nullptr) {
      Vector3D inView;
      m_positionTransformer->transformPosition(sphere->m_center, cameraHeading(m_camera),
                                               sphere->m_fRadius, &inView);
      effect->setPosition(&inView);
    }
  }
  return effect;
}

void Script::commandAttackFlash(const Row& row) {
  m_iAttackWindow = 400;
  m_iAttackLength = 400;
  if (m_iOwnerState != 10 && m_iOwnerState != 5) {
    openScreenWordWindow();
    m_iTimerSlots[22] = 0;
  }
  if (row.duration <= 0 || m_bExtraMode != 0) return;
  // 1. The flash's shared model takes the colour of the warning.
  if (row.p2 == 1) tintShared(getGraphics(), kFlashFigure, 255, 0, 0);
  if (row.p2 == 2) {
    tintShared(getGraphics(), kFlashFigure, 255, 200, 0);
    m_iTimerSlots[15] = 0;
  }
  if (m_camera == nullptr || m_positionTransformer == nullptr || m_effectManager == nullptr) return;
  // 2. to 4. Ten units in front of the eye, or beside it, on the line of
  // sight: where the effect itself stands while it draws.
  Vector3D at = {};
  Effect::placeBeforeCamera(m_camera, m_positionTransformer, row.p1, &at);
  // 5. The flash effect itself.
  Effect* flash =
      m_effectManager->createEffect(&at, kFlashFigure, kFlashActionTable, kFlashTexture);
  if (flash == nullptr) {
    ++m_iRefusedLookups;
    return;
  }
  flash->m_bCameraFlash = 1;
  flash->m_iFlashPosition = row.p1;
  flash->m_iFlashSide = row.p1;
  flash->setAnimationSpeed(flash->getMaxFrame() / static_cast<float>(row.duration));
  flash->setBillBoard(true);
  flash->setBlendMode(static_cast<MCFigure::eBlendMode>(kBlendUnset));
  flash->setScale(1.0f);
  flash->setAlpha(1.0f);
  flash->setFront(true);
  flash->setFigureFlag(kEffectFigureFlag, true);
  if (row.p2 == 1) flash->setAttackFlashColor(255, 0, 0);
  if (row.p2 == 2) flash->setAttackFlashColor(255, 200, 0);
}
