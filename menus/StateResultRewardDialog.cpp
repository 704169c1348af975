// The result screen's dialog: whether to keep the hunt's replay, kept in
// the lowest free of the 30 slots, or, every slot taken, the way to the
// replay list to overwrite one.
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"
#include "menus/StateResultReward.h"
#include "menus/base/MenuDialog.h"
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
    // The replay list, to overwrite a slot (StateReplay(this, 1), which
    // keeps this screen and hands it back), is not built yet: the dialog
    // closes and the screen stays.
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
  // The copy first: a slot whose file could not be written stays free, and
  // nothing is saved, so the save button stays for another try.
  if (m_pReplayPreserver == nullptr || !m_pReplayPreserver->saveReplayData(slot)) return true;
  PDM::setReplaySave(slot, true);
  for (int kind = 0; kind < 5; ++kind) PDM::setReplayData(slot, kind);
  const int monster = PDM::m_iBattleMonsterID;
  PDM::setReplayQuestNum(slot, PDM::m_bExtraMode ? monster + 100 : monster);
  PDM::setReplayQuestScore(slot, PDM::m_iBattleStageScore);
  PDM::setReplayQuestGread(slot, PDM::getBattleGrade(0));
  PDM::setReplayWepon(slot, PDM::m_iEquipWeapon);
  PDM::setReplayArmor(slot, PDM::m_iEquipArmor);
  PDM::setReplayWeponLV(slot, PDM::getHaveWeapon(PDM::m_iEquipWeapon));
  PDM::setReplayArmorLV(slot, PDM::getHaveArmor(PDM::m_iEquipArmor));
  PDM::save();
  PDM::m_iReplaySaveGameFlag = 1;
  return true;
}
