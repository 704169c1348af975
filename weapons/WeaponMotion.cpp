// The state motions the owner hands over every frame, the end of an attack,
// the movement step, and the built-in animation tables.
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "weapons/Weapon.h"

namespace {

constexpr int kGetUpFastSkill = 14;    // armour skill: the faster get-up
constexpr int kBlownAway = 3;          // damage type
// Counted in calls of motion_guardHajikare through m_iActionTime, not in script frames.
constexpr int kGuardKnockFrames = 20;  // a light guard knock-back holds this long
constexpr float kGuardResumeFrame = 3.0f;
constexpr int kDamageInvincibleFrames = 20;
constexpr int kStrugglePresses = 9;    // more presses than this take a frame off
constexpr int kCounterTimerSlot = 27;  // the monster's timer that blocks the escape attack
// Script frames per call. From frame 0, kDrink's end at 17 is passed after 29 calls: 28 x 0.6 =
// 16.8, 29 x 0.6 = 17.4.
constexpr double kBuiltInStep = 0.6;

// The built-in animation tables: start, length, first frame, last frame.
// clang-format off
constexpr float kDrink[][4] = {
    {0, 2, 0, 2}, {2, 3, 2, 3}, {5, 2, 3, 3.9f}, {7, 1, 3.9f, 4}, {8, 2, 4, 6}, {10, 4, 6, 6.2f},
    {14, 3, 6.2f, 9}};
constexpr float kPut[][4] = {
    {0, 2, 0, 1}, {2, 1, 1, 2}, {3, 2, 2, 3}, {5, 2, 3, 3.9f}, {7, 1, 3.9f, 4}, {8, 3, 4, 5}};
constexpr float kPut2[][4] = {
    {0, 3, 0, 1}, {3, 1, 1, 1.1f}, {4, 3, 1.1f, 2}, {7, 1, 2, 3}, {8, 5, 3, 4}, {13, 2, 4, 5},
    {15, 2, 5, 5.3f}, {17, 3, 5.3f, 5.9f}, {20, 2, 5.9f, 6}, {22, 2, 6, 7}, {24, 1, 7, 8},
    {25, 5, 8, 9}};
// Frame 5 lies halfway through the second row and shows 2 + 1 / 2 x 1.9 = 2.95.
constexpr float kThrow[][4] = {{0, 4, 0, 2}, {4, 2, 2, 3.9f}, {6, 1, 3.9f, 4}, {7, 5, 4, 5}};
// The last row holds frame 7 of another animation from 23 to 40; playAnimation_huttobi picks that
// row out by its place at the end.
constexpr float kHuttobi[][4] = {
    {0, 5, 0, 3}, {5, 2, 3, 4}, {7, 7, 4, 9}, {14, 1, 9, 10}, {15, 6, 10, 14}, {21, 2, 9.7f, 10},
    {23, 17, 7, 7}};
// The last two rows, from frame 9 on, belong to the second animation, which explains the jump from
// 8 to 3.
constexpr float kHuttobi2[][4] = {{0, 5, 7, 7}, {5, 4, 7, 8}, {9, 1, 3, 2.9f}, {10, 5, 2.9f, 5}};
// clang-format on

template <int N>
constexpr int rowsOf(const float (&)[N][4]) {
  return N;
}

}  // namespace

// ---- Stand, run, guard ----

void Weapon::motion_stop() {
  // Without a camera there is no point to turn to, and the hunter keeps the present heading.
  if (m_camera == nullptr) return;
  faceTo(m_camera->m_lookAt->x, m_camera->m_lookAt->z);
}

// The action is chosen anew every frame, so a charge that begins or ends during the run changes
// the motion at once. The step is taken whatever the script returns.
void Weapon::motion_run() {
  m_owner->setCurrentAction(m_bCharging ? getActionNumber_run2() : getActionNumber_run());
  exeScript(m_kindScript);
  move(m_owner->getSpeed());
}

// Turning and the action time go on after the guard is up, while the script stops at step 1.
// checkLanceGuardTouch reads that time to let go of an automatic guard early on.
void Weapon::motion_guard() {
  faceMonster();
  m_owner->setActionTime(m_owner->getActionTime() + 1);
  if (m_iActionStep != 0) return;
  m_owner->setCurrentAction(getActionNumber_guard());
  if (exeScript(m_kindScript) == 1) {
    // Opens the guard attack: until the raising script has finished, checkLanceGuardTouch starts
    // none.
    m_bGuardRaised = true;
    m_iActionStep = 1;
  }
}

void Weapon::motion_endGuard() {
  faceMonster();
  if (m_iActionStep != 0) return;
  m_owner->setCurrentAction(getActionNumber_endGuard());
  if (exeScript(m_kindScript) == 1) {
    m_iActionStep = 0;
    stopWith(getAnimation_stop());
  }
}

// ---- Roll and attack ----

void Weapon::motion_escape() {
  m_owner->setCurrentAction(getActionNumber_escape());
  if (exeScript(m_kindScript) != 1) return;
  // The counter needs the chance flag, a target, and that target's blocking timer at 0. If one is
  // lacking, the roll ends in the standing animation.
  if ((m_owner->m_bCounterChance != 0) && m_target != nullptr &&
      m_target->getTimerSlot(kCounterTimerSlot) == 0) {
    // The roll turns into the escape attack.
    if (m_bFlickSkill) {
      startAttack(static_cast<ePlayerAction>(getYokogiriNumber()));
      m_owner->setAttackType(1);
    } else {
      startAttack(static_cast<ePlayerAction>(getTategiriNumber()));
      m_owner->setAttackType(2);
    }
    m_owner->m_bSkillCost = 0;
    // Makes motion_attack keep turning the hunter to the monster during this attack, as it does
    // for computer hunters.
    m_owner->m_bEscapeAttack = 1;
  } else {
    stopWith(getAnimation_stop());
  }
  // Reached only when the roll's script has finished. The chance is spent on either path, so it
  // cannot carry over to a later roll.
  m_owner->m_bCounterChance = 0;
}

void Weapon::motion_attack() {
  if (m_owner->isCpu() || (m_owner->m_bEscapeAttack != 0)) faceMonster();
}

// Called with finished false on running frames too, because a reserved action may cut the attack
// short as soon as m_bCancelOpen is set. With the cancel closed, the end of the script leads to
// guard or stop.
void Weapon::endAttack(bool finished) {
  const int next = m_owner->getNextAction();
  if (next != PLAYER_ACTION_NONE && m_bCancelOpen) {
    // The combo is started before the attack that opens it.
    if (next == getStartComboAcionNumber()) m_owner->startCombo();
    startAttack(static_cast<ePlayerAction>(next));
    if (m_fCancelResult > 0.0f) m_owner->m_bCancelChain = 1;
    return;
  }
  if (!finished) return;
  // A guard reserved while the cancel was closed is honoured at the end of the attack. Starting at
  // frame 3 skips the beginning of the raising motion.
  if (next == getActionNumber_guard()) {
    m_owner->setState(PLAYER_STATE_GUARD);
    m_fFrame = kGuardResumeFrame;
  } else {
    m_owner->stop();
  }
}

// ---- Items and damage ----

void Weapon::motion_item() {
  m_owner->setHuttobasiAttack(false);
  ++m_iActionTime;
  if (m_iActionStep == 0) {
    // The current action is the item id, set when the item was taken.
    if (exeScript(m_commonScript) == 1) {
      // Runs once, on the frame the common script finishes. The frame goes back to 0 because the
      // kind's script that follows counts from its own start.
      use(false);
      m_fFrame = 0.0f;
      m_iActionStep = 1;
    }
  } else if (m_iActionStep == 1) {
    m_owner->setCurrentAction(getActionNumber_use());
    if (exeScript(m_kindScript) == 1) stopWith(getAnimation_stop());
  }
}

// Only the blown-away type goes through steps: 0 falls, 1 gets up, 2 plays the kind's use motion.
// Other types run the kind's script from the first frame, with the action already set on the
// owner.
void Weapon::motion_damage() {
  const int type = m_owner->getDamageType();
  if (type == kBlownAway && m_iActionStep == 0) {
    if (exeScript(m_commonScript) == 1) {
      m_fFrame = 0.0f;
      m_owner->setCurrentAction(m_owner->isUseArmorSkill(kGetUpFastSkill)
                                    ? PLAYER_ACTION_GET_UP_FAST
                                    : PLAYER_ACTION_GET_UP);
      m_iActionStep = 1;
    }
    return;
  }
  if (type == kBlownAway && m_iActionStep == 1) {
    if (exeScript(m_commonScript) == 1) {
      m_fFrame = 0.0f;
      use(false);
      m_owner->setCurrentAction(getActionNumber_use());
      m_iActionStep = 2;
    }
    return;
  }
  if (exeScript(m_kindScript) != 1) return;
  // Stun waits until the hunter is up again, and points equal to the maximum are enough. Both
  // outcomes are followed by 20 invincible frames.
  if (type == kBlownAway && m_owner->getStunPoint() >= m_owner->getMaxStunPoint()) {
    m_owner->stun();
  } else {
    m_owner->stop();
  }
  m_owner->invincible(kDamageInvincibleFrames);
}

// ---- Reactions: wind, roar, tremor ----

void Weapon::playReaction(int commonAction, int firstStep) {
  // firstStep lets a caller keep earlier steps for itself: with 1, the common motion is step 1 and
  // the kind's use motion step 2.
  if (m_iActionStep == firstStep) {
    m_owner->setCurrentAction(commonAction);
    if (exeScript(m_commonScript) == 1) {
      m_owner->changeWeaponAnimation(getAnimation_use(), false);
      m_iActionStep = firstStep + 1;
    }
  } else if (m_iActionStep == firstStep + 1) {
    m_owner->setCurrentAction(getActionNumber_use());
    if (exeScript(m_kindScript) == 1) stopWith(getAnimation_stop());
  }
}

void Weapon::motion_huuatu() { playReaction(PLAYER_ACTION_BRACE, 0); }

void Weapon::motion_huratuki() { playReaction(PLAYER_ACTION_STAGGER, 0); }

void Weapon::motion_mimihusagi() { playReaction(PLAYER_ACTION_COVER_EARS, 0); }

// ---- Ailments ----

void Weapon::motion_stun() {
  if (m_iActionStep == 0) {
    m_owner->setCurrentAction(PLAYER_ACTION_STUNNED);
    // The result is ignored: checkStunEffect, not the end of the script, decides when the hunter
    // recovers.
    exeScript(m_commonScript);
    if (m_owner->checkStunEffect() != 0) {
      m_owner->changeWeaponAnimation(getAnimation_use(), false);
      m_iActionStep = 1;
    }
  } else if (m_iActionStep == 1) {
    m_owner->setCurrentAction(getActionNumber_use());
    if (exeScript(m_kindScript) == 1) {
      m_owner->endStun();
      stopWith(getAnimation_stop());
    }
  }
}

void Weapon::struggle(int* timer) {
  // Every tenth press takes a frame off: the count is tested press by press.
  for (int presses = takeStrugglePresses(); presses > 0; --presses) {
    // The count lives on between frames. At 8, two presses make 9 and then 10, which takes one
    // frame off and leaves 0; 25 presses from 0 take off two frames and leave 5.
    if (++m_iStruggleCount > kStrugglePresses) {
      *timer -= 1;
      m_iStruggleCount = 0;
    }
  }
}

// Sleep and paralysis: struggling shortens the timer, the timer runs out,
// the hunter gets up and draws the weapon again.
void Weapon::playHeldDown(bool asleep) {
  if (m_iActionStep == 0) {
    // Works on a copy, so one path serves both ailments; the result goes back to the field it came
    // from.
    int timer = asleep ? m_owner->m_iSleepFrames : m_owner->m_iParalysisFrames;
    struggle(&timer);
    m_owner->setCurrentAction(asleep ? PLAYER_ACTION_ASLEEP : PLAYER_ACTION_PARALYSED);
    exeScript(m_commonScript);
    timer -= 1;
    if (asleep) {
      m_owner->m_iSleepFrames = timer;
    } else {
      m_owner->m_iParalysisFrames = timer;
    }
    // The timer can pass 0: at 1, a tenth press and the frame's own step bring it to -1, so a test
    // for exactly 0 would miss the end.
    if (timer <= 0) {
      m_iActionStep = 1;
      if (asleep) {
        m_owner->endSleep();
      } else {
        m_owner->endParalisys();
      }
      m_fFrame = 0.0f;
    }
  } else {
    // Step 0 was the ailment itself, so getting up takes steps 1 and 2.
    playReaction(PLAYER_ACTION_GET_UP, 1);
  }
}

void Weapon::motion_sleep() { playHeldDown(true); }

void Weapon::motion_paralisys() { playHeldDown(false); }

void Weapon::motion_revival() { playReaction(PLAYER_ACTION_GET_UP, 0); }

void Weapon::motion_die() {
  m_owner->setCurrentAction(PLAYER_ACTION_COLLAPSE);
  // The result is not used, so the finished script does not take the hunter out of this state.
  exeScript(m_commonScript);
}

void Weapon::motion_timeOver() {
  m_owner->setCurrentAction(PLAYER_ACTION_TIME_OVER);
  exeScript(m_commonScript);
}

// ---- Knock-backs ----

void Weapon::motion_guardHajikare() {
  // A type 1 knock returns to the guard when its script ends, type 2 breaks it and stops the
  // hunter. Type 0 replays the guard motion and returns on the twentieth count, whatever the
  // script says.
  const int type = m_owner->getGuardType();
  if (type == 1 || type == 2) {
    m_owner->setCurrentAction(type == 1 ? getActionNumber_guardHajikare1()
                                        : getActionNumber_guardHajikare2());
    if (exeScript(m_kindScript) != 1) return;
    if (type == 1) {
      m_owner->setState(PLAYER_STATE_GUARD);
    } else {
      m_owner->stop();
    }
  } else if (type == 0) {
    m_owner->setCurrentAction(getActionNumber_guard());
    exeScript(m_kindScript);
    if (++m_iActionTime >= kGuardKnockFrames) m_owner->setState(PLAYER_STATE_GUARD);
  }
}

void Weapon::motion_kenHajikare() {
  m_owner->setCurrentAction(getActionNumber_kenHajikare());
  if (exeScript(m_kindScript) == 1) stopWith(getAnimation_stop());
}

// ---- Movement ----

void Weapon::move(float distance) {
  // 1. A run's own rotation stays recorded for the frame.
  if (isLocalRecording() && m_rotateRecord != nullptr && !m_bRunRecorded) {
    // Covers movement for which run() recorded no rotation. It must come before the heading is
    // worked out again below, since the rotation used for this step is the one to keep.
    m_rotateRecord[m_iReplayFrame] = m_owner->getMovementRotate();
  }
  // 2.
  const Vector3D from = {m_owner->getPositionX(), 0.0f, m_owner->getPositionZ()};
  // Starts at the old place, so without a transformer the hunter does not move. The height is left
  // out of the step and put back from the owner.
  Vector3D to = from;
  if (m_transformer != nullptr) {
    m_transformer->transformPosition(&from, m_owner->getMovementRotate(), distance, &to);
  }
  m_owner->setPosition(to.x, m_owner->getPositionY(), to.z);
  // 3. Backwards keeps the hunter facing forwards.
  if (distance >= 0.0f) {
    m_owner->setMovementRotate(headingTo(from.x, from.z, to.x, to.z));
  } else {
    // The points are swapped: a step back from z 0 to z -2 gives the heading from -2 to 0, towards
    // positive z. Without the swap the hunter would turn round.
    m_owner->setMovementRotate(headingTo(to.x, to.z, from.x, from.z));
  }
}

// ---- Built-in animations ----

int Weapon::playBuiltInAnimation(const float (*rows)[4], int count, int action, int lastRowsAction,
                                 int lastRowsFrom) {
  // Rows from index lastRowsFrom on use lastRowsAction; passing the row count gives every row the
  // first action. A missing evaluator or owner counts as finished.
  MotionScript* evaluator = motionScript();
  if (evaluator == nullptr || m_owner == nullptr) return 1;
  MotionScriptParam* records = m_records[0];
  for (int i = 0; i < count; ++i) {
    evaluator->setAnimationParam(&records[i], rows[i][0], rows[i][1], rows[i][2], rows[i][3],
                                 i >= lastRowsFrom ? lastRowsAction : action);
  }
  const int result = evaluator->play(m_owner, count, m_fFrame, records);
  // Advances on every call, the finishing one included, so the caller has to reset m_fFrame before
  // the next motion.
  m_fFrame = static_cast<float>(static_cast<double>(m_fFrame) + kBuiltInStep);
  return result;
}

int Weapon::playAnimation_drink() {
  return playBuiltInAnimation(kDrink, rowsOf(kDrink), 21, 21, rowsOf(kDrink));
}

int Weapon::playAnimation_put() {
  return playBuiltInAnimation(kPut, rowsOf(kPut), 23, 23, rowsOf(kPut));
}

int Weapon::playAnimation_put2() {
  return playBuiltInAnimation(kPut2, rowsOf(kPut2), 11, 11, rowsOf(kPut2));
}

int Weapon::playAnimation_throw() {
  return playBuiltInAnimation(kThrow, rowsOf(kThrow), 22, 22, rowsOf(kThrow));
}

int Weapon::playAnimation_huttobi() {
  // Row 6, the last of seven, plays action 30, the action playAnimation_huttobi2 begins with.
  return playBuiltInAnimation(kHuttobi, rowsOf(kHuttobi), 27, 30, rowsOf(kHuttobi) - 1);
}

int Weapon::playAnimation_huttobi2() {
  return playBuiltInAnimation(kHuttobi2, rowsOf(kHuttobi2), 30, 7, rowsOf(kHuttobi2) - 2);
}
