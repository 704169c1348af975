// The lance kinds' guard: when it may be raised, the gesture that counts
// every finger down (the HUD's areas too), the guard attack struck with a
// new finger out of a raised guard, its replay, and the automatic guard.
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchManager.h"
#include "hunt/Player.h"
#include "weapons/Weapon.h"

namespace {

constexpr int kFirstBlockedAction = 3;
// After an automatic guard from running, one finger holds no guard in the
// owner's first frames.
constexpr int kAutoGuardHoldFrames = 5;

bool isBlocked(int action, int guardAttack) {
  return action >= kFirstBlockedAction && action <= guardAttack;
}

}  // namespace

bool Weapon::checkLanceGuardCondition(int guardAttack) {
  switch (m_owner->getState()) {
    case PLAYER_STATE_STOP:
    case PLAYER_STATE_RUN:
    case PLAYER_STATE_GUARD:
      return m_bCanGuard;
    case PLAYER_STATE_ATTACK:
      return !isBlocked(m_owner->getCurrentAction(), guardAttack) && m_bCanGuard;
    default:
      return false;
  }
}

int Weapon::checkLanceGuardTouch(int guardAttack) {
  const int down = checkTouch_count();
  if (down >= 2) {
    if (m_owner->getState() != PLAYER_STATE_GUARD) {
      guard();
      return 1;
    }
    if (!m_bGuardRaised) return 1;
    // One guard attack for every finger put down in this frame.
    TouchManager* touches = touchManager();
    const int trails = touches != nullptr ? touches->getTouchLoggerCount() : 0;
    for (int i = 0; i < trails; ++i) {
      TouchLogger* trail = touches->getTouchLogger(i);
      if (trail == nullptr || trail->getTouchFrame() != 1) continue;
      writeReplayParam(1);
      startAttack(static_cast<ePlayerAction>(guardAttack));
    }
    return 1;
  }
  if (down == 1) {
    if ((m_owner->m_bAutoGuardFromRun != 0) && m_owner->getActionTime() < kAutoGuardHoldFrames) {
      m_owner->m_bAutoGuardFromRun = 0;
      return 0;
    }
    return m_owner->getState() == PLAYER_STATE_GUARD ? 1 : 0;
  }
  return 0;
}

void Weapon::checkLanceGuardReplay(int guardAttack) {
  if (m_owner->getState() == PLAYER_STATE_GUARD) {
    if (getReplayParam() == 1) startAttack(static_cast<ePlayerAction>(guardAttack));
  } else {
    guard();
  }
}

int Weapon::checkLanceAutoGuard(int guardAttack) {
  switch (m_owner->getState()) {
    case PLAYER_STATE_STOP:
    case PLAYER_STATE_RUN:
      return 1;
    case PLAYER_STATE_ATTACK:
      return m_owner->getCurrentAction() != guardAttack ? 1 : 0;
    default:
      return 0;
  }
}

int Weapon::checkLanceAutoGuardCondition(int guardAttack) {
  const bool points = m_owner->getSkillPoint() > 0;
  switch (m_owner->getState()) {
    case PLAYER_STATE_STOP:
    case PLAYER_STATE_RUN:
      return points ? 1 : 0;
    case PLAYER_STATE_ATTACK: {
      const int current = m_owner->getCurrentAction();
      if (isBlocked(current, guardAttack)) return current == guardAttack ? 1 : 0;
      return points ? 1 : 0;
    }
    default:
      return 0;
  }
}
