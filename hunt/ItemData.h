#pragma once

#include <cstdint>

#include "engine/String.h"

// One item slot of a hunt: how many the hunter carries, the item's name and
// where its icon sits on the HUD sheet (texture slot 34, in units of two
// texture pixels; the HUD cuts a 56 x 56 source at y 160). The hunt makes
// twelve and lends them to every hunter, their weapons and the HUD, which
// read and write the words directly. Plain data: every word 0 when made,
// except the third (48), the name and the icon.
class ItemData {
 public:
  ItemData(const String& name, int iconX) : m_sName(name), m_iIconX(iconX) {}

  int32_t m_iTableValue = 0;  // set per slot from the player table
  // Filled from the saved progress by the hunter's initialize, lowered by
  // each use; the HUD shows only items above 0.
  int32_t m_iCount = 0;
  int32_t m_iThirdWord = 48;
  int32_t m_iWords[3] = {0, 0, 0};  // the hunters' and the HUD's
  String m_sName;
  int32_t m_iIconX;
};
