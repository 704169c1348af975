#pragma once

#include <cstdint>

#include "monsters/kinds/KindPattern.h"
#include "weapons/Weapon.h"

class Monster;
class Player;
class Sphere;
struct Vector3D;

// The kinds' own answers to a flash, to a co-op peer's script, to a hit and
// to a bomb, one row per kind that overrides the operation, and the steps
// they share (the flash hold, the trap hold, the part-0 break). A kind's
// override calls the function with its row; a variant without a row of its
// own keeps its base kind's override.
namespace monster_kinds {

// ---- Flashes (flashDamage) ----

// When a flash that reaches the kind gives a flash hold.
enum eFlashHold : uint8_t {
  FLASH_HOLD_NEVER = 0,
  FLASH_HOLD_IN_SCRIPTS,  // the current script is one of the list, or the timed one early on
  FLASH_HOLD_AIRBORNE,    // position Y above the ground height + 3
  FLASH_HOLD_SLOT_29,     // timer slot 29 of the frame script runs
};
struct FlashRule {
  uint8_t checksNoDamage;
  uint8_t stunnedIgnores;  // 0 while the stun timer is 1 or more
  uint8_t marksHere;       // the flashed-here flag set with the flashed flag
  eFlashHold hold;
  int16_t scripts[3];   // FLASH_HOLD_IN_SCRIPTS: the scripts (0 ends)
  int16_t timedScript;  // and the script held while its script time is at most timedUpTo
  int16_t timedUpTo;
  uint8_t holdPlus80;        // n = int(column 13 x 4.3 + 80), else int(column 13 x 4.3)
  uint8_t latch;             // the bone-timer reset latch set
  float headReach;           // above 0: while timer slot 29 runs a flash this close to the head
                             // turns into the weak-strike reaction instead
  uint8_t burrowedReaction;  // the kind's own burrowed answer (the weak-strike reaction
                             // while burrowed, nothing while it runs; the factor left alone)
};
int flash(Monster* monster, const FlashRule& rule, Vector3D* position, float radius);

// ---- A co-op peer's script (otherChance) ----

enum eReplayHold : uint8_t {
  REPLAY_FLASH_HOLD = 0,  // a flash hold
  REPLAY_TRAP_HOLD,       // a trap hold
  REPLAY_BREAK_AND_TRAP,  // the part-0 break, then a trap hold
};
struct ReplayRule {
  int16_t passingScript;  // switched to without a hold
  eReplayHold hold;
  uint8_t marksFlashed;  // the flashed flag set before the flash hold
  uint8_t holdPlus80;
  MeshRule breakLook;  // the part-0 break's mesh change
};
void replay(Monster* monster, const ReplayRule& rule, int script);

// ---- Hits (damage) ----

// A rule that runs after the base landed a hit.
enum eHitGate : uint8_t {
  HIT_GATE_SLOT_29_POISON_START = 0,  // slot 29 runs, element 6, power2 below 0
  HIT_GATE_SLOT_29_POISON_BONES,      // the same on bones 18 to 20 only
  HIT_GATE_SLOT_29_SKILL_ATTACK,      // slot 29 runs, the local hunter's attack type 1 or 2
  HIT_GATE_SLOT_5,                    // slot 5 runs (the armour is on)
  HIT_GATE_SLOT_29_NO_MESSAGE,        // slot 29 runs, the message timer at or below 0
};
enum eHitAnswer : uint8_t {
  HIT_ANSWER_WEAK_REACTION = 0,  // the weak-strike reaction action queued
  HIT_ANSWER_ACTION,             // the rule's action queued
  HIT_ANSWER_TRAP_HOLD,          // a trap hold, then action 27
};
struct HitRule {
  eHitGate gate;
  eHitAnswer answer;
  int16_t action;
};
// Monster::damage, then the rule when it landed.
int hitThenRule(Monster* monster, const HitRule& rule, Player* hunter, Sphere* sphere,
                Weapon::eElement kind, int power, Weapon::eElement2 element, int power2,
                float critical, int hitNumber, bool lastFrame);

// ---- Bombs (bakudanDamage) ----

enum eBombAnswer : uint8_t {
  BOMB_ANSWER_SLOT_29_DODGE = 0,  // 5 while slot 29 is 0 or less, else the rule's action
  BOMB_ANSWER_ARMOUR,             // the weak-strike reaction while slot 5 runs, else 5
                                  // and the hold's display ends
  BOMB_ANSWER_BURROWED,           // 48; under ground the weak-strike reaction in scripts
                                  // 111 and 113 (early on)
  BOMB_ANSWER_SLOT_29_WEAK,       // 48, or the weak-strike reaction while slot 29 runs
};
struct BombRule {
  uint8_t checksNoDamage;
  uint8_t fromGround;   // the reach measured from (x, 0, z)
  float reachFactor;    // of the radius
  uint8_t aboveMinus1;  // position Y at least -1.0 required
  uint8_t toPoison;     // the damage goes to the poison damage, else to the pending damage
  eBombAnswer answer;
  int16_t action;
};
int bomb(Monster* monster, const BombRule& rule, Vector3D* position, float radius, int damage);

// ---- The rows ----

// Flash rules.
extern const FlashRule kQuillfangFlash;
extern const FlashRule kQuillbeakAsyuFlash;
extern const FlashRule kSorvexaAsyuFlash;
extern const FlashRule kSlot29Flash;  // Twinhorn, Emberking
extern const FlashRule kAbyssmawFlash;
extern const FlashRule kSpikehornFlash;
// Replay rules.
extern const ReplayRule kSlot29Replay;  // Quillfang, Twinhorn, Emberking
extern const ReplayRule kQuillbeakAsyuReplay;
extern const ReplayRule kSorvexaAsyuReplay;
extern const ReplayRule kShellmarshalReplay;
extern const ReplayRule kRoarclawReplay;
extern const ReplayRule kFrostmaneReplay;
extern const ReplayRule kFuryapeReplay;
// Hit rules.
extern const HitRule kPalewyrmHit;
extern const HitRule kRockmaulHit;
extern const HitRule kSorvexaHit;  // Sorvexa, SorvexoAsyu
extern const HitRule kShellwardenHit;
extern const HitRule kRoarclawHit;
// Bomb rules.
extern const BombRule kPalewyrmBomb;
extern const BombRule kShellwardenBomb;
extern const BombRule kSpikehornBomb;
extern const BombRule kSlot29Bomb;  // Sorvexo, Sparkmane
extern const BombRule kRockmaulAsyuBomb;

// ---- Shared steps ----

// The bearing h of the local hunter seen from the monster (-359 to 359).
int localBearing(Monster* monster);
bool isInFront(int bearing);  // -70 to 70
bool isBehind(int bearing);   // 100 to 260, or -260 to -100
// The hunter's attack type is 1 or 2 (a skill or escape attack).
bool isSkillAttack(Player* hunter);
// The script time of the current script: (elapsed frames x 100 - 1) / speed.
int scriptTime(Monster* monster);
// A flash hold of n frames.
void flashHold(Monster* monster, int frames);
// A trap hold of 3 x column 14 frames.
void trapHold(Monster* monster);
// Part record 0 breaks once more (while it has breaks left): its bones, the
// counts, effect 574 at the head, then the look. countCode1 also counts the
// break for part code 1.
void breakPart0(Monster* monster, const MeshRule& look, bool countCode1);

}  // namespace monster_kinds
