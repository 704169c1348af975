// The teacher screens' common parts: the teacher, the small and the large
// message window with their lines and page counter, their animations, and
// the frame with its white fade mask.
#include <new>

#include "engine/graphics/GraphicsMC.h"
#include "town/StateTrainingSchool.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"

namespace {

// Destination, then source, of the pictures.
struct Place {
  // The width and height serve both the destination and the source, so a picture is drawn at its
  // own size.
  int x, y, w, h, sx, sy;
};
// clang-format off
constexpr Place kTeacher     = { 0,   0, 273, 320, 0,   0};
// The strip ends at 224 + 96 = 320, the same bottom edge as the teacher's picture, and lies over
// the teacher's lower part.
constexpr Place kSmallWindow = { 0, 224, 480,  96, 0, 392};
// The margins are equal: 48 + 384 + 48 = 480.
constexpr Place kLargeWindow = {48,  52, 384, 264, 0,   0};
// clang-format on

constexpr int kLineX = 8;
// From x 8 the line runs to 472, so its middle is 240. That is also the middle of the large window
// (48 + 192), which is why centred lines fit it without an x of their own.
constexpr int kLineW = 464;
constexpr int kLineH = 12;
// The small window's three lines, and the large window's title, body lines
// (24 apart) and counter.
constexpr int kSmallLineTop = 240;
// The lines start at 240, 264 and 288, and the last ends at 300, inside the strip.
constexpr int kSmallLineStep = 24;
constexpr int kSmallFontSize = 16;
constexpr int kTitleLineY = 66;
constexpr int kTitleFontSize = 16;
constexpr int kBodyLineTop = 106;
// The seventh body line starts at 106 + 6 * 24 = 250, which leaves room for the counter at 292.
constexpr int kBodyLineStep = 24;
constexpr int kBodyFontSize = 14;
constexpr int kCounterY = 292;
constexpr int kCounterFontSize = 14;

constexpr int kTeacherSlideDistance = 256;
constexpr int kTeacherEntranceFrames = 7;
constexpr int kButtonSlideDistance = 100;

}  // namespace

// Callers must check the result, which is null when the image could not be made. A later call then
// tries again.
Image* StateTrainingSchool::teacher() {
  if (m_pTeacher == nullptr) {
    m_pTeacher = new (std::nothrow) Image();
    if (m_pTeacher != nullptr) m_pTeacher->setGraphics(getGraphicsMC());
  }
  return m_pTeacher;
}

void StateTrainingSchool::SetTeacher() {
  Image* image = teacher();
  if (image == nullptr) return;
  image->setTextureNum(kTeacherSlot);
  image->setDrawRect(kTeacher.x, kTeacher.y, kTeacher.w, kTeacher.h);
  image->setClipRect(kTeacher.sx, kTeacher.sy, kTeacher.w, kTeacher.h);
}

namespace {

// Takes the address of the window pointer so that it can fill it on first use. Later calls reuse
// the same image and only change its texture and rectangles, so the small and the large window
// replace each other and are never shown together.
void placeWindow(Image** window, GraphicsMC* graphics, int slot, const Place& p) {
  if (*window == nullptr) {
    *window = new (std::nothrow) Image();
    if (*window == nullptr) return;
    (*window)->setGraphics(graphics);
  }
  (*window)->setTextureNum(slot);
  (*window)->setDrawRect(p.x, p.y, p.w, p.h);
  (*window)->setClipRect(p.sx, p.sy, p.w, p.h);
}

}  // namespace

void StateTrainingSchool::SetWindowS() {
  placeWindow(&m_pWindow, getGraphicsMC(), kWindowSlot, kSmallWindow);
}

// The counter is built from m_iPage and m_iPageNum at the time of the call, so a paging screen
// must set both before it sets its texts. Page 0 of 4 reads "1 / 4".
void StateTrainingSchool::SetWindowL() {
  placeWindow(&m_pWindow, getGraphicsMC(), kLargeWindowSlot, kLargeWindow);
  ImageString* counter = messageLine(kCounterLine, kLineX, kCounterY, kCounterFontSize,
                                     ImageString::STRING_POS_W_CENTER);
  if (counter != nullptr) {
    counter->setString(String(static_cast<int>(m_iPage + 1)) + " / " +
                       String(static_cast<int>(m_iPageNum)));
  }
}

ImageString* StateTrainingSchool::messageLine(int i, int x, int y, int fontSize,
                                              ImageString::eStringPosW horizontal) {
  if (i < 0 || i >= kLineCount) return nullptr;
  if (m_pMessage[i] == nullptr) {
    m_pMessage[i] = new (std::nothrow) ImageString();
    CreateImageString(m_pMessage[i], x, y, kLineW, kLineH, fontSize, horizontal,
                      ImageString::STRING_POS_H_TOP);
  }
  return m_pMessage[i];
}

void StateTrainingSchool::SetMessage(String first, String second, String third) {
  const String* texts[3] = {&first, &second, &third};
  for (int i = 0; i < 3; ++i) {
    ImageString* line = messageLine(i, kLineX, kSmallLineTop + kSmallLineStep * i, kSmallFontSize,
                                    ImageString::STRING_POS_W_LEFT);
    if (line != nullptr) line->setString(*texts[i]);
  }
  SetWindowS();
}

void StateTrainingSchool::SetMessage(String line1, String line2, String line3, String line4,
                                     String line5, String line6, String line7) {
  const String* texts[7] = {&line1, &line2, &line3, &line4, &line5, &line6, &line7};
  for (int i = 0; i < 7; ++i) {
    ImageString* line = messageLine(1 + i, kLineX, kBodyLineTop + kBodyLineStep * i, kBodyFontSize,
                                    ImageString::STRING_POS_W_CENTER);
    if (line != nullptr) line->setString(*texts[i]);
  }
  SetWindowL();
}

// Title and body can be set in either order, since both end in SetWindowL and write different
// lines.
void StateTrainingSchool::SetMessageTitle(String title) {
  ImageString* line = messageLine(kTitleLine, kLineX, kTitleLineY, kTitleFontSize,
                                  ImageString::STRING_POS_W_CENTER);
  if (line != nullptr) line->setString(title);
  SetWindowL();
}

// ---- The frame ----

void StateTrainingSchool::run() {
  StateMenuBase::run();
  if (m_pTeacher != nullptr) m_pTeacher->motion();
  runWindwos();
}

void StateTrainingSchool::runWindwos() {
  if (m_pWindow != nullptr) m_pWindow->motion();
  for (ImageString* line : m_pMessage) {
    if (line != nullptr) line->motion();
  }
}

// The flag is copied when false as well, so clearing m_bHideText brings the texts back on the next
// draw. A value written straight into a line's m_bHidden does not last, as it is overwritten here.
void StateTrainingSchool::copyHideFlag() {
  for (ImageString* line : m_pMessage) {
    if (line != nullptr) line->m_bHidden = m_bHideText;
  }
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    if (MenuButton* button = getMenuButton(i)) button->m_bTextHidden = m_bHideText;
  }
}

// The order is the stacking: the window covers the teacher, the buttons lie over the window, and
// the white mask comes last so that it fades everything beneath it. It neither begins nor ends the
// frame; the caller must do both.
void StateTrainingSchool::drawSchool() {
  copyHideFlag();
  drawBase();
  if (m_pTeacher != nullptr) m_pTeacher->draw();
  drawWindows();
  drawMenuButton();
  drawMask(255, 255, 255);
}

void StateTrainingSchool::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawSchool();
  graphics->drawEnd();
}

void StateTrainingSchool::drawWindows() {
  if (m_pWindow != nullptr) m_pWindow->draw();
  // The lines come after the window, or its picture would cover them.
  for (ImageString* line : m_pMessage) {
    if (line != nullptr) line->draw();
  }
}

// ---- Animations ----

void StateTrainingSchool::fadeImage(Image* image, Image::eImageMotionFade fade, int n) {
  startFade(image, fade, n);
}

void StateTrainingSchool::fadeLines(int first, int last, Image::eImageMotionFade fade) {
  for (int i = first; i < last && i < kLineCount; ++i) {
    fadeImage(m_pMessage[i], fade, kAnimationFrames);
  }
}

// The index is ignored: one call restarts the slide and fade of all the buttons together. The
// motions are set between the reset and the start, which gives them their common length.
void StateTrainingSchool::setButtonStartAnimation(int) {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->resetAnimation();
    button->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, kButtonSlideDistance, 0);
    button->setMotionFade(Image::FADE_IN, 1.0f);
    button->setEffectMotionFade(Image::FADE_IN, 1.0f);
    button->startAnimation(kAnimationFrames);
  }
}

// Only the start differs from the base; the buttons leave with the base's motion.
void StateTrainingSchool::setButtonEndAnimation(int i) { StateMenuBase::setButtonEndAnimation(i); }

// The window and the lines fade in on every start, the teacher only on the first one with the
// entrance flag.
void StateTrainingSchool::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  if (m_pTeacher != nullptr && m_bEntrance) {
    m_pTeacher->resetAnimation();
    m_pTeacher->setMotionSlide(Image::SLIDE_EASE_IN_FROM_MINUS, kTeacherSlideDistance, 0);
    m_pTeacher->setMotionFade(Image::FADE_IN, 1.0f);
    m_pTeacher->startAnimation(kTeacherEntranceFrames);
    // Clearing the flag keeps the teacher still if this screen starts again, and tells
    // setTitleEndAnimation to leave the picture in place.
    m_bEntrance = false;
  }
  fadeImage(m_pWindow, Image::FADE_IN, kAnimationFrames);
  fadeLines(0, kLineCount, Image::FADE_IN);
}

// Drops what is left of the teacher's motion once the title is at rest; the window and the lines
// are not touched.
void StateTrainingSchool::setTitleNormalAnimation() {
  StateMenuBase::setTitleNormalAnimation();
  if (m_pTeacher != nullptr) m_pTeacher->resetAnimation();
}

void StateTrainingSchool::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  // Only a screen left during its own start keeps the entrance flag: the
  // teacher otherwise stays in place as the next screen of the school comes.
  if (m_pTeacher != nullptr && m_bEntrance) {
    m_pTeacher->resetAnimation();
    // Reverses the entrance over the same distance, but in the title's frame count instead of the
    // entrance's seven.
    m_pTeacher->setMotionSlide(Image::SLIDE_EASE_OUT_TO_MINUS, kTeacherSlideDistance, 0);
    m_pTeacher->setMotionFade(Image::FADE_OUT, 1.0f);
    m_pTeacher->startAnimation(kAnimationFrames);
  }
  fadeImage(m_pWindow, Image::FADE_OUT, kAnimationFrames);
  fadeLines(0, kLineCount, Image::FADE_OUT);
}
