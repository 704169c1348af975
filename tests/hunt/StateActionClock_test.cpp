// The hunt's 3:00.00 clock frame by frame: the first frame, the length of a
// clock second, the whole run to the time over with and without the slow
// drink, what stops it (drink 4, the battle flag, a lesson, a tutorial
// hunt, a loss, a clear), replay playback, and the play time with its cap.
//
// The frame counts are worked out by hand from the rule: the hundredths
// lose 2.9 a frame and gain 99.0 at each wrap. Counting the clock's frames
// from 1, after frame n with w wraps the hundredths are 99 w - 2.9 n, and
// a wrap comes at the first frame that would take them below 0.
#include <gtest/gtest.h>

#include "data/PlayerDataManager.h"
#include "tests/hunt/RunningHunt.h"

namespace {

using PDM = PlayerDataManager;
using hunttest::soundLog;

class HuntClock : public hunttest::RunningHunt {};

TEST_F(HuntClock, TheFirstFrameTurnsThreeMinutesIntoTwoFiftyNineNinetySix) {
  start();
  const int played = PDM::m_iTotalPlayTime;
  EXPECT_EQ(hunt->m_iTimeMinute, 3);
  EXPECT_EQ(hunt->m_iTimeSecond, 0);
  frame();
  // 0.0 - 2.9 + 99.0 = 96.1.
  EXPECT_EQ(hunt->m_iTimeMinute, 2);
  EXPECT_EQ(hunt->m_iTimeSecond, 59);
  EXPECT_NEAR(hunt->m_fTimeHundredth, 96.1f, 1e-4f);
  EXPECT_EQ(PDM::m_iTotalPlayTime, played + 1) << "one clock second played";
  // The HUD gets the clock of the frame, the hundredths truncated.
  EXPECT_EQ(hud()->m_iMinute, 2);
  EXPECT_EQ(hud()->m_iSecond, 59);
  EXPECT_EQ(hud()->m_iHundredth, 96);
}

TEST_F(HuntClock, AClockSecondLastsThirtyFourOrThirtyFiveFrames) {
  start();
  frame();
  // From 96.1 each wrap leaves 0.4 more (99 - 34 x 2.9 = 0.4) until the
  // hundredths reach 98.9, which needs 35 frames (98.9 - 34 x 2.9 = 0.3).
  const int expectedFrames[] = {34, 34, 34, 34, 34, 34, 34, 35};
  const float expectedAfter[] = {96.5f, 96.9f, 97.3f, 97.7f, 98.1f, 98.5f, 98.9f, 96.4f};
  for (int s = 0; s < 8; ++s) {
    EXPECT_EQ(framesToNextSecond(), expectedFrames[s]) << "second " << 58 - s;
    EXPECT_EQ(hunt->m_iTimeSecond, 58 - s);
    EXPECT_NEAR(hunt->m_fTimeHundredth, expectedAfter[s], 1e-3f) << s;
  }
}

// Wrap w leaves 180 - w seconds on the clock (the first turns 3:00 into
// 2:59), so the 180th shows 0:00 and the 181st takes the minute below 0.
// After frame n with 180 wraps the hundredths are 17820 - 2.9 n: 2.4 after
// frame 6144 (0:00.02), and frame 6145 takes them below 0. Rounding to
// float moves the hundredths by far less than the 2.4 that decide the frame.
TEST_F(HuntClock, AWholeRunEndsInTheTimeOverOnFrame6145) {
  start();
  const int played = PDM::m_iTotalPlayTime;
  frames(6144);
  EXPECT_EQ(hunt->m_iTimeMinute, 0);
  EXPECT_EQ(hunt->m_iTimeSecond, 0);
  EXPECT_NEAR(hunt->m_fTimeHundredth, 2.4f, 0.05f);
  EXPECT_EQ(hud()->m_iHundredth, 2);
  EXPECT_FALSE(hunt->m_bLose);
  EXPECT_EQ(PDM::m_iTotalPlayTime, played + 180);
  soundLog().clear();
  frame();
  EXPECT_TRUE(hunt->m_bLose) << "the time over is a loss";
  EXPECT_EQ(hunt->m_iTimeMinute, 0);
  EXPECT_EQ(hunt->m_iTimeSecond, 0);
  EXPECT_EQ(hunt->m_fTimeHundredth, 0.0f);
  EXPECT_EQ(PDM::m_iTotalPlayTime, played + 181);
  EXPECT_NE(own()->m_bTimeOver, 0);
  EXPECT_NE(own()->m_bDown, 0) << "lose marks the hunter lost at a time over too";
  EXPECT_FALSE(hud()->m_bContinueOffer) << "no continue without time left";
  EXPECT_EQ(hunt->m_iLoseStep, 0);
  EXPECT_EQ(hunt->m_iLoseCount, 1) << "the first loss step runs in the frame of the time over";
  EXPECT_EQ(sounds(), (std::vector<std::string>{"playBGM(27, 1)"}));
  // The clock stands from now on.
  frames(5);
  EXPECT_EQ(hunt->m_fTimeHundredth, 0.0f);
  EXPECT_EQ(PDM::m_iTotalPlayTime, played + 181);
}

// With drink 1 the hundredths lose 0.5 a frame, exactly: the first frame
// leaves 98.5, and every clock second after it lasts 198 frames (98.5 =
// 197 x 0.5), so the 181st wrap comes on frame 1 + 180 x 198 = 35641.
TEST_F(HuntClock, TheSlowDrinkRunsTheClockOutOnFrame35641) {
  PDM::setEquipDrink(1, true);
  start();
  EXPECT_TRUE(hud()->m_bClockDrink);
  frame();
  EXPECT_EQ(hunt->m_iTimeSecond, 59);
  EXPECT_EQ(hunt->m_fTimeHundredth, 98.5f);
  frame();
  EXPECT_EQ(hunt->m_fTimeHundredth, 98.0f);
  frames(196);
  EXPECT_EQ(hunt->m_iTimeSecond, 59);
  EXPECT_EQ(hunt->m_fTimeHundredth, 0.0f) << "after 197 steps of 0.5";
  frame();
  EXPECT_EQ(hunt->m_iTimeSecond, 58);
  EXPECT_EQ(hunt->m_fTimeHundredth, 98.5f);
  frames(35640 - 199);
  EXPECT_FALSE(hunt->m_bLose);
  EXPECT_EQ(hunt->m_iTimeMinute, 0);
  EXPECT_EQ(hunt->m_iTimeSecond, 0);
  EXPECT_EQ(hunt->m_fTimeHundredth, 0.0f) << "0:00.00 shows for one frame before the time over";
  frame();
  EXPECT_TRUE(hunt->m_bLose);
  EXPECT_NE(own()->m_bTimeOver, 0);
}

TEST_F(HuntClock, WhatStopsTheClock) {
  struct Case {
    const char* why;
    void (*before)();             // before the hunt is made
    void (*after)(StateAction*);  // once it runs
    bool runs;
  };
  // clang-format off
  const Case cases[] = {
      {"the fight is on", [] {}, [](StateAction*) {}, true},
      {"drink 4 stops it completely", [] { PDM::setEquipDrink(4, true); },
       [](StateAction*) {}, false},
      {"the monster's script has not begun the fight", [] {},
       [](StateAction* h) {
         h->m_monster->m_bSlot30Flag = 0;
         static_cast<hunttest::CountedMonster*>(h->m_monster)->still = true;
       }, false},
      {"a lesson holds the world", [] {},
       [](StateAction* h) { h->m_bLessonPause = true; }, false},
      {"a tutorial hunt has no clock", [] { PDM::m_bTutorialFlag = true; },
       [](StateAction*) {}, false},
      {"a revival is due", [] {}, [](StateAction* h) { h->m_bRevive = true; }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    deleteHunt();
    for (int drink = 0; drink < 6; ++drink) PDM::setEquipDrink(drink, false);
    PDM::m_bTutorialFlag = false;
    c.before();
    start();
    c.after(hunt);
    const int played = PDM::m_iTotalPlayTime;
    hunt->run();
    EXPECT_EQ(hunt->m_iTimeSecond != 0, c.runs) << c.why;
    EXPECT_EQ(PDM::m_iTotalPlayTime, played + (c.runs ? 1 : 0)) << c.why;
  }
}

TEST_F(HuntClock, ReplaysIgnoreTheDrinksAndAddNoPlayTime) {
  PDM::setEquipDrink(1, true);
  PDM::setEquipDrink(4, true);
  PDM::m_bReplay = true;
  start();
  const int played = PDM::m_iTotalPlayTime;
  frame();
  EXPECT_NEAR(hunt->m_fTimeHundredth, 96.1f, 1e-4f) << "2.9 a frame in a replay";
  EXPECT_EQ(PDM::m_iTotalPlayTime, played);
}

TEST_F(HuntClock, ThePlayTimeStopsAtItsCap) {
  start();
  PDM::m_iTotalPlayTime = 35999998;
  frame();
  EXPECT_EQ(PDM::m_iTotalPlayTime, 35999999);
  frames(34);
  EXPECT_EQ(hunt->m_iTimeSecond, 58);
  EXPECT_EQ(PDM::m_iTotalPlayTime, 35999999);
}

}  // namespace
