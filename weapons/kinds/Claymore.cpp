// The great sword: a tap combo, a charged swing that ends by itself at its
// top level, the vertical skill flick and the weapon button's skills.
#include "weapons/kinds/Claymore.h"

#include "hud/SKActionUI.h"
#include "hunt/Player.h"

namespace {

const char kMotionTable[] = "skarnh/we/mca/m_we_01";
const char kKindScript[] = "skarnh/script/player/weapon01.dat";

// Mesh parts: in hand part 1, on the back part 0.
constexpr int kInHandShown = 1 << 1;
constexpr int kInHandHidden = 1 << 0;
// The back swaps the two in-hand masks: bit 0 (value 1) is now shown and bit 1 (value 2) hidden,
// so exactly one of the two parts shows in either place. Change the four masks together.
constexpr int kSheathedShown = 1 << 0;
constexpr int kSheathedHidden = 1 << 1;

// The combo by attack count 0 to 3.
constexpr int kTapCombo[] = {0, 3, 4, 5};

}  // namespace

Claymore::Claymore() {}

Claymore::~Claymore() {}

// ---- Set-up ----

void Claymore::initialize() {
  // The kind's settings are written before Weapon::initialize, so the base already finds them in
  // place when it runs.
  m_iCpuAttackBound = 3;
  m_bCanGuard = true;
  m_bFlickSkill = false;
  m_bRunWhileCharging = false;
  m_bChargeStopsAtTop = true;
  m_bDrift = true;
  m_bEscapeOnlyInWindows = true;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  setUpKindFigure(false, ELEMENT_CUT, ELEMENT2_NONE);
  placeKindSpheres(14, -1, 10.0f);
  m_iMaxLevel = 1;
  readScript(String(kKindScript));
  applyKindParts(kInHandShown, kInHandHidden);
}

void Claymore::use(bool) { takeInHand(); }

void Claymore::keep() { putOnBack(kSheathedShown, kSheathedHidden, false); }

// ---- The frame ----

void Claymore::motion() { Weapon::motion(); }

void Claymore::attack() { countAttackFrame(); }

// The base's step comes first, then the frame count, then the script, so the script step follows a
// frame that has already been counted.
void Claymore::motion_attack() {
  Weapon::motion_attack();
  attack();
  // The script steps during hit stop too (the step itself stands still).
  stepKindScript(false);
}

void Claymore::motion_guard() { Weapon::motion_guard(); }

void Claymore::motion_skill() {}

// ---- Gestures ----

int Claymore::checkTouch_skill() { return 0; }

// Picks at most one action per call, in a fixed order: the weapon button, then slides, then taps,
// then a held press. Each later test runs only while no action is chosen, so the button wins over
// a finger gesture made in the same frame. While a charge runs nothing is read at all.
int Claymore::checkTouch_attack() {
  if (m_bCharging) return 0;
  const int current = m_owner->getCurrentAction();
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;

  const int button = checkTouch_weapon();
  // An answer of -1 drops the finger gestures of this call as well; any other answer but 1 goes on
  // to them.
  if (button == -1) return 0;
  if (button == 1) {
    // The skill depends on the blow under way: action 0 leads to 16, action 2 to 17, and the rest
    // to 9.
    forced = true;
    if (current == 0) {
      action = 16;
    } else if (current == 1) {
      action = 9;
    } else if (current == 2) {
      action = 17;
    } else if (current == 7) {
      // During the vertical skill only its cancel window lets the button in.
      if (m_bCancelOpen) {
        action = 9;
      } else {
        // With the window closed the press is dropped, and the gesture checks below still run with
        // no action chosen.
        forced = false;
      }
    } else {
      action = 9;
    }
  }

  if (action == PLAYER_ACTION_NONE) {
    // Two or more fingers end the check here, after the button has had its turn. A CPU hunter is
    // exempt from this test.
    if (checkTouchCount() >= 2 && !m_owner->isCpu()) return 0;
    const int slide = checkTouch_attack_slide();
    // Slides 1 and 3 count as plain taps for the great sword; only slide 2 has a meaning of its
    // own.
    bool tap = slide == 1 || slide == 3 || checkTouch_attack_once() != 0;
    // Slide 2 becomes 7 out of actions 0 and 2, and 14 out of 1 and 6. Out of other actions it is
    // 7 for a standing or running hunter, and otherwise falls back to a tap: during action 3 with
    // count 2 it ends up as action 4.
    if (slide == 2) {
      if (current == 0 || current == 2) {
        action = 7;
      } else if (current == 1 || current == 6) {
        action = 14;
      } else if (m_owner->getState() == PLAYER_STATE_STOP ||
                 m_owner->getState() == PLAYER_STATE_RUN) {
        action = 7;
      } else {
        tap = true;
      }
    }
    // Action 6 is followed by 15 whatever the count is. Otherwise the count must lie within 0 to
    // 3, which also keeps the table index in range: the 4 that action 9 sets yields no tap attack.
    if (action == PLAYER_ACTION_NONE && tap && current != 7) {
      if (current == 6) {
        action = 15;
      } else if (count >= 0 && count <= 3) {
        action = kTapCombo[count];
      }
    }
    // A press is looked at last, so a finger already read as a slide or tap does not begin a
    // charge. Counts 1 and 2 give nothing here.
    if (action == PLAYER_ACTION_NONE && current != 6 && current != 7 && checkTouchCount() <= 1 &&
        checkTouch_attack_press() != 0) {
      if (count == 0) action = 8;  // the charge
      if (count == 3) action = 19;
    }
  }
  return takeTouchedAttack(action, forced, false, true);
}

// A record gives only the action number, so the forced flag is rebuilt from it: 9, 16 and 17 are
// exactly the actions the weapon button picks in live play.
void Claymore::checkReplay_attack() {
  const int action = getReplayParam();
  decideAttack(action, action == 9 || action == 16 || action == 17, false);
}

// Clears what the last attack left on the hunter before the switch sets this attack's own values;
// the order matters, since a reset after the switch would undo them. The current action is written
// at the very end.
void Claymore::startAttack(ePlayerAction action) {
  m_owner->setRunAttack(false);
  m_owner->setShake(false);
  m_owner->setChargeTime(0);
  m_owner->setReleaseAttack(false);
  swing();
  m_owner->setState(PLAYER_STATE_ATTACK);
  // The counts set here drive the tap combo. Action 0 sets 1, so the next tap gives 3; that sets
  // 2, then 4 sets 3, then 5 sets 1 again, and the following tap is 3 once more, not 0.
  switch (action) {
    case 0:
      m_owner->setAttackType(0);
      m_owner->setAttackCount(1);
      m_owner->changeWeaponAnimation(getAnimation_attack(), false);
      m_owner->m_iArmor = 1;
      break;
    case 1:
    case 2:
      m_owner->m_iArmor = 1;
      break;
    case 3:
    case 12:
    case 13:
      m_owner->setAttackCount(2);
      break;
    case 4:
    case 15:
      m_owner->setAttackCount(3);
      break;
    case 14:
      m_owner->setCounter(true);
      m_owner->setAttackCount(3);
      break;
    case 5:
    case 19:
      m_owner->setAttackCount(1);
      break;
    case 6:
      m_owner->setCounter(true);
      m_owner->setAttackCount(2);
      m_owner->m_iArmor = 2;
      break;
    case 7:
      m_owner->setCounter(true);
      m_owner->setAttackCount(3);
      m_owner->setHuttobasiAttack(true);
      m_owner->m_iArmor = 2;
      break;
    case 9:
      // Count 4 lies past the combo table and matches neither press case, so ordinary taps and
      // charges stay out until the count changes.
      m_owner->setAttackCount(4);
      if (m_actionUI != nullptr) m_actionUI->touchWeapon();
      m_owner->startSkill();
      break;
    // Actions 8, 16 and 17 arrive here: they get the common resets and become the current action,
    // but set no count.
    default:
      break;
  }
  m_owner->setCurrentAction(action);
}

// ---- Windows ----

bool Claymore::checkCondition_cancel() {
  // The window goes by the animation being played, not by the action number, and has no upper end.
  const int animation = m_owner->getActionIndex();
  if (animation == 9 || animation == 11) return m_iActionTime >= 28;
  if (animation == 12) return m_iActionTime >= 31;
  return false;
}

// Reserving opens at frame 16, ahead of the cancel window: 12 frames earlier for animations 9 and
// 11, and 15 earlier for 12.
bool Claymore::checkCondition_cancelReserve() {
  const int animation = m_owner->getActionIndex();
  return (animation == 9 || animation == 11 || animation == 12) && m_iActionTime >= 16;
}

int Claymore::checkCondition_hit() {
  const int action = m_owner->getCurrentAction();
  const int t = m_iActionTime;
  // Both ends count, so action 0 can hit on 11 frames, 18 to 28. Frame 28 is also the first on
  // which its animation 9 can be cancelled.
  if (action == 0) return t >= 18 && t <= 28 ? 1 : 0;
  if (action == 1) return t >= 6 && t <= 23 ? 1 : 0;
  if (action == 2) return t >= 8 && t <= 22 ? 1 : 0;
  return 0;
}

// Only action 0 gains from the charge level. With a power of 100 it gives 150 at level 1, action 1
// gives 75 at any level, and the others give 100.
float Claymore::calcPower() {
  const float power = static_cast<float>(m_iPower);
  switch (m_owner->getCurrentAction()) {
    case 0: {
      static constexpr float kLevelFactor[] = {1.0f, 1.5f, 2.0f, 3.0f};
      // The range test guards the table index; a level outside 0 to 3 gives a power of 0.
      return m_iLevel >= 0 && m_iLevel <= 3 ? power * kLevelFactor[m_iLevel] : 0.0f;
    }
    case 1:
      return static_cast<float>(static_cast<double>(m_iPower) * 0.75);
    default:
      return power;  // action 2 and every other
  }
}

// ---- Reaction motions ----

void Claymore::playAnimation_hajikare1() {
  // The 14 is also what getAnimation_hajikare1 answers, and the other reactions below pair up with
  // their getters in the same way. Change both places together.
  playReactionMotion(REACTION_HAJIKARE1_BLADE, 14, 14, -1, 0.7, false);
}

void Claymore::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_BLADE, 15, 15, -1, 0.7, false);
}

int Claymore::playAnimation_sirimoti() {
  return playReactionMotion(REACTION_SIRIMOTI, 1, 2, -1, 0.6, false);
}

int Claymore::playAnimation_use() {
  return playReactionMotion(REACTION_USE_CLAYMORE, 6, 6, -1, 0.6, false);
}

int Claymore::playAnimation_guard(bool flag) {
  // The flag changes only the reaction; animation 13 plays either way.
  return playReactionMotion(flag ? REACTION_GUARD_BLADE_UP : REACTION_GUARD_BLADE, 13, 13, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int Claymore::getActionNumber_run() { return 20; }
// These action numbers, 20 to 30, start just above 19, the highest attack startAttack knows. A new
// attack must not reuse one of them.
int Claymore::getActionNumber_use() { return 23; }
int Claymore::getActionNumber_guardHajikare1() { return 21; }
int Claymore::getActionNumber_guardHajikare2() { return 22; }
int Claymore::getActionNumber_sirimoti() { return 24; }
int Claymore::getActionNumber_sirimoti2() { return 25; }
int Claymore::getActionNumber_hirumi() { return 26; }
int Claymore::getActionNumber_escape() { return 27; }
int Claymore::getActionNumber_kenHajikare() { return 28; }
int Claymore::getActionNumber_guard() { return 29; }
int Claymore::getActionNumber_endGuard() { return 30; }
int Claymore::getStartComboAcionNumber() { return 15; }
int Claymore::getYokogiriNumber() { return 6; }
// 7 is the attack that slide 2 starts, so this answer has to follow any renumbering in
// checkTouch_attack and startAttack.
int Claymore::getTategiriNumber() { return 7; }
int Claymore::getAnimation_run() { return 7; }
int Claymore::getAnimation_run2() { return 0; }
int Claymore::getAnimation_escape() { return 0; }
int Claymore::getAnimation_guard() { return 13; }
int Claymore::getAnimation_stop() { return 7; }
int Claymore::getAnimation_use() { return 6; }
int Claymore::getAnimation_drink() { return 21; }
int Claymore::getAnimation_attack() { return 9; }
int Claymore::getAnimation_attack2() { return 11; }
int Claymore::getAnimation_attack3() { return 12; }
int Claymore::getAnimation_attack4() { return 0; }
int Claymore::getAnimation_attack5() { return 0; }
int Claymore::getAnimation_hajikare1() { return 14; }
int Claymore::getAnimation_hajikare2() { return 15; }
int Claymore::getAnimation_sirimoti() { return 1; }
int Claymore::getStopTime() { return 12; }
