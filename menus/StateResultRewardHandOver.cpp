// The result screen's hand-over: the trainer's word after a tutorial hunt,
// then the successor by mode, quest and button (the notices with the kind
// of the next step, the level's total grade after its first full clear, the
// ending after the edition's last level or the last extra quest), with the
// quest advanced for Next Quest.
#include <cstdint>
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "menus/SocialPost.h"
#include "menus/StateEnding.h"
#include "menus/StateNewNotice.h"
#include "menus/StateResultReward.h"
#include "menus/StateTotalGrade.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

constexpr int kTextRankUp = 1662;
constexpr int kTextRankUpTo = 1663;
constexpr int kTextRankUpEnd = 1664;
constexpr int kTextHashtag = 1667;
// The rank-up text is composed as for a buffer of 300 bytes, its end byte
// included.
constexpr int kRankUpPostLimit = 299;

bool isFourthQuest(int monster) { return monster % 4 == 3; }

}  // namespace

int StateResultReward::lastLevel(int edition) {
  switch (edition) {
    case 4:
      return 5;
    case 3:
      return 4;
    case 2:
      return 3;
    default:
      return 2;
  }
}

void StateResultReward::NextState(int button) {
  if (m_eRewardState != REWARD_STATE_RESULT) return;
  if (PDM::m_bTutorialFlag || !PDM::m_bFinishFirstTutorial) {
    showTeachar();
    if (m_bTeacharWait) return;
  }
  stopMenuBGM();
  if (PDM::m_bTutorialFlag) {
    handOver(new (std::nothrow) StateNewNotice(StateNewNotice::NOTICE_TUTORIAL));
  } else if (PDM::isMultiMode()) {
    handOverCoop(button);
  } else {
    handOverSingle(button);
  }
}

void StateResultReward::handOver(StateNewNotice* notice) {
  if (notice != nullptr) setNextState(notice->initialize());
}

void StateResultReward::handOverToEnding() {
  StateEnding* ending = new (std::nothrow) StateEnding(0);
  if (ending != nullptr) setNextState(ending->initialize());
}

void StateResultReward::handOverSingle(int button) {
  const int monster = PDM::m_iBattleMonsterID;
  const int level = PDM::m_iBattleLevel;
  const int last = lastLevel(PDM::m_iVersion);
  const bool fourth = isFourthQuest(monster);
  const bool nextQuest = button == kNextQuestButton;
  // The level counts one more full clear before the rows below read it.
  int clearsBefore = 0;
  if (fourth) {
    clearsBefore = PDM::getLevelClearNum(level);
    PDM::setLevelClearNum(level, clearsBefore + 1);
  }
  const StateNewNotice::eNoticeType back = StateNewNotice::NOTICE_QUEST_LIST;
  const StateNewNotice::eNoticeType onward = StateNewNotice::NOTICE_NEXT_QUEST;

  if (PDM::m_bExtraMode) {
    PDM::m_iEndingViewFlag = 0;
    const bool ending = extraEndingTest();
    StateNewNotice::eNoticeType type = back;
    if (nextQuest && !(fourth && level == last)) {
      advance(fourth);
      type = onward;
    }
    if (ending) {
      handOverToEnding();
    } else {
      handOver(new (std::nothrow) StateNewNotice(type));
    }
    return;
  }
  if (!fourth) {
    if (nextQuest) advance(false);
    handOver(new (std::nothrow) StateNewNotice(nextQuest ? onward : back));
    return;
  }
  PDM::m_iEndingViewFlag = 0;
  if (level == last) {
    PDM::m_iEndingViewFlag = 1;
    handOverToEnding();
    unlockExtraAfterEnding();
  } else if (clearsBefore > 0) {
    if (nextQuest) advance(true);
    handOver(new (std::nothrow) StateNewNotice(nextQuest ? onward : back));
  } else {
    tweetRankUp(level + 1);
    StateTotalGrade* grade = new (std::nothrow) StateTotalGrade(0);
    if (grade != nullptr) setNextState(grade->initialize());
  }
}

void StateResultReward::handOverCoop(int button) {
  const int64_t played = static_cast<int64_t>(PDM::m_iMultiPlayNum) + 1;
  PDM::m_iMultiPlayNum =
      played < PDM::kMultiPlayCap ? static_cast<int>(played) : PDM::kMultiPlayCap;
  // The synchronisation after the notices sends the host's quest again to
  // the lobby only when the host chose Retry (Quest Select); the host's
  // Next Quest picks the next quest.
  AdHocMatchDataManager::m_isRetry = false;
  if (PDM::m_iBattlePlayerID == 0 && button == kQuestSelectButton) {
    AdHocMatchDataManager::m_isRetry = true;
  }
  if (PDM::m_iBattlePlayerID == 0 && button == kNextQuestButton) {
    const int monster = PDM::m_iBattleMonsterID;
    if (PDM::getStageBestGrade(monster) <= 0 && PDM::getStageBestGrade(monster + 1) <= 0) {
      questZero();
    } else if (!isFourthQuest(monster)) {
      advance(false);
    } else if (PDM::m_iBattleLevel == lastLevel(PDM::m_iVersion)) {
      questZero();
    } else {
      advance(true);
    }
  }
  handOver(new (std::nothrow) StateNewNotice(StateNewNotice::NOTICE_NEXT_QUEST));
}

bool StateResultReward::extraEndingTest() {
  const int edition = PDM::m_iVersion;
  if (PDM::m_iExtraEndingFlag == edition) return false;
  const int quests = 4 * (lastLevel(edition) + 1);
  int64_t clears = 0;
  for (int q = 0; q < quests; ++q) clears += PDM::getLevelExtraClearNum(q);
  // Each extra clear is stored as 1: every quest cleared gives the count.
  if (clears == quests) {
    PDM::m_iExtraEndingFlag = edition;
    PDM::m_iEndingViewFlag = 1;
    return true;
  }
  PDM::m_iExtraEndingFlag = 0;
  return false;
}

void StateResultReward::unlockExtraAfterEnding() {
  if (PDM::m_bExtraModeOnFlag != 0) return;
  const int edition = PDM::m_iVersion;
  for (int level = 2; level <= 5; ++level) {
    // Edition 1 unlocks after level 2, edition 2 after level 3, and so on.
    if (edition > level - 2 && PDM::getLevelClearNum(level) > 0) {
      PDM::m_bExtraModeOnFlag = 1;
      return;
    }
  }
}

void StateResultReward::advance(bool nextLevel) {
  const int next = PDM::m_iBattleMonsterID + 1;
  PDM::m_iBattleMonsterID = next;
  PDM::m_iBattleStageNum = 0;
  PDM::m_iBattleFieldID = DB::getMonsterData(next, DB::MONSTER_FIELD);
  if (nextLevel) PDM::m_iBattleLevel += 1;
}

void StateResultReward::questZero() {
  PDM::m_iBattleMonsterID = 0;
  PDM::m_iBattleLevel = 0;
  PDM::m_iBattleStageNum = 0;
  PDM::m_iBattleFieldID = DB::getMonsterData(0, DB::MONSTER_FIELD);
}

void StateResultReward::tweetRankUp(int level) {
  if (socialpost::manager() == nullptr) return;
  const String account = socialpost::accountName();
  String text = DB::getStringData(kTextRankUp) + level;
  if (OptionData::getInstance()->getLanguage() == LANGUAGE_JP) {
    text += DB::getStringData(kTextRankUpTo) + (level + 1);
    text += DB::getStringData(kTextRankUpEnd);
  } else {
    text += " ";
    text += DB::getStringData(kTextRankUpTo) + (level + 1);
    text += "!";
  }
  text += " ";
  text += account;
  text += " ";
  text += DB::getStringData(kTextHashtag);
  socialpost::postIfAllowed(socialpost::cutToBytes(text, kRankUpPostLimit));
}
