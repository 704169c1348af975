/*
 * Draws the button in passes from one texture number: the inherited sprite, a second layer, an
 * optional glyph, then the glow. draw() takes the second layer's source rectangle from what
 * setClipRect2 last stored, so the owner sets that before the first draw; until then it is empty.
 */
#include "ui/StageSelectButton.h"

#include "engine/graphics/GraphicsMC.h"

namespace {
constexpr int32_t kGlowMargin = 24;
}

void StageSelectButton::setClipRect2(int x, int y, int w, int h) {
  m_iClip2X = x;
  m_iClip2Y = y;
  m_iClip2W = w;
  m_iClip2H = h;
}

void StageSelectButton::draw() {
  if (m_graphics == nullptr) return;
  Image::draw();
  // The second layer, in the colour the sprite left set.
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  const int32_t alpha = currentAlpha();
  m_graphics->setColorRGBA(
      static_cast<unsigned char>(m_iColorR), static_cast<unsigned char>(m_iColorG),
      static_cast<unsigned char>(m_iColorB), static_cast<unsigned char>(alpha));
  drawScaled(m_graphics, m_iTextureNum, m_iClip2X, m_iClip2Y, m_iClip2W, m_iClip2H);
  if (m_iIndicator != 0) {
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(
        static_cast<unsigned char>(m_iColorR), static_cast<unsigned char>(m_iColorG),
        static_cast<unsigned char>(m_iColorB), static_cast<unsigned char>(alpha));
    // The glyphs are read right to left in steps of 24: indicator 1 starts at x 264, 2 at 240, 12
    // at 0.
    m_graphics->drawImage(m_iDrawX + 40 + m_iSlideX, m_iDrawY + 12 + m_iSlideY, 24, 32, 0.0f,
                          m_iTextureNum, 288 - 24 * m_iIndicator, 376, 24, 32,
                          MCAppearance::eTextureFilterNearest);
  }
  // The frame grows and shrinks with the strip itself, not with the glow's
  // own scale.
  drawGlow(m_iTextureNum, m_iDrawX - kGlowMargin, m_iDrawY - kGlowMargin,
           m_iDrawW + 2 * kGlowMargin, m_iDrawH + 2 * kGlowMargin, m_fScaleX, m_fScaleY);
}
