/*
 * Measures a line of text, works out where it belongs in the image's box and hands it to the
 * host's text view on each draw. Changing the text, font or size leads through measure() to
 * createString(), which stores the host's width and puts the ticker back to rest. draw() shows the
 * sprite first, then drawString() turns the position codes into an anchor point, advances the
 * ticker and passes on colour, opacity and size. The measured width must be current, since it
 * decides whether the ticker moves.
 */
#include "ui/ImageString.h"

#include <new>

#include "data/OptionData.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/SKIF.h"
#include "ui/WidgetMath.h"

const char* const ImageString::kFontJapanese = "HiraKakuProN-W6";
const char* const ImageString::kFontLatin = "Helvetica-Bold";

namespace {

// The rest before a ticker starts to scroll, in drawn frames, and where a
// text that has scrolled out on the left comes back in.
constexpr int32_t kTickerRestFrames = 30;
constexpr int32_t kTickerReentryX = 480;

}  // namespace

ImageString::ImageString() {
  setDefaultFont();
  initTextures();
}

ImageString::~ImageString() { delete m_textGraphics; }

// The slots go with the old context. If the allocation fails the pointer is null, and
// createString() tests for that.
void ImageString::initTextures() {
  delete m_textGraphics;
  m_textGraphics = new (std::nothrow) GraphicsMC();
  if (m_textGraphics != nullptr) m_textGraphics->initTextures(5);
}

void ImageString::setString(String text) {
  m_sString = text;
  measure();
}

void ImageString::setFont(String font) {
  m_sFont = font;
  measure();
}

void ImageString::setFontSize(int size) {
  m_iFontSize = size;
  measure();
}

void ImageString::setDefaultFont() {
  const int language = OptionData::getInstance()->getLanguage();
  const bool ideographic =
      language == LANGUAGE_JP || language == LANGUAGE_KN || language == LANGUAGE_HN;
  m_sFont = ideographic ? kFontJapanese : kFontLatin;
  measure();
}

void ImageString::setStrColor(int r, int g, int b, int a) {
  m_iStrColorR = r;
  m_iStrColorG = g;
  m_iStrColorB = b;
  m_iStrColorA = a;
}

void ImageString::setStrSKColor(Image::eImageSKColor color) {
  int r, g, b;
  if (Image::getSKColor(color, &r, &g, &b)) setStrColor(r, g, b, 255);
}

// An empty text skips the slot and leaves *height as it was. The ticker reset is shared, so
// measuring a derived widget's second label also restarts the main text's scroll.
void ImageString::createString(String text, int slot, int* width, int* height, int size) {
  if (String::stringLength(text.toCharArray(), nullptr, nullptr) > 0) {
    if (size == 0) size = m_iFontSize;
    *width = 0;
    *height = 0;
    MCTextureTable* texture = MCTextureTable::createInstanceString(text, width, height, size);
    if (m_textGraphics != nullptr) m_textGraphics->setTexture(slot, texture);
  }
  m_iTickerOffset = 0;
  m_iTickerWait = 0;
  *width = SKIF::getStingWidth(text.toCharArray(), size);
}

void ImageString::draw() {
  if (m_graphics == nullptr) return;
  Image::draw();
  drawString(true);
}

int32_t ImageString::currentTextAlpha() const {
  return widget::clampedAlpha(static_cast<float>(m_iStrColorA) * m_fAlpha);
}

// At size 18 and scale 0.5 the text is drawn at 9; the vertical scale plays no part.
int32_t ImageString::scaledFontSize() const {
  return widget::truncToInt(static_cast<float>(m_iFontSize) * m_fScaleX);
}

void ImageString::drawText(const String& text, int x, int y, int alpha, bool flag, int horizontal,
                           int vertical) const {
  SKIF::setString2DView(text.toCharArray(), scaledFontSize(), x, y, m_iStrColorR, m_iStrColorG,
                        m_iStrColorB, alpha, flag, horizontal, vertical);
}

// A hidden or empty text returns before the ticker step, so its scroll stands still.
void ImageString::drawString(bool) {
  if (m_bHidden || m_sString.length() == 0) return;
  const int32_t alpha = currentTextAlpha();

  int32_t x;
  switch (m_eStringPosW) {
    case STRING_POS_W_LEFT:
      x = m_iDrawX + 6;
      break;
    case STRING_POS_W_RIGHT:
      x = m_iDrawX + m_iDrawW;
      break;
    case STRING_POS_W_TICKER:
      x = m_iDrawX + 6 + m_iTickerOffset;
      // Only a text that does not fit its box moves: it rests, then scrolls
      // left two units a drawn frame and comes back in from the right edge
      // of the screen (without another rest).
      if (m_iDrawW <= m_iStrWidth + 7) {
        if (m_iTickerWait < kTickerRestFrames) {
          ++m_iTickerWait;
        } else {
          m_iTickerOffset -= 2;
          // For a width of 200 the offset runs to -212, which puts the text's right end 6 units
          // left of the box, and then jumps to 480.
          if (m_iTickerOffset < -10 - m_iStrWidth) m_iTickerOffset = kTickerReentryX;
        }
      }
      break;
    default:
      x = m_iDrawX + m_iDrawW / 2;
      break;
  }

  int32_t y;
  switch (m_eStringPosH) {
    case STRING_POS_H_TOP:
      y = m_iDrawY;
      break;
    case STRING_POS_H_BOTTOM:
      y = m_iDrawY + m_iDrawH;
      break;
    default:
      y = m_iDrawY + m_iDrawH / 2;
      break;
  }

  drawText(m_sString, x + m_iSlideX, y + m_iSlideY, alpha, true, m_eStringPosW, m_eStringPosH);
}

// A power of two moves on to the next one: 16 gives 32, as 18 does, and 1024 or more gives 1024.
int ImageString::getBitmapSize(int v) {
  if (v <= 1) return v;
  int size = 2;
  while (size <= v && size < 1024) size <<= 1;
  return size;
}

// An unknown tag still returns its position but leaves *colour alone, so the caller sets a default
// first.
int ImageString::indexOfColorTag(String text, int from, Image::eImageSKColor* colour) {
  const int at = text.indexOf("<#", from);
  if (at < 0) return -1;
  struct Tag {
    const char* text;
    Image::eImageSKColor colour;
  };
  static const Tag kTags[] = {
      {"<#W>", Image::SKCOLOR_WHITE},  {"<#R>", Image::SKCOLOR_RED},
      {"<#P>", Image::SKCOLOR_PINK},   {"<#G>", Image::SKCOLOR_GREEN},
      {"<#Y>", Image::SKCOLOR_YELLOW}, {"<#B>", Image::SKCOLOR_BLUE},
  };
  const String tag = text.substring(at, at + 4);
  for (const Tag& candidate : kTags) {
    if (tag == candidate.text) {
      if (colour != nullptr) *colour = candidate.colour;
      break;
    }
  }
  return at;
}
