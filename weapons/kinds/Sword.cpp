// The sword and shield: a four-blow tap combo, the two skill flicks and the
// weapon button's skill, with short windows and no script step while a hit
// stop holds the action.
#include "weapons/kinds/Sword.h"

#include "hud/SKActionUI.h"
#include "hunt/Player.h"

namespace {

// Turns touches and replayed parameters into numbered attack actions, and answers timing questions
// about the running one. A gesture picks an action from the current action and the attack count.
// attack(action) then starts it through startAttack() or stores it as the next action.
// startAttack() sets the count that selects the following tap's blow and zeroes m_iActionTime, the
// clock that the cancel, reserve and hit windows compare against. The set-up and the in-hand or
// on-back changes choose visible parts by bit masks.
const char kMotionTable[] = "skarnh/we/mca/m_we_03";
const char kKindScript[] = "skarnh/script/player/weapon02.dat";
const char kSecondTexture[] = "skarnh/we/mct/t_nomal";

// Bit masks over parts 0 to 3. Each shown and hidden pair covers all four bits without overlap: in
// hand 2 and 13, sheathed 1 and 14. A part missing from both masks of a pair would be named by
// neither.
constexpr int kInHandShown = 1 << 1;
constexpr int kInHandHidden = 1 << 0 | 1 << 2 | 1 << 3;
constexpr int kSheathedShown = 1 << 0;
constexpr int kSheathedHidden = 1 << 1 | 1 << 2 | 1 << 3;

// Indexed by the attack count before the blow: counts 0, 1, 2 and 3 give actions 0, 1, 4 and 5.
// Actions 2 and 3 are left out because slides pick them.
constexpr int kTapCombo[] = {0, 1, 4, 5};
constexpr int kSkillAction = 6;
constexpr int kLockedNextAction = 16;
// Each true hit answer of the shield bash slows the hunter to this.
constexpr float kBashAnimationSpeed = 0.3f;

}  // namespace

Sword::Sword() {}

Sword::~Sword() {}

// ---- Set-up ----

void Sword::initialize() {
  // These four settings are stored before Weapon::initialize() runs, so the base set-up already
  // finds this kind's values.
  m_iCpuAttackBound = 4;
  m_bCanGuard = true;
  m_bFlickSkill = true;
  m_bEscapeOnlyInWindows = false;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  readKindTexture(m_iTextureNumber2, kSecondTexture);
  setUpKindFigure(true, ELEMENT_CUT, ELEMENT2_NONE);
  placeKindSpheres(14, -1, 10.0f);
  readScript(String(kKindScript));
  applyKindParts(kInHandShown, kInHandHidden);
}

void Sword::use(bool) { takeInHand(); }

void Sword::keep() { putOnBack(kSheathedShown, kSheathedHidden, true); }

// ---- The frame ----

void Sword::motion() {
  Weapon::motion();
  endSkillOutsideAttack();
}

void Sword::attack() { countAttackFrame(); }

void Sword::motion_attack() {
  Weapon::motion_attack();
  attack();
  stepKindScript(true);
}

// The state is read after the base step, so a change made there counts. A skill still running
// outside the attack state is ended here.
void Sword::motion_guard() {
  Weapon::motion_guard();
  if (m_owner->getState() != PLAYER_STATE_ATTACK && m_owner->isSkill()) m_owner->endSkill();
}

void Sword::motion_skill() {}

void Sword::checkAnimationSpeed() {}

// ---- Gestures ----

int Sword::checkTouch_skill() { return 0; }

// Tries the weapon button first, then slides, then a tap. With no match, PLAYER_ACTION_NONE is
// still handed to takeTouchedAttack(). A running skill blocks all of them.
int Sword::checkTouch_attack() {
  if (m_owner->isSkill()) return 0;
  const int current = m_owner->getCurrentAction();
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;
  // During actions 2 and 3 the button counts only once m_bCancelOpen is set; otherwise the slide
  // and tap tests below still run.
  if (checkTouch_weapon() == 1 && !((current == 2 || current == 3) && !m_bCancelOpen)) {
    action = kSkillAction;
    forced = true;
  }
  if (action == PLAYER_ACTION_NONE) {
    // Placed after the button test, so two or more touches stop slides and taps but not the weapon
    // button.
    if (checkTouchCount() >= 2) return 0;
    const int slide = checkTouch_attack_slide();
    if (slide == 1) {
      if (current != 2 && current != 3) action = 3;
    } else if (slide == 2) {
      if (current != 2) action = 2;
    } else if (slide == 3 || checkTouch_attack_once() != 0) {
      // Action 3 leaves the attack count at 4, which the table does not cover. This case lets a
      // tap after it begin the combo again at action 0.
      if (current == 3) {
        action = 0;
      } else if (count >= 0 && count <= 3) {
        // The range test keeps the index inside the four entries. After the fourth blow the count
        // is 4, so a further tap picks nothing.
        action = kTapCombo[count];
      }
      // Both frame counters restart on every accepted tap or slide 3, even when the count left no
      // action to pick.
      m_owner->m_iActionFrame = 0;
      m_owner->m_iActionFrame2 = 0;
    }
  }
  return takeTouchedAttack(action, forced, false, true);
}

// A replay carries only the action number, so the forced flag is worked out again: true for action
// 6 alone, as in checkTouch_attack().
void Sword::checkReplay_attack() {
  const int action = getReplayParam();
  decideAttack(action, action == kSkillAction, false);
}

// Drops a repeat of the current action, and drops everything while the next action is 16.
// Otherwise the blow starts at once if the cancel window is open or no action runs, and is stored
// if not. Example: during action 0, action 1 is stored at time 10 and started at time 11.
void Sword::attack(ePlayerAction action) {
  if (action == m_owner->getCurrentAction() || m_owner->getNextAction() == kLockedNextAction) {
    return;
  }
  if (checkCondition_cancel() || m_owner->getCurrentAction() == PLAYER_ACTION_NONE) {
    startAttack(action);
  } else {
    m_owner->setNextAction(action);
  }
}

// Starts the action without checking any window; attack(action) does that beforehand. The count
// stored here is the index the next tap uses, so action 1 stores 2 and the next tap picks action
// 4.
void Sword::startAttack(ePlayerAction action) {
  m_owner->setRunAttack(false);
  swing();
  m_owner->setState(PLAYER_STATE_ATTACK);
  switch (action) {
    case 0:
      m_owner->setAttackCount(1);
      break;
    case 1:
      m_owner->setAttackCount(2);
      break;
    case 4:
      m_owner->setAttackCount(3);
      break;
    case 5:
      m_owner->setAttackCount(4);
      break;
    case 3:
      m_owner->setCounter(true);
      m_owner->endCombo();
      m_owner->setAttackCount(4);
      break;
    case 2:
      m_owner->setHuttobasiAttack(true);
      m_owner->setCounter(true);
      m_owner->endCombo();
      m_owner->setAttackCount(4);
      break;
    case 6:
      m_owner->setAttackCount(4);
      m_owner->endCombo();
      // The HUD pointer can be null, and the skill must start either way.
      if (m_actionUI != nullptr) m_actionUI->touchWeapon();
      m_owner->startSkill();
      break;
    default:
      break;
  }
  // The windows measure from the start of the action, so the clock must return to zero with each
  // new one.
  m_iActionTime = 0;
  m_owner->setCurrentAction(action);
}

// ---- Windows ----

bool Sword::checkCondition_cancel() {
  const int action = m_owner->getCurrentAction();
  if (action == 0 || action == 1) return m_iActionTime >= 11;
  if (action >= 2 && action <= 4) return m_iActionTime >= 16;
  return false;
}

// Opens no later than the cancel window. Action 1 reserves from 9 and cancels from 11, actions 2
// to 4 reserve from 11 and cancel from 16, and action 0 has 11 for both. Actions 5 and 6 have
// neither window.
bool Sword::checkCondition_cancelReserve() {
  const int action = m_owner->getCurrentAction();
  if (action == 1) return m_iActionTime >= 9;
  if (action == 0 || (action >= 2 && action <= 4)) return m_iActionTime >= 11;
  return false;
}

// Bounds are inclusive: action 0 answers 1 at times 16, 17 and 18. Action 3 has no upper bound and
// also changes the hunter's animation speed, so asking is not free of side effects.
int Sword::checkCondition_hit() {
  const int action = m_owner->getCurrentAction();
  const int t = m_iActionTime;
  switch (action) {
    case 0:
      return t >= 16 && t <= 18 ? 1 : 0;
    case 1:
      return t >= 10 && t <= 15 ? 1 : 0;
    case 2:
      return t >= 27 && t <= 33 ? 1 : 0;
    case 3:
      if (t < 18) return 0;
      m_owner->setAnimationSpeed(kBashAnimationSpeed);
      return 1;
    case 4:
      // Action 4 has two hits, told apart by m_iActionStep: step 0 from time 10, step 1 from time
      // 30. Later steps answer 0, and the step is not advanced here.
      if (m_iActionStep == 0) return t >= 10 ? 1 : 0;
      if (m_iActionStep == 1) return t >= 30 ? 1 : 0;
      return 0;
    default:
      return 0;
  }
}

// ---- Reaction motions ----

void Sword::playAnimation_hajikare1() {
  playReactionMotion(REACTION_HAJIKARE1_SWORD, 11, 11, -1, 0.7, false);
}

void Sword::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_SWORD, 12, 12, -1, 0.7, false);
}

int Sword::playAnimation_sirimoti() {
  return playReactionMotion(REACTION_SIRIMOTI, 14, 15, -1, 0.6, false);
}

int Sword::playAnimation_use() {
  return playReactionMotion(REACTION_USE_SWORD, 2, 2, -1, 0.6, false);
}

int Sword::playAnimation_guard(bool flag) {
  return playReactionMotion(flag ? REACTION_GUARD_SWORD_UP : REACTION_GUARD_SWORD, 9, 9, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int Sword::getActionNumber_run() { return 11; }
// Numbers 11 to 21 name the non-attack actions and stay clear of attack actions 0 to 6.
int Sword::getActionNumber_use() { return 12; }
int Sword::getActionNumber_guardHajikare1() { return 13; }
int Sword::getActionNumber_guardHajikare2() { return 14; }
int Sword::getActionNumber_sirimoti() { return 15; }
int Sword::getActionNumber_sirimoti2() { return 16; }
int Sword::getActionNumber_hirumi() { return 17; }
int Sword::getActionNumber_escape() { return 18; }
int Sword::getActionNumber_kenHajikare() { return 19; }
int Sword::getActionNumber_guard() { return 20; }
int Sword::getActionNumber_endGuard() { return 21; }
int Sword::getStartComboAcionNumber() { return 0; }
// The same action that slide 1 picks in checkTouch_attack().
int Sword::getYokogiriNumber() { return 3; }
int Sword::getAnimation_run() { return 0; }
int Sword::getAnimation_run2() { return 0; }
int Sword::getAnimation_escape() { return 1; }
int Sword::getAnimation_guard() { return 9; }
int Sword::getAnimation_stop() { return 0; }
int Sword::getAnimation_use() { return 2; }
int Sword::getAnimation_attack() { return 4; }
int Sword::getAnimation_attack2() { return 5; }
int Sword::getAnimation_attack3() { return 3; }
int Sword::getAnimation_attack4() { return 7; }
int Sword::getAnimation_attack5() { return 6; }
int Sword::getAnimation_hajikare1() { return 21; }
int Sword::getAnimation_hajikare2() { return 22; }
int Sword::getAnimation_sirimoti() { return 14; }
int Sword::getAnimation_recover() { return 16; }
int Sword::getStopTime() { return 0; }
