// Hits (the bone's sphere handed to the monster), the per-swing reset,
// sharpness and its HUD colour, the guard permission and the mask of hidden
// weapon parts that the co-op record carries.
#include "engine/Sphere.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponType.h"

namespace {

constexpr int kTrailTexture = 26;
constexpr int kTrailFadeStep = 50;  // 255ths of alpha a frame
constexpr int kPartMaskBits = 6;
constexpr int kCriticalEye = 12;  // the armour skill that uses the other critical rate

// The HUD's weapon icon colour by sharpness rank 0 to 5.
struct RankColor {
  int r, g, b;
};
// clang-format off
constexpr RankColor kRankColor[] = {
    {255,  83,  83},  // 0: blunt (0 or less, or above 100)
    {255, 172,  83},  // 1: 1 to 20
    {255, 221,  83},  // 2: 21 to 40
    { 90, 255,  80},  // 3: 41 to 60
    { 82, 221, 255},  // 4: 61 to 80
    {255, 255, 255},  // 5: 81 to 100
};
// clang-format on

}  // namespace

// ---- Hits ----

int Weapon::hit(int row, int bone, int power, int hitStopFrames, float radius, bool flash,
                int hitNumber, float extra, bool lastFrame, float height) {
  (void)extra;  // column 7 of the hit row: carried, never read
  // 1. The bone's sphere; a row naming a bone past the spheres never lands.
  Sphere* sphere = getHitSphere(bone);
  if (sphere == nullptr || m_target == nullptr || m_owner == nullptr) return 0;
  updatePostures();
  *sphere->m_center = Vector3D{0.0f, 0.0f, 0.0f};
  sphere->m_fRadius = radius;
  if (bone < getBoneCount()) getBonePosition(bone, sphere->m_center);
  sphere->m_center->y += height;

  // 2 and 3.
  const float critical = m_owner->isUseArmorSkill(kCriticalEye) ? m_owner->getMikiriCriticalRate()
                                                                : m_owner->getCriticalRate();
  if (m_target->damage(m_owner, sphere, m_eElement, power, m_eElement2, m_iPower2, critical,
                       hitNumber, lastFrame) == 0) {
    return 0;
  }

  // 4.
  m_owner->m_bHitLanded = 1;
  setHitParam(row, true);
  if (hitStopFrames > 0) {
    m_bHitStop = true;
    m_iHitStopTime = hitStopFrames;
  }

  // 5. The trails answer the hit: A changes to its hit look, B is replaced
  // by a new A where it was.
  if (m_trailA != nullptr) {
    m_trailA->setFigure(47);
    m_trailA->setActionTableNumber(41);
    m_trailA->setAlpha(200.0f / 255.0f);
    m_trailA->setActionTime(0);
  }
  if (m_trailB != nullptr) {
    Effect* old = m_trailB;
    if (m_trailA != nullptr) m_trailA->setVisible(false);
    m_trailA = nullptr;
    Effect* trail = createKidouEffect(old->getPosition(), 46, 40, 250);
    if (trail != nullptr) {
      const float frame = old->getFrame();
      trail->setFrame(frame == 0.0f ? old->getMaxFrame() : frame - 1.0f);
      trail->setScale(old->getScale()->x);
      trail->setRotateZ(old->getRotateZ());
      trail->setRotateY(old->getRotateY());
      m_trailA = trail;
    }
    old->setVisible(false);
    m_trailB = nullptr;
  }

  // 6 and 7.
  if (flash && m_actionUI != nullptr) m_actionUI->attackFlash(255, 255, 255);
  return 1;
}

void Weapon::fadeKidouEffect(Effect* trail, int alpha) {
  trail->setAlpha(static_cast<float>(alpha > 255 ? 255 : alpha) / 255.0f);
  trail->setAlphaDownSpeed(static_cast<float>(kTrailFadeStep) / 255.0f);
  trail->alphaDown();
}

void Weapon::setHitParam(int i, bool landed) {
  if (i >= 0 && i < kHitRowCount) m_bRowHit[i] = landed;
}

bool Weapon::isHitParam(int i) { return i >= 0 && i < kHitRowCount ? m_bRowHit[i] : true; }

// ---- The start of every attack ----

void Weapon::swing() {
  if (m_owner == nullptr) return;
  m_owner->setReleaseAttack(false);
  m_owner->setCounter(false);
  m_owner->setHuttobasiAttack(false);
  m_owner->setAttackType(0);
  m_owner->setNextAction(PLAYER_ACTION_NONE);
  m_bCharging = false;
  m_bChargeHold = false;
  m_bHitStop = false;
  m_bCancelOpen = false;
  m_bEscapeRequested = false;
  m_bCancelReserve = false;
  m_bHit = false;
  m_bCpuCancel = false;
  for (bool& landed : m_bRowHit) landed = false;
  m_iActionTime = 0;
  m_iActionStep = 0;
  m_iLevel = 0;
  m_fFrame = 0.0f;
  m_iJumpCount = 0;
  m_fPrevFrame = -1.0f;
  if (m_camera != nullptr &&
      m_camera->getMotionType() != SKCamera::eCameraMotionType_FollowLookAt) {
    m_owner->setMovementRotate(
        headingTo(getPositionX(), getPositionZ(), m_camera->m_lookAt->x, m_camera->m_lookAt->z));
  }
}

// ---- Sharpness ----

int Weapon::getSharpnessRank() const {
  const int s = m_iSharpness;
  if (s > 100 || s <= 0) return 0;
  if (s > 80) return 5;
  if (s > 60) return 4;
  if (s > 40) return 3;
  if (s > 20) return 2;
  return 1;
}

void Weapon::downSharpness() {
  m_iSharpness -= m_iSharpnessStep;
  const RankColor& color = kRankColor[getSharpnessRank()];
  if (m_actionUI != nullptr) m_actionUI->changeWeaponIconColor(color.r, color.g, color.b);
}

// ---- Guard ----

bool Weapon::checkCondition_guard() {
  if (m_owner == nullptr) return false;
  switch (m_owner->getState()) {
    case PLAYER_STATE_STOP:
    case PLAYER_STATE_RUN:
    case PLAYER_STATE_GUARD:
      return m_bCanGuard;
    case PLAYER_STATE_ATTACK: {
      const int kind = m_owner->getWeaponType();
      return m_bCanGuard && (kind == WEAPON_TYPE_LANCE || kind == WEAPON_TYPE_GUNLANCE);
    }
    default:
      return false;
  }
}

// ---- Hidden parts in the co-op record ----

void Weapon::sendDoutekiPolygonFlags() {
  for (int i = 0; i < kPartMaskBits; ++i) {
    if (getIndexBufferDrawFlagFromID(i, kDrawFlagHide)) {
      m_iPartMask |= 1 << i;
    } else {
      m_iPartMask &= ~(1 << i);
    }
  }
}

void Weapon::receiveDoutekiPolygonFlags() {
  for (int i = 0; i < kPartMaskBits; ++i) {
    setIndexBufferDrawFlagFromID(i, kDrawFlagHide, (m_iPartMask & (1 << i)) != 0);
  }
}
