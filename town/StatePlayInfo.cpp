// The controls pages: the four pictures, the small arrows and return button,
// the page turns by arrow or swipe, and the way back (to the parent, or on
// along the first-run road, or to the basics menu).
#include "town/StatePlayInfo.h"

#include <new>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "town/StateScreenInfo.h"
#include "town/StateTrainingSelect.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/NormalButton.h"

namespace {

// A small button of the UI sheet: the same cell in every state.
struct SmallButton {
  // x, y, w and h give the place on the screen, sx and sy the corner of the cell on the sheet; the
  // margins are copied into the button's touch margins.
  int x, y, w, h, sx, sy, marginX, marginY;
};
// clang-format off
constexpr SmallButton kReturn     = {448,   0, 32, 32, 224, 392, 16, 16};
constexpr SmallButton kArrowLeft  = {  0, 144, 16, 32, 192, 392, 40, 20};
constexpr SmallButton kArrowRight = {464, 144, 16, 32, 208, 392, 40, 20};
// clang-format on

constexpr int kSlideDistance = 480;
constexpr int kSlideFrames = 6;
constexpr int kBlinkFrames = 20;
constexpr float kBlinkFade = 0.6f;
// The basics menu's Controls button.
constexpr int kControlsButton = 1;

// Clears the running animation before it sets the looping fade, so a repeated call starts the
// blink afresh.
void blink(Image* image) {
  if (image == nullptr) return;
  image->resetAnimation();
  image->setMotionFade(Image::FADE_OUT, kBlinkFade);
  image->setMotionLoop(true);
  image->startAnimation(kBlinkFrames);
}

}  // namespace

// The parent is borrowed: the destructor does not delete it, and the protection set here is taken
// off in BackState. A null parent is allowed and makes BackState choose the next screen itself.
StatePlayInfo::StatePlayInfo(IStateBase* parent) : StateMenuBase(0), m_pParent(parent) {
  m_iButtonNum = 0;
  // The parent lives on under this screen and comes back as it was.
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

StatePlayInfo::~StatePlayInfo() {
  for (Image* image : m_pInst) delete image;
}

void StatePlayInfo::initializeTexture() {
  // The four pictures have to stay side by side and in page order, because initialize finds the
  // slot of a page by adding its index to kFirstPictureSlot.
  readTextureSlots(
      6, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/inst-01", "skarnh/Texture/inst-02",
          "skarnh/Texture/inst-03", "skarnh/Texture/inst-04"});
}

StatePlayInfo* StatePlayInfo::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  initializeTexture();
  // The return button is built anew on every call, whereas pictures and arrows that already exist
  // are kept. The pointer is overwritten straight after the delete, with the new button or null.
  delete m_pRetButton;
  const SmallButton& r = kReturn;
  m_pRetButton = makeSheetButton(r.x, r.y, r.w, r.h, r.sx, r.sy, r.sx, r.sy);
  if (m_pRetButton != nullptr) {
    m_pRetButton->m_iTouchMarginX = r.marginX;
    m_pRetButton->m_iTouchMarginY = r.marginY;
  }
  for (int i = 0; i < kPageCount; ++i) {
    if (m_pInst[i] == nullptr) m_pInst[i] = new (std::nothrow) Image();
    Image* image = m_pInst[i];
    if (image == nullptr) continue;
    image->setGraphics(getGraphicsMC());
    image->setTextureNum(kFirstPictureSlot + i);
    image->setDrawRect(0, 0, 480, 320);
    image->setClipRect(0, 0, 480, 320);
  }
  SetSwitchLButton(kArrowLeft.x, kArrowLeft.y);
  SetSwitchRButton(kArrowRight.x, kArrowRight.y);
  return this;
}

// Makes the arrow on the first call and only moves it on later ones. If making it fails the
// pointer stays null, and CheckClickLRButton then does nothing.
void StatePlayInfo::SetSwitchLButton(int x, int y) {
  if (m_pSwitchL == nullptr) {
    const SmallButton& a = kArrowLeft;
    m_pSwitchL = makeSheetButton(x, y, a.w, a.h, a.sx, a.sy, a.sx, a.sy);
    if (m_pSwitchL == nullptr) return;
    m_pSwitchL->m_iTouchMarginX = a.marginX;
    m_pSwitchL->m_iTouchMarginY = a.marginY;
  }
  m_pSwitchL->setDrawRect(x, y, kArrowLeft.w, kArrowLeft.h);
}

void StatePlayInfo::SetSwitchRButton(int x, int y) {
  if (m_pSwitchR == nullptr) {
    const SmallButton& a = kArrowRight;
    m_pSwitchR = makeSheetButton(x, y, a.w, a.h, a.sx, a.sy, a.sx, a.sy);
    if (m_pSwitchR == nullptr) return;
    m_pSwitchR->m_iTouchMarginX = a.marginX;
    m_pSwitchR->m_iTouchMarginY = a.marginY;
  }
  m_pSwitchR->setDrawRect(x, y, kArrowRight.w, kArrowRight.h);
}

// Pages out of range give null, so callers may ask for m_iPage + 1 on the last page without a
// check of their own.
Image* StatePlayInfo::picture(int page) const {
  return page >= 0 && page < kPageCount ? m_pInst[page] : nullptr;
}

// A turn lasts as long as one of the arrows is in its decide state, whether a click or a swipe put
// it there.
bool StatePlayInfo::isTurning() const {
  return (m_pSwitchL != nullptr && m_pSwitchL->IsDecideState()) ||
         (m_pSwitchR != nullptr && m_pSwitchR->IsDecideState());
}

// ---- The frame ----

void StatePlayInfo::run() {
  // The swipe is read first, so an arrow it has decided is already in that state when the base's
  // run follows.
  CheckTouchScreen();
  StateMenuBase::run();
  for (Image* image : m_pInst) {
    if (image != nullptr) image->motion();
  }
}

void StatePlayInfo::CheckTouchScreen() {
  if (m_eAnimationState != MENU_ANIMATION_NORMAL) return;
  TouchManager* touches = getTouchManager();
  ITouchPoint* point = touches != nullptr ? touches->getEnableTouchPoint(0) : nullptr;
  if (point == nullptr) return;
  // Raw touch units: on the doubled display a swipe needs no more than half
  // the logical distance.
  const int x = static_cast<int>(point->getCurrentPoint()->x);
  // A swipe goes through three stages: the first touch stores the start and zeroes the frame
  // count, held frames count up, and the release judges the distance.
  if (touches->isTouchOnceInRect(0, 0, 480, 320)) {
    m_iSwipeStartX = x;
    m_iSwipeFrame = 0;
  } else if (touches->isTouchInRect(0, 0, 480, 320)) {
    m_iSwipeX = x;
    ++m_iSwipeFrame;
  } else if (touches->isReleaseOnceInRect(0, 0, 480, 320)) {
    m_iSwipeEndX = x;
    // Slow drags are dropped by the frame limit. A start of -1 means that no first touch was seen
    // since the last reset, so such a release is dropped too.
    if (m_iSwipeFrame >= 0 && m_iSwipeFrame <= kSwipeFrames && m_iSwipeStartX >= 0) {
      const int distance = m_iSwipeEndX - m_iSwipeStartX;
      // A drag to the right is positive and goes back a page, one to the left goes forward: from x
      // 300 to 100 the distance is -200. A distance of exactly kSwipeDistance does not count, nor
      // does a swipe beyond the first or last page.
      if (distance > kSwipeDistance && m_iPage > 0 && m_pSwitchL != nullptr) {
        m_pSwitchL->setDecideState();
      } else if (distance < -kSwipeDistance && m_iPage < m_iPageNum - 1 && m_pSwitchR != nullptr) {
        m_pSwitchR->setDecideState();
      }
    }
  } else {
    m_iSwipeStartX = m_iSwipeX = m_iSwipeEndX = m_iSwipeFrame = -1;
  }
}

void StatePlayInfo::InstAnimation(int page, Image::eImageMotionSlide slide,
                                  Image::eImageMotionFade) {
  // The fade argument is ignored. Both pictures of a turn move by 480, their own width, in the
  // same number of frames.
  startSlide(picture(page), slide, kSlideDistance, kSlideFrames);
}

// Throughout a turn m_iPage is the lower of the two pages, which draw() relies on when it adds
// m_iPage + 1. Going from page 2 to 1 therefore lowers it at the start, while going from 1 to 2
// raises it only at the end.
void StatePlayInfo::turnPage(NormalButton* arrow, int step) {
  // Count 0 is seen once a turn, since CheckClickLRButton raises it afterwards; the sound and the
  // slides thus start only once.
  if (m_iAnimationCount == 0) {
    playMenuSE(MENU_SOUND_SELECT, false);
    if (step < 0) {
      // The page before comes in from the left, this one leaves to the right.
      --m_iPage;
      InstAnimation(m_iPage, Image::SLIDE_IN_FROM_MINUS, Image::FADE_IN);
      InstAnimation(m_iPage + 1, Image::SLIDE_OUT_TO_PLUS, Image::FADE_OUT);
    } else {
      InstAnimation(m_iPage, Image::SLIDE_OUT_TO_MINUS, Image::FADE_OUT);
      InstAnimation(m_iPage + 1, Image::SLIDE_IN_FROM_PLUS, Image::FADE_IN);
    }
  }
  if (m_iAnimationCount > kAnimationFrames - 1) {
    arrow->setNormalState();
    // Has to run before the page is raised: it resets m_iPage and m_iPage + 1, which are the two
    // pictures of this turn only until then.
    setTitleNormalAnimation();
    if (step > 0) ++m_iPage;
    // Back to 0 so that the next turn starts its slides and the return button answers again.
    m_iAnimationCount = 0;
  }
}

void StatePlayInfo::CheckClickLRButton() {
  if (m_pSwitchL == nullptr || m_pSwitchR == nullptr) return;
  const bool normal = m_eAnimationState == MENU_ANIMATION_NORMAL;
  // The left arrow is served first and the right one only when the left is not decided, so a
  // single call never advances two turns.
  if (normal && m_iPage > 0 && isClickOnceButton(m_pSwitchL)) m_pSwitchL->setDecideState();
  if (m_pSwitchL->IsDecideState()) {
    turnPage(m_pSwitchL, -1);
  } else {
    if (normal && m_iPage < m_iPageNum - 1 && isClickOnceButton(m_pSwitchR)) {
      m_pSwitchR->setDecideState();
    }
    if (m_pSwitchR->IsDecideState()) {
      turnPage(m_pSwitchR, +1);
    } else {
      m_pSwitchL->motion();
      m_pSwitchR->motion();
    }
  }
  // The turn runs in the normal state, whose clock stands still.
  if (isTurning()) ++m_iAnimationCount;
}

void StatePlayInfo::CheckClickRetButton() {
  // In the normal state a count above 0 means a page is sliding, and the return button is ignored
  // until the turn is over.
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && m_iAnimationCount > 0) return;
  StateMenuBase::CheckClickRetButton();
}

void StatePlayInfo::BackState() {
  if (m_pParent != nullptr) {
    // Undoes the protection from the constructor before the parent is handed over as the next
    // state.
    m_pParent->setProtect(false);
    setNextState(m_pParent);
    return;
  }
  IStateBase* next = nullptr;
  // Without a parent, the screen page follows while the tutorial flag is set or the first tutorial
  // is unfinished; otherwise the basics menu opens with its Controls button.
  if (PlayerDataManager::m_bTutorialFlag || !PlayerDataManager::m_bFinishFirstTutorial) {
    if (auto* page = new (std::nothrow) StateScreenInfo(nullptr)) next = page->initialize();
  } else if (auto* menu = new (std::nothrow) StateTrainingSelect(kControlsButton, false)) {
    next = menu->initialize();
  }
  // If the next screen could not be allocated, next is still null and this page simply stays.
  if (next != nullptr) setNextState(next);
}

void StatePlayInfo::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBackground();
  // The second picture is needed only during a turn, when parts of both pages are on the screen.
  if (isTurning()) {
    if (Image* after = picture(m_iPage + 1)) after->draw();
  }
  if (Image* current = picture(m_iPage)) current->draw();
  if (m_pRetButton != nullptr) m_pRetButton->draw();
  // The arrows are hidden under the same page limits that block their clicks. As m_iPage drops at
  // the start of a turn to the left, the left arrow vanishes at once when page 0 slides in.
  if (m_pSwitchL != nullptr && m_iPage > 0) m_pSwitchL->draw();
  if (m_pSwitchR != nullptr && m_iPage < m_iPageNum - 1) m_pSwitchR->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// ---- Animations ----

void StatePlayInfo::setButtonNormalAnimation(int) {
  for (Image* image : m_pInst) {
    if (image != nullptr) image->resetAnimation();
  }
  blink(m_pSwitchL);
  blink(m_pSwitchR);
  blink(m_pRetButton);
}

void StatePlayInfo::setTitleStartAnimation() {
  startFade(m_pRetButton, Image::FADE_IN, kAnimationFrames);
  // The arrows do not fade in; they stand still here and begin to blink in
  // setButtonNormalAnimation.
  if (m_pSwitchL != nullptr) m_pSwitchL->resetAnimation();
  if (m_pSwitchR != nullptr) m_pSwitchR->resetAnimation();
  for (Image* image : m_pInst) startFade(image, Image::FADE_IN, kAnimationFrames);
}

// Also called by turnPage to end a slide. On the last page the second picture is null and is
// skipped.
void StatePlayInfo::setTitleNormalAnimation() {
  if (Image* current = picture(m_iPage)) current->resetAnimation();
  if (Image* next = picture(m_iPage + 1)) next->resetAnimation();
}

void StatePlayInfo::setTitleEndAnimation() {
  startFade(m_pRetButton, Image::FADE_OUT, kAnimationFrames);
  startFade(m_pSwitchL, Image::FADE_OUT, kAnimationFrames);
  startFade(m_pSwitchR, Image::FADE_OUT, kAnimationFrames);
  for (Image* image : m_pInst) startFade(image, Image::FADE_OUT, kAnimationFrames);
}
