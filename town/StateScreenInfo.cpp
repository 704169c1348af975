// The HUD explanation: the explained picture of the hunt's display, its
// return button, and the way back (to the parent, on to the quest
// preparation on the first-run road, or to the basics menu).
#include "town/StateScreenInfo.h"

#include <new>

#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMissionReady.h"
#include "town/DialogVeil.h"
#include "town/StateTrainingSelect.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/NormalButton.h"

namespace {

// The small return button, as on the controls pages.
constexpr int kReturnX = 448, kReturnY = 0, kReturnSize = 32;
constexpr int kReturnSourceX = 224, kReturnSourceY = 392;
// The margin goes into both touch margin fields of the 32 pixel button; the drawn size stays as it
// is.
constexpr int kReturnMargin = 16;
constexpr int kBlinkFrames = 20;
constexpr float kBlinkFade = 0.6f;
// The basics menu's Game Screen button.
constexpr int kGameScreenButton = 2;

}  // namespace

// Protection set here on the parent is taken off again in BackState(), so the two must stay
// paired. The button count of 0 is what leaves the page without menu buttons.
StateScreenInfo::StateScreenInfo(IStateBase* parent)
    : StateTrainingSchool(0, false), m_pParent(parent) {
  m_iButtonNum = 0;
  m_iSelectIndex = 0;
  m_iPage = 0;
  m_iPageNum = 1;
  if (m_pParent != nullptr) m_pParent->setProtect(true);
}

// Deleting a null picture does nothing, so this also holds when initialize() never ran or its
// allocation failed.
StateScreenInfo::~StateScreenInfo() { delete m_pPicture; }

void StateScreenInfo::initializeTexture() {
  // The order of the paths matters: the explained picture is the sixth, index 5, which is the
  // kPictureSlot given to the image in initialize().
  readTextureSlots(
      6, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/chr_01", "skarnh/Texture/window",
          "skarnh/Texture/window2", "skarnh/Texture/inst-05"});
}

StateScreenInfo* StateScreenInfo::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  // The menu base's initialize() is called directly, stepping over the training school's own. The
  // texts and the two enable flags are set before it so that it finds them ready.
  StateMenuBase::initialize();
  // The picture is made only once; a second initialize() keeps the existing one instead of leaking
  // it.
  if (m_pPicture == nullptr) {
    m_pPicture = new (std::nothrow) Image();
    if (m_pPicture != nullptr) {
      m_pPicture->setGraphics(getGraphicsMC());
      m_pPicture->setTextureNum(kPictureSlot);
      m_pPicture->setDrawRect(0, 0, 480, 320);
      m_pPicture->setClipRect(0, 0, 480, 320);
    }
  }
  if (m_pRetButton != nullptr) {
    m_pRetButton->setDrawRect(kReturnX, kReturnY, kReturnSize, kReturnSize);
    m_pRetButton->setClipRect(kReturnSourceX, kReturnSourceY, kReturnSize, kReturnSize);
    // The selected look uses the same source cell as the normal one, so selecting the button does
    // not change its image.
    m_pRetButton->setClipRectSelect(kReturnSourceX, kReturnSourceY, kReturnSize, kReturnSize);
    m_pRetButton->m_iTouchMarginX = kReturnMargin;
    m_pRetButton->m_iTouchMarginY = kReturnMargin;
  }
  return this;
}

void StateScreenInfo::run() {
  // While the caption is shown the menu base's step is skipped, but the picture, the window and
  // the windows' own step go on.
  if (!m_bCaptionShown) StateMenuBase::run();
  if (m_pPicture != nullptr) m_pPicture->motion();
  if (m_pWindow != nullptr) m_pWindow->motion();
  runWindwos();
}

void StateScreenInfo::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  // Without graphics nothing is begun, so drawBegin() and drawEnd() stay paired. The veil is drawn
  // over the page and button but under the windows, and the mask comes last, over everything.
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBackground();
  if (m_pPicture != nullptr) m_pPicture->draw();
  drawMenuButton();
  if (m_bRetEnable && m_pRetButton != nullptr) m_pRetButton->draw();
  if (m_bCaptionShown) {
    dialogveil::draw(graphics);
    drawWindows();
  }
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateScreenInfo::BackState() {
  if (m_pParent != nullptr) {
    // The protection is lifted before the parent becomes the next state, and the return keeps the
    // other two routes for a screen opened without one.
    m_pParent->setProtect(false);
    setNextState(m_pParent);
    return;
  }
  // Either condition is enough: a running tutorial, or a first tutorial not yet finished, leads to
  // the quest preparation.
  if (PlayerDataManager::m_bTutorialFlag || !PlayerDataManager::m_bFinishFirstTutorial) {
    // The tutorial quest's preparation, its hunt button selected.
    StateMissionReady* ready = new (std::nothrow) StateMissionReady(2);
    // If the allocation fails no next state is set, and this screen simply stays.
    if (ready != nullptr) setNextState(ready->initialize());
    return;
  }
  StateTrainingSelect* menu = new (std::nothrow) StateTrainingSelect(kGameScreenButton, false);
  if (menu != nullptr) setNextState(menu->initialize());
}

// ---- Animations ----

void StateScreenInfo::setButtonNormalAnimation(int) {
  if (m_pRetButton != nullptr) {
    // The old motion is cleared before the blink is set up, and the loop flag is set before the
    // start, so the 20 frame fade repeats until another animation replaces it.
    m_pRetButton->resetAnimation();
    m_pRetButton->setMotionFade(Image::FADE_OUT, kBlinkFade);
    m_pRetButton->setMotionLoop(true);
    m_pRetButton->startAnimation(kBlinkFrames);
  }
  // Clearing the picture's motion keeps it still while the button blinks.
  if (m_pPicture != nullptr) m_pPicture->resetAnimation();
}

void StateScreenInfo::setTitleStartAnimation() {
  // Button and picture get the same number of frames, so they appear together;
  // setTitleEndAnimation() mirrors this with a fade out.
  startFade(m_pRetButton, Image::FADE_IN, kAnimationFrames);
  startFade(m_pPicture, Image::FADE_IN, kAnimationFrames);
}

void StateScreenInfo::setTitleEndAnimation() {
  startFade(m_pRetButton, Image::FADE_OUT, kAnimationFrames);
  startFade(m_pPicture, Image::FADE_OUT, kAnimationFrames);
}
