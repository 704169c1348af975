/*
 * Holds a widget's picture, colour and place, and animates it by slide, fade and expansion. The
 * setMotion methods only record what is to happen, startAnimation() puts the widget in its
 * starting state, and each motion() call may advance it by one step. The steps change a slide
 * offset, an alpha factor and two scales, which the draw methods apply to the unchanged draw
 * rectangle. The usual order is resetAnimation(), the setMotion calls, then startAnimation(),
 * because the reset also clears the recorded motions.
 */
#include "ui/Image.h"

#include "engine/graphics/GraphicsMC.h"
#include "ui/WidgetMath.h"

namespace {

struct PaletteEntry {
  int32_t r, g, b;
};

// Image::eImageSKColor 1 to 9.
const PaletteEntry kPalette[] = {
    {255, 255, 255},  // white
    {160, 160, 160},  // grey
    {248, 88, 88},    // red
    {232, 144, 160},  // pink
    {112, 200, 136},  // green
    {248, 208, 88},   // yellow
    {152, 216, 240},  // light blue
    {144, 176, 248},  // blue
    {188, 144, 192},  // purple
};

}  // namespace

Image::Image() {}

void Image::setClipRect(int x, int y, int w, int h) {
  m_iClipX = x;
  m_iClipY = y;
  m_iClipW = w;
  m_iClipH = h;
}

void Image::setDrawRect(int x, int y, int w, int h) {
  m_iDrawX = x;
  m_iDrawY = y;
  m_iDrawW = w;
  m_iDrawH = h;
}

void Image::setColor(int r, int g, int b, int a) {
  m_iColorR = r;
  m_iColorG = g;
  m_iColorB = b;
  m_iColorA = a;
}

// For a colour outside the palette the outputs are left unwritten, so the caller must look at the
// result before using them.
bool Image::getSKColor(eImageSKColor color, int* r, int* g, int* b) {
  if (color < SKCOLOR_WHITE || color > SKCOLOR_PURPLE) return false;
  const PaletteEntry& entry = kPalette[color - SKCOLOR_WHITE];
  *r = entry.r;
  *g = entry.g;
  *b = entry.b;
  return true;
}

// Also makes the colour fully opaque, replacing an alpha set earlier. An unknown colour changes
// nothing.
void Image::setSKColor(eImageSKColor color) {
  int r, g, b;
  if (getSKColor(color, &r, &g, &b)) setColor(r, g, b, 255);
}

void Image::setMotionSlide(eImageMotionSlide kind, int dx, int dy) {
  m_eSlide = kind;
  m_iSlideDX = dx;
  m_iSlideDY = dy;
}

void Image::setMotionFade(eImageMotionFade kind, float amount) {
  m_eFade = kind;
  m_fFadeAmount = amount;
}

void Image::setMotionExpand(eImageMotionExpand kind, float amount) {
  m_eExpand = kind;
  m_fExpandAmount = amount;
}

// Only the incoming motions need a displaced start; the outgoing ones begin from the present
// state. The slide is added to the current offset, so starting twice without a reset displaces the
// widget twice. With a distance of 30, a slide in from plus starts at +30.
void Image::startAnimation(int n) {
  m_bAnimation = true;
  m_iFrame = n;
  m_iCounter = n;
  if (m_eSlide == SLIDE_IN_FROM_PLUS || m_eSlide == SLIDE_EASE_IN_FROM_PLUS) {
    m_iSlideX += m_iSlideDX;
    m_iSlideY += m_iSlideDY;
  } else if (m_eSlide == SLIDE_IN_FROM_MINUS || m_eSlide == SLIDE_EASE_IN_FROM_MINUS) {
    m_iSlideX -= m_iSlideDX;
    m_iSlideY -= m_iSlideDY;
  }
  if (m_eFade == FADE_IN) m_fAlpha = 1.0f - m_fFadeAmount;
  if (m_eExpand == EXPAND_GROW_IN) {
    // An amount of 1 starts at scale 0, and 0.25 starts at three quarters of the size.
    m_fScaleX = m_fScaleY = 1.0f - m_fExpandAmount;
  } else if (m_eExpand == EXPAND_SHRINK_IN) {
    m_fScaleX = m_fScaleY = m_fExpandAmount + 1.0f;
  }
}

void Image::resetAnimation() {
  m_fScaleX = m_fScaleY = 1.0f;
  m_fAlpha = 1.0f;
  m_fLineAlpha = 1.0f;
  m_iSlideX = m_iSlideY = 0;
  m_bAnimation = false;
  m_bLoop = false;
  m_iFrame = 0;
  m_iCounter = 0;
  m_eSlide = SLIDE_NONE;
  m_eFade = FADE_NONE;
  m_eExpand = EXPAND_NONE;
  m_iSlideDX = m_iSlideDY = 0;
  m_fFadeAmount = 0.0f;
  m_fExpandAmount = 0.0f;
}

// The counter drops only after all three steps, so they work with the same value. The loop check
// follows in the same call and can restart at once after the last step.
void Image::motion() {
  if (isStepDue()) {
    stepSlide();
    stepFade();
    stepExpand();
    --m_iCounter;
  }
  if (isLoopRestartDue()) restartLoop();
}

// A loop goes back to the neutral place, size and opacity, not to the displaced start that
// startAnimation() gives. The motion kinds and amounts stay as they were.
void Image::restartLoop() {
  m_iSlideX = m_iSlideY = 0;
  m_fScaleX = m_fScaleY = 1.0f;
  m_fAlpha = 1.0f;
  m_iCounter = m_iFrame;
}

int32_t Image::slideStep(int32_t offset, int32_t distance, eImageMotionSlide kind, int32_t n,
                         int32_t counter) {
  switch (kind) {
    // A distance of 60 with n = 5 is divided by -6 and moves the offset by -10 a step. Integer
    // division drops the remainder, so 62 also moves by 10.
    case SLIDE_IN_FROM_PLUS:
    case SLIDE_OUT_TO_MINUS:
      // -(n + 1) written as the complement of n, as the game always did.
      return offset + distance / ~n;
    case SLIDE_IN_FROM_MINUS:
    case SLIDE_OUT_TO_PLUS:
      // The sum is taken in 64 bits so that the largest n does not overflow.
      return offset + static_cast<int32_t>(distance / (static_cast<int64_t>(n) + 1));
    case SLIDE_EASE_IN_FROM_PLUS:
    case SLIDE_EASE_IN_FROM_MINUS:
    case SLIDE_EASE_OUT_TO_MINUS:
    case SLIDE_EASE_OUT_TO_PLUS: {
      // Coming in, the step halves once more every frame; going out it
      // doubles, the counter running down.
      const bool comingIn = kind == SLIDE_EASE_IN_FROM_PLUS || kind == SLIDE_EASE_IN_FROM_MINUS;
      // With distance 60 and n = 5, coming in halves once at counter 5 for a step of 30, then
      // twice at counter 4 for 15. Going out halves five times at counter 5 for 1.875, then four
      // times for 3.75.
      const int64_t halvings = comingIn ? static_cast<int64_t>(n) - counter + 1 : counter;
      float step = static_cast<float>(distance);
      // Each halving is one rounding of its own; once the step is 0 it stays 0.
      for (int64_t i = 0; i < halvings && step != 0.0f; ++i) step *= 0.5f;
      const bool towardsMinus = kind == SLIDE_EASE_IN_FROM_PLUS || kind == SLIDE_EASE_OUT_TO_MINUS;
      const float moved =
          towardsMinus ? static_cast<float>(offset) - step : static_cast<float>(offset) + step;
      // The offset is stored whole, so the fraction of every step is lost and does not carry over
      // to the next.
      return widget::truncToInt(moved);
    }
    default:
      return offset;
  }
}

void Image::stepSlide() {
  m_iSlideX = slideStep(m_iSlideX, m_iSlideDX, m_eSlide, m_iFrame, m_iCounter);
  m_iSlideY = slideStep(m_iSlideY, m_iSlideDY, m_eSlide, m_iFrame, m_iCounter);
}

// The two directions divide differently: over 5 frames an amount of 1 adds 0.2 a step when fading
// in, but takes 0.25 when fading out, which is transparent after four steps.
void Image::stepFade() {
  if (m_eFade == FADE_IN) {
    m_fAlpha = widget::clampedFactor(m_fFadeAmount / static_cast<float>(m_iFrame) + m_fAlpha);
  } else if (m_eFade == FADE_OUT) {
    // A fade out over one frame divides by zero; an amount of 0 then gives
    // NaN, which the clamp takes as transparent.
    m_fAlpha = widget::clampedFactor(
        m_fAlpha - m_fFadeAmount / static_cast<float>(static_cast<int64_t>(m_iFrame) - 1));
  }
}

void Image::stepExpand() {
  const bool grows = m_eExpand == EXPAND_GROW_IN || m_eExpand == EXPAND_GROW_OUT;
  const bool shrinks = m_eExpand == EXPAND_SHRINK_IN || m_eExpand == EXPAND_SHRINK_OUT;
  if (!grows && !shrinks) return;
  // Divides by one more than the frame count: an amount of 1 over 5 frames changes the scale by a
  // sixth each step. Unlike the alpha, the scale is not clamped.
  const float step = m_fExpandAmount / static_cast<float>(static_cast<int64_t>(m_iFrame) + 1);
  if (grows) {
    m_fScaleX += step;
    m_fScaleY += step;
  } else {
    m_fScaleX -= step;
    m_fScaleY -= step;
  }
}

// Combines the colour's own alpha with the fade: 200 at a factor of 0.5 gives 100.
int32_t Image::currentAlpha() const {
  return widget::clampedAlpha(static_cast<float>(m_iColorA) * m_fAlpha);
}

void Image::draw() {
  if (m_graphics == nullptr) return;
  m_graphics->setPrimitiveBlendMode(GraphicsMC::ePrimitiveBlendAlpha);
  // Keeps the alpha used by this draw; drawWindow() does not update it.
  m_iLastAlpha = currentAlpha();
  m_graphics->setColorRGBA(
      static_cast<unsigned char>(m_iColorR), static_cast<unsigned char>(m_iColorG),
      static_cast<unsigned char>(m_iColorB), static_cast<unsigned char>(m_iLastAlpha));
  drawScaled(m_graphics, m_iTextureNum, m_iClipX, m_iClipY, m_iClipW, m_iClipH);
}

void Image::drawScaled(GraphicsMC* graphics, int slot, int sx, int sy, int sw, int sh) const {
  drawCentred(graphics, m_iDrawX, m_iDrawY, m_iDrawW, m_iDrawH, m_fScaleX, m_fScaleY, m_iSlideX,
              m_iSlideY, m_fRotate, slot, sx, sy, sw, sh);
}

// Takes the context as an argument, so a dialog can draw its window from its own textures with
// this widget's place, colour and motion.
void Image::drawWindow(GraphicsMC* graphics, bool plainBlend, int slot, int sx, int sy, int sw,
                       int sh) const {
  graphics->setPrimitiveBlendMode(plainBlend ? GraphicsMC::ePrimitiveBlendOpaque
                                             : GraphicsMC::ePrimitiveBlendAlpha);
  graphics->setColorRGBA(
      static_cast<unsigned char>(m_iColorR), static_cast<unsigned char>(m_iColorG),
      static_cast<unsigned char>(m_iColorB), static_cast<unsigned char>(currentAlpha()));
  drawScaled(graphics, slot, sx, sy, sw, sh);
}

void Image::drawCentred(GraphicsMC* graphics, int x, int y, int w, int h, float scaleX,
                        float scaleY, int offsetX, int offsetY, float rotation, int slot, int sx,
                        int sy, int sw, int sh) {
  // The size is scaled first, because the start depends on it: a width of 100 at scale 0.5 becomes
  // 50, placed about the middle of the unscaled rectangle. Thus widgets grow and shrink around
  // their centre.
  const int32_t scaledW = widget::truncToInt(static_cast<float>(w) * scaleX);
  const int32_t scaledH = widget::truncToInt(static_cast<float>(h) * scaleY);
  graphics->drawImage(widget::centredStart(x, offsetX, scaledW, w),
                      widget::centredStart(y, offsetY, scaledH, h), scaledW, scaledH, rotation,
                      slot, sx, sy, sw, sh, MCAppearance::eTextureFilterNearest);
}

// The line's place and size are worked out from the slide and scale of this moment, so the call
// has to be repeated after motion() for the line to follow.
void Image::setMotionLine(int x, int y, int w, int h) {
  setDrawRect(x, y, w, h);
  m_iLineWidth = widget::truncToInt(static_cast<float>(w) * m_fScaleX);
  m_iLineHeight = widget::truncToInt(static_cast<float>(h) * m_fScaleY);
  m_iLineX = widget::centredStart(x, m_iSlideX, m_iLineWidth, w);
  m_iLineY = widget::centredStart(y, m_iSlideY, m_iLineHeight, h);
  const float alpha = static_cast<float>(m_iColorA) * m_fAlpha;
  // The negated comparison also catches NaN, which becomes 0. The result lies between 0 and 255,
  // not between 0 and 1 like m_fAlpha.
  m_fLineAlpha = !(alpha >= 0.0f) ? 0.0f : (alpha > 255.0f ? 255.0f : alpha);
}
