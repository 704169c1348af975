// The computer hunter: the timer initialize draws, standing (the countdown,
// the draws of direction, side and timer in that order, the item below half
// health), closing in on its point of the circle round the monster (straight
// on, swerving, arriving with its attacks drawn), breaking off an attack,
// and the npc table. The numbers the generator gives come from a second
// generator of the same seed, drawn in the order the weapon must draw.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/files/ByteDataControl.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/fixtures/DatTableFixture.h"

namespace {

using weapontest::WeaponTest;

// The oracle below takes the same seed. If the two seeds differed, the comparisons with drawn
// numbers would fail whatever the weapon did.
constexpr int kSeed = 12345;  // the environment's generator
constexpr float kPi = 3.14159265358979f;

// Each test plays the weapon's generator against a second one. The test takes from the oracle what
// the weapon should have taken, and expectInStep then compares the next number of both. One draw
// too many or too few leaves them out of step, so even a draw with no visible effect is checked.
class WeaponCpu : public WeaponTest {
 protected:
  // The base set-up comes first because it makes the hunter and initialises the weapon, which uses
  // one number. The oracle skips that number so that both generators stand at the same place when
  // a test begins.
  void SetUp() override {
    WeaponTest::SetUp();
    record().cpu = true;
    oracle.nextS32();  // the draw of initialize
  }
  // The weapon has drawn exactly what the oracle has: their next numbers
  // agree (and both move on by one).
  void expectInStep(const char* what) { EXPECT_EQ(random->nextS32(), oracle.nextS32()) << what; }
  // The point 30 from the monster (0, 0, 100) in direction d: d x 22
  // degrees about Y from +z.
  static Vector3D circlePoint(int d) {
    // Sixteen directions of 22 degrees run from 0 to 330, so the circle is not divided evenly.
    // Direction 4 is 88 degrees and gives about (29.98, 0, 101.05).
    const float a = static_cast<float>(d) * 22.0f * kPi / 180.0f;
    return Vector3D{30.0f * std::sin(a), 0.0f, 100.0f + 30.0f * std::cos(a)};
  }
  // The hunter's step of one unit along its facing, from where it stands.
  Vector3D stepAlongFacing() {
    // The heading is measured by its effect: the weapon moves the hunter one unit, the difference
    // is kept and the hunter is put back. Tests can then compare directions without relying on how
    // the angle is stored.
    const float x = hunter->getPositionX(), z = hunter->getPositionZ();
    weapon->move(1.0f);
    const Vector3D step = {hunter->getPositionX() - x, 0.0f, hunter->getPositionZ() - z};
    hunter->setPosition(x, 0.0f, z);
    return step;
  }

  // It is built anew for each test, as the fixture is, so no draws carry over from one test to the
  // next.
  Random oracle{kSeed};
};

TEST_F(WeaponCpu, InitializeDrawsTheFirstTimer) {
  // A fresh generator is needed here, because SetUp has already moved the oracle past this number.
  // A remainder of 3, for example, gives a timer of 15.
  Random first(kSeed);
  EXPECT_EQ(weapon->getCpuTimer(), (first.nextS32() % 6) * 5);
}

// ---- Standing ----

TEST_F(WeaponCpu, StandingCountsDownThenDrawsDirectionSideAndTimer) {
  record().state = PLAYER_STATE_STOP;
  // With 2 on the timer the first call only counts down to 1. The second call uses up the last
  // count and makes the choice in that same call.
  weapon->setCpuTimer(2);
  weapon->checkCpu();
  EXPECT_EQ(weapon->getCpuTimer(), 1);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
  weapon->checkCpu();
  // The three draws stand in separate statements because their order is part of the check.
  // Swapping two of them would give each value the wrong number of the sequence.
  const int direction = oracle.nextS32() % 16;
  const bool side = (oracle.nextS32() & 1) != 0;
  // The remainders 0 to 5 give 5, 7, 9, 11, 13 and 15.
  const int timer = (oracle.nextS32() % 6) * 2 + 5;
  EXPECT_EQ(weapon->getCpuDirection(), direction);
  EXPECT_EQ(weapon->isCpuSide(), side);
  EXPECT_EQ(weapon->getCpuTimer(), timer);
  EXPECT_GE(timer, 5);
  EXPECT_LE(timer, 15);
  // The hunter stands at the origin here, so the target's own coordinates, divided by their
  // length, are also the direction of the expected step.
  const Vector3D target = circlePoint(direction);
  EXPECT_NEAR(weapon->getCpuTarget()->x, target.x, 1e-3f);
  EXPECT_NEAR(weapon->getCpuTarget()->z, target.z, 1e-3f);
  EXPECT_EQ(record().state, PLAYER_STATE_RUN) << "it runs where it faces";
  // Facing the target: a step goes straight at it.
  const Vector3D step = stepAlongFacing();
  const float length = std::sqrt(target.x * target.x + target.z * target.z);
  EXPECT_NEAR(step.x, target.x / length, 1e-4f);
  EXPECT_NEAR(step.z, target.z / length, 1e-4f);
  expectInStep("three draws");
}

TEST_F(WeaponCpu, ATimerAtZeroOrBelowChoosesAtOnce) {
  record().state = PLAYER_STATE_STOP;
  weapon->setCpuTimer(0);
  weapon->checkCpu();
  EXPECT_EQ(record().state, PLAYER_STATE_RUN);
  for (int k = 0; k < 3; ++k) oracle.nextS32();
  expectInStep("three draws");
}

TEST_F(WeaponCpu, AClearedHuntStandsWithoutCounting) {
  record().state = PLAYER_STATE_STOP;
  // With the timer at 1 this call would otherwise make a choice. The unchanged timer and the
  // unused generator show that the cleared hunt stops it before the countdown.
  hunter->m_bHuntCleared = 1;
  weapon->setCpuTimer(1);
  weapon->checkCpu();
  EXPECT_EQ(weapon->getCpuTimer(), 1);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
  expectInStep("no draw");
}

TEST_F(WeaponCpu, BelowHalfItsHealthItDrinks) {
  struct Case {
    int hp, maxHp;
    int state;
  };
  // Integer halves: 101 / 2 = 50.
  const Case cases[] = {{49, 100, PLAYER_STATE_ITEM},
                        {50, 100, PLAYER_STATE_RUN},
                        {49, 101, PLAYER_STATE_ITEM},
                        {50, 101, PLAYER_STATE_RUN}};
  // The generators run on through all four cases, so the oracle takes three numbers in each round,
  // for drinking as well as for running. The health test is strict: 50 of 101 is not below 50, so
  // that hunter runs.
  for (const Case& c : cases) {
    record().state = PLAYER_STATE_STOP;
    record().hp = c.hp;
    record().maxHp = c.maxHp;
    // The action and the step start at values other than the expected zeros, so the zeros checked
    // below must come from the choice of the item.
    record().currentAction = PLAYER_ACTION_NONE;
    weapon->setActionStep(3);
    weapon->setCpuTimer(1);
    weapon->checkCpu();
    EXPECT_EQ(record().state, c.state) << c.hp << "/" << c.maxHp;
    for (int k = 0; k < 3; ++k) oracle.nextS32();
    if (c.state == PLAYER_STATE_ITEM) {
      EXPECT_EQ(record().currentAction, 0) << "item 0";
      EXPECT_EQ(weapon->getActionStep(), 0);
      EXPECT_EQ(weapon->getActionTime(), 0);
    }
  }
  expectInStep("three draws a choice");
}

// ---- Closing in ----

TEST_F(WeaponCpu, FarOffItRunsStraightAtItsPoint) {
  record().state = PLAYER_STATE_RUN;
  // The point lies about 105 from the origin, well outside the 70 within which the hunter swerves.
  weapon->setCpuDirection(4);  // 88 degrees
  hunter->setPosition(0.0f, 0.0f, 0.0f);
  weapon->checkCpu();
  const Vector3D target = circlePoint(4);
  const Vector3D step = stepAlongFacing();
  const float length = std::sqrt(target.x * target.x + target.z * target.z);
  EXPECT_NEAR(step.x, target.x / length, 1e-4f);
  EXPECT_NEAR(step.z, target.z / length, 1e-4f);
  EXPECT_EQ(record().state, PLAYER_STATE_RUN);
  expectInStep("no draw");
}

TEST_F(WeaponCpu, WithinSeventyItSwervesSixtyDegreesByItsSide) {
  // Direction 0: the point is (0, 0, 130), straight ahead along +z.
  record().state = PLAYER_STATE_RUN;
  weapon->setCpuDirection(0);
  hunter->setPosition(0.0f, 0.0f, 0.0f);
  weapon->checkCpu();
  // This heading, taken 130 away, is the base for the turns below. The later positions all lie on
  // the line x = 0 short of the point, so the straight bearing stays the same for them.
  const float straight = record().movementRotate;
  struct Case {
    float z;
    bool side;
    float turn;
    const char* what;
  };
  // The distance is 130 - z, so z = 60 is exactly 70 and still swerves, while z = 59 below is 71
  // and does not. At 31 the hunter has not yet arrived, since arrival begins at 30.
  const Case cases[] = {
      {60.0f, false, 60.0f, "70 away: plus without the side"},
      {60.0f, true, -60.0f, "minus with it"},
      {99.0f, false, 60.0f, "31 away"},
  };
  for (const Case& c : cases) {
    hunter->setPosition(0.0f, 0.0f, c.z);
    weapon->setCpuSide(c.side);
    weapon->checkCpu();
    EXPECT_FLOAT_EQ(record().movementRotate, straight + c.turn) << c.what;
    EXPECT_EQ(record().state, PLAYER_STATE_RUN) << c.what;
  }
  hunter->setPosition(0.0f, 0.0f, 59.0f);
  weapon->checkCpu();
  EXPECT_FLOAT_EQ(record().movementRotate, straight) << "71 away: straight on";
  expectInStep("no draw");
}

TEST_F(WeaponCpu, ArrivedItDrawsItsAttacksAndStartsTheFirst) {
  record().state = PLAYER_STATE_RUN;
  weapon->setCpuDirection(0);
  // The bound is the largest number of attacks: the remainder by 3, plus 1, gives 1 to 3.
  weapon->setCpuAttackBound(3);
  hunter->setPosition(0.0f, 0.0f, 100.0f);  // exactly 30 from (0, 0, 130)
  weapon->checkCpu();
  EXPECT_EQ(weapon->getCpuAttackCount(), oracle.nextS32() % 3 + 1);
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
  EXPECT_EQ(record().currentAction, 0);
  EXPECT_EQ(weapon->lastStarted, 0);
  expectInStep("one draw");
}

TEST_F(WeaponCpu, ABoundOfZeroStringsOneAttackAndStillDraws) {
  record().state = PLAYER_STATE_RUN;
  weapon->setCpuDirection(8);
  // A remainder by zero is undefined in C++, so a bound of zero needs its own path. The count
  // becomes 1, yet one number is used all the same, which keeps the sequence alike for every
  // bound.
  weapon->setCpuAttackBound(0);
  const Vector3D target = circlePoint(8);
  hunter->setPosition(target.x, 0.0f, target.z);
  weapon->checkCpu();
  EXPECT_EQ(weapon->getCpuAttackCount(), 1);
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
  oracle.nextS32();
  expectInStep("the number is drawn");
}

// ---- Attacking ----

TEST_F(WeaponCpu, AnAttackGoesOnUntilACancelRowFires) {
  record().state = PLAYER_STATE_ATTACK;
  record().currentAction = 0;
  // A next action is already waiting, but it starts only once the cancel flag is set. The first
  // call must therefore leave action 0 running and start nothing.
  record().nextAction = 3;
  weapon->checkCpu();
  EXPECT_EQ(record().currentAction, 0);
  EXPECT_EQ(weapon->startedCount, 0);
  weapon->setCpuCancel(true);
  weapon->checkCpu();
  EXPECT_EQ(record().currentAction, 3) << "the next action";
  EXPECT_EQ(weapon->lastStarted, 3);
  expectInStep("no draw");
}

TEST_F(WeaponCpu, WithoutANextActionItRollsARandomWay) {
  // The roll changes the state, so each round puts the attack back, with no next action and the
  // cancel open.
  for (int k = 0; k < 6; ++k) {
    record().state = PLAYER_STATE_ATTACK;
    record().currentAction = 0;
    record().nextAction = PLAYER_ACTION_NONE;
    weapon->setCpuCancel(true);
    weapon->checkCpu();
    // An odd number rolls in direction 0 and an even one in direction 1.
    const int expected = (oracle.nextS32() & 1) != 0 ? 0 : 1;
    EXPECT_EQ(record().state, PLAYER_STATE_ESCAPE) << k;
    EXPECT_EQ(record().escapeDirection, expected) << k;
  }
  expectInStep("one draw a roll");
}

TEST_F(WeaponCpu, AnAttackThatCannotBeCancelledDrawsButStays) {
  record().state = PLAYER_STATE_ATTACK;
  record().currentAction = 0;
  record().nextAction = PLAYER_ACTION_NONE;
  weapon->setCpuCancel(true);
  weapon->cancelAllowed = false;
  weapon->checkCpu();
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
  oracle.nextS32();
  expectInStep("the direction is drawn before the roll is refused");
}

TEST_F(WeaponCpu, OtherStatesDecideNothing) {
  const int states[] = {PLAYER_STATE_GUARD, PLAYER_STATE_ESCAPE, PLAYER_STATE_DAMAGE,
                        PLAYER_STATE_ITEM, PLAYER_STATE_SLEEP};
  for (int state : states) {
    record().state = state;
    // A timer at zero makes a standing hunter choose at once, so an unchanged state here shows
    // that the timer counts for nothing in these states.
    weapon->setCpuTimer(0);
    weapon->checkCpu();
    EXPECT_EQ(record().state, state);
  }
  expectInStep("no draw");
}

// ---- The npc table ----

class WeaponNpc : public WeaponCpu {
 protected:
  // The rows are a key with 0 beside it, followed by pairs of weight and action. The file must be
  // written before readNpcData, which loads it into the weapon.
  void writeTable(const std::string& rows) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildDatTable("columns s4 s4\n" + rows, &bytes, &error)) << error;
    writeResource("skarnh/script/player/npc.dat", bytes);
    weapon->readNpcData();
  }
};

TEST_F(WeaponNpc, TheKeyFindsItsFirstRow) {
  // Key 7 stands in rows 0 and 4, and the search gives the earlier one. Key 9 is in row 3, counted
  // from the top of the table.
  writeTable("7 0\n30 11\n70 12\n9 0\n7 1\n");
  EXPECT_EQ(weapon->searchNpcDataNumber(7), 0);
  EXPECT_EQ(weapon->searchNpcDataNumber(9), 3);
  EXPECT_EQ(weapon->searchNpcDataNumber(5), -1);
}

TEST_F(WeaponNpc, TheDrawPicksTheFirstRowWhoseRunningWeightReachesIt) {
  // Weights 30, 50, 20 after the key row: r up to 30 is action 11, up to 80
  // action 12, else 13.
  writeTable("7 0\n30 11\n50 12\n20 13\n");
  for (int k = 0; k < 20; ++k) {
    const int r = oracle.nextS32() % 100;
    // The comparison includes the sum itself, so r = 30 still picks action 11 and r = 31 picks 12.
    // Weights of 30, 50 and 20 therefore cover 31, 50 and 19 of the hundred values.
    const int expected = r <= 30 ? 11 : (r <= 80 ? 12 : 13);
    EXPECT_EQ(weapon->decideNpcAction(0), expected) << "r " << r;
  }
  expectInStep("one draw each");
}

TEST_F(WeaponNpc, WeightsShortOfTheDrawOrPastTheTableFindNoAction) {
  // The running weight stays at 0, which only r = 0 reaches. Any other draw runs out of rows and
  // gives -1.
  writeTable("7 0\n0 11\n0 12\n");
  EXPECT_EQ(weapon->decideNpcAction(0), oracle.nextS32() % 100 == 0 ? 11 : -1);
  EXPECT_EQ(weapon->decideNpcAction(2), -1) << "the last row has none after it";
  oracle.nextS32();
  expectInStep("each call draws");
}

TEST_F(WeaponNpc, FiveRowsAtMost) {
  // Six rows of weight 10: the sixth is never reached.
  writeTable("7 0\n10 1\n10 2\n10 3\n10 4\n10 5\n50 6\n");
  for (int k = 0; k < 20; ++k) {
    const int r = oracle.nextS32() % 100;
    // After five rows the sum is 50, so r above 50 finds nothing, although the sixth row would
    // bring it to 100. Within the five, (r + 9) / 10 rounds up: 11 and 20 give 2, and 50 gives 5.
    // The separate case for r up to 10 covers 0, which would otherwise round to 0.
    const int expected = r <= 50 ? (r <= 10 ? 1 : (r + 9) / 10) : -1;
    EXPECT_EQ(weapon->decideNpcAction(0), expected) << "r " << r;
  }
}

TEST_F(WeaponNpc, WithoutATableNothingIsFound) {
  // No test table has been written or read here, so both calls must give -1 without rows to look
  // at.
  EXPECT_EQ(weapon->searchNpcDataNumber(7), -1);
  EXPECT_EQ(weapon->decideNpcAction(0), -1);
}

}  // namespace
