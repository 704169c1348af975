#pragma once

#include <cstdint>

#include "ui/MenuButton.h"

// A level strip of the level selection: the sprite and, in the select and
// decide states, a glow frame 8 units larger on every side cut from a
// texture slot of its own. It shows no label.
class LevelSelectButton : public MenuButton {
 public:
  LevelSelectButton() : MenuButton(ITEM_TYPE_PLAIN) {}

  // The texture slot the glow frame is cut from.
  void setEffectTextureNum(int slot) { m_iEffectTextureNum = slot; }
  void draw();

  // ---- Fields, after those of MenuButton ----

  int32_t m_iEffectTextureNum = 0;
};
