/*
 * Draws the button's sprite, then the glow on a wider rectangle, both at the button's own scale.
 */
#include "ui/LevelSelectButton.h"

namespace {
constexpr int32_t kGlowMargin = 8;
}

void LevelSelectButton::draw() {
  if (m_graphics == nullptr) return;
  Image::draw();
  drawGlow(m_iEffectTextureNum, m_iDrawX - kGlowMargin, m_iDrawY - kGlowMargin,
           m_iDrawW + 2 * kGlowMargin, m_iDrawH + 2 * kGlowMargin, m_fScaleX, m_fScaleY);
}
