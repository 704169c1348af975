// The ends of a hunt: the screen that follows a clear or a loss, what the
// hunt writes into the saved progress on the way (the clear records, the
// replay of a clean clear, the weapon's use count) and the clear report to
// the social network.
#include <cstdio>
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/StateAdHocMatchDataSynchro.h"
#include "coop/StateAdHocMatchError.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/app/ITwitterManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateResultReward.h"
#include "menus/StateTitle.h"
#include "side/StateReplay.h"
#include "town/StateTrainingSelect.h"
#include "weapons/Weapon.h"

namespace {

using PDM = PlayerDataManager;

// Counts the terminating zero, so at most 299 bytes of text are posted. The tag is the last
// argument of all four formats and is therefore lost first when a report is too long.
constexpr int kReportBytes = 300;
// Column of the weapon table whose value groups the use counts in handOverLoss.
constexpr int kWeaponClassColumn = 3;
// Report phrases of the text table.
constexpr int kReportCleared = 1656;
constexpr int kReportGrade = 1657;
constexpr int kReportScore = 1658;
constexpr int kReportClosing = 1659;
constexpr int kReportTeam = 1660;
constexpr int kReportLastHit = 1661;
constexpr int kReportTag = 1667;

// Drinks in the order the replay condition asks for them.
constexpr int kDrinks[] = {0, 3, 1, 4, 2, 5};

// Grades 5 down to 2 map to S, A, B and C; 1, 0 and any value outside the range fall through to D.
char gradeLetter(int grade) {
  switch (grade) {
    case 5:
      return 'S';
    case 4:
      return 'A';
    case 3:
      return 'B';
    case 2:
      return 'C';
    default:
      return 'D';
  }
}

// Passing a null pointer to snprintf for %s is undefined, so a String without characters is
// printed as an empty one.
const char* text(const String& value) {
  return value.toCharArray() != nullptr ? value.toCharArray() : "";
}

// "0" before a number of 9 or less.
const char* lead(long long value) { return value <= 9 ? "0" : ""; }

// Takes the result of a nothrow new: a failed allocation passes through as null, and the callers
// then set no next state instead of crashing in initialize().
template <class Screen>
IStateBase* handOver(Screen* screen) {
  return screen != nullptr ? screen->initialize() : nullptr;
}

}  // namespace

// A replayed clear posts no report and saves no replay; it just returns to the replay screen. A
// co-op clear is reported but is not considered for a replay.
void StateAction::handOverClear() {
  if (!m_bReplayMode) {
    postClearReport();
    if (!m_bMultiPlay) checkReplayCondition();
  }
  if (IStateBase* next = makeClearSuccessor()) setNextState(next);
}

IStateBase* StateAction::makeClearSuccessor() {
  if (m_bReplayMode) return handOver(new (std::nothrow) StateReplay());
  return handOver(new (std::nothrow) StateResultReward(StateResultReward::REWARD_STATE_RESULT));
}

// The successor has to be chosen before m_bTutorialFlag is cleared, because makeLossSuccessor
// reads it to send a training loss back to the training list. The save comes last so that it
// follows both the use count and the cleared flag.
void StateAction::handOverLoss() {
  if (IStateBase* next = makeLossSuccessor()) setNextState(next);
  if (!m_bReplayMode) {
    const int kind = DataBaseManager::getWeaponData(PDM::m_iEquipWeapon, kWeaponClassColumn, 0);
    PDM::setUseWeaponNum(kind, PDM::getUseWeaponNum(kind) + 1);
  }
  PDM::m_bTutorialFlag = false;
  PDM::save();
}

// The rows are tested in this order: co-op first.
IStateBase* StateAction::makeLossSuccessor() {
  if (m_bMultiPlay) {
    AdHocMatchDataManager::m_isRetry = false;
    return handOver(new (std::nothrow) StateAdHocMatchDataSynchro());
  }
  // Tested before the training flag, so a loss before the first tutorial is finished leads to the
  // title even when that flag is set.
  if (m_bReplayMode || !PDM::m_bFinishFirstTutorial) {
    return handOver(new (std::nothrow) StateTitle());
  }
  if (PDM::m_bTutorialFlag) return handOver(new (std::nothrow) StateTrainingSelect(0, false));
  // A declined continue with time left: the quest list.
  if (isContinuePossible() && !isClockAtZero()) {
    return handOver(new (std::nothrow) StateMissionSelect(0));
  }
  // No continue left, or the time over: the quest preparation again.
  if (PDM::m_bExtraMode) return handOver(new (std::nothrow) StateMissionExtraReady(1));
  return handOver(new (std::nothrow) StateMissionReady(1));
}

// Builds the screen without switching to it: the caller passes the result to setNextState and must
// expect null when memory runs out.
IStateBase* StateAction::makePartnerLostSuccessor() {
  StateAdHocMatchError* error = new (std::nothrow) StateAdHocMatchError();
  return error != nullptr ? error->initialize() : nullptr;
}

// The flags are raised here and not lowered, so a later, poorer clear keeps what an earlier one
// earned.
void StateAction::setClearRecords() {
  Player* own = localPlayer();
  if (own == nullptr) return;
  if (own->m_bNoItemUsed != 0 && !PDM::m_bTutorialFlag) PDM::m_bNoPotionClearFlag = true;
  // Holds when no continue was lost: starting with 3 and ending with 3 counts, ending with 2 does
  // not. Monster kinds 0 to 3 are excluded, as are kinds 0 to 7 for the no-damage flag below.
  if (own->m_iContinues >= own->m_iContinuesAtStart && !PDM::m_bExtraMode && m_iMonsterType > 3) {
    PDM::m_bNoContinueClearFlag = true;
  }
  if (own->m_bUntouched != 0 && m_iMonsterType > 7) PDM::m_bNoDamageClearFlag = true;
}

void StateAction::checkReplayCondition() {
  // Used continues rule out a replay outside extra mode; in extra mode a count of 1 still passes
  // on to the drink test.
  if (m_iContinueCount != 0 && !PDM::m_bExtraMode) return;
  // One equipped drink is enough to refuse the replay, whether or not it was drunk.
  for (int drink : kDrinks) {
    if (PDM::getEquipDrink(drink)) return;
  }
  if (!PDM::m_bFinishFirstTutorial || PDM::m_bTutorialFlag) return;
  PDM::m_bReplaySaveCondition = true;
  Player* own = localPlayer();
  // The seed goes along with the weapon's data because a replay has to draw the same random
  // numbers as this hunt.
  if (own != nullptr && own->getWeapon() != nullptr)
    own->getWeapon()->saveReplayData(m_iRandomSeed);
}

void StateAction::postClearReport() {
  GameStateManager* states = GameStateManager::instance;
  ITwitterManager* twitter = states != nullptr ? states->getTwitterManager() : nullptr;
  if (twitter == nullptr || !PDM::m_TwitterAutoTwitt) return;
  // A single hunt is reported when the HUD has marked a new best; a co-op hunt needs no such mark.
  if (!m_bMultiPlay && (m_actionUI == nullptr || !m_actionUI->m_bNewBest)) return;

  // Selects the word order of the report. Without option data the non-Japanese order is used.
  const bool japanese =
      OptionData::getInstance() != nullptr && OptionData::getInstance()->getLanguage() == 0;
  auto phrase = [](int id) { return DataBaseManager::getStringData(id); };
  // The battle monster id is used directly as a text id, so the names must stay at those entries
  // of the text table.
  const String monster = phrase(PDM::m_iBattleMonsterID);
  const String cleared = phrase(kReportCleared);
  const String closing = twitter->getReportClosing();
  const String tag = phrase(kReportTag);
  char report[kReportBytes];
  // snprintf cuts a longer report to the buffer.
  if (!m_bMultiPlay) {
    const char grade = gradeLetter(PDM::getBattleGrade(0));
    const int score = PDM::m_iBattleStageScore;
    const String gradeText = phrase(kReportGrade);
    const String scoreText = phrase(kReportScore);
    const String closingText = phrase(kReportClosing);
    if (japanese) {
      std::snprintf(report, sizeof report, "%s%s %s%c %s%d %s %s %s", text(monster), text(cleared),
                    text(gradeText), grade, text(scoreText), score, text(closingText),
                    text(closing), text(tag));
    } else {
      // The score phrase follows its number here but precedes it in the Japanese order: grade 5
      // with score 1200 gives the grade phrase, "S 1200", then the score phrase.
      std::snprintf(report, sizeof report, "%s %s! %s%c %d%s %s %s %s", text(cleared),
                    text(monster), text(gradeText), grade, score, text(scoreText),
                    text(closingText), text(closing), text(tag));
    }
  } else {
    // Stays 0, the first player, when no last-damage mark is found or there is no network manager.
    // With several marks the lowest index wins; that index also selects the name.
    int hitter = 0;
    for (int i = 0; i < m_iSessionPlayerNum && i < kPlayerCount; ++i) {
      if (m_networkManager != nullptr && m_networkManager->m_bLastDamage[i] != 0) {
        hitter = i;
        break;
      }
    }
    const String name = PDM::getBattlePlayerName(hitter);
    IApplicationManager* manager = getAppManager();
    // Without an application manager the time stays empty and the report goes out without it.
    String time;
    if (manager != nullptr) {
      const long long a = manager->getTime(static_cast<IApplicationManager::eTime>(3));
      const long long b = manager->getTime(static_cast<IApplicationManager::eTime>(4));
      const long long c = manager->getTime(static_cast<IApplicationManager::eTime>(5));
      char joined[80];
      // The first number is not padded, the other two are: 4, 7 and 12 become "4:07:12". Even
      // three 20-character numbers fit into the 80 bytes.
      std::snprintf(joined, sizeof joined, "%lld:%s%lld:%s%lld", a, lead(b), b, lead(c), c);
      time = joined;
    }
    const String team = phrase(kReportTeam);
    const String lastHit = phrase(kReportLastHit);
    if (japanese) {
      std::snprintf(report, sizeof report, "%s %s %s%s%s %s %s %s", text(monster), text(cleared),
                    text(team), text(name), text(lastHit), text(time), text(closing), text(tag));
    } else {
      std::snprintf(report, sizeof report, "%s %s! %s%s %s %s %s", text(cleared), text(monster),
                    text(name), text(team), text(time), text(closing), text(tag));
    }
  }
  twitter->post(String(report));
}
