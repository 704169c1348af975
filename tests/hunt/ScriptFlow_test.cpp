// The frame-script interpreter's flow: tables read through the file system,
// the header walk, starting scripts, frames at speeds 100, 50 and 150 with
// their rescaled windows, calls and returns down to level 7, jumps, skips,
// and the generator's draws in count and order. Every trace is worked out
// by hand from the table it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/ByteDataControl.h"
#include "tests/hunt/ScriptTestSupport.h"

namespace {

using scripttest::ScriptTest;
using scripttest::TestScript;
using Trace = std::vector<std::string>;

// ---- Tables and the header walk ----

TEST_F(ScriptTest, ReadsAScrambledTableAndKeepsItWhenAFileIsMissing) {
  load(
      "1 3 1 0 0 0\n"
      "0 0 21 1 0 1\n");
  ByteDataControl* table = script.getScriptTable();
  EXPECT_EQ(table->getRowCount(), 2);
  EXPECT_EQ(table->getNumber(1, 2), 21);
  script.getResourceData("skarnh/script/missing.dat");
  EXPECT_EQ(script.getScriptTable(), table);
}

TEST_F(ScriptTest, FindsAScriptByWalkingTheHeaders) {
  load(
      "5 10 2 0 0 0\n"  // row 0: script 5, two rows
      "0 0 9 0 0 0\n"
      "0 0 9 0 0 0\n"
      "7 4 0 0 0 0\n"    // row 3: script 7, no rows
      "30 6 1 0 0 0\n"   // row 4: script 30
      "5 0 9 0 0 0\n");  // a command row whose start equals an id is never a header
  ASSERT_TRUE(script.setScript(30, false));
  EXPECT_EQ(script.getLevel(), 1);
  EXPECT_EQ(script.getLevelScriptID(1), 30);
  EXPECT_EQ(script.getLevelFirstRow(1), 5);
  EXPECT_EQ(script.getLevelLastRow(1), 5);
  EXPECT_EQ(script.getLevelLastFrame(1), 6);
  EXPECT_EQ(script.getLevelFrame(1), 0);
  EXPECT_EQ(script.getCurrentScriptID(), 30);
  EXPECT_EQ(script.getRandomPercent(), drawNumber(1) % 100);
  ASSERT_TRUE(script.setScript(7, false));
  EXPECT_EQ(script.getLevelFirstRow(1), 4);
  EXPECT_EQ(script.getLevelLastRow(1), 3) << "no command rows: nothing to scan";
  // An id no header carries changes nothing and draws nothing.
  EXPECT_FALSE(script.setScript(99, false));
  EXPECT_EQ(script.getLevelScriptID(1), 7);
  EXPECT_EQ(script.getCurrentScriptID(), 7);
  EXPECT_EQ(script.getRefusedLookupCount(), 1);
  EXPECT_EQ(drawsSoFar(), 2);
}

TEST_F(ScriptTest, AHeaderWalkThatLeadsNowhereEndsUnmatched) {
  struct Case {
    const char* what;
    const char* rows;
  };
  const Case cases[] = {
      {"a negative row count would walk back for ever", "1 5 -1 0 0 0\n0 0 9 0 0 0\n"},
      {"the next header would lie past the table", "1 5 40 0 0 0\n0 0 9 0 0 0\n"},
      {"an empty table has no header", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(c.rows);
    EXPECT_FALSE(script.setScript(2, false));
    EXPECT_EQ(script.getCurrentScriptID(), 0);
  }
  EXPECT_EQ(drawsSoFar(), 0);
}

TEST_F(ScriptTest, AScriptWhoseRowCountPassesTheEndReadsOnlyTheTable) {
  load(
      "1 3 500 0 0 0\n"
      "0 3 21 1 0 1\n"
      "0 3 21 1 1 1\n");
  ASSERT_TRUE(script.setScript(1, false));
  EXPECT_EQ(script.getLevelLastRow(1), 2);
  EXPECT_EQ(script.frames(2), (Trace{"L1 #1 f1 [r0 r1]", "L1 #1 f2 [r0 r1]"}));
}

TEST_F(ScriptTest, StartingScriptZeroStopsTheLevelWithoutADraw) {
  load(
      "4 9 1 0 0 0\n"
      "0 9 21 1 0 1\n");
  ASSERT_TRUE(script.setScript(4, false));
  script.frames(3);
  EXPECT_FALSE(script.setScript(0, false));
  EXPECT_EQ(script.getLevelScriptID(1), 0);
  EXPECT_EQ(script.getCurrentScriptID(), 0);
  EXPECT_EQ(script.getCurrentFrame(), 3) << "the level's frame stays";
  EXPECT_EQ(drawsSoFar(), 1);
}

TEST_F(ScriptTest, BeforeAnyStartNothingIsScanned) {
  load(
      "1 3 1 0 0 0\n"
      "0 3 21 1 0 1\n");
  // Level 1's first row is 0, the header: it never runs as a command.
  EXPECT_EQ(script.frames(2), (Trace{"L1 #0 f0 []", "L1 #0 f0 []"}));
}

// ---- Frames at three speeds ----

// Script 1, length 6: a window of three frames from 0, a marker at 2, a
// window of negative duration at 3, a window from 5 past the end, and a
// marker beyond the last frame.
const char* const kFlowTable =
    "1 6 5 0 0 0\n"
    "0 2 21 1 0 1\n"
    "2 0 25 22 0 0\n"
    "3 -2 21 1 1 1\n"
    "5 9 21 1 2 1\n"
    "8 0 25 88 0 0\n";

struct SpeedCase {
  int speed;
  int lastFrame;
  Trace trace;
};

TEST_F(ScriptTest, FollowsAScriptFrameByFrameAtEachSpeed) {
  const SpeedCase cases[] = {
      // Speed 100: rows as they stand; the negative duration acts at its start
      // only; the script runs out after frame 6 and runs again with id 0.
      {100,
       6,
       {"L1 #1 f1 [r0]", "L1 #1 f2 [r0]", "L1 #1 f3 [r0 C22]", "L1 #1 f4 [r1]", "L1 #1 f5 []",
        "L1 #1 f6 [r2]", "L1 #0 f0 [r2]", "L1 #0 f1 [r0]"}},
      // Speed 50: last frame (7 x 50 - 1) / 100 = 3; the window 0..2 becomes
      // 0..1, the marker at 2 and the row at 3 both come to frame 1, the
      // window from 5 becomes 2..7.
      {50,
       3,
       {"L1 #1 f1 [r0]", "L1 #1 f2 [r0 r1 C22]", "L1 #1 f3 [r2]", "L1 #0 f0 [r2]",
        "L1 #0 f1 [r0]"}},
      // Speed 150: last frame 10; the window 0..2 becomes 1..4, the marker
      // comes to 4, the row at 3 to 5, the window from 5 to 8..22, the marker
      // at 8 to 13, past the end.
      {150,
       10,
       {"L1 #1 f1 []", "L1 #1 f2 [r0]", "L1 #1 f3 [r0]", "L1 #1 f4 [r0]", "L1 #1 f5 [r0 C22]",
        "L1 #1 f6 [r1]", "L1 #1 f7 []", "L1 #1 f8 []", "L1 #1 f9 [r2]", "L1 #1 f10 [r2]",
        "L1 #0 f0 [r2]", "L1 #0 f1 []"}},
  };
  load(kFlowTable);
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    TestScript fresh;
    fresh.m_random = &random;
    fresh.getResourceData("skarnh/script/test.dat");
    fresh.setSpeed(c.speed);
    ASSERT_TRUE(fresh.setScript(1, false));
    EXPECT_EQ(fresh.getLevelLastFrame(1), c.lastFrame);
    EXPECT_EQ(fresh.frames(static_cast<int>(c.trace.size())), c.trace);
  }
}

TEST_F(ScriptTest, RescalesTheEdgeCaseOfSpeedFifty) {
  // Length 10 at speed 50: last frame (11 x 50 - 1) / 100 = 5; a window at
  // start 4 of duration 2 becomes start 2, duration 1.
  load(
      "1 10 1 0 0 0\n"
      "4 2 21 1 0 1\n");
  script.setSpeed(50);
  ASSERT_TRUE(script.setScript(1, false));
  EXPECT_EQ(script.getLevelLastFrame(1), 5);
  EXPECT_EQ(script.frames(6), (Trace{"L1 #1 f1 []", "L1 #1 f2 []", "L1 #1 f3 [r0]", "L1 #1 f4 [r0]",
                                     "L1 #1 f5 []", "L1 #0 f0 []"}));
}

// ---- Calls and returns ----

// Scripts 1 to 7: each marks r<k>, calls k + 1 (script 7 calls 1, a call at
// level 7), marks r<20 + k> after the call row and returns at frame 1
// (script 7 at frame 2).
std::string chainTable() {
  std::string rows;
  for (int k = 1; k <= 7; ++k) {
    const int callee = k == 7 ? 1 : k + 1;
    rows += std::to_string(k) + " 9 4 0 0 0\n";
    rows += "0 0 21 1 " + std::to_string(k) + " 1\n";
    rows += "0 0 14 " + std::to_string(callee) + " 0 100\n";
    rows += "0 0 21 1 " + std::to_string(20 + k) + " 1\n";
    rows += std::string(k == 7 ? "2" : "1") + " 0 22 0 0 0\n";
  }
  return rows;
}

TEST_F(ScriptTest, CallsNestDownToLevelSevenAndReturnUpward) {
  struct ChainCase {
    int speed;
    Trace trace;
    int draws;
  };
  const ChainCase cases[] = {
      // One frame goes down to level 7, whose own call stops it (id 0 and
      // frame 0, the rest of the rows skipped, then the frame step); from
      // there each return goes on after the caller's call row with the
      // caller's frame, which stood still. One start, six calls of two draws
      // (the chance, the callee's start) and the chance of the call at level 7.
      {100,
       {"L7 #0 f1 [r1 r2 r3 r4 r5 r6 r7]", "L7 #0 f2 []", "L6 #6 f1 [r26]", "L5 #5 f1 [r25]",
        "L4 #4 f1 [r24]", "L3 #3 f1 [r23]", "L2 #2 f1 [r22]", "L1 #1 f1 [r21]", "L1 #0 f0 []"},
       14},
      // Speed 50: the returns at frame 1 come to frame 0, so once level 7
      // returns, every level returns in the same frame, down to the reset.
      {50, {"L7 #0 f1 [r1 r2 r3 r4 r5 r6 r7]", "L1 #0 f0 [r21 r22 r23 r24 r25 r26]"}, 14},
      // Speed 150: the rows at 0 come to frame 1, and so do the callees'
      // first frames; level 7, stopped at frame 0, steps to frame 1, where
      // its marker and its call act again, frame after frame (one chance each).
      {150,
       {"L1 #1 f1 []", "L7 #0 f1 [r1 r2 r3 r4 r5 r6 r7]", "L7 #0 f1 [r7]", "L7 #0 f1 [r7]"},
       16},
  };
  load(chainTable());
  for (const ChainCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    Random generator(kSeed);
    TestScript fresh;
    fresh.m_random = &generator;
    fresh.getResourceData("skarnh/script/test.dat");
    fresh.setSpeed(c.speed);
    ASSERT_TRUE(fresh.setScript(1, false));
    EXPECT_EQ(fresh.frames(static_cast<int>(c.trace.size())), c.trace);
    Random reference(kSeed);
    for (int i = 0; i < c.draws; ++i) reference.nextS32();
    EXPECT_EQ(generator.nextS32(), reference.nextS32());
  }
}

TEST_F(ScriptTest, TheCalleeRunsAloneUntilItReturnsAndTheLevelOneReturnResets) {
  load(
      "10 5 5 0 0 0\n"
      "0 0 21 1 0 1\n"     // r0 at 0
      "1 0 14 20 0 100\n"  // at 1: call 20 from its frame 0
      "1 0 21 1 1 1\n"     // r1 at 1, after the return
      "3 0 22 0 0 0\n"     // at 3: return at level 1
      "3 0 21 1 9 1\n"     // never: the reset ends the frame
      "20 3 3 0 0 0\n"
      "0 2 21 1 2 1\n"    // r2 on frames 0 to 2 of level 2
      "1 0 22 0 0 0\n"    // return at level 2's frame 1
      "1 0 21 1 3 1\n");  // never: the return left the level
  ASSERT_TRUE(script.setScript(10, false));
  EXPECT_EQ(script.frames(6), (Trace{"L1 #10 f1 [r0]", "L2 #20 f1 [r2]", "L1 #10 f2 [r1 r2]",
                                     "L1 #10 f3 []", "L1 #0 f0 []", "L1 #0 f0 []"}));
  for (int level = 0; level < Script::kLevelCount; ++level) {
    EXPECT_EQ(script.getLevelScriptID(level), 0);
    EXPECT_EQ(script.getLevelFirstRow(level), 0);
    EXPECT_EQ(script.getLevelLastRow(level), 0);
  }
  EXPECT_EQ(drawsSoFar(), 3);
}

TEST_F(ScriptTest, ALevelOneReturnEmptiesTheLevelsInPlace) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 14 2 0 100\n"
      "1 0 22 0 0 0\n"
      "2 9 1 0 0 0\n"
      "0 0 22 0 0 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  script.frames(2);  // down to level 2 and back, then the return at level 1
  const TestScript fresh;
  for (int level = 0; level < Script::kLevelCount; ++level) {
    EXPECT_EQ(script.getLevelScriptID(level), fresh.getLevelScriptID(level));
    EXPECT_EQ(script.getLevelFrame(level), fresh.getLevelFrame(level));
    EXPECT_EQ(script.getLevelLastFrame(level), fresh.getLevelLastFrame(level));
    EXPECT_EQ(script.getLevelFirstRow(level), fresh.getLevelFirstRow(level));
    EXPECT_EQ(script.getLevelLastRow(level), fresh.getLevelLastRow(level));
    EXPECT_EQ(script.getLevelReturnRow(level), fresh.getLevelReturnRow(level));
  }
  EXPECT_EQ(script.getLevel(), 1);
  EXPECT_EQ(script.getCurrentScriptID(), 0);
  EXPECT_EQ(script.getCurrentFrame(), 0);
}

TEST_F(ScriptTest, ANestedScriptThatRunsOutStartsAgainAndItsCallerWaits) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 14 2 0 100\n"
      "0 9 21 1 0 1\n"  // the caller's window: never read while level 2 runs
      "2 1 1 0 0 0\n"
      "0 1 21 1 1 1\n");
  ASSERT_TRUE(script.setScript(1, false));
  EXPECT_EQ(script.frames(5), (Trace{"L2 #2 f1 [r1]", "L2 #0 f0 [r1]", "L2 #0 f1 [r1]",
                                     "L2 #0 f0 [r1]", "L2 #0 f1 [r1]"}));
}

TEST_F(ScriptTest, ACallToAnIdNoHeaderCarriesIsDropped) {
  load(
      "10 9 3 0 0 0\n"
      "0 0 14 20 0 100\n"  // at 0: call 20, which returns at once
      "2 0 14 77 0 100\n"  // at 2: call a script the table does not hold
      "2 0 21 1 1 1\n"     // r1 at 2, right after the dropped call
      "20 5 2 0 0 0\n"
      "0 5 21 1 2 1\n"
      "0 0 22 0 0 0\n");
  ASSERT_TRUE(script.setScript(10, false));
  EXPECT_EQ(script.frames(3), (Trace{"L1 #10 f1 [r2]", "L1 #10 f2 []", "L1 #10 f3 [r1]"}));
  // Level 2 still holds script 20, whose rows did not run again.
  EXPECT_EQ(script.getLevelScriptID(2), 20);
  EXPECT_EQ(script.getRegister(2)->x, 1.0f);
  EXPECT_EQ(script.getRefusedLookupCount(), 1);
  // The start, the call of 20 (chance and start), the chance of the dropped call.
  EXPECT_EQ(drawsSoFar(), 4);
}

TEST_F(ScriptTest, ACallOfScriptZeroEndsTheCallingScript) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 14 0 0 100\n"
      "0 0 25 5 0 0\n"  // skipped with the rest of the frame
      "2 9 1 0 0 0\n"
      "0 0 25 6 0 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  // Frame 1000, then the frame step ends the script.
  EXPECT_EQ(script.frame(), "L1 #0 f0 []");
  EXPECT_EQ(script.getLevelLastFrame(1), 9);
}

TEST_F(ScriptTest, ACallDrawsItsChanceBeforeTestingIt) {
  struct Case {
    int chance;
    bool calls;
    const char* what;
  };
  // The chance number is the second of the sequence (the first is the start's).
  const int drawn = drawNumber(2) % 100;
  const Case cases[] = {
      {0, false, "a chance of 0 never calls, yet draws"},
      {100, true, "a chance of 100 always calls"},
      {drawn, false, "a chance equal to the number drawn does not call"},
      {drawn + 1, true, "a chance just above it calls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Random generator(kSeed);
    TestScript fresh;
    fresh.m_random = &generator;
    load(
        "1 9 1 0 0 0\n"
        "0 0 14 2 0 " +
        std::to_string(c.chance) +
        "\n"
        "2 9 0 0 0 0\n");
    fresh.getResourceData("skarnh/script/test.dat");
    ASSERT_TRUE(fresh.setScript(1, false));
    fresh.frame();
    EXPECT_EQ(fresh.getLevel(), c.calls ? 2 : 1);
    Random reference(kSeed);
    for (int i = 0; i < (c.calls ? 3 : 2); ++i) reference.nextS32();
    EXPECT_EQ(generator.nextS32(), reference.nextS32());
  }
}

TEST_F(ScriptTest, DrawsComeInTheOrderOfTheRows) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 11 1 16 0\n"   // refill register 16: draws 2, 3 and 4
      "0 0 14 2 0 100\n"  // the call's chance: draw 5; script 2's start: draw 6
      "2 9 1 0 0 0\n"
      "0 0 4 1 17 16\n");  // register 17 = register 16 after a refill: draws 7 to 9
  ASSERT_TRUE(script.setScript(1, false));
  EXPECT_EQ(script.getRandomPercent(), drawNumber(1) % 100);
  script.frame();
  const Vector3D* refill = script.getRegister(17);
  EXPECT_EQ(refill->x, static_cast<float>(drawNumber(7) >> 16));
  EXPECT_EQ(refill->y, static_cast<float>(drawNumber(8) >> 16));
  EXPECT_EQ(refill->z, static_cast<float>(drawNumber(9) >> 16));
  EXPECT_EQ(script.getRandomPercent(), drawNumber(6) % 100);
  EXPECT_EQ(drawsSoFar(), 9);
}

// ---- Jumps ----

TEST_F(ScriptTest, AJumpSetsTheFrameFromTheRawStart) {
  struct Case {
    int speed;
    int start;
    int offset;
    int framesToRun;  // up to and including the jump's frame
    int frameAfter;   // the level's frame after that frame's step
    int idAfter;
    const char* what;
  };
  const Case cases[] = {
      {100, 20, -10, 21, 11, 1, "back ten frames, then the step"},
      {100, 20, -25, 21, 0, 1, "before frame 0: -1, so the next frame is 0"},
      {100, 20, -20, 21, 1, 1, "to frame 0 exactly"},
      {100, 5, 100, 6, 0, 0, "past the last frame: the last, and the script runs out"},
      // Row start (21 x 50 - 1) / 100 = 10; frame (12 x 50 - 1) / 100 - 1 = 4.
      {50, 20, -10, 11, 5, 1, "at speed 50 the target is rescaled too"},
      // Row start (21 x 150 - 1) / 100 = 31; frame (12 x 150 - 1) / 100 - 1 = 16.
      {150, 20, -10, 32, 17, 1, "at speed 150"},
      // Row start (2 x 50 - 1) / 100 = 0; frame (2 x 50 - 1) / 100 - 1 = -1.
      {50, 1, -1, 1, 0, 1, "a target that rescales below 0 is -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load("1 30 1 0 0 0\n" + std::to_string(c.start) + " 0 15 " + std::to_string(c.offset) +
         " 0 0\n");
    TestScript fresh;
    fresh.getResourceData("skarnh/script/test.dat");
    fresh.setSpeed(c.speed);
    ASSERT_TRUE(fresh.setScript(1, false));
    fresh.frames(c.framesToRun);
    EXPECT_EQ(fresh.getLevelFrame(1), c.frameAfter);
    EXPECT_EQ(fresh.getCurrentScriptID(), c.idAfter);
  }
}

TEST_F(ScriptTest, RowsAfterAJumpSeeTheNewFrame) {
  load(
      "1 30 3 0 0 0\n"
      "0 30 21 1 0 1\n"
      "20 0 15 -10 0 0\n"
      "10 0 25 7 0 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  const Trace trace = script.frames(22);
  EXPECT_EQ(trace[10], "L1 #1 f11 [r0 C7]");
  EXPECT_EQ(trace[20], "L1 #1 f11 [r0 C7]") << "the jump's frame acts the marker at 10";
  EXPECT_EQ(trace[21], "L1 #1 f12 [r0]");
}

// ---- Skips ----

TEST_F(ScriptTest, AFailedTestSkipsTheNextRowsOfTheFrame) {
  struct Case {
    int test;
    int n;
    const char* prepare;
    bool passes;
    const char* what;
  };
  // Register 5 = (0.5, 0, 0) unless prepared otherwise.
  const Case cases[] = {
      {1, 5, "", true, "1: x above 0"},
      {1, 6, "", false, "1: x of 0 fails"},
      {4, 5, "", true, "4 is the same as 1"},
      {2, 5, "", true, "2: -0.8 < x < 0.8"},
      {2, 7, "x=0.8", false, "2: 0.8 is outside"},
      {2, 7, "x=-0.8", false, "2: -0.8 is outside"},
      {3, 7, "x=-0.1", true, "3: x below 0"},
      {3, 5, "", false, "3: 0.5 fails"},
      {5, 7, "y=1", true, "5: y above 0"},
      {5, 5, "", false, "5: y of 0 fails"},
      {6, 3, "", true, "6: a part the figure lacks counts as shown"},
      {7, 16, "slot16", true, "7: timer slot 16 running"},
      {7, 16, "", false, "7: slot 16 not running"},
      {7, 22, "slot22", true, "7: slot 22 running"},
      {7, 31, "extra", true, "7: extra mode"},
      {7, 31, "", false, "7: not extra mode"},
      {7, 9, "", true, "7: any other number passes"},
      {8, 16, "", true, "8: the reverse of 7"},
      {8, 22, "slot22", false, "8: slot 22 running fails"},
      {8, 31, "extra", false, "8: extra mode fails"},
      {8, 9, "", true, "8: any other number passes"},
      {9, 0, "flag1", true, "9: test flag 1 set"},
      {9, 0, "", false, "9: test flag 1 clear"},
      {10, 0, "", true, "10: test flag 1 clear"},
      {11, 0, "mode1", true, "11: owner mode 1"},
      {11, 0, "", false, "11: owner mode -1"},
      {12, 0, "mode0", true, "12: owner mode 0"},
      {13, 0, "flag2", true, "13: test flag 2 set"},
      {13, 0, "", false, "13: test flag 2 clear"},
      {14, 0, "", false, "an unknown test fails"},
      {99, 48, "", false, "48 is no register, but test 99 fails all the same"},
      {1, 49, "", true, "a number above 48 makes the row do nothing"},
      {99, 49, "", true, "even for a test that would fail"},
      {1, 48, "", true, "48 does nothing for the register tests"},
      {1, -1, "", true, "a negative register does nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(
        "1 9 5 0 0 0\n"
        "0 0 11 " +
        std::to_string(c.test) + " " + std::to_string(c.n) +
        " 3\n"
        "0 0 21 1 1 1\n"
        "0 0 21 1 2 1\n"
        "0 0 21 1 3 1\n"
        "0 0 21 1 4 1\n");
    TestScript fresh;
    fresh.getResourceData("skarnh/script/test.dat");
    *fresh.getRegister(5) = Vector3D{0.5f, 0.0f, 0.0f};
    const std::string prepare = c.prepare;
    if (prepare == "x=0.8") fresh.getRegister(7)->x = 0.8f;
    if (prepare == "x=-0.8") fresh.getRegister(7)->x = -0.8f;
    if (prepare == "x=-0.1") fresh.getRegister(7)->x = -0.1f;
    if (prepare == "y=1") fresh.getRegister(7)->y = 1.0f;
    if (prepare == "slot16") fresh.setTimerSlot(16, 1);
    if (prepare == "slot22") fresh.setTimerSlot(22, 2);
    if (prepare == "extra") fresh.setExtraMode(true);
    if (prepare == "flag1") fresh.setTestFlag1(true);
    if (prepare == "flag2") fresh.setTestFlag2(true);
    if (prepare == "mode1") fresh.setOwnerMode(1);
    if (prepare == "mode0") fresh.setOwnerMode(0);
    ASSERT_TRUE(fresh.setScript(1, false));
    EXPECT_EQ(fresh.frame(), c.passes ? "L1 #1 f1 [r1 r2 r3 r4]" : "L1 #1 f1 [r4]");
    if (c.test == 13) {
      EXPECT_FALSE(fresh.isTestFlag2()) << "a passing test 13 clears the flag";
    }
  }
}

TEST_F(ScriptTest, ASkipCountIsHeldToTheRowsThereAre) {
  struct Case {
    int skip;
    const char* trace;
    const char* what;
  };
  const Case cases[] = {
      {0, "L1 #1 f1 [r1 r2]", "0 skips nothing"},
      {1, "L1 #1 f1 [r2]", "1 skips the next row"},
      {100, "L1 #1 f1 []", "past the last row: the rest of the rows"},
      {-2, "L1 #1 f1 [r1 r2]", "a negative count would read rows again without end: nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(
        "1 9 3 0 0 0\n"
        "0 0 11 99 0 " +
        std::to_string(c.skip) +
        "\n"
        "0 0 21 1 1 1\n"
        "0 0 21 1 2 1\n");
    TestScript fresh;
    fresh.getResourceData("skarnh/script/test.dat");
    ASSERT_TRUE(fresh.setScript(1, false));
    EXPECT_EQ(fresh.frame(), c.trace);
  }
}

TEST_F(ScriptTest, AWindowedTestIsMadeAgainOnEveryFrame) {
  load(
      "1 9 2 0 0 0\n"
      "0 3 11 1 5 1\n"  // frames 0 to 3: skip one row unless register 5's x is above 0
      "0 3 21 1 1 1\n");
  ASSERT_TRUE(script.setScript(1, false));
  Trace trace;
  for (float x : {1.0f, 0.0f, 1.0f, -1.0f, 1.0f}) {
    script.getRegister(5)->x = x;
    trace.push_back(script.frame());
  }
  EXPECT_EQ(trace,
            (Trace{"L1 #1 f1 [r1]", "L1 #1 f2 []", "L1 #1 f3 [r1]", "L1 #1 f4 []", "L1 #1 f5 []"}));
}

// ---- A frame cannot read without end ----

TEST_F(ScriptTest, AFrameStopsAfterItsRowBudget) {
  // Script 1 calls script 2 from 300 rows, script 2 calls script 3 from 300
  // rows, script 3 returns: 300 x 602 reads in one frame, past the budget of
  // 65536 (one more such level would make it 10^8).
  std::string rows = "1 9 300 0 0 0\n";
  for (int i = 0; i < 300; ++i) rows += "0 0 14 2 0 100\n";
  rows += "2 9 301 0 0 0\n";
  for (int i = 0; i < 300; ++i) rows += "0 0 14 3 0 100\n";
  rows += "0 0 22 0 0 0\n";
  rows += "3 9 1 0 0 0\n0 0 22 0 0 0\n";
  load(rows);
  ASSERT_TRUE(script.setScript(1, false));
  // 108 calls of script 2 run whole (602 reads each: the call row, 300 call
  // rows and 300 returns of script 3, its return); the 109th stops at read
  // 65537, the return of script 3 just called from script 2's 260th row.
  EXPECT_EQ(script.frame(), "L3 #3 f1 []");
  EXPECT_EQ(script.getRefusedLookupCount(), 1);
  EXPECT_EQ(script.getLevelReturnRow(2), 302 + 259);
  EXPECT_EQ(script.frame(), "L3 #3 f2 []") << "the next frame goes on from there";
  EXPECT_EQ(script.getRefusedLookupCount(), 1);
}

}  // namespace
