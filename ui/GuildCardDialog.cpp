/*
 * Draws the hunter's card from two contexts of its own, one for the window texture and one for the
 * text fields. The constructor creates both. setString() stores a field and renders its text into
 * the slot with the same index as its id, and draw() then lays out window, separator and fields.
 * Position, slide and fade come from the Image state, so the card moves as one piece.
 */
#include "ui/GuildCardDialog.h"

#include <new>

#include "engine/graphics/GraphicsMC.h"
#include "ui/DialogResources.h"
#include "ui/WidgetMath.h"

namespace {

struct Place {
  int x, y;
};

const Place kFieldPlaces[GuildCardDialog::STRING_ID_COUNT] = {
    {16, 8},   {16, 26},  {16, 44},  {16, 74},  {88, 74},   {16, 94},  {88, 94},   {16, 114},
    {88, 114}, {16, 134}, {88, 134}, {16, 158}, {160, 158}, {16, 178}, {160, 178},
};

// The fields are measured at this size whatever the card's font size.
constexpr int kMeasureSize = 13;
// The separator: 0.92 of the card's width, 70 units below its top.
constexpr float kLineWidthFactor = 0.92f;
constexpr float kLineDepth = 70.0f;

}  // namespace

void GuildCardDialog::fieldPlace(int id, int* x, int* y) {
  if (id < 0 || id >= STRING_ID_COUNT) {
    *x = *y = 0;
    return;
  }
  *x = kFieldPlaces[id].x;
  *y = kFieldPlaces[id].y;
}

GuildCardDialog::GuildCardDialog() { initTextures(); }

GuildCardDialog::~GuildCardDialog() {
  delete m_windowGraphics;
  m_windowGraphics = nullptr;
}

void GuildCardDialog::initTextures() {
  // The old contexts are deleted first, so that a repeated call does not leak them. Text already
  // rendered goes with them and has to be set again.
  delete m_textGraphics;
  m_textGraphics = new (std::nothrow) GraphicsMC();
  if (m_textGraphics != nullptr) m_textGraphics->initTextures(STRING_ID_COUNT);
  delete m_windowGraphics;
  const char* const names[] = {dialog::kCardTexture};
  m_windowGraphics = dialog::makeWindowGraphics(1, names, 1);
}

void GuildCardDialog::setString(String text, eStringID id) {
  // Because an empty text is ignored, a field cannot be cleared this way and keeps its former
  // text.
  if (text.length() == 0 || id < 0 || id >= STRING_ID_COUNT) return;
  m_sStrings[id] = text;
  createString(m_sStrings[id], id, &m_iStrWidths[id], &m_iStrHeights[id], kMeasureSize);
}

void GuildCardDialog::draw() {
  // m_graphics acts as a switch here: without it even the window, which has its own context, is
  // not drawn.
  if (m_graphics == nullptr || !m_bVisible) return;
  if (m_windowGraphics != nullptr) {
    drawWindow(m_windowGraphics, m_bPlainBlend, 0, 0, 264, 368, 208);
    // The separator is centred on the unscaled card and follows its scale.
    m_windowGraphics->setColorRGBA(255, 255, 255, static_cast<unsigned char>(currentAlpha()));
    const int32_t cardW = widget::truncToInt(static_cast<float>(m_iDrawW) * m_fScaleX);
    const int32_t lineW = widget::truncToInt(static_cast<float>(cardW) * kLineWidthFactor);
    const int32_t lineY =
        widget::truncToInt(static_cast<float>(m_iDrawY + m_iSlideY) + m_fScaleY * kLineDepth);
    m_windowGraphics->fillRect(widget::centredStart(m_iDrawX, m_iSlideX, lineW, m_iDrawW), lineY,
                               lineW, 1);
  }

  const int32_t textAlpha = currentTextAlpha();
  // The places passed on follow the slide but not the scale, unlike the window and the line.
  for (int id = 0; id < STRING_ID_COUNT; ++id) {
    drawText(m_sStrings[id], m_iDrawX + kFieldPlaces[id].x + m_iSlideX,
             m_iDrawY + kFieldPlaces[id].y + m_iSlideY + m_iFontSize, textAlpha, false,
             STRING_POS_W_CENTER, STRING_POS_H_MIDDLE);
  }
}
