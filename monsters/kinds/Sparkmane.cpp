// Sparkmane, the quest monster 18.
#include "monsters/kinds/Sparkmane.h"

#include "data/GameFiles.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

namespace {

// Runs on the shared helpers by kBattleId and adds two things: a ground marker kept behind the
// monster, and an effect on an item press. Set-up makes the marker and each draw moves it; each
// motion step checks for the press before the base runs.
constexpr int kMarkerFigure = 58;
constexpr int kMarkerTexture = 33;
constexpr float kMarkerHeight = 0.15f;
constexpr float kMarkerBehind = -2.0f;
constexpr int kNoSphereBone = 22;
constexpr int kItemEffect = 1;

}  // namespace

Sparkmane::Sparkmane() {}

Sparkmane::~Sparkmane() {}

void Sparkmane::draw() {
  // The marker may be missing, since creating it can fail; otherwise it is placed afresh on each
  // draw, to follow both position and facing.
  if (m_groundMarker != nullptr) {
    Vector3D behind = pointBehind();
    m_groundMarker->setPosition(behind.x, behind.y, behind.z);
  }
  drawPattern(this, frameRules(kBattleId));
}

void Sparkmane::motion() {
  // Ahead of the base step, so m_bActionEnd is read as the previous step left it.
  itemEffect();
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Sparkmane::initialize() {
  initializeKind(this, kBattleId);
  // After the shared set-up, so that this marker is the one that stays.
  makeOwnMarker();
  m_iBoneIndex[kNoSphereBone] = -1;  // neither placed nor hit, as a cut tail
}

void Sparkmane::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Sparkmane::initializeSoundList() {
  initializeKindSoundList(this, kBattleId);
  // Has to follow the shared sound set-up, or the flag would be off again.
  setFigureFlag(4, true);  // the base's set-up turned it off
}

int Sparkmane::bakudanDamage(Vector3D* position, float radius, int damage) {
  return bomb(this, kSlot29Bomb, position, radius, damage);
}

// The height is fixed at 0.15 whatever the monster's own height. Without a transformer the point
// is not shifted and lies at the monster's own x and z.
Vector3D Sparkmane::pointBehind() {
  Vector3D from = {{getPositionX(), kMarkerHeight, getPositionZ()}};
  Vector3D behind = from;
  PositionTransformer* transformer = getPositionTransformer();
  if (transformer != nullptr)
    transformer->transformPosition(&from, getRotateY(), kMarkerBehind, &behind);
  return behind;
}

void Sparkmane::makeOwnMarker() {
  // Puts away the marker already held before the pointer is overwritten below.
  hideEffect(&m_groundMarker);
  GraphicsMC* graphics = getGraphics();
  if (graphics != nullptr) {
    graphics->readFigure(kMarkerFigure, String("skarnh/ef/ef_121"), GameFiles::getFileSystem());
    graphics->readTexture(kMarkerTexture, String("skarnh/ef/em33_tex"), GameFiles::getFileSystem());
  }
  Vector3D at = pointBehind();
  // The figure keeps its own blending.
  m_groundMarker = createEffect(&at, kMarkerFigure, -1, kMarkerTexture, 0.0f, 1.0f, false,
                                MCFigure::eBlendModeNotSet, 1.0f);
  if (m_groundMarker == nullptr) return;
  m_groundMarker->setScale(static_cast<float>(getDefaultMoveFactor() / 300));
  m_groundMarker->setVisible(true);
}

void Sparkmane::itemEffect() {
  // The effect needs an ended action and an item press on side 0 with a phase above 0; it is added
  // again on every step while that lasts.
  if (!m_bActionEnd || m_actionUI == nullptr) return;
  if (m_actionUI->m_iItemPressPhase <= 0 || m_actionUI->m_iItemPressSide != 0) return;
  addEffect(kItemEffect, getWorkPosition(), getRotateY(), -1, getFigureA(), getFigureB());
}
