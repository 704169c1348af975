/*
 * Waits for one tap anywhere and then picks the way into the game. onStateChange fills the base's
 * fields, lets StateMenuBase::initialize load the textures, and adds the prompt image, which this
 * class owns. Each frame run moves the base's clock and looks for the tap before the base's own
 * widgets get a turn; draw puts the prompt over the base's picture. Because onStateChange can run
 * again on the same object, its steps must stay repeatable.
 */
#include "menus/StateTitle.h"

#include <new>

#include "data/DebugFlag.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchManager.h"
#include "menus/StateMainMenu.h"
#include "town/StateTrainingTutorial.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"

namespace {

// readTextureSlots numbers the names from 0, so the logo sheet, third in initializeTexture, is
// slot 2.
constexpr int kLogoSlot = 2;
constexpr int kEditionAfterTitle = 3;
constexpr int kPromptBlinkFrames = 20;
// Flags of the developer switch screen, cleared whenever the title shows.
constexpr int kDeveloperSwitchFlags[] = {5, 6};

// The prompt's picture on the logo sheet by language.
int promptSourceX(int language) {
  // The pictures are 94 wide and start 97 apart: 0, 97, 194. A language without its own falls back
  // to the first.
  if (language == LANGUAGE_FR) return 97;
  if (language == LANGUAGE_SP) return 194;
  return 0;
}

}  // namespace

StateTitle::StateTitle() : StateMenuBase(0) { m_iButtonNum = 0; }

StateTitle::~StateTitle() { delete m_pTouchPrompt; }

StateTitle* StateTitle::initialize() {
  onStateChange(nullptr);
  return this;
}

void StateTitle::onStateChange(IGameState*) {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sBackgroundPath = "skarnh/title/title";
  m_bRetEnable = false;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  // Made once and kept, so a return to the title neither leaks a second image nor sets the blink
  // up again.
  if (m_pTouchPrompt == nullptr) {
    m_pTouchPrompt = new (std::nothrow) Image();
    if (m_pTouchPrompt != nullptr) {
      m_pTouchPrompt->setGraphics(getGraphicsMC());
      m_pTouchPrompt->setTextureNum(kLogoSlot);
      m_pTouchPrompt->setDrawRect(193, 254, 94, 22);
      m_pTouchPrompt->setMotionFade(Image::FADE_OUT, 1.0f);
      m_pTouchPrompt->setMotionLoop(true);
      m_pTouchPrompt->startAnimation(kPromptBlinkFrames);
    }
  }
  // Kept outside the block above, so that a language changed since the last visit still changes
  // the picture.
  if (m_pTouchPrompt != nullptr) {
    const int language = OptionData::getInstance()->getLanguage();
    m_pTouchPrompt->setClipRect(promptSourceX(language), 65, 94, 22);
  }
  playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
  for (int flag : kDeveloperSwitchFlags) PlayerDataManager::setDebugFlag(flag, false);
}

void StateTitle::initializeTexture() {
  // The picture, the UI sheet and the logo sheet with the prompt pictures.
  readTextureSlots(3, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/talvenor-logo"});
}

void StateTitle::run() {
  // The clock first, so that taps are taken from the sixth frame on.
  runAnimation();
  TouchManager* touches = getTouchManager();
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && touches != nullptr &&
      touches->isTouchOnceInRect(0, 0, 480, 320)) {
    playMenuSE(MENU_SOUND_TITLE_START, false);
    NextState(0);
    // Leaving here keeps the same tap from reaching the button checks below.
    return;
  }
  runBase();
  CheckClickRetButton();
  CheckClickOptButton();
  CheckClickMenuButton();
  CheckClickLRButton();
  runMenuButton();
  if (m_pTouchPrompt != nullptr) m_pTouchPrompt->motion();
}

void StateTitle::NextState(int) {
  PlayerDataManager::m_iVersion = kEditionAfterTitle;
  if (PlayerDataManager::m_bFinishFirstTutorial) {
    // If the allocation fails no next state is set, and the title stays up for another tap.
    StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
    if (menu != nullptr) setNextState(menu->initialize());
  } else {
    StateTrainingTutorial* tutorial = new (std::nothrow) StateTrainingTutorial(0);
    if (tutorial != nullptr) setNextState(tutorial->initialize());
  }
}

void StateTitle::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  drawMenuButton();
  drawMask(0, 0, 0);
  // Drawn after drawMask, so the black of the fade does not cover the prompt.
  if (m_pTouchPrompt != nullptr) m_pTouchPrompt->draw();
  graphics->drawEnd();
}

void StateTitle::playSoundSelectItem(int i) {
  MenuButton* button = getMenuButton(i);
  if (button == nullptr) return;
  if (button->IsSelectState()) {
    playMenuSE(MENU_SOUND_SELECT, false);
  } else if (button->IsDecideState()) {
    playMenuSE(i == 0 || i == 2 ? MENU_SOUND_TITLE_START : MENU_SOUND_DECIDE, false);
  }
}
