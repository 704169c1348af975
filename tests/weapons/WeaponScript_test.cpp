// The weapon-script interpreter: the row counts filled at load, the block
// search, the step and the firing rule on integer parts, hit stop, the
// charge hold and its replay mark, the bounce, and what every section does.
// Tables come from the fixture tool; the hunter, the effect pool and the
// arena are real, the HUD and the monster recording doubles, and sounds go
// to a recording service.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/Sphere.h"
#include "engine/files/ByteDataControl.h"
#include "engine/input/TouchManager.h"
#include "engine/sound/SKSoundManager.h"
#include "hunt/Effect.h"
#include "hunt/Field.h"
#include "hunt/SKNetworkManager.h"
#include "tests/hunt/RecordingSound.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/support/ExpectVector.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/fixtures/BundleFixture.h"

namespace {

using weapontest::Lines;
using weapontest::WeaponTest;

using Row = std::initializer_list<int>;

// Rows of eight cells (missing cells are 0) as the fixture tool reads them.
std::string rows(std::initializer_list<Row> table) {
  // Each row is filled up with zeros to eight cells, so {6} becomes "6 0 0 0 0 0 0 0". Longer rows
  // are not cut, so a row must not have more than eight cells.
  std::ostringstream out;
  for (const Row& row : table) {
    int n = 0;
    for (int cell : row) {
      out << cell << ' ';
      ++n;
    }
    for (; n < 8; ++n) out << "0 ";
    out << '\n';
  }
  return out.str();
}

class WeaponScript : public WeaponTest {
 protected:
  // The base fixture comes first because the rest hooks into its objects. Action 0 selects the
  // block that most scripts here begin with, and the log is cleared last so that nothing from the
  // setup is taken for the effect of a step.
  void SetUp() override {
    WeaponTest::SetUp();
    record().currentAction = 0;
    soundLayer.setManager(&sound);
    weapon->setSoundManager(&soundLayer);
    monster.setSoundManager(&soundLayer);
    monster.setCamera(&camera);
    monster.setEffectManager(&effects);
    weapon->setField(&field);
    weapon->swing();  // frame 0, previous frame -1: rows at 0 fire on the first step
    huntlog::clear();
  }

  // Installing a table does not rewind the frame. A test that installs another one in mid-swing
  // calls swing() again before it steps.
  void script(std::initializer_list<Row> table) { weapon->setKindScript(scriptTable(rows(table))); }
  // The result is the interpreter's own: 0 while the action runs, 1 when it has ended or when
  // there is no table or block for it.
  int step() { return weapon->exeScript(weapon->getScript()); }
  // Steps until the log or the HUD shows a line beginning with prefix: the
  // number of that step (1 for the first), or 0 within `limit` steps.
  int stepWhen(const std::string& prefix, int limit) {
    // The count starts at 1 on each call but the animation goes on from where it was, so a second
    // call searches the steps after the first hit.
    for (int k = 1; k <= limit; ++k) {
      if (!huntlog::starting(stepLog(), prefix).empty()) return k;
    }
    return 0;
  }
  // One step: what it logged, then what the HUD shows since.
  Lines stepLog() {
    // Both records are emptied before the step, so the lines belong to this step alone. Log lines
    // come before HUD lines, whatever order they happened in.
    huntlog::clear();
    clearHud();
    step();
    Lines lines = huntlog::take();
    for (const std::string& line : hudShows()) lines.push_back(line);
    return lines;
  }

  // The pool's effects in use, by slot.
  std::vector<Effect*> liveEffects() {
    std::vector<Effect*> live;
    // Slot order stands for the order of making in the tests that index this list; they rely on
    // the pool filling its slots from the front.
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
      if (effects.getEffect(i)->isVisible()) live.push_back(effects.getEffect(i));
    }
    return live;
  }
  // The hunter's charge glow (the charge's fifteenth frame makes it).
  Effect* glow() {
    // The glow appears on the fifteenth call, so fewer calls would leave no effect to return.
    // Callers check the pointer before using it.
    for (int i = 0; i < 15; ++i) hunter->charge(false);
    return hunter->getChargeEffect();
  }

  RecordingSound sound;
  SKSoundManager soundLayer;
};

// A long animation window keeps every test's action running; section value
// 10 makes the step 1.0, so frame = step number - 1.
const Row kBlock0 = {9000, 0};
// A step of exactly 1.0 keeps the frames whole numbers, so the tests can compare them with
// EXPECT_EQ. A row at frame n fires on step n + 1.
const Row kUnitSteps = {1001, 10};
// Cells: first frame 0, length 1000, then the pose frames 0 to 10000 in tenths, so 0.0 to 1000.0,
// of action 1.
const Row kLongWindow = {0, 1000, 0, 10000, 1};

// ---- The table ----

// The effect message a co-op manager holds for its next record.
std::string queuedMessage(const SKNetworkManager& network) {
  // An empty queue and a message of another kind both read as "none", so a test can compare one
  // string whatever the manager holds.
  if (!network.m_bMessage || network.m_iMessageKind != SKNetworkManager::MESSAGE_EFFECT) {
    return "none";
  }
  return "effect " + std::to_string(network.m_iEffectId) + " at " +
         std::to_string(network.m_iEffectX) + " " + std::to_string(network.m_iEffectY) + " " +
         std::to_string(network.m_iEffectZ) + " value " + std::to_string(network.m_iMessageValue) +
         " extra " + std::to_string(network.m_iMessageExtra);
}

TEST_F(WeaponScript, TheRowCountsOfBlocksAndSectionsAreFilledAtLoad) {
  // The 99 and the 7 in column 5 are there to be replaced: the counts must come from the rows that
  // follow and not from the cells of the table.
  ByteDataControl* table = scriptTable(rows({
      {9000, 0, 5, 0, 0, 99},     // 0: block of action 0; column 5 is overwritten
      {1001, 0, 0, 0, 0, 7},      // 1
      {0, 10, 0, 100, 3},         // 2
      {5, 5, 100, 150, 3},        // 3
      {1004, 0, 0, 1},            // 4
      {0, 10, 3, 4, 100, 15, 2},  // 5
      {9000, 1},                  // 6
      {1001, 5},                  // 7
      {0, 20, 0, 100, 4},         // 8
      {9999},                     // 9
  }));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->getNumber(0, 5), 5) << "rows 1 to 5";
  // Section row 1 is followed by rows 2 and 3 before the next section at row 4, hence 2. A block's
  // count also takes in its section rows, which is why row 0 has 5.
  EXPECT_EQ(table->getNumber(1, 5), 2);
  EXPECT_EQ(table->getNumber(4, 5), 1);
  EXPECT_EQ(table->getNumber(6, 5), 2) << "up to the end row";
  EXPECT_EQ(table->getNumber(7, 5), 1);
  // This table was not handed to a weapon, so the test deletes it itself.
  delete table;
}

TEST_F(WeaponScript, TheBlockOfTheCurrentActionIsFoundByItsRowCounts) {
  // Three blocks, with the end row in front of the one for action 2. That block is well formed,
  // but the search stops before reaching it.
  script({kBlock0,
          {1001, 0},
          {0, 10, 0, 100, 3},
          {9000, 1},
          {1001, 0},
          {0, 10, 0, 100, 4},
          {9999},
          {9000, 2},
          {1001, 0},
          {0, 10, 0, 100, 5}});
  record().currentAction = 1;
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(hunter->getActionIndex(), 4);
  record().currentAction = 2;
  // An index that no row of the table names, so it can tell an untouched pose from one that was
  // set.
  hunter->setActionIndex(9);
  EXPECT_EQ(step(), 1) << "the end row ends the search";
  EXPECT_EQ(hunter->getActionIndex(), 9) << "nothing plays";
  record().currentAction = 3;
  EXPECT_EQ(step(), 1) << "no block";
  EXPECT_EQ(weapon->exeScript(nullptr), 1) << "no table";
}

TEST_F(WeaponScript, WithoutAnEndRowTheSearchRunsToTheLastRow) {
  // The first row is no block row: the search steps on one row at a time.
  script(
      {{0, 1}, kBlock0, {1001, 0}, {0, 10, 0, 100, 3}, {9000, 6}, {1001, 0}, {0, 10, 0, 100, 8}});
  // From row 0 the search moves to row 1, a block of two rows, and jumps over them to row 4, the
  // block of action 6. Counting from a row that is no block must not throw it off.
  record().currentAction = 6;
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(hunter->getActionIndex(), 8);
}

// ---- The step and the firing rule ----

TEST_F(WeaponScript, TheDefaultStepIsPointSixAddedInFloat) {
  // 0.6f added ten times is just below 6: a row at 6 fires on step 12.
  script({kBlock0, {1001, 0}, kLongWindow, {1018, 0}, {6}});
  // After ten additions, on step 11, the frame is still just under 6 and the row waits. Step 12
  // stands near 6.6 and has passed it.
  EXPECT_EQ(stepWhen("hud attack flash", 30), 12);
  // The second search covers the next 30 steps. A row fires when the frame passes it, and by now
  // the previous frame lies beyond 6 as well.
  EXPECT_EQ(stepWhen("hud attack flash", 30), 0) << "a row fires once";
}

TEST_F(WeaponScript, ASectionValueSetsTheStepInTenths) {
  script({kBlock0, {1001, 5}, kLongWindow, {1018, 0}, {6}});
  EXPECT_EQ(stepWhen("hud attack flash", 30), 13) << "frames 0, 0.5, ...: 6.0 on step 13";
  // The step moves the frame on after its rows have been handled: step 13 worked at 6.0 and leaves
  // 6.5 for the next one.
  EXPECT_EQ(weapon->getAnimationFrame(), 6.5f);
}

TEST_F(WeaponScript, ARowAtZeroFiresOnTheFirstStepAfterASwing) {
  script({kBlock0, {1001, 0}, kLongWindow, {1018, 0}, {0}});
  // A swing sets the previous frame to -1. With 0 there instead, a row at 0 would not count as
  // newly reached and would not fire.
  weapon->swing();
  EXPECT_EQ(weapon->getPrevAnimationFrame(), -1.0f);
  EXPECT_EQ(stepWhen("hud attack flash", 1), 1);
}

TEST_F(WeaponScript, TheAnimationSectionPosesTheHunterAndEndsTheAction) {
  // The three table numbers differ, so the table seen on the hunter tells which one the last cell
  // of the row chose: -1 takes 4, 0 takes 6 and 1 takes 9.
  weapon->setActionTable0(4);
  weapon->setActionTableNumber1(6);
  weapon->setActionTableNumber2(9);
  script({kBlock0,
          kUnitSteps,
          {0, 10, 0, 100, 3, 0},      // table 1 of the weapon
          {10, 10, 100, 200, 4, -1},  // table 0
          {20, 10, -5, 300, 5, 1}});  // table 2; a first frame at or below 0 is 0
  struct Expected {
    int step;
    int action, table;
    float frame;
    int result;
  };
  // The pose frame is spread evenly over the window. On step 26 the frame is 25, halfway through
  // the window of length 10 from 20, so the pose is halfway from 0.0 to 30.0, at 15.0.
  const Expected expected[] = {
      {1, 3, 6, 0.0f, 0},  {6, 3, 6, 5.0f, 0},   {11, 4, 4, 10.0f, 0}, {16, 4, 4, 15.0f, 0},
      {21, 5, 9, 0.0f, 0}, {26, 5, 9, 15.0f, 0}, {31, 5, 9, 30.0f, 1},  // past every window: the
                                                                        // last frame, and ended
  };
  int k = 0;
  for (const Expected& e : expected) {
    int result = 0;
    // The counter k is not reset between the expected rows; all of them are points of one and the
    // same swing.
    while (k < e.step) {
      result = step();
      ++k;
    }
    EXPECT_EQ(hunter->getActionIndex(), e.action) << "step " << e.step;
    EXPECT_EQ(hunter->m_iActionTableNumber, e.table) << "step " << e.step;
    EXPECT_EQ(hunter->getFrame(), e.frame) << "step " << e.step;
    EXPECT_EQ(result, e.result) << "step " << e.step;
  }
}

TEST_F(WeaponScript, AFrameJumpRepeatsItsRowsUpToItsLimit) {
  // Rows at 4 and 5 make the hunter invincible for 100 and 200 frames; a
  // jump at 10 goes back to 4 once.
  script({kBlock0, {1001, 5}, kLongWindow, {1014, 0}, {4, 104}, {5, 205}, {1011, 0}, {10, 4, 1}});
  Lines fired;
  // After the jump the frame reaches 10 again on step 33. The limit of one jump is used up by
  // then, so 45 steps also show that the rows do not fire a third time.
  for (int k = 1; k <= 45; ++k) {
    // Cleared before each step so that a value can only come from a row that fires in it. The row
    // {4, 104} gives 104 - 4 = 100 frames.
    hunter->m_iInvincibleFrames = 0;
    step();
    if (hunter->m_iInvincibleFrames != 0) {
      fired.push_back(std::to_string(k) + " invincible(" +
                      std::to_string(hunter->m_iInvincibleFrames) + ")");
    }
  }
  // Frames (step - 1) / 2: 4 on step 9, 5 on step 11, the jump on step 21
  // puts the frame at 4 with the previous frame at 3, so step 22 (4.5)
  // fires the row at 4 and step 23 (5.0) the row at 5.
  EXPECT_EQ(fired, (Lines{"9 invincible(100)", "11 invincible(200)", "22 invincible(100)",
                          "23 invincible(200)"}));
  EXPECT_EQ(weapon->getJumpCount(), 1);
}

TEST_F(WeaponScript, DuringHitStopOnlyThePoseRuns) {
  script({kBlock0, kUnitSteps, {0, 10, 0, 100, 3}, {1018, 0}, {0}});
  weapon->setHitStop(true, 2);
  hunter->setActionIndex(0);
  EXPECT_EQ(stepLog(), Lines{}) << "no flash";
  EXPECT_EQ(weapon->getAnimationFrame(), 0.0f) << "the frame waits";
  EXPECT_EQ(hunter->getActionIndex(), 3) << "the pose still plays";
  weapon->setHitStop(false, 0);
  // The flash row at 0 was not lost during the hit stop: with the frame held, it is still ahead
  // and fires on the first free step.
  EXPECT_EQ(huntlog::starting(stepLog(), "hud attack flash").size(), 1u);
}

TEST_F(WeaponScript, AHitSectionPastThirtyRowsKeepsThirty) {
  std::string table = rows({kBlock0, kUnitSteps, kLongWindow, {1004, 0}});
  // The section holds 40 hit rows, ten more than are kept. Each names a bone without a sphere, so
  // the step has to pass over both the surplus and the bone.
  for (int i = 0; i < 40; ++i) table += rows({{0, 10, 40, 0, 100, 10}});  // bone 40: no sphere
  weapon->setKindScript(scriptTable(table));
  monster.calls.clear();
  step();
  EXPECT_EQ(monster.calls.size(), 0u) << "a bone past the spheres never hits";
  // Indices from 30 on are answered as if the row had landed already, which keeps such a row from
  // hitting.
  EXPECT_TRUE(weapon->isHitParam(30)) << "rows past the thirtieth cannot land";
}

// ---- Charge, bounce ----

class WeaponCharge : public WeaponScript {
 protected:
  // The base class has already swung, so the table is installed with the frame at 0. The movement
  // row would carry the hunter 1 a frame, (100 / 10) / 10 twice over, which makes a move during
  // the hold easy to see.
  void SetUp() override {
    WeaponScript::SetUp();
    // Charge at frame 2; a movement row that the charge holds back.
    script({kBlock0, kUnitSteps, kLongWindow, {1016, 0}, {2}, {1002, 0}, {0, 100, 100, 100}});
  }
};

TEST_F(WeaponCharge, AHeldChargeWaitsUntilEveryFingerIsLifted) {
  Effect* charge = glow();
  ASSERT_NE(charge, nullptr);
  // The finger must be down before the charge row is reached on the third step; without one, live
  // play has nothing to hold for.
  begin(240, 160);
  frame();
  step();
  step();
  step();  // frame 2: the charge
  EXPECT_TRUE(weapon->isCharge());
  EXPECT_TRUE(weapon->isChargeHold());
  // Normally the third step would leave the frame at 3. The hold keeps it at 2, the frame of the
  // charge row.
  EXPECT_EQ(weapon->getAnimationFrame(), 2.0f);
  const float z = hunter->getPositionZ();
  step();
  EXPECT_EQ(weapon->getAnimationFrame(), 2.0f) << "held";
  EXPECT_EQ(hunter->getPositionZ(), z) << "no movement while charging";
  EXPECT_TRUE(charge->isVisible());
  end(240, 160);
  frame();
  // The first step after the finger is lifted ends the hold, releases the glow, marks the replay
  // parameter and carries on with the animation, all in the one call.
  step();
  EXPECT_FALSE(weapon->isChargeHold());
  EXPECT_FALSE(weapon->isCharge());
  EXPECT_FALSE(charge->isVisible()) << "the glow goes";
  EXPECT_EQ(hunter->getChargeEffect(), nullptr);
  EXPECT_EQ(weapon->getParamRecord()[0], Weapon::kChargeEndParam);
  EXPECT_EQ(weapon->getAnimationFrame(), 3.0f) << "the step goes on";
}

TEST_F(WeaponCharge, TheChargeEndMarksAParameterOfTheSameFrame) {
  begin(240, 160);
  frame();
  for (int k = 0; k < 3; ++k) step();
  end(240, 160);
  frame();
  // Written before the step that ends the hold, so the mark is added to a parameter that is
  // already there: 1 + 50 = 51. Replacing it with 50 would lose the direction.
  weapon->writeReplayParam(1);  // say an escape to the right was taken this frame
  step();
  EXPECT_EQ(weapon->getParamRecord()[0], 51);
  EXPECT_EQ(weapon->getReplayParam(), 1) << "the parameter stays readable under the mark";
}

TEST_F(WeaponCharge, PlaybackEndsTheHoldOnTheMarkedFrame) {
  Effect* charge = glow();
  ASSERT_NE(charge, nullptr);
  hunter->m_bReplay = 1;
  for (int k = 0; k < 3; ++k) step();
  // One more step after the charge begins. Live play without a finger would let go here, while
  // playback waits for a mark in the record.
  step();
  EXPECT_TRUE(weapon->isChargeHold()) << "no finger, but playback reads the record";
  // The mark together with a parameter of 1. Any value from 50 up has to end the hold, not just 50
  // itself.
  weapon->getParamRecord()[0] = 51;
  step();
  EXPECT_FALSE(weapon->isChargeHold());
  EXPECT_FALSE(charge->isVisible());
}

TEST_F(WeaponCharge, AHoldEndedInAHeldStillFrameIsAnEventNotAMark) {
  begin(240, 160);
  frame();
  for (int k = 0; k < 3; ++k) step();
  ASSERT_TRUE(weapon->isChargeHold());
  // Brings the clock and the replay frame to 1 each. The next update is held still and moves the
  // clock alone, to 2, so the two numbers differ and the event shows which one was stored.
  weapon->updateReplayData_rotate();  // tick 1, replay frame 1
  record().stop = true;
  weapon->updateReplayData_rotate();  // tick 2: held still, the frame stays
  end(240, 160);
  frame();
  step();
  EXPECT_FALSE(weapon->isChargeHold());
  // Entry 1 is still to be used by the first frame that is not held still. A mark there could not
  // say in which of the frames sharing the entry the hold ended, so the tick in the event says it.
  EXPECT_EQ(weapon->getParamRecord()[1], 0) << "the next frame shares replay frame 1";
  ASSERT_EQ(weapon->getReplayEventCount(), 1);
  const uint8_t expected[] = {2, 0, 0, 0, 0, 0};  // tick 2, hunter 0, a charge end
  EXPECT_EQ(std::vector<uint8_t>(weapon->getReplayEvents(), weapon->getReplayEvents() + 6),
            std::vector<uint8_t>(expected, expected + 6));
}

TEST_F(WeaponCharge, PlaybackEndsAHeldStillHoldAtItsEventsTick) {
  // A charge end at tick 2, held still; the mark of the frame after the
  // stretch (replay frame 0 too) must not end it earlier.
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(
      buildBundleFile("array replaySaveDataParam 32\n"
                      "array replaySaveDataEvent 02 00 00 00 00 00\n",
                      &bytes, &error))
      << error;
  FILE* file = std::fopen(savePath("Replay.bbf0").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
  std::fclose(file);
  hunter->m_bReplay = 1;
  weapon->loadReplayData();
  ASSERT_EQ(weapon->getParamRecord()[0], Weapon::kChargeEndParam);
  record().stop = true;
  // The replay frame is 0 throughout and its entry has the mark, yet the hold must last: in
  // held-still frames the events decide and the mark is left alone.
  for (int k = 0; k < 3; ++k) step();  // tick 0: the charge
  ASSERT_TRUE(weapon->isChargeHold());
  weapon->updateReplayData_rotate();
  step();  // tick 1
  EXPECT_TRUE(weapon->isChargeHold());
  weapon->updateReplayData_rotate();
  step();  // tick 2
  EXPECT_FALSE(weapon->isChargeHold());
  // The hold ended by the clock reaching 2, not by the replay frame, which has not moved.
  EXPECT_EQ(weapon->getReplayFrame(), 0);
}

TEST_F(WeaponCharge, AnotherHuntersHoldEndsAtOnceAndATopChargeEndsByItself) {
  // The hunter of this device is now number 1, so hunter 0 is someone else's and the screen says
  // nothing about its charge. The hold ends at once and three steps reach frame 3.
  PlayerDataManager::m_iBattlePlayerID = 1;
  for (int k = 0; k < 3; ++k) step();
  EXPECT_FALSE(weapon->isChargeHold());
  EXPECT_EQ(weapon->getAnimationFrame(), 3.0f);

  PlayerDataManager::m_iBattlePlayerID = 0;
  // Rewinds the same script so that the charge row at frame 2 is met again, this time as the
  // hunter of this device.
  weapon->swing();
  weapon->setChargeStopsAtTop(true);
  weapon->setMaxLevel(0);
  Effect* charge = glow();
  ASSERT_NE(charge, nullptr);
  // The finger stays down for all four steps, so the hold cannot have ended by a release; reaching
  // the top level must have ended it.
  begin(240, 160);
  frame();
  for (int k = 0; k < 4; ++k) step();
  EXPECT_FALSE(weapon->isChargeHold()) << "level 0 is the top of this kind";
  EXPECT_TRUE(charge->isVisible()) << "the glow plays out";
}

TEST_F(WeaponScript, ABounceAfterTheStepSendsTheHunterIntoItsReaction) {
  script({kBlock0, kUnitSteps, kLongWindow});
  Effect trail;
  trail.setVisible(true);
  weapon->setTrails(&trail, nullptr);
  // Called ahead of the step, which carries the bounce out: the state changes, the frame goes back
  // to 0 with the previous one at -1, as after a swing, and the trail is hidden and let go.
  weapon->kenHajikare();
  step();
  EXPECT_EQ(record().state, PLAYER_STATE_KEN_HAJIKARE);
  EXPECT_EQ(weapon->getAnimationFrame(), 0.0f);
  EXPECT_EQ(weapon->getPrevAnimationFrame(), -1.0f);
  EXPECT_EQ(weapon->getKidouEffectA(), nullptr);
  EXPECT_FALSE(trail.isVisible());
}

// ---- Sections ----

TEST_F(WeaponScript, MovementRowsMoveTheHunterAlongItsRotation) {
  struct Case {
    int firstHit;
    bool escapeAttack, drift;
    float z;
    const char* what;
  };
  // (100 / 10) / 10 x (50 / 10) / 10 = 0.5 a frame.
  const Case cases[] = {
      {0, false, false, 0.5f, "the plain speed"},
      {1, false, false, 0.6f, "x 1.2 once the hit number is above 0"},
      {0, true, false, 1.5f, "tripled in an escape attack"},
      {0, true, true, 7.5f, "and the drift of 6"},
  };
  // Each case starts again from the origin with a new swing, so the distance along z is that of a
  // single step. At rotation 0 the whole movement goes along z.
  for (const Case& c : cases) {
    // The third cell of the block row is the hit number the speed depends on. The factors build on
    // 0.5: x 1.2 is 0.6, x 3 is 1.5, and the drift is added after the tripling, 1.5 + 6 = 7.5.
    script({{9000, 0, c.firstHit}, kUnitSteps, kLongWindow, {1002, 0}, {0, 10, 100, 50}});
    hunter->setPosition(0.0f, 0.0f, 0.0f);
    record().movementRotate = 0.0f;
    record().escapeAttack = c.escapeAttack;
    weapon->setDrift(c.drift);
    weapon->swing();
    step();
    EXPECT_FLOAT_EQ(hunter->getPositionZ(), c.z) << c.what;
    EXPECT_FLOAT_EQ(hunter->getPositionX(), 0.0f) << c.what;
  }
}

TEST_F(WeaponScript, SoundRowsPlayTheWeaponsCueOrTheMonstersSound) {
  // The row names the sound by its id, 7, and not by the slot's index, 0. The cue 60 stored with
  // that id is what gets played.
  Script::SoundSlot* slot = monster.getSoundSlot(0);
  slot->id = 7;
  slot->cue = 60;
  script({kBlock0, kUnitSteps, kLongWindow, {1005, 0}, {0, -1, 80}, {3, 7, 90}});
  hunter->setPosition(5.0f, 2.0f, 6.0f);
  for (int k = 0; k < 5; ++k) step();
  ASSERT_EQ(sound.plays.size(), 2u);
  EXPECT_EQ(sound.plays[0].slot, 29);
  EXPECT_EQ(sound.plays[0].value, 80);
  EXPECT_EQ(sound.plays[0].source.z, 6.0f);
  EXPECT_EQ(sound.plays[0].listener.z, -100.0f) << "heard from the camera";
  EXPECT_EQ(sound.plays[1].slot, 60) << "the monster's sound 7";
  EXPECT_EQ(sound.plays[1].value, 90);
}

TEST_F(WeaponScript, VibrationShakesTheCameraExceptForAComputerHunter) {
  script({kBlock0, kUnitSteps, kLongWindow, {1006, 0}, {0, 25}});
  record().cpu = true;
  step();
  EXPECT_FALSE(camera.m_bShake);
  record().cpu = false;
  // The row at frame 0 was passed in the first half. The swing puts the previous frame back to -1
  // so that it can fire again.
  weapon->swing();
  step();
  EXPECT_TRUE(camera.m_bShake);
  EXPECT_EQ(camera.m_fShakeAmplitude, 25.0f);
}

TEST_F(WeaponScript, SwingTrailRowsMakeTrailAOrB) {
  // Trail A at frame 0: animation frame 5, height 12, scale 2, Z rotation 30;
  // trail B at frame 2 releases A first.
  script({kBlock0, kUnitSteps, kLongWindow, {1007, 0}, {0, -1, 5, 12, 2, 30}, {2, -2, 3, 4, 1, 0}});
  hunter->setRotateY(45.0f);
  step();
  Effect* a = weapon->getKidouEffectA();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_iFigureNumber, 46);
  EXPECT_EQ(a->m_iActionTableNumber, 40);
  testsupport::expectVector(*a->getPosition(), 0, 12, 0);
  EXPECT_EQ(a->getFrame(), 5.0f);
  EXPECT_EQ(a->getScale()->x, 2.0f);
  EXPECT_EQ(a->getRotateZ(), 30.0f);
  EXPECT_EQ(a->getRotateY(), 45.0f);
  EXPECT_FLOAT_EQ(a->getAlpha(), 250.0f / 255.0f);
  EXPECT_TRUE(a->m_bAlphaDown);
  EXPECT_FLOAT_EQ(a->m_fAlphaDownSpeed, 50.0f / 255.0f);
  EXPECT_TRUE(a->m_bLoop);
  // Two more steps reach frame 2, where the row of trail B fires.
  step();
  step();
  Effect* b = weapon->getKidouEffectB();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(a->isVisible()) << "both trails are released first";
  EXPECT_EQ(weapon->getKidouEffectA(), nullptr);
  EXPECT_EQ(b->m_iFigureNumber, 48);
  EXPECT_EQ(b->m_iActionTableNumber, 42);
  testsupport::expectVector(*b->getPosition(), 0, 4, 0);
  EXPECT_EQ(b->getAlpha(), 1.0f) << "300 holds it opaque";
}

TEST_F(WeaponScript, EffectRowsOfTheWeaponItself) {
  // The negative ids stand for the weapon's own effects. One fires on each of frames 0, 1 and 2,
  // so three steps make three effects, which liveEffects() returns in the same order.
  script({kBlock0, kUnitSteps, kLongWindow, {1007, 0}, {0, -3, 20}, {1, -4}, {2, -5}});
  record().movementRotate = 0.0f;
  hunter->setPosition(10.0f, 3.0f, 20.0f);
  hunter->setNet(true);
  SKNetworkManager network;
  hunter->setNetworkManager(&network);
  huntlog::clear();
  step();
  step();
  step();
  const std::vector<Effect*> made = liveEffects();
  ASSERT_EQ(made.size(), 3u);
  // -3 at 20 in front of the weapon (at the origin: the weapon has not
  // followed the hunter yet) along the rotation, on the ground.
  testsupport::expectVector(*made[0]->getPosition(), 0, 0, 20);
  EXPECT_EQ(made[0]->m_iFigureNumber, 29);
  EXPECT_EQ(made[0]->m_iActionTableNumber, 25);
  EXPECT_TRUE(made[0]->m_bBillBoard);
  EXPECT_EQ(made[0]->getBlendMode(), MCFigure::eBlendModeNone);
  // -4: a poison shot moving 15 a frame along the rotation.
  testsupport::expectVector(*made[1]->getPosition(), 10, 9, 20);
  EXPECT_EQ(made[1]->m_iFigureNumber, 49);
  EXPECT_TRUE(made[1]->m_bForward);
  EXPECT_EQ(made[1]->m_fForwardSpeed, 15.0f);
  EXPECT_EQ(made[1]->m_iDeleteTime, 20);
  EXPECT_TRUE(made[1]->m_bHitMonster);
  EXPECT_EQ(made[1]->m_fPower2, 5.0f);
  EXPECT_EQ(made[1]->m_eElement, Weapon::ELEMENT2_POISON);
  EXPECT_EQ(made[1]->m_iElementPower, -1);
  // -5: a thrown item, flashing.
  testsupport::expectVector(*made[2]->getPosition(), 10, 9, 20);
  EXPECT_EQ(made[2]->m_iFigureNumber, 50);
  EXPECT_EQ(made[2]->m_fForwardSpeed, 8.0f);
  EXPECT_TRUE(made[2]->m_bJump);
  EXPECT_EQ(made[2]->m_fJumpSpeed, 6.0f);
  EXPECT_EQ(made[2]->m_fJumpGravity, 0.8f);
  EXPECT_TRUE(made[2]->m_bRemoveOnLanding);
  EXPECT_EQ(made[2]->m_iNextAnimation, 1);
  EXPECT_EQ(made[2]->m_iDeleteTime, 16);
  EXPECT_TRUE(made[2]->m_bFlash);
  // Queued for the peers as effect -1 (the real co-op manager holds it
  // until its next record).
  EXPECT_EQ(queuedMessage(network), "effect -1 at 10 9 20 value 1 extra 0");
}

TEST_F(WeaponScript, EffectRowsOfTheMonstersListAndTheCoopMessages) {
  // Slots of the monster's list: 200 (sent as itself), 247 (a shock trap,
  // sent as 280), 12 (not sent).
  const int ids[] = {200, 247, 12};
  // Figure, action table and texture rise with the slot, so figure 94 + i on a made effect shows
  // which slot it was built from.
  for (int i = 0; i < 3; ++i) {
    Script::EffectSlot* slot = monster.getEffectSlot(i);
    slot->id = ids[i];
    slot->figure = 94 + i;
    slot->actionTable = 74 + i;
    slot->texture = 81 + i;
  }
  // The last two rows name the same effect, 12. The one tied to bone 3 makes nothing and the one
  // with -1 for the bone does, so four rows give three effects.
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1007, 0},
          {0, 200, -1, 0},
          {1, 247, -1, 1},
          {2, 12, 3, 0},
          {3, 12, -1, 0}});
  hunter->setNet(true);
  SKNetworkManager network;
  hunter->setNetworkManager(&network);
  hunter->setPosition(10.0f, 0.0f, 20.0f);
  huntlog::clear();
  clearHud();
  // The co-op manager keeps one message until its next record goes out:
  // each frame's is taken here, as the record would.
  Lines sent;
  for (int k = 0; k < 4; ++k) {
    step();
    if (network.m_bMessage) sent.push_back(queuedMessage(network));
    // Emptied by hand after each step, or an old message would be read again in a step that queued
    // none.
    network.m_bMessage = 0;
  }
  const std::vector<Effect*> made = liveEffects();
  ASSERT_EQ(made.size(), 3u) << "the row naming bone 3 of a model without bones is left out";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i]->m_iFigureNumber, 94 + i) << i;
    testsupport::expectVector(*made[i]->getPosition(), 0, 0, 0);  // at the weapon
    EXPECT_EQ(made[i]->m_monster, &monster) << i;
  }
  EXPECT_EQ(huntlog::starting(hudShows(), "hud trap icon"), Lines{"hud trap icon 0 10 20"});
  // Two messages for three effects: 12 stays on this device. Both carry the hunter's place,
  // although the effects themselves stand at the weapon.
  EXPECT_EQ(sent, (Lines{"effect 200 at 10 0 20 value -1 extra 0",
                         "effect 280 at 10 0 20 value -1 extra 0"}));
  EXPECT_EQ(made[1]->m_bSibireWana, 1) << "the trap the pool's search finds";
  EXPECT_EQ(effects.searchSibireWana(), 1);
  EXPECT_EQ(made[0]->m_bSibireWana, 0);
}

TEST_F(WeaponScript, AComputerHunterMakesNoEffects) {
  // The row is the one that makes effect -3 for a human hunter; here it has to leave the pool
  // empty.
  record().cpu = true;
  script({kBlock0, kUnitSteps, kLongWindow, {1007, 0}, {0, -3, 20}});
  step();
  EXPECT_TRUE(liveEffects().empty());
}

TEST_F(WeaponScript, CancelRowsOpenTheReserveAndTheWindow) {
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1008, 0},
          {10, 5, 3, 8},      // window at 10 (next action 5, value 3), reserve at 8
          {12, 6, 4, 11},     // a second window at 12
          {14, -1, 9, 20}});  // a window without a next action
  // Set to -1 so that the 5 checked after frame 10 can only come from the cancel row.
  record().nextAction = -1;
  // Eight steps handle frames 0 to 7, one short of the reserve at 8. The reserve opens ahead of
  // the window at 10 and leaves the window closed.
  for (int k = 1; k <= 8; ++k) step();
  EXPECT_FALSE(weapon->isCancelReserve());
  step();  // frame 8
  EXPECT_TRUE(weapon->isCancelReserve());
  EXPECT_FALSE(weapon->isCancelOpen());
  EXPECT_EQ(weapon->getCancelResult(), -1.0f);
  step();
  step();  // frame 10
  EXPECT_TRUE(weapon->isCancelOpen());
  EXPECT_EQ(record().nextAction, 5);
  EXPECT_EQ(weapon->getCancelResult(), 3.0f);
  step();
  // The value 3 belongs to the step in which the row fired. The next step, without a row, puts it
  // back to -1, while the next action stays.
  EXPECT_EQ(weapon->getCancelResult(), -1.0f) << "the result is the step's";
  step();  // frame 12
  EXPECT_EQ(record().nextAction, 6);
  EXPECT_EQ(weapon->getCancelResult(), 4.0f);
  step();
  step();  // frame 14
  // The row at 14 has -1 as its next action. The 6 from frame 12 is kept, and the row's own value,
  // 9, is not handed out either.
  EXPECT_EQ(record().nextAction, 6) << "no next action: kept";
  EXPECT_EQ(weapon->getCancelResult(), -1.0f);
}

TEST_F(WeaponScript, EscapeWindowsAndComputerCancels) {
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1009, 0},
          {4},
          {1023, 0},
          {5, 7},
          {6, -1},
          {7, 8},
          {8, 9}});
  for (int k = 0; k < 4; ++k) step();
  EXPECT_FALSE(weapon->isEscapeRequested());
  step();  // frame 4
  EXPECT_TRUE(weapon->isEscapeRequested());
  step();  // frame 5: not a computer hunter
  EXPECT_FALSE(weapon->isCpuCancel());

  record().cpu = true;
  // The same script runs again from frame 0, now for a computer hunter, so the rows of section
  // 1023 take effect.
  weapon->swing();
  // Each of the four rows uses up one attack: 4 to 3 at frame 5, 2 at frame 6, 1 at frame 7 and 0
  // at frame 8. The row that uses the last one gives no next action, although it names 9.
  weapon->setCpuAttackCount(4);
  record().nextAction = -1;
  for (int k = 0; k < 6; ++k) step();  // frame 5
  EXPECT_TRUE(weapon->isCpuCancel());
  EXPECT_EQ(record().nextAction, 7);
  EXPECT_EQ(weapon->getCpuAttackCount(), 3);
  step();  // frame 6: no next action
  EXPECT_EQ(record().nextAction, -1);
  step();  // frame 7: two attacks were left before it
  EXPECT_EQ(record().nextAction, 8);
  step();  // frame 8: the count was 1
  EXPECT_EQ(record().nextAction, -1) << "the last attack";
  EXPECT_EQ(weapon->getCpuAttackCount(), 0);
}

TEST_F(WeaponScript, ArrowSectionsOfTheLevelReachTheKind) {
  // Power 100; section column 4 is 50 (percent) and column 2 the number.
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1010, 0, 4, 0, 50},
          {0, 11, 22, 33, 44},
          {1010, 1, 5, 0, 80},
          {0, 1, 2, 3, 4},
          {1010, -1, 6, 0, 30},
          {0, 7, 8, 9, 10}});
  weapon->setPower(100);
  // The level picks the section whose second cell is 0. The strength 2.5 counts as 2 after the cut
  // to a whole number, so the power is 100 x 0.5 x 2 = 100.
  weapon->setPowerLevel(0, 2.5f);
  step();
  ASSERT_EQ(weapon->arrows.size(), 1u);
  const MotionScriptParam& a = weapon->arrows[0];
  EXPECT_EQ(a.value1, 11.0f);
  EXPECT_EQ(a.value2, 22.0f);
  // The first two values are taken as they stand; the third and fourth are in tenths, so 33 gives
  // 3.3 and 44 gives 4.4.
  EXPECT_FLOAT_EQ(a.value3, 3.3f);
  EXPECT_FLOAT_EQ(a.value4, 4.4f);
  EXPECT_EQ(a.value5, 100.0f) << "100 x 0.5 x int(2.5)";
  EXPECT_EQ(a.number1, 4);
  weapon->arrows.clear();
  // Skill mode lets the section marked -1 through as well. It comes after that of level 0 and
  // replaces it, so the kind is still called once, with number 6, and the strength of the level no
  // longer counts.
  record().skill = true;
  step();
  ASSERT_EQ(weapon->arrows.size(), 1u) << "level 0's section, and -1 in skill mode: the last wins";
  EXPECT_FLOAT_EQ(weapon->arrows[0].value5, 30.0f) << "100 x 0.3 x 1 in skill mode";
  EXPECT_EQ(weapon->arrows[0].number1, 6);
}

TEST_F(WeaponScript, ResetRowsLetARowLandAgain) {
  // Both rows fire at frame 3. The first clears the landed flag of hit row 2; the second names row
  // 40, past the thirty that are kept.
  script({kBlock0, kUnitSteps, kLongWindow, {1012, 0}, {3, 2}, {3, 40}});
  weapon->setHitParam(2, true);
  // Frames 0 to 2 leave the flag set. The reset comes on the fourth step, when frame 3 is reached.
  for (int k = 0; k < 3; ++k) step();
  EXPECT_TRUE(weapon->isHitParam(2));
  step();
  EXPECT_FALSE(weapon->isHitParam(2));
}

TEST_F(WeaponScript, ChangeParameterRows) {
  record().maxHp = 150;
  record().hp = 10;
  record().poison = true;
  hunter->m_bNoItemUsed = 1;
  weapon->setSharpness(40);
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1013, 0},
          {1, 0, 33},
          {2, 2},
          {3, 3},
          {4, 4},
          {5, 5},
          {6, 1},
          {7, 6}});
  clearHud();
  // Nine steps handle frames 0 to 8 and so go past all seven rows, which stand one to a frame from
  // 1 to 7.
  for (int k = 0; k < 9; ++k) step();
  // 150 x 33 / 100 is 49.5, cut to 49, and 10 + 49 = 59. The same 49 is kept as the points to
  // share.
  EXPECT_EQ(record().hp, 59) << "int(150 x 33 / 100) = 49 healed";
  EXPECT_TRUE(record().healShare);
  EXPECT_EQ(record().healPoint, 49);
  EXPECT_EQ(hunter->m_bNoItemUsed, 0);
  EXPECT_FALSE(record().poison) << "kind 2 cures";
  EXPECT_TRUE(hunter->isKairiki());
  EXPECT_TRUE(hunter->isNintai());
  EXPECT_EQ(weapon->getSharpness(), 100) << "the whetstone";
  EXPECT_EQ(hudShows(), (Lines{"hud weapon icon 255 255 255", "hud weapon back flash 0 255 0",
                               "hud sharpness recovered"}))
      << "kinds 1 and 6 do nothing";
}

TEST_F(WeaponScript, CellsBeyondAnyRealValueSaturate) {
  // A heal of 2^31 - 1 percent, invincibility to frame 2^31 - 1 (2^31 as a
  // float), a hit of that power.
  record().maxHp = 150;
  record().hp = 10;
  weapon->setPower(200);
  // Health points, invincible frames and hit power would each leave the range of int here. The
  // results have to stop at its end and not wrap round to negative numbers.
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1013, 0},
          {1, 0, 2147483647},
          {1014, 0},
          {2, 2147483647},
          {1004, 0},
          {3, 2, 0, 0, 2147483647, 10, 0, 0}});
  for (int k = 0; k < 4; ++k) step();
  // The health stops at the maximum of 150, while the heal points keep the full saturated amount.
  EXPECT_EQ(record().hp, 150);
  EXPECT_EQ(record().healPoint, 2147483647) << "150 x (2^31 - 1) / 100 is more: int's end";
  EXPECT_EQ(hunter->m_iInvincibleFrames, 2147483647 - 2);
  // Checked with ASSERT, since reading the first call of an empty list would be undefined.
  ASSERT_FALSE(monster.calls.empty());
  EXPECT_EQ(monster.calls[0].power, 2147483647);
}

TEST_F(WeaponScript, InvincibilityItemUseAfterimagesFlashAndDarkening) {
  items[3]->m_iCount = 1;
  items[5]->m_iCount = 2;
  record().haveItem = true;
  script({kBlock0,
          kUnitSteps,
          kLongWindow,
          {1014, 0},
          {1, 25},
          {1015, 0},
          {2, 3},
          {2, 12},
          {1017, 0},
          {3, 2},
          {1018, 0},
          {4},
          {1019, 0},
          {6, 2, 40, 60}});
  // Slot 3 holds a single item. Using it up at frame 2 empties the slot, and the selection moves
  // on to slot 5, the other one with items.
  hud.setSelectItem(3);
  Lines log;
  std::vector<bool> zanzou, anten;
  for (int k = 0; k < 9; ++k) {
    // A changed selection leaves no line in the log, so it is compared around the step and added
    // by hand. The number before each line is k, which is also the frame the step handles.
    const int selected = hud.getSelectItem();
    for (const std::string& line : stepLog()) log.push_back(std::to_string(k) + " " + line);
    if (hud.getSelectItem() != selected) {
      log.push_back(std::to_string(k) + " select item " + std::to_string(hud.getSelectItem()));
    }
    zanzou.push_back(record().showZanzou);
    anten.push_back(field.isAnten());
    if (k == 1) {
      // The row at frame 1 lasts until frame 25, so 24 frames are left. The check is made in that
      // very step, before later ones can change the count.
      EXPECT_EQ(hunter->m_iInvincibleFrames, 24) << "25 - 1";
    }
  }
  EXPECT_EQ(log, (Lines{"2 select item 5", "4 hud attack flash 255 255 255"}));
  EXPECT_EQ(items[3]->m_iCount, 0);
  EXPECT_TRUE(hunter->isHaveItem()) << "slot 5 holds two";
  EXPECT_EQ(zanzou,
            (std::vector<bool>{false, false, false, true, true, false, false, false, false}))
      << "shown exactly while the window 3 to 5 holds the frame";
  // The window begins at 6 with length 2, so it holds frames 6 and 7 and is closed again at 8. The
  // cells 40 and 60 are hundredths: 0.4 for the speed and 0.6 for the minimum.
  EXPECT_EQ(anten,
            (std::vector<bool>{false, false, false, false, false, false, true, true, false}));
  EXPECT_EQ(field.m_fAntenSpeed, 0.4f);
  EXPECT_EQ(field.m_fAntenMinimum, 0.6f);
}

TEST_F(WeaponScript, AttackElementRowsCostSkillPointsButTheFirstOfAnEscapeAttack) {
  script({kBlock0, kUnitSteps, kLongWindow, {1022, 0}, {2, 1}, {4, 2}, {6, 0}});
  // With this off, the first element row, at frame 2, is free. The row at 4 takes one point, 6 to
  // 5, and is the one that shows the HUD effect.
  record().skillCost = false;  // an escape attack
  record().skillPoint = 6;
  Lines log;
  for (int k = 0; k < 7; ++k) {
    for (const std::string& line : stepLog()) log.push_back(line);
  }
  EXPECT_EQ(log, (Lines{"hud effect 1 254 308"})) << "5 left: 5 x 18 + 164";
  EXPECT_EQ(record().skillPoint, 5);
  EXPECT_EQ(record().attackType, 0);
  // Types 1 and 2 each play their cue. The row at 6 sets type 0, which ends the element without a
  // sound.
  ASSERT_EQ(sound.cues.size(), 2u);
  EXPECT_EQ(sound.cues[0].slot, 45);
  EXPECT_EQ(sound.cues[0].value, 300);
  EXPECT_EQ(sound.cues[1].slot, 46);

  hunter->m_bTrainingLesson = 1;
  // The rows fire again from the start. Two more cues show that the elements are still switched on
  // in a lesson, so the unchanged points are not due to rows being skipped.
  weapon->swing();
  for (int k = 0; k < 7; ++k) step();
  EXPECT_EQ(record().skillPoint, 5) << "a lesson costs nothing";
  EXPECT_EQ(sound.cues.size(), 4u);
}

TEST_F(WeaponScript, TheEscapeMovementRunsRoundTheMonsterOutsideItsBody) {
  monster.m_fBodyRadius = 20.0f;
  script({kBlock0, kUnitSteps, kLongWindow, {1021, 0}, {0, 0}});
  struct Case {
    float z;
    int direction;
    bool round;
    const char* what;
  };
  // The monster stands at z = 100 with a body radius of 20. From z = 50 the distance is 50,
  // outside the body; from z = 90 it is 10, inside it.
  const Case cases[] = {
      {50.0f, 0, true, "outside the body: back on the circle of 50"},
      {50.0f, 2, false, "another direction: straight"},
      {90.0f, 0, false, "inside the body: straight"},
  };
  for (const Case& c : cases) {
    hunter->setPosition(0.0f, 5.0f, c.z);
    weapon->swing();
    // Set after the swing and anew for each case, so that every case makes the same move of 3
    // along x from its own starting place.
    record().movementRotate = 90.0f;  // along +x
    record().speed = 3.0f;
    record().escapeDirection = c.direction;
    step();
    EXPECT_EQ(hunter->getPositionY(), 0.2f) << c.what;
    const float dx = hunter->getPositionX();
    const float dz = hunter->getPositionZ() - 100.0f;
    if (c.round) {
      // The straight move from z = 50 ends 3 to the side and 50 in front, about 50.09 from the
      // monster. It is drawn back along that line to a distance of 50, so dx / dz stays -3 / 50 =
      // -0.06.
      EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 100.0f - c.z, 1e-3f) << c.what;
      EXPECT_NEAR(dx / dz, -3.0f / (100.0f - c.z), 1e-4f) << c.what << ": on the line through it";
    } else {
      EXPECT_NEAR(dx, 3.0f, 1e-5f) << c.what;
      EXPECT_NEAR(hunter->getPositionZ(), c.z, 1e-5f) << c.what;
    }
  }
}

}  // namespace
