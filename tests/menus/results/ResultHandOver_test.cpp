// The result screen's hand-over, every row for both buttons as one table
// of cases: the successor, the quest advanced (or not), the level's clear
// count raised for a fourth quest, the ending and the extra-ending test,
// the flags they set, and the co-op rows; then the trainer's words after a
// tutorial hunt and the rank-up post.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coop/AdHocMatchDataManager.h"
#include "data/OptionData.h"
#include "menus/StateEnding.h"
#include "menus/StateNewNotice.h"
#include "menus/StateResultReward.h"
#include "menus/StateTotalGrade.h"
#include "tests/menus/results/ResultsTestEnvironment.h"

namespace resultstest {
namespace {

// The two values only choose which place decide() taps; the tests reach the buttons by touch, not
// by index.
constexpr int QS = StateResultReward::kQuestSelectButton;
constexpr int NQ = StateResultReward::kNextQuestButton;
// Both NOTICE values mean a StateNewNotice and differ in its type: NOTICE_1 is the quest list,
// NOTICE_2 the next quest.
enum Next { NOTICE_1, NOTICE_2, GRADE, ENDING };
// The rows expect 0 or 1 where the hand-over writes the stage number or the ending view, so a 7
// left over shows that nothing wrote it.
constexpr int kUntouched = 7;  // the marks the table's globals start from
// Lies outside the quest numbers in the table. In the rows that advance, the field takes the new
// quest's number, so 99 means the field was left alone.
constexpr int kNoField = 99;

// The rows fill this struct by position: a member added, removed or moved here shifts the later
// columns of kRows, often without a compile error, since most are ints. Members up to bestGrades
// are set before the hunt's result is shown; those from next on are compared after it.
struct Row {
  const char* why;
  // Mode 1 is single play and 3 is co-op, where player 0 hosts and player 1 joins. Monsters count
  // from 0, four to a level: 7 is the fourth quest of level 1, since 7 / 4 = 1 and 7 % 4 = 3.
  int mode, player, edition, monster;
  bool extra;
  int button;
  // Tells a first clear from a repeat: for the fourth quest of a level that is not the last, 0
  // leads to the total grade and 1 straight to a notice.
  int clearsBefore;  // of the quest's level
  // An extraEndingFlag of 3 stands for the extra ending already reached; the row that starts from
  // 3 goes on to the next quest although every extra quest is cleared.
  int extraEndingFlag, extraModeOn;
  bool allExtraCleared;
  // Matters to the co-op host's Next Quest: from quest 1, {0, 2} advances to quest 2 while {0, 0}
  // goes back to quest 0. An empty list leaves the grades as PDM::initialize() set them.
  std::vector<int> bestGrades;  // of quests m and m + 1
  // What follows.
  Next next;
  // An ending does not imply that the quest stayed: the row that clears every extra quest from
  // quest 6 has already advanced to 7 when the ending replaces the notice.
  int monster_, level_, field_, stage_;  // the battle globals after
  // clearsAfter belongs to the level just hunted, not to the one advanced to. It rises by one for
  // a fourth quest in single play and stays put in the co-op rows.
  int clearsAfter, endingView, extraEndingFlag_, extraModeOn_, multiPlay;
};

// Each test sets the PDM globals first, then calls decide(), and reads the successor from
// current() and the globals afterwards. The globals must be set before decide(), which builds the
// screen from them.
class ResultHandOver : public ResultsTest {
 protected:
  // The table runs as one test and PDM is static, so a row would inherit the results of the row
  // before. initialize() therefore comes first, and the row's own values go on top of it.
  void prepare(const Row& r) {
    PDM::initialize();
    PDM::m_bFinishFirstTutorial = true;
    PDM::m_iBattleMode = r.mode;
    PDM::m_iBattlePlayerID = r.player;
    PDM::m_iVersion = r.edition;
    PDM::m_iBattleMonsterID = r.monster;
    PDM::m_iBattleLevel = r.monster / 4;
    PDM::m_iBattleFieldID = kNoField;
    PDM::m_iBattleStageNum = kUntouched;
    PDM::m_bExtraMode = r.extra;
    PDM::setLevelClearNum(r.monster / 4, r.clearsBefore);
    PDM::m_iExtraEndingFlag = r.extraEndingFlag;
    PDM::m_bExtraModeOnFlag = r.extraModeOn;
    PDM::m_iEndingViewFlag = kUntouched;
    // Any start below the cap serves: single play must leave 5, and a co-op hunt must make it 6.
    PDM::m_iMultiPlayNum = 5;
    // lastLevel() is an index, so the count needs one more: a last level of 4 gives 4 * 5 = 20
    // quests, 0 to 19.
    const int quests = 4 * (StateResultReward::lastLevel(r.edition) + 1);
    for (int q = 0; q < quests; ++q) PDM::setLevelExtraClearNum(q, r.allExtraCleared ? 1 : 0);
    for (size_t k = 0; k < r.bestGrades.size(); ++k) {
      // Entry k belongs to quest monster + k, so a second entry grades the quest that Next Quest
      // would advance to.
      PDM::setStageBestGrade(r.monster + static_cast<int>(k), r.bestGrades[k]);
    }
    PDM::setBattleGrade(0, 3);
  }
  // The screen shown, animated in, the button decided, and the five frames
  // after the decision.
  void decide(int button) {
    show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
    // Taps count only once the buttons have finished their start animation.
    frames(5);
    // Next Quest is selected from the start and one tap decides it. Quest Select needs a first tap
    // to be selected and a second, below, to be decided.
    if (button == QS) tapFrame(140, 264);
    tapFrame(button == QS ? 140 : 340, 264);
    // The successor takes over on the fifth frame; with fewer, current() would still be the result
    // screen.
    frames(5);
  }
};

// clang-format off
const Row kRows[] = {
    // why                                        mode pl ed  m  extra btn  clr exF exOn all  grades  next      m   L  field   stage       clrA view       exF exOn mp
    {"single, not fourth: Quest Select",             1, 0, 3, 1, false, QS, 0,  0, 0, false, {},     NOTICE_1, 1,  0, kNoField, kUntouched, 0, kUntouched, 0, 0, 5},
    {"single, not fourth: Next Quest advances",      1, 0, 3, 1, false, NQ, 0,  0, 0, false, {},     NOTICE_2, 2,  0, 2,        0,          0, kUntouched, 0, 0, 5},
    {"extra, not fourth: the test resets the flag",  1, 0, 3, 5, true,  QS, 0,  1, 0, false, {},     NOTICE_1, 5,  1, kNoField, kUntouched, 0, 0,          0, 0, 5},
    {"extra, not fourth: Next Quest advances",       1, 0, 3, 5, true,  NQ, 0,  1, 0, false, {},     NOTICE_2, 6,  1, 6,        0,          0, 0,          0, 0, 5},
    {"fourth, level cleared before: Quest Select",   1, 0, 3, 3, false, QS, 1,  0, 0, false, {},     NOTICE_1, 3,  0, kNoField, kUntouched, 2, 0,          0, 0, 5},
    {"fourth, cleared before: on to the next level", 1, 0, 3, 3, false, NQ, 1,  0, 0, false, {},     NOTICE_2, 4,  1, 4,        0,          2, 0,          0, 0, 5},
    {"fourth, first clear: the total grade",         1, 0, 3, 3, false, QS, 0,  0, 0, false, {},     GRADE,    3,  0, kNoField, kUntouched, 1, 0,          0, 0, 5},
    {"fourth, first clear, Next Quest: the same",    1, 0, 3, 3, false, NQ, 0,  0, 0, false, {},     GRADE,    3,  0, kNoField, kUntouched, 1, 0,          0, 0, 5},
    {"the last level of edition 3: the ending",      1, 0, 3, 19, false, QS, 0, 0, 0, false, {},     ENDING,   19, 4, kNoField, kUntouched, 1, 1,          0, 1, 5},
    {"the last level again: the ending again",       1, 0, 3, 19, false, NQ, 5, 0, 0, false, {},     ENDING,   19, 4, kNoField, kUntouched, 6, 1,          0, 1, 5},
    {"edition 1 ends at level 2",                    1, 0, 1, 11, false, NQ, 0, 0, 1, false, {},     ENDING,   11, 2, kNoField, kUntouched, 1, 1,          0, 1, 5},
    {"edition 2 does not end at level 2",            1, 0, 2, 11, false, NQ, 0, 0, 0, false, {},     GRADE,    11, 2, kNoField, kUntouched, 1, 0,          0, 0, 5},
    {"edition 2 ends at level 3",                    1, 0, 2, 15, false, QS, 0, 0, 0, false, {},     ENDING,   15, 3, kNoField, kUntouched, 1, 1,          0, 1, 5},
    {"the last extra quest: the extra ending",       1, 0, 3, 19, true,  NQ, 0, 0, 1, true,  {},     ENDING,   19, 4, kNoField, kUntouched, 1, 1,          3, 1, 5},
    {"the extra ending from Quest Select",           1, 0, 3, 19, true,  QS, 0, 0, 1, true,  {},     ENDING,   19, 4, kNoField, kUntouched, 1, 1,          3, 1, 5},
    {"extra, fourth: on to the next level",          1, 0, 3, 7, true,  NQ, 0,  0, 1, false, {},     NOTICE_2, 8,  2, 8,        0,          1, 0,          0, 1, 5},
    {"extra, fourth: Quest Select",                  1, 0, 3, 7, true,  QS, 0,  0, 1, false, {},     NOTICE_1, 7,  1, kNoField, kUntouched, 1, 0,          0, 1, 5},
    {"extra, last level, not all cleared: no advance", 1, 0, 3, 19, true, NQ, 0, 0, 1, false, {},    NOTICE_1, 19, 4, kNoField, kUntouched, 1, 0,          0, 1, 5},
    {"the extra ending already seen: no test",       1, 0, 3, 6, true,  NQ, 0,  3, 1, true,  {},     NOTICE_2, 7,  1, 7,        0,          0, 0,          3, 1, 5},
    {"every extra quest cleared: the ending instead", 1, 0, 3, 6, true, NQ, 0,  0, 1, true,  {},     ENDING,   7,  1, 7,        0,          0, 1,          3, 1, 5},
    {"co-op joiner",                                 3, 1, 3, 1, false, NQ, 0,  0, 0, false, {},     NOTICE_2, 1,  0, kNoField, kUntouched, 0, kUntouched, 0, 0, 6},
    {"co-op host: Retry",                            3, 0, 3, 1, false, QS, 0,  0, 0, false, {},     NOTICE_2, 1,  0, kNoField, kUntouched, 0, kUntouched, 0, 0, 6},
    {"co-op host: neither quest graded: quest 0",    3, 0, 3, 1, false, NQ, 0,  0, 0, false, {0, 0}, NOTICE_2, 0,  0, 0,        0,          0, kUntouched, 0, 0, 6},
    {"co-op host: the next quest graded: advance",   3, 0, 3, 1, false, NQ, 0,  0, 0, false, {0, 2}, NOTICE_2, 2,  0, 2,        0,          0, kUntouched, 0, 0, 6},
    {"co-op host: a fourth quest: the next level",   3, 0, 3, 7, false, NQ, 0,  0, 0, false, {3},    NOTICE_2, 8,  2, 8,        0,          0, kUntouched, 0, 0, 6},
    {"co-op host: the last level: quest 0",          3, 0, 3, 19, false, NQ, 0, 0, 0, false, {3},    NOTICE_2, 0,  0, 0,        0,          0, kUntouched, 0, 0, 6},
};
// clang-format on

TEST_F(ResultHandOver, EveryRowForItsButton) {
  for (const Row& r : kRows) {
    prepare(r);
    decide(r.button);
    IGameState* next = current();
    switch (r.next) {
      case NOTICE_1:
      case NOTICE_2: {
        StateNewNotice* notice = dynamic_cast<StateNewNotice*>(next);
        // An assertion rather than an expectation, because the pointer is used next. A failure
        // here leaves the whole test, so the rows after it do not run.
        ASSERT_NE(notice, nullptr) << r.why;
        EXPECT_EQ(notice->m_eNoticeType, r.next == NOTICE_1 ? StateNewNotice::NOTICE_QUEST_LIST
                                                            : StateNewNotice::NOTICE_NEXT_QUEST)
            << r.why;
        break;
      }
      case GRADE:
        EXPECT_NE(dynamic_cast<StateTotalGrade*>(next), nullptr) << r.why;
        break;
      case ENDING:
        EXPECT_NE(dynamic_cast<StateEnding*>(next), nullptr) << r.why;
        break;
    }
    EXPECT_EQ(PDM::m_iBattleMonsterID, r.monster_) << r.why;
    EXPECT_EQ(PDM::m_iBattleLevel, r.level_) << r.why;
    EXPECT_EQ(PDM::m_iBattleFieldID, r.field_) << r.why;
    EXPECT_EQ(PDM::m_iBattleStageNum, r.stage_) << r.why;
    // Indexed by the quest that was hunted, as m_iBattleLevel may have moved on: from quest 3 to
    // quest 4 the battle level becomes 1, but the count raised is that of level 0.
    EXPECT_EQ(PDM::getLevelClearNum(r.monster / 4), r.clearsAfter) << r.why;
    EXPECT_EQ(PDM::m_iEndingViewFlag, r.endingView) << r.why;
    EXPECT_EQ(PDM::m_iExtraEndingFlag, r.extraEndingFlag_) << r.why;
    EXPECT_EQ(PDM::m_bExtraModeOnFlag, r.extraModeOn_) << r.why;
    EXPECT_EQ(PDM::m_iMultiPlayNum, r.multiPlay) << r.why;
    EXPECT_EQ(PDM::m_iPlayingSound, r.next == ENDING ? 6 : -1)
        << r.why << ": the music stopped (the ending starts its own)";
  }
}

TEST_F(ResultHandOver, OnlyTheCoopHostsRetrySetsTheRetryMark) {
  struct Case {
    const char* why;
    int player, button;
    bool before, after;
  };
  // In each case the mark starts as the opposite of what is expected, so a hand-over that leaves
  // it alone fails.
  const Case cases[] = {
      {"the host's Retry", 0, QS, false, true},
      {"the host's Next Quest clears an old mark", 0, NQ, true, false},
      {"a joiner's Proceed clears it too", 1, NQ, true, false},
  };
  for (const Case& c : cases) {
    PDM::m_iBattleMode = 3;
    PDM::m_iBattlePlayerID = c.player;
    PDM::m_iBattleMonsterID = 1;
    AdHocMatchDataManager::m_isRetry = c.before;
    decide(c.button);
    EXPECT_EQ(AdHocMatchDataManager::m_isRetry, c.after) << c.why;
  }
  // The mark is static and outlives the fixture; a failed case must not leave it set for other
  // tests.
  AdHocMatchDataManager::m_isRetry = false;
}

// A co-op hunt adds one to the count, as the table's 5 to 6 shows; starting at the cap, that step
// must have no effect.
TEST_F(ResultHandOver, TheCoopCountIsHeldToItsCap) {
  PDM::m_iBattleMode = 3;
  PDM::m_iBattlePlayerID = 1;
  PDM::m_iMultiPlayNum = PDM::kMultiPlayCap;
  decide(NQ);
  EXPECT_EQ(PDM::m_iMultiPlayNum, PDM::kMultiPlayCap);
}

TEST_F(ResultHandOver, AfterATutorialHuntTheTrainerSpeaksAndWaitsForATouch) {
  PDM::m_bTutorialFlag = true;
  PDM::m_bFinishFirstTutorial = false;
  StateResultReward* screen =
      show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
  frames(5);
  // A tutorial hunt shows a single button, in Next Quest's place, so one tap decides it.
  tapFrame(340, 264);  // End Tutorial
  // Drops the sounds of the start and of the tap, so that the check after the trainer appears sees
  // only what came later.
  sound().take();
  // One frame short of the hand-over, to pin the trainer's arrival to the fifth frame exactly.
  frames(4);
  EXPECT_EQ(screen->m_pTeacharPicture, nullptr);
  frame();
  // The fifth frame after the decision: the trainer slides in, and waits.
  ASSERT_NE(screen->m_pTeacharPicture, nullptr);
  EXPECT_TRUE(screen->m_bTeacharWait);
  EXPECT_TRUE(PDM::m_bFinishFirstTutorial);
  EXPECT_EQ(sound().take(), Strings{}) << "the music plays on";
  // As many frames as a hand-over takes: without a touch the screen must still be the current one.
  frames(5);
  EXPECT_EQ(current(), screen);
  const Strings lines = {text(1349), text(1350), text(1351)};
  auto showsLines = [&] {
    const Strings texts = textStrings();
    // Searches for the three lines as one unbroken run, so they must be drawn in this order with
    // no other text between them.
    return std::search(texts.begin(), texts.end(), lines.begin(), lines.end()) != texts.end();
  };
  EXPECT_TRUE(showsLines());
  EXPECT_FALSE(drawnFrom(screen->getGraphicsMC(), 7).empty()) << "the trainer's picture";
  EXPECT_TRUE(fills().empty()) << "no fade while the trainer speaks";
  // A touch anywhere: the lines go, and the screen fades to black in four
  // frames (63 a frame) and opens the tutorial's notices.
  tapFrame(30, 300);
  EXPECT_EQ(sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_FALSE(showsLines());
  std::vector<int> alphas;
  for (int k = 0; k < 4; ++k) {
    // tapFrame() has already run the first frame of the fade, so the first pass reads it without
    // running another.
    if (k > 0) frame();
    for (const menutest::Drawn& d : fills()) alphas.push_back(d.alpha());
  }
  // One value for each frame also means one fill for each frame; a second fill or a skipped one
  // would change the list.
  EXPECT_EQ(alphas, (std::vector<int>{63, 126, 189, 252}));
  // No frame runs after the fourth step of the fade, so the notices must have opened within that
  // same frame.
  StateNewNotice* notice = dynamic_cast<StateNewNotice*>(current());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->m_eNoticeType, StateNewNotice::NOTICE_TUTORIAL);
  EXPECT_EQ(sound().take(), Strings{"stopBGM()"});
}

// Adds a fake Twitter to the fixture, which collects the posts the screen sends.
class ResultPosts : public ResultHandOver {
 protected:
  // gtest constructs the fixture before it calls SetUp(), so the pointer is in place by then. The
  // fake is a member and lives until after TearDown().
  ResultPosts() { twitterAtStart_ = &twitter; }
  FakeTwitter twitter;
};

TEST_F(ResultPosts, TheFirstClearOfALevelPostsTheRankReached) {
  struct Case {
    int language;
    bool autoPost;
    std::string account;
    // The Japanese case holds only a placeholder here; the loop builds its real text.
    Strings posts;
    const char* why;
  };
  // Text 1662 "Hunter Rank up! HR", 1663 "to HR", 1667 " #SKVT"; level 1
  // cleared: ranks 2 and 3.
  std::string longAccount;
  // 120 characters make 360 bytes, more than a post takes even without the words before them.
  for (int k = 0; k < 120; ++k) longAccount += "\xe3\x81\x82";  // あ, three bytes
  // "Hunter Rank up! HR2 to HR3! " is 28 bytes: 271 more fit in 299, that
  // is 90 whole characters.
  std::string cut = "Hunter Rank up! HR2 to HR3! ";
  // 28 + 90 * 3 = 298 bytes; a 91st character would reach 301. The post stops one byte short of
  // the limit rather than split a character, and the closing tag is lost with the rest of the
  // account.
  for (int k = 0; k < 90; ++k) cut += "\xe3\x81\x82";
  const Case cases[] = {
      {LANGUAGE_EN, true, "@aki", {"Hunter Rank up! HR2 to HR3! @aki  #SKVT"}, "English"},
      {LANGUAGE_JP, true, "@aki", {"JP"}, "Japanese"},
      {LANGUAGE_EN, false, "@aki", {}, "automatic posts off"},
      {LANGUAGE_EN, true, longAccount, {cut}, "cut to 299 bytes between characters"},
  };
  for (const Case& c : cases) {
    // Clears the level's count raised by the case before. Without it only the first case would be
    // a first clear, and the later ones would lead to a notice instead of the total grade.
    PDM::initialize();
    PDM::m_bFinishFirstTutorial = true;
    PDM::m_iVersion = 3;
    // The fourth quest of level 1, whose first clear raises the rank.
    PDM::m_iBattleMonsterID = 7;
    PDM::m_iBattleLevel = 1;
    PDM::m_TwitterAutoTwitt = c.autoPost;
    OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(c.language));
    twitter.account = c.account;
    // The fake outlives the single case, so its posts would otherwise add up.
    twitter.posts.clear();
    decide(QS);
    Strings expected = c.posts;
    if (c.language == LANGUAGE_JP) {
      // Put together here because text() is wanted in Japanese, and the language is set only
      // inside the loop, after the array of cases was built.
      expected = {text(1662) + "2" + text(1663) + "3" + text(1664) + " @aki " + text(1667)};
    }
    EXPECT_EQ(twitter.posts, expected) << c.why;
    // The total grade follows whether or not a post was sent, as the case with automatic posts off
    // shows.
    EXPECT_NE(dynamic_cast<StateTotalGrade*>(current()), nullptr) << c.why;
  }
}

}  // namespace
}  // namespace resultstest
