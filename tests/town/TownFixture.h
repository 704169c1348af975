#pragma once

// The files the town screens read, written for their tests without a JVM
// (on every target, 32-bit ARM included) by the fixture writers: the weapon,
// armour and skill databases, a model per weapon class and the hunter's body
// (and a bow user's body), the weapon classes' action tables and the
// hunter's, and the weapons' and armours' textures. Everything is small and
// made to be told apart in the stand-in's record:
//
// - a weapon model (one per class: "gs01", "ss01", "db01", "hm01", "ln01",
//   "gl01", "bw01") has six parts with user ids 0 to 5; a body ("body",
//   "bowbody") two, 0 and 1. The file's stored name is its resource name.
// - action k of the table of weapon class c has the last frame 100 c + k
//   (the hunter's own table "skarnh/pl/m_pl": 900 + k); the weapon tables
//   have 28 actions, the hunter's 34.
// - every texture is 4 texels wide and as high as its code, unique per name
//   (textureCode).
//
// The weapon rows follow the game's layout (classes by row range, names
// 35 + id and descriptions 198 + id), with elements where the tests need
// them: weapon 28 thunder 150, 29 ice 160, 30 element kind 0, 31 fire 120,
// 32 fire 90; every other weapon has none (kind 1, value 0). Attack 100 +
// 10 x id. Armour a: defence 40 + 4a; resistances (fire, water, thunder,
// ice, dragon) (0, 0, 0, 0, 0) for 0, (3, 0, -2, 1, 10) for 1, (a % 5 - 2,
// ...) otherwise; skills -1 for 0, (12, -1, -1) for 1, (13, 14, 15) from 2.
// Skill s is named by text 598 + s % 12.

#include <string>

namespace towntest {

// Writes every file under folder (the resource folder, ending in "/");
// false with *error when one cannot be written.
bool writeTownFiles(const std::string& folder, std::string* error);

// The code of a texture resource name (its height in texels), 0 for a name
// the fixture does not write.
int textureCode(const std::string& name);

// The model name of a weapon class 1 to 7.
std::string weaponModelOfClass(int weaponClass);
// The last frame of action k of weapon class c's table (0 < c < 8), or of
// the hunter's table (c = 0).
float actionCode(int weaponClass, int k);

}  // namespace towntest
