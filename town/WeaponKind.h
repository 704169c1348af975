#pragma once

// The town's six weapon kinds, the pages of the weapon change and of the
// weapon shop: 0 sword and shield, 1 great sword, 2 dual blades, 3 hammer,
// 4 lances and gunlances together, 5 bow (an order of their own, neither the
// weapon table's classes nor eWeaponType). Each kind lists a run of weapon
// table rows from its first row; the lance page alternates lances (rows 108
// on) and gunlances (rows 122 on) and lists one weapon more. The edition
// decides how many weapons a page lists and which kinds the page arrows
// offer.
namespace weaponkind {

constexpr int kKindCount = 6;
constexpr int kLances = 4;

// The kind's first weapon table row (27, 0, 54, 81, 108, 136); -1 outside
// 0 to 5.
int firstRow(int kind);
// The weapon table row of the kind's j-th weapon.
int candidateRow(int kind, int j);
// How many items a town list offers in the edition: 13, 17, 21 or 27 for
// editions 1 to 4 (13 for any other value); the armour lists take it as it
// is.
int editionListLength(int edition);
// How many weapons the kind's page lists in the edition: the edition's
// length, one more for the lances.
int candidateCount(int kind, int edition);
// How many kinds the edition offers, 0 to n + 1 for edition n (three for
// any value outside 1 to 4).
int kindCount(int edition);
// The kind a page arrow leads to: one lower or higher, wrapping within the
// edition's kinds.
int previousKind(int kind, int edition);
int nextKind(int kind, int edition);
// The kind's name: text 791 + kind.
int titleText(int kind);
// The last weapon used of the kind (PlayerDataManager's record), -1
// outside 0 to 5.
int lastWeapon(int kind);

}  // namespace weaponkind
