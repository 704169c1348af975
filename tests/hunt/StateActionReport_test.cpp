// The clear report to the social network, composed just before the results
// screen is named: its four formats (single play and co-op, language 0 and
// the others), when it is posted (the automatic post set; a new best in
// single play), never in a replay or without a manager, and never past its
// 300 bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ITwitterManager.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/RunningHunt.h"

namespace {

using PDM = PlayerDataManager;

class FakeTwitter : public ITwitterManager {
 public:
  // Keeps each posted text in order, so comparing the whole list checks the number of posts as
  // well as their wording.
  std::vector<std::string> posts;
  std::string closing = "#hunt";
  String getAccountName() override { return "@hunter"; }
  void post(String text) override { posts.push_back(text.toCharArray()); }
  void openWebPage(String) override {}
  String getReportClosing() override { return String(closing.c_str()); }
};

std::string text(int id) { return DataBaseManager::getStringData(id).toCharArray(); }

class HuntReport : public hunttest::RunningHunt {
 protected:
  void SetUp() override {
    // The pointer is set before the base SetUp and cleared after the base TearDown, so it is in
    // place for the whole of both.
    hunttest::twitterAtStart() = &twitter;
    RunningHunt::SetUp();
    PDM::m_TwitterAutoTwitt = true;
    PDM::m_iBattleMonsterID = 2;
    PDM::m_iBattleStageScore = 12345;
    // Grade 4 is what the single-play reports below show as the letter A.
    PDM::setBattleGrade(0, 4);
  }
  void TearDown() override {
    RunningHunt::TearDown();
    hunttest::twitterAtStart() = nullptr;
  }
  // Clear step 2 runs its ten frames to the hand-over.
  void handOver() {
    // Enters the clear sequence at step 2 with its counter at 0, so no fight has to be played. Any
    // flags a test needs must be set before this call, because the report is composed during these
    // ten frames.
    hunt->m_bClear = true;
    hunt->m_iClearStep = 2;
    hunt->m_iClearCount = 0;
    frames(10);
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after
    // handOver() still run.
    ASSERT_EQ(hunt->m_iClearStep, 3);
    if (IGameState* next = successor()) {
      // The hunt's reference is dropped first, then the results screen, which the test now owns,
      // is deleted.
      hunt->resetNextState();
      delete next;
    }
  }
  FakeTwitter twitter;
};

TEST_F(HuntReport, SinglePlayPostsANewBestInEitherLayout) {
  for (int language : {1, 0}) {
    deleteHunt();
    twitter.posts.clear();
    OptionData::getInstance()->setLanguage(language);
    start();
    hud()->m_bNewBest = true;
    handOver();
    char expected[300];
    // Language 0 puts the monster's name first and the score after its label; the other layout
    // puts the name second and the score before its label.
    if (language == 0) {
      std::snprintf(expected, sizeof expected, "%s%s %s%c %s%d %s %s %s", text(2).c_str(),
                    text(1656).c_str(), text(1657).c_str(), 'A', text(1658).c_str(), 12345,
                    text(1659).c_str(), "#hunt", text(1667).c_str());
    } else {
      std::snprintf(expected, sizeof expected, "%s %s! %s%c %d%s %s %s %s", text(1656).c_str(),
                    text(2).c_str(), text(1657).c_str(), 'A', 12345, text(1658).c_str(),
                    text(1659).c_str(), "#hunt", text(1667).c_str());
    }
    EXPECT_EQ(twitter.posts, std::vector<std::string>{expected}) << "language " << language;
  }
}

TEST_F(HuntReport, NothingIsPostedWithoutANewBestTheAutomaticPostOrInAReplay) {
  start();
  handOver();
  EXPECT_TRUE(twitter.posts.empty()) << "no new best";
  deleteHunt();
  // Here the new best is present and just the automatic post is missing; the third part restores
  // it and adds the replay, so each part has a single reason for silence.
  PDM::m_TwitterAutoTwitt = false;
  start();
  hud()->m_bNewBest = true;
  handOver();
  EXPECT_TRUE(twitter.posts.empty()) << "the automatic post is off";
  deleteHunt();
  PDM::m_TwitterAutoTwitt = true;
  PDM::m_bReplay = true;
  start();
  hud()->m_bNewBest = true;
  handOver();
  EXPECT_TRUE(twitter.posts.empty()) << "a replay reports nothing";
}

TEST_F(HuntReport, ACoopReportNamesTheLastHitterAndTheTime) {
  OptionData::getInstance()->setLanguage(1);
  PDM::setBattlePlayerName(1, "Mate");
  // One value serves hours, minutes and seconds, which shows that the first number gets no leading
  // zero: 7:07:07.
  hunttest::hostClock() = 7;
  start();
  hunt->m_bMultiPlay = true;
  hunt->m_bStandBy = true;
  hunt->m_bMultiStart = false;
  hunt->m_iSessionPlayerNum = 2;
  for (int i = 0; i < 2; ++i) hunt->m_players[i]->setVisible(true);
  // The index of the raised flag picks the name in the report: player 1, set to "Mate" above. No
  // new best is set in this test, since a co-op report does not need one.
  hunt->m_networkManager->m_bLastDamage[1] = 1;
  handOver();
  char expected[300];
  // The application's clock, read three times, joined by ":" with a
  // leading "0" for 9 or less.
  std::snprintf(expected, sizeof expected, "%s %s! %s%s %s %s %s", text(1656).c_str(),
                text(2).c_str(), "Mate", text(1660).c_str(), "7:07:07", "#hunt",
                text(1667).c_str());
  EXPECT_EQ(twitter.posts, std::vector<std::string>{expected});
}

TEST_F(HuntReport, AReportNeverRunsPastItsBuffer) {
  // 400 characters overrun the 300 bytes by themselves, whatever the length of the other texts.
  // What remains is 299 characters plus the terminating zero.
  twitter.closing = std::string(400, 'x');
  start();
  hud()->m_bNewBest = true;
  handOver();
  ASSERT_EQ(twitter.posts.size(), 1u);
  EXPECT_EQ(twitter.posts[0].size(), 299u) << "cut to the 300 bytes with its end";
}

}  // namespace
