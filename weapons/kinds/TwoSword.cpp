// The dual swords: a four-blow tap combo, the horizontal skill flick and the
// weapon button's demon mode, with windows open after 7 frames and the
// normal textures put back whenever the hunter is not attacking.
#include "weapons/kinds/TwoSword.h"

#include "hunt/Player.h"

namespace {

// Maps gestures and replayed parameters to numbered attack actions and tells when the running one
// may be cancelled or followed. A tap uses the attack count directly as its action, and
// startAttack() stores the count for the next tap before enterAttack() takes the action over. Two
// window checks read the current action and m_iActionTime. Outside the attack state, each frame
// attaches the two normal textures again.
const char kMotionTable[] = "skarnh/we/mca/m_we_04";
const char kKindScript[] = "skarnh/script/player/weapon07.dat";
const char kSecondTexture[] = "skarnh/we/mct/t_nomal";
// The demon mode's texture: loaded, never attached.
const char kDemonTexture[] = "skarnh/we/mct/t_kijin";

// Bit masks over parts 0 to 5. Each pair covers all six bits without overlap: in hand 2 and 61,
// sheathed 1 and 62.
constexpr int kInHandShown = 1 << 1;
constexpr int kInHandHidden = 1 << 0 | 1 << 2 | 1 << 3 | 1 << 4 | 1 << 5;
constexpr int kSheathedShown = 1 << 0;
constexpr int kSheathedHidden = 1 << 1 | 1 << 2 | 1 << 3 | 1 << 4 | 1 << 5;

constexpr int kSkillAction = 6;
constexpr int kWindowOpens = 7;  // cancel and cancel reserve of actions 0 to 4

}  // namespace

TwoSword::TwoSword() {}

TwoSword::~TwoSword() {}

// ---- Set-up ----

void TwoSword::initialize() {
  // Stored before Weapon::initialize() so that the base set-up already finds them. Unlike the
  // sword, this kind sets m_bCanGuard to false.
  m_iCpuAttackBound = 4;
  m_bCanGuard = false;
  m_bFlickSkill = true;
  m_bEscapeOnlyInWindows = false;
  Weapon::initialize();
  readKindAction(m_iActionTable1, kMotionTable);
  readKindTexture(m_iTextureNumber2, kSecondTexture);
  readKindTexture(m_iTextureNumber3, kDemonTexture);
  setUpKindFigure(true, ELEMENT_CUT, ELEMENT2_NONE);
  placeKindSpheres(14, 23, 5.0f);
  readScript(String(kKindScript));
  applyKindParts(kInHandShown, kInHandHidden);
}

void TwoSword::use(bool) { takeInHand(); }

void TwoSword::keep() { putOnBack(kSheathedShown, kSheathedHidden, true); }

// ---- The frame ----

void TwoSword::motion() {
  Weapon::motion();
  // The state is read after the base step, so an attack that ends there gets its textures restored
  // in the same frame.
  if (m_owner->getState() != PLAYER_STATE_ATTACK) endSkill();
}

// Touches only the textures; it does not call the owner's endSkill(). It can run frame after
// frame, so the list is cleared before the two textures are added, which keeps them from piling
// up. Without graphics there is nothing to attach to, and it returns.
void TwoSword::endSkill() {
  if (getGraphics() == nullptr) return;
  resetTexture();
  addTexture(m_iTextureNumber1);
  addTexture(m_iTextureNumber2);
}

void TwoSword::attack() { countAttackFrameWithCue(); }

// The attack() called here is the frame count, which comes after the base step and before the
// script step.
void TwoSword::motion_attack() {
  Weapon::motion_attack();
  attack();
  stepKindScript(true);
}

// ---- Gestures ----

int TwoSword::checkTouch_skill() { return 0; }

// Tries the weapon button, then slide 1, then a tap or slide 3. Slide 2 has no action of its own
// and falls through to the tap test. With no match, PLAYER_ACTION_NONE is passed on.
int TwoSword::checkTouch_attack() {
  const int current = m_owner->getCurrentAction();
  const int count = m_owner->getAttackCount();
  int action = PLAYER_ACTION_NONE;
  bool forced = false;
  // Only action 4 holds the button back, and only until m_bCancelOpen is set.
  if (checkTouch_weapon() == 1 && !(current == 4 && !m_bCancelOpen)) {
    action = kSkillAction;
    forced = true;
  }
  if (action == PLAYER_ACTION_NONE) {
    // Comes after the button test, so several touches at once still allow the demon mode.
    if (checkTouchCount() >= 2) return 0;
    const int slide = checkTouch_attack_slide();
    if (slide == 1) {
      if (current != 4 && current != 5) action = 4;
    } else if (slide == 3 || checkTouch_attack_once() != 0) {
      // The count is the action: with count 2 the tap picks action 2, whose start stores 3. At
      // count 4 the tap picks nothing, but the two frame counters below still restart.
      if (count >= 0 && count <= 3) action = count;  // 0 to 3
      m_owner->m_iActionFrame = 0;
      m_owner->m_iActionFrame2 = 0;
    }
  }
  return takeTouchedAttack(action, forced, false, true);
}

// The replayed number alone decides the forced flag, true for action 6, matching the touch path.
void TwoSword::checkReplay_attack() {
  const int action = getReplayParam();
  decideAttack(action, action == kSkillAction, false);
}

// Stores the attack count the next tap will read, then leaves the rest of the start to
// enterAttack().
void TwoSword::startAttack(ePlayerAction action) {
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
      m_owner->setAttackCount(4);
      break;
    case 4:
      m_owner->setCounter(true);
      // Zero lets a tap after action 4 begin the combo again at action 0. Actions 3, 5 and 6 store
      // 4 instead, which no tap accepts.
      m_owner->setAttackCount(0);
      break;
    case 5:
      m_owner->setCounter(true);
      m_owner->setHuttobasiAttack(true);
      m_owner->setAttackCount(4);
      break;
    case 6:
      // The demon mode does not mark the HUD's weapon button.
      m_owner->startSkill();
      m_owner->setAttackCount(4);
      break;
    default:
      break;
  }
  enterAttack(action);
}

// ---- Windows ----

bool TwoSword::checkCondition_cancel() {
  const int action = m_owner->getCurrentAction();
  return action >= 0 && action <= 4 && m_iActionTime >= kWindowOpens;
}

// The same test as checkCondition_cancel(), so there is no stretch of time in which a blow can be
// reserved but not yet cancelled into.
bool TwoSword::checkCondition_cancelReserve() {
  const int action = m_owner->getCurrentAction();
  return action >= 0 && action <= 4 && m_iActionTime >= kWindowOpens;
}

// ---- Reaction motions ----

void TwoSword::playAnimation_hajikare1() {
  playReactionMotion(REACTION_HAJIKARE1_BLADE, 19, 19, -1, 0.7, false);
}

void TwoSword::playAnimation_hajikare2() {
  playReactionMotion(REACTION_HAJIKARE2_BLADE, 20, 20, -1, 0.7, false);
}

int TwoSword::playAnimation_sirimoti() {
  return playReactionMotion(REACTION_SIRIMOTI, 13, 14, -1, 0.6, false);
}

int TwoSword::playAnimation_use() {
  return playReactionMotion(REACTION_USE_TWOSWORD, 2, 2, -1, 0.6, false);
}

int TwoSword::playAnimation_guard(bool flag) {
  return playReactionMotion(flag ? REACTION_GUARD_BLADE_UP : REACTION_GUARD_BLADE, 18, 18, -1, 0.6,
                            true);
}

// ---- Constant answers ----

int TwoSword::getActionNumber_run() { return 7; }
// Numbers 7 to 17 follow directly after attack actions 0 to 6, so the two ranges do not collide.
int TwoSword::getActionNumber_use() { return 8; }
int TwoSword::getActionNumber_guardHajikare1() { return 9; }
int TwoSword::getActionNumber_guardHajikare2() { return 10; }
int TwoSword::getActionNumber_sirimoti() { return 11; }
int TwoSword::getActionNumber_sirimoti2() { return 12; }
int TwoSword::getActionNumber_hirumi() { return 13; }
int TwoSword::getActionNumber_escape() { return 14; }
int TwoSword::getActionNumber_kenHajikare() { return 15; }
int TwoSword::getActionNumber_guard() { return 16; }
int TwoSword::getActionNumber_endGuard() { return 17; }
int TwoSword::getStartComboAcionNumber() { return 0; }
// The same action that slide 1 picks in checkTouch_attack().
int TwoSword::getYokogiriNumber() { return 4; }
int TwoSword::getAnimation_run() { return 0; }
int TwoSword::getAnimation_escape() { return 1; }
// Matches the motion number playAnimation_guard() passes on.
int TwoSword::getAnimation_guard() { return 18; }
int TwoSword::getAnimation_stop() { return 0; }
