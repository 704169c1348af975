// The gunlance: the lance's guard and guard attack (its own action 6), a
// three-blow combo, two skill flicks, the weapon button's skill, and its
// own motion table put back whenever the hunter is not attacking.
#include "weapons/kinds/GunLance.h"

#include "hud/SKActionUI.h"
#include "hunt/Player.h"

namespace {

const char kMotionTable[] = "skarnh/we/mca/m_we_08";
// The lance loads the same two tables in the opposite order, so an animation number means a
// different motion unless the table is known too.
const char kSecondMotionTable[] = "skarnh/we/mca/m_we_07";
const char kKindScript[] = "skarnh/script/player/weapon06.dat";
// An effect model of the kind in fixed slots of the hunt's context.
const char kEffectModel[] = "skarnh/ef/f_ef_196";
const char kEffectMotion[] = "skarnh/ef/m_ef_196";
constexpr int kEffectFigureSlot = 37;
constexpr int kEffectActionSlot = 33;

constexpr int kInHandShown = 1 << 1 | 1 << 3;
// Shown and hidden together cover parts 0 to 5 (10 and 53 make 63). Parts 4 and 5 are hidden in
// the hand and on the back alike.
constexpr int kInHandHidden = 1 << 0 | 1 << 2 | 1 << 4 | 1 << 5;
constexpr int kSheathedShown = 1 << 0 | 1 << 2;
constexpr int kSheathedHidden = 1 << 1 | 1 << 3 | 1 << 4 | 1 << 5;

// The guard checks below and the switch in startAttack share this number; the lance uses another
// one for the same helpers.
constexpr int kGuardAttack = 6;
constexpr int kSkillAction = 5;

}  // namespace

GunLance::GunLance() {}

GunLance::~GunLance() {}

// ---- Set-up ----

void GunLance::initialize() {
  m_iCpuAttackBound = 3;
  m_bCanGuard = true;
  m_bFlickSkill = true;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  // The second table has to be loaded here because playAnimation_sirimoti plays from it.
  readKindAction(m_iActionTable2, kSecondMotionTable);
  readKindFigure(kEffectFigureSlot, kEffectModel);
  readKindAction(kEffectActionSlot, kEffectMotion);
  setUpKindFigure(false, ELEMENT_CUT_OR_IMPACT, ELEMENT2_NONE);
  placeKindSpheres(14, -1, 10.0f);
  readScript(String(kKindScript));
  applyKindParts(kInHandShown, kInHandHidden);
}

void GunLance::use(bool) { takeInHand(); }

void GunLance::keep() { putOnBack(kSheathedShown, kSheathedHidden, false); }

// ---- The frame ----

void GunLance::motion() {
  // This runs before Weapon::motion, so the base's step already works with the skill ended and the
  // first table back in place.
  if (m_owner->getState() != PLAYER_STATE_ATTACK) {
    m_owner->endSkill();
    // The fall plays from the second table and leaves the hunter on it.
    if (m_owner->m_iActionTableNumber == m_iActionTable2) {
      m_owner->setActionTableNumber(m_iActionTable1);
    }
  }
  Weapon::motion();
}

void GunLance::attack() { countAttackFrame(); }

void GunLance::motion_attack() {
  Weapon::motion_attack();
  attack();
  // The argument is true here, while the great sword, hammer and lance pass false; do not copy the
  // call between kinds unchecked.
  stepKindScript(true);
}

// ---- Guard ----

bool GunLance::checkCondition_guard() { return checkLanceGuardCondition(kGuardAttack); }
// All five guard slots pass the same action number to the shared lance helpers. Giving one of them
// another number would split the guard attack between two actions.
int GunLance::checkTouch_guard() { return checkLanceGuardTouch(kGuardAttack); }
void GunLance::checkReplay_guard() { checkLanceGuardReplay(kGuardAttack); }
int GunLance::checkAutoGuard() { return checkLanceAutoGuard(kGuardAttack); }
int GunLance::checkCondition_autoGuard() { return checkLanceAutoGuardCondition(kGuardAttack); }

// ---- Gestures ----

int GunLance::checkTouch_skill() { return 0; }

// The weapon button is tried first and finger gestures only if it chose nothing. Each slide has
// its own branch, so a slide 1 refused during a flick does not turn into a tap.
int GunLance::checkTouch_attack() {
  const int current = m_owner->getCurrentAction();
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;
  // During flicks 3 and 4 the button counts only while the cancel window is open; a refused press
  // still lets the gestures below be read.
  if (checkTouch_weapon() == 1 && !((current == 3 || current == 4) && !m_bCancelOpen)) {
    action = kSkillAction;
    forced = true;
  }
  if (action == PLAYER_ACTION_NONE) {
    const int slide = checkTouch_attack_slide();
    if (slide == 1) {
      if (current != 3 && current != 4) action = 4;
    } else if (slide == 2) {
      // Slide 2 needs count 0, so it opens a string and cannot follow a combo blow. Action 3 sets
      // the count to 3, which also stops it from repeating at once.
      if (count == 0 && current != 4) action = 3;
    } else if (slide == 3 || checkTouch_attack_once() != 0) {
      // The count is itself the next action. Blows 0, 1 and 2 set counts 1, 2 and 3, so three taps
      // run the combo and a fourth finds nothing until the count changes.
      if (count >= 0 && count <= 2) action = count;  // 0, 1, 2
    }
  }
  // The next action is compared with the escape animation's number (0).
  return takeTouchedAttack(action, forced, true, m_owner->getNextAction() != getAnimation_escape());
}

// The replay leaves before it reads the record when the escape number is next; live play hands the
// same test to takeTouchedAttack instead. Only the skill is forced, as in live play.
void GunLance::checkReplay_attack() {
  if (m_owner->getNextAction() == getAnimation_escape()) return;
  const int action = getReplayParam();
  decideAttack(action, action == kSkillAction, true);
}

// The switch prepares the count, flags and next action, and enterAttack comes last for every
// action, including those with no case.
void GunLance::startAttack(ePlayerAction action) {
  swing();
  switch (action) {
    case 0:
      m_owner->setAttackCount(1);
      break;
    case 1:
      m_owner->setAttackCount(2);
      break;
    case 2:
      m_owner->setAttackCount(3);
      break;
    case 3:
      // The combo ends before the count is written, so the 3 set below is what stands afterwards.
      m_owner->endCombo();
      m_owner->setHuttobasiAttack(true);
      m_owner->setAttackCount(3);
      m_owner->setCounter(true);
      break;
    case 4:
      m_owner->endCombo();
      m_owner->setCounter(true);
      // Count 0 lets a tap after this flick begin the combo at action 0, where the other flick's
      // count of 3 blocks it.
      m_owner->setAttackCount(0);
      break;
    case 5:
      m_owner->setAttackCount(3);
      m_owner->endCombo();
      if (m_actionUI != nullptr) m_actionUI->touchWeapon();
      m_owner->startSkill();
      break;
    case 6:
      // The guard comes back when the guard attack ends.
      m_owner->setNextAction(getActionNumber_guard());
      // Count 3 keeps combo taps and the slide 2 flick out of the guard attack.
      m_owner->setAttackCount(3);
      break;
    default:
      break;
  }
  enterAttack(action);
}

// ---- Windows ----

bool GunLance::checkCondition_cancel() {
  // The window opens on frame 11 and stays open, for the three blows and flick 3 only. Flick 4,
  // the skill and the guard attack get false at any time.
  const int action = m_owner->getCurrentAction();
  return action >= 0 && action <= 3 && m_iActionTime >= 11;
}

// ---- Reaction motions ----

void GunLance::playAnimation_hajikare1() {
  playReactionMotion(REACTION_HAJIKARE1_LANCE, 19, 19, -1, 0.7, false);
}

void GunLance::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_LANCE, 20, 20, -1, 0.7, false);
}

int GunLance::playAnimation_sirimoti() {
  // Both animations of the fall come from the second table.
  return playReactionMotion(REACTION_SIRIMOTI, 1, 2, m_iActionTable2, 0.6, false);
}

int GunLance::playAnimation_use() {
  return playReactionMotion(REACTION_USE_GUNLANCE, 6, 6, -1, 0.6, false);
}

int GunLance::playAnimation_guard(bool flag) {
  // Animation 8 plays for both reactions and must match getAnimation_guard.
  return playReactionMotion(flag ? REACTION_GUARD_LANCE_UP : REACTION_GUARD_LANCE, 8, 8, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int GunLance::getActionNumber_run() { return 7; }
int GunLance::getActionNumber_use() { return 8; }
int GunLance::getActionNumber_guardHajikare1() { return 9; }
int GunLance::getActionNumber_guardHajikare2() { return 10; }
int GunLance::getActionNumber_sirimoti() { return 11; }
int GunLance::getActionNumber_sirimoti2() { return 12; }
int GunLance::getActionNumber_hirumi() { return 13; }
int GunLance::getActionNumber_escape() { return 14; }
int GunLance::getActionNumber_kenHajikare() { return 15; }
// startAttack queues this number behind the guard attack, which is how the hunter returns to
// guarding.
int GunLance::getActionNumber_guard() { return 16; }
int GunLance::getActionNumber_endGuard() { return 17; }
int GunLance::getStartComboAcionNumber() { return 0; }
// 4 is the action slide 1 starts in checkTouch_attack.
int GunLance::getYokogiriNumber() { return 4; }
int GunLance::getAnimation_run() { return 7; }
int GunLance::getAnimation_escape() { return 0; }
int GunLance::getAnimation_guard() { return 8; }
int GunLance::getAnimation_stop() { return 7; }
int GunLance::getAnimation_hajikare1() { return 19; }
int GunLance::getAnimation_hajikare2() { return 20; }
