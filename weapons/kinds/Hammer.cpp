// The hammer: a three-blow tap combo, the horizontal skill flick, and a
// charge held while a finger stays down and released, by its level, into a
// swing of its own once every finger is up.
#include "weapons/kinds/Hammer.h"

#include "hud/SKActionUI.h"
#include "hunt/Player.h"

namespace {

const char kMotionTable[] = "skarnh/we/mca/m_we_05";
const char kKindScript[] = "skarnh/script/player/weapon04.dat";

constexpr int kInHandShown = 1 << 1;
constexpr int kInHandHidden = 1 << 0;
constexpr int kSheathedShown = 1 << 0;
constexpr int kSheathedHidden = 1 << 1;

// A held press chooses this action in checkTouch_attack, and motion_attack watches for its
// release.
constexpr int kChargeAction = 8;
// A next action of 16 keeps every new decision out.
constexpr int kLockedNextAction = 16;

}  // namespace

Hammer::Hammer() {}

Hammer::~Hammer() {}

// ---- Set-up ----

void Hammer::initialize() {
  m_iCpuAttackBound = 3;
  m_bCanGuard = false;
  m_bFlickSkill = true;
  // Both charge settings are the reverse of the great sword's: the hunter may run with the charge,
  // and reaching the top level does not end it.
  m_bRunWhileCharging = true;
  m_bChargeStopsAtTop = false;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  setUpKindFigure(false, ELEMENT_IMPACT, ELEMENT2_NONE);
  placeKindSpheres(14, -1, 20.0f);
  // Levels 0 to 2 exist, and getChargeAttackNumber sets level 1 apart from the other two.
  m_iMaxLevel = 2;
  readScript(String(kKindScript));
  applyKindParts(kInHandShown, kInHandHidden);
}

void Hammer::use(bool) { takeInHand(); }

void Hammer::keep() { putOnBack(kSheathedShown, kSheathedHidden, false); }

// ---- The frame ----

void Hammer::motion() {
  Weapon::motion();
  endSkillOutsideAttack();
}

void Hammer::attack() { countAttackFrame(); }

void Hammer::motion_attack() {
  Weapon::motion_attack();
  attack();
  // The release is checked before the script steps, so on the release frame the script step comes
  // after the swing has been entered.
  if (m_owner->getCurrentAction() == kChargeAction) checkChargeRelease();
  stepKindScript(false);
}

// The charge lets go once every finger is up (live) or on the frame whose
// record holds the mark (replay). Only this device's hunter holds it with
// its fingers: another hunter's charge lets go at once, as the base's hold
// does.
void Hammer::checkChargeRelease() {
  const bool live = !m_owner->m_bReplay;
  // Another device's hunter skips both waits below and goes straight to the release.
  if (isLocalHunter()) {
    if (live && checkTouch_count() > 0) return;
    if (!live && !isRecordedChargeEnd()) return;
  }
  m_owner->deleteChargeEffect();
  m_bChargeHold = false;
  // Only a live charge of this device's hunter leaves a mark; a replay reads that mark through
  // isRecordedChargeEnd and must not write it again.
  if (live && isLocalHunter()) markChargeEnd();
  // checkTouch_attack reads nothing while this flag is set, so leaving it on would lock out all
  // later attacks.
  m_bCharging = false;
  // The swing clears the level; the release swing keeps it.
  const int level = m_iLevel;
  // The swing's number is worked out before startAttack runs, so it still sees the charged level.
  // At level 1 it is action 23; the swing then clears the level and the next line puts the 1 back.
  startAttack(static_cast<ePlayerAction>(getChargeAttackNumber()));
  m_iLevel = level;
}

// Starts the same swing without the charge clean-up and without restoring the level, so after it
// the level is as the swing left it.
void Hammer::releaseAttack() { startAttack(static_cast<ePlayerAction>(getChargeAttackNumber())); }

void Hammer::setLevel(int level) { m_iLevel = level; }

void Hammer::motion_guard() {
  Weapon::motion_guard();
  endSkillOutsideAttack();
}

void Hammer::motion_skill() { playSkillToEnd(); }

// ---- Gestures ----

int Hammer::checkTouch_skill() { return 0; }

// A charge under way belongs to checkChargeRelease, so nothing is read here until it ends.
// Otherwise the order is weapon button, slide or tap, then press.
int Hammer::checkTouch_attack() {
  if (m_bCharging) return 0;
  const int current = m_owner->getCurrentAction();
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;
  if (checkTouch_weapon() == 1 && !(current == 3 && !m_bCancelOpen)) {
    action = 5;
    forced = true;
  }
  if (action == PLAYER_ACTION_NONE) {
    // This comes after the button test, so the skill can still be chosen with two fingers down,
    // but no gesture can.
    if (checkTouchCount() >= 2) return 0;
    const int slide = checkTouch_attack_slide();
    if (slide == 1) {
      if (current != 3 && current != 4) action = 3;
    } else if (slide == 2 || slide == 3 || checkTouch_attack_once() != 0) {
      // Slides 2 and 3 act as taps, and the count is the next action: 0, 1, 2, then nothing at
      // count 3.
      if (count >= 0 && count <= 2) action = count;  // 0, 1, 2
    } else if (count == 0 && checkTouch_attack_press() != 0) {
      // The charge starts only at count 0 and only if the finger was not already read as a slide
      // or tap.
      action = kChargeAction;
    }
  }
  return takeTouchedAttack(action, forced, true, m_owner->getNextAction() != kLockedNextAction);
}

void Hammer::checkReplay_attack() {
  if (m_owner->getNextAction() == kLockedNextAction) return;
  const int action = getReplayParam();
  decideAttack(action, action == 5, true);
}

// An idle hunter starts the attack at once; during another action it becomes the next action
// instead. The locked number refuses both.
void Hammer::attack(ePlayerAction action) {
  if (m_owner->getNextAction() == kLockedNextAction) return;
  if (m_owner->getCurrentAction() == PLAYER_ACTION_NONE) {
    startAttack(action);
  } else {
    m_owner->setNextAction(action);
  }
}

void Hammer::startAttack(ePlayerAction action) {
  swing();
  switch (action) {
    case 0:
    case 22:
      // The release swing 22 leaves count 1, so a tap after it goes on with blow 1 of the combo.
      // Swing 23 leaves count 0, and a tap there starts from blow 0.
      m_owner->setAttackCount(1);
      break;
    case 1:
      m_owner->setAttackCount(2);
      break;
    case 2:
    case 4:
      m_owner->setHuttobasiAttack(true);
      m_owner->setCounter(true);
      m_owner->setAttackCount(3);
      break;
    case 3:
      m_owner->setCounter(true);
      m_owner->setAttackCount(0);
      break;
    case 5:
      // Count 4 is outside the 0 to 2 that taps accept and is not the 0 a charge needs, so only
      // slide 1 or the button can pick an attack.
      m_owner->setAttackCount(4);
      if (m_actionUI != nullptr) m_actionUI->touchWeapon();
      m_owner->startSkill();
      break;
    case 8:
    case 23:
      m_owner->endCombo();
      m_owner->setAttackCount(0);
      break;
    default:
      break;
  }
  enterAttack(action);
}

// ---- Windows ----

bool Hammer::checkCondition_cancel() {
  const int animation = m_owner->getActionIndex();
  // Animations 15, 16 and 17 open at frame 21, while 19 and 25 open ten frames sooner.
  if (animation == 15 || animation == 16 || animation == 17) return m_iActionTime >= 21;
  if (animation == 19 || animation == 25) return m_iActionTime >= 11;
  return false;
}

bool Hammer::checkCondition_cancelReserve() {
  return m_owner->getActionIndex() == 25 && m_iActionTime >= 11;
}

int Hammer::checkCondition_hit() {
  // In this order; an animation outside its window falls through.
  const int animation = m_owner->getActionIndex();
  // Window ends are inclusive. Animation 25 hits on frames 8 to 15 and can be cancelled from 11,
  // so a cancel may cut its hit short.
  const int t = m_iActionTime;
  if (animation == getAnimation_attack() && t >= 13 && t <= 18) return 1;
  if (animation == getAnimation_attack2() && t >= 8 && t <= 15) return 1;
  if (animation == getAnimation_attack3() && t >= 13 && t <= 18) return 1;
  if (animation == getAnimation_attack4() && t >= 8 && t <= 15) return 1;
  return 0;
}

// ---- Reaction motions ----

void Hammer::playAnimation_hajikare1() {
  playReactionMotion(REACTION_HAJIKARE1_BLADE, 23, 23, -1, 0.7, false);
}

void Hammer::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_BLADE, 24, 24, -1, 0.7, false);
}

int Hammer::playAnimation_sirimoti() {
  return playReactionMotion(REACTION_SIRIMOTI, 1, 2, -1, 0.6, false);
}

int Hammer::playAnimation_use() {
  return playReactionMotion(REACTION_USE_HAMMER, 6, 6, -1, 0.6, false);
}

int Hammer::playAnimation_guard(bool flag) {
  // The hammer has no guard of its own choosing (m_bCanGuard is false), but the slot is still
  // filled, with animation 22 for both reactions.
  return playReactionMotion(flag ? REACTION_GUARD_BLADE_UP : REACTION_GUARD_BLADE, 22, 22, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int Hammer::getActionNumber_run() { return 10; }
// The numbers 10 to 21 sit between the attacks up to 8 and the release swings 22 and 23, so a new
// attack needs a number outside that range.
int Hammer::getActionNumber_run2() { return 11; }
int Hammer::getActionNumber_use() { return 12; }
int Hammer::getActionNumber_guardHajikare1() { return 13; }
int Hammer::getActionNumber_guardHajikare2() { return 14; }
int Hammer::getActionNumber_sirimoti() { return 15; }
int Hammer::getActionNumber_sirimoti2() { return 16; }
int Hammer::getActionNumber_hirumi() { return 17; }
int Hammer::getActionNumber_escape() { return 18; }
int Hammer::getActionNumber_kenHajikare() { return 19; }
int Hammer::getActionNumber_guard() { return 20; }
int Hammer::getActionNumber_endGuard() { return 21; }
// Only flick 3 leads into the combo, at blow 0; any other current action answers -1.
int Hammer::getStartComboAcionNumber() { return m_owner->getCurrentAction() == 3 ? 0 : -1; }
int Hammer::getYokogiriNumber() { return 3; }
// Levels 0 and 2 both give 22. The result depends on the level at the moment of the call, so ask
// before a swing clears it.
int Hammer::getChargeAttackNumber() { return m_iLevel == 1 ? 23 : 22; }
int Hammer::getAnimation_run() { return 7; }
int Hammer::getAnimation_run2() { return 8; }
int Hammer::getAnimation_escape() { return 0; }
int Hammer::getAnimation_guard() { return 22; }
int Hammer::getAnimation_stop() { return 7; }
int Hammer::getAnimation_use() { return 6; }
int Hammer::getAnimation_attack() { return 15; }
int Hammer::getAnimation_attack2() { return 25; }
int Hammer::getAnimation_attack4() { return 19; }
int Hammer::getAnimation_attack5() { return 0; }
int Hammer::getAnimation_hajikare1() { return 23; }
int Hammer::getAnimation_hajikare2() { return 24; }
int Hammer::getAnimation_sirimoti() { return 0; }
int Hammer::getAnimation_recover() { return 16; }
int Hammer::getStopTime() { return 5; }
