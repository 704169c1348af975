// The list base's dialog: made by type or with three lines, opened over the
// list with a five-frame grow and fade, answered by a first tap (select) and
// a second (decide), and closed five frames later into SelectDialogItem.
#include "menus/base/MenuDialog.h"
#include "menus/base/StateMenuListBase.h"
#include "ui/NormalButton.h"

void StateMenuListBase::initDialogType(SimpleDialog::eDialogType type) {
  if (m_pDialog == nullptr) m_pDialog = menudialog::make(type, getGraphicsMC());
  if (m_pDialog == nullptr) return;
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
  menudialog::placeAnswerButtons(m_pDialog, type);
  m_pDialog->m_bVisible = false;
}

void StateMenuListBase::StartDialog(int) { menudialog::open(m_pDialog); }

void StateMenuListBase::CheckClickDialogButton() { menudialog::runAnswers(this, m_pDialog); }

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
