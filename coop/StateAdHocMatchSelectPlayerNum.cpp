/*
 * Lets a host pick the number of players from a column of three buttons, stores it in
 * PlayerDataManager and goes on to the mission list, or goes back to the entry screen.
 */
#include "coop/StateAdHocMatchSelectPlayerNum.h"

#include <new>

#include "coop/StateAdHocMatchEntry.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateMissionSelect.h"
#include "ui/MenuButton.h"

StateAdHocMatchSelectPlayerNum::StateAdHocMatchSelectPlayerNum() : StateMenuBase(0) {
  m_iButtonNum = kButtonCount;
}

StateAdHocMatchSelectPlayerNum::~StateAdHocMatchSelectPlayerNum() {}

StateAdHocMatchSelectPlayerNum* StateAdHocMatchSelectPlayerNum::initialize() {
  m_sBackgroundPath = "skarnh/Texture/Bg-02";
  m_sTitle = DataBaseManager::getStringData(881);
  m_sSubTitle = String();
  m_sNextTitle = DataBaseManager::getStringData(859);
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  for (int i = 0; i < kButtonCount; ++i) {
    // The buttons stand 64 apart, at y 80, 144 and 208, with texts 882, 883 and 884.
    SetCommonButton2(getMenuButton(i), 140, 80 + 64 * i, DataBaseManager::getStringData(882 + i));
  }
  SetSelectIndex(m_iSelectIndex);
  return this;
}

void StateAdHocMatchSelectPlayerNum::NextTitle(int) {
  SetNextTitle(DataBaseManager::getStringData(885));
}

void StateAdHocMatchSelectPlayerNum::NextState(int i) {
  // Button 0, 1 or 2 means 2, 3 or 4 players. The number is stored first, so the mission list
  // already finds it while it initializes.
  PlayerDataManager::m_iBattlePlayerNum = i + 2;
  StateMissionSelect* list = new (std::nothrow) StateMissionSelect(0);
  if (list != nullptr) setNextState(list->initialize());
}

void StateAdHocMatchSelectPlayerNum::BackState() {
  StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry();
  if (entry != nullptr) setNextState(entry->initialize());
}
