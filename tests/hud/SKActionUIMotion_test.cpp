// The HUD's frame: the blink and colour steps and the gauge rounding, the
// clock's blink, the health, poison and skill blinks, the press pulses, the
// item hint, the weapon-button lock and the other frame counters.
#include <gtest/gtest.h>

#include <vector>

#include "tests/hud/HudTestEnvironment.h"

namespace {

using hudtest::HudTest;

// The result is 0 on the way, 1 at the top and 2 at the bottom, and the direction turns in the
// same call that reaches an end. The level never leaves 0 to max, even when the step does not
// divide the range.
TEST(HudSteps, BlinkAlphaTurnsAtItsEndsAndSaysWhichEndItReached) {
  struct Case {
    int level;
    bool rising;
    int step, max;
    int level2;
    bool rising2;
    int result;
    const char* why;
  };
  const Case cases[] = {
      {21, false, 20, 255, 1, false, 0, "1 is not below 1"},
      {20, false, 20, 255, 0, true, 2, "0 is: held at 0, rising"},
      {10, false, 20, 255, 0, true, 2, "below 0 is held at 0"},
      {234, true, 20, 255, 254, true, 0, "short of the top"},
      {235, true, 20, 255, 255, false, 1, "the top reached exactly"},
      {240, true, 20, 255, 255, false, 1, "past the top: held at it"},
      {98, true, 5, 100, 100, false, 1, "the item glow's top is 100"},
      {9, true, 1, 10, 10, false, 1, "the badge bob's top is 10"},
  };
  SKActionUI hud;
  for (const Case& c : cases) {
    // blinkAlpha writes through both pointers, so each case works on copies.
    int level = c.level;
    bool rising = c.rising;
    EXPECT_EQ(hud.blinkAlpha(&level, &rising, c.step, c.max), c.result) << c.why;
    EXPECT_EQ(level, c.level2) << c.why;
    EXPECT_EQ(rising, c.rising2) << c.why;
  }
}

// A distance of 20 or less lands exactly on the target, so a colour cannot swing past it: 30 to 10
// arrives, while 31 to 10 stops at 11 and needs another call. A value already on its target also
// reports arrival.
TEST(HudSteps, AddColorMovesTwentyAndLandsWithinTwenty) {
  struct Case {
    int value, target, after;
    bool arrived;
  };
  const Case cases[] = {
      {0, 255, 20, false}, {240, 255, 255, true}, {255, 255, 255, true}, {100, 0, 80, false},
      {15, 0, 0, true},    {30, 10, 10, true},    {31, 10, 11, false},
  };
  SKActionUI hud;
  for (const Case& c : cases) {
    int value = c.value;
    EXPECT_EQ(hud.addColor(&value, c.target), c.arrived) << c.value << " to " << c.target;
    EXPECT_EQ(value, c.after) << c.value << " to " << c.target;
  }
}

// The four-digit numbers in the notes are length x current x 100 / max, cut to a whole number; the
// last two digits then decide the rounding. For example 144 x 187 x 100 / 500 gives 5385, and 85
// rounds 53 up to 54. A maximum of 0 or less must give 0 before any division.
TEST(HudSteps, GaugeLengthsRoundHalfUpAndAnEmptyMaximumGivesNothing) {
  struct Case {
    int length, max, current, result;
    const char* why;
  };
  const Case cases[] = {
      {235, 150, 150, 235, "full"},
      {235, 150, 75, 118, "11750: 117 and a half, up"},
      {63, 1000, 499, 31, "3143: 31.43, down"},
      {100, 3, 1, 33, "3333"},
      {100, 3, 2, 67, "6666: 66.66, up"},
      {144, 500, 187, 54, "5385"},
      {235, 150, 0, 0, "empty"},
      {235, 0, 10, 0, "a maximum of 0 from a damaged table"},
      {235, -5, 10, 0, "a negative maximum"},
  };
  SKActionUI hud;
  for (const Case& c : cases) {
    EXPECT_EQ(hud.calcGaugeLength(c.length, c.max, c.current), c.result) << c.why;
  }
}

class HudMotion : public HudTest {};

TEST_F(HudMotion, TheClockBlinksOnceAsTheMinutesRunOutThenOnAndOnBelowThirtySeconds) {
  setClock(1, 5, 0);
  frames(30);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 0) << "a minute left: no blink";

  // Between a minute and thirty seconds the blink runs a single time. m_bTimeBlinkFirstDone
  // records that it has, and the last five zeros show that it does not start again.
  setClock(0, 45, 0);
  std::vector<int> levels;
  for (int f = 0; f < 30; ++f) {
    frames(1);
    levels.push_back(hud->m_iTimeBlinkAlpha);
  }
  // Up by 20 to 255 in 13 frames, down to 0 in 13 more, then quiet.
  const std::vector<int> expected = {20,  40,  60,  80,  100, 120, 140, 160, 180, 200,
                                     220, 240, 255, 235, 215, 195, 175, 155, 135, 115,
                                     95,  75,  55,  35,  15,  0,   0,   0,   0,   0};
  EXPECT_EQ(levels, expected);
  EXPECT_TRUE(hud->m_bTimeBlinkFirstDone);

  setClock(0, 29, 99);
  // Twelve steps reach 240 and the thirteenth is held at 255; the way down takes 13 as well, so a
  // full blink lasts 26 frames.
  frames(13);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 255) << "below 30 seconds it blinks again";
  frames(13);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 0);
  frames(1);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 20) << "and goes on";

  setClock(0, 0, 0);
  frames(3);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 0) << "at 0:00.00 the overlay is off";
}

// The drink and the clock step the same alpha, so together they move it by 40 a frame: 20, then
// 60, then 100. The drink also overrides the rule that switches the overlay off at zero.
TEST_F(HudMotion, TheSlowClockDrinkKeepsTheOverlayBlinkingEveryFrame) {
  hud->m_bClockDrink = true;
  setClock(2, 0, 0);
  frames(1);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 20) << "one drink step even with minutes left";
  setClock(0, 20, 0);
  frames(1);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 60) << "two steps while the clock blinks as well";
  setClock(0, 0, 0);
  frames(1);
  EXPECT_EQ(hud->m_iTimeBlinkAlpha, 100) << "with the drink 0:00.00 still blinks";
}

// The limit is strict: 45 of 150 is exactly 30 percent and stays quiet, 44 starts the blink. It
// moves by 24 a frame, and the frame after the top already falls, 255 - 24 = 231.
TEST_F(HudMotion, TheLowHealthBlinkRunsOnlyBelowThirtyPercent) {
  hunter().hp = 45;  // exactly 30 % of 150
  frames(2);
  EXPECT_EQ(hud->m_iLowHpBlinkAlpha, 0);
  hunter().hp = 44;
  frames(1);
  EXPECT_EQ(hud->m_iLowHpBlinkAlpha, 24);
  frames(10);
  EXPECT_EQ(hud->m_iLowHpBlinkAlpha, 255) << "264 is held at 255";
  frames(1);
  EXPECT_EQ(hud->m_iLowHpBlinkAlpha, 231);
}

TEST_F(HudMotion, ThePoisonBlinkRisesByTwoFromStartPoison) {
  hunter().poison = true;
  hud->startPoison();
  frames(3);
  EXPECT_EQ(hud->m_iPoisonBlinkAlpha, 6);
  // Curing the poison freezes the level where it stands and does not set it to 0.
  hunter().poison = false;
  frames(3);
  EXPECT_EQ(hud->m_iPoisonBlinkAlpha, 6) << "only while poisoned";
}

TEST_F(HudMotion, ItemAndWeaponPressPulsesRunTheirTwoPhases) {
  // The first index of the animation table is the layer and the second the button's side, so one
  // touch starts a front and a back animation for the same side.
  hud->touchItem(0);
  EXPECT_EQ(hud->m_iItemPressPhase, 1);
  EXPECT_EQ(hud->m_iItemPressSide, 0);
  EXPECT_TRUE(hud->m_animationInstance[0][0].active);
  EXPECT_EQ(hud->m_animationInstance[0][0].slot, 12);
  EXPECT_EQ(hud->m_animationInstance[1][0].slot, 15) << "the left button's back, layer 1";
  // Phase 1 lasts 26 frames. After 25 the first level is 5, which fits 255 less 25 x 10, and the
  // offset has grown by 4 a frame to 100. The next frame ends the phase and puts the offset back
  // to 0.
  frames(25);
  EXPECT_EQ(hud->m_iItemPressLevel1, 5);
  EXPECT_EQ(hud->m_iItemPressOffset, 100);
  frames(1);
  EXPECT_EQ(hud->m_iItemPressPhase, 2);
  EXPECT_EQ(hud->m_iItemPressLevel2, 0);
  EXPECT_EQ(hud->m_iItemPressOffset, 0);
  frames(25);
  EXPECT_EQ(hud->m_iItemPressLevel2, 250);
  frames(1);
  EXPECT_EQ(hud->m_iItemPressLevel2, 255);
  EXPECT_EQ(hud->m_iItemPressPhase, 0) << "the item pulse ends";

  hud->touchItem(1);
  EXPECT_EQ(hud->m_iItemPressSide, 1);
  EXPECT_EQ(hud->m_animationInstance[0][1].slot, 13);
  EXPECT_EQ(hud->m_animationInstance[1][1].slot, 16);

  hud->touchWeapon();
  frames(26);
  EXPECT_EQ(hud->m_iWeaponPressPhase, 2);
  EXPECT_EQ(hud->m_iWeaponPressLevel2, 10) << "phase 2 starts at 10";
  // Thirty steps of 10 would lead to 310. Unlike the item pulse, reaching the top does not return
  // the phase to 0.
  frames(30);
  EXPECT_EQ(hud->m_iWeaponPressLevel2, 255);
  EXPECT_EQ(hud->m_iWeaponPressPhase, 2) << "and stays, held at 255";
}

TEST_F(HudMotion, TheWeaponButtonLockCountsItsFramesDown) {
  hud->m_bSkillButton = true;
  hud->m_iSkillButtonFrames = 17;
  frames(16);
  EXPECT_TRUE(hud->m_bSkillButton);
  // The lock opens on the frame that uses up the last of the 17 counts, not on the one after.
  frames(1);
  EXPECT_FALSE(hud->m_bSkillButton);
}

TEST_F(HudMotion, SmallCountersOfTheFrame) {
  // Both buffs: the toggle flips every 20 frames.
  hunter().kairiki = hunter().nintai = true;
  frames(19);
  EXPECT_EQ(hud->m_iBuffShown, 0);
  frames(1);
  EXPECT_EQ(hud->m_iBuffShown, 1);
  EXPECT_EQ(hud->m_iBuffCounter, 0);

  // The skill mark starts at 0 the frame the points appear.
  hunter().skillPoint = 1;
  frames(1);
  EXPECT_TRUE(hud->m_bSkillStock);
  EXPECT_EQ(hud->m_iSkillMarkLevel, 0);
  frames(2);
  EXPECT_EQ(hud->m_iSkillMarkLevel, 40);
  hunter().skillPoint = 0;
  frames(1);
  EXPECT_FALSE(hud->m_bSkillStock);

  // The combo flash falls by its step to 0.
  hud->m_iComboFlashLevel = 255;
  hud->m_iComboFlashStep = 30;
  frames(1);
  EXPECT_EQ(hud->m_iComboFlashLevel, 225);
  // Eight more steps of 30 would bring 225 to -15, so the last one is held at 0.
  frames(8);
  EXPECT_EQ(hud->m_iComboFlashLevel, 0);

  // The skill glow and badge only run with a full gauge; the item glow always.
  const int item = hud->m_iItemGlowAlpha;
  const int glow = hud->m_iSkillGlowAlpha;
  frames(1);
  EXPECT_EQ(hud->m_iSkillGlowAlpha, glow);
  EXPECT_NE(hud->m_iItemGlowAlpha, item);
  // From here the glow and the badge are stepped as well. The badge spends its first frame turning
  // from falling to rising at 0, so it reads 1 only on the second.
  hunter().gaugeMax = true;
  frames(1);
  EXPECT_EQ(hud->m_iSkillGlowAlpha, glow + 20) << "initialize leaves the glow rising";
  EXPECT_EQ(hud->m_iSkillBadgeOffset, 0) << "and the badge falling: it turns at 0 first";
  frames(1);
  EXPECT_EQ(hud->m_iSkillBadgeOffset, 1);
}

// The hint is decided after its level has been stepped, so it appears at 255 and fades from the
// next frame on: 255 - 2 x 20 = 215. Half health counts as low, 75 of 150, while 76 does not.
TEST_F(HudMotion, TheItemHintPointsAtHealingAndTheAntidote) {
  hud->setSelectItem(1);
  hunter().hp = 76;  // above half of 150
  frames(1);
  EXPECT_FALSE(hud->m_bItemHint);
  EXPECT_EQ(hud->m_iItemHintLevel, 255);
  hunter().hp = 75;
  frames(1);
  EXPECT_TRUE(hud->m_bItemHint);
  EXPECT_EQ(hud->m_iItemHintLevel, 255) << "switched on after this frame's step";
  frames(2);
  EXPECT_EQ(hud->m_iItemHintLevel, 215);
  hud->setSelectItem(4);
  frames(1);
  EXPECT_FALSE(hud->m_bItemHint) << "slot 4 answers poison only";
  hunter().poison = true;
  frames(1);
  EXPECT_TRUE(hud->m_bItemHint);
  // Without items the condition is not looked at again, so the hint stays on although the poison
  // that caused it is gone.
  hunter().haveItem = false;
  hunter().poison = false;
  frames(1);
  EXPECT_TRUE(hud->m_bItemHint) << "with no items held the hint is left as it is";
}

}  // namespace
