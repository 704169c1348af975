// The frame rules several kinds share in their pre-steps: the flash that
// finds a burrowed monster and the fire elders' aura.
#include "monsters/kinds/KindRules.h"

#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "monsters/kinds/KindPattern.h"

namespace monster_kinds {

namespace {

// Frame rules that act on a Monster handed in by the caller and keep no state here. Two of them
// consume the flashed flag of a burrowed monster, and one of these also moves it down. The third
// matches the local hunter's terrain damage to its distance and to the monster's state, frame by
// frame.
constexpr float kSunkDepth = -200.0f;
constexpr int kSunkFrames = 5;  // timer slot 8

constexpr int kActionAnswerSkill = 75;
constexpr float kAuraReach = 120.0f;
constexpr int kAuraPeriod = 40;

}  // namespace

void sinkWhenFlashedBurrowed(Monster* monster) {
  if (!monster->m_bFlashed || !monster->m_bBurrowed) return;
  Vector3D* work = monster->getWorkPosition();
  work->x = monster->getPositionX();
  work->y = kSunkDepth;
  work->z = monster->getPositionZ();
  // Only the height changes, since x and z were copied from the present position.
  monster->setPosition(work);
  monster->setTimerSlot(8, kSunkFrames);
  monster->m_bFlashed = 0;
}

void dropFlashWhileBurrowed(Monster* monster) {
  if (monster->m_bFlashed && monster->m_bBurrowed) monster->m_bFlashed = 0;
}

void fireAura(Monster* monster, int amount, int* delay) {
  Player* local = monster->getLocalPlayer();
  if (local != nullptr && monster->m_bActionEnd && local->isSkill()) {
    monster->changeNextAction(kActionAnswerSkill);
    // While this flag stays 0, the same skill cannot queue the action again on the next frame.
    monster->m_bActionEnd = 0;
    monster->m_bRetarget = 0;
  }
  // Counted ahead of the null and blocked tests, so the delay runs down even while the aura cannot
  // act. A delay of 1 reaches 0 here and lets the aura start in this same frame.
  if (delay != nullptr && *delay > 0) --*delay;
  if (local == nullptr) return;
  // Measured on x and z alone, so height does not matter; exactly 120 is still within reach.
  const float distance =
      Player::calcDistanceLength(local->getPositionX(), local->getPositionZ(),
                                 monster->getPositionX(), monster->getPositionZ());
  const bool blocked =
      monster->m_iPoisonTimer > 0 || monster->m_iStunTimer > 0 || monster->m_iHoldTimer > 0 ||
      monster->getActionIndex() == monster->m_iSpecialAnimation || monster->getMessageTimer() > 0 ||
      isPartHidden(monster, 0) || distance > kAuraReach;
  if (blocked) {
    if (local->m_bTikeiDamage) local->endTikeiDamage();
    return;
  }
  // A running terrain damage goes on as it is.
  if ((delay == nullptr || *delay == 0) && !local->m_bTikeiDamage) {
    // The delay is not reloaded here: it stays at 0 until the caller sets it again.
    local->startTikeiDamage(amount, kAuraPeriod);
  }
}

}  // namespace monster_kinds
