// The list base's construction and widgets: the rows, the scroll bar, the
// panel images, the money line, the start and end animations.
#include "menus/base/StateMenuListBase.h"

#include <initializer_list>
#include <new>

#include "engine/graphics/GraphicsMC.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kRowFontSize = 12;
// Widens the touch area of the 16 wide bar parts sideways only; their height stays exact, so the
// arrows and the thumb do not grow into each other vertically.
constexpr int kBarTouchMargin = 5;
// Rows travel twice as far as the other widgets in the same number of frames, both when the screen
// opens and when it closes.
constexpr int kRowSlide = 200;
constexpr int kPartSlide = 100;
constexpr float kChosenGrowth = 0.16f;

// The narrow row.
constexpr int kNarrowing = 32;
constexpr int kNarrowSourceX = 32;
constexpr int kNarrowSourceY = 80;
constexpr int kNarrowSelectSourceX = 280;
constexpr int kNarrowFontSize = 14;
constexpr int kNarrowLabelWidthLimit = 1024;

// Buttons, texts and plain images are all passed here as Image, so one helper serves every widget
// that moves as a whole. Rows set their motions themselves because they also animate an effect.
void startMotion(Image* image, Image::eImageMotionSlide slide, int distance,
                 Image::eImageMotionFade fade, int n) {
  startSlideFade(image, slide, distance, fade, n);
}

}  // namespace

StateMenuListBase::StateMenuListBase()
    : StateMenuBase(0), m_sIconTexturePath("skarnh/Texture/item-icon") {
  // The two flag arrays have no initialiser in the class, so they are filled here for the full
  // capacity, before the number of rows is known.
  for (int i = 0; i < kMaxButtons; ++i) {
    m_bRowFlag1[i] = true;
    m_bRowFlag2[i] = true;
  }
}

StateMenuListBase::~StateMenuListBase() {
  // Many of these are made only on first use, so a pointer may still be null here; delete accepts
  // that.
  delete m_pScrollBar;
  delete m_pScrollThumb;
  delete m_pScrollUp;
  delete m_pScrollDown;
  delete m_pParamPanelUpper;
  delete m_pParamPanelLower;
  for (ImageString* text : m_pParamText) delete text;
  for (Image* mark : m_pParamMark) delete mark;
  delete m_pMoney;
  delete m_pDialog;
}

void StateMenuListBase::initializeTexture() {
  // Slot 3 is the screen's own.
  readTextureSlots(4, {m_sBackgroundPath, m_sUISheetPath, m_sIconTexturePath});
}

void StateMenuListBase::initializeButtons(int n) {
  // The base has to make the buttons first, since the loop below only changes the type of those
  // that exist.
  StateMenuBase::initializeButtons(n);
  for (int i = 0; i < m_iMenuButtonArraySize; ++i) {
    if (m_ppMenuButton[i] != nullptr) m_ppMenuButton[i]->m_eItemType = MenuButton::ITEM_TYPE_ITEM;
  }
}

StateMenuListBase* StateMenuListBase::initialize() {
  StateMenuBase::initialize();
  // Each entry points at the member it fills, so the loop can store the new button there. With
  // m_iBarY 64 the bar spans y 64 to 280, the up arrow 64 to 80 and the down arrow 264 to 280,
  // while the thumb starts at 80, just below the up arrow.
  struct Part {
    NormalButton** button;
    int y, h, sx, sy, selectX, selectY;
  };
  // clang-format off
  const Part parts[] = {
      {&m_pScrollBar,   m_iBarY,            216, 496,   0, 496,   0},
      {&m_pScrollThumb, m_iBarY + 16,        40, 496, 248, 496, 320},
      {&m_pScrollUp,    m_iBarY,             16, 496, 216, 496, 288},
      {&m_pScrollDown,  m_iBarY + 200,       16, 496, 232, 496, 304},
  };
  // clang-format on
  for (const Part& part : parts) {
    // A part that already exists is kept, so a repeated initialize neither leaks nor replaces it.
    if (*part.button != nullptr) continue;
    *part.button =
        makeSheetButton(m_iBarX, part.y, 16, part.h, part.sx, part.sy, part.selectX, part.selectY);
    if (*part.button != nullptr) (*part.button)->m_iTouchMarginX = kBarTouchMargin;
  }
  Image** panels[2] = {&m_pParamPanelUpper, &m_pParamPanelLower};
  // The two panels meet on screen: the upper covers y 180 to 244 and the lower 244 to 284.
  const int panelY[2] = {180, 244};
  const int panelH[2] = {64, 40};
  const int panelSourceY[2] = {328, 368};
  for (int k = 0; k < 2; ++k) {
    if (*panels[k] != nullptr) continue;
    Image* panel = new (std::nothrow) Image();
    // A failed allocation leaves the member null, and the run and draw methods skip a null panel.
    if (panel == nullptr) continue;
    panel->setGraphics(getGraphicsMC());
    panel->setTextureNum(kSheetSlot);
    panel->setDrawRect(8, panelY[k], 192, panelH[k]);
    panel->setClipRect(0, panelSourceY[k], 192, panelH[k]);
    *panels[k] = panel;
  }
  return this;
}

void StateMenuListBase::SetSelectIndex(int i) {
  // These three take the index as it stands before the base call. The list then rests on that row,
  // with nothing to glide to and no details pending in run. If the base call moves the selection,
  // the list glides there from the old row and run refreshes the details on arrival.
  m_iLastShownRow = m_iSelectIndex;
  m_fScrollPosition = static_cast<float>(m_iSelectIndex);
  m_iScrollTarget = m_iSelectIndex;
  StateMenuBase::SetSelectIndex(i);
}

void StateMenuListBase::SetCommonList1(MenuButton* row, int x, int y, String label,
                                       int widthLimit) {
  if (row == nullptr) return;
  row->setGraphics(getGraphicsMC());
  row->setTextureNum(kSheetSlot);
  row->setDrawRect(x, y, m_iRowWidth, m_iRowHeight);
  // The normal and the selected picture lie side by side in the sheet, at x 0 and x 248. The
  // source size is fixed, so changing m_iRowWidth or m_iRowHeight scales the picture instead of
  // cropping it.
  row->setClipRect(0, 40, 248, 40);
  row->setClipRectSelect(248, 40, 248, 40);
  row->setFontSize(kRowFontSize);
  row->setString(label, widthLimit);
}

void StateMenuListBase::setNarrowRow(MenuButton* row, int x, int y, const String& label) {
  if (row == nullptr) return;
  // With the default width this gives 248 - 32 = 216. The same w is used for the screen and for
  // both source rectangles, so the picture is not stretched, and drawMenuButton keeps the width
  // because it moves a row without resizing it.
  const int w = m_iRowWidth - kNarrowing;
  row->setGraphics(getGraphicsMC());
  row->setTextureNum(kSheetSlot);
  row->setDrawRect(x, y, w, m_iRowHeight);
  row->setClipRect(kNarrowSourceX, kNarrowSourceY, w, m_iRowHeight);
  row->setClipRectSelect(kNarrowSelectSourceX, kNarrowSourceY, w, m_iRowHeight);
  row->setFontSize(kNarrowFontSize);
  row->setStringPosW(ImageString::STRING_POS_W_LEFT);
  // The limit is far wider than the row itself, so in practice the label keeps its font size
  // however long it is.
  row->setString(label, kNarrowLabelWidthLimit);
}

void StateMenuListBase::SetMoney(int amount) {
  // The text is made on the first call and reused afterwards. Its box spans x 412 to 476 and is
  // aligned right, so a longer amount grows to the left and the "z" stays in place.
  if (m_pMoney == nullptr) {
    m_pMoney = new (std::nothrow) ImageString();
    if (m_pMoney == nullptr) return;
    CreateImageString(m_pMoney, 412, 10, 64, 32, 12, ImageString::STRING_POS_W_RIGHT,
                      ImageString::STRING_POS_H_MIDDLE);
  }
  m_pMoney->setString(String(amount) + "z");
}

void StateMenuListBase::setLargrIcon(int) {}

void StateMenuListBase::setItemParam() {}

// The row number is not used: the opening looks the same whichever row is selected.
void StateMenuListBase::setButtonStartAnimation(int) {
  const int count = buttonCount();
  for (int i = 0; i < count; ++i) {
    MenuButton* row = m_ppMenuButton[i];
    if (row == nullptr) continue;
    row->resetAnimation();
    row->setMotionSlide(Image::SLIDE_EASE_IN_FROM_PLUS, kRowSlide, 0);
    row->setMotionFade(Image::FADE_IN, 1.0f);
    // A row's effect is faded separately from its picture, so both need the motion to appear
    // together.
    row->setEffectMotionFade(Image::FADE_IN, 1.0f);
    row->startAnimation(kAnimationFrames);
  }
  for (NormalButton* part : {m_pScrollBar, m_pScrollThumb, m_pScrollUp, m_pScrollDown}) {
    startMotion(part, Image::SLIDE_EASE_IN_FROM_PLUS, kPartSlide, Image::FADE_IN, kAnimationFrames);
  }
  // The parameter column stands at the left and therefore enters from the minus side, while the
  // rows, the bar and the money enter from the plus side.
  startMotion(m_pParamPanelUpper, Image::SLIDE_EASE_IN_FROM_MINUS, kPartSlide, Image::FADE_IN,
              kAnimationFrames);
  startMotion(m_pParamPanelLower, Image::SLIDE_EASE_IN_FROM_MINUS, kPartSlide, Image::FADE_IN,
              kAnimationFrames);
  for (ImageString* text : m_pParamText) {
    startMotion(text, Image::SLIDE_EASE_IN_FROM_MINUS, kPartSlide, Image::FADE_IN,
                kAnimationFrames);
  }
  for (Image* mark : m_pParamMark) {
    startMotion(mark, Image::SLIDE_EASE_IN_FROM_MINUS, kPartSlide, Image::FADE_IN,
                kAnimationFrames);
  }
  startMotion(m_pMoney, Image::SLIDE_EASE_IN_FROM_PLUS, kPartSlide, Image::FADE_IN,
              kAnimationFrames);
}

void StateMenuListBase::setButtonEndAnimation(int i) {
  const int count = buttonCount();
  for (int k = 0; k < count; ++k) {
    MenuButton* row = m_ppMenuButton[k];
    if (row == nullptr) continue;
    row->resetAnimation();
    // The chosen row stays in place, growing and fading, while the others slide away. An i that
    // matches no row makes them all slide.
    if (k == i) {
      row->setMotionExpand(Image::EXPAND_GROW_OUT, kChosenGrowth);
      row->setEffectMotionFade(Image::FADE_OUT, 1.0f);
      row->setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
    } else {
      row->setMotionSlide(Image::SLIDE_EASE_OUT_TO_PLUS, kRowSlide, 0);
    }
    // Shared by both branches: whichever motion was picked above, the row fades out and starts
    // only after its motions are set.
    row->setMotionFade(Image::FADE_OUT, 1.0f);
    row->startAnimation(kAnimationFrames);
  }
  // The switch arrows fade where they stand instead of sliding. They are optional, hence the null
  // test.
  for (NormalButton* arrow : {m_pSwitchL, m_pSwitchR}) {
    if (arrow == nullptr) continue;
    arrow->resetAnimation();
    arrow->setMotionFade(Image::FADE_OUT, 1.0f);
    arrow->startAnimation(kAnimationFrames);
  }
  for (NormalButton* part : {m_pScrollBar, m_pScrollThumb, m_pScrollUp, m_pScrollDown}) {
    startMotion(part, Image::SLIDE_EASE_OUT_TO_PLUS, kPartSlide, Image::FADE_OUT, kAnimationFrames);
  }
  startMotion(m_pMoney, Image::SLIDE_EASE_OUT_TO_PLUS, kPartSlide, Image::FADE_OUT,
              kAnimationFrames);
  startMotion(m_pParamPanelUpper, Image::SLIDE_EASE_OUT_TO_MINUS, kPartSlide, Image::FADE_OUT,
              kAnimationFrames);
  startMotion(m_pParamPanelLower, Image::SLIDE_EASE_OUT_TO_MINUS, kPartSlide, Image::FADE_OUT,
              kAnimationFrames);
  // The closing mirrors the opening: the left column goes back to the minus side it came from.
  for (ImageString* text : m_pParamText) {
    startMotion(text, Image::SLIDE_EASE_OUT_TO_MINUS, kPartSlide, Image::FADE_OUT,
                kAnimationFrames);
  }
  for (Image* mark : m_pParamMark) {
    startMotion(mark, Image::SLIDE_EASE_OUT_TO_MINUS, kPartSlide, Image::FADE_OUT,
                kAnimationFrames);
  }
}
