// The scoring of a cleared hunt as a table of cases worked out by hand over
// the score table below, written with the fixture tool: the elapsed time
// from the clock's float sum, the two division factors, the time score in
// single and double precision cut to a multiple of 100, the bands that are
// not found (band 4, no points), the withheld scores, the halved and zeroed
// action sum, the penalty and the grade.
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "data/PlayerDataManager.h"
#include "tests/hunt/RunningHunt.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/FixtureFile.h"

namespace {

using PDM = PlayerDataManager;

// Per HP division: time borders in hundredths and action borders; damage
// borders with their points; the grade borders; the counters' weights.
const char* const kScoreTable =
    "columns s2 s2 s4 s4 s4 s4\n"
    "1 0 100 0 0 0\n"
    "1 0 150 0 0 0\n"
    "1 0 250 0 0 0\n"
    "1 0 400 0 0 0\n"
    "1 0 600 0 0 0\n"
    "2 0 0 4000 0 0\n"
    "2 1 50 3000 0 0\n"
    "2 2 150 2000 0 0\n"
    "2 3 300 1000 0 0\n"
    "2 4 600 500 0 0\n"
    "3 0 18 0 0 0\n"
    "3 1 15 0 0 0\n"
    "3 2 12 0 0 0\n"
    "3 3 9 0 0 0\n"
    "3 4 6 0 0 0\n"
    "5 0 10 0 0 0\n"
    "5 1 20 0 0 0\n"
    "5 2 30 0 0 0\n"
    "5 3 5 0 0 0\n"
    "5 4 15 0 0 0\n"
    "5 5 25 0 0 0\n"
    "5 6 40 0 0 0\n"
    "6 0 60 5000 0 0\n"
    "6 1 40 4000 0 0\n"
    "6 2 20 3000 0 0\n"
    "6 3 10 2000 0 0\n"
    "6 4 5 1000 0 0\n"
    "9999 0 0 0 0 0\n";

struct Case {
  const char* why;
  int minute, second;
  float hundredth;
  int divisionCount;  // F = G = this + 1 unless monster 18
  int battleMonster, monsterType;
  int damageTaken;
  int counts[7];
  int continues;
  bool extra, tutorialDone, slowDrink, powerDrink;
  bool equalTimeBorders;  // every time border 100: D is 0
  // Expected, by hand: bands, rank, grade index; scores; grade; stage.
  int a, t, d, r, index;
  int action, time, damage, destruction;
  int grade, stage;
};

// The monster of these hunts has nothing to break, which counts as all
// broken: destruction 5000, rank 0, in every row.
// Counts {2, 0, 0, 4, 0, 0, 1} weigh 2 x 10 + 4 x 5 + 1 x 40 = 80.
// At 2:50.00 the sum is 5000 + 0 + 12000 and E = 18000 - 17000 = 1000;
// with F = 4 the time borders are 400, 600, 1000, 1600, 2400, so t = 2,
// V = 2400 - 1000 = 1400, D = 2400 - 400 = 2000, v = 5 x 1400 = 7000.
// 120 damage meets border 150: d = 2, 2000. With G = 4 the action borders
// are 240, 160, 80, 40, 20: 80 gives a = 2, 3000. P = 20 - 2 - 2 - 2 - 0 =
// 14, which reaches border 12: index 2, grade 3; 3000 + 7000 + 2000 + 5000.
#define BASE 2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0
// clang-format off
const Case kCases[] = {
  {"the base case", BASE, false, true, false, false, false,
   2, 2, 2, 0, 2, 3000, 7000, 2000, 5000, 3, 17000},
  // 5000 + 37.5 + 12000 = 17037.5; 18000 - 17037.5 = 962.5, cut to 962
  // (not 18000 - 17037); V = 1438, v = 7190, down to 7100.
  {"the float sum, the difference truncated, a multiple of 100",
   2, 50, 37.5f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 2, 2, 0, 2, 3000, 7100, 2000, 5000, 3, 17100},
  // E = 400: t = 0, V = 2000, v = 10000; P = 16: index 1, grade 4.
  {"a clear at the best border scores 10000",
   2, 56, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 0, 2, 0, 1, 3000, 10000, 2000, 5000, 4, 20000},
  // E = 200: V = 2200, v = 11000.
  {"a faster clear scores above 10000",
   2, 58, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 0, 2, 0, 1, 3000, 11000, 2000, 5000, 4, 21000},
  // E = 2400 is found at band 4 and V = 0; P = 12.
  {"a clear at the last border scores no time",
   2, 36, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 4, 2, 0, 2, 3000, 0, 2000, 5000, 3, 10000},
  {"beyond every border: band 4 and no time score",
   2, 30, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 4, 2, 0, 2, 3000, 0, 2000, 5000, 3, 10000},
  // F = G = 3: time borders 300, 450, 750, 1200, 1800: t = 3, V = 800,
  // D = 1500, v = 10000 / 1500 x 800 = 5333.3, down to 5300; action
  // borders 180, 120, 60: a = 2. P = 13.
  {"two divisions: the borders scale by 3",
   2, 50, 0.0f, 2, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 3, 2, 0, 2, 3000, 5300, 2000, 5000, 3, 15300},
  // F = G = 6 whatever the divisions: time borders 600, 900, 1500, 2400,
  // 3600: t = 2, V = 2600, D = 3000, v = 8666.7, down to 8600; action
  // borders 360, 240, 120, 60: a = 3. P = 13.
  {"monster 18 scales both by 6",
   2, 50, 0.0f, 3, 18, 18, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   3, 2, 2, 0, 2, 2000, 8600, 2000, 5000, 3, 17600},
  // F = 4 from the globals (time as the base), G = 6 from the hunt's
  // number (a = 3).
  {"the quick start's override: F from the globals, G from the hunt",
   2, 50, 0.0f, 3, 0, 18, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   3, 2, 2, 0, 2, 2000, 7000, 2000, 5000, 3, 16000},
  {"a tutorial hunt scores no time",
   2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, false, false, false, false,
   2, 4, 2, 0, 2, 3000, 0, 2000, 5000, 3, 10000},
  {"the slow drink withholds the time",
   2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, true, false, false,
   2, 4, 2, 0, 2, 3000, 0, 2000, 5000, 3, 10000},
  {"the power drink withholds the damage",
   2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, true, false,
   2, 2, 4, 0, 2, 3000, 7000, 0, 5000, 3, 15000},
  {"damage beyond every border: band 4 and none of its points",
   2, 50, 0.0f, 3, 0, 0, 700, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, false,
   2, 2, 4, 0, 2, 3000, 7000, 0, 5000, 3, 15000},
  // 2 x 10 + 5 x 5 + 40 = 85, halved to 42: a = 3; P = 20 - 3 - 2 - 2 - 4
  // = 9: index 3, grade 2.
  {"one continue halves the sum and costs 4 points",
   2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 5, 0, 0, 1}, 1, false, true, false, false, false,
   3, 2, 2, 0, 3, 2000, 7000, 2000, 5000, 2, 16000},
  // S = 0 reaches no border: a = 4 with 0, not band 4's 1000; P = 20 - 4
  // - 2 - 2 - 8 = 4 reaches none: grade 1, index 4.
  {"two continues zero the sum and cost 8 points",
   2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 2, false, true, false, false, false,
   4, 2, 2, 0, 4, 0, 7000, 2000, 5000, 1, 14000},
  // Extra mode counts 2 continues from the start and no penalty.
  {"extra mode keeps the sum whole",
   2, 50, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 2, true, true, false, false, false,
   2, 2, 2, 0, 2, 3000, 7000, 2000, 5000, 3, 17000},
  // P = 20 - 4 - 4 - 4 - 0 - 8 = 0.
  {"no grade border reached: grade 1, index 4",
   2, 30, 0.0f, 3, 0, 0, 700, {2, 0, 0, 4, 0, 0, 1}, 2, false, true, false, false, false,
   4, 4, 4, 0, 4, 0, 0, 0, 5000, 1, 5000},
  // Every border 400: E = 200 is in band 0, V = 200 and D = 0.
  {"every time border equal: a found band scores 10000, no division by 0",
   2, 58, 0.0f, 3, 0, 0, 120, {2, 0, 0, 4, 0, 0, 1}, 0, false, true, false, false, true,
   2, 0, 2, 0, 1, 3000, 10000, 2000, 5000, 4, 20000},
};
// clang-format on
#undef BASE

class HuntScoring : public hunttest::RunningHunt {
 protected:
  void SetUp() override {
    RunningHunt::SetUp();
    char pattern[] = "/tmp/sk-hunt-score-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = std::string(pattern) + "/";
    testsupport::makeFolders(folder_ + "skarnh/script/player");
    std::string error;
    ASSERT_TRUE(
        writeFixtureFile(folder_ + "skarnh/script/player/score.dat", kScoreTable, false, &error))
        << error;
    // The hunt is made over a folder holding the score table alone.
    useResourceFolder(folder_);
  }
  void TearDown() override {
    RunningHunt::TearDown();
    testsupport::removeTree(folder_);
  }
  std::string folder_;
};

TEST_F(HuntScoring, TheTableOfCases) {
  for (const Case& c : kCases) {
    deleteHunt();
    PDM::m_bExtraMode = c.extra;
    PDM::m_bFinishFirstTutorial = c.tutorialDone;
    PDM::m_iBattleMonsterID = c.battleMonster;
    makeHunt();
    ASSERT_NE(hunt->m_pScoreData, nullptr);
    hunt->setMonsterType(static_cast<eMonsterType>(c.monsterType));
    hunt->m_iTimeLimit = 18000;
    hunt->m_iTimeMinute = c.minute;
    hunt->m_iTimeSecond = c.second;
    hunt->m_fTimeHundredth = c.hundredth;
    if (c.equalTimeBorders) {
      for (int32_t& border : hunt->m_aTimeBorder) border = 100;
    }
    monster()->m_iDivisionCount = c.divisionCount;
    for (int p = 0; p < 5; ++p) monster()->m_iBreakCount[p] = p * 2 + 1;
    own()->m_iTotalDamage = c.damageTaken;
    own()->m_bBlink = c.powerDrink;
    hud()->m_bClockDrink = c.slowDrink;
    for (int k = 0; k < 7; ++k) hud()->m_iActionBonusCount[k] = c.counts[k];
    hunt->m_iContinueCount = c.continues;
    hunt->m_iPenalty = c.extra ? 0 : 4 * c.continues;
    PDM::m_iBattleTotalScore = 1000;

    hunt->calcScore();

    EXPECT_EQ(std::vector<int>(hud()->m_iGrade, hud()->m_iGrade + 5),
              (std::vector<int>{c.a, c.t, c.d, c.r, c.index}))
        << c.why;
    EXPECT_EQ(std::vector<int>(hud()->m_iScore, hud()->m_iScore + 4),
              (std::vector<int>{c.action, c.time, c.damage, c.destruction}))
        << c.why;
    EXPECT_EQ(hunt->m_iTimeScore, c.time) << c.why;
    EXPECT_EQ(c.time % 100, 0) << c.why;
    EXPECT_EQ(PDM::getBattleGrade(0), c.grade) << c.why;
    EXPECT_EQ(PDM::m_iBattleStageScore, c.stage) << c.why;
    EXPECT_EQ(PDM::m_iBattleTotalScore, 1000 + c.stage) << c.why;
    for (int p = 0; p < 5; ++p) EXPECT_EQ(PDM::getBattleDestParts(p), p * 2 + 1) << c.why;
  }
}

}  // namespace
