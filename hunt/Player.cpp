// The hunter's construction, wiring, effects and animations.
#include "hunt/Player.h"

#include <cmath>
#include <new>

#include "engine/Common.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/ItemData.h"
#include "hunt/MotionScript.h"
#include "hunt/ScriptNumbers.h"
#include "monsters/Monster.h"
#include "weapons/kinds/Bow.h"
#include "weapons/kinds/Claymore.h"
#include "weapons/kinds/GunLance.h"
#include "weapons/kinds/Hammer.h"
#include "weapons/kinds/Lance.h"
#include "weapons/kinds/Sword.h"
#include "weapons/kinds/TwoSword.h"

namespace {

constexpr int kNpcStateIdle = 1001;
constexpr int kDefaultSkillPoints = 6;
constexpr int kGaugeMax = 1000;
// The figure flag the hunt's figures switch.
constexpr int kFigureFlag4 = 4;

// The caller owns the result. It is null for a kind outside the list or when memory runs out,
// which is why the methods below test m_weapon before using it.
Weapon* makeWeapon(eWeaponType kind) {
  switch (kind) {
    case WEAPON_TYPE_CLAYMORE:
      return new (std::nothrow) Claymore();
    case WEAPON_TYPE_SWORD:
      return new (std::nothrow) Sword();
    case WEAPON_TYPE_BOW:
      return new (std::nothrow) Bow();
    case WEAPON_TYPE_HAMMER:
      return new (std::nothrow) Hammer();
    case WEAPON_TYPE_LANCE:
      return new (std::nothrow) Lance();
    case WEAPON_TYPE_GUNLANCE:
      return new (std::nothrow) GunLance();
    case WEAPON_TYPE_TWOSWORD:
      return new (std::nothrow) TwoSword();
    default:
      return nullptr;
  }
}

}  // namespace

// The weapon is made from the parameter, not from m_eWeaponType, so the order of the members does
// not matter. The kind is remembered even if no weapon could be made, and any of the allocated
// members may be null.
Player::Player(eWeaponType kind)
    : m_transformer(new (std::nothrow) PositionTransformer()),
      m_zanzouFigure(new (std::nothrow) Figure()),
      m_weapon(makeWeapon(kind)),
      m_eWeaponType(kind),
      m_iNpcState(kNpcStateIdle),
      m_iNextAction(PLAYER_ACTION_NONE),
      m_iCurrentAction(PLAYER_ACTION_NONE),
      m_iSkillPointStart(kDefaultSkillPoints) {
  m_iGaugeMax = kGaugeMax;
  // The loop variable is a reference to the pointer, so the array's own slots are filled.
  for (Sphere*& sphere : m_sphere) sphere = new (std::nothrow) Sphere(0.0f);
}

// Builds none of the objects the other constructor makes. The owned pointers start as their
// declarations set them, and the destructor relies on those being valid to delete.
Player::Player() {}

// Only what the player owns is deleted. The items, teammates, target, effect manager and motion
// script are lent and must be released by their owners.
Player::~Player() {
  delete m_transformer;
  delete m_weapon;
  delete m_param;
  delete m_zanzouFigure;
  for (Sphere* sphere : m_sphere) delete sphere;
}

// An index out of range is ignored. The slot borrows the item, so the item has to outlive its use
// here.
void Player::setItemData(ItemData* item, int k) {
  if (k >= 0 && k < kItemCount) m_itemData[k] = item;
}

// Null can mean a bad index as well as an empty slot, so callers test the result.
ItemData* Player::getItemData(int k) { return k >= 0 && k < kItemCount ? m_itemData[k] : nullptr; }

void Player::setTeammate(Player* teammate, int k) {
  if (k >= 0 && k < kTeammateCount) m_teammate[k] = teammate;
}

Player* Player::getTeammate(int k) {
  return k >= 0 && k < kTeammateCount ? m_teammate[k] : nullptr;
}

// Null for an index out of range, and also for a sphere whose allocation failed.
Sphere* Player::getSphere(int i) { return i >= 0 && i < kSphereCount ? m_sphere[i] : nullptr; }

bool Player::isUseArmorSkill(int skill) {
  return skill >= 0 && skill < ARMOR_SKILL_COUNT && m_bArmorSkill[skill] != 0;
}

void Player::setVisible(bool visible) {
  m_bVisible = visible;
  // A hidden effect goes back to the pool, which hands it out again (a
  // swing's trail, a hit's flash): a hidden player lets go of its shadows
  // rather than go on placing what is no longer its own, and takes fresh
  // ones when it shows again.
  if (!visible) {
    // Taken by reference so that the member itself is cleared. Hiding comes first, because the
    // effect can no longer be reached from here once the pointer is null.
    for (Effect*& shadow : m_shadow) {
      if (shadow != nullptr) shadow->setVisible(false);
      shadow = nullptr;
    }
  } else {
    // This runs on every call that shows the player, even one already visible, so shadows may
    // still be held at this point.
    takeShadows();
  }
}

bool Player::isVisible() { return m_bVisible != 0; }
void Player::setDraw(bool draw) { m_bEnableDraw = draw; }
void Player::setStop(bool stop) { m_bStop = stop; }
void Player::eraseInterface() { m_bEraseInterface = true; }
int Player::getState() { return m_eState; }
int Player::getHp() { return m_iHp; }
int Player::getAddHpPoint() { return m_iAddHpPoint; }
int Player::getSkillPoint() { return m_iSkillPoint; }
void Player::setSkillPoint(int points) { m_iSkillPoint = points; }
int Player::getSkillPointStart() { return m_iSkillPointStart; }
int Player::getSkillGauge() { return m_iGauge; }
int Player::getSkillGaugeMax() { return m_iGaugeMax; }
// Reads a stored flag instead of comparing the gauge with its maximum, so a change to either
// number alone does not alter the answer.
bool Player::isGaugeMax() { return m_bGaugeFull != 0; }
bool Player::isGaugeEnd() { return m_bGaugeEnding != 0; }
bool Player::isPoison() { return m_bPoison != 0; }
bool Player::isKairiki() { return m_bKairiki != 0; }
bool Player::isNintai() { return m_bNintai != 0; }
bool Player::isHaveItem() { return m_bHaveItem != 0; }
int Player::getHitCount() { return m_iHitCount; }
eWeaponType Player::getWeaponType() { return m_eWeaponType; }

// Takes back eraseInterface in one step: the flag is cleared and both alphas jump to their shown
// values, the background staying fainter at 100 against 255.
void Player::showInterface() {
  m_bEraseInterface = false;
  m_iInterfaceAlpha = 255;
  m_iInterfaceBgAlpha = 100;
}

// The same conversion as the arena's headingBetween, so the hunter's headings and the bound's
// agree.
float Player::heading(float fromX, float fromZ, float toX, float toZ) {
  return scriptnumbers::headingOfTurns(Common::positionToAngle(fromX, fromZ, toX, toZ));
}

float Player::normalizeAngle(float degrees) { return wrapDegrees(degrees); }

// Measured on the ground plane; height plays no part.
float Player::calcDistanceLength(float x1, float z1, float x2, float z2) {
  const float dx = x1 - x2;
  const float dz = z1 - z2;
  return std::sqrt(dx * dx + dz * dz);
}

float Player::angleToTarget() {
  // Without a target the present movement direction is returned, so a caller that turns to the
  // result keeps its course.
  if (m_target == nullptr) return m_fMovementRotate;
  return heading(getPositionX(), getPositionZ(), m_target->getPositionX(),
                 m_target->getPositionZ());
}

// Counts the slots afresh, skipping empty ones. It does not update m_bHaveItem, the separate flag
// that isHaveItem reads.
bool Player::checkHaveItem() {
  for (ItemData* item : m_itemData) {
    if (item != nullptr && item->m_iCount > 0) return true;
  }
  return false;
}

void Player::checkTouch() {
  if (m_weapon != nullptr) m_weapon->checkTouch();
}

void Player::checkCpu() {
  if (m_weapon != nullptr) m_weapon->checkCpu();
}

int Player::cpuGuard() { return m_weapon != nullptr ? m_weapon->checkCondition_guard() : 0; }

bool Player::checkCondition_attackCancel() {
  return m_weapon != nullptr && m_weapon->checkCondition_cancel() != 0;
}

float Player::getWeaponAngle() {
  if (m_weapon == nullptr) return 0.0f;
  // The quarter turn applies only while the attack type equals the weapon's second attack
  // animation.
  return m_iAttackType == m_weapon->getAnimation_attack2() ? 90.0f : 0.0f;
}

// ---- Effects ----

Effect* Player::createEffect(Vector3D* position, int figure, int action, int texture, float speed,
                             float scale, bool billboard, MCFigure::eBlendMode blend, float alpha) {
  // Null comes back when there is no manager or it has no effect to give, so callers must test the
  // result. Effects are pooled, and the settings below replace whatever an earlier use left
  // behind.
  if (m_effectManager == nullptr) return nullptr;
  Effect* effect = m_effectManager->createEffect(position, figure, action, texture);
  if (effect == nullptr) return nullptr;
  effect->setAnimationSpeed(speed);
  effect->setBillBoard(billboard);
  effect->setBlendMode(blend);
  effect->setScale(scale);
  effect->setAlpha(alpha);
  effect->setFigureFlag(kFigureFlag4, true);
  return effect;
}

Effect* Player::createEffect(String scriptName, Vector3D* position, int figure, int action,
                             int texture, float scale, bool billboard) {
  if (m_effectManager == nullptr) return nullptr;
  Effect* effect = m_effectManager->createEffect(position, figure, action, texture);
  if (effect == nullptr) return nullptr;
  // The random source, the script and both figures are in place before initialize runs. Figure A
  // is this player and figure B the target, which may be null.
  effect->m_random = m_random;
  effect->setScriptProcess(scriptName);
  effect->setFigureA(this);
  effect->setFigureB(m_target);
  effect->initialize();
  // Scale and blend mode follow initialize, so these values win over any it sets.
  effect->setScale(scale);
  effect->setBlendMode(MCFigure::eBlendModeNotSet);
  effect->setFigureFlag(kFigureFlag4, true);
  return effect;
}

void Player::createEffectB(Vector3D* position, int count, int figure, int action, int texture,
                           float speed, float scale, bool billboard, MCFigure::eBlendMode blend,
                           float alpha, bool fade, int ignored, float distance) {
  // A count of 0 or less stops here, before it can reach the division below.
  if (count <= 0 || m_transformer == nullptr) return;
  const float step = 360.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // The effects form an even ring 5 units from the position: a count of 5 puts them at 0, 72,
    // 144, 216 and 288 degrees.
    const float angle = step * static_cast<float>(i);
    Vector3D at;
    m_transformer->transformPosition(position, angle, 5.0f, &at);
    Effect* effect =
        createEffect(&at, figure, action, texture, speed, scale, billboard, blend, alpha);
    // One effect that cannot be made leaves a gap; the others keep their angles.
    if (effect == nullptr) continue;
    if (fade) effect->alphaDown();
    // The angle is the one used for placing, so each effect is sent along its own spoke of the
    // ring.
    effect->forward(distance, angle);
  }
}

void Player::createEffectB_mud(Vector3D* position) {
  // Five half-transparent, fading effects, 72 degrees apart, each sent 2 units along its angle.
  createEffectB(position, 5, 18, 14, 30, 0.5f, 2.0f, true, MCFigure::eBlendModeNotSet, 0.5f, true,
                0, 2.0f);
}

Effect* Player::effectAtPlayer(float height, int figure, int action, int texture, float speed,
                               float scale, bool billboard, MCFigure::eBlendMode blend,
                               float alpha) {
  // The place is worked out once, from where the player stands now plus the height.
  Vector3D at = {getPositionX(), getPositionY() + height, getPositionZ()};
  return createEffect(&at, figure, action, texture, speed, scale, billboard, blend, alpha);
}

Effect* Player::ailmentEffect(const char* script, int figure, int action, int texture, float height,
                              bool billboard) {
  Vector3D at = {getPositionX(), getPositionY() + height, getPositionZ()};
  Effect* effect = createEffect(String(script), &at, figure, action, texture, 3.0f, billboard);
  // The effect loops, so the caller keeps the pointer and ends it through hideEffect.
  if (effect != nullptr) effect->setLoop(true);
  return effect;
}

// Takes the address of the caller's pointer so it can clear it too. A hidden effect returns to the
// pool and may be handed out again, so a kept pointer would change someone else's effect. A second
// call does nothing.
void Player::hideEffect(Effect** effect) {
  if (*effect != nullptr) (*effect)->setVisible(false);
  *effect = nullptr;
}

void Player::deleteChargeEffect() { hideEffect(&m_chargeEffect); }

// ---- Animations ----

void Player::changePlayerAnimation(ePlayerAnimation animation) {
  if (m_weapon != nullptr) {
    // With the previous frame at -1 and the present one at 0, a script record at time 0 lies
    // inside the interval that doutekiPolygon tests; starting both at 0 would miss it.
    m_weapon->setPrevAnimationFrame(-1.0f);
    m_weapon->setAnimationFrame(0.0f);
  }
  setAnimationSpeed(m_fAnimationSpeed);
  if (m_weapon != nullptr) {
    m_weapon->keep();
    m_weapon->setJumpCount(0);
  }
  // The action is set on the player's own figure, so the animation changes even without a weapon.
  setActionIndex(animation);
}

void Player::changeWeaponAnimation(int animation, bool flag) {
  if (m_weapon != nullptr) {
    m_weapon->setPrevAnimationFrame(-1.0f);
    m_weapon->setAnimationFrame(0.0f);
  }
  setAnimationSpeed(m_fAnimationSpeed);
  if (m_weapon != nullptr) {
    // The one step that differs from changePlayerAnimation, which calls keep here instead.
    m_weapon->use(flag);
    m_weapon->setJumpCount(0);
  }
  setActionIndex(animation);
}

void Player::updateShadow() {
  // The postures come first because followShadows reads bone positions, which would otherwise
  // belong to the earlier pose.
  updatePostures();
  followShadows();
}

void Player::followShadows() {
  // One bone for each shadow, in the order of m_shadow.
  static constexpr int kShadowBone[2] = {3, 6};
  for (int i = 0; i < 2; ++i) {
    if (m_shadow[i] == nullptr) continue;
    Vector3D bone = {0.0f, 0.0f, 0.0f};
    getBonePosition(kShadowBone[i], &bone);
    // Only x and z follow the bone. The height is fixed just above the ground, so a shadow stays
    // down when the bone rises.
    m_shadow[i]->setPosition(bone.x, 0.1f, bone.z);
  }
}

void Player::playAnimation_getUp() {
  if (m_motionScript == nullptr) return;
  // Four windows of action table 4 at the player's own clock.
  MotionScriptParam records[4] = {};
  // The windows join without gaps: 0 to 5 holds frame 7 of action 30, 5 to 9 moves on to frame 8,
  // 9 to 10 eases action 7 from 3.0 to 2.9, and 10 to 15 runs from there to 5.0.
  m_motionScript->setAnimationParam(&records[0], 0.0f, 5.0f, 7.0f, 7.0f, 30, 4);
  m_motionScript->setAnimationParam(&records[1], 5.0f, 4.0f, 7.0f, 8.0f, 30, 4);
  m_motionScript->setAnimationParam(&records[2], 9.0f, 1.0f, 3.0f, 2.9f, 7, 4);
  m_motionScript->setAnimationParam(&records[3], 10.0f, 5.0f, 2.9f, 5.0f, 7, 4);
  // The result is not used. From clock 15 on play finds no open window and holds the last record's
  // frame 5.0.
  m_motionScript->play(this, 4, m_fAnimationClock, records);
  // The clock moves 0.7 a call, so from 0 it takes 22 steps to pass 15 (15.4). It is not reset
  // here, so whoever starts the animation must set it back to 0.
  m_fAnimationClock = m_fAnimationClock + 0.7f;
}
