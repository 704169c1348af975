/*
 * Adds to the text image a glow, an icon, a number and up to three further labels. The setters
 * store and measure; motion() then steps the button and its glow from one shared counter, and
 * draw() reads the results. Drawing goes from the sprite to the glow and then splits by item type:
 * a plain button shows its single label and number, any other type its icon, number and row of
 * labels.
 */
#include "ui/MenuButton.h"

#include "engine/graphics/GraphicsMC.h"
#include "ui/WidgetMath.h"

namespace {

// Digits are 10 x 14 cells from (336, 160) of the icon sheet; the ones digit
// stands 8 units right of the tens (they overlap by 2).
constexpr int32_t kDigitCellX = 336;
constexpr int32_t kDigitCellY = 160;
constexpr int32_t kDigitW = 10;
constexpr int32_t kDigitH = 14;
constexpr int32_t kDigitAdvance = 8;
constexpr int32_t kIconSize = 24;

}  // namespace

MenuButton::MenuButton(eItemType itemType) : m_eItemType(itemType) {}

void MenuButton::setString(String text, int maxWidth) {
  m_sString = text;
  createString(m_sString, 0, &m_iStrWidth, &m_iStrHeight, m_iFontSize);
  // There is one retry: a text too wide even at one size less keeps that width. m_iFontSize is
  // unchanged, and the drawing uses it.
  if (m_iStrWidth > maxWidth) {
    createString(m_sString, 0, &m_iStrWidth, &m_iStrHeight, m_iFontSize - 1);
  }
}

void MenuButton::setStringSub(String text) {
  m_sStringSub = text;
  createString(m_sStringSub, 1, &m_iSubWidth, &m_iSubHeight, m_iFontSize);
}

void MenuButton::setStringPower(String text, int delta) {
  m_sStringPower = text;
  createString(m_sStringPower, 2, &m_iPowerWidth, &m_iPowerHeight, m_iFontSize + delta);
}

void MenuButton::setStringPlayerName(String text) {
  m_sStringPlayerName = text;
  createString(m_sStringPlayerName, 3, &m_iPlayerNameWidth, &m_iPlayerNameHeight, m_iFontSize);
}

void MenuButton::setIcon(int textureSlot, eIconID icon) {
  m_iIconTextureNum = textureSlot;
  m_eIcon = icon;
}

void MenuButton::setIconColor(int r, int g, int b, int a) {
  m_iIconColorR = r;
  m_iIconColorG = g;
  m_iIconColorB = b;
  m_iIconColorA = a;
}

void MenuButton::setIconSKColor(Image::eImageSKColor color) {
  int r, g, b;
  if (Image::getSKColor(color, &r, &g, &b)) setIconColor(r, g, b, 255);
}

void MenuButton::setEffectMotionFade(Image::eImageMotionFade kind, float amount) {
  m_eEffectFade = kind;
  m_fEffectFadeAmount = amount;
}

void MenuButton::setEffectMotionExpand(Image::eImageMotionExpand kind, float amount) {
  m_eEffectExpand = kind;
  m_fEffectExpandAmount = amount;
}

void MenuButton::startAnimation(int n) {
  Image::startAnimation(n);
  // The glow starts where the button's own choices start it, not its own.
  if (m_eFade == Image::FADE_IN) m_fEffectAlpha = 1.0f - m_fFadeAmount;
  if (m_eExpand == Image::EXPAND_GROW_IN) {
    m_fEffectScaleX = m_fEffectScaleY = 1.0f - m_fExpandAmount;
  } else if (m_eExpand == Image::EXPAND_SHRINK_IN) {
    m_fEffectScaleX = m_fEffectScaleY = m_fExpandAmount + 1.0f;
  }
}

void MenuButton::resetAnimation() {
  Image::resetAnimation();
  m_fEffectScaleX = m_fEffectScaleY = 1.0f;
  m_fEffectAlpha = 1.0f;
  m_fEffectFadeAmount = 0.0f;
  m_fEffectExpandAmount = 0.0f;
  m_eEffectFade = Image::FADE_NONE;
  m_eEffectExpand = Image::EXPAND_NONE;
}

// A fade out of 1 with n = 20 takes 1/19 a step, so it is done after 19 steps and the clamp holds
// it for the rest.
void MenuButton::stepGlowFade() {
  if (m_eEffectFade == Image::FADE_IN) {
    m_fEffectAlpha =
        widget::clampedFactor(m_fEffectAlpha + m_fEffectFadeAmount / static_cast<float>(m_iFrame));
  } else if (m_eEffectFade == Image::FADE_OUT) {
    m_fEffectAlpha = widget::clampedFactor(
        m_fEffectAlpha -
        m_fEffectFadeAmount / static_cast<float>(static_cast<int64_t>(m_iFrame) - 1));
  }
}

void MenuButton::stepGlowExpand() {
  const bool grows =
      m_eEffectExpand == Image::EXPAND_GROW_IN || m_eEffectExpand == Image::EXPAND_GROW_OUT;
  const bool shrinks =
      m_eEffectExpand == Image::EXPAND_SHRINK_IN || m_eEffectExpand == Image::EXPAND_SHRINK_OUT;
  if (!grows && !shrinks) return;
  // A one-shot animation makes n + 1 steps, so 9 frames and an amount of 1 give ten steps of 0.1.
  // The wider integer keeps n + 1 from overflowing.
  const float step = m_fEffectExpandAmount / static_cast<float>(static_cast<int64_t>(m_iFrame) + 1);
  if (grows) {
    m_fEffectScaleX += step;
    m_fEffectScaleY += step;
  } else {
    m_fEffectScaleX -= step;
    m_fEffectScaleY -= step;
  }
}

// The glow steps before the counter falls, in the same frame as the button. When looping, the
// counter reaching 0 restarts the round in the same call, so a round has n steps, not n + 1.
void MenuButton::motion() {
  if (isStepDue()) {
    stepSlide();
    stepFade();
    stepExpand();
    stepGlowFade();
    stepGlowExpand();
    --m_iCounter;
  }
  if (isLoopRestartDue()) {
    // restartLoop() covers the image's own fields, so the glow is put back here. Later rounds
    // start from 1 even if the first began elsewhere.
    restartLoop();
    m_fEffectScaleX = m_fEffectScaleY = 1.0f;
    m_fEffectAlpha = 1.0f;
  }
}

int32_t MenuButton::currentGlowAlpha() const {
  return widget::clampedAlpha(static_cast<float>(m_iColorA) * m_fEffectAlpha);
}

// The caller has checked m_graphics. Slide and rotation are the button's, so the glow stays on it;
// the scale is the caller's choice.
void MenuButton::drawGlow(int slot, int x, int y, int w, int h, float scaleX, float scaleY) {
  if (m_iState != STATE_SELECT && m_iState != STATE_DECIDE) return;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAdd);
  m_graphics->setColorRGBA(
      static_cast<unsigned char>(m_iColorR), static_cast<unsigned char>(m_iColorG),
      static_cast<unsigned char>(m_iColorB), static_cast<unsigned char>(currentGlowAlpha()));
  Image::drawCentred(m_graphics, x, y, w, h, scaleX, scaleY, m_iSlideX, m_iSlideY, m_fRotate, slot,
                     m_iClipSelectX, m_iClipSelectY, m_iClipSelectW, m_iClipSelectH);
}

void MenuButton::draw() {
  if (m_graphics == nullptr) return;
  Image::draw();
  drawGlow(m_iTextureNum, m_iDrawX, m_iDrawY, m_iDrawW, m_iDrawH, m_fEffectScaleX, m_fEffectScaleY);
  if (m_eItemType == ITEM_TYPE_PLAIN) {
    // This overwrites m_bHidden on each draw, so a plain button's label is hidden through
    // m_bTextHidden.
    m_bHidden = m_bTextHidden;
    drawString(true);
    drawNumber(20, 24);
  } else {
    drawIcon();
    drawNumber(12, 20);
    drawItemLabels();
  }
}

// The icon must be 1 or more; drawIcon() turns ICON_NONE away. Cells lie in separate runs of the
// sheet: 9 gives (288, 160), 11 gives (0, 160), 35 wraps to a second row at (0, 208) and 36 gives
// (336, 184).
void MenuButton::iconCell(int icon, int* x, int* y) {
  if (icon <= 8) {
    *x = (icon - 1) * kIconSize;
    *y = 232;
  } else if (icon <= 10) {
    *x = kIconSize * icon + 72;
    *y = 160;
  } else if (icon <= 22) {
    *x = kIconSize * icon - 264;
    *y = 160;
  } else if (icon <= 35) {
    *x = ((icon - 23) % 12) * kIconSize;
    *y = ((icon - 23) / 12) * kIconSize + 184;
  } else {
    *x = kIconSize * icon - 528;
    *y = 184;
  }
}

void MenuButton::drawIcon() {
  if (m_eIcon == ICON_NONE) return;
  int cx, cy;
  iconCell(m_eIcon, &cx, &cy);
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(static_cast<unsigned char>(m_iIconColorR),
                           static_cast<unsigned char>(m_iIconColorG),
                           static_cast<unsigned char>(m_iIconColorB),
                           static_cast<unsigned char>(
                               widget::lowByteAlpha(static_cast<float>(m_iIconColorA) * m_fAlpha)));
  // The icon follows slide and fade but keeps its 24 x 24 size while the button scales.
  m_graphics->drawImage(m_iDrawX + m_iSlideX + 4, m_iDrawY + m_iSlideY + 8, kIconSize, kIconSize,
                        0.0f, m_iIconTextureNum, cx, cy, kIconSize, kIconSize,
                        MCAppearance::eTextureFilterNearest);
}

void MenuButton::drawNumber(int dx, int dy) {
  // A negative number means none. The digits come from the icon's texture slot, so setIcon()
  // matters even without an icon. For 42 the cells start at x = 376 and 356; 7 draws just the ones
  // digit, still 8 units right.
  if (m_iNumber < 0) return;
  const int32_t tens = m_iNumber / 10;
  const int32_t ones = m_iNumber % 10;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  m_graphics->setColorRGBA(static_cast<unsigned char>(m_iStrColorR),
                           static_cast<unsigned char>(m_iStrColorG),
                           static_cast<unsigned char>(m_iStrColorB),
                           static_cast<unsigned char>(
                               widget::lowByteAlpha(static_cast<float>(m_iStrColorA) * m_fAlpha)));
  const int32_t x = m_iDrawX + m_iSlideX + dx;
  const int32_t y = m_iDrawY + m_iSlideY + dy;
  // A number of 100 or more takes its tens cell from beyond the ten digits.
  if (tens != 0) {
    m_graphics->drawImage(x, y, kDigitW, kDigitH, 0.0f, m_iIconTextureNum,
                          kDigitCellX + kDigitW * tens, kDigitCellY, kDigitW, kDigitH,
                          MCAppearance::eTextureFilterNearest);
  }
  m_graphics->drawImage(x + kDigitAdvance, y, kDigitW, kDigitH, 0.0f, m_iIconTextureNum,
                        kDigitCellX + kDigitW * ones, kDigitCellY, kDigitW, kDigitH,
                        MCAppearance::eTextureFilterNearest);
}

// These labels go straight to drawText(), so the position fields, the ticker and m_bHidden have no
// say. An icon ends 28 units in, hence the start at 40 instead of 6.
void MenuButton::drawItemLabels() {
  if (m_bTextHidden) return;
  const int32_t alpha = currentTextAlpha();
  const int32_t y = m_iDrawY + m_iDrawH / 2 + m_iSlideY;
  const int32_t x = m_iDrawX + m_iSlideX;
  if (m_sString.length() > 0) {
    drawText(m_sString, x + (m_eIcon != ICON_NONE ? 40 : 6), y, alpha, true, STRING_POS_W_LEFT,
             STRING_POS_H_MIDDLE);
  }
  if (m_sStringSub.length() > 0) {
    drawText(m_sStringSub, x + 166, y, alpha, true, STRING_POS_W_LEFT, STRING_POS_H_MIDDLE);
  }
  if (m_sStringPower.length() > 0) {
    drawText(m_sStringPower, x + m_iDrawW - 16, y, alpha, true, STRING_POS_W_RIGHT,
             STRING_POS_H_MIDDLE);
  }
  if (m_sStringPlayerName.length() > 0) {
    drawText(m_sStringPlayerName, x + 41, y, alpha, true, STRING_POS_W_LEFT, STRING_POS_H_MIDDLE);
  }
}
