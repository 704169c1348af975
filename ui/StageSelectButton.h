#pragma once

#include <cstdint>

#include "ui/MenuButton.h"

// A quest strip of the quest selection: two layers from the texture (the
// strip and its picture), an optional indicator glyph, and a glow frame 24
// units larger on every side in the select and decide states. It shows no
// label, icon or number.
class StageSelectButton : public MenuButton {
 public:
  StageSelectButton() : MenuButton(ITEM_TYPE_PLAIN) {}

  // The second layer's source rectangle.
  void setClipRect2(int x, int y, int w, int h);
  void draw();

  // ---- Fields, after those of MenuButton ----

  int32_t m_iIndicator = 0;  // glyph 288 - 24 k of row 376; 0 none; written by owners
  int32_t m_iClip2X = 0;
  int32_t m_iClip2Y = 0;
  int32_t m_iClip2W = 0;
  int32_t m_iClip2H = 0;
};
