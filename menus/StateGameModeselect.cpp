#include "menus/StateGameModeselect.h"

#include <new>

#include "coop/StateAdHocMatchEntry.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "ui/MenuButton.h"

namespace {

using PDM = PlayerDataManager;

// The screen's own texts, in Japanese whatever the language.
const char* const kTitle = "ゲームモード選択";
const char* const kModeLabel[StateGameModeselect::kButtonCount] = {"ノーマルハント",
                                                                   "ターゲットハント"};
// The third line belongs to the co-op mode, which has no button.
const char* const kModeInformation[3] = {
    "4体連続でモンスターとたたかうモードです",
    "過去に討伐したモンスターと単体でたたかうモードです",
    "通信で仲間と協力してたたかうモードです",
};

}  // namespace

StateGameModeselect::StateGameModeselect(int) : StateMenuBase(0) {
  m_iButtonNum = kButtonCount;
  // Opens on the mode last used; the co-op modes select no button.
  m_iSelectIndex = PDM::m_iBattleMode;
}

StateGameModeselect* StateGameModeselect::initialize() {
  m_sTitle = String(kTitle);
  m_sSubTitle = String();
  m_sNextTitle = String();
  m_bRetEnable = true;
  m_bOptEnable = false;
  StateMenuBase::initialize();
  initializeButtons(kButtonCount);
  for (int i = 0; i < kButtonCount; ++i) {
    SetCommonButton2(getMenuButton(i), 140, 100 + 64 * i, String(kModeLabel[i]));
  }
  SetSelectIndex(m_iSelectIndex);
  return this;
}

void StateGameModeselect::InformationSelect(int i) {
  if (i < 0 || i > GAME_MODE_COOP) return;
  SetInformation(String(kModeInformation[i]));
}

void StateGameModeselect::NextState(int mode) {
  switch (mode) {
    case GAME_MODE_TOUR: {
      PDM::m_iBattleMode = 0;
      if (PDM::getLevelClearNum(0) > 0) {
        // The level list opens on the first level never cleared.
        int level = 0;
        while (level < PDM::kLevelCount && PDM::getLevelClearNum(level) > 0) ++level;
        StateLevelSelect* levels = new (std::nothrow) StateLevelSelect(level);
        if (levels != nullptr) setNextState(levels->initialize());
        return;
      }
      // Nothing cleared yet: the tour starts at once with the first quest.
      // Its total starts from 0 like every other quest start, or a tour
      // would add to the last one's.
      PDM::m_iBattlePlayerNum = 1;
      PDM::m_iBattleMonsterID = 0;
      PDM::m_iBattleFieldID = DataBaseManager::getMonsterData(0, DataBaseManager::MONSTER_FIELD);
      PDM::m_iBattleLevel = 0;
      PDM::m_iBattleStageNum = 0;
      PDM::m_iBattleTotalScore = 0;
      StateMissionReady* ready = new (std::nothrow) StateMissionReady(2);
      if (ready != nullptr) setNextState(ready->initialize());
      return;
    }
    case GAME_MODE_SINGLE: {
      PDM::m_iBattleMode = 1;
      StateMissionSelect* quests = new (std::nothrow) StateMissionSelect(0);
      if (quests != nullptr) setNextState(quests->initialize());
      return;
    }
    case GAME_MODE_COOP:
      PDM::m_iBattleMode = 2;
      if (StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry()) {
        setNextState(entry->initialize());
      }
      return;
    default:
      return;
  }
}

void StateGameModeselect::BackState() {
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
  if (menu != nullptr) setNextState(menu->initialize());
}
