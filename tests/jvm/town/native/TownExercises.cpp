// The hunter's log pages driven from the JVM for their gallery: the actions
// open the databases from the resource folder the host reports (the sample
// content's pack) unless the application has, set the progress, edition and
// language of one of the gallery's looks, and name the log page of that
// look as the successor of whatever state runs; frames, touches and what
// reaches the host go through the host's own entries.
//
// Actions (TownProbe.action), words separated by spaces:
//   setup          the six databases
//   look NAME      the progress of a look and its page as the next state
//   teardown       the databases go, when setup made them
#include <istream>
#include <string>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/IStateBase.h"
#include "tests/jvm/native/StarterScreen.h"
#include "tests/jvm/town/native/TownActions.h"
#include "town/StateHuntLogGetOrder.h"
#include "town/StateHuntLogGuildCard.h"
#include "town/StateHuntLogScore.h"
#include "town/StateHuntLogWeponUse.h"

namespace {

using PDM = PlayerDataManager;

// The databases setup made: none when the application's were already open.
DataBaseManager* g_database = nullptr;

// A hunter well on the way: levels 0 to 3 cleared with their quests, weapon
// 28 at level 3 and armour 9 at level 2, several titles, a fixed last save.
void veteranHunter(int edition) {
  PDM::initialize();
  PDM::m_iVersion = edition;
  PDM::m_sMyName = "Aki";
  PDM::m_iEquipWeapon = 28;
  PDM::setHaveWeapon(28, 3);
  PDM::m_iEquipArmor = 9;
  PDM::setHaveArmor(9, 2);
  PDM::m_iTotalPlayTime = 3725;
  PDM::m_iLastUpdataYear = 2012;
  PDM::m_iLastUpdataMonth = 3;
  PDM::m_iLastUpdataDay = 5;
  PDM::m_iLastUpdataHour = 9;
  PDM::m_iLastUpdataMin = 5;
  for (int level = 0; level < 4; ++level) PDM::setLevelClearNum(level, 2);
  const int grades[] = {5, 4, 3, 2, 1, 0};
  for (int quest = 0; quest < 16; ++quest) {
    if (quest % 5 == 4) continue;  // a few never cleared
    PDM::setStageClearNum(quest, 1 + quest % 3);
    PDM::setStageBestScore(quest, 15000 - 350 * quest);
    PDM::setStageBestGrade(quest, grades[quest % 6]);
  }
  for (int title : {0, 1, 2, 8, 9, 15, 19, 33, 45, 48}) PDM::setHaveOrder(title, true);
  PDM::m_iEquipOrder = 8;
}

IStateBase* lookPage(const std::string& name) {
  if (name == "card-jp") {
    veteranHunter(3);
    OptionData::getInstance()->setLanguage(LANGUAGE_JP);
    return new StateHuntLogGuildCard();
  }
  if (name == "card-en-200-coop") {
    veteranHunter(3);
    PDM::m_iMultiPlayNum = 200;
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    return new StateHuntLogGuildCard();
  }
  if (name == "record-en") {
    veteranHunter(4);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    return new StateHuntLogScore();
  }
  if (name == "usage-edition1") {
    veteranHunter(1);
    const int counts[] = {0, 120, 380, 45};
    for (int c = 1; c <= 3; ++c) PDM::setUseWeaponNum(c, counts[c]);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    return new StateHuntLogWeponUse();
  }
  if (name == "usage-edition4") {
    veteranHunter(4);
    const int counts[] = {0, 640, 900, 310, 120, 455, 75, 820};
    for (int c = 1; c <= 7; ++c) PDM::setUseWeaponNum(c, counts[c]);
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    return new StateHuntLogWeponUse();
  }
  if (name == "titles-fr") {
    veteranHunter(4);
    OptionData::getInstance()->setLanguage(LANGUAGE_FR);
    return new StateHuntLogGetOrder();
  }
  return nullptr;
}

std::string look(const std::string& name) {
  IStateBase* running = probe::currentScreen();
  if (running == nullptr) return "no running state";
  IStateBase* page = lookPage(name);
  if (page == nullptr) return "unknown look " + name;
  running->setNextState(static_cast<StateMenuBase*>(page)->initialize());
  return "look " + name;
}

}  // namespace

namespace townprobe {

bool runHuntLogAction(const std::string& verb, std::istream& words, std::string* result) {
  if (verb == "setup") {
    if (DataBaseManager::instance == nullptr) g_database = new DataBaseManager();
    for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
      DataBaseManager::openDB(category);
    }
    *result = DataBaseManager::getWeaponData(28, DataBaseManager::WEAPON_ATTACK, 0) > 0
                  ? "setup"
                  : "the weapon table is not in the resource folder";
    return true;
  }
  if (verb == "look") {
    std::string name;
    words >> name;
    *result = look(name);
    return true;
  }
  if (verb == "teardown") {
    delete g_database;
    g_database = nullptr;
    *result = "teardown";
    return true;
  }
  return false;
}

}  // namespace townprobe
