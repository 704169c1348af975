#pragma once

#include <cstdint>

class Monster;

// The frame and drawing pattern every monster kind puts around the base's
// (Monster::motion, Monster::draw), one row of rules per kind (variants use
// their base kind's): the HUD's map icon, the mesh changes of the break
// events and of the weak look, the enraged effect, the ground marker, and the
// table-made kind rules (burrowing, armour from the script, the ground height
// fix). A kind's motion is, in this order: its own pre-steps, Monster::motion,
// runPattern (and Quillbeak's retreat just before it), its own post-steps.
//
// The pattern allocates nothing: it only reads and writes the monster and
// asks the effect pool for the enraged effect.
namespace monster_kinds {

// A mesh part change: hide part p is p + 1, show part p is -(p + 1); 0 ends.
constexpr int8_t hide(int part) { return static_cast<int8_t>(part + 1); }
constexpr int8_t show(int part) { return static_cast<int8_t>(-(part + 1)); }
struct MeshChange {
  int8_t steps[4];
};

// What a case of a mesh rule tests, on the parts as they stand before its
// change.
enum eMeshTest : uint8_t {
  MESH_TEST_NONE = 0,    // no case
  MESH_TEST_ALWAYS,      // the last "else"
  MESH_TEST_HIDDEN,      // the part is hidden
  MESH_TEST_SHOWN,       // the part is shown
  MESH_TEST_NOT_ENRAGED  // the monster is not enraged
};
struct MeshCase {
  eMeshTest test;
  int8_t part;
  MeshChange change;
};

// The changes of one break event (or of the weak look): the plain changes,
// then the first case whose test holds.
constexpr int kWeakLook = 100;  // the event of the weak look
struct MeshRule {
  int16_t event;  // a break value, or kWeakLook; 0 ends the kind's rules
  MeshChange plain;
  MeshCase cases[3];
};

// Building the rules: change(hide(0), show(1)); on(11, change(...)) for plain
// changes; on(11, ifHidden(0, change(...)), otherwise(change(...))) for cases.
constexpr MeshChange change(int8_t a, int8_t b = 0, int8_t c = 0, int8_t d = 0) {
  return MeshChange{{a, b, c, d}};
}
constexpr MeshCase ifHidden(int part, MeshChange c) {
  return MeshCase{MESH_TEST_HIDDEN, static_cast<int8_t>(part), c};
}
constexpr MeshCase ifShown(int part, MeshChange c) {
  return MeshCase{MESH_TEST_SHOWN, static_cast<int8_t>(part), c};
}
constexpr MeshCase ifNotEnraged(MeshChange c) { return MeshCase{MESH_TEST_NOT_ENRAGED, -1, c}; }
constexpr MeshCase otherwise(MeshChange c) { return MeshCase{MESH_TEST_ALWAYS, -1, c}; }

constexpr MeshRule on(int event, MeshChange plain) {
  return MeshRule{static_cast<int16_t>(event), plain, {}};
}
constexpr MeshRule on(int event, MeshCase a, MeshCase b, MeshCase c = {}) {
  return MeshRule{static_cast<int16_t>(event), {}, {a, b, c}};
}
constexpr MeshRule on(int event, MeshChange plain, MeshCase a, MeshCase b) {
  return MeshRule{static_cast<int16_t>(event), plain, {a, b, {}}};
}

struct FrameRules {
  int8_t battleId;  // the base kind's battle id
  int8_t mapIcon;
  int8_t effectBone;   // the enraged effect's bone; -1: no enraged effect
  float markerFactor;  // ground marker scale over the monster's; below 0: left alone
  uint8_t markerHiddenWhileBurrowed;
  uint8_t burrows;  // the burrowed flag kept: position Y below the depth
  float burrowDepth;
  uint8_t quietWhileBurrowed;  // no enraged effect while burrowed (the countdown falls on)
  uint8_t armourFromScript;    // every sphere armoured while timer slot 5 runs
  uint8_t groundFix;           // position Y exactly 1.0 becomes 1.5
  uint8_t breakClearsSlot18;   // each break event's change clears timer slot 18
  int8_t noBounceParts[3];     // once all these are hidden the no-bounce flag is set; -1 none
  MeshRule meshRules[5];
};

// The rules of a base kind's battle id (ids of variants and others give row
// 0's).
const FrameRules& frameRules(int battleId);

// Steps 3 to 8 of a kind's frame after Monster::motion (the map icon, the
// break event's changes, burrowing and armour, the weak look, the enraged
// effect, the ground fix). weakLookApplied is the kind's member, or none for
// a kind without a weak look.
void runPattern(Monster* monster, const FrameRules& rules, uint8_t* weakLookApplied);
// The marker's scale, then Monster::draw.
void drawPattern(Monster* monster, const FrameRules& rules);

// A mesh part is hidden (Figure::getIndexBufferDrawFlagFromID with bit 1).
bool isPartHidden(Monster* monster, int part);
// The changes one rule makes.
void applyMeshChange(Monster* monster, const MeshChange& change);
void applyMeshRule(Monster* monster, const MeshRule& rule);

}  // namespace monster_kinds
