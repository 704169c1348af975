#pragma once

#include <cstdint>

#include "hunt/Script.h"

class Player;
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
};
