// The replay list's answers: the play, delete and save questions, playing a
// slot (the battle globals, the pouch, the music), deleting a slot, storing
// the last hunt over a slot, and the ways out.
#include <new>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateMainMenu.h"
#include "menus/base/ReplayStore.h"
#include "side/StateReplay.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

constexpr int kBrowseInformationText = 1686;
constexpr int kPlayQuestionText = 1687;
constexpr int kDeleteQuestionText = 1688;
constexpr int kDeleteWarningText = 1698;
constexpr int kExtraQuest = 100;
constexpr int kMainMenuReplayButton = 1;

}  // namespace

void StateReplay::StartDialog(int row) {
  StateMenuListBase::StartDialog(row);
  m_iChosenSlot = m_iSelectIndex;
}

void StateReplay::OptionState() {
  if (!PDM::getReplaySave(m_iSelectIndex) || m_pDialog == nullptr) return;
  m_pDialog->setString(DB::getStringData(kDeleteQuestionText),
                       DB::getStringData(kDeleteWarningText), String());
  StartDialog(m_iSelectIndex);
  m_iDialogStep = DIALOG_STEP_DELETE;
}

void StateReplay::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (m_iMode == REPLAY_MODE_SAVE) m_iDialogStep = DIALOG_STEP_SAVE;
  const bool yes = button == SimpleDialog::DIALOG_BUTTON_ACCEPT;
  switch (m_iDialogStep) {
    case DIALOG_STEP_PLAY:
      if (yes) {
        NextState(m_iChosenSlot);
      } else {
        rearm();
      }
      break;
    case DIALOG_STEP_DELETE:
      if (yes) deleteSlot(m_iChosenSlot);
      rearm();
      break;
    case DIALOG_STEP_SAVE:
      // A slot whose copy failed keeps everything; the list stays open on
      // it, the save still offered to the parent.
      if (yes && storeSlot(m_iChosenSlot)) handBackParent();
      break;
    default:
      break;
  }
}

void StateReplay::rearm() {
  SetDialogButtom(SimpleDialog::DIALOG_TYPE_YES_NO_COLUMNS);
  if (m_pDialog != nullptr) {
    m_pDialog->setString(DB::getStringData(kPlayQuestionText), String(), String());
  }
  m_iDialogStep = DIALOG_STEP_PLAY;
  SetInformation(DB::getStringData(kBrowseInformationText));
}

void StateReplay::deleteSlot(int slot) {
  // The rest of the record and the slot's file stay until the slot is
  // stored again.
  PDM::setReplaySave(slot, false);
  writeRows();
  PDM::save();
}

bool StateReplay::storeSlot(int slot) {
  return replaystore::storeLastHunt(m_pReplayPreserver, slot);
}

void StateReplay::handBackParent() {
  if (m_pParent == nullptr) return;
  m_pParent->setProtect(false);
  setNextState(m_pParent);
}

void StateReplay::BackState() {
  if (m_iMode == REPLAY_MODE_SAVE) {
    handBackParent();
    return;
  }
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(kMainMenuReplayButton);
  if (menu != nullptr) setNextState(menu->initialize());
}

// ---- Playing a slot ----

void StateReplay::NextState(int slot) {
  if (!isPlayable(slot)) return;
  int quest = PDM::getReplayQuestNum(slot);
  PDM::m_bExtraMode = quest >= kExtraQuest;
  if (PDM::m_bExtraMode) quest -= kExtraQuest;
  if (quest < 0) quest = 0;
  PDM::m_iBattleMonsterID = quest;
  PDM::m_iBattleFieldID = DB::getMonsterData(quest, DB::MONSTER_FIELD);
  PDM::m_bReplay = true;
  PDM::m_bBattleReady = false;
  PDM::m_iBattlePlayerID = 0;
  PDM::setBattlePlayerWeapon(0, PDM::getReplayWepon(slot));
  PDM::setBattlePlayerArmor(0, PDM::getReplayArmor(slot));
  PDM::setBattlePlayerName(0, PDM::m_sMyName);
  PDM::m_iReplayHaveWeapon = PDM::getReplayWeponLV(slot) - 1;
  PDM::m_iReplayHaveArmor = PDM::getReplayArmorLV(slot) - 1;
  provideItem();
  stopMenuBGM();
  playMenuBGM(MENU_SOUND_MUSIC_0, false);
  PDM::m_iReplayDataIndex = slot;
  // The hunt that plays the slot (a new StateAction, initialised and made
  // the next state) is not in the shipped library yet: the list stays, its
  // row selected again, and animates in again.
  if (MenuButton* row = getMenuButton(m_iSelectIndex)) row->setSelectState();
  setAnimationState(MENU_ANIMATION_START);
}

void StateReplay::provideItem() {
  const int quest = PDM::m_iBattleMonsterID;
  const int first = PDM::m_bExtraMode ? DB::MONSTER_SUPPLY_EXTRA : DB::MONSTER_SUPPLY_SOLO;
  for (int pair = 0; pair < 2; ++pair) {
    m_iSupplyItem[pair] = DB::getMonsterData(quest, first + 2 * pair);
    m_iSupplyCount[pair] = DB::getMonsterData(quest, first + 2 * pair + 1);
  }
  m_iSupplyItem[2] = 0;
  m_iSupplyCount[2] = 0;
  for (int item = 0; item < PDM::kItemCount; ++item) PDM::setHaveItem(item, 0);
  for (int pair = 0; pair < 3; ++pair) {
    const int item = m_iSupplyItem[pair];
    if (m_iSupplyCount[pair] > 0 && item >= 0) {
      PDM::setHaveItem(item, PDM::getHaveItem(item) + m_iSupplyCount[pair]);
    }
  }
}
