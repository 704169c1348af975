#pragma once

// The seven weapon kinds a hunter fights with. The hunt keeps them as plain
// numbers (the battle globals, the weapon class of the weapon database maps
// onto them), so the enumeration converts to int.
enum eWeaponType : int {
  WEAPON_TYPE_CLAYMORE = 0,
  WEAPON_TYPE_SWORD = 1,
  WEAPON_TYPE_BOW = 2,
  WEAPON_TYPE_HAMMER = 3,
  WEAPON_TYPE_LANCE = 4,
  WEAPON_TYPE_GUNLANCE = 5,
  WEAPON_TYPE_TWOSWORD = 6,
  WEAPON_TYPE_COUNT = 7,
};
