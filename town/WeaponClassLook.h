#pragma once

#include "ui/MenuButton.h"

// How the town screens show a weapon, by its class (weapon column 3: 1 great
// sword, 2 sword and shield, 3 dual blades, 4 hammer, 5 lance, 6 gunlance,
// 7 bow): its icon on tiles and rows, the action table its model and the
// hunter play (the table of the class's weapon motions), the still pose of
// the hunter holding it (the equipment overview), the pose that presents the
// weapon alone (the weapon change and the weapon shop) with its scale, the
// model parts beyond part 0 that a preview switches, and the town kind the
// class belongs to (the weapon change's and the shops' pages).
//
// A preview passes part 0 and the extra parts to
// Figure::setIndexBufferDrawFlagFromID(id, 1, true); bit 1 hides a part, so
// part 0 (the weapon on the back) and the class's alternates go, and the
// weapon shows as held.
struct WeaponClassLook {
  static constexpr int kMaxExtraParts = 4;

  int weaponClass;
  int townKind;  // 0 sword and shield, 1 great sword, 2 dual blades, 3 hammer, 4 lances, 5 bow
  MenuButton::eIconID icon;  // a cell of the item icon sheet
  const char* actionTable;   // "skarnh/we/mca/m_we_NN"
  int poseAction;            // the hunter holding the weapon, at poseFrame
  int poseFrame;
  int displayAction;   // the weapon presented alone, at frame 0
  float displayScale;  // 0: the figure keeps its scale
  int extraPartCount;
  int extraParts[kMaxExtraParts];
};

// The look of a class; a class outside 1 to 7 (a damaged table) looks like
// the sword and shield, town kind 0, which every other value maps to.
const WeaponClassLook& weaponClassLook(int weaponClass);
