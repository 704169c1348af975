// The Player double's side the weapon sees: plain values kept in the side
// record, and the entry operations the weapon calls doing what the hunter's
// own do in the ways the weapon can see (state, actions, heading, speed,
// the weapon's frames and animation). The actions are logged as "player N
// CALL"; getters and setters are not.
#include <cmath>
#include <string>

#include "engine/Common.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/PlayerDouble.h"
#include "weapons/Weapon.h"

using playerdouble::log;
using playerdouble::recordOf;

namespace {

// Angle in degrees from one point to another on the x-z plane, brought into 0 up to but not
// including 360.
float heading(float fromX, float fromZ, float toX, float toZ) {
  // The factor flips the sign: a result of 0.25 becomes -90 and the first loop makes it 270.
  // Running that loop first matters, since a tiny negative angle plus 360 can round to exactly
  // 360, which the second loop then turns into 0.
  float h = Common::positionToAngle(fromX, fromZ, toX, toZ) * -360.0f;
  while (h < 0.0f) h += 360.0f;
  while (h >= 360.0f) h -= 360.0f;
  return h;
}

// The weapon's animation frames restart with a new player animation.
void restartWeaponFrames(Weapon* weapon) {
  // A record has no weapon until one is put in it, so the animation changes must work without one.
  if (weapon == nullptr) return;
  // The previous frame goes to -1, below the new current frame 0, so the two differ right after a
  // change.
  weapon->setPrevAnimationFrame(-1.0f);
  weapon->setAnimationFrame(0.0f);
}

}  // namespace

// From here on, the plain getters and setters read or write one field of the record, so a test can
// prepare any of these values through recordOf and check them afterwards.
int Player::getNumber() { return recordOf(this).number; }
bool Player::isCpu() { return recordOf(this).cpu; }
bool Player::isNet() { return recordOf(this).net; }
bool Player::isStop() { return recordOf(this).stop; }
void Player::setState(int state) { recordOf(this).state = state; }
int Player::getCurrentAction() { return recordOf(this).currentAction; }
void Player::setCurrentAction(int action) { recordOf(this).currentAction = action; }
int Player::getNextAction() { return recordOf(this).nextAction; }
void Player::setNextAction(int action) { recordOf(this).nextAction = action; }
float Player::getMovementRotate() { return recordOf(this).movementRotate; }
void Player::setMovementRotate(float rotation) { recordOf(this).movementRotate = rotation; }
float Player::getSpeed() { return recordOf(this).speed; }

// Brings the hunter back to standing: attack and both actions return to -1, their "none" value in
// a new record. Speed, heading and runAttack are left as they were.
void Player::stop() {
  playerdouble::PlayerRecord& r = recordOf(this);
  r.attackType = -1;
  r.nextAction = -1;
  r.currentAction = -1;
  r.state = PLAYER_STATE_STOP;
  // The check guards the read of the stop animation; changeWeaponAnimation copes with a missing
  // weapon itself. That call logs its own line, so "changeWeaponAnimation(N)" stands before "stop"
  // in the log.
  if (r.weapon != nullptr) changeWeaponAnimation(r.weapon->getAnimation_stop(), false);
  r.touchTime = 0;
  r.attackCount = 0;
  log(this, "stop");
}

void Player::run(int animation) {
  playerdouble::PlayerRecord& r = recordOf(this);
  // Calling run while already running does nothing, so repeated calls neither restart the
  // animation nor add log lines. A different animation passed meanwhile is ignored too.
  if (r.state == PLAYER_STATE_RUN) return;
  r.state = PLAYER_STATE_RUN;
  // Takes the record's runSpeed, 1.5 unless a test changes it.
  r.speed = r.runSpeed;
  changeWeaponAnimation(animation, false);
  log(this, "run(" + std::to_string(animation) + ")");
}

// Starts a roll whose heading is taken relative to the line from the hunter to the target. It ends
// any attack and the current action but, unlike stop, leaves nextAction, touchTime and attackCount
// alone.
void Player::escape() {
  playerdouble::PlayerRecord& r = recordOf(this);
  // The roll goes round the monster: +90, +270, +0, +180 by direction.
  static const float kTurn[4] = {90.0f, 270.0f, 0.0f, 180.0f};
  // Without a target the monster counts as lying at heading 0, so the roll heading is the turn
  // alone.
  float toMonster = 0.0f;
  if (r.target != nullptr) {
    toMonster =
        heading(getPositionX(), getPositionZ(), r.target->getPositionX(), r.target->getPositionZ());
  }
  // A direction outside 0 to 3 is treated as 0, which keeps the table index in range. The record
  // keeps the odd value, while the log shows the one used.
  const int direction = r.escapeDirection >= 0 && r.escapeDirection < 4 ? r.escapeDirection : 0;
  // The sum is not wrapped: a monster at 300 with direction 1 gives 300 + 270 = 570. Compare
  // headings modulo 360.
  r.movementRotate = toMonster + kTurn[direction];
  r.attackType = -1;
  r.currentAction = -1;
  r.state = PLAYER_STATE_ESCAPE;
  if (r.weapon != nullptr) {
    changeWeaponAnimation(r.weapon->getAnimation_escape(), false);
    setAnimationSpeed(r.weapon->getEscapeAnimationSpeed());
  }
  // A fixed speed, independent of runSpeed and twice its default.
  r.speed = 3.0f;
  r.actionTime = 0;
  r.runAttack = false;
  log(this, "escape(" + std::to_string(direction) + ")");
}

// Clears the stun points, so build-up towards the next stun starts from zero, and puts the
// weapon's action step back to 0. No animation is changed here.
void Player::stun() {
  playerdouble::PlayerRecord& r = recordOf(this);
  r.stunPoint = 0;
  r.state = PLAYER_STATE_STUN;
  r.actionTime = 0;
  if (r.weapon != nullptr) r.weapon->setActionStep(0);
  log(this, "stun");
}

void Player::startCombo() {
  recordOf(this).combo = true;
  log(this, "startCombo");
}
void Player::endSkill() { recordOf(this).skill = false; }
bool Player::isSkill() { return recordOf(this).skill; }

// Counterpart of changeWeaponAnimation: it calls keep on the weapon where the other calls use.
// Both restart the weapon's frames before setting the new action index, and both log even when
// there is no weapon.
void Player::changePlayerAnimation(int animation) {
  Weapon* weapon = recordOf(this).weapon;
  restartWeaponFrames(weapon);
  if (weapon != nullptr) weapon->keep();
  setActionIndex(animation);
  log(this, "changePlayerAnimation(" + std::to_string(animation) + ")");
}

// The inHand flag goes to the weapon only and does not appear in the log.
void Player::changeWeaponAnimation(int animation, bool inHand) {
  Weapon* weapon = recordOf(this).weapon;
  restartWeaponFrames(weapon);
  if (weapon != nullptr) weapon->use(inHand);
  setActionIndex(animation);
  log(this, "changeWeaponAnimation(" + std::to_string(animation) + ")");
}

// Counts one per call and sets level 1 on the call that brings the count to exactly 30; later
// calls keep counting without setting it again. After setChargeTime(29) a single call is enough.
// If there is no weapon at that moment, the level is not set by the calls that follow.
void Player::charge(bool) {
  playerdouble::PlayerRecord& r = recordOf(this);
  if (++r.chargeTime == 30 && r.weapon != nullptr) r.weapon->setLevel(1);
}
void Player::deleteChargeEffect() { log(this, "deleteChargeEffect"); }

// Straight distance on the x-z plane; height plays no part. From (0, 0) to (3, 4) it is 5.
float Player::calcDistanceLength(float x1, float z1, float x2, float z2) {
  const float dx = x2 - x1;
  const float dz = z2 - z1;
  return std::sqrt(dx * dx + dz * dz);
}

bool Player::isRunAttack() { return recordOf(this).runAttack; }
// Answers from the same field as checkHaveItem, so the two cannot disagree.
bool Player::isHaveItem() { return recordOf(this).haveItem; }
bool Player::checkHaveItem() { return recordOf(this).haveItem; }
int Player::getItemCount() { return recordOf(this).itemCount; }
// Is -1 after stop or escape, until setAttackType gives another value.
int Player::getAttackType() { return recordOf(this).attackType; }
void Player::setAttackType(int type) { recordOf(this).attackType = type; }
void Player::setAttackCount(int count) { recordOf(this).attackCount = count; }
int Player::getEscapeDirection() { return recordOf(this).escapeDirection; }
void Player::setEscapeDirection(int direction) { recordOf(this).escapeDirection = direction; }
int Player::getActionTime() { return recordOf(this).actionTime; }
void Player::setActionTime(int frames) { recordOf(this).actionTime = frames; }
int Player::getGuardTime() { return recordOf(this).guardTime; }
void Player::setGuardTime(int frames) { recordOf(this).guardTime = frames; }
void Player::setTouchTime(int frames) { recordOf(this).touchTime = frames; }
void Player::setChargeTime(int frames) { recordOf(this).chargeTime = frames; }
int Player::getSkillPoint() { return recordOf(this).skillPoint; }
void Player::setSkillPoint(int points) { recordOf(this).skillPoint = points; }
bool Player::isGaugeFull() { return recordOf(this).gaugeFull; }
void Player::setReleaseAttack(bool on) { recordOf(this).releaseAttack = on; }
void Player::setCounter(bool on) { recordOf(this).counter = on; }
void Player::setHuttobasiAttack(bool on) { recordOf(this).huttobasiAttack = on; }
int Player::getMaxHp() { return recordOf(this).maxHp; }

// Caps the result at maxHp: 95 + 10 with a maximum of 100 gives 100. The log shows the amount
// asked for, 10, not the 5 gained. There is no lower limit, so a negative amount can take hp below
// zero.
void Player::recoverHp(int amount) {
  playerdouble::PlayerRecord& r = recordOf(this);
  r.hp = r.hp + amount > r.maxHp ? r.maxHp : r.hp + amount;
  log(this, "recoverHp(" + std::to_string(amount) + ")");
}
void Player::endPoison() {
  recordOf(this).poison = false;
  log(this, "endPoison");
}
// This and the next two are only logged; no duration is kept, so nothing here counts down or runs
// out.
void Player::kairiki(int frames) { log(this, "kairiki(" + std::to_string(frames) + ")"); }
void Player::nintai(int frames) { log(this, "nintai(" + std::to_string(frames) + ")"); }
void Player::invincible(int frames) { log(this, "invincible(" + std::to_string(frames) + ")"); }
void Player::setShowZanzou(bool show) { recordOf(this).showZanzou = show; }
float Player::getCriticalRate() { return recordOf(this).criticalRate; }
float Player::getMikiriCriticalRate() { return recordOf(this).mikiriCriticalRate; }
// The range test comes first, so an index outside the 24-entry array in PlayerRecord answers false
// and is never read. Keep the 24 in step with that array.
bool Player::isUseArmorSkill(int skill) {
  return skill >= 0 && skill < 24 && recordOf(this).armorSkill[skill];
}
eWeaponType Player::getWeaponType() { return recordOf(this).kind; }
int Player::getDamageType() { return recordOf(this).damageType; }
int Player::getGuardType() { return recordOf(this).guardType; }
int Player::getStunPoint() { return recordOf(this).stunPoint; }
int Player::getMaxStunPoint() { return recordOf(this).maxStunPoint; }
// The old value is tested and then lowered. With stunChecksLeft at 2 the calls answer 0, 0, 1;
// with the default 0 the first call answers 1. The count goes on below zero, so later answers stay
// 1 until a test sets it again.
int Player::checkStunEffect() { return recordOf(this).stunChecksLeft-- <= 0 ? 1 : 0; }
// Log only: the state, the stun points and the weapon are untouched, and the same goes for
// endSleep and endParalisys with their fields.
void Player::endStun() { log(this, "endStun"); }
int Player::getSleepTime() { return recordOf(this).sleepTime; }
void Player::setSleepTime(int frames) { recordOf(this).sleepTime = frames; }
void Player::endSleep() { log(this, "endSleep"); }
int Player::getParalisysTime() { return recordOf(this).paralisysTime; }
void Player::setParalisysTime(int frames) { recordOf(this).paralisysTime = frames; }
void Player::endParalisys() { log(this, "endParalisys"); }

// Asks the record's effect manager for an effect and then applies the drawing settings to it. It
// gives null when no manager is set, which is the default, or when the manager returns none, so
// callers must check the result. It adds no log line of its own.
Effect* Player::createEffect(Vector3D* position, int figure, int action, int texture, float speed,
                             float scale, bool billboard, int blendMode, float alpha) {
  EffectManager* effects = recordOf(this).effectManager;
  if (effects == nullptr) return nullptr;
  Effect* effect = effects->createEffect(position, figure, action, texture);
  if (effect == nullptr) return nullptr;
  effect->setAnimationSpeed(speed);
  effect->setBillBoard(billboard);
  // The cast does not check the number, so the caller must pass a valid blend mode.
  effect->setBlendMode(static_cast<MCFigure::eBlendMode>(blendMode));
  effect->setScale(scale);
  effect->setAlpha(alpha);
  effect->setFigureFlag(4, true);
  return effect;
}

// This and the next two getters return null until a test puts an object in the record.
EffectManager* Player::getEffectManager() { return recordOf(this).effectManager; }
MotionScript* Player::getMotionScript() { return recordOf(this).motionScript; }
SKNetworkManager* Player::getNetworkManager() { return recordOf(this).network; }
bool Player::isCounterChance() { return recordOf(this).counterChance; }
void Player::setCounterChance(bool on) { recordOf(this).counterChance = on; }
bool Player::isEscapeAttack() { return recordOf(this).escapeAttack; }
void Player::setEscapeAttack(bool on) { recordOf(this).escapeAttack = on; }
bool Player::isSkillCost() { return recordOf(this).skillCost; }
void Player::setSkillCost(bool on) { recordOf(this).skillCost = on; }
void Player::setArmor(int word) { recordOf(this).armor = word; }
void Player::setHealShare(bool on) { recordOf(this).healShare = on; }
void Player::setHealPoint(int amount) { recordOf(this).healPoint = amount; }
void Player::setHitLanded(bool on) { recordOf(this).hitLanded = on; }
void Player::setCancelChain(bool on) { recordOf(this).cancelChain = on; }
int Player::getGestureMask() { return recordOf(this).gestureMask; }
