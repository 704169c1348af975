// The lance: guards with two fingers, strikes out of a raised guard with a
// new finger, blocks by itself while skill points last, and thrusts a
// three-blow combo, two skill flicks and the weapon button's skill.
#include "weapons/kinds/Lance.h"

#include "hud/SKActionUI.h"
#include "hunt/Player.h"

namespace {

const char kMotionTable[] = "skarnh/we/mca/m_we_07";
const char kSecondMotionTable[] = "skarnh/we/mca/m_we_08";
const char kKindScript[] = "skarnh/script/player/weapon05.dat";

constexpr int kInHandShown = 1 << 1;
constexpr int kInHandHidden = 1 << 0;
constexpr int kSheathedShown = 1 << 0;
constexpr int kSheathedHidden = 1 << 1;

// One higher than the gunlance's guard attack, because 6 is taken here by the tap in skill mode.
constexpr int kGuardAttack = 7;
constexpr int kSkillAction = 5;
constexpr int kSkillTap = 6;
constexpr int kLockedNextAction = 16;

}  // namespace

Lance::Lance() {}

Lance::~Lance() {}

// ---- Set-up ----

void Lance::initialize() {
  m_iCpuAttackBound = 3;
  m_bCanGuard = true;
  m_bFlickSkill = true;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  // The second table is loaded too, though the fall below passes -1 where the gunlance passes its
  // second table.
  readKindAction(m_iActionTable2, kSecondMotionTable);
  setUpKindFigure(false, ELEMENT_CUT_OR_IMPACT, ELEMENT2_NONE);
  placeKindSpheres(14, -1, 10.0f);
  readScript(String(kKindScript));
  // The lance shows its in-hand parts on the weapon only; the afterimage
  // takes them with use.
  applyParts(this, kInHandShown, kInHandHidden);
}

void Lance::use(bool) {
  takeInHand();
  applyKindParts(kInHandShown, kInHandHidden);
}

void Lance::keep() { putOnBack(kSheathedShown, kSheathedHidden, true); }

// ---- The frame ----

void Lance::motion() {
  // The base's step runs before the skill is ended, the reverse of the gunlance's order.
  Weapon::motion();
  endSkillOutsideAttack();
}

void Lance::attack() { countAttackFrameWithCue(); }

void Lance::motion_attack() {
  Weapon::motion_attack();
  // Only the skill's opening action turns to the monster, on each attack step and before the
  // script moves on; the skill taps, action 6, do not.
  if (m_owner->getCurrentAction() == kSkillAction) faceMonster();
  attack();
  stepKindScript(false);
}

// ---- Guard ----

bool Lance::checkCondition_guard() { return checkLanceGuardCondition(kGuardAttack); }
// The guard slots hand the shared lance helpers the one number that startAttack treats as the
// guard attack; keep them equal.
int Lance::checkTouch_guard() { return checkLanceGuardTouch(kGuardAttack); }
void Lance::checkReplay_guard() { checkLanceGuardReplay(kGuardAttack); }
int Lance::checkAutoGuard() { return checkLanceAutoGuard(kGuardAttack); }
int Lance::checkCondition_autoGuard() { return checkLanceAutoGuardCondition(kGuardAttack); }

// ---- Gestures ----

int Lance::checkTouch_skill() { return 0; }

// The weapon button comes first and beats any slide or tap of the same call. A slide that its own
// conditions refuse is dropped, not read as a tap.
int Lance::checkTouch_attack() {
  const int current = m_owner->getCurrentAction();
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;
  if (checkTouch_weapon() == 1 && !((current == 3 || current == 4) && !m_bCancelOpen)) {
    action = kSkillAction;
    forced = true;
  }
  if (action == PLAYER_ACTION_NONE) {
    // Two fingers are the guard's gesture, so they end the attack check here; the button above has
    // already been read.
    if (checkTouchCount() >= 2) return 0;
    const int slide = checkTouch_attack_slide();
    if (slide == 1) {
      if (current != 3 && current != 4) action = 4;
    } else if (slide == 2) {
      if (count == 0 && current != 4) action = 3;
    } else if (slide == 3 || checkTouch_attack_once() != 0) {
      // Skill mode replaces the combo: the count is ignored and each tap asks for action 6, except
      // while 6 is already the current action. Outside it the count picks the blow, so count 1
      // gives action 1.
      if (!m_owner->isSkill()) {
        if (count >= 0 && count <= 2) action = count;  // 0, 1, 2
      } else if (current != kSkillTap) {
        // In skill mode a tap thrusts at once.
        action = kSkillTap;
        forced = true;
      }
    }
  }
  return takeTouchedAttack(action, forced, true, true);
}

void Lance::checkReplay_attack() {
  const int action = getReplayParam();
  // The test is on the recorded action itself, whereas the hammer tests the hunter's next action.
  if (action == kLockedNextAction) return;
  // Both the skill and its taps are forced in live play, so the replay must force the same two.
  decideAttack(action, action == kSkillAction || action == kSkillTap, true);
}

// Sets the count and, for actions 0 to 5, the weapon's animation before enterAttack. Actions 6 and
// 7 choose no weapon animation here.
void Lance::startAttack(ePlayerAction action) {
  swing();
  switch (action) {
    case 0:
      m_owner->setAttackCount(1);
      m_owner->changeWeaponAnimation(16, false);
      break;
    case 1:
      m_owner->setAttackCount(2);
      m_owner->changeWeaponAnimation(25, false);
      break;
    case 2:
      m_owner->setAttackCount(3);
      m_owner->changeWeaponAnimation(17, false);
      break;
    case 3:
      m_owner->endCombo();
      m_owner->setCounter(true);
      m_owner->setHuttobasiAttack(true);
      // With the count at 3, neither a combo tap nor another slide 2 is accepted until it changes.
      m_owner->setAttackCount(3);
      m_owner->changeWeaponAnimation(3, false);
      break;
    case 4:
      m_owner->endCombo();
      m_owner->setCounter(true);
      m_owner->setAttackCount(0);
      m_owner->changeWeaponAnimation(4, false);
      break;
    case 5:
      m_owner->setAttackCount(3);
      m_owner->changeWeaponAnimation(5, false);
      if (m_actionUI != nullptr) m_actionUI->touchWeapon();
      m_owner->startSkill();
      break;
    case 6:
      m_owner->setAttackCount(3);
      break;
    case 7:
      // The guard comes back when the guard attack ends.
      m_owner->setNextAction(getActionNumber_guard());
      // The full count keeps combo taps out, so what follows is the guard queued above.
      m_owner->setAttackCount(3);
      break;
    default:
      break;
  }
  enterAttack(action);
}

// ---- Windows ----

bool Lance::checkCondition_cancel() {
  const int action = m_owner->getCurrentAction();
  // Frame 11 is the first after the hit window of these four actions, which closes at 10, so a
  // cancel cannot cut the hit short.
  return action >= 0 && action <= 3 && m_iActionTime >= 11;
}

bool Lance::checkCondition_cancelReserve() {
  // This one compares the animation number, not the action as checkCondition_cancel does; the
  // range 0 to 3 and frame 11 merely look the same.
  const int animation = m_owner->getActionIndex();
  return animation >= 0 && animation <= 3 && m_iActionTime >= 11;
}

int Lance::checkCondition_hit() {
  const int action = m_owner->getCurrentAction();
  const int t = m_iActionTime;
  // Thrusts and skill actions share frames 4 to 10, both included. Flick 4 hits from frame 12 with
  // no upper end, and the guard attack gets 0 from here.
  if ((action >= 0 && action <= 3) || action == 5 || action == 6) return t >= 4 && t <= 10 ? 1 : 0;
  if (action == 4) return t >= 12 ? 1 : 0;
  return 0;
}

// ---- Reaction motions ----

void Lance::playAnimation_hajikare1() {
  // 19 must stay equal to getAnimation_hajikare1, as 20 below must to getAnimation_hajikare2.
  playReactionMotion(REACTION_HAJIKARE1_LANCE, 19, 19, -1, 0.7, false);
}

void Lance::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_LANCE, 20, 20, -1, 0.7, false);
}

int Lance::playAnimation_sirimoti() {
  return playReactionMotion(REACTION_SIRIMOTI, 1, 2, -1, 0.6, false);
}

int Lance::playAnimation_use() {
  return playReactionMotion(REACTION_USE_LANCE, 6, 6, -1, 0.6, false);
}

int Lance::playAnimation_guard(bool flag) {
  return playReactionMotion(flag ? REACTION_GUARD_LANCE_UP : REACTION_GUARD_LANCE, 8, 8, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int Lance::getActionNumber_run() { return 8; }
// Numbers 8 to 18 follow directly on the attacks 0 to 7, so adding an attack means moving these.
int Lance::getActionNumber_use() { return 9; }
int Lance::getActionNumber_guardHajikare1() { return 10; }
int Lance::getActionNumber_guardHajikare2() { return 11; }
int Lance::getActionNumber_sirimoti() { return 12; }
int Lance::getActionNumber_sirimoti2() { return 13; }
int Lance::getActionNumber_hirumi() { return 14; }
int Lance::getActionNumber_escape() { return 15; }
int Lance::getActionNumber_kenHajikare() { return 16; }
// startAttack queues this number behind action 7 to bring the guard back.
int Lance::getActionNumber_guard() { return 17; }
int Lance::getActionNumber_endGuard() { return 18; }
int Lance::getStartComboAcionNumber() { return 0; }
int Lance::getYokogiriNumber() { return 4; }
int Lance::getAnimation_escape() { return 0; }
int Lance::getAnimation_guard() { return 8; }
int Lance::getAnimation_stop() { return 7; }
int Lance::getAnimation_use() { return 6; }
int Lance::getAnimation_hajikare1() { return 19; }
int Lance::getAnimation_hajikare2() { return 20; }
