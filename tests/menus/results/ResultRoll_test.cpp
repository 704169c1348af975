// The result screen's roll: the three stages read from a status table the
// fixture tool writes (chances of 100 and 0 make a draw certain, so most
// cases hold for any seed), the grade's columns, the drinks, the money by
// quest, the developer shortcut, and, with the clock pinned, the draws of
// one seed worked out by hand; the same cells come out on every target.
#include <gtest/gtest.h>

#include <vector>

#include "menus/StateResultReward.h"
#include "tests/menus/results/ResultsTestEnvironment.h"
#include "tests/support/PinnedClock.h"

namespace resultstest {
namespace {

// The status table's roll, by the meaning of its cells. Grade g reads the
// columns of offset 5 - g.
struct Roll {
  Cells cells;
  void monster(int grade, const std::vector<int>& materials, const std::vector<int>& chances,
               int draws) {
    const int g = 5 - grade;
    for (int k = 0; k < 6; ++k) {
      cells[{0, 15 + k}] = materials[k];
      cells[{0, 21 + 6 * g + k}] = chances[k];
    }
    cells[{1, 114 + g}] = draws;
  }
  void partExists(int j) { cells[{0, 75 + 16 * j}] = 1; }
  void block(int k, int grade, const std::vector<int>& materials, const std::vector<int>& chances,
             int draws) {
    for (int c = 0; c < 5; ++c) {
      cells[{1, 13 * k + 2 + c}] = materials[c];
      cells[{1, 130 + 5 * k + c}] = chances[c];
    }
    cells[{1, 13 * k + 7 + (5 - grade)}] = draws;
  }
  void extras(int grade, const std::vector<int>& materials, const std::vector<int>& chances,
              int draws) {
    const int g = 5 - grade;
    for (int k = 0; k < 6; ++k) {
      cells[{1, 66 + k}] = materials[k];
      cells[{1, 72 + 6 * g + k}] = chances[k];
    }
    cells[{1, 121 + g}] = draws;
  }
};

using Pairs = std::vector<std::pair<int, int>>;  // (material, count) of the cells

class ResultRoll : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    PDM::m_iBattleMonsterID = 0;
    PDM::m_iBattleLevel = 0;
  }
  StateResultReward* roll(const Roll& table, int grade) {
    huntedMonster(table.cells);
    PDM::setBattleGrade(0, grade);
    screen = show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
    return screen;
  }
  Pairs cells() const {
    Pairs out;
    for (int i = 0; i < StateResultReward::kCellCount; ++i) {
      if (screen->m_iRewardItemID[i] < 0) {
        // Past the first empty cell every cell stays empty.
        for (int k = i; k < StateResultReward::kCellCount; ++k) {
          EXPECT_EQ(screen->m_iRewardItemID[k], -1) << "cell " << k;
          EXPECT_EQ(screen->m_iRewardItemNum[k], 0) << "cell " << k;
        }
        break;
      }
      out.push_back({screen->m_iRewardItemID[i], screen->m_iRewardItemNum[i]});
    }
    return out;
  }
  // The table of grade 4 below, and its other grade's decoys.
  static Roll gradeFourTable() {
    Roll t;
    // Grade 4: material 22 three times (the third chance is certain).
    t.monster(4, {20, 21, 22, 23, 24, 25}, {0, 0, 100, 0, 0, 0}, 3);
    // Grade 5's columns would give material 20 nine times.
    t.monster(5, {20, 21, 22, 23, 24, 25}, {100, 0, 0, 0, 0, 0}, 9);
    // Monster part 0 exists but stays whole: block 0 is its own and is never drawn.
    t.partExists(0);
    t.block(0, 4, {40, 41, 42, 43, 44}, {100, 0, 0, 0, 0}, 4);
    // Monster part 2 (the second part there is) was broken: block 1, material 22
    // twice, merged into the monster's cell.
    t.partExists(2);
    t.block(1, 4, {30, 22, 31, 32, 33}, {0, 100, 0, 0, 0}, 2);
    // The extras: material 54 once, a cell of its own.
    t.extras(4, {50, 51, 52, 53, 54, 55}, {0, 0, 0, 0, 100, 0}, 1);
    return t;
  }

  StateResultReward* screen = nullptr;
};

TEST_F(ResultRoll, TheThreeStagesInOrderWithPartsCountedBrokenOrNot) {
  PDM::setBattleDestParts(2, 1);
  roll(gradeFourTable(), 4);
  EXPECT_EQ(cells(), (Pairs{{22, 5}, {54, 1}}));
  EXPECT_EQ(screen->m_iRewardMoney, 500) << "quest 0";
}

TEST_F(ResultRoll, TheDrinksDoubleTheCountsAndTheStrongOneTheMoneyAndTheGrade) {
  struct Case {
    bool drink, strong;
    Pairs expected;
    int money;
    const char* why;
  };
  const Case cases[] = {
      {false, false, {{22, 5}, {54, 1}}, 500, "no drink"},
      {true, false, {{22, 10}, {54, 2}}, 500, "the material drink doubles the counts only"},
      // Grade 4 becomes 5: the grade-5 columns give material 20 nine times;
      // the grade-5 part and extra columns hold nothing.
      {false, true, {{20, 18}}, 1000, "the strong drink: grade 5, counts and money doubled"},
      {true, true, {{20, 18}}, 1000, "both drinks double once"},
  };
  for (const Case& c : cases) {
    PDM::setEquipDrink(2, c.drink);
    PDM::setEquipDrink(5, c.strong);
    PDM::setBattleDestParts(2, 1);
    roll(gradeFourTable(), 4);
    EXPECT_EQ(cells(), c.expected) << c.why;
    EXPECT_EQ(screen->m_iRewardMoney, c.money) << c.why;
    EXPECT_EQ(screen->m_bMaterialDrink, c.drink) << c.why;
    EXPECT_EQ(screen->m_bMaterialDrinkStrong, c.strong) << c.why;
  }
}

TEST_F(ResultRoll, CoopUsesNoDrink) {
  PDM::m_iBattleMode = 3;
  PDM::setEquipDrink(2, true);
  PDM::setEquipDrink(5, true);
  PDM::setBattleDestParts(2, 1);
  roll(gradeFourTable(), 4);
  EXPECT_EQ(cells(), (Pairs{{22, 5}, {54, 1}}));
  EXPECT_EQ(screen->m_iRewardMoney, 500);
}

TEST_F(ResultRoll, WithTheStrongDrinkGradeTwoDrawsFromTheGradeFiveColumns) {
  Roll t;
  t.monster(5, {20, 21, 22, 23, 24, 25}, {100, 0, 0, 0, 0, 0}, 2);
  t.monster(2, {20, 21, 22, 23, 24, 25}, {0, 0, 0, 0, 0, 0}, 7);
  t.cells[{0, 15}] = 20;
  t.extras(5, {50, 51, 52, 53, 54, 55}, {0, 100, 0, 0, 0, 0}, 1);
  PDM::setEquipDrink(5, true);
  roll(t, 2);
  EXPECT_EQ(cells(), (Pairs{{20, 4}, {51, 2}}));
}

TEST_F(ResultRoll, GradesOutsideOneToFiveAndChancesBelowAHundredCanGiveNothing) {
  Roll certain;
  for (int grade = 1; grade <= 5; ++grade) {
    certain.monster(grade, {20, 21, 22, 23, 24, 25}, {100, 0, 0, 0, 0, 0}, 1);
  }
  for (int grade : {0, 6, -1}) {
    roll(certain, grade);
    EXPECT_EQ(cells(), Pairs{}) << "grade " << grade;
    EXPECT_EQ(screen->m_iRewardMoney, 500) << "the money is the quest's";
  }
  Roll none;
  none.monster(5, {20, 21, 22, 23, 24, 25}, {0, 0, 0, 0, 0, 0}, 5);
  roll(none, 5);
  EXPECT_EQ(cells(), Pairs{}) << "every chance passed: no draw gains";
}

TEST_F(ResultRoll, TheMoneyByQuest) {
  struct Case {
    int monster, money;
  };
  const Case cases[] = {{0, 500},   {3, 2000}, {7, 2500}, {12, 2500}, {19, 4500},
                        {23, 6500}, {24, 0},   {25, 0},   {-1, 0},    {26, 0}};
  for (const Case& c : cases) {
    PDM::m_iBattleMonsterID = c.monster;
    roll(Roll(), 3);
    EXPECT_EQ(screen->m_iRewardMoney, c.money) << "monster " << c.monster;
  }
}

TEST_F(ResultRoll, ASixthPartIsNeverDrawn) {
  Roll t;
  for (int j = 0; j < 6; ++j) {
    t.partExists(j);
    PDM::setBattleDestParts(j, 1);
  }
  for (int k = 0; k < 5; ++k) t.block(k, 4, {60 + k, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, 1);
  // A sixth block would read the extras' materials (67 to 71) as its own,
  // its grade-4 draws from column 73 and its chances from 155: one certain
  // draw of material 71, had it been drawn. The extras themselves draw
  // nothing at grade 4.
  t.extras(4, {70, 71, 72, 73, 74, 75}, {0, 0, 0, 0, 0, 0}, 0);
  t.cells[{1, 73}] = 1;
  t.cells[{1, 155}] = 100;
  roll(t, 4);
  EXPECT_EQ(cells(), (Pairs{{60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}}));
}

TEST_F(ResultRoll, TheBattleSkipPutsOneWyrmGemInTheFirstCell) {
  PDM::setDebugFlag(DEBUG_FLAG_BATTLE_SKIP, true);
  PDM::setEquipDrink(2, true);
  PDM::setBattleDestParts(2, 1);
  roll(gradeFourTable(), 4);
  EXPECT_EQ(cells(), (Pairs{{79, 1}, {54, 2}})) << "after the doubling";
  roll(Roll(), 4);
  EXPECT_EQ(cells(), (Pairs{{79, 1}})) << "with nothing drawn";
}

TEST_F(ResultRoll, ANegativeMaterialTakesNoCell) {
  Roll t;
  t.monster(5, {-1, 21, 22, 23, 24, 25}, {100, 0, 0, 0, 0, 0}, 2);
  t.extras(5, {50, 51, 52, 53, 54, 55}, {100, 0, 0, 0, 0, 0}, 1);
  roll(t, 5);
  EXPECT_EQ(cells(), (Pairs{{50, 1}})) << "the later cells stay reachable";
}

// The pinned moment 946782245 seeds the generator; r = nextS32() % 100 of
// its first draws, worked out from the rule state' = (state x 0x5DECE66D +
// 11) mod 2^31, nextS32 = state' >> 8:
//   73 63 31 26 7 60 16 6 65 52 8 58 71 11 82 60 26 49 30
TEST_F(ResultRoll, APinnedSeedFillsTwelveCellsAndDropsTheThirteenthMaterial) {
  testsupport::PinnedClock clock;
  Roll t;
  // Chances 17 17 17 17 16 16 over materials 0 to 5, six draws:
  // 73 -> 4, 63 -> 3, 31 -> 1, 26 -> 1, 7 -> 0, 60 -> 3 (each draw takes
  // away every chance not above what is left).
  t.monster(5, {0, 1, 2, 3, 4, 5}, {17, 17, 17, 17, 16, 16}, 6);
  // Five broken parts, blocks k of materials 20 + 5k to 24 + 5k, chances of
  // 20 each, two draws a block:
  //   block 0: 16 -> 0, 6 -> 0       (20 twice)
  //   block 1: 65 -> 3, 52 -> 2      (27, 28)
  //   block 2: 8 -> 0, 58 -> 2       (30, 32)
  //   block 3: 71 -> 3, 11 -> 0      (35, 38)
  //   block 4: 82 -> 4, 60 -> 3      (43, then 44: the thirteenth, dropped)
  for (int k = 0; k < 5; ++k) {
    t.partExists(k);
    PDM::setBattleDestParts(k, 1);
    t.block(k, 5, {20 + 5 * k, 21 + 5 * k, 22 + 5 * k, 23 + 5 * k, 24 + 5 * k},
            {20, 20, 20, 20, 20}, 2);
  }
  // The extras: material 0 three times, merged into the first cell (26, 49
  // and 30 are drawn and cannot miss).
  t.extras(5, {0, 51, 52, 53, 54, 55}, {100, 0, 0, 0, 0, 0}, 3);
  roll(t, 5);
  EXPECT_EQ(cells(), (Pairs{{0, 4},
                            {1, 2},
                            {3, 2},
                            {4, 1},
                            {20, 2},
                            {27, 1},
                            {28, 1},
                            {30, 1},
                            {32, 1},
                            {35, 1},
                            {38, 1},
                            {43, 1}}));
}

TEST_F(ResultRoll, APinnedSeedGivesTwoCellsToOneMaterialOfTwoMonsterColumns) {
  testsupport::PinnedClock clock;
  Roll t;
  // Chances 50 50 over materials 10 and 10: 73 -> 1, 63 -> 1, 31 -> 0, 26 -> 0.
  t.monster(5, {10, 10, 11, 12, 13, 14}, {50, 50, 0, 0, 0, 0}, 4);
  roll(t, 5);
  EXPECT_EQ(cells(), (Pairs{{10, 2}, {10, 2}}));
}

}  // namespace
}  // namespace resultstest
