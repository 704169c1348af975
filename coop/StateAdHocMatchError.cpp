/*
 * Ends a failed match with one message and an OK button. initialize() builds the dialog, run()
 * moves it and hands it to the shared matchdialog code for its buttons, and an accepted answer in
 * SelectDialogItem() leaves through matchLeaveToEntry().
 */
#include "coop/StateAdHocMatchError.h"

#include <new>

#include "coop/MatchDialog.h"
#include "coop/MatchHandOver.h"
#include "coop/MatchScreenLayout.h"
#include "coop/StateAdHocMatchEntry.h"
#include "data/DataBaseManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/net/IAdHocNetworkManager.h"

StateAdHocMatchError::StateAdHocMatchError() : StateMenuBase(0) { m_iButtonNum = 0; }

StateAdHocMatchError::~StateAdHocMatchError() { delete m_pDialog; }

StateAdHocMatchError* StateAdHocMatchError::initialize() {
  matchscreen::setLayout(this, 859, false);
  StateMenuBase::initialize();
  // A second initialize() would otherwise leak the first dialog; on the first call the pointer is
  // null and delete does nothing.
  delete m_pDialog;
  m_pDialog = matchdialog::open(SimpleDialog::DIALOG_TYPE_OK, getGraphicsMC(),
                                DataBaseManager::getStringData(897),
                                DataBaseManager::getStringData(898), String());
  playMenuBGM(MENU_SOUND_MUSIC_2, true);
  return this;
}

void StateAdHocMatchError::run() {
  StateMenuBase::run();
  if (m_pDialog != nullptr) m_pDialog->motion();
  CheckClickDialogButton();
}

void StateAdHocMatchError::draw() { matchscreen::draw(this, m_pDialog); }

// Goes straight to a new entry screen and makes no session call of its own, unlike the OK answer,
// which takes the path through matchLeaveToEntry().
void StateAdHocMatchError::BackState() {
  StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry();
  if (entry != nullptr) setNextState(entry->initialize());
}

void StateAdHocMatchError::CheckClickDialogButton() {
  matchdialog::runButtons(this, m_pDialog, false);
}

void StateAdHocMatchError::SelectDialogSound(SimpleDialog::eDialogButton button) {
  matchdialog::playAnswerSound(this, m_pDialog, button);
}

void StateAdHocMatchError::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  matchLeaveToEntry(this);
}
