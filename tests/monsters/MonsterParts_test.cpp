// Breakable parts: part damage per record, breaks in record order, the tail
// cut, the break counts by code, and the destruction score of the grading.
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

// Sets part damage on the bones by hand and lets a frame turn it into breaks, then reads the
// counters, the effects and the grading made from them. Table changes must come first, followed by
// writeTables and then start, which makes the monster and runs one frame. The damage is a running
// total that a break does not clear, while the breaks left limit how often a part can give way.
// The score tests skip the frames and set the number of breaks made directly.
class MonsterParts : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    // The body breaks at 300 and again at 600; script 12 stands for the
    // tail cut's quirk below.
    status.part(1, 2, 45, 45, 50, 10, 500, 48, 300, 2, 12, 70, 80);
    // The tail cut test ends in script 12, so a script of that number has to exist before the
    // tables are written.
    scripts.push_back({12, 20, {}});
    writeTables();
  }
  void start(bool withTail = false) {
    makeMonster(withTail);
    frame();
    huntlog::clear();
  }
  // The body's part damage spread over its first two bones.
  void bodyDamage(int total) {
    // The halves replace the earlier damage instead of adding to it, so the argument is the new
    // total. The second bone takes the remainder, which keeps odd totals whole: 299 becomes 149
    // and 150.
    monster->m_iBonePartDamage[1] = total / 2;
    monster->m_iBonePartDamage[2] = total - total / 2;
  }
  // Hidden effects keep their place in the pool of 100, so a matching figure number counts only
  // while the effect is visible.
  int visibleEffectsOfFigure(int figure) {
    int count = 0;
    for (int i = 0; i < 100; ++i) {
      Effect* effect = effects->m_effect[i];
      if (effect->isVisible() && effect->m_iFigureNumber == figure) ++count;
    }
    return count;
  }
};

// Bones 1, 2 and 4 carry the body's code and give 150 + 150 + 7 = 307. The head's 11 stays out of
// that sum, and record numbers outside the table answer 0 instead of reading past it.
TEST_F(MonsterParts, PartDamageIsTheSumOfTheBonesOfTheRecordsCode) {
  start();
  bodyDamage(300);
  monster->m_iBonePartDamage[4] = 7;
  monster->m_iBonePartDamage[kHeadBone] = 11;
  EXPECT_EQ(monster->getPartDestroy(1), 307);
  EXPECT_EQ(monster->getPartDestroy(0), 11) << "the head bones count towards record 0";
  EXPECT_EQ(monster->getPartDestroy(8), 0);
  EXPECT_EQ(monster->getPartDestroy(-1), 0);
}

TEST_F(MonsterParts, APartBreaksEveryColumn74OfDamageWhileBreaksAreLeft) {
  start();
  bodyDamage(299);
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 0) << "one short";
  EXPECT_EQ(monster->m_iPartHpLeft[1], 1);
  bodyDamage(300);
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 1);
  EXPECT_EQ(monster->m_iPartBreaksLeft[1], 1);
  for (int bone = 1; bone <= 4; ++bone) EXPECT_EQ(monster->m_iBoneBreaksLeft[bone], 1) << bone;
  EXPECT_EQ(monster->m_iBreakCount[1], 1) << "code 2";
  EXPECT_EQ(monster->m_iBreakEvent, 12);
  EXPECT_EQ(visibleEffectsOfFigure(94), 1) << "effect 574";
  EXPECT_TRUE(ui.m_bLine);
  EXPECT_EQ(ui.m_iLineFrame, 15);
  EXPECT_EQ(ui.m_iLineKind, 1);

  // The damage stays at 300 for another frame. The threshold has moved on to 2 x 300 = 600, so the
  // same damage must not break the part twice, and 600 - 300 = 300 is left to go.
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 1) << "the second break needs 600";
  EXPECT_EQ(monster->m_iPartHpLeft[1], 300);
  bodyDamage(600);
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 2);
  EXPECT_EQ(monster->m_iPartBreaksLeft[1], 0);
  // Far more damage than a third threshold of 900 would need, to show that the limit of two breaks
  // holds and not a lack of damage.
  bodyDamage(5000);
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 2) << "no breaks left";
}

// The zero is the value that stands at 12 for the body, not the break size, which remains 300. It
// switches breaking off altogether, so even 9000 damage leaves the break unused.
TEST_F(MonsterParts, ABreakValueOfZeroNeverBreaks) {
  status.part(3, 8, 35, 40, 35, 5, 400, 42, 300, 1, 0, 0, 45);
  writeTables();
  start();
  monster->m_iBonePartDamage[13] = 9000;
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 0);
  EXPECT_EQ(monster->m_iPartBreaksLeft[3], 1);
}

// Both parts reach 300 in the same frame and both are counted. Record 0, the head, is handled
// before record 1, so the body's 12 is what remains in the single event field.
TEST_F(MonsterParts, TwoPartsBreakInOneFrameInRecordOrder) {
  start();
  monster->messageTimer() = 30;  // the second break recolours the lines
  monster->m_iBonePartDamage[kHeadBone] = 300;
  bodyDamage(300);
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 2);
  EXPECT_EQ(monster->m_iBreakCount[0], 1);
  EXPECT_EQ(monster->m_iBreakCount[1], 1);
  EXPECT_EQ(monster->m_iBreakEvent, 12) << "the later record's value";
  EXPECT_TRUE(ui.m_bLineTint) << "the lines recoloured while the message runs";
  EXPECT_EQ(ui.m_iLineTintFrames, 15);
}

// The break itself does not depend on the code; only the tally by code does. Such a break
// therefore still raises the total used for the destruction score.
TEST_F(MonsterParts, ACodeOutsideTheSevenBitsBreaksButCountsNowhere) {
  start();
  monster->m_iBonePartDamage[21] = 200;
  frame();
  EXPECT_EQ(monster->m_iBreaksMade, 1);
  for (int i = 0; i < Monster::kBreakCodes; ++i) EXPECT_EQ(monster->m_iBreakCount[i], 0) << i;
}

// The script is looked up with the record's number used as a bone number: record 2 leads to bone
// 2, whose value is 12, although the tail's own value is 13. The script starts within the frame,
// so nothing is left queued, and the action timer then holds back 46.
TEST_F(MonsterParts, ATailCutStartsTheScriptOfTheBoneOfTheRecordsNumber) {
  start(true);
  monster->m_iHoldTimer = 0;
  monster->m_iBonePartDamage[10] = 250;
  frame();
  // Record 2 is the tail (value 13); bone 2 is a body bone carrying 12.
  EXPECT_EQ(monster->getCurrentScriptID(), 12);
  EXPECT_EQ(monster->m_iNextAction, 12);
  EXPECT_EQ(monster->m_bNextAction, 0);
  EXPECT_EQ(monster->m_iActionTimer, 14) << "15, counted down once";
  EXPECT_EQ(monster->subclassCountdown(), 14) << "15, counted down by the same frame's checkFlg";
  for (int bone : kFixtureTailBones) EXPECT_EQ(monster->m_iBoneIndex[bone], -1) << bone;
  EXPECT_EQ(monster->m_iBreakCount[2], 1) << "code 4";
  EXPECT_EQ(monster->m_iBreakEvent, -1) << "a tail cut is no break event";
  // Action 46 waits while the action timer runs.
  monster->changeNextAction(46);
  EXPECT_NE(monster->m_iNextAction, 46);
}

// The part that breaks and the part that weakens differ: the body's break raises the head, which
// the list names as 1 because it counts records from 1. The cut zone is doubled to 120 first and
// the impact zone follows from that new value. The multiplier returns to 1, so a later break does
// not raise the zones again.
TEST_F(MonsterParts, BreaksWeakenTheListedPartsOnce) {
  start();
  monster->m_iWeakList[0] = 1;  // the head
  monster->m_fWeakMultiplier = 2.0f;
  bodyDamage(300);
  frame();
  EXPECT_EQ(monster->m_iCutZone[kHeadBone], 120);
  EXPECT_EQ(monster->m_iImpactZone[kHeadBone], 240) << "int(120 x 2)";
  EXPECT_FLOAT_EQ(monster->m_fWeakMultiplier, 1.0f);
}

// ---- The destruction score ----

TEST_F(MonsterParts, TheShareOfPossibleBreaksGivesScoreRankAndPoints) {
  start();
  // Possible breaks: 1 + 2 + 1 + 1 + 1 = 6.
  struct Case {
    // Rank and points do not step together: two breaks and one break share rank 3 but earn 2
    // points and 1 point.
    int made, score, rank, points;
    const char* what;
  } cases[] = {
      {6, 5000, 0, 6, "all"},          {7, 5000, 0, 6, "more than all"},
      {5, 4000, 1, 4, "83 %"},         {4, 3000, 2, 3, "67 %"},
      {3, 3000, 2, 3, "exactly 50 %"}, {2, 2000, 3, 2, "33 %"},
      {1, 1000, 3, 1, "17 %"},         {0, 0, 4, 0, "none"},
  };
  for (const Case& c : cases) {
    monster->m_iBreaksMade = c.made;
    EXPECT_EQ(monster->getDestructionScore(), c.score) << c.what;
    EXPECT_EQ(monster->getDestructionRunk(), c.rank) << c.what;
    EXPECT_EQ(monster->getDestructionPts(), c.points) << c.what;
  }
}

// Without the tail 6 possible breaks become 5, so 5 made is a full share. The weapon is looked up
// at each call, as changing it on the same monster changes the score.
TEST_F(MonsterParts, AHammerCannotCutTheTailSoItsShareCountsOneLess) {
  start(true);
  PlayerDataManager::m_iBattlePlayerID = 2;  // the hammer
  monster->m_iBreaksMade = 5;
  EXPECT_EQ(monster->getDestructionScore(), 5000) << "5 of 5";
  EXPECT_EQ(monster->getDestructionRunk(), 0);
  PlayerDataManager::m_iBattlePlayerID = 0;
  EXPECT_EQ(monster->getDestructionScore(), 4000) << "5 of 6 for a great sword";
}

TEST_F(MonsterParts, NothingToBreakCountsAsAllBroken) {
  // Column 75 holds the breaks a part allows, and the eight part records lie 16 columns apart.
  // Clearing them all leaves no possible breaks to divide by, a case that must answer with the
  // full score.
  for (int k = 0; k < 8; ++k) status.at(0, 75 + 16 * k) = 0;
  writeTables();
  start();
  EXPECT_EQ(monster->getDestructionScore(), 5000);
  EXPECT_EQ(monster->getDestructionRunk(), 0);
  EXPECT_EQ(monster->getDestructionPts(), 6);
}

TEST_F(MonsterParts, ABreakRewardIsDrawnFromTheEntryOfItsCode) {
  using namespace monster_tables;
  status.at(1, kRewardCode) = 2;
  // Consecutive item numbers 77 to 81 make the chosen place readable from the result.
  for (int n = 0; n < 5; ++n) status.at(1, kRewardSure + n) = 77 + n;
  const int chances[5] = {50, 20, 10, 10, 10};
  for (int n = 0; n < 5; ++n) status.at(1, kRewardChance + n) = chances[n];
  writeTables();
  start();
  EXPECT_EQ(monster->getDesItem(1), 0) << "nothing broken yet";
  monster->m_iBreakCount[1] = 1;
  const int before = drawsSoFar();
  // The draw is worked out ahead from its position, and getDesItem then makes that same draw. The
  // chances add up to limits of 50, 70, 80 and 90 that include the limit itself, so 50 still gives
  // 77, 51 gives 78 and anything above 90 gives 81.
  const int draw = drawNumber(positionOfDraw(before, 1)) % 100;
  const int expected = draw <= 50 ? 77 : draw <= 70 ? 78 : draw <= 80 ? 79 : draw <= 90 ? 80 : 81;
  EXPECT_EQ(monster->getDesItem(1), expected);
  monster->m_iBreakCount[0] = 1;
  EXPECT_EQ(monster->getDesItem(0), 0) << "no entry names code 1";
  EXPECT_EQ(monster->getDesItem(5), 0);
}

}  // namespace
}  // namespace monstertest
