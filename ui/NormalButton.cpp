/*
 * Draws a button in one of two looks, picked by its state, and moves that state forward. The
 * normal state goes through the image part, select and decide share the second source rectangle,
 * and the label comes last so that it lies on top.
 */
#include "ui/NormalButton.h"

#include "engine/graphics/GraphicsMC.h"

void NormalButton::setClipRectSelect(int x, int y, int w, int h) {
  m_iClipSelectX = x;
  m_iClipSelectY = y;
  m_iClipSelectW = w;
  m_iClipSelectH = h;
}

// The else holds one call to one step; with two separate tests a normal button would go straight
// through to decide.
void NormalButton::setNextState() {
  if (m_iState == STATE_NORMAL) {
    m_iState = STATE_SELECT;
  } else if (m_iState == STATE_SELECT) {
    m_iState = STATE_DECIDE;
  }
}

void NormalButton::draw() {
  if (m_graphics == nullptr) return;
  if (m_iState == STATE_NORMAL) {
    Image::draw();
  } else {
    // The selected look keeps its size through an expand animation; the
    // last alpha stays that of the last plain draw.
    m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
    m_graphics->setColorRGBA(
        static_cast<unsigned char>(m_iColorR), static_cast<unsigned char>(m_iColorG),
        static_cast<unsigned char>(m_iColorB), static_cast<unsigned char>(currentAlpha()));
    m_graphics->drawImage(m_iDrawX + m_iSlideX, m_iDrawY + m_iSlideY, m_iDrawW, m_iDrawH, m_fRotate,
                          m_iTextureNum, m_iClipSelectX, m_iClipSelectY, m_iClipSelectW,
                          m_iClipSelectH, MCAppearance::eTextureFilterNearest);
  }
  drawString(true);
}
