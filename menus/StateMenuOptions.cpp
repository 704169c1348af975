/*
 * Runs the options screen of the main menu and the language window that lies over it. On each
 * frame taps go either to the screen's buttons or to the window, and one frame counter times both
 * the opening and the closing of the window. A chosen language is applied when the closing ends:
 * the texts here are fetched again, then those of the parent menu. Back saves the options, has the
 * parent build itself anew and makes it the next state.
 */
#include "menus/StateMenuOptions.h"

#include <new>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "engine/graphics/GraphicsMC.h"
#include "menus/StateMainMenu.h"
#include "town/DialogVeil.h"
#include "ui/MenuButton.h"

namespace {

constexpr int kTitleText = 805;
constexpr int kLabelWidthLimit = 1024;
constexpr int kWindowFrames = 5;

}  // namespace

StateMenuOptions::StateMenuOptions(IStateBase* parent, int selected)
    : StateOptions(parent, selected) {
  // Must be set before initSetting, which numbers the slots by it. The call is made from this
  // constructor because a virtual call inside the base constructor would not reach this class's
  // version.
  m_bHideRotate = true;
  initSetting();
}

StateMenuOptions::~StateMenuOptions() { delete m_pLanguageDialog; }

// With rotation hidden, the default button takes slot 2 and three buttons remain; otherwise
// rotation has slot 2 and default moves to slot 3. The numbers are in place before the base's
// initSetting runs, and the selection is set after it.
void StateMenuOptions::initSetting() {
  m_iVolumeSlot = 0;
  m_iLanguageSlot = 1;
  if (m_bHideRotate) {
    m_iDefaultSlot = 2;
    m_iButtonNum = 3;
  } else {
    m_iRotateSlot = 2;
    m_iDefaultSlot = 3;
    m_iButtonNum = 4;
  }
  StateOptions::initSetting();
  SetSelectIndex(m_iSelectIndex);
  // The window is built hidden, and StartDialog only shows it. If the allocation fails the pointer
  // stays null, which isLanguageWindowOpen reports as closed, so taps keep going to the screen's
  // own buttons.
  m_pLanguageDialog = new (std::nothrow) SelectLanguageDialog(0);
  if (m_pLanguageDialog != nullptr) {
    m_pLanguageDialog->setGraphics(getGraphicsMC());
    m_pLanguageDialog->setTextureNum(kSheetSlot);
    m_pLanguageDialog->setDrawRect(56, 76, 368, 168);
    m_pLanguageDialog->m_bVisible = false;
    m_pLanguageDialog->m_bPlainBlend = true;
  }
}

void StateMenuOptions::run() {
  runAnimation();
  runBase();
  // Tested once per frame: the frame on which the language button opens the window does not reach
  // CheckClickDialogButton as well, so the opening is counted from the next frame.
  if (!isLanguageWindowOpen()) {
    CheckClickRetButton();
    CheckClickMenuButton();
  } else {
    CheckClickDialogButton();
  }
  if (m_pLanguageDialog != nullptr) m_pLanguageDialog->motion();
}

void StateMenuOptions::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  // Host text is drawn over every image: no label may show through the
  // window.
  const bool open = isLanguageWindowOpen();
  // Set both ways on every frame, so the labels return by themselves once the window has closed.
  for (int i = 0; i < buttonCount(); ++i) {
    if (MenuButton* button = getMenuButton(i)) button->m_bTextHidden = open;
  }
  drawBase();
  drawMenuButton();
  if (open) {
    dialogveil::draw(graphics);
    m_pLanguageDialog->draw();
  }
  drawMask(0, 0, 0);
  graphics->drawEnd();
}

void StateMenuOptions::CheckClickMenuButton() {
  if (!isLanguageWindowOpen()) StateOptions::CheckClickMenuButton();
}

void StateMenuOptions::CheckClickRetButton() {
  if (!isLanguageWindowOpen()) StateOptions::CheckClickRetButton();
}

void StateMenuOptions::BackState() {
  // The options are saved even when there is no parent to go back to.
  m_pOptionData->save();
  if (m_pParent == nullptr) return;
  // The menu is rebuilt in the language chosen here.
  if (StateMenuBase* menu = dynamic_cast<StateMenuBase*>(m_pParent)) menu->initialize();
  // The protection is lifted after the rebuild, just before the hand-over. A parent that is not a
  // StateMenuBase is handed back without a rebuild.
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}

void StateMenuOptions::CheckClickLanguageButton() {
  // The button stays decided while the window opens.
  if (isDecidedNow(m_iLanguageSlot)) StartDialog(m_pOptionData->getLanguage());
}

void StateMenuOptions::CheckClickDefaultButton() {
  if (!isDecidedNow(m_iDefaultSlot)) return;
  applyDefaults();
  SetTitle(DataBaseManager::getStringData(kTitleText));
  // resetString leaves the information line on the language button, so the InformationSelect for
  // the default button has to follow it.
  resetString();
  InformationSelect(m_iDefaultSlot);
  resetParentStrings();
}

// The language number serves directly as the index of the window's button. The motion is started
// with kWindowFrames, the same length that CheckClickDialogButton counts before it lets taps
// through.
void StateMenuOptions::StartDialog(int language) {
  if (m_pLanguageDialog == nullptr) return;
  m_pLanguageDialog->m_bVisible = true;
  m_pLanguageDialog->setDlgAnimation(SelectLanguageDialog::DLG_ANIMATION_START);
  m_pLanguageDialog->setButtonSelectState(language);
  m_pLanguageDialog->setButtonStartAnimation(language);
  m_pLanguageDialog->resetAnimation();
  m_pLanguageDialog->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  m_pLanguageDialog->setMotionFade(Image::FADE_IN, 1.0f);
  m_pLanguageDialog->startAnimation(kWindowFrames);
}

// One call counts the opening, takes a tap and runs the closing, in that order. All share
// m_iAnimationCount: the opening puts it back to 0 before the window becomes normal, and a tap is
// taken only in the normal state.
void StateMenuOptions::CheckClickDialogButton() {
  SelectLanguageDialog* window = m_pLanguageDialog;
  if (window == nullptr) return;
  // Opening: counted while the language button is still decided.
  MenuButton* languageButton = getMenuButton(m_iLanguageSlot);
  if (languageButton != nullptr && languageButton->IsDecideState()) {
    ++m_iAnimationCount;
    // The fifth call brings the count to 5, and 5 > 4 ends the opening. Setting the language
    // button back to selected keeps this branch from counting again.
    if (m_iAnimationCount > kWindowFrames - 1) {
      window->setButtonNormalAnimation(0);
      m_iAnimationCount = 0;
      languageButton->setSelectState();
      window->setDlgAnimation(SelectLanguageDialog::DLG_ANIMATION_NORMAL);
    }
  }
  for (int i = 0; i < SelectLanguageDialog::LANGUAGE_BUTTON_COUNT; ++i) {
    const auto which = static_cast<SelectLanguageDialog::eLanguageDialogButton>(i);
    if (!isClickOnceButton(window->getDialogButton(which)) ||
        m_eAnimationState != MENU_ANIMATION_NORMAL) {
      continue;
    }
    // A tap during the opening or closing is dropped, so the choice cannot change once the window
    // has begun to close.
    if (window->IsDlgAnimationNormal()) {
      window->setButtonNextState(i);
      window->setButtonNormalAnimation(i);
      SelectDialogSound(which);
    }
    break;
  }
  for (int i = 0; i < SelectLanguageDialog::LANGUAGE_BUTTON_COUNT; ++i) {
    const auto which = static_cast<SelectLanguageDialog::eLanguageDialogButton>(i);
    NormalButton* button = window->getDialogButton(which);
    if (button == nullptr || !button->IsDecideState()) continue;
    // A button decided in the loop above is found here in the same call: the count is 0, so the
    // closing motion starts once. The fifth call takes the count from 4 to 5, hides the window and
    // applies the language.
    if (m_iAnimationCount == 0) {
      window->setDlgAnimation(SelectLanguageDialog::DLG_ANIMATION_END);
      window->resetAnimation();
      window->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
      window->setMotionFade(Image::FADE_OUT, 1.0f);
      window->startAnimation(kWindowFrames);
      window->setButtonEndAnimation(i);
    }
    ++m_iAnimationCount;
    if (m_iAnimationCount >= kWindowFrames) {
      window->m_bVisible = false;
      SelectDialogItem(which);
      m_iAnimationCount = 0;
    }
    break;
  }
}

// To be called after setButtonNextState, because the sound depends on the button's new state. A
// missing button gives the select sound.
void StateMenuOptions::SelectDialogSound(SelectLanguageDialog::eLanguageDialogButton language) {
  NormalButton* button =
      m_pLanguageDialog != nullptr ? m_pLanguageDialog->getDialogButton(language) : nullptr;
  playMenuSE(button != nullptr && button->IsDecideState() ? MENU_SOUND_DECIDE : MENU_SOUND_SELECT,
             false);
}

void StateMenuOptions::SelectDialogItem(SelectLanguageDialog::eLanguageDialogButton language) {
  // The language comes first, since the texts fetched below are to be in it.
  setLanguageParam(language);
  SetTitle(DataBaseManager::getStringData(kTitleText));
  resetString();
  InformationSelect(m_iLanguageSlot);
  resetParentStrings();
}

void StateMenuOptions::resetString() {
  for (int i = 0; i < buttonCount(); ++i) {
    MenuButton* button = getMenuButton(i);
    if (button == nullptr) continue;
    // The text is found by the button's kind and not by its slot, so the labels fit with or
    // without the rotation button.
    button->setString(DataBaseManager::getStringData(labelTextOf(kindOfButton(i))),
                      kLabelWidthLimit);
    button->setDefaultFont();
  }
  setVolumeParam(m_pOptionData->getSoundVolume());
  setLanguageParam(m_pOptionData->getLanguage());
  if (m_pInformation != nullptr) {
    m_pInformation->setDefaultFont();
    InformationSelect(m_iLanguageSlot);
  }
}

void StateMenuOptions::resetParentStrings() {
  // dynamic_cast gives null for a null parent and for one of another type, and both are passed
  // over.
  if (StateMainMenu* menu = dynamic_cast<StateMainMenu*>(m_pParent)) menu->resetString();
}
