// The behaviour choice: zones, conditions, the chances over the running sum,
// and when the choice runs at all.
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

// Feeds the monster hand-picked draw numbers, target places and states and checks which action the
// behaviour table gives back. A table starts with three zone rows, and the rules after them are
// tried from the top; the first whose zone and condition both hold picks an action by its running
// chances. Tests that need a table of their own write it before the monster is made, and target()
// comes after that, since it writes through the monster. selectAction() is handed its draw, while
// chooseNextAction() takes one from the seeded sequence.
class MonsterChoice : public MonsterTest {
 protected:
  // A behaviour table of the three default zones (cut to the table's
  // width) and the given rules.
  void rules(const std::string& rows, int columns = 13) {
    // Four numbers a zone, from and to for the angle and then for the distance: 0 to 45 within 40,
    // 0 to 180 within 40, 0 to 180 from 40 out. All twelve sit in row 0; rows 1 and 2 are zeros.
    const int zones[13] = {0, 45, 0, 40, 0, 180, 0, 40, 0, 180, 40, 9999, 0};
    std::string text = signedColumns(columns);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < columns; ++c) {
        text += std::to_string(r == 0 && c < 13 ? zones[c] : 0) + (c + 1 < columns ? " " : "\n");
      }
    }
    behaviour = text + rows;
    writeTables();
  }
  void target(float x, float z) { *monster->m_targetPosition = Vector3D{{x, 0.0f, z}}; }
};

TEST_F(MonsterChoice, TheFirstRuleWhoseZoneAndConditionHoldPicksByTheRunningSum) {
  makeMonster();
  struct Case {
    float x, z;
    bool enraged;
    int draw, action;
    const char* what;
  } cases[] = {
      {0, 20, false, 37, 5, "front, near: 37 is within the first chance of 50"},
      {0, 20, false, 50, 5, "at most column 2 still takes the first"},
      {0, 20, false, 60, 6, "50 < 60 <= 75"},
      {0, 20, false, 199, 7, "R % 100 = 99: the last pair"},
      {0, 20, true, 137, 51, "enraged: the earlier rule wins, 37 <= 40"},
      {0, 20, true, 41, 53, "41 > 40, within 100"},
      {0, -20, false, 59, 6, "behind, near: the any-side zone, 59 <= 60"},
      {30, 0, false, 61, 7, "at the side, 61 > 60"},
      {0, 100, false, 70, 50, "far: 70 <= 70"},
      {0, -300, false, 71, 53, "far behind: 71 > 70"},
  };
  for (const Case& c : cases) {
    target(c.x, c.z);
    monster->m_bEnraged = c.enraged ? 1 : 0;
    EXPECT_EQ(monster->selectAction(c.draw), c.action) << c.what;
  }
}

TEST_F(MonsterChoice, TheWorkedExampleOfThreePairs) {
  // The sums run 30, 70, 100. The first column of a zone 0 rule is 64 plus the condition, so 85
  // asks for condition 21.
  rules("85 5 30 6 40 7 30 0 0 0 0 0 0\n");
  makeMonster();
  target(0, 20);
  EXPECT_EQ(monster->selectAction(37), 6) << "30 < 37 <= 70";
}

TEST_F(MonsterChoice, ConditionsHoldOnlyAsListed) {
  // Zone 0 rules: condition 0 (never), 1 (airborne), 27 (at most 10 % of the
  // life left), 38 (record 1 broken), 4 (weakened), then 21.
  rules(
      "64 90 100 0 0 0 0 0 0 0 0 0 0\n"
      "65 91 100 0 0 0 0 0 0 0 0 0 0\n"
      "91 92 100 0 0 0 0 0 0 0 0 0 0\n"
      "102 93 100 0 0 0 0 0 0 0 0 0 0\n"
      "68 94 100 0 0 0 0 0 0 0 0 0 0\n"
      "85 95 100 0 0 0 0 0 0 0 0 0 0\n");
  makeMonster();
  target(0, 20);
  EXPECT_EQ(monster->selectAction(0), 95) << "only condition 21 holds";
  monster->setPosition(0.0f, 6.5f, 0.0f);
  target(0, 25);
  EXPECT_EQ(monster->selectAction(0), 91) << "more than 5 above the ground height of 1";
  // Back to the ground, or the airborne rule, which stands higher in the table, would answer
  // before the ones tested next.
  monster->setPosition(0.0f, 0.0f, 0.0f);
  // 4000 - 3600 = 400 left: 400 x 100 <= 10 x 4000.
  monster->m_iAppliedDamage = 3600;
  EXPECT_EQ(monster->selectAction(0), 92);
  monster->m_iAppliedDamage = 3599;
  EXPECT_EQ(monster->selectAction(0), 95) << "401 left is above 10 %";
  monster->m_iPartBreaksLeft[1] = 1;  // of 2
  EXPECT_EQ(monster->selectAction(0), 93);
  monster->m_iPartBreaksLeft[1] = 2;
  monster->m_bWeakened = 1;
  EXPECT_EQ(monster->selectAction(0), 94);
}

TEST_F(MonsterChoice, PastTheLastPairTheActionIsTheColumnPastTheTable) {
  // Five columns leave room for two pairs, with sums 10 and 20, and cut the zone row to 0 45 0 40
  // 0, so zone 0 is the one still whole.
  rules("85 5 10 6 10\n", 5);
  makeMonster();
  target(0, 20);
  EXPECT_EQ(monster->selectAction(15), 6);
  EXPECT_EQ(monster->selectAction(50), 0) << "the sum stops at 20: column 5 lies past the table";
}

TEST_F(MonsterChoice, NoRuleOrAShortTableGivesNothing) {
  rules("85 5 100 0 0 0 0 0 0 0 0 0 0\n");
  makeMonster();
  target(0, 100);
  EXPECT_EQ(monster->selectAction(0), 0) << "no zone-2 rule";
  // rules() would put its own three zone rows first, so the text is built by hand: the rule lands
  // in the third row, which still counts as a zone row.
  behaviour = signedColumns(13) + "0 180 0 9999 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0 0 0\n" +
              "85 5 100 0 0 0 0 0 0 0 0 0 0\n";
  writeTables();
  remakeMonster();
  target(0, 20);
  EXPECT_EQ(monster->selectAction(0), 0) << "three rows: zones only";
}

TEST_F(MonsterChoice, TheChoiceDrawsOnceAtAnActionEndAndNeverOverAQueuedAction) {
  makeMonster();
  const int before = drawsSoFar();
  monster->m_bActionEnd = 0;
  monster->chooseNextAction();
  EXPECT_EQ(drawsSoFar(), before) << "no choice while the action runs";
  monster->m_bActionEnd = 1;
  monster->m_bNextAction = 1;
  monster->m_iNextAction = 48;
  monster->chooseNextAction();
  EXPECT_EQ(drawsSoFar(), before) << "a queued action keeps its place, nothing drawn";
  EXPECT_EQ(monster->m_iNextAction, 48);
  monster->m_bNextAction = 0;
  target(0, 100);
  // Read ahead before the choice is made, so the expected action follows from whichever number the
  // seed gives.
  const int draw = drawNumber(positionOfDraw(before, 1));
  monster->chooseNextAction();
  // The far zone: 50 up to 70.
  EXPECT_EQ(monster->m_iNextAction, draw % 100 <= 70 ? 50 : 53);
  EXPECT_EQ(monster->m_bNextAction, 1);
  EXPECT_EQ(drawsSoFar(), before + 1);
}

TEST_F(MonsterChoice, ATrainingLessonAlwaysQueuesTheDummy) {
  hunters[0]->m_bTrainingLesson = 1;
  makeMonster();
  monster->m_bActionEnd = 1;
  target(0, 20);
  monster->chooseNextAction();
  EXPECT_EQ(monster->m_iNextAction, 63);
}

}  // namespace
}  // namespace monstertest
