#pragma once

// The hunt tests' readable figures and tables, without the test framework,
// so that the JVM exercises share them: a hunter of ten bones (hips, chest,
// head, feet, hands, back), effect figures of seven bones in a row with one
// part per id, a ring of 18 star parts, a shadow, an arena floor with
// pillars and its floating stone, their motions, and the armour and player
// tables' descriptions for the fixture tool.

#include <cmath>
#include <cstdint>
#include <string>

#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmShapes.h"

namespace huntscene {

// ---- Models ----

// A part's ambient colour: the diffuse colour at a third, so that the
// hunt's bright ambient light shades rather than washes out.
inline uint32_t shadeOf(uint32_t diffuse) {
  uint32_t out = diffuse & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) out |= (((diffuse >> shift) & 0xFFu) / 3u) << shift;
  return out;
}

// A hunter standing on the ground: bone 0 the hips (height 8), 1 the chest,
// 2 the head, 3 the left foot, 4 and 5 the hands, 6 the right foot, 7 a
// spare above the head, 8 the back, 9 the hips again. Parts 0 to 4: body,
// head, legs, arms, backpack.
inline McmModel hunterModel(uint32_t body = 0xFF3070D0u) {
  McmModel m;
  m.userId = 1;
  m.name = "hunter";
  const McmVec3 bones[10] = {{0, 8, 0}, {0, 5, 0},     {0, 5, 0}, {-2, -7.5f, 0}, {-4, 2, 0},
                             {4, 2, 0}, {2, -7.5f, 0}, {0, 4, 0}, {0, 1, -2},     {0, 0, 0}};
  const int parents[10] = {-1, 0, 1, 0, 1, 1, 0, 2, 1, 0};
  for (int i = 0; i < 10; ++i) {
    McmBone bone;
    bone.userId = 100 + i;
    bone.parent = parents[i];
    bone.rest.translation = bones[i];
    m.bones.push_back(bone);
  }
  McmPart torso, head, legs, arms, pack;
  torso.userId = 0;
  torso.diffuse = body;
  addMcmBox(m, torso, {0, 0, 0}, {6, 9, 3.5f}, 1);
  head.userId = 1;
  head.diffuse = 0xFF90C0F0u;
  addMcmBox(m, head, {0, 1, 0}, {3.5f, 3.5f, 3.5f}, 2);
  legs.userId = 2;
  legs.diffuse = 0xFF404060u;
  addMcmBox(m, legs, {0, 3.5f, 0}, {2, 8, 2}, 3);
  addMcmBox(m, legs, {0, 3.5f, 0}, {2, 8, 2}, 6);
  arms.userId = 3;
  arms.diffuse = body;
  addMcmBox(m, arms, {0, -2, 0}, {1.6f, 6, 1.6f}, 4);
  addMcmBox(m, arms, {0, -2, 0}, {1.6f, 6, 1.6f}, 5);
  pack.userId = 4;
  pack.diffuse = 0xFF2050A0u;
  addMcmBox(m, pack, {0, 0, 0}, {4, 5, 1.5f}, 8);
  m.parts = {torso, head, legs, arms, pack};
  for (McmPart& part : m.parts) part.ambient = shadeOf(part.diffuse);
  return m;
}

// An effect figure: seven bones in a row along +x (bone i at x = 2i), and
// `parts` flat squares facing +z with user ids 0, 1, ..., square k on bone
// k mod 7, in the colour, blended by the mode (1 adds, 0 blends by alpha).
inline McmModel effectModel(int parts, uint32_t colour, float size = 2.0f, int blend = 1) {
  McmModel m;
  m.userId = 2;
  m.name = "effect";
  for (int i = 0; i < 7; ++i) {
    McmBone bone;
    bone.userId = 200 + i;
    bone.parent = i == 0 ? -1 : i - 1;
    bone.rest.translation = McmVec3{i == 0 ? 0.0f : 2.0f, 0, 0};
    m.bones.push_back(bone);
  }
  for (int k = 0; k < parts; ++k) {
    McmPart part;
    part.userId = k;
    part.diffuse = colour;
    part.properties = 0x418 | 0x40;
    part.ambient = colour;  // effects take their colour from the white ambient light
    part.cullingMode = 2;
    part.blendMode = blend;
    addMcmBox(m, part, {0, 0, 0}, {size, size, 0.2f}, k % 7);
    m.parts.push_back(part);
  }
  return m;
}

// A ring of 18 small star parts (ids 0 to 17) in the x-z plane, radius 1.2
// (the stun effect is drawn at scale 8), part i at 20 x i degrees.
inline McmModel starRing() {
  McmModel m;
  m.userId = 3;
  m.name = "stars";
  McmBone root;
  root.userId = 300;
  m.bones.push_back(root);
  for (int i = 0; i < 18; ++i) {
    McmPart star;
    star.userId = i;
    star.diffuse = 0xFF30E0FFu;
    star.ambient = star.diffuse;
    const float a = static_cast<float>(i) * 20.0f * 3.14159265f / 180.0f;
    addMcmBox(m, star, {1.2f * std::sin(a), 0, 1.2f * std::cos(a)}, {0.35f, 0.35f, 0.35f}, 0);
    m.parts.push_back(star);
  }
  return m;
}

// A foot shadow: a dark flat square 3 across, lying on the ground.
inline McmModel shadowModel() {
  McmModel m;
  m.userId = 6;
  m.name = "shadow";
  McmBone root;
  root.userId = 600;
  m.bones.push_back(root);
  McmPart shadow;
  shadow.userId = 0;
  shadow.diffuse = 0xA0101818u;
  shadow.ambient = shadow.diffuse;
  shadow.blendMode = 0;
  addMcmBox(m, shadow, {0, 0, 0}, {3, 0.05f, 3}, 0);
  m.parts.push_back(shadow);
  return m;
}

// The arena: a floor 600 across (part 0), a ring of pillars at 280 (part 1)
// and a raised centre (part 2).
inline McmModel arenaModel() {
  McmModel m;
  m.userId = 4;
  m.name = "arena";
  McmBone root;
  root.userId = 400;
  m.bones.push_back(root);
  McmPart floor, pillars, centre;
  floor.userId = 0;
  floor.diffuse = 0xFF3A8A4Au;
  addMcmBox(m, floor, {0, -1, 0}, {600, 2, 600}, 0);
  pillars.userId = 1;
  pillars.diffuse = 0xFF707888u;
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
    addMcmBox(m, pillars, {300.0f * std::sin(a), 20, 300.0f * std::cos(a)}, {14, 40, 14}, 0);
  }
  centre.userId = 2;
  centre.diffuse = 0xFF5A7A3Au;
  addMcmBox(m, centre, {0, 0.2f, 0}, {60, 0.4f, 60}, 0);
  m.parts = {floor, pillars, centre};
  for (McmPart& part : m.parts) part.ambient = shadeOf(part.diffuse);
  return m;
}

// The arena's second figure: a stone that bobs up and down with its action
// (bone 0 from height 30 to 40).
inline McmModel stoneModel() {
  McmModel m;
  m.userId = 5;
  m.name = "stone";
  McmBone root;
  root.userId = 500;
  root.rest.translation = McmVec3{60, 30, -60};
  m.bones.push_back(root);
  McmPart stone;
  stone.userId = 0;
  stone.diffuse = 0xFFB0A080u;
  addMcmBox(m, stone, {0, 0, 0}, {16, 10, 16}, 0);
  stone.ambient = shadeOf(stone.diffuse);
  m.parts.push_back(stone);
  return m;
}

inline McaAction stoneAction() {
  McaAction a;
  a.maxFrame = 20.0f;
  McaTrack t;
  t.bone = 0;
  McaKey k0, k1;
  k0.frame = 0.0f;
  k0.pose.translation = McmVec3{60, 30, -60};
  k1.frame = 20.0f;
  k1.pose.translation = McmVec3{60, 40, -60};
  t.keys = {k0, k1};
  a.tracks.push_back(t);
  return a;
}

// An animation of `frames` frames that keeps every bone at rest.
inline McaAction stillAction(float frames) {
  McaAction a;
  a.maxFrame = frames;
  return a;
}

// ---- Tables ----

// The armour database: 27 rows of 24 columns (id, two texts, defence,
// spare, resistances fire, water, thunder, ice, dragon, three skills,
// materials, price, the body model and texture, the bow's).
inline std::string armourColumns() {
  return "columns s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 s2 t16 t16 t16 t16\n";
}
// One armour row: defence, the five resistances, the three skills.
inline std::string armourRow(int id, int defence, const int (&resist)[5], const int (&skills)[3]) {
  std::string row = std::to_string(id) + " 0 0 " + std::to_string(defence) + " 0";
  for (int r : resist) row += " " + std::to_string(r);
  for (int s : skills) row += " " + std::to_string(s);
  row += " -1 0 -1 0 -1 0 100 pl_body pl_t00 pl_body pl_b00\n";
  return row;
}

// The player table "skarnh/script/player/player.dat": five signed columns.
inline std::string playerColumns() { return "columns s4 s4 s4 s4 s4\n"; }

}  // namespace huntscene
