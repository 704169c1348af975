// The monster's status states: the held, stunned and free paths of the frame,
// paralysis, stun and its stars, poison, rage, flinches, flashes, traps and
// bombs.
#include "data/PlayerDataManager.h"
#include "engine/Sphere.h"
#include "engine/graphics/Vector3D.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"

using namespace monster_tables;

namespace {

// Turns paralysis, stun, flashes, traps, bombs, poison and rage into timed states of the monster.
// Flash and bomb hits mostly leave flags and pending values behind, and the free path later turns
// them into actions, while the held and stunned paths discard those two flags. A hold is counted
// in m_iHoldTimer and a stun in m_iStunTimer, and a stun that comes due during a hold ends the
// hold. In the air a reaction becomes a fall first; paralysis, stun and flash keep their cause so
// that they start after it.
constexpr int kActionRage = 3;
constexpr int kActionFall = 10;
constexpr int kActionTailCut = 13;
constexpr int kActionParalysis = 16;
constexpr int kActionDaze = 19;
constexpr int kActionTrapHold = 27;
constexpr int kScriptHoldEnd = 40;
constexpr int kScriptStunEnd = 42;
constexpr int kTrapBreakScript = 4;
constexpr int kUiStunPoint = 3;

// The monsters the stun does not push back.
constexpr int kStillMonsterA = 4;
constexpr int kStillMonsterB = 14;

constexpr int kStarsShown = 5;
constexpr int kPoisonTickFrames = 24;

}  // namespace

// ---- The three paths ----

void Monster::heldPath() {
  m_bFlashed = 0;
  m_bBombHit = 0;
  m_bStunnedOnce = 0;
  if (m_paralysisEffect != nullptr) {
    m_paralysisEffect->setPosition(getPositionX(), 4.0f, getPositionZ());
  }
  breakParts();
  // The stun takes over before the countdown: startStun ends the hold itself, so the rest of this
  // path must not run on its timer.
  if (m_iStunPoint >= 3 && m_iStunTimer <= 0) {
    startStun(true, false);
    return;
  }
  // The hold ends only on the step from 1 to 0. A timer already below zero keeps falling and ends
  // nothing.
  --m_iHoldTimer;
  if (m_iHoldTimer != 0) return;
  // A daze or tail cut that is already chosen keeps its own script; the hold is still cleaned up
  // by endHold below.
  if (m_iNextAction != kActionDaze && m_iNextAction != kActionTailCut) {
    setScript(kScriptHoldEnd, true);
    clearHudTimers();
    m_iMessageTimer = 0;
    setTimerSlot(16, 0);
    m_bPeerParalysis = 0;
  }
  endHold();
}

void Monster::endHold() {
  m_iPendingParalysis = 0;
  m_iFlinchThreshold = status(kStatusRow, kFlinchThreshold);
  for (int32_t& flinch : m_iFlinch) flinch = 0;
  // The trap is broken before the pointer is dropped, so a held trap cannot catch again after its
  // hold.
  if (m_holdingTrap != nullptr) {
    breakTrap(m_holdingTrap);
    m_holdingTrap = nullptr;
  }
  m_bTrapped = 0;
  hideEffect(&m_paralysisEffect);
}

void Monster::stunnedPath() {
  m_bBombHit = 0;
  breakParts();
  tryParalysis();
  // This runs before the countdown, so a stun started here loses its first frame at once and the
  // zero test below does not end it.
  if (m_iStunPoint >= 3 && m_iStunTimer <= 0) startStun(false, false);
  --m_iStunTimer;
  m_bFlashed = 0;
  if (m_iStunTimer != 0) return;
  if (getCurrentScriptID() != kActionTailCut) {
    setScript(kScriptStunEnd, true);
    clearHudTimers();
    m_iMessageTimer = 0;
    setTimerSlot(16, 0);
  }
  m_iPendingParalysis = 0;
  m_bPeerParalysis = 0;
  m_iFlinchThreshold = status(kStatusRow, kFlinchThreshold);
  for (int32_t& flinch : m_iFlinch) flinch = 0;
  hideEffect(&m_stunEffect);
  m_iStunTimer = 0;
  // Three or more points were spent on this stun. One or two are kept and left to stunPointDecay.
  if (m_iStunPoint > 2) m_iStunPoint = 0;
}

void Monster::freePath() {
  // Nothing new starts during a fall. A flash flag or full stun points stay set and are answered
  // once the fall script is over.
  if (getCurrentScriptID() == kActionFall) {
    chooseNextAction();
    return;
  }
  // 1.
  m_bStunnedOnce = 0;

  // 2. Rage starts at an action's end.
  if (m_iRage >= status(kStatusRow, kRageThreshold) && m_bActionEnd) {
    m_bEnraged = 1;
    m_iRageTimer = status(kRewardRow, kRageLength);
    m_fFlinchMultiplier = static_cast<float>(status(kStatusRow, kRageFlinchPercent) / 100);
    m_fAttackMultiplier = static_cast<float>(status(kStatusRow, kRageAttackPercent) / 100);
    changeNextAction(kActionRage);
    m_iSpeed = status(kStatusRow, kRageSpeedPercent);
    // Extra mode caps the raging speed: a table value of 180 becomes 160, while 140 stays.
    if (isExtraMode() && m_iSpeed > 160) m_iSpeed = 160;
    m_iRage = 0;
  }

  // 3 and 4.
  tryParalysis();
  if (m_iStunPoint >= 3 && m_iStunTimer <= 0) startStun(false, true);

  // 5. A flash: a fall in the air, else the daze.
  if (m_bFlashed) {
    resetBoneAttackTimersAll();
    if (m_stunEffect == nullptr) makeStars();
    if (isAirborne() && getCurrentScriptID() != 0) {
      // Register 6 gets -1 for a fall caused by a flash or a stun, and 0 for one caused by
      // paralysis, a bomb or a flinch. m_bFlashed stays set here, so the daze follows after the
      // fall.
      m_registers[6].x = -1.0f;
      setScript(kActionFall, true);
      m_bActionEnd = 0;
    } else {
      m_bFlashed = 0;
      // A monster already dazed in its special animation is not dazed again, so a further flash
      // does not lengthen that daze.
      if (!(getCurrentScriptID() == kActionDaze && getActionIndex() == m_iSpecialAnimation)) {
        setScript(kActionDaze, true);
        // With a flash length of 100, a factor of 1 gives 100 frames and the 4.3 of
        // createStunEffect gives 430. The length is stored beside the timer because updateStars
        // needs the ratio of the two.
        m_iStunTimer = m_iStunLength =
            saturate(static_cast<float>(status(kStatusRow, kFlashLength)) * m_fFlashStunFactor);
        m_bRetarget = 0;
        m_bActionEnd = 0;
      }
    }
  }

  // 6. A bomb.
  if (m_bBombHit) {
    resetBoneAttackTimersAll();
    // Unlike a flash, a bomb is used up by the fall: the flag is cleared below in both cases.
    if (isAirborne() && getCurrentScriptID() != 0) {
      m_registers[6].x = 0.0f;
      changeNextAction(kActionFall);
    } else {
      changeNextAction(m_iBombReaction);
      m_iBombReaction = 5;
      setTimerSlot(18, 0);
    }
    m_bBombHit = 0;
  }

  // 7. Flinches of the parts, then the breaks.
  if (m_iStunTimer <= 0 && m_iHoldTimer <= 0) {
    for (int k = 0; k < kPartRecords; ++k) {
      const int flinchAction = partCell(k, kPartFlinchAction);
      if (m_iFlinchHpLeft[k] > 0 || flinchAction <= 0) continue;
      resetBoneAttackTimersAll();
      if (isAirborne() && getCurrentScriptID() != 0) {
        m_registers[6].x = 0.0f;
        changeNextAction(kActionFall);
        continue;
      }
      if (m_iMessageTimer > 0 && m_actionUI != nullptr) {
        m_actionUI->changeLineColor(15, 255, 255, 255);
      }
      // If the part's break value is already the next action, it is kept instead of the flinch.
      if (m_iNextAction != partCell(k, kPartBreakValue)) changeNextAction(flinchAction);
      setTimerSlot(18, 0);
      for (int32_t& flinch : m_iFlinch) flinch = 0;
    }
    breakParts();
  }

  // 8.
  chooseNextAction();
}

// ---- Paralysis and stun ----

void Monster::tryParalysis() {
  // Paralysis starts from the applied amount reaching the threshold or from the peer flag. In the
  // air only the fall is set and both causes are left alone, so a later call can start the hold.
  const bool reached = m_iAppliedParalysis >= status(kStatusRow, kParalysisThreshold);
  if (!reached && !m_bPeerParalysis) return;
  resetBoneAttackTimersAll();
  Player* first = getPlayer(0);
  if (m_paralysisEffect == nullptr && first != nullptr) {
    Vector3D at = {};
    at.x = getPositionX();
    at.y = 4.0f;
    at.z = getPositionZ();
    m_paralysisEffect = first->createEffect(String("ef_scr_044.dat"), &at, 41, 36, 26, 5.0f, true);
    if (m_paralysisEffect != nullptr) {
      m_paralysisEffect->setLoop(true);
      m_paralysisEffect->setBaseScale(1.5f);
    }
  }
  if (isAirborne() && getCurrentScriptID() != 0) {
    m_registers[6].x = 0.0f;
    setScript(kActionFall, true);
    return;
  }
  // Marked only when the threshold was reached without the peer flag, which keeps a start taken
  // over from a peer apart from one made here.
  if (reached && !m_bPeerParalysis) m_bParalysisStartedHere = 1;
  changeNextAction(kActionParalysis);
  m_iPendingParalysis = 0;
  m_iHoldTimer = status(kStatusRow, kParalysisLength);
  if (m_iHoldTimer > 0) m_bHoldStarted = 1;
  m_bPeerParalysis = 0;
}

void Monster::makeStars() {
  Player* first = getPlayer(0);
  if (first == nullptr) return;
  Vector3D head = {};
  getHeadPoint(&head);
  m_stunEffect =
      first->createEffect(&head, 42, -1, 26, 0.0f, 8.0f, true, MCFigure::eBlendModeNotSet, 1.0f);
  // The count is remembered so that updateStars passes on a new one only when it changes.
  m_iStunStars = kStarsShown;
  first->setStunEffect(kStarsShown, m_stunEffect);
  if (m_stunEffect != nullptr) m_stunEffect->setFigureFlag(4, true);
}

// Starts the stun, or on the free path in the air only the fall. In that case the stun timer is
// not set and the points stay at three or more, so freePath calls this again after the fall. On
// the held path the hold is ended too.
void Monster::startStun(bool onHeldPath, bool onFreePath) {
  resetBoneAttackTimersAll();
  // Both old effects go first, because makeStars overwrites m_stunEffect and the pointer to
  // earlier stars would be lost.
  hideEffect(&m_paralysisEffect);
  hideEffect(&m_stunEffect);
  makeStars();
  if (onFreePath && isAirborne() && getCurrentScriptID() != 0) {
    m_registers[6].x = -1.0f;
    setScript(kActionFall, true);
    m_bActionEnd = 0;
    return;
  }
  setScript(kActionDaze, true);
  const int monster = PlayerDataManager::m_iBattleMonsterID;
  if (monster != kStillMonsterA && monster != kStillMonsterB) knockBack();
  m_iStunTimer = m_iStunLength = status(kStatusRow, kStunLength);
  m_bStunnedOnce = 1;
  m_iNextAction = kActionDaze;
  m_bRetarget = 0;
  m_bActionEnd = 0;
  if (onHeldPath) {
    endHold();
    m_iHoldTimer = -1;
  }
}

void Monster::updateStars() {
  if (m_stunEffect == nullptr) return;
  Vector3D head = {};
  getHeadPoint(&head);
  m_stunEffect->setPosition(head.x, head.y + 10.0f, head.z);
  Player* first = getPlayer(0);
  if (first != nullptr) first->motionStunEffect(m_stunEffect);
  int shown = kStarsShown;
  // A stun or flash that is due but not yet running, as during a fall, keeps the full number of
  // stars.
  const bool waiting = (m_iStunPoint >= 3 || m_bFlashed) && m_iStunTimer <= 0;
  // A stun of no length shows all its stars.
  if (!waiting && m_iStunLength > 0) shown = 6 * m_iStunTimer / m_iStunLength + 1;
  if (shown != m_iStunStars) {
    m_iStunStars = shown;
    if (first != nullptr) first->setStunEffect(shown, m_stunEffect);
  }
}

void Monster::addStunPoint() {
  ++m_iStunPoint;
  // Each new point restarts the fading, so points close together add up.
  m_iStunDecayTimer = kStunDecayFrames;
  if (m_iStunPoint >= 3) {
    if (m_actionUI != nullptr) {
      m_actionUI->showAnimationUI(static_cast<SKActionUI::eAnimationUI>(kUiStunPoint));
    }
    setTimerSlot(18, 0);
  }
}

void Monster::stunPointDecay() {
  if (--m_iStunDecayTimer > 0) return;
  // Three or more points do not fade, since they stand for a stun still to come. Two points
  // without a new hit are down to one after 525 calls and to none after 1050.
  if (m_iStunPoint == 1 || m_iStunPoint == 2) --m_iStunPoint;
  m_iStunDecayTimer = kStunDecayFrames;
}

// ---- Poison and rage (frame step 21) ----

void Monster::poisonStep() {
  // Poison starts.
  const bool reached = m_iAppliedPoison >= status(kStatusRow, kPoisonThreshold);
  // A poison damage of 0 in the table makes the monster immune, whichever side the poison comes
  // from.
  if ((reached || m_bPeerPoison) && status(kStatusRow, kPoisonDamage) > 0) {
    if (reached) m_bPoisonStartedHere = 1;
    m_bPoisoned = 1;
    m_iPoisonTimer = status(kStatusRow, kPoisonLength);
    m_iPendingPoison = 0;
    m_bPeerPoison = 0;
  }
  m_bWeakened = getRemainingHp() <= status(kStatusRow, kWeakenedThreshold) ? 1 : 0;
  // The fading of stun points and the rage must run before the returns below, which leave early
  // when the monster is not poisoned.
  stunPointDecay();
  rageStep();

  if (!m_bPoisoned) return;
  // With no hunter up the poison pauses: the timer is not counted down, and the effect is only
  // muted.
  if (!isAnyHunterUp()) {
    if (m_poisonEffect != nullptr) m_poisonEffect->setMute(true);
    return;
  }
  if (m_iPoisonTimer <= 0) {
    m_bPoisoned = 0;
    m_iPendingPoison = 0;
    return;
  }
  if (m_poisonEffect == nullptr && m_effectManager != nullptr) {
    Vector3D head = {};
    getHeadPoint(&head);
    m_poisonEffect = m_effectManager->createEffect(&head, 36, 32, 26);
    if (m_poisonEffect != nullptr) {
      m_poisonEffect->setRandom(m_random);
      m_poisonEffect->setScriptProcess(String("ef_scr_043.dat"));
      m_poisonEffect->setBillBoard(true);
      m_poisonEffect->setFigureA(this);
      m_poisonEffect->setFigureB(getPlayer(m_iTargetIndex));
      m_poisonEffect->initialize();
      m_poisonEffect->setScale(1.0f);
      m_poisonEffect->setBaseScale(2.0f);
      m_poisonEffect->setFigureFlag(4, true);
    }
  }
  if (m_poisonEffect != nullptr) m_poisonEffect->setMute(false);
  // Ticks fall on multiples of 24 in the remaining time: a timer of 240 ticks at 240, 216 and so
  // on down to 24, ten times in all.
  if (m_iPoisonTimer % kPoisonTickFrames == 0) {
    // A tick never finishes the division: only weapon damage does.
    int added = status(kStatusRow, kPoisonDamage) / 10;
    // At least 1 point of the division is left. With a size of 500, 450 applied and 40 by poison,
    // the room is 9, so a tick of 30 is cut to 9.
    const int room = m_iDivisionSize - 1 - m_iAppliedDamage - m_iPoisonDamage;
    if (added > room) added = room > 0 ? room : 0;
    m_iPoisonDamage += added;
    if (m_iCounterCameraFrames <= 0) {
      Vector3D head = {};
      getHeadPoint(&head);
      addPopupAt(added, 0, &head);
    }
  }
  --m_iPoisonTimer;
}

void Monster::rageStep() {
  if (!m_bEnraged) return;
  if (m_iRageTimer > 0) {
    --m_iRageTimer;
    return;
  }
  // The rage also ends only at an action's end, so it may outlast its timer until the current
  // action is over.
  if (!m_bActionEnd) return;
  m_bEnraged = 0;
  m_fFlinchMultiplier = 1.0f;
  m_fAttackMultiplier = 1.0f;
  m_iSpeed = isExtraMode() ? 160 : status(kStatusRow, kSpeedPercent);
}

// ---- Flashes, traps and bombs ----

int Monster::flashDamage(Vector3D* position, float radius) {
  // Only raises the flags; freePath starts the daze. A flash length of 0 in the table makes the
  // monster immune.
  if (m_bNoDamage || position == nullptr) return 0;
  if (getPosition()->getLength(position) <= radius && status(kStatusRow, kFlashLength) > 0) {
    m_bFlashed = 1;
    m_bFlashedHere = 1;
    return 1;
  }
  return 0;
}

void Monster::createStunEffect(int, int value, bool) {
  if (m_iStunTimer > 0 || getCurrentScriptID() == kActionFall) return;
  m_bFlashed = 1;
  const int length = status(kStatusRow, kFlashLength);
  // A value equal to the table's flash length means a plain flash. Any other value selects the
  // long one.
  if (value == length) {
    m_fFlashStunFactor = 1.0f;
    return;
  }
  m_fFlashStunFactor = 4.3f;
  // The line and message outlast the daze by about 80 frames: a flash length of 100 gives 510 here
  // against a daze of 430.
  const int frames = saturate(static_cast<float>(length) * 4.3f + 80.0f);
  if (m_actionUI != nullptr) {
    m_actionUI->showLine(frames, 4);
    m_actionUI->showMessage(static_cast<SKActionUI::eMessage>(1), frames);
  }
  m_iMessageTimer = frames;
  m_iAttackWindow = frames;
}

void Monster::breakTrap(Effect* trap) {
  if (trap == nullptr) return;
  trap->setScript(kTrapBreakScript, true);
  trap->m_bTrap = 0;  // broken: it catches nothing more
  Player* local = getLocalPlayer();
  // The break is sent on only in a cooperative hunt and when the local player is a network player
  // with a manager.
  if (m_bCoop && local != nullptr && local->isNet() && local->m_networkManager != nullptr) {
    local->m_networkManager->sendSibireWanaBroken();
  }
}

int Monster::wanaDamage(Effect* trap, float radius) {
  if (trap == nullptr) return 0;
  const int length = status(kStatusRow, kTrapLength);
  if (getPosition()->getLength(trap->getPosition()) > radius || length <= 0) return 0;
  // A monster more than 3 above the ground, with timer slot 21 running, defeated or in script 0 is
  // not caught.
  if (getPositionY() > 3.0f || getTimerSlot(21) > 0 || m_bDefeated || getCurrentScriptID() == 0) {
    return 0;
  }
  m_bTrapped = 1;
  m_bTrappedHere = 1;
  setTimerSlot(18, 0);
  resetBoneAttackTimersAll();
  if (m_holdingTrap != nullptr) {
    breakTrap(m_holdingTrap);  // the new trap holds on without a new action
  } else {
    changeNextAction(kActionTrapHold);
  }
  m_holdingTrap = trap;
  // The hold restarts at the full length; what was left of an earlier hold is not added.
  m_iHoldTimer = length;
  m_bHoldStarted = 1;
  return 1;
}

// Holds the monster for a given time without a trap object, so m_holdingTrap is left as it was.
void Monster::wanaMotion(int frames) {
  m_iHoldTimer = frames;
  if (frames > 0) m_bHoldStarted = 1;
  m_bTrapped = 1;
  setScript(kActionTrapHold, true);
}

int Monster::bakudanDamage(Vector3D* position, float radius, int damage) {
  if (m_bNoDamage || position == nullptr) return 0;
  if (getPosition()->getLength(position) > radius || getPositionY() < -1.0f) return 0;
  // Damage gathers here, so several bombs add up, and the sum stops at the int limit. It stays
  // pending even when a held or stunned path drops the bomb's reaction.
  m_iPendingDamage = addSaturated(m_iPendingDamage, damage);
  if (!m_bDefeated && !m_bNoHunterUp) addPopupAt(damage, 0, position);
  m_bBombHit = 1;
  m_iBombReaction = 48;
  return 1;
}
