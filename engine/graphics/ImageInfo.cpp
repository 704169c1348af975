/*
 * Holds a source rectangle and anchor flags, works out where the image goes and passes the draw to
 * the graphics context. Both draws share getDstRect, so the image is drawn at its source size.
 */
#include "engine/graphics/ImageInfo.h"

#include "engine/graphics/GraphicsMC.h"

void ImageInfo::setTexture(GraphicsMC* graphics, int slot) {
  m_graphics = graphics;
  m_iTextureSlot = slot;
}

void ImageInfo::setSrc(int x, int y, int w, int h) {
  m_iSrcX = x;
  m_iSrcY = y;
  m_iSrcW = w;
  m_iSrcH = h;
}

void ImageInfo::setImageFlag(int bits, bool on) {
  // Only the given bits change; the other anchor flags keep their state.
  if (on) {
    m_iFlags |= bits;
  } else {
    m_iFlags &= ~bits;
  }
}

ImageInfo::Rect* ImageInfo::getDstRect(int x, int y, Rect* rect) {
  rect->w = m_iSrcW;
  rect->h = m_iSrcH;
  // Centring wins when both horizontal flags are set. A width of 33 at x = 100 starts at 84, since
  // 33 / 2 is 16.
  if (m_iFlags & kAnchorCentreX) {
    rect->x = x - m_iSrcW / 2;
  } else if (m_iFlags & kAnchorRight) {
    rect->x = x - m_iSrcW;
  } else {
    rect->x = x;
  }
  if (m_iFlags & kAnchorCentreY) {
    rect->y = y - m_iSrcH / 2;
  } else if (m_iFlags & kAnchorBottom) {
    rect->y = y - m_iSrcH;
  } else {
    rect->y = y;
  }
  return rect;
}

void ImageInfo::draw(int x, int y) {
  // The slot is -1 until setTexture is called.
  if (m_graphics == nullptr || m_iTextureSlot < 0) return;
  Rect dst;
  getDstRect(x, y, &dst);
  m_graphics->drawImage(dst.x, dst.y, dst.w, dst.h, 0.0f, m_iTextureSlot, m_iSrcX, m_iSrcY, m_iSrcW,
                        m_iSrcH, MCAppearance::eTextureFilterNearest);
}

void ImageInfo::draw(int x, int y, MCTextureTable* table) {
  if (m_graphics == nullptr) return;
  Rect dst;
  getDstRect(x, y, &dst);
  m_graphics->drawImage(dst.x, dst.y, dst.w, dst.h, 0.0f, table, m_iSrcX, m_iSrcY, m_iSrcW, m_iSrcH,
                        MCAppearance::eTextureFilterNearest);
}
