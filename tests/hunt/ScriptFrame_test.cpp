// The interpreter's per-frame services: the timer countdown, the reset, the
// colour, message and countdown steps, the base register refresh, gravity
// and landing, and the rescaling of a running script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hunt/ScriptTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using scripttest::ScriptTest;
using scripttest::TestScript;
using testsupport::expectVector;

// ---- checkFlg ----

TEST(ScriptTimers, CheckFlgCountsEachSlotAsItsTableSays) {
  // Each slot starts at 5, so its value after one call tells how it was counted: 5 is untouched, 4
  // is one step, 3 is two.
  TestScript script;
  for (int slot = 0; slot <= 29; ++slot) script.setTimerSlot(slot, 5);
  script.setSubclassCountdown(5);
  script.setAttackTimers(5, 5);
  // The timer of 1 runs out within this call, which is what clears the pair (200, 7); the next
  // test covers a timer that is still running.
  script.setBonus(1, 200, 7);
  EXPECT_EQ(script.checkFlg(), 1);
  const std::vector<int> once = {2, 5, 8, 10, 15, 18, 19, 20, 21, 23, 24, 28, 29};
  for (int slot = 0; slot <= 29; ++slot) {
    int expected = 5;  // slots the countdown leaves alone
    for (int counted : once) {
      if (slot == counted) expected = 4;
    }
    if (slot == 27) expected = 3;  // two steps a frame
    EXPECT_EQ(script.getTimerSlot(slot), expected) << "slot " << slot;
  }
  EXPECT_EQ(script.getSubclassCountdown(), 4);
  EXPECT_EQ(script.getAttackTimer(), 4);
  EXPECT_EQ(script.getPairTimer(), 4);
  EXPECT_EQ(script.getBonusTimer(), 0);
  EXPECT_EQ(script.getBonusPair(0), 0) << "the bonus pair goes with its timer";
  EXPECT_EQ(script.getBonusPair(1), 0);
}

TEST(ScriptTimers, CheckFlgStopsAtZeroAndKeepsARunningBonus) {
  TestScript script;
  script.setTimerSlot(27, 1);
  // A negative slot has to stay as it is, so the countdown must test for above zero and not merely
  // for other than zero.
  script.setTimerSlot(2, -2);
  script.setTimerSlot(5, 0);
  script.setBonus(3, 200, 7);
  script.checkFlg();
  EXPECT_EQ(script.getTimerSlot(27), 0) << "the second step only while positive";
  EXPECT_EQ(script.getTimerSlot(2), -2);
  EXPECT_EQ(script.getTimerSlot(5), 0);
  EXPECT_EQ(script.getBonusTimer(), 2);
  EXPECT_EQ(script.getBonusPair(1), 7);
}

// ---- clear ----

TEST_F(ScriptTest, ClearResetsTheMotionState) {
  load(
      "1 9 4 0 0 0\n"
      "0 5 30 3 4 1\n"      // counter camera state
      "0 5 32 1 0 0\n"      // mute and stop
      "0 5 39 3 4 0\n"      // pair bones and timer
      "0 5 28 0 10 90\n");  // colour
  ASSERT_TRUE(script.setScript(1, false));
  // One frame is enough: the rows start at frame 0, so they have all acted before clear() runs.
  // The slots are filled afterwards, so their values are exact whatever the rows did to them.
  script.script();
  for (int slot = 0; slot <= 29; ++slot) script.setTimerSlot(slot, 5);
  // Slots 2 and 5 get the same negative value because clear() treats them differently: slot 2 is
  // reset only where positive, slot 5 unconditionally.
  script.setTimerSlot(2, -3);
  script.setTimerSlot(5, -3);
  script.setMoveTimer(4);
  script.setTurnTimer(4);
  script.setHitLanded(true);
  script.setScratch(3);
  script.setRegister27Value(8);
  script.setOwnerMode(1);
  script.setScreenWordCountdown(9);
  script.setBonus(4, 200, 5);
  *script.getScriptRotation() = Vector3D{7, 725, 3};
  script.setLevelState(3, 4, 9);

  script.clear();
  EXPECT_EQ(script.getLevel(), 1);
  EXPECT_EQ(script.getTimerSlot(2), -3) << "to 0 only where positive";
  EXPECT_EQ(script.getTimerSlot(5), 0);
  // Slots 3, 16 and 22 are reset here although checkFlg leaves them alone.
  for (int slot : {3, 8, 15, 16, 19, 20, 21, 22, 24, 28, 29}) {
    EXPECT_EQ(script.getTimerSlot(slot), 0) << "slot " << slot;
  }
  // Slots 10, 18, 23 and 27 are counted by checkFlg yet survive a clear. Slots 0, 1, 4, 6, 7, 9,
  // 11, 12 and 17 are in neither list, so this test fixes nothing about them.
  for (int slot : {10, 13, 14, 18, 23, 25, 26, 27}) {
    EXPECT_EQ(script.getTimerSlot(slot), 5) << "slot " << slot << " is kept";
  }
  EXPECT_EQ(script.getMoveTimer(), 0);
  EXPECT_EQ(script.getTurnTimer(), 0);
  EXPECT_EQ(script.getColorTimer(), 0);
  EXPECT_EQ(script.getColorChannel(0), 0);
  EXPECT_EQ(script.getAnimationFramesLeft(), 0.0f);
  EXPECT_EQ(script.getAttackWindow(), 0);
  EXPECT_EQ(script.getAttackLength(), 0);
  EXPECT_EQ(script.getAttackTimer(), 0);
  // 725 + 3600 = 4325, and 4325 - 12 x 360 = 5. The ten added turns keep a heading down to -3600
  // from leaving a negative remainder. x goes to 0 and z keeps its 3.
  expectVector(*script.getScriptRotation(), 0, 5, 3);  // int(725 + 3600) mod 360
  EXPECT_EQ(script.getBonusPair(0), 0);
  EXPECT_EQ(script.getCounterCameraFrames(), 0);
  EXPECT_EQ(script.getCounterCameraTotal(), 0);
  EXPECT_EQ(script.getCounterCameraParam(), -1);
  EXPECT_EQ(script.getCounterCameraCutFrame(), -1);
  EXPECT_EQ(script.getCounterCameraCutMode(), -1);
  EXPECT_EQ(script.getScreenWordTimer(), 0);
  EXPECT_FALSE(script.isHitLanded());
  EXPECT_EQ(script.getCurrentScriptID(), 0);
  EXPECT_EQ(script.getScratch(), 0);
  EXPECT_EQ(script.getRegister27Value(), 0);
  // Owner mode 0 is a mode that row test 12 asks for, so the neutral value has to be -1.
  EXPECT_EQ(script.getOwnerMode(), -1);
  EXPECT_FALSE(script.isMute());
  EXPECT_FALSE(script.isStop());
  EXPECT_EQ(script.getPairBoneP(), 0);
  EXPECT_EQ(script.getPairTimer(), 0);
  EXPECT_EQ(script.getScreenWordCountdown(), 0);
}

TEST_F(ScriptTest, StartingWithClearFirstStartsAtLevelOne) {
  load(
      "1 9 1 0 0 0\n"
      "0 0 14 2 0 100\n"
      "2 9 0 0 0 0\n"
      "3 9 0 0 0 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  // The call's chance of 100 always passes, and script 2 has no rows and so no return, which
  // leaves the interpreter at level 2.
  script.script();
  ASSERT_EQ(script.getLevel(), 2);
  ASSERT_TRUE(script.setScript(3, false));
  EXPECT_EQ(script.getLevel(), 2) << "without clearing, at the current level";
  EXPECT_EQ(script.getLevelScriptID(2), 3);
  // The clear has to come before the start: it sets the current script id to 0, so run afterwards
  // it would wipe out the id just started.
  ASSERT_TRUE(script.setScript(3, true));
  EXPECT_EQ(script.getLevel(), 1);
  EXPECT_EQ(script.getLevelScriptID(1), 3);
  EXPECT_EQ(script.getCurrentScriptID(), 3);
}

// ---- The per-frame steps ----

TEST_F(ScriptTest, TheColourStepStopsShortOfItsTarget) {
  load(
      "1 9 1 0 0 0\n"
      "0 4 28 0 0 255\n");
  ASSERT_TRUE(script.setScript(1, false));
  // The row sets the timer only at its start; if it acted on every frame of its window, red would
  // stay at 0. The fifth frame shows that the last value holds once the timer has run out.
  std::vector<int> red;
  for (int i = 0; i < 5; ++i) {
    script.script();
    red.push_back(script.getColorChannel(0));
  }
  // 255 / 4 = 63 a step, times 0, 1, 2 and 3: never 255.
  EXPECT_EQ(red, (std::vector<int>{0, 63, 126, 189, 189}));
  EXPECT_EQ(script.getColorChannel(1), 0);
}

TEST_F(ScriptTest, ColourRowsOfOtherChannelsStillRestartTheTimer) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 28 2 40 0\n"   // blue at once
      "0 3 28 7 0 0\n");  // no such channel: the timer restarts all the same
  ASSERT_TRUE(script.setScript(1, false));
  // The first row puts blue at 40, but the second sets the timer to 3, and the colour step of the
  // same frame then recomputes blue and takes the timer to 2. The 40 is therefore lost.
  script.script();
  EXPECT_EQ(script.getColorTimer(), 2);
  EXPECT_EQ(script.getColorChannel(2), 0) << "the step runs blue from its start, 0";
}

TEST_F(ScriptTest, TheMessageTimerFreesTheBonesOnceAndCutsTheCountdown) {
  load(
      "1 9 1 0 0 0\n"
      "0 0 29 3 4 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  // The countdown is given a value before the frame, so that its drop from 10 straight to 0 can be
  // told from an ordinary step to 9.
  script.setScreenWordCountdown(10);
  script.script();
  EXPECT_EQ(script.getMessageTimer(), 2);
  EXPECT_TRUE(script.isBoneTimerResetLatch());
  EXPECT_EQ(script.getScreenWordCountdown(), 0) << "no countdown while a message runs";

  // The other side of the rule: with no message running, the same step takes just one off the
  // countdown.
  TestScript free;
  free.setScreenWordCountdown(10);
  free.runInterpolations();
  EXPECT_EQ(free.getScreenWordCountdown(), 9);
}

// ---- setData, getAngle, kyuchaku ----

TEST(ScriptRefresh, GetAngleIsTheHeadingInDegrees) {
  TestScript script;
  struct Case {
    Vector3D to;
    float degrees;
  };
  // The heading runs from +z towards +x, as atan2(x, z) gives it: (1, 0, 1) is 45 and (-1, 0, 0)
  // is -90. Height plays no part, so a point straight above has no direction and yields -1.
  const Case cases[] = {
      {{1, 0, 0}, 90.0f},   {{0, 0, 1}, 0.0f},  {{-1, 0, 0}, -90.0f},
      {{0, 0, -1}, 180.0f}, {{1, 0, 1}, 45.0f}, {{0, 5, 0}, -1.0f},  // above: no heading
  };
  for (const Case& c : cases) {
    Vector3D from = {0, 0, 0};
    Vector3D to = c.to;
    EXPECT_EQ(script.getAngle(&from, &to), c.degrees) << c.to.x << " " << c.to.z;
  }
}

TEST(ScriptRefresh, SetDataFillsTheBaseRegisters) {
  struct Case {
    const char* what;
    float heading;
    Vector3D target;
    float bearing;  // register 38
    float back;     // register 29
    float angle;    // register 15
    float reverse;  // register 32
  };
  // Register 38 is the angle less the heading: 90 - 30 = 60, 90 - 200 = -110. Register 29 is the
  // heading less setData's last argument, 50, brought into 0 to 360: 30 - 50 = -20 gives 340.
  // Register 32 is the angle less 180, but without a heading it stays -1, while register 38 still
  // subtracts: -1 - 30 = -31.
  const Case cases[] = {
      {"ahead-right", 30, {10, 5, 0}, 60, 340, 90, -90},
      {"behind: the bearing turns negative", 200, {10, 5, 0}, -110, 150, 90, -90},
      {"straight above: no heading", 30, {0, 5, 0}, -31, 340, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestScript script;
    script.getScriptRotation()->y = c.heading;
    script.setGroundHeight(2);
    script.setRegister27Value(4);
    *script.getRegister(11) = Vector3D{1, 2, 3};
    // Filled with 9 so that the zeros expected below prove that setData resets these registers.
    for (int n = 16; n <= 25; ++n) *script.getRegister(n) = Vector3D{9, 9, 9};
    Vector3D target = c.target;
    script.setData(&target, 7.0f, 50.0f);
    expectVector(*script.getRegister(10), 0, 0, 0);
    expectVector(*script.getRegister(11), c.heading, 2, 3);
    expectVector(*script.getRegister(12), c.target.x, c.target.y, c.target.z);
    EXPECT_EQ(script.getRegister(13)->x, 7.0f);
    // The target's height of 5 must not count: the distance is 10 for (10, 5, 0) and 0 for the
    // point straight above.
    const float d = c.target.x;  // on the ground plane at height 2
    expectVector(*script.getRegister(14), d, d, d);
    EXPECT_EQ(script.getRegister(15)->x, c.angle);
    for (int n = 16; n <= 25; ++n) expectVector(*script.getRegister(n), 0, 0, 0);
    expectVector(*script.getRegister(27), 4, 0, 0);
    EXPECT_EQ(script.getRegister(29)->x, c.back);
    EXPECT_EQ(script.getRegister(32)->x, c.reverse);
    expectVector(*script.getRegister(37), 0, 2, 0);
    EXPECT_EQ(script.getRegister(38)->x, c.bearing);
    EXPECT_EQ(script.getHomingAng(), static_cast<int>(c.bearing));
  }
}

TEST(ScriptRefresh, SetDataTakesTheFigurePosition) {
  TestScript script;
  // A position away from the origin shows that setData loads the work position from the figure.
  // The target differs by 0 in x and 4 in z, hence the angle of 0.
  script.setPosition(3, 4, 5);
  Vector3D target = {3, 0, 9};
  script.setData(&target, 0, 0);
  expectVector(*script.getWorkPosition(), 3, 4, 5);
  expectVector(*script.getRegister(10), 3, 4, 5);
  EXPECT_EQ(script.getRegister(15)->x, 0.0f);
}

TEST(ScriptGravity, KyuchakuFallsAndLands) {
  struct Case {
    const char* what;
    float y;
    float ground;
    float fallSpeed;
    int slot2;
    int slot8;
    float yAfter;
    float fallAfter;
  };
  // The height moves by the old fall speed, and only then does the speed grow by 0.8, up to 6:
  // from 10 at speed 2 to 8 at 2.8. The landing frame still ends with the grown speed (4 to 4.8);
  // a figure that begins the frame on or below the ground, or is held by slot 2, gets speed 1.
  const Case cases[] = {
      {"above, at fall speed 0", 10, 0, 0, 0, 0, 10, 0.8f},
      {"above", 10, 0, 2, 0, 0, 8, 2.8f},
      {"falling through the ground lands on it", 2, 0, 4, 0, 0, 0, 4.8f},
      {"the fall speed stops at 6", 20, 0, 5.5f, 0, 0, 14.5f, 6},
      {"held while slot 2 runs", 10, 0, 3, 1, 0, 10, 1},
      {"on the ground", 0, 0, 3, 0, 0, 0, 1},
      {"no landing while slot 8 runs", 2, 0, 4, 0, 1, -2, 4.8f},
      {"far below, near the stored point: up to the ground", -10, 0, 1, 0, 0, 0, 1},
      {"far below and above the stored point: up by 3", 5, 10, 1, 0, 0, 8, 1},
      {"just below: onto the ground", 8, 10, 1, 0, 0, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestScript script;
    script.getWorkPosition()->y = c.y;
    script.setGroundHeight(c.ground);
    script.setFallSpeed(c.fallSpeed);
    script.setTimerSlot(2, c.slot2);
    script.setTimerSlot(8, c.slot8);
    script.kyuchaku();
    // Compared with a tolerance, since 0.8 has no exact binary float value.
    EXPECT_FLOAT_EQ(script.getWorkPosition()->y, c.yAfter);
    EXPECT_FLOAT_EQ(script.getFallSpeed(), c.fallAfter);
  }
}

// ---- changeSpeedFrame ----

TEST(ScriptRescaling, ChangeSpeedFrameRescalesTimersAndLevels) {
  struct Case {
    int factor;
    int moveTimer;
    float framesLeft;
    int frame2, last2, frame1, last1;
  };
  // The move timer is cut to a whole number (9 x 0.5 = 4.5 gives 4), while the animation frames
  // stay a float. At 200, level 2 goes to 6 x 2 - 1 = 11 of 10 x 2 - 1 = 19, and level 1 to 3 x 2
  // - 1 = 5 of 4 x 2 - 1 = 7.
  const Case cases[] = {
      // Half: 9 -> 4; level 2 frame int(6 / 10 x 10 x 0.5) - 1, last int(5) - 1; level 1
      // frame int(3 / 4 x 4 x 0.5) - 1, last int(2) - 1.
      {50, 4, 3.0f, 2, 4, 0, 1},
      {200, 18, 12.0f, 11, 19, 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    TestScript script;
    script.setChangeSpeedFactor(c.factor);
    script.setMoveTimer(9);
    script.setAnimationFramesLeft(6);
    // The arguments are the level, its frame and its last frame. Level 0 is left unset, so it
    // keeps a length of 0 for the last check.
    script.setLevelState(1, 3, 4);
    script.setLevelState(2, 6, 10);
    script.changeSpeedFrame();
    EXPECT_EQ(script.getMoveTimer(), c.moveTimer);
    EXPECT_EQ(script.getAnimationFramesLeft(), c.framesLeft);
    EXPECT_EQ(script.getLevelFrame(2), c.frame2);
    EXPECT_EQ(script.getLevelLastFrame(2), c.last2);
    EXPECT_EQ(script.getLevelFrame(1), c.frame1);
    EXPECT_EQ(script.getLevelLastFrame(1), c.last1);
    // The frame is rescaled as a share of the level's length, so a length of 0 needs its own case
    // or it would divide by zero.
    EXPECT_EQ(script.getLevelFrame(0), 0) << "a length of 0 gives frame 0";
  }
}

}  // namespace
