// The quest list's hand-overs: a quest started (the battle globals, then the
// preparation, or a co-op host's session), the extra quest list, and Back.
#include <cstdio>
#include <new>

#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchSearching.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "ui/NormalButton.h"
#include "ui/StageSelectButton.h"

namespace {

using PDM = PlayerDataManager;

// The session every co-op match of the game opens.
const char* const kSessionId = "iPhoneSkarnhold";

}  // namespace

// Builds the name a host's session shows. Quest 7 for two players gives the two version
// characters, then 072@ and the player's name; an empty name is replaced by noname.
String StateMissionSelect::sessionDisplayName(int announcedQuest) {
  String name = PDM::m_sMyName;
  if (name.length() == 0) name = String("noname");
  // Two version characters, the quest in two digits, the player count.
  char head[32];
  std::snprintf(head, sizeof head, "%c%c%02d%d", PDM::getCharVer(PDM::m_iMajorVersion),
                PDM::getCharVer(PDM::m_iMinorVersion), announcedQuest, PDM::m_iBattlePlayerNum);
  String display(head);
  display += "@";
  display += name;
  return display;
}

// Quest numbers double as monster numbers, and the level follows by division: quest 9 belongs to
// level 2. The globals are written before either branch, so the screen opened next finds them set
// and the stage and score at zero.
void StateMissionSelect::NextState(int q) {
  PDM::m_iBattleMonsterID = q;
  PDM::m_iBattleFieldID = DataBaseManager::getMonsterData(q, DataBaseManager::MONSTER_FIELD);
  PDM::m_iBattleLevel = q / kQuestsPerRow;
  PDM::m_iBattleStageNum = 0;
  PDM::m_iBattleTotalScore = 0;
  if (PDM::isMultiMode()) {
    openCoopSession(q);
    return;
  }
  handOverToPreparation();
}

void StateMissionSelect::handOverToPreparation() {
  // If the allocation fails, no next state is set and the list stays the current screen. The other
  // hand-overs here behave the same way.
  StateMissionReady* ready = new (std::nothrow) StateMissionReady(2);
  if (ready != nullptr) setNextState(ready->initialize());
}

void StateMissionSelect::openCoopSession(int q) {
  IAdHocNetworkManager* network = getAdHocNetworkManager();
  // Without a network manager no session is created, yet the searching screen still opens. With
  // one, the session is created first and only then marked available.
  if (network != nullptr) {
    // The number goes through the virtual announcedQuest, so a derived list can advertise its own
    // numbering while q stays the quest's index.
    network->createSession(String(kSessionId), sessionDisplayName(announcedQuest(q)),
                           IAdHocNetworkManager::eSessionMode_Host);
    network->setSessionAvailable(true);
  }
  StateAdHocMatchSearching* searching = new (std::nothrow) StateAdHocMatchSearching();
  if (searching != nullptr) setNextState(searching->initialize());
}

void StateMissionSelect::OptionState(int) {
  StateMissionExtraSelect* extra = new (std::nothrow) StateMissionExtraSelect(0);
  if (extra != nullptr) setNextState(extra->initialize());
}

// Returns to where the list was entered from: the match entry in co-op play, otherwise the main
// menu.
void StateMissionSelect::BackState() {
  if (PDM::isMultiMode()) {
    StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry();
    if (entry != nullptr) setNextState(entry->initialize());
    return;
  }
  StateMainMenu* menu = new (std::nothrow) StateMainMenu(0);
  if (menu != nullptr) setNextState(menu->initialize());
}
