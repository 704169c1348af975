// The training menus' frame and the lance's dialog: Practice in the lance's
// menu opens a window asking "Dash" or "Shell" instead of leaving; while it
// is up it takes the input, the return button is dead and the screen is
// veiled; its answer decides Practice, and the menu leaves for the hunt.
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "town/DialogVeil.h"
#include "town/StateTrainingSelect.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kTextDash = 1707;
constexpr int kTextShell = 1708;
// The window and the two answers, in the screen's layout.
constexpr int kWindowX = 56, kWindowY = 76, kWindowW = 368, kWindowH = 168;
constexpr int kAnswerW = 152, kAnswerH = 48;
constexpr int kDashX = 88, kShellX = 240, kAnswerY = 136;

}  // namespace

void StateTrainingSelect::run() {
  // The gunlance's practice is set up under category 8, which its hunt sets
  // back to the lance's when it loads. Should the lance's menu run on (a
  // hunt that could not be made), it takes its category back here, a frame
  // later, or Information would open the gunlance's empty menu.
  if (m_iCategory == TRAINING_LANCE &&
      PlayerDataManager::m_iTrainingCategory == TRAINING_GUNLANCE) {
    PlayerDataManager::m_iTrainingCategory = TRAINING_LANCE;
  }
  StateTrainingSchool::run();
  if (m_pDialog != nullptr) m_pDialog->motion();
}

void StateTrainingSelect::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  graphics->drawBegin();
  const bool shown = isDialogShown();
  m_bHideText = shown;
  drawSchool();
  if (shown) {
    dialogveil::draw(graphics);
    m_pDialog->draw();
  }
  graphics->drawEnd();
}

void StateTrainingSelect::CheckClickMenuButton() {
  if (isDialogShown()) {
    CheckClickDialogButton();
  } else if (m_iDialogPending == 0 && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    const int count = buttonCount();
    // The lowest touched index wins, as in every menu.
    for (int i = 0; i < count; ++i) {
      if (!isClickOnceButton(i)) continue;
      setButtonNextState(i);
      m_iSelectIndex = i;
      InformationSelect(i);
      setButtonNormalAnimation(i);
      MenuButton* button = getMenuButton(i);
      if (m_iCategory == TRAINING_LANCE && i == kPracticeButton && button != nullptr &&
          button->IsDecideState()) {
        // The answer decides it again when the dialog closes.
        button->setSelectState();
        if (!isDialogShown()) {
          StartDialog(SimpleDialog::DIALOG_BUTTON_ACCEPT);
          m_iDialogPending = 1;
        }
      }
      break;
    }
  }
  // The decision leaves as every menu does.
  const int count = buttonCount();
  for (int j = 0; j < count; ++j) {
    MenuButton* button = getMenuButton(j);
    if (button == nullptr || !button->IsDecideState()) continue;
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(j);
      NextTitle(j);
      NextSubTitle(j);
      setTitleEndAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(j);
  }
}

void StateTrainingSelect::CheckClickRetButton() {
  if (isDialogShown()) return;
  StateTrainingSchool::CheckClickRetButton();
}

void StateTrainingSelect::setButtonStartAnimation(int i) {
  StateMenuBase::setButtonStartAnimation(i);
}

void StateTrainingSelect::setTitleStartAnimation() {
  StateTrainingSchool::setTitleStartAnimation();
}

void StateTrainingSelect::setTitleEndAnimation() { StateTrainingSchool::setTitleEndAnimation(); }

// ---- The dialog ----

void StateTrainingSelect::SetDialog(String first, String second, String third) {
  if (m_pDialog == nullptr) {
    m_pDialog = new (std::nothrow) SimpleDialog(SimpleDialog::DIALOG_TYPE_YES_NO);
    if (m_pDialog == nullptr) return;
    m_pDialog->setGraphics(getGraphicsMC());
    m_pDialog->setTextureNum(kSheetSlot);
    m_pDialog->setDrawRect(kWindowX, kWindowY, kWindowW, kWindowH);
  }
  m_pDialog->setString(first, second, third);
  m_pDialog->m_bVisible = false;
}

void StateTrainingSelect::SetDialogButtom(SimpleDialog::eDialogType) {
  if (m_pDialog == nullptr) return;
  // Whatever the layout, the lance's two answers.
  m_pDialog->initDialogButton(SimpleDialog::DIALOG_BUTTON_ACCEPT, kDashX, kAnswerY, kAnswerW,
                              kAnswerH, DataBaseManager::getStringData(kTextDash));
  m_pDialog->initDialogButton(SimpleDialog::DIALOG_BUTTON_CANCEL, kShellX, kAnswerY, kAnswerW,
                              kAnswerH, DataBaseManager::getStringData(kTextShell));
}

void StateTrainingSelect::StartDialog(int) {
  if (m_pDialog == nullptr) return;
  m_pDialog->m_bVisible = true;
  m_pDialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_START);
  m_pDialog->setButtonSelectState(SimpleDialog::DIALOG_BUTTON_ACCEPT);
  m_pDialog->setButtonStartAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
  m_pDialog->resetAnimation();
  m_pDialog->setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  m_pDialog->setMotionFade(Image::FADE_IN, 1.0f);
  m_pDialog->startAnimation(kAnimationFrames);
}

void StateTrainingSelect::CheckClickDialogButton() {
  if (m_pDialog == nullptr) return;
  // Opening: the menu's counter, idle in the normal state, counts its frames.
  if (m_pDialog->IsDlgAnimationStart()) {
    ++m_iAnimationCount;
    if (m_iAnimationCount > kAnimationFrames - 1) {
      m_pDialog->setButtonNormalAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
      m_iAnimationCount = 0;
      m_pDialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
    }
  }
  if (m_eAnimationState == MENU_ANIMATION_NORMAL && m_pDialog->IsDlgAnimationNormal()) {
    for (int b = 0; b < 2; ++b) {
      const auto button = static_cast<SimpleDialog::eDialogButton>(b);
      if (!isClickOnceButton(m_pDialog->getDialogButton(button))) continue;
      m_pDialog->setButtonNextState(b);
      m_pDialog->setButtonNormalAnimation(b);
      SelectDialogSound(button);
      break;
    }
  }
  for (int b = 0; b < 2; ++b) {
    const auto button = static_cast<SimpleDialog::eDialogButton>(b);
    NormalButton* answer = m_pDialog->getDialogButton(button);
    if (answer == nullptr || !answer->IsDecideState()) continue;
    if (m_iAnimationCount == 0) {
      m_pDialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_END);
      m_pDialog->resetAnimation();
      m_pDialog->setMotionExpand(Image::EXPAND_SHRINK_OUT, 1.0f);
      m_pDialog->setMotionFade(Image::FADE_OUT, 1.0f);
      m_pDialog->startAnimation(kAnimationFrames);
      m_pDialog->setButtonEndAnimation(b);
    }
    ++m_iAnimationCount;
    if (m_iAnimationCount > kAnimationFrames - 1) {
      m_pDialog->m_bVisible = false;
      m_iAnimationCount = 0;
      SelectDialogItem(button);
    }
    break;
  }
}

void StateTrainingSelect::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT &&
      button != SimpleDialog::DIALOG_BUTTON_CANCEL) {
    return;
  }
  if (MenuButton* practice = getMenuButton(kPracticeButton)) practice->setDecideState();
  m_iSelectIndex = kPracticeButton;
  InformationSelect(kPracticeButton);
  setButtonNormalAnimation(kPracticeButton);
  m_iDialogPending = 0;
  m_iLanceType = button;
}

void StateTrainingSelect::SelectDialogSound(SimpleDialog::eDialogButton button) {
  NormalButton* answer = m_pDialog != nullptr ? m_pDialog->getDialogButton(button) : nullptr;
  playMenuSE(answer != nullptr && answer->IsDecideState() ? MENU_SOUND_DECIDE : MENU_SOUND_SELECT,
             false);
}
