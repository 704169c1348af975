// The kinds' answers to flashes, to a co-op peer's script, to hits and to
// bombs: the rows of the kinds that override them and the steps they share.
#include "monsters/kinds/KindReactions.h"

#include "data/DataBaseManager.h"
#include "engine/Sphere.h"
#include "engine/graphics/Vector3D.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"

namespace monster_kinds {

namespace {

using monster_tables::saturate;

// Actions and effects the reactions name.
constexpr int kActionTrapHold = 27;
constexpr int kBreakEffect = 574;
// The bomb reaction values the base knows: its "no reaction" and its fall
// back.
constexpr int kBombQuiet = 5;
constexpr int kBombStagger = 48;
// The burrowed bomb answer's scripts: the dive and the dig out (early on).
constexpr int kScriptDive = 111;
constexpr int kScriptDigOut = 113;
constexpr int kDigOutFrames = 15;

// Used in two places: holdFrames multiplies the flash length by it, and flashHold stores it as the
// monster's flash-stun factor, so changing it alters both the display length and the factor.
constexpr float kHoldFactor = 4.3f;
constexpr float kHoldExtra = 80.0f;

// Takes no monster because each read goes to the one fixed row Monster::kStatusRow; the column
// alone picks the value.
int statusCell(int column) {
  return DataBaseManager::getMonsterSTData(Monster::kStatusRow, column);
}

// int(column 13 x 4.3), with 80 more where the kind's hold is the longer one,
// in single precision.
int holdFrames(bool plus80) {
  // The 80 is added before the cut to an integer. A cell of 7 gives 30.1 and so 30 frames, or
  // 110.1 and so 110 frames with plus80.
  float frames = static_cast<float>(statusCell(monster_tables::kFlashLength)) * kHoldFactor;
  if (plus80) frames = frames + kHoldExtra;
  return saturate(frames);
}

// The head bone's sphere within reach of a point; a model without the bone
// has no sphere, and then nothing is within reach.
bool headWithin(Monster* monster, const Vector3D* point, float reach) {
  const int bone = monster->m_iHeadBone;
  Sphere* head = bone >= 0 && bone < Monster::kBones ? monster->getBoneSphere(bone) : nullptr;
  if (head == nullptr || head->m_center == nullptr) return false;
  return head->m_center->getLength(point) <= reach;
}

// Decides whether a flash that was taken becomes a timed hold or just resets the stun factor to
// 1.0. FLASH_HOLD_NEVER falls to the default and gives false.
bool flashHolds(Monster* monster, const FlashRule& rule) {
  switch (rule.hold) {
    case FLASH_HOLD_IN_SCRIPTS: {
      const int current = monster->getCurrentScriptID();
      for (int16_t script : rule.scripts) {
        // Zero fills the unused places of the list; without the test for it, a running script with
        // id 0 would match the padding.
        if (script != 0 && script == current) return true;
      }
      // One more script may hold during its opening stretch alone: for Quillfang, script 101
      // counts while its script time is 14 or less. A timedScript of 0 turns this off.
      return rule.timedScript != 0 && current == rule.timedScript &&
             scriptTime(monster) <= rule.timedUpTo;
    }
    case FLASH_HOLD_AIRBORNE:
      return monster->getPositionY() > monster->getGroundHeight() + 3.0f;
    case FLASH_HOLD_SLOT_29:
      return monster->getTimerSlot(29) > 0;
    default:
      return false;
  }
}

// Runs after Monster::damage has accepted the hit, so the timers and the last hit bone are read as
// the base left them. A poison start is a poison element whose power2 is negative.
bool hitGate(Monster* monster, const HitRule& rule, Weapon::eElement2 element, int power2) {
  const bool slot29 = monster->getTimerSlot(29) > 0;
  const bool poisonStart = element == Weapon::ELEMENT2_POISON && power2 < 0;
  switch (rule.gate) {
    case HIT_GATE_SLOT_29_POISON_START:
      return slot29 && poisonStart;
    case HIT_GATE_SLOT_29_POISON_BONES:
      return slot29 && monster->m_iLastHitBone >= 18 && monster->m_iLastHitBone <= 20 &&
             poisonStart;
    case HIT_GATE_SLOT_29_SKILL_ATTACK:
      return slot29 && isSkillAttack(monster->getLocalPlayer());
    case HIT_GATE_SLOT_5:
      return monster->getTimerSlot(5) > 0;
    case HIT_GATE_SLOT_29_NO_MESSAGE:
      // trapHold sets the message timer itself, so while a hold's message is still running,
      // further hits do not pass this gate and cannot start the hold again.
      return slot29 && monster->getMessageTimer() <= 0;
    default:
      return false;
  }
}

// Picks the reaction number that bomb stores. The armour answer also has side effects, so call
// this once for each bomb that has been accepted.
int bombAnswer(Monster* monster, const BombRule& rule) {
  const int weak = monster->m_iWeakReaction;
  switch (rule.answer) {
    case BOMB_ANSWER_SLOT_29_DODGE:
      return monster->getTimerSlot(29) <= 0 ? kBombQuiet : rule.action;
    case BOMB_ANSWER_ARMOUR:
      if (monster->getTimerSlot(5) > 0) return weak;
      // The bomb ends a hold's display.
      if (monster->m_actionUI != nullptr) {
        monster->m_actionUI->m_iLineFrame = 0;
        monster->m_actionUI->m_iMessageFrame = 0;
      }
      monster->setMessageTimer(0);
      monster->setTimerSlot(16, 0);
      return kBombQuiet;
    case BOMB_ANSWER_BURROWED: {
      const int current = monster->getCurrentScriptID();
      // A monster already in its weak reaction gets the stagger, so a second bomb does not ask for
      // the same reaction again.
      if (!monster->m_bBurrowed || current == weak) return kBombStagger;
      if (current == kScriptDive) return weak;
      // One is taken off the script time before the comparison, so the dig out still answers
      // weakly at a time of 16 and staggers from 17 on.
      if (current == kScriptDigOut && scriptTime(monster) - 1 <= kDigOutFrames) return weak;
      return kBombStagger;
    }
    case BOMB_ANSWER_SLOT_29_WEAK:
      return monster->getTimerSlot(29) > 0 ? weak : kBombStagger;
    default:
      return kBombStagger;
  }
}

}  // namespace

// ---- The rows ----

// clang-format off
//                                      no-dmg stun here hold                   scripts       timed upTo +80 latch head burrowed
const FlashRule kQuillfangFlash     = {1,     0,   1,   FLASH_HOLD_IN_SCRIPTS, {100, 0, 0},  101,  14,  1,  1,    0.0f,  0};
const FlashRule kQuillbeakAsyuFlash = {1,     1,   1,   FLASH_HOLD_IN_SCRIPTS, {73, 97, 113}, 0,    0,  0,  1,    0.0f,  0};
const FlashRule kSorvexaAsyuFlash   = {1,     0,   1,   FLASH_HOLD_AIRBORNE,   {0, 0, 0},    0,    0,  1,  0,    0.0f,  0};
const FlashRule kSlot29Flash        = {1,     0,   1,   FLASH_HOLD_SLOT_29,    {0, 0, 0},    0,    0,  1,  1,    0.0f,  0};
// Never holds, so the stun factor always ends at 1.0. Its own answer is the head test: a flash
// within 60 of the head while timer slot 29 runs brings the weak reaction.
const FlashRule kAbyssmawFlash      = {1,     0,   1,   FLASH_HOLD_NEVER,      {0, 0, 0},    0,    0,  0,  0,   60.0f,  0};
// The burrowed column makes flash return early, so the hold, latch, head and marks-here columns of
// this row are not read.
const FlashRule kSpikehornFlash     = {0,     0,   0,   FLASH_HOLD_NEVER,      {0, 0, 0},    0,    0,  0,  0,    0.0f,  1};

//                                         passing hold                   flashed +80 the part-0 break's look
const ReplayRule kSlot29Replay        = {117,    REPLAY_FLASH_HOLD,     1,      1,  {}};
const ReplayRule kQuillbeakAsyuReplay = {125,    REPLAY_FLASH_HOLD,     1,      0,  {}};
const ReplayRule kSorvexaAsyuReplay   = {125,    REPLAY_FLASH_HOLD,     0,      0,  {}};
const ReplayRule kShellmarshalReplay  = {113,    REPLAY_TRAP_HOLD,      0,      0,  {}};
const ReplayRule kRoarclawReplay      = { 91,    REPLAY_TRAP_HOLD,      0,      0,  {}};
// breakPart0 applies this look directly, without a search by event, so the 1 given to on() selects
// nothing here.
const ReplayRule kFrostmaneReplay     = {125,    REPLAY_BREAK_AND_TRAP, 0,      0,  on(1, change(hide(2), show(3)))};
const ReplayRule kFuryapeReplay       = {125,    REPLAY_BREAK_AND_TRAP, 0,      0,  on(1, change(hide(2), show(3)))};

//                                 gate                           answer                    action
const HitRule kPalewyrmHit    = {HIT_GATE_SLOT_29_POISON_START, HIT_ANSWER_WEAK_REACTION,   0};
const HitRule kRockmaulHit    = {HIT_GATE_SLOT_29_POISON_BONES, HIT_ANSWER_WEAK_REACTION,   0};
const HitRule kSorvexaHit     = {HIT_GATE_SLOT_29_SKILL_ATTACK, HIT_ANSWER_WEAK_REACTION,   0};
const HitRule kShellwardenHit = {HIT_GATE_SLOT_5,               HIT_ANSWER_ACTION,        151};
const HitRule kRoarclawHit    = {HIT_GATE_SLOT_29_NO_MESSAGE,   HIT_ANSWER_TRAP_HOLD,       0};

//                                   no-dmg ground reach above-1 poison answer                     action
const BombRule kPalewyrmBomb     = {0,     0,     1.0f, 1,      1,     BOMB_ANSWER_SLOT_29_DODGE, 141};
const BombRule kShellwardenBomb  = {1,     0,     1.0f, 1,      0,     BOMB_ANSWER_ARMOUR,          0};
const BombRule kSpikehornBomb    = {1,     1,     1.0f, 0,      0,     BOMB_ANSWER_BURROWED,        0};
const BombRule kSlot29Bomb       = {1,     1,     1.0f, 0,      0,     BOMB_ANSWER_SLOT_29_WEAK,    0};
// A reach of 2.0 doubles the bomb's radius: one of 50 hits up to a distance of 100.
const BombRule kRockmaulAsyuBomb = {1,     1,     2.0f, 0,      0,     BOMB_ANSWER_SLOT_29_WEAK,    0};
// clang-format on

// ---- Shared steps ----

int localBearing(Monster* monster) {
  Player* local = monster->getLocalPlayer();
  // Zero lies inside the range of isInFront, so a missing local player counts as being in front.
  if (local == nullptr) return 0;
  const float angle = monster->getAngle(monster->getWorkPosition(), local->getPosition());
  // Truncated, then a remainder that keeps the sign.
  return saturate(angle - monster->getScriptRotation()->y + 360.0f) % 360;
}

bool isSkillAttack(Player* hunter) {
  if (hunter == nullptr) return false;
  const int type = hunter->getAttackType();
  return type == 1 || type == 2;
}

bool isInFront(int bearing) { return bearing >= -70 && bearing <= 70; }

// The second range mirrors the first because localBearing can return a negative remainder: an
// angle 500 below the rotation gives -500 + 360 = -140, which is behind.
bool isBehind(int bearing) {
  return (bearing >= 100 && bearing <= 260) || (bearing >= -260 && bearing <= -100);
}

int scriptTime(Monster* monster) {
  // A speed of zero or less is taken as 1, which keeps the division below valid.
  const int speed = monster->getSpeed() > 0 ? monster->getSpeed() : 1;
  // The 1 taken off makes exact multiples fall to the step before: level frame 5 at speed 100
  // gives 499 / 100 = 4, and at speed 150 it gives 3.
  return (monster->getLevelFrame(monster->getLevel()) * 100 - 1) / speed;
}

// The line, the message, the message timer and the attack window all get the same length, so keep
// them together when changing one.
void flashHold(Monster* monster, int frames) {
  monster->m_fFlashStunFactor = kHoldFactor;
  if (monster->m_actionUI != nullptr) {
    monster->m_actionUI->showLine(frames, 4);
    monster->m_actionUI->showMessage(SKActionUI::MESSAGE_CHANCE, frames);
  }
  monster->setMessageTimer(frames);
  monster->setAttackWindow(frames);
}

void trapHold(Monster* monster) {
  // Multiplied in 64 bits and then clamped, so a very large cell cannot overflow. A cell of 100
  // gives 300 frames.
  const int64_t length = int64_t{3} * statusCell(monster_tables::kTrapLength);
  const int frames = length > INT32_MAX   ? INT32_MAX
                     : length < INT32_MIN ? INT32_MIN
                                          : static_cast<int>(length);
  monster->m_iHoldTimer = frames;
  // The started flag is raised for a positive length and is not cleared otherwise; the timers and
  // the display are written in either case.
  if (frames > 0) monster->m_bHoldStarted = 1;
  if (monster->m_actionUI != nullptr) {
    monster->m_actionUI->showLine(frames, 4);
    monster->m_actionUI->showMessage(SKActionUI::MESSAGE_CHANCE, frames);
  }
  monster->setMessageTimer(frames);
  monster->setAttackWindow(frames);
}

void breakPart0(Monster* monster, const MeshRule& look, bool countCode1) {
  // With no breaks left nothing is touched, so a repeated call can neither push the counts below
  // zero nor play the effect again.
  if (monster->m_iPartBreaksLeft[0] <= 0) return;
  const int code = monster->m_iPartCode[0];
  for (int j = 0; j < Monster::kBones; ++j) {
    // Each bone sharing part 0's code restarts its damage and loses a break, while the part itself
    // loses one. With three such bones, three bone counts and one part count go down.
    if (monster->m_iBonePartCode[j] != code) continue;
    monster->m_iBonePartDamage[j] = 0;
    --monster->m_iBoneBreaksLeft[j];
  }
  --monster->m_iPartBreaksLeft[0];
  ++monster->m_iBreaksMade;
  if (countCode1) ++monster->m_iBreakCount[0];
  // A model without the head bone has no sphere there: no effect then.
  const int head = monster->m_iHeadBone;
  Sphere* sphere = head >= 0 && head < Monster::kBones ? monster->getBoneSphere(head) : nullptr;
  if (sphere != nullptr && sphere->m_center != nullptr) {
    monster->addEffect(kBreakEffect, sphere->m_center, monster->getRotateY(), head, monster,
                       monster->getLocalPlayer());
  }
  applyMeshRule(monster, look);
}

// ---- The operations ----

int flash(Monster* monster, const FlashRule& rule, Vector3D* position, float radius) {
  if (position == nullptr) return 0;
  if (rule.checksNoDamage && monster->m_bNoDamage) return 0;
  if (rule.stunnedIgnores && monster->m_iStunTimer >= 1) return 0;
  // A point exactly at the radius is still reached. The refusals up to here return 0 before
  // anything on the monster has changed.
  if (monster->getPosition()->getLength(position) > radius) return 0;
  // A flash length of zero or less makes the monster ignore flashes, and it also means that a hold
  // started below has a positive cell to work from.
  if (statusCell(monster_tables::kFlashLength) <= 0) return 0;

  if (rule.burrowedReaction) {
    // Its own answer: under ground the weak-strike reaction (the frame
    // takes the flashed flag before the base can daze it); the flash-stun
    // factor stays and the flashed-here flag is never set.
    if (monster->getCurrentScriptID() == monster->m_iWeakReaction) return 1;
    monster->m_bFlashed = 1;
    if (monster->m_bBurrowed) monster->changeNextAction(monster->m_iWeakReaction);
    return 1;
  }

  monster->m_bFlashed = 1;
  if (rule.marksHere) monster->m_bFlashedHere = 1;
  if (rule.headReach > 0.0f && monster->getTimerSlot(29) > 0 &&
      headWithin(monster, position, rule.headReach)) {
    // The flags just set are taken back, so the weak reaction takes the place of the flash. The
    // call still goes on to the hold test and returns 1.
    monster->m_bFlashed = 0;
    monster->m_bFlashedHere = 0;
    monster->changeNextAction(monster->m_iWeakReaction);
  }
  if (flashHolds(monster, rule)) {
    flashHold(monster, holdFrames(rule.holdPlus80));
  } else {
    monster->m_fFlashStunFactor = 1.0f;
  }
  if (rule.latch) monster->setBoneTimerResetLatch(true);
  return 1;
}

void replay(Monster* monster, const ReplayRule& rule, int script) {
  // The passing script skips the hold but is still started below, like any other script from the
  // peer.
  if (script != rule.passingScript) {
    switch (rule.hold) {
      case REPLAY_FLASH_HOLD:
        if (rule.marksFlashed) monster->m_bFlashed = 1;
        flashHold(monster, holdFrames(rule.holdPlus80));
        break;
      case REPLAY_TRAP_HOLD:
        trapHold(monster);
        break;
      case REPLAY_BREAK_AND_TRAP:
        breakPart0(monster, rule.breakLook, false);
        trapHold(monster);
        break;
    }
  }
  // The switch clears the frame script, and with it the hold's attack
  // window; the idle flag stays as it is.
  monster->setScript(script, true);
  monster->setTimerSlot(16, 1);
}

int hitThenRule(Monster* monster, const HitRule& rule, Player* hunter, Sphere* sphere,
                Weapon::eElement kind, int power, Weapon::eElement2 element, int power2,
                float critical, int hitNumber, bool lastFrame) {
  // The base's version is named outright because a virtual call could lead back to the kind's
  // override that called this. A hit it refuses never reaches the gate.
  if (monster->Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                               lastFrame) == 0) {
    return 0;
  }
  // A closed gate still returns 1: the damage has been dealt, and the rule only adds a reaction on
  // top.
  if (!hitGate(monster, rule, element, power2)) return 1;
  switch (rule.answer) {
    case HIT_ANSWER_WEAK_REACTION:
      monster->changeNextAction(monster->m_iWeakReaction);
      break;
    case HIT_ANSWER_ACTION:
      monster->changeNextAction(rule.action);
      break;
    case HIT_ANSWER_TRAP_HOLD:
      trapHold(monster);
      monster->changeNextAction(kActionTrapHold);
      break;
  }
  return 1;
}

int bomb(Monster* monster, const BombRule& rule, Vector3D* position, float radius, int damage) {
  if (position == nullptr) return 0;
  if (rule.checksNoDamage && monster->m_bNoDamage) return 0;
  // A copy, so that flattening its height for the distance does not move the monster. Seen from
  // the ground, a monster at height 40 right above a bomb at height 0 is at distance 0, not 40.
  Vector3D from = *monster->getPosition();
  if (rule.fromGround) from.y = 0.0f;
  if (from.getLength(position) > radius * rule.reachFactor) return 0;
  if (rule.aboveMinus1 && monster->getPositionY() < -1.0f) return 0;
  // A reference, so the one addition below changes the chosen total on the monster itself: poison
  // damage for Palewyrm's row, pending damage for the others. The sum saturates instead of
  // wrapping.
  int32_t& counter = rule.toPoison ? monster->m_iPoisonDamage : monster->m_iPendingDamage;
  counter = monster_tables::addSaturated(counter, damage);
  // Only the damage figure depends on this; the damage and the reaction are recorded either way.
  if (!monster->m_bDefeated && !monster->m_bNoHunterUp) {
    monster->addPopupAt(damage, 0, position, 2.0f, 1.0f);
  }
  monster->m_bBombHit = 1;
  monster->m_iBombReaction = bombAnswer(monster, rule);
  return 1;
}

}  // namespace monster_kinds
