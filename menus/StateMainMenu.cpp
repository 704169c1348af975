/*
 * Runs the main menu: a two-column grid of buttons, plus a book and a replay button that only some
 * editions have. The grid's decisions arrive in NextState(); the two extra buttons are not part of
 * the grid, so run() moves and checks them itself through checkCornerButton(). Both share the
 * base's animation state and count, and an extra button accepts a click only in the normal state.
 * The options, the posting screen and the book come back to this same object, so their paths set
 * the start animation again before leaving.
 */
#include "menus/StateMainMenu.h"

#include <initializer_list>
#include <new>

#include "coop/StateAdHocMatchEntry.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMenuOptions.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateTitle.h"
#include "side/StateReplay.h"
#include "side/StateTwitter.h"
#include "town/StateHuntLogGuildCard.h"
#include "town/StateTrainingSchool.h"
#include "ui/Image.h"
#include "ui/ImageMotion.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kBannerSlot = 2;
constexpr int kHeaderSlot = 3;
constexpr int kLabelWidthLimit = 1024;
constexpr int kSlideDistance = 100;

// Label and information text of each decision, by button index.
// clang-format off
constexpr int kLabelText[StateMainMenu::MAIN_MENU_TEXT_COUNT]       = {801, 804, 805, 803, 802, 806};
// Each number is the label's plus 6, in the same order, so a change to one table needs the other
// to follow.
constexpr int kInformationText[StateMainMenu::MAIN_MENU_TEXT_COUNT] = {807, 810, 811, 809, 808, 812};
// clang-format on

struct Place {
  int x, y, w, h, sx, sy;
};

// The header's two pieces: the Japanese and English editions of the header
// sheet draw a narrower second piece.
Place headerPlace(int piece, int language) {
  const bool narrow = language == LANGUAGE_JP || language == LANGUAGE_EN;
  // The second piece starts where the first ends, 144 + 96 = 240 in the narrow layout and 114 + 96
  // = 210 in the wide one, so a new x or width for the first has to move the second.
  if (piece == 1) return narrow ? Place{144, 7, 96, 48, 240, 112} : Place{114, 8, 96, 48, 0, 0};
  return narrow ? Place{240, 8, 120, 48, 96, 0} : Place{210, 8, 160, 48, 96, 0};
}

Image* makeImage(GraphicsMC* graphics, int slot, const Place& p) {
  Image* image = new (std::nothrow) Image();
  if (image == nullptr) return nullptr;
  image->setGraphics(graphics);
  image->setTextureNum(slot);
  image->setDrawRect(p.x, p.y, p.w, p.h);
  image->setClipRect(p.sx, p.sy, p.w, p.h);
  return image;
}

// The image can be null, as the book and replay buttons are not made in every edition; it is
// passed on unchecked to startSlideFade().
void startSlide(Image* image, Image::eImageMotionSlide slide, Image::eImageMotionFade fade) {
  startSlideFade(image, slide, kSlideDistance, fade, StateMenuBase::kAnimationFrames);
}

}  // namespace

StateMainMenu::StateMainMenu(int selected) : StateMenuBase(0) {
  m_iSelectIndex = selected;
  const int edition = PlayerDataManager::m_iVersion;
  m_bBookShown = edition == 4;
  m_bReplayShown = edition == 3 || edition == 4;
  m_iButtonNum = kButtonCount;
}

StateMainMenu::~StateMainMenu() {
  delete m_pBanner;
  delete m_pHeader1;
  delete m_pHeader2;
  delete m_pBookButton;
  delete m_pReplayButton;
}

void StateMainMenu::initializeTexture() {
  // The banner (slot 2) and the header (slot 3) after the base's two.
  readTextureSlots(
      4, {m_sBackgroundPath, m_sUISheetPath, "skarnh/Texture/UI-02", "skarnh/Texture/UI-04"});
}

StateMainMenu* StateMainMenu::initialize() {
  m_sTitle = String();
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_sInformation = String();
  m_bRetEnable = true;
  m_bOptEnable = m_bOptionShown;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  for (int i = 0; i < kButtonCount; ++i) {
    // Even indexes go left and odd ones right, and each pair moves down by 56: button 3 lands at
    // 240, 136.
    SetCommonButton1(getMenuButton(i), i % 2 == 0 ? 88 : 240, 80 + 56 * (i / 2),
                     DataBaseManager::getStringData(kLabelText[i]));
  }
  SetSelectIndex(m_iSelectIndex);

  // Made anew on every call, replacing those of an earlier one.
  GraphicsMC* graphics = getGraphicsMC();
  const int language = OptionData::getInstance()->getLanguage();
  delete m_pBanner;
  m_pBanner = makeImage(graphics, kBannerSlot, Place{0, 0, 480, 80, 0, 320});
  delete m_pHeader1;
  m_pHeader1 = makeImage(graphics, kHeaderSlot, headerPlace(1, language));
  delete m_pHeader2;
  m_pHeader2 = makeImage(graphics, kHeaderSlot, headerPlace(2, language));
  if (m_bBookShown) {
    delete m_pBookButton;
    m_pBookButton = makeSheetButton(0, 240, 48, 48, 400, 264, 448, 264);
  }
  if (m_bReplayShown) {
    delete m_pReplayButton;
    m_pReplayButton = makeSheetButton(440, 10, 30, 30, 449, 393, 481, 393);
  }
  playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
  return this;
}

void StateMainMenu::run() {
  // While the book is open the music is stopped on every frame, so anything that starts it
  // meanwhile is silenced again. Once the manager reports the comic closed, the music restarts,
  // and clearing the flag makes that happen once.
  if (m_bBookOpen) {
    IApplicationManager* manager = getAppManager();
    if (manager != nullptr && manager->isCloseComic()) {
      playMenuBGM(MENU_SOUND_MUSIC_MENU, true);
      m_bBookOpen = false;
    } else {
      stopMenuBGM();
    }
  }
  StateMenuBase::run();
  if (m_bBookShown && m_pBookButton != nullptr) {
    m_pBookButton->motion();
    CheckClickBookButton();
  }
  if (m_bReplayShown && m_pReplayButton != nullptr) {
    m_pReplayButton->motion();
    CheckClickReplayButton();
  }
  for (Image* image : {m_pBanner, m_pHeader1, m_pHeader2}) {
    if (image != nullptr) image->motion();
  }
}

void StateMainMenu::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  drawBase();
  for (Image* image : {m_pBanner, m_pHeader1, m_pHeader2}) {
    if (image != nullptr) image->draw();
  }
  drawMenuButton();
  if (m_bBookShown && m_pBookButton != nullptr) m_pBookButton->draw();
  if (m_bReplayShown && m_pReplayButton != nullptr) m_pReplayButton->draw();
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

// Carries an extra button from click to action, called once a frame. A click in the normal state
// decides the button; the decided button then switches the menu to its end animation, starts the
// sound and the slides at count 0, and runs the action when the count reaches kAnimationFrames.
// The button must not be null, which run() checks.
void StateMainMenu::checkCornerButton(NormalButton* button, void (StateMainMenu::*action)()) {
  if (isClickOnceButton(button) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    button->setDecideState();
  }
  if (!button->IsDecideState()) return;
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  if (m_iAnimationCount == 0) {
    playMenuSE(MENU_SOUND_DECIDE, false);
    setButtonNormalState();
    // No grid button was chosen, so -1 is passed instead of an index.
    setButtonEndAnimation(-1);
    setTitleEndAnimation();
  }
  if (m_iAnimationCount > kAnimationFrames - 1) {
    (this->*action)();
    // The menu is still used after the action, so an action must not destroy it. Resetting the
    // state and the button keeps the action from running again on the next frame.
    setAnimationState(MENU_ANIMATION_START);
    button->setNormalState();
  }
}

void StateMainMenu::CheckClickBookButton() {
  checkCornerButton(m_pBookButton, &StateMainMenu::BookState);
}

void StateMainMenu::CheckClickReplayButton() {
  checkCornerButton(m_pReplayButton, &StateMainMenu::ReplayState);
}

void StateMainMenu::setButtonStartAnimation(int i) {
  for (int k = 0; k < buttonCount(); ++k) {
    if (MenuButton* button = getMenuButton(k)) button->resetAnimation();
  }
  StateMenuBase::setButtonStartAnimation(i);
}

// The banner and the book button come from the minus side, the header pieces and the replay button
// from the plus side. setTitleEndAnimation() sends each back to its own side, so the two lists
// have to change together.
void StateMainMenu::setTitleStartAnimation() {
  StateMenuBase::setTitleStartAnimation();
  startSlide(m_pBanner, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  startSlide(m_pBookButton, Image::SLIDE_EASE_IN_FROM_MINUS, Image::FADE_IN);
  startSlide(m_pHeader1, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
  startSlide(m_pHeader2, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
  startSlide(m_pReplayButton, Image::SLIDE_EASE_IN_FROM_PLUS, Image::FADE_IN);
}

void StateMainMenu::setTitleEndAnimation() {
  StateMenuBase::setTitleEndAnimation();
  startSlide(m_pBanner, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  startSlide(m_pBookButton, Image::SLIDE_EASE_OUT_TO_MINUS, Image::FADE_OUT);
  startSlide(m_pHeader1, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
  startSlide(m_pHeader2, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
  startSlide(m_pReplayButton, Image::SLIDE_EASE_OUT_TO_PLUS, Image::FADE_OUT);
}

void StateMainMenu::InformationSelect(int i) {
  if (i < 0 || i >= MAIN_MENU_TEXT_COUNT) return;
  SetInformation(DataBaseManager::getStringData(kInformationText[i]));
}

void StateMainMenu::playSoundSelectItem(int i) {
  MenuButton* button = getMenuButton(i);
  if (button == nullptr) return;
  // The sound follows the button's state, so the state has to be set before this is called.
  if (button->IsSelectState()) {
    playMenuSE(MENU_SOUND_SELECT, false);
  } else if (button->IsDecideState()) {
    playMenuSE(MENU_SOUND_DECIDE, false);
  }
}

// For choices that return to this same menu. Going from decided back to selected keeps the choice
// from firing again, and the start animation brings back what the end animation moved out.
void StateMainMenu::stayHere(int i) {
  if (MenuButton* button = getMenuButton(i)) button->setSelectState();
  setAnimationState(MENU_ANIMATION_START);
}

void StateMainMenu::NextState(int i) {
  switch (i) {
    case MAIN_MENU_SOLO_HUNT:
      PlayerDataManager::m_bTutorialFlag = false;
      PlayerDataManager::m_iBattleMode = 1;
      PlayerDataManager::m_iBattlePlayerNum = 1;
      if (StateMissionSelect* quests = new (std::nothrow) StateMissionSelect(0)) {
        setNextState(quests->initialize());
      }
      break;
    case MAIN_MENU_HUNTER_LOG: {
      // The hunter's log opens on its guild card.
      StateHuntLogGuildCard* card = new (std::nothrow) StateHuntLogGuildCard();
      if (card != nullptr) setNextState(card->initialize());
      break;
    }
    case MAIN_MENU_OPTIONS: {
      // Done before the allocation, so the menu can be used again even if no options screen could
      // be made.
      stayHere(i);
      // The options build themselves, protect the menu and return to it.
      StateMenuOptions* options = new (std::nothrow) StateMenuOptions(this, 0);
      if (options != nullptr) setNextState(options);
      break;
    }
    case MAIN_MENU_TRAINING: {
      PlayerDataManager::m_iTrainingCategory = 0;
      StateTrainingSchool* school = new (std::nothrow) StateTrainingSchool(0, true);
      if (school != nullptr) setNextState(school->initialize());
      break;
    }
    case MAIN_MENU_COOP_HUNT:
      PlayerDataManager::m_bTutorialFlag = false;
      PlayerDataManager::m_iBattleMode = 3;
      {
        StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry();
        if (entry != nullptr) setNextState(entry->initialize());
      }
      break;
    case MAIN_MENU_BOOK:
      stayHere(i);
      stopMenuBGM();
      m_bBookOpen = true;
      // No next state is set: the menu stays current, and run() watches for the comic to close.
      if (IApplicationManager* manager = getAppManager()) manager->startComic();
      break;
    default:
      break;
  }
}

void StateMainMenu::BackState() {
  StateTitle* title = new (std::nothrow) StateTitle();
  if (title != nullptr) setNextState(title->initialize());
}

void StateMainMenu::OptionState() {
  // The menu never enables its option button, so nothing reaches here.
  StateTwitter* posting = new (std::nothrow) StateTwitter(this);
  if (posting == nullptr) return;
  // The menu animates in again when the posting screen hands it back.
  setAnimationState(MENU_ANIMATION_START);
  setNextState(posting->initialize());
}

void StateMainMenu::ReplayState() {
  StateReplay* replays = new (std::nothrow) StateReplay();
  if (replays != nullptr) setNextState(replays->initialize());
}

// Unlike the grid's book entry this selects no button, since checkCornerButton() puts the book
// button back to normal itself.
void StateMainMenu::BookState() {
  setAnimationState(MENU_ANIMATION_START);
  stopMenuBGM();
  m_bBookOpen = true;
  if (IApplicationManager* manager = getAppManager()) manager->startComic();
}

// Reads the labels again into the existing buttons, so texts that changed since initialize() show
// without rebuilding the menu. The header pieces are not replaced here; initialize() picks those
// by language.
void StateMainMenu::resetString() {
  for (int i = 0; i < kButtonCount; ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    button->setString(DataBaseManager::getStringData(kLabelText[i]), kLabelWidthLimit);
    button->setDefaultFont();
  }
  if (m_pInformation != nullptr) {
    m_pInformation->setDefaultFont();
    // The training line until the options' Back rebuilds the menu, which
    // shows the selected button's line again.
    InformationSelect(MAIN_MENU_TRAINING);
  }
}
