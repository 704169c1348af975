// The monster's frame: the target, lost divisions and the defeat, the status
// paths and the behaviour choice around one frame of its script, the camera
// rows, the spheres, the timers; and the queueing of actions.
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/PositionTransformer.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"

using namespace monster_tables;

namespace {

// Player states in which a hunter does not count as up.
constexpr int kStateFainted = 10;
constexpr int kStateGone = 13;
constexpr int kStateAttack = 4;

// Actions the frame starts or queues by number.
constexpr int kActionDeath = 4;
constexpr int kActionFall = 10;
constexpr int kActionTailCut = 13;
constexpr int kActionParalysis = 16;
constexpr int kActionOpening = 36;
constexpr int kActionStepIn = 45;
constexpr int kActionDivisionLost = 46;
constexpr int kActionIdle = 47;
constexpr int kActionBomb = 48;
constexpr int kActionWeak = 49;

// The HUD's division-lost effect and its caption.
constexpr int kUiEffectDivision = 0;
constexpr int kUiAnimationDivision = 3;

}  // namespace

// ---- Small helpers the other topics share ----

bool Monster::isHunterUp(int i) const {
  // An empty slot and a hidden hunter both count as not up, so callers may pass a slot index
  // without checking it first.
  Player* hunter = getPlayer(i);
  if (hunter == nullptr || !hunter->isVisible()) return false;
  const int state = hunter->getState();
  return state != kStateFainted && state != kStateGone;
}

bool Monster::isAnyHunterUp() const {
  for (int i = 0; i < kHunterCount; ++i) {
    if (isHunterUp(i)) return true;
  }
  return false;
}

// The 3 unit margin keeps small height changes near the ground from counting as flight. Exactly 3
// above still counts as grounded.
bool Monster::isAirborne() { return getPositionY() > m_fGroundHeight + 3.0f; }

// Turns the raw level frame into script frames at the current speed percent. At speed 100, raw
// frame 2 gives (200 - 1) / 100 = 1. At speed 200, raw frames 1 and 2 both give 0 and raw frame 3
// gives 299 / 200 = 1. The -1 keeps an exact multiple in the earlier frame, so a test for <= 0 can
// hold on more than one raw frame.
int Monster::scaledLevelFrame() const {
  const int speed = m_iSpeed > 0 ? m_iSpeed : 1;  // a table's speed of 0 must not divide
  return (getLevelFrame(m_iLevel) * 100 - 1) / speed;
}

void Monster::clearHudTimers() {
  if (m_actionUI == nullptr) return;
  m_actionUI->m_iMessageFrame = 0;
  m_actionUI->m_iLineFrame = 0;
}

void Monster::resetBoneAttackTimersAll() {
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) m_iBoneAttackTimers[j] = 0;
}

// Takes the address of the member so that the member itself is cleared. The effect is only hidden,
// not deleted, because the pool takes it back and may hand it out again.
void Monster::hideEffect(Effect** effect) {
  if (*effect != nullptr) (*effect)->setVisible(false);
  *effect = nullptr;
}

// Ends the hunter's hit chain. With the serial at 0 the next hit numbered 1 or higher counts as
// new in hitCount, and type -1 matches no attack type.
void Monster::resetChain() {
  m_iFollowUpTimer = 0;
  Player* local = getLocalPlayer();
  if (local != nullptr) local->m_iHitCount = 0;
  m_iLastAttackSerial = 0;
  m_iLastAttackType = -1;
  m_bLastCombo = 0;
}

// Register 6 is written before the script is started or queued, so the value is in place when the
// fall runs. A queued fall can still be refused by changeNextAction, while startNow bypasses those
// checks.
void Monster::fall(float register6x, bool startNow) {
  m_registers[6].x = register6x;
  if (startNow) {
    setScript(kActionFall, true);
  } else {
    changeNextAction(kActionFall);
  }
}

// ---- The frame ----

void Monster::motion() {
  // The order of the steps matters: target and status are settled first, then the script runs,
  // then the figure takes the script's placement, and only after that are the attack spheres
  // tested and the timers lowered. The local hunter may be null throughout.
  Player* local = getLocalPlayer();

  // 1. Figures and the target's state; a poison effect the pool took back
  // is forgotten.
  Player* target = getPlayer(m_iTargetIndex);
  setFigureB(target);
  setFigureA(this);
  if (target != nullptr) m_iOwnerState = target->getState();
  if (m_poisonEffect != nullptr && !m_poisonEffect->isVisible()) m_poisonEffect = nullptr;

  // 2.
  if (m_bActionEnd) retarget();

  // 3. A new swing of the local hunter starts a new sweep.
  if (local != nullptr) {
    const int action = local->getActionIndex();
    if (action != m_iLastHunterAction) m_prevWeaponCentre = nullptr;
    m_iLastHunterAction = action;
  }

  // 4. Paralysis pushes the monster back on its first frames.
  if (getCurrentScriptID() == kActionParalysis && !m_bTrapped && scaledLevelFrame() <= 0) {
    // Because of the scaling this can run on several raw frames: at speed 100 both raw frames 0
    // and 1 scale to 0. Each call sets the velocity and the move timer afresh.
    knockBack();
  }

  // 5.
  const bool anyUp = isAnyHunterUp();
  m_bNoHunterUp = anyUp ? 0 : 1;

  // 6. What each part has left until its next break and its next flinch.
  int flinchSums[kPartRecords] = {};
  // Each bone adds its flinch to the first record carrying its part code. The break stops a code
  // listed in two records from being counted twice.
  for (int j = 0; j < kBones; ++j) {
    for (int k = 0; k < kPartRecords; ++k) {
      if (m_iBonePartCode[j] == m_iPartCode[k]) {
        flinchSums[k] += m_iFlinch[j];
        break;
      }
    }
  }
  // Part damage is a running total, so the threshold grows with each break. With 300 HP and 2
  // breaks in the table, none made gives 2 - 2 + 1 = 1 and a limit of 300; after one break it is 2
  // - 1 + 1 = 2 and the limit is 600.
  for (int k = 0; k < kPartRecords; ++k) {
    const int breaksDone = partCell(k, kPartBreaks) - m_iPartBreaksLeft[k] + 1;
    m_iPartHpLeft[k] = partCell(k, kPartHp) * breaksDone - m_iPartDamage[k];
    m_iFlinchHpLeft[k] = partCell(k, kPartFlinchHp) - flinchSums[k];
  }

  // 7.
  if (static_cast<int64_t>(m_iAppliedDamage) + m_iPoisonDamage >= m_iDivisionSize) divisionLoss();

  // 8 to 10. The status paths (the free one ends with the behaviour choice).
  if (anyUp) {
    // Exactly one path runs per frame, and a hold takes precedence over a stun. When both timers
    // are set, the stunned path waits until the hold has ended.
    if (m_iHoldTimer > 0) {
      heldPath();
    } else if (m_iStunTimer > 0) {
      stunnedPath();
    } else {
      freePath();
    }
  } else if (m_bRetarget) {
    // With nobody up the monster is parked in idle. The register is set only when idle is not
    // queued yet, so repeated frames do not overwrite it.
    if (m_iNextAction != kActionIdle) m_registers[1] = Vector3D{1.0f, 0.0f, 0.0f};
    changeNextAction(kActionIdle);
  }

  // 11. One frame of the script.
  target = getPlayer(m_iTargetIndex);
  // The target is fetched again because retarget may have changed the index since the top of the
  // frame; the script must see the state of the current target.
  if (target != nullptr) m_iOwnerState = target->getState();
  // The script sees the escape direction only while the local hunter is starting an escape, and -1
  // at other times.
  m_iOwnerMode = local != nullptr && local->isStartEscape() ? local->m_iEscapeDirection : -1;
  checkFlg();
  setData(m_targetPosition, local != nullptr ? local->getRotateY() : 0.0f, 0.0f);
  script();
  // On the opening frame of a level kyuchaku is skipped. If the script has also put the monster 5
  // or more above the ground, a second script frame runs at once.
  if (scaledLevelFrame() > 0) {
    kyuchaku();
  } else if (m_workPosition.y >= m_fGroundHeight + 5.0f) {
    script();
  }

  // 12.
  idleStep();

  // 13. The reactions close the HUD's message and end any attack.
  const int current = getCurrentScriptID();
  if (current == kActionDivisionLost || current == kActionBomb || current == kActionWeak) {
    clearHudTimers();
    m_iMessageTimer = 0;
    if (m_iHitF > 0 || m_iHitG > 0) resetBoneAttackTimersAll();
    m_iHitF = 0;
    m_iHitG = 0;
  }

  // 14.
  handOverToHunter();

  // 15 and 16.
  cameraCut();

  // 17.
  updateStars();

  // 18. The figure takes the script's placement and animation.
  if (m_positionCopy != nullptr) *m_positionCopy = *getPosition();
  setPosition(&m_workPosition);
  setRotate(&m_rotation);
  setActionIndex(static_cast<int>(m_fActionIndex));
  // The script counts animation frames in tenths, so a stored 125 becomes frame 12.5 on the
  // figure.
  setFrame(m_fAnimationFrame / 10.0f);
  setAttackSphereSize();
  // The spheres have to follow the new pose before attackSpheres runs, otherwise hits would be
  // tested against the previous frame's body.
  updatePostures();
  setSpherePositionAll();

  // 19.
  attackSpheres();

  // 20.
  updatePostures();
  setSpherePositionAll();
  if (m_groundMarker != nullptr) {
    // The marker follows only x and z. Its height is fixed just above zero, so it stays on the
    // floor while the monster is in the air.
    m_groundMarker->setPosition(getPositionX(), 0.15f, getPositionZ());
  }

  // 21.
  poisonStep();

  // 22.
  updateTimers();

  // 23.
  damageMotion();
}

// Clears the message state of the finished action and draws a target among the hunters who can be
// fought. The last two calls run even when no draw was made, so the target vector is refreshed for
// the old target too.
void Monster::retarget() {
  m_bBoneTimerResetLatch = 0;
  m_iMessageTimer = 0;
  clearHudTimers();
  m_bTopLevel = 0;
  int visible = 0;
  for (int i = 0; i < kHunterCount; ++i) {
    if (m_players[i] != nullptr && m_players[i]->isVisible()) ++visible;
  }
  if (isAnyHunterUp() && m_random != nullptr) {
    // The draws only ever land on slots below the visible count: with none
    // of them fit to be targeted no draw could end the search, so none is
    // made and the target stays.
    auto fit = [this](int i) {
      Player* hunter = m_players[i];
      return hunter != nullptr && hunter->getState() != kStateFainted &&
             hunter->getState() != kStateGone;
    };
    bool reachable = false;
    for (int i = 0; i < visible; ++i) reachable = reachable || fit(i);
    // Being reachable implies at least one visible hunter, so the modulo never divides by zero.
    // With two visible and slot 0 fainted, a draw of 0 is rejected, the redrawn flag is set and
    // the loop goes on until it draws 1.
    if (reachable) {
      m_iTargetIndex = m_random->nextS32() % visible;
      while (!fit(m_iTargetIndex)) {
        m_bTargetRedrawn = 1;
        m_iTargetIndex = m_random->nextS32() % visible;
      }
    }
  }
  setTargetPlayerID(m_iTargetIndex);
  setTargetVec();
}

// Called by motion when applied and poison damage together reach the division size. The defeat
// comes when a division runs out with none left in reserve. While the monster is dying but its
// defeat is not yet allowed, further calls do nothing.
void Monster::divisionLoss() {
  if (m_bDying && !m_bDefeatAllowed) return;
  if (m_iDivisionsLeft <= 0) {
    defeat();
    return;
  }
  --m_iDivisionsLeft;
  if (!isExtraMode() && m_actionUI != nullptr) {
    // The count has already been lowered, so the effect lands on the division just lost: with 2
    // still left the first number is 2 * 16 + 174 = 206.
    m_actionUI->createEffect(static_cast<SKActionUI::eUIEffect>(kUiEffectDivision),
                             m_iDivisionsLeft * 16 + 174, 12);
  }
  m_iPendingDamage = 0;
  m_iPoisonDamage = 0;
  // The division is gone whatever happens here; only the visible reaction is withheld while a
  // hold, stun, message, paralysis or special animation is in charge.
  if (m_iHoldTimer <= 0 && m_iStunTimer <= 0 && getActionIndex() != m_iSpecialAnimation &&
      m_iMessageTimer <= 0 && getTimerSlot(23) <= 0 && getCurrentScriptID() != kActionParalysis &&
      m_iNextAction != m_iWeakReaction) {
    if (m_actionUI != nullptr) {
      m_actionUI->showAnimationUI(static_cast<SKActionUI::eAnimationUI>(kUiAnimationDivision));
    }
    setTimerSlot(18, 0);
    changeNextAction(kActionDivisionLost);
    // Gives the hit chain 14 more counted frames before updateTimers resets it. Clearing the short
    // timers also removes the grace they give hitCount.
    m_iFollowUpTimer = 14;
    m_iShortTimer[0] = 0;
    m_iShortTimer[1] = 0;
  }
}

// Takes a division without any damage test. Unlike divisionLoss it never leads to the defeat: at
// zero it simply returns, and it leaves the chain timers alone.
void Monster::lifeDec() {
  if (m_iDivisionsLeft <= 0) return;
  --m_iDivisionsLeft;
  if (!isExtraMode() && m_actionUI != nullptr) {
    m_actionUI->createEffect(static_cast<SKActionUI::eUIEffect>(kUiEffectDivision),
                             m_iDivisionsLeft * 16 + 174, 12);
  }
  m_iPendingDamage = 0;
  m_iPoisonDamage = 0;
  if (m_iHoldTimer <= 0 && m_iStunTimer <= 0 && m_iMessageTimer <= 0 &&
      getActionIndex() != m_iSpecialAnimation && getCurrentScriptID() != kActionParalysis) {
    if (m_actionUI != nullptr) {
      m_actionUI->showAnimationUI(static_cast<SKActionUI::eAnimationUI>(kUiAnimationDivision));
    }
    setTimerSlot(18, 0);
    changeNextAction(kActionDivisionLost);
  }
}

// Works in stages and may be entered on several frames. The first call marks the monster as dying
// and protects the local hunter; the rest waits for m_bDefeatAllowed, and an airborne monster
// falls before its death script starts.
void Monster::defeat() {
  Player* local = getLocalPlayer();
  m_bDying = 1;
  if (local != nullptr) {
    local->invincible(100);
    local->m_bHuntCleared = 1;
  }
  if (!m_bDefeatAllowed) return;

  m_iSpeed = 200;
  // With the hold and stun timers at zero, motion no longer picks the held or stunned path, so
  // neither can interfere with the fall or the death.
  m_iPoisonTimer = m_iStunTimer = m_iRageTimer = m_iHoldTimer = 0;
  m_bEnraged = 0;
  m_iPendingPoison = m_iAppliedPoison = 0;
  m_iPendingParalysis = m_iAppliedParalysis = 0;
  hideEffect(&m_poisonEffect);
  hideEffect(&m_stunEffect);
  hideEffect(&m_paralysisEffect);

  // A fall under way is left to finish. A later call, once the fall script is over, goes on to the
  // death below.
  if (m_bDefeated || getCurrentScriptID() == kActionFall) return;
  if (isAirborne()) {
    m_registers[6].x = -1.0f;
    m_iNextAction = kActionFall;
    setScript(kActionFall, true);
  }
  if (getPositionY() <= 3.0f || getCurrentScriptID() == 0) {
    clearHudTimers();
    m_bRetarget = 0;
    // The action is written directly, not through changeNextAction, whose tutorial check could
    // refuse it. Once m_bDefeated is set, changeNextAction refuses every later action, so nothing
    // replaces the death.
    m_iNextAction = kActionDeath;
    setScript(kActionDeath, true);
    setTimerSlot(18, 0);
    m_bDefeated = 1;
    if (local != nullptr) {
      // The finishing blow is judged by the attack the hunter is in when the death script starts.
      // One blow can raise both counters.
      const int type = local->getAttackType();
      if (type == 1 || type == 2) ++PlayerDataManager::m_iXSlashFinishCount;
      if (local->isSkill()) ++PlayerDataManager::m_iFSlashFinishCount;
    }
  }
}

// Script ID 0 means no action is running. The monster then goes into idle at once if a hunter is
// up; otherwise m_bRetarget lets motion queue idle on a later frame.
void Monster::idleStep() {
  if (getCurrentScriptID() != 0 || m_bFlashed) return;
  m_bRetarget = 1;
  m_bRoarDone = 0;
  if (!m_bFirstIdle) {
    m_bFirstIdle = 1;
    // Done once only, so speed changes made later in the hunt are not undone by the next idle.
    m_iSpeed = isExtraMode() ? 160 : status(kStatusRow, kSpeedPercent);
  }
  if (isAnyHunterUp()) {
    m_registers[1] = Vector3D{1.0f, 0.0f, 0.0f};
    setScript(kActionIdle, true);
  }
}

// The script leaves frame counts in its timer slots for the hunter. Slots 3, 25 and 26 are zeroed
// after the transfer, since otherwise the full duration would be granted again on each frame.
void Monster::handOverToHunter() {
  Player* local = getLocalPlayer();
  if (local == nullptr) return;
  const int invincible = getTimerSlot(3);
  if (invincible > 0) {
    local->invincible(invincible);
    setTimerSlot(3, 0);
  }
  // Slot 25 makes the hunter immune to tremors, slot 26 to roars.
  const int tremor = getTimerSlot(25);
  if (tremor > 0) {
    local->m_bTremorImmune = 1;
    local->m_iTremorImmuneFrames = tremor;
    setTimerSlot(25, 0);
  }
  const int roar = getTimerSlot(26);
  if (roar > 0) {
    local->m_bRoarImmune = 1;
    local->m_iRoarImmuneFrames = roar;
    setTimerSlot(26, 0);
  }
  // Slot 24 is not cleared here: as long as it is positive, a hunter in the attack state makes the
  // monster queue its step in.
  if (getTimerSlot(24) > 0 && local->getState() == kStateAttack) changeNextAction(kActionStepIn);
}

void Monster::cameraCut() {
  // A co-op hunt skips the opening cut. Zeroing the counter sends control into the branch below,
  // which lets the hunter move again.
  if (getCurrentScriptID() == kActionOpening && m_bCoop) m_iCounterCameraFrames = 0;
  if (m_iCounterCameraFrames <= 0) {
    Player* local = getLocalPlayer();
    if (!m_bDefeated && local != nullptr) local->setStop(false);
    return;
  }
  // The counter equals the total only as the cut begins, so the field of view is saved before the
  // cut can change it.
  if (m_iCounterCameraFrames == m_iCounterCameraTotal && m_camera != nullptr) {
    m_fCounterFieldOfView = m_camera->m_fFieldOfView;
    // The view the cut's end hands back: the camera's own as the cut began
    // (left at 0, the hunt came back from its opening to no view at all).
    setSaveFieldOfView(m_camera->m_fFieldOfView);
  }
  playCameraRow();
}

void Monster::playCameraRow() {
  ByteDataControl* table = getCameraData();
  const int row = m_iCounterCameraParam;
  auto cell = [table, row](int column) {
    return table != nullptr ? table->getNumber(row, column) : 0;
  };
  // A row whose first three cells are all 0 has no view of its own. The camera's eye and look-at
  // points are then captured on the first frame and kept in m_fCameraValues for the rest of the
  // cut.
  const bool ownValues = cell(0) != 0 || cell(1) != 0 || cell(2) != 0;
  if (ownValues) {
    for (int c = 0; c < 6; ++c) m_fCameraValues[c] = static_cast<float>(cell(c));
  } else if (m_iCounterCameraFrames == m_iCounterCameraTotal && m_camera != nullptr) {
    m_fCameraValues[0] = m_camera->m_eye->x;
    m_fCameraValues[1] = m_camera->m_eye->y;
    m_fCameraValues[2] = m_camera->m_eye->z;
    m_fCameraValues[3] = m_camera->m_lookAt->x;
    m_fCameraValues[4] = m_camera->m_lookAt->y;
    m_fCameraValues[5] = m_camera->m_lookAt->z;
  }
  const int mode = cell(10);
  // Mode 1 films around the monster and mode 2 around figure B, the target. Other modes play
  // nothing, which also covers a null table, since its cells read as 0.
  GameFigure* about = mode == 1 ? static_cast<GameFigure*>(this) : mode == 2 ? m_figureB : nullptr;
  if (about == nullptr) return;
  const float* v = m_fCameraValues;
  counterCamera(about, v[0], v[1], v[2], v[3], v[4], v[5], static_cast<float>(cell(6)),
                static_cast<float>(cell(7)), static_cast<float>(cell(8)),
                static_cast<float>(cell(9)), !ownValues);
}

void Monster::updateTimers() {
  if (m_iArmorWindowTimer > 0) --m_iArmorWindowTimer;
  if (m_iActionTimer > 0) --m_iActionTimer;
  for (int32_t& timer : m_iShortTimer) {
    if (timer > 0) --timer;
  }
  const int current = getCurrentScriptID();
  // The chain timer pauses during the special animation, a message and the two reactions, so a
  // hunter does not lose the count while the monster is helpless. On reaching zero it resets the
  // chain once.
  if (m_iFollowUpTimer > 0 && getActionIndex() != m_iSpecialAnimation && m_iMessageTimer <= 0 &&
      current != kActionBomb && current != kActionWeak) {
    --m_iFollowUpTimer;
    if (m_iFollowUpTimer == 0) resetChain();
  }
}

// ---- Actions ----

void Monster::changeNextAction(int action) {
  if (PlayerDataManager::m_bTutorialFlag && PlayerDataManager::getBattlePlayerWeapon(0) == 0) {
    return;
  }
  // The action timer holds back only the division-lost reaction; other actions are queued
  // regardless.
  if (action == kActionDivisionLost && m_iActionTimer > 0) return;
  if (action == kActionDivisionLost || action == 40 || action == 42 || action == kActionBomb ||
      action == kActionTailCut) {
    clearHudTimers();
    m_iMessageTimer = 0;
    if (action == kActionTailCut && m_actionUI != nullptr) m_actionUI->showLine(15, 1);
  }
  m_bRoarDone = 0;
  if (m_bDefeated) return;
  // There is a single slot for the next action, so the last accepted call in a frame wins. Callers
  // that queue several actions rely on their order.
  m_iNextAction = action;
  m_bNextAction = 1;
  setTimerSlot(16, 0);
  if (action == kActionTailCut && m_bTail) {
    // Tail bones get index -1 as soon as the cut is queued. The range check skips unused entries
    // in the list.
    for (int bone : m_iTailBones) {
      if (bone >= 0 && bone < kBones) m_iBoneIndex[bone] = -1;
    }
  }
}

// The first argument is ignored: the flag belongs to the whole monster, and motion answers it with
// retarget.
void Monster::setTeamActionEnd(int, bool ended) { m_bActionEnd = ended ? 1 : 0; }

void Monster::knockBack() {
  // Speed 100 gives 297 / 100 = 2 frames, speed 200 gives 5, and speed 34 gives 99 / 100 = 0,
  // which means no push.
  const int frames = ((m_iSpeed - 1) * 3) / 100;
  // A monster too slow for a whole frame of push stays where it is.
  if (frames > 0 && m_positionTransformer != nullptr) {
    const Vector3D origin = {};
    Vector3D away = {};
    m_positionTransformer->transformPosition(&origin, m_registers[34].x, 1.0f, &away);
    const float steps = static_cast<float>(frames);
    // Dividing by the frame count spreads the same total push over the frames: 2 frames get 30000
    // times the direction each, 5 frames get 12000. The y part stays 0, so the push is level.
    m_velocity.x = away.x * 600.0f * 100.0f / steps;
    m_velocity.y = 0.0f;
    m_velocity.z = away.z * 600.0f * 100.0f / steps;
    m_iMoveTimer = frames;
  }
  // Played even when the monster was too slow to be pushed, so the blow still shows.
  addEffect(m_iKnockBackEffect, getPosition(), getRotateY(), m_iBoneIndex[0], this,
            getLocalPlayer());
}
