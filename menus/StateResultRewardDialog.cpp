// The result screen's dialog: whether to keep the hunt's replay, kept in
// the lowest free of the 30 slots, or, every slot taken, the way to the
// replay list to overwrite one.
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateResultReward.h"
#include "menus/base/MenuDialog.h"
#include "menus/base/ReplayStore.h"
#include "side/StateReplay.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kTextNoEmptySlot = 1699;
constexpr int kTextChooseOverwrite = 1700;

}  // namespace

void StateResultReward::CheckClickDialogButton() { menudialog::runAnswers(this, m_pDialog); }

void StateResultReward::StartDialog(int) { menudialog::open(m_pDialog); }

void StateResultReward::SelectDialogSound(SimpleDialog::eDialogButton button) {
  NormalButton* answer = m_pDialog != nullptr ? m_pDialog->getDialogButton(button) : nullptr;
  if (answer == nullptr || !answer->IsDecideState()) {
    playMenuSE(MENU_SOUND_SELECT, false);
  } else if (button == SimpleDialog::DIALOG_BUTTON_ACCEPT) {
    playMenuSE(MENU_SOUND_DECIDE, false);
  } else {
    playMenuSE(MENU_SOUND_RETURN, false);
  }
}

void StateResultReward::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT || !PDM::m_bReplaySaveCondition) return;
  if (m_eDialogMode == DIALOG_MODE_NO_SLOT) {
    // The replay list, to overwrite a slot: it keeps this screen and hands
    // it back.
    StateReplay* list = new (std::nothrow) StateReplay(this, StateReplay::REPLAY_MODE_SAVE);
    if (list != nullptr) setNextState(list->initialize());
    return;
  }
  if (storeReplay()) return;
  SetDialog(DataBaseManager::getStringData(kTextNoEmptySlot),
            DataBaseManager::getStringData(kTextChooseOverwrite), String(""));
  StartDialog(0);
  m_eDialogMode = DIALOG_MODE_NO_SLOT;
}

bool StateResultReward::storeReplay() {
  int slot = 0;
  while (slot < PDM::kReplaySlotCount && PDM::getReplaySave(slot)) ++slot;
  if (slot == PDM::kReplaySlotCount) return false;
  // A slot whose file could not be written stays free, and nothing is
  // saved, so the save button stays for another try.
  replaystore::storeLastHunt(m_pReplayPreserver, slot);
  return true;
}
