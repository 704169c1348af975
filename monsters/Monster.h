#pragma once

#include <cstdint>

#include "hunt/Script.h"
#include "weapons/Weapon.h"

class Effect;
class Player;
class Sphere;
struct Vector3D;

// The base of the one large monster of a hunt: a frame-script figure whose
// behaviour is its script, with the hunters it targets, hit spheres, hit
// points in divisions, breakable parts and status build-ups. The 26 kinds
// derive from it (monsters/kinds); the hunt builds the kind of the battle
// monster id, holds it as a Monster and deletes it through the virtual
// destructor. The hunters, the camera and the managers stay the hunt's.
class Monster : public Script {
 public:
  Monster();
  ~Monster() override;

  void draw() override;
  void motion() override;
  void setData(Vector3D* target, float value, float angle) override;
  // The per-hunt set-up: the kind's model, action table and texture (figure
  // slot 4, action-table slot 1, texture slot 4), its status table, its life
  // (doubled in co-op), spheres and parts. It relies on the co-op flag, the
  // graphics, the hunters and the HUD being set before.
  virtual void initialize();
  virtual void initializeEffectList();
  // The monster's sound list, into the cues from 54 up.
  virtual void initializeSoundList();

  // Hunter i (0 to 3), not owned.
  void setPlayer(Player* player, int i);
  // The floating damage numbers.
  void damageDraw();
  // Sets the re-target flag to the bool (the int is not used).
  void setTeamActionEnd(int unused, bool retarget);
  int getPartDestroy(int part);  // part 0 to 7
  int getDestructionScore();
  int getDestructionRunk();  // 0 best to 4
  int getDesPartsCount(int part);
  // What is left of the current HP division, in percent (0 or more).
  float getPerHpGauge();
  // A flash bomb at the position dazzles the monster within the radius.
  virtual void flashDamage(Vector3D* position, float radius);

  // A hit of a hunter's weapon or of an effect the hunter owns; non-zero
  // when it landed.
  virtual int damage(Player* attacker, Sphere* sphere, Weapon::eElement element, int power,
                     Weapon::eElement2 element2, int power2, float critical, int attackSerial,
                     bool last);
  virtual int bakudanDamage(Vector3D* position, float radius, int damage);
  // A trap effect: non-zero once it has caught the monster.
  int wanaDamage(Effect* trap, float radius);
  // Queues the action for the next frame.
  void changeNextAction(int action);

  // ---- Fields the hunt sets or reads directly ----

  uint8_t m_bCoop = 0;           // a copy of the hunt's co-op flag, set while loading
  uint8_t m_bDefeated = 0;       // damage reached the life with no HP division left
  uint8_t m_bDefeatAllowed = 0;  // single play: the shared copies below are current
  uint8_t m_bNoDamage = 0;       // the damage lock: set by a loss, cleared by the revival
  int32_t m_iStunTimer = 0;      // above 0 while stunned
  int32_t m_iDivisionsLeft = 0;  // HP divisions left
  int32_t m_iDivisionCount = 0;  // HP divisions at the start
  int32_t m_iDivisionSize = 0;   // hit points per division
  int32_t m_iStunPoint = 0;      // shown as the hammer's stun pips
  uint8_t m_bRetarget = 0;       // asks for a new target
  int32_t m_iNextAction = 0;     // the action changeNextAction queued
  uint8_t m_bNextAction = 0;     // an action is queued
  int32_t m_iPendingDamage = 0;  // this device's damage of the frame
  int32_t m_iPendingPoison = 0;  // and its status build-ups
  int32_t m_iPendingParalysis = 0;
  int32_t m_iAppliedDamage = 0;  // the shared copies
  int32_t m_iAppliedPoison = 0;
  int32_t m_iAppliedParalysis = 0;
  int32_t m_iPartDamage[8] = {};  // the shared part-break states

  // ---- Fields the hunters and effects read or write directly ----

  uint8_t m_bRoarDone = 0;  // a roar effect has reached the local hunter
  // Set at initialisation; while it is clear the hunters are not pushed out
  // of the body.
  uint8_t m_bPushOut = 0;
  int32_t m_iHoldTimer = 0;  // above 0 while a trap holds the monster
  // Status row 1 columns 128 and 129 divided by 10: the body circle's centre
  // ahead of the monster along its heading, and its radius.
  float m_fBodyCenterOffset = 0.0f;
  float m_fBodyRadius = 0.0f;
  // The position before this frame's move (the arena's wall slide walks
  // from it); owned.
  Vector3D* m_positionCopy = nullptr;
};
