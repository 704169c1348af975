/*
 * Packs four colour bytes into one word: 255, 128, 0, 255 becomes 0xFF8000FF.
 */
#include "engine/graphics/IGraphics.h"

void IGraphics::setColorRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  m_uColor = static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 |
             static_cast<uint32_t>(b) << 8 | static_cast<uint32_t>(a);
}

unsigned int IGraphics::getColorRGBA() { return m_uColor; }
