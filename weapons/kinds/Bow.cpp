// The bow: draws and shots played by the hunter, arrows from the hunt's
// effect pool fired by the script's arrow rows, and a nocked arrow drawn in
// the hunter's hands. It cannot guard and its sharpness never drops.
#include "weapons/kinds/Bow.h"

#include <new>

#include "engine/graphics/Figure.h"
#include "engine/graphics/MCFigure.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"

namespace {

const char kMotionTable[] = "skarnh/we/mca/m_we_11";
const char kKindScript[] = "skarnh/script/player/weapon03.dat";
const char kNockedArrowModel[] = "skarnh/ef/f_ya";
const char kNockedArrowTexture[] = "skarnh/ef/t_item";
const char kFlyingArrowModel[] = "skarnh/ef/ef_24";

// Bits 1 and 2 give 6 and the hidden mask gives 25. Together they cover bits 0 to 4 with no
// overlap, so a part is either shown or hidden. The sheathed pair (5 and 26) swaps bits 0 and 1,
// while bit 2 stays shown and bits 3 and 4 stay hidden.
constexpr int kInHandShown = 1 << 1 | 1 << 2;
constexpr int kInHandHidden = 1 << 0 | 1 << 3 | 1 << 4;
constexpr int kSheathedShown = 1 << 0 | 1 << 2;
constexpr int kSheathedHidden = 1 << 1 | 1 << 3 | 1 << 4;

constexpr int kSkillShot = 5;
constexpr int kSkillLevel = 3;
// While the owner's next action holds this number, attack(action) returns without starting or
// queuing anything. It equals what getActionNumber_escape() returns, so change the two together.
constexpr int kLockedNextAction = 16;

// The flying arrow: an effect of the pool.
constexpr int kArrowFigureSlot = 17;
constexpr int kArrowTextureSlot = 26;
constexpr float kArrowAnimationSpeed = 0.2f;
constexpr float kArrowScale = 3.0f;
constexpr float kArrowHeight = 9.5f;
constexpr float kArrowHitRadius = 10.0f;
constexpr int kArrowLifetime = 50;

}  // namespace

// A failed allocation leaves null here instead of throwing, which is why initialize(), motion()
// and draw() test the pointer before using it.
Bow::Bow() { m_arrowFigure = new (std::nothrow) Figure(); }

Bow::~Bow() { delete m_arrowFigure; }

// ---- Set-up ----

void Bow::initialize() {
  m_bCanGuard = false;
  m_bFlickSkill = false;
  m_bRunWhileCharging = true;
  m_bChargeStopsAtTop = false;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  readKindFigure(m_iFigureNumber2, kNockedArrowModel);
  readKindTexture(m_iTextureNumber2, kNockedArrowTexture);
  // Goes into the fixed slot that shootArrow() hands to createEffect(), unlike the nocked arrow,
  // whose model sits in this weapon's own figure number.
  readKindFigure(kArrowFigureSlot, kFlyingArrowModel);
  setUpKindFigure(false, ELEMENT_CUT, ELEMENT2_NONE);
  placeKindSpheres(21, -1, 8.0f);
  m_iMaxLevel = 1;
  readScript(String(kKindScript));
  // The bow starts with its in-hand look; keep() later switches to the sheathed masks.
  applyKindParts(kInHandShown, kInHandHidden);

  m_bDrawArrow = false;
  // Binding comes after the reads above because it uses the same figure, texture and action table
  // numbers.
  if (m_arrowFigure != nullptr && getGraphics() != nullptr) {
    m_arrowFigure->setGraphics(getGraphics());
    m_arrowFigure->setFigure(m_iFigureNumber2);
    m_arrowFigure->setActionTableNumber(m_iActionTable1);
    m_arrowFigure->addTexture(m_iTextureNumber2);
  }
}

void Bow::use(bool) { takeInHand(); }

void Bow::keep() { putOnBack(kSheathedShown, kSheathedHidden, false); }

// ---- The frame and drawing ----

void Bow::motion() {
  Weapon::motion();
  if (m_owner == nullptr) return;
  if (m_arrowFigure != nullptr) {
    // The nocked arrow has no motion of its own. It copies the hunter's place, turn, action index
    // and frame, and shares the bow's action table, so it stays in step with the hands.
    m_arrowFigure->setPosition(m_owner->getPosition());
    m_arrowFigure->setRotate(m_owner->getRotate());
    m_arrowFigure->setActionIndex(m_owner->getActionIndex());
    m_arrowFigure->setFrame(m_owner->getFrame());
  }
  // Clears the nocked arrow when an attack ends without shootArrow() having released one, for
  // instance when it is interrupted.
  if (m_owner->getState() != PLAYER_STATE_ATTACK && !m_owner->isRunAttack()) m_bDrawArrow = false;
}

void Bow::draw() {
  Weapon::draw();
  if (isDrawArrow() && m_arrowFigure != nullptr) m_arrowFigure->draw();
}

// This overload just counts the frame; attack(ePlayerAction) below is the one that starts or
// queues an action.
void Bow::attack() { countAttackFrame(); }

void Bow::motion_attack() {
  Weapon::motion_attack();
  attack();
  m_owner->setReleaseAttack(true);
  stepKindScript(true);
}

void Bow::motion_guard() { Weapon::motion_guard(); }

void Bow::motion_skill() { playSkillToEnd(); }

void Bow::downSharpness() {}

// ---- Gestures ----

int Bow::checkTouch_skill() { return 0; }

int Bow::checkTouch_attack() {
  if (m_owner->isRunAttack() || m_owner->isSkill()) return 0;
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;
  // The weapon touch is tested first and counts when the hunter has no current action. It is the
  // one gesture here that sets the forced flag.
  if (checkTouch_weapon() == 1 && m_owner->getCurrentAction() == PLAYER_ACTION_NONE) {
    action = kSkillShot;
    forced = true;
  }
  if (action == PLAYER_ACTION_NONE) {
    const int slide = checkTouch_attack_slide();
    // Slide 2 is consumed even when the attack count is not 0: it then yields no action and does
    // not fall through to the tap or press tests.
    if (slide == 2) {
      if (count == 0) action = 2;
    } else if (slide == 1 || slide == 3 || checkTouch_attack_once() != 0) {
      action = 0;
    } else if (count == 0 && checkTouch_attack_press() != 0) {
      action = 4;
    }
  }
  // Recorded like every kind's, so a bow hunt replays.
  return takeTouchedAttack(action, forced, false, true);
}

// Feeds the recorded value to decideAttack() in place of a touch, so the gesture tests above are
// not run again.
void Bow::checkReplay_attack() { decideAttack(getReplayParam(), false, false); }

void Bow::startAttack(ePlayerAction action) {
  // Drops whatever attack(action) had queued before the new action begins.
  m_owner->setNextAction(PLAYER_ACTION_NONE);
  m_bDrawArrow = true;
  switch (action) {
    case 3:
      // This is the player's shootArrow(action, level), not Bow::shootArrow(), which creates the
      // flying effect. Action 3 passes the current level; the skill shot and actions 6 and 7 pass
      // a fixed 3.
      m_owner->shootArrow(3, m_iLevel);
      break;
    case kSkillShot:
      if (m_actionUI != nullptr) m_actionUI->touchWeapon();
      m_owner->startSkill();
      m_owner->shootArrow(kSkillShot, kSkillLevel);
      break;
    case 6:
    case 7:
      m_owner->shootArrow(action, kSkillLevel);
      break;
    default:
      m_owner->swingBow(action);
      break;
  }
  // Set whichever branch ran. With a count of 1, checkTouch_attack() no longer turns slide 2 or a
  // press into an action.
  m_owner->setAttackCount(1);
}

void Bow::attack(ePlayerAction action) {
  if (action == m_owner->getCurrentAction() || m_owner->getNextAction() == kLockedNextAction) {
    return;
  }
  // Starts at once when idle or inside the cancel window, otherwise queues. In animation 15, a
  // call at action time 18 is queued and one at 19 starts immediately.
  if (checkCondition_cancel() || m_owner->getCurrentAction() == PLAYER_ACTION_NONE) {
    m_bDrawArrow = true;
    if (action == 0) {
      m_owner->shootArrow(0, 0);
    } else {
      m_owner->swingBow(action);
    }
  } else {
    m_owner->setNextAction(action);
  }
}

// ---- Arrows ----

void Bow::scriptArrow(MotionScriptParam* records, int count) {
  if (records == nullptr || m_owner == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const MotionScriptParam& row = records[i];
    // Rows are tested independently, so several that fire on the same frame release several
    // arrows. Since value2 is added to the hunter's heading, such rows can fan out.
    if (!isFire(row.start)) continue;
    // Done before the arrow is created, so the run attack and charge effect end even if no arrow
    // can be had.
    m_owner->setRunAttack(false);
    m_owner->deleteChargeEffect();
    // The height is a constant; the hunter's own height is not used.
    Vector3D start{m_owner->getPositionX(), kArrowHeight, m_owner->getPositionZ()};
    Effect* arrow = shootArrow(&start, row.value1, m_owner->getMovementRotate() + row.value2,
                               row.value3, row.value4, row.value5);
    if (arrow == nullptr) continue;  // the pool is full: no arrow
    arrow->setDeleteTime(kArrowLifetime);
    if (row.number1 > 0) arrow->setThrough(true);
  }
}

Effect* Bow::shootArrow(Vector3D* position, float speed, float heading, float jumpSpeed,
                        float gravity, float power) {
  if (position == nullptr || m_owner == nullptr) return nullptr;
  // createEffect() takes a pointer, so it gets a local copy and the caller's vector cannot be
  // altered.
  Vector3D at = *position;
  Effect* arrow =
      m_owner->createEffect(&at, kArrowFigureSlot, -1, kArrowTextureSlot, kArrowAnimationSpeed,
                            kArrowScale, false, MCFigure::eBlendModeNotSet, 1.0f);
  if (arrow == nullptr) return nullptr;
  arrow->forward(speed, heading);
  arrow->jump(jumpSpeed, gravity, true, true);
  arrow->setHitMonster(m_target, 0, kArrowHitRadius);
  // Hit power comes from the script row, while the element and its power come from the weapon.
  arrow->setPower2(power);
  arrow->setElement2(m_eElement2);
  arrow->setElementPower(m_iPower2);
  arrow->setAreaTime(3, 6, 9);
  arrow->setPlayer(m_owner);
  // The sharpness rank multiplies the hunter's rate: a rate of 5 at rank 3 gives 15, and rank 0
  // gives 0.
  arrow->setCriticalRate(m_owner->getCriticalRate() * static_cast<float>(getSharpnessRank()));
  m_bDrawArrow = false;  // the nocked arrow has left the hand
  return arrow;
}

float Bow::calcArrowPower() {
  const double power = static_cast<double>(m_iPower);
  switch (m_iArrowLevel) {
    case 1:
      return static_cast<float>(power * 1.2);
    case 2:
      return static_cast<float>(power * 1.0);
    case 3:
      return static_cast<float>(power * 1.5);
    default:
      return static_cast<float>(m_iPower);
  }
}

// ---- Windows ----

int Bow::checkCondition_hit() {
  const int action = m_owner->getCurrentAction();
  // Both ends count: times 8 and 15 hit, 7 and 16 do not. Actions 1 and 2 are the numbers
  // getYokogiriNumber() and getTategiriNumber() return.
  return (action == 1 || action == 2) && m_iActionTime >= 8 && m_iActionTime <= 15 ? 1 : 0;
}

bool Bow::checkCondition_cancel() {
  const int animation = m_owner->getActionIndex();
  // Tests the animation index, not the action number; 15 and 16 match getAnimation_attack2() and
  // getAnimation_attack3(). The window has no upper end.
  return (animation == 15 || animation == 16) && m_iActionTime >= 19;
}

bool Bow::checkCondition_cancelReserve() {
  const int animation = m_owner->getActionIndex();
  // Same animations as checkCondition_cancel(), but open 8 counts earlier, so times 11 to 18
  // satisfy this test alone.
  return (animation == 15 || animation == 16) && m_iActionTime >= 11;
}

// ---- Reaction motions ----

void Bow::playAnimation_hajikare1() {
  // Animation 21 here, and 22 in the next method, repeat the values of getAnimation_hajikare1()
  // and getAnimation_hajikare2(); keep them equal.
  playReactionMotion(REACTION_HAJIKARE1_BLADE, 21, 21, -1, 0.7, false);
}

void Bow::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_BLADE, 22, 22, -1, 0.7, false);
}

int Bow::playAnimation_sirimoti() {
  return playReactionMotion(REACTION_SIRIMOTI, 1, 2, -1, 0.6, false);
}

int Bow::playAnimation_use() { return playReactionMotion(REACTION_USE_BOW, 6, 6, -1, 0.6, false); }

int Bow::playAnimation_guard(bool flag) {
  // The flag changes the reaction but not the animation, which is 20 either way, as in
  // getAnimation_guard().
  return playReactionMotion(flag ? REACTION_GUARD_BLADE_UP : REACTION_GUARD_BLADE, 20, 20, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int Bow::getActionNumber_run() { return 8; }
int Bow::getActionNumber_run2() { return 9; }
int Bow::getActionNumber_use() { return 10; }
int Bow::getActionNumber_guardHajikare1() { return 11; }
int Bow::getActionNumber_guardHajikare2() { return 12; }
int Bow::getActionNumber_sirimoti() { return 13; }
int Bow::getActionNumber_sirimoti2() { return 14; }
int Bow::getActionNumber_hirumi() { return 15; }
int Bow::getActionNumber_escape() { return 16; }
int Bow::getActionNumber_kenHajikare() { return 17; }
int Bow::getActionNumber_guard() { return 18; }
int Bow::getActionNumber_endGuard() { return 19; }
int Bow::getStartComboAcionNumber() { return -1; }
int Bow::getYokogiriNumber() { return 1; }
int Bow::getTategiriNumber() { return 2; }
int Bow::getChargeAttackNumber() { return 0; }
int Bow::getAnimation_run() { return 7; }
int Bow::getAnimation_run2() { return 10; }
int Bow::getAnimation_escape() { return 0; }
int Bow::getAnimation_guard() { return 20; }
int Bow::getAnimation_stop() { return 7; }
int Bow::getAnimation_use() { return 6; }
int Bow::getAnimation_attack() { return 9; }
int Bow::getAnimation_attack2() { return 15; }
int Bow::getAnimation_attack3() { return 16; }
int Bow::getAnimation_attack4() { return 12; }
int Bow::getAnimation_attack5() { return 0; }
int Bow::getAnimation_hajikare1() { return 21; }
int Bow::getAnimation_hajikare2() { return 22; }
int Bow::getAnimation_sirimoti() { return 0; }
int Bow::getAnimation_recover() { return 16; }
int Bow::getStopTime() { return 12; }
