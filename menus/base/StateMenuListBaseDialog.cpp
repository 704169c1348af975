// The list base's dialog: made by type or with three lines, opened over the
// list with a five-frame grow and fade, answered by a first tap (select) and
// a second (decide), and closed five frames later into SelectDialogItem.
#include <new>

#include "data/DataBaseManager.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

constexpr int kButtonW = 152;
constexpr int kButtonH = 48;

// Where the two buttons of a layout stand and what they read.
struct DialogButtonPlace {
  int x, y, textId;  // textId -1: "dummy"
};
// clang-format off
constexpr DialogButtonPlace kDialogButtons[5][2] = {
    {{164, 180,  892}, {480, 320,  -1}},  // OK
    {{164, 180,  891}, {480, 320,  -1}},  // Cancel
    {{ 88, 180, 1680}, {240, 180, 1682}},  // Play, Delete
    {{ 88, 180,  893}, {240, 180,  894}},  // YES, NO
    {{ 88, 180,  893}, {240, 180,  894}},  // YES, NO with the arrows
};
// clang-format on

}  // namespace

void StateMenuListBase::initDialogType(SimpleDialog::eDialogType type) {
  if (m_pDialog == nullptr) {
    m_pDialog = new (std::nothrow) SimpleDialog(type);
    if (m_pDialog == nullptr) return;
    m_pDialog->setGraphics(getGraphicsMC());
    m_pDialog->setTextureNum(kSheetSlot);
    m_pDialog->setDrawRect(56, 76, 368, 168);
  }
  m_pDialog->m_bVisible = false;
}

void StateMenuListBase::SetDialog(String first, String second, String third) {
  if (m_pDialog == nullptr) initDialogType(SimpleDialog::DIALOG_TYPE_YES_NO);
  if (m_pDialog == nullptr) return;
  m_pDialog->setString(first, second, third);
  m_pDialog->m_bVisible = false;
  m_pDialog->m_bPlainBlend = true;
}

void StateMenuListBase::SetDialogButtom(SimpleDialog::eDialogType type) {
  if (m_pDialog == nullptr) return;
  if (type >= SimpleDialog::DIALOG_TYPE_OK && type <= SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS) {
    for (int b = 0; b < 2; ++b) {
      const DialogButtonPlace& place = kDialogButtons[type][b];
      const String label =
          place.textId >= 0 ? DataBaseManager::getStringData(place.textId) : String("dummy");
      m_pDialog->initDialogButton(static_cast<SimpleDialog::eDialogButton>(b), place.x, place.y,
                                  kButtonW, kButtonH, label);
    }
  }
  m_pDialog->m_bVisible = false;
}

void StateMenuListBase::StartDialog(int) {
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

void StateMenuListBase::CheckClickDialogButton() {
  if (m_pDialog == nullptr) return;
  // Opening: the menu clock (idle in the normal state) counts its frames.
  if (m_pDialog->IsDlgAnimationStart()) {
    ++m_iAnimationCount;
    if (m_iAnimationCount > kAnimationFrames - 1) {
      m_pDialog->setButtonNormalAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
      m_iAnimationCount = 0;
      if (MenuButton* row = getMenuButton(m_iSelectIndex)) row->setSelectState();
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

void StateMenuListBase::SelectDialogItem(SimpleDialog::eDialogButton) {}

void StateMenuListBase::SelectDialogSound(SimpleDialog::eDialogButton button) {
  NormalButton* answer = m_pDialog != nullptr ? m_pDialog->getDialogButton(button) : nullptr;
  if (answer != nullptr && answer->IsDecideState()) {
    playMenuSE(button == SimpleDialog::DIALOG_BUTTON_ACCEPT ? m_eDecideSound : MENU_SOUND_RETURN,
               false);
  } else {
    playMenuSE(MENU_SOUND_SELECT, false);
  }
}
