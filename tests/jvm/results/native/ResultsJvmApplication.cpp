// The JVM test build of the screens after a hunt: the game's own
// application builds every manager on the pack and the save preset of the
// test, but its first screen, instead of the boot logo, sets the sound up
// as the logo does and then opens the screen the Java side describes, with
// the battle globals as a hunt (or the preparation's battle skip) would
// leave them. The natives of org.skengine.test.ResultsProbe run on the
// engine thread between the host's entry calls:
//
//   open result QUEST GRADE [extra] [skip]   the result screen after quest
//                                            QUEST cleared at GRADE (skip:
//                                            developer flag 1 on)
//   open grade LEVEL LANGUAGE EDITION [extra] the level's total grade
//   open notice TYPE                         the notices
//   open ending LEVEL LANGUAGE EDITION       the ending
//   open quests MODE MONSTER                 the quest list in a battle mode,
//                                            after a hunt of MONSTER
//   open extraquests MODE MONSTER            the extra quest list
//   open levels LEVEL                        the level list (battle mode 0)
//   open ready QUEST [extra] [weapon W]      the preparation of QUEST (the
//                                            extra one), W equipped
//   open lobby QUEST [extra]                 the co-op lobby of QUEST (battle
//                                            mode 3) as the synchronisation
//                                            opens it on a retry
//   roster ADDRESS NAME ...                  a fresh match roster: this device
//                                            (the host's Bluetooth address)
//                                            and the peers, all connected,
//                                            in the game list
//   current (or screen)                      the running screen's class id
//   equipped                                 "WEAPON ARMOR NAME" of the save
//   battle                                   the battle globals the lobby
//                                            leaves: "player=ID" and a line
//                                            "I NAME WEAPON ARMOR" per hunter
//                                            named, then "pouch=..." (12)
//   open entry                               the co-op match entry
//   open playernum                           the co-op player count
//   set NAME VALUE                           a global: money, material M (the
//                                            count), tutorial, edition,
//                                            levelclear L (the count), grade Q
//                                            (the best grade), extraclear Q,
//                                            players N, adhoc 1 (the real
//                                            ad-hoc transport for the screens
//                                            made afterwards), mode N (the
//                                            battle mode), monster N (the last
//                                            hunt's quest), language N, retry 1
//                                            (the co-op host replays its quest)
//   name NAME                                the hunter's name (not saved)
//
// The first screen opens the screen on its next frame, once its sound is
// set up.
#include <jni.h>

#include <new>
#include <sstream>
#include <string>

#include "coop/AdHocMatchDataManager.h"
#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchSelectPlayerNum.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/net/AdHocNetworkManager.h"
#include "menus/StateEnding.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateMultiLobby.h"
#include "menus/StateNewNotice.h"
#include "menus/StateResultReward.h"
#include "menus/StateTotalGrade.h"
#include "tests/jvm/native/Probe.h"
#include "tests/jvm/native/StarterApplication.h"
#include "tests/jvm/native/StarterScreen.h"

namespace {

using PDM = PlayerDataManager;

IStateBase* makeScreen(const std::string& description, IStateBase*) {
  std::istringstream words(description);
  std::string kind;
  words >> kind;
  if (kind == "result") {
    int quest = 0, grade = 3;
    words >> quest >> grade;
    std::string option;
    bool extra = false;
    while (words >> option) {
      if (option == "extra") extra = true;
      if (option == "skip") PDM::setDebugFlag(DEBUG_FLAG_BATTLE_SKIP, true);
    }
    // As the quest's preparation leaves them when it departs.
    PDM::m_iBattleMode = 1;
    PDM::m_iBattlePlayerNum = 1;
    PDM::m_iBattlePlayerID = 0;
    PDM::m_iBattleMonsterID = quest;
    PDM::m_iBattleLevel = quest / 4;
    PDM::m_iBattleStageNum = 0;
    PDM::m_iBattleFieldID = 0;
    PDM::m_bExtraMode = extra;
    PDM::m_bTutorialFlag = false;
    PDM::setBattleGrade(0, grade);
    PDM::m_iBattleStageScore = 12000;
    PDM::m_bReplaySaveCondition = false;
    return (new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize();
  }
  if (kind == "grade" || kind == "ending") {
    int level = 0, language = 1, edition = 3;
    std::string option;
    words >> level >> language >> edition;
    PDM::m_bExtraMode = (words >> option) && option == "extra";
    PDM::m_iBattleLevel = level;
    PDM::m_iVersion = edition;
    OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(language));
    if (kind == "grade") return (new StateTotalGrade(0))->initialize();
    PDM::m_iEndingViewFlag = 1;
    return (new StateEnding(0))->initialize();
  }
  if (kind == "quests" || kind == "extraquests") {
    int mode = 1, monster = 0;
    words >> mode >> monster;
    PDM::m_iBattleMode = mode;
    PDM::m_iBattleMonsterID = monster;
    PDM::m_iBattleLevel = monster / 4;
    if (kind == "quests") return (new StateMissionSelect(0))->initialize();
    return (new StateMissionExtraSelect(0))->initialize();
  }
  if (kind == "levels") {
    int level = 0;
    words >> level;
    PDM::m_iBattleMode = 0;
    return (new StateLevelSelect(level))->initialize();
  }
  if (kind == "ready") {
    int quest = 0;
    words >> quest;
    std::string option;
    bool extra = false;
    while (words >> option) {
      if (option == "extra") extra = true;
      if (option == "weapon") words >> PDM::m_iEquipWeapon;
    }
    // As the quest list leaves them when it starts the quest.
    PDM::m_iBattleMode = 1;
    PDM::m_iBattlePlayerNum = 1;
    PDM::m_iBattleMonsterID = quest;
    PDM::m_iBattleFieldID = DataBaseManager::getMonsterData(quest, DataBaseManager::MONSTER_FIELD);
    PDM::m_iBattleLevel = quest / 4;
    PDM::m_iBattleStageNum = 0;
    PDM::m_iBattleTotalScore = 0;
    PDM::m_bExtraMode = extra;
    PDM::m_bTutorialFlag = false;
    if (extra) return (new StateMissionExtraReady(2))->initialize();
    return (new StateMissionReady(2))->initialize();
  }
  if (kind == "lobby") {
    int quest = 0;
    words >> quest;
    std::string option;
    PDM::m_bExtraMode = (words >> option) && option == "extra";
    PDM::m_iBattleMode = 3;
    PDM::m_iBattlePlayerNum = static_cast<int>(AdHocMatchDataManager::m_gamePlayerList.size());
    PDM::m_iBattleMonsterID = quest;
    PDM::m_iBattleFieldID = DataBaseManager::getMonsterData(quest, DataBaseManager::MONSTER_FIELD);
    PDM::m_iBattleLevel = quest / 4;
    PDM::m_iBattleStageNum = 0;
    PDM::m_bTutorialFlag = false;
    return (new StateMultiLobby(2))->initialize();
  }
  if (kind == "entry") return (new StateAdHocMatchEntry())->initialize();
  if (kind == "playernum") return (new StateAdHocMatchSelectPlayerNum())->initialize();
  if (kind == "notice") {
    int type = 2;
    words >> type;
    return (new StateNewNotice(static_cast<StateNewNotice::eNoticeType>(type)))->initialize();
  }
  return nullptr;
}

// The first screen: the sound set-up of the boot, then the described one.
using ResultsStarter = probe::DescribedStarter<102, makeScreen>;

bool g_adHoc = false;  // the screens made from now on see the transport

class ResultsJvmApplication : public probe::StarterApplication<ResultsStarter> {
 public:
  ~ResultsJvmApplication() override { delete AdHocNetworkManager::current; }
  IAdHocNetworkManager* getAdHocNetworkManager() override {
    return g_adHoc ? AdHocNetworkManager::getInstance() : nullptr;
  }
};

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "open") return probe::openDescribed<ResultsStarter>(words);
  if (verb == "roster") {
    using Roster = AdHocMatchDataManager;
    Roster::initialize();
    Roster::m_isHost = true;
    auto* own = new Roster::MatchPlayer();
    own->peerId = AdHocNetworkManager::getInstance()->getLocalPeerId();
    own->peerState = Roster::kPeerConnected;
    own->sessionCode = "0";
    Roster::setMyselfGuildCard(own);
    Roster::addGamePlayer(own);
    std::string address, name;
    while (words >> address >> name) {
      auto* peer = new Roster::MatchPlayer();
      peer->peerId = address.c_str();
      peer->playerName = name.c_str();
      peer->peerState = Roster::kPeerConnected;
      Roster::addGamePlayer(peer);
    }
    return "roster " + std::to_string(Roster::m_gamePlayerList.size());
  }
  if (verb == "current" || verb == "screen") return probe::currentClassId();
  if (verb == "battle") {
    std::string out = "player=" + std::to_string(PDM::m_iBattlePlayerID) + "\n";
    for (int i = 0; i < 4; ++i) {
      const String name = PDM::getBattlePlayerName(i);
      if (name.length() == 0) continue;
      out += std::to_string(i) + " " + name.toCharArray() + " " +
             std::to_string(PDM::getBattlePlayerWeapon(i)) + " " +
             std::to_string(PDM::getBattlePlayerArmor(i)) + "\n";
    }
    out += "pouch=";
    for (int i = 0; i < PDM::kItemCount; ++i) {
      out += (i > 0 ? "," : "") + std::to_string(PDM::getHaveItem(i));
    }
    return out;
  }
  if (verb == "equipped") {
    return std::to_string(PDM::m_iEquipWeapon) + " " + std::to_string(PDM::m_iEquipArmor) + " " +
           PDM::m_sMyName.toCharArray();
  }
  if (verb == "set") {
    std::string name;
    int value = 0;
    words >> name;
    if (name == "material") {
      int material = 0;
      words >> material >> value;
      PDM::setHaveMaterial(material, value);
      return "set";
    }
    words >> value;
    if (name == "levelclear" || name == "grade" || name == "extraclear") {
      int index = value;
      words >> value;
      if (name == "levelclear") PDM::setLevelClearNum(index, value);
      if (name == "grade") PDM::setStageBestGrade(index, value);
      if (name == "extraclear") PDM::setLevelExtraClearNum(index, value);
      return "set";
    }
    if (name == "money") PDM::m_iHaveMoney = value;
    if (name == "edition") PDM::m_iVersion = value;
    if (name == "players") PDM::m_iBattlePlayerNum = value;
    if (name == "adhoc") g_adHoc = value != 0;
    if (name == "tutorial") PDM::m_bTutorialFlag = value != 0;
    if (name == "mode") PDM::m_iBattleMode = value;
    if (name == "monster") {
      PDM::m_iBattleMonsterID = value;
      PDM::m_iBattleLevel = value / 4;
    }
    if (name == "language")
      OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(value));
    if (name == "retry") AdHocMatchDataManager::m_isRetry = value != 0;
    return "set";
  }
  if (verb == "name") {
    std::string name;
    words >> name;
    PDM::m_sMyName = name.c_str();
    return "named";
  }
  return "unknown action " + action;
}

}  // namespace

// The seam: this library's application is the results test's.
IApplication* createAppilcation() { return new (std::nothrow) ResultsJvmApplication(); }

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_ResultsProbe_action(JNIEnv* env, jclass,
                                                                                jstring action) {
  return probe::answer(env, action, &act);
}
