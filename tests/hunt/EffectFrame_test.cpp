// One frame of an effect: release and the start delay, following a bone or
// a parent, the script path (placement, spheres, the end of the script,
// traps and bombs, the monster's slots) and the built-in path (animation,
// delete time, fade, forward, rise, jump and its bounce, the part table,
// point sprites, both flipbooks, the flash placement, scale channels).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "tests/hunt/EffectTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using effecttest::EffectTest;
using testsupport::expectVector;
using Lines = std::vector<std::string>;

// Tests step an effect by hand through motion() and then read its state or the HUD log. An action
// time read at the end of a frame has already advanced, so a rule set for action time n acts in
// frame n + 1. The worked numbers below count frames that way.
class EffectFrame : public EffectTest {
 protected:
  void frames(Effect* effect, int count) {
    for (int i = 0; i < count; ++i) effect->motion();
  }
  // Whether part id is hidden on the effect.
  static bool hidden(Effect* effect, int id) {
    return effect->getIndexBufferDrawFlagFromID(id, Figure::kDrawFlagHide);
  }
  Lines monsterLines() { return huntlog::starting(huntlog::take(), "monster "); }
};

// ---- Release and delay ----

TEST_F(EffectFrame, AHiddenEffectIsReleasedByItsNextFrameOnly) {
  Effect* effect = plain({0, 0, 0});
  // Hiding alone frees nothing: the next motion() does the release, so the effect still reads as
  // unreleased between the two calls.
  effect->setVisible(false);
  EXPECT_FALSE(effect->isReleased());
  effect->motion();
  EXPECT_TRUE(effect->isReleased());
  EXPECT_FALSE(effect->isEnable());
  EXPECT_FALSE(effect->m_bScriptLoaded);
}

// The held frames do not count as action time either. The fourth motion() is the first real one:
// it moves 2 along heading 90, which is +x, and takes the action time from 0 to 1.
TEST_F(EffectFrame, AStartDelayOf3HoldsEverythingForThreeFrames) {
  Effect* effect = plain({0, 0, 0});
  effect->setStartTime(3);
  effect->forward(2.0f, 90.0f);
  frames(effect, 3);
  expectVector(*effect->getPosition(), 0, 0, 0);
  EXPECT_EQ(effect->getActionTime(), 0);
  effect->motion();
  expectVector(*effect->getPosition(), 2, 0, 0, 1e-5f);
  EXPECT_EQ(effect->getActionTime(), 1);
}

// ---- The built-in path ----

TEST_F(EffectFrame, ItsOwnAnimationEndsLoopsOrSwitches) {
  struct AnimationCase {
    const char* what;
    bool loop;
    int next;
    bool visible;
    int action;
    // The end of the animation is checked before the frame advances, so each expected value
    // includes one more step of 4. Not looping gives 12 + 4 = 16, wrapping gives 12 - 10 + 4 = 6,
    // and switching restarts at 0 and gives 4.
    float frame;
  };
  // Ten-frame animation at speed 4: frames 0, 4, 8, 12; beyond 10 at the
  // fourth frame.
  const AnimationCase cases[] = {
      {"not looping: it ends", false, -1, false, 0, 16},
      {"looping: the frame wraps", true, -1, true, 0, 6},
      {"looping with a next animation: it switches", true, 1, true, 1, 4},
  };
  for (const AnimationCase& c : cases) {
    SCOPED_TRACE(c.what);
    Effect* effect = plain({0, 0, 0}, kAction);
    effect->setAnimationSpeed(4.0f);
    effect->setLoop(c.loop);
    effect->setNextAnimation(c.next);
    frames(effect, 4);
    EXPECT_EQ(effect->isVisible(), c.visible);
    EXPECT_EQ(effect->getActionIndex(), c.action);
    EXPECT_EQ(effect->getFrame(), c.frame);
    // The next animation is used up by the switch, so it has to be set again for another one.
    if (c.next >= 0) {
      EXPECT_EQ(effect->m_iNextAnimation, -1);
    }
  }
  // Without an action table the frame never moves.
  Effect* still = plain({0, 0, 0});
  still->setAnimationSpeed(4.0f);
  frames(still, 3);
  EXPECT_EQ(still->getFrame(), 0.0f);
}

// With a delete time of 2, the first two frames raise the action time to 1 and then 2, and the
// third finds it reached and ends the effect. Ending is what sets off the flash, at the effect's
// position.
TEST_F(EffectFrame, TheDeleteTimeEndsItAndAFlashBombFlashes) {
  Effect* effect = plain({30, 0, 40});
  effect->setDeleteTime(2);
  effect->flash();
  effect->m_bFlashNoDamage = 1;
  effect->motion();
  EXPECT_TRUE(effect->isVisible());
  clearLogs();
  effect->motion();
  EXPECT_TRUE(effect->isVisible()) << "the action time reaches 2 at the end of this frame";
  effect->motion();
  EXPECT_FALSE(effect->isVisible());
  EXPECT_EQ(takeHud(), (Lines{"hud flash 30 0 40 1"}));
  ASSERT_EQ(sound.cues.size(), 1u);
  EXPECT_EQ(sound.cues[0].slot, 44);
  EXPECT_EQ(sound.cues[0].value, 70);
}

// Fade, forward and rise run side by side on one effect, each with its own start. Forward has no
// delay, so two frames of 3 along heading 180 give z = -6, while fade and rise have acted only
// once by then.
TEST_F(EffectFrame, FadeForwardAndRise) {
  Effect* effect = plain({0, 5, 0});
  effect->alphaDown();
  effect->setAlphaDownStartTime(2);
  effect->setAlphaDownSpeed(0.25f);
  effect->forward(3.0f, 180.0f);
  effect->rise(1.5f);
  effect->m_iRiseDelay = 1;
  effect->motion();
  EXPECT_EQ(effect->getAlpha(), 1.0f);
  EXPECT_EQ(effect->getPositionY(), 5.0f) << "the rise waits a frame";
  effect->motion();
  EXPECT_EQ(effect->getAlpha(), 0.75f);
  EXPECT_EQ(effect->getPositionY(), 6.5f);
  // Heading 180 goes through sine and cosine, so the position needs a tolerance. Steps of 0.25 and
  // 1.5 are exact in binary and can be compared with EXPECT_EQ.
  expectVector(*effect->getPosition(), 0, 6.5f, -6, 1e-5f);
  // Six frames hold five fade steps: 1 - 5 x 0.25 would be -0.25, which shows the clamp.
  frames(effect, 4);
  EXPECT_EQ(effect->getAlpha(), 0.0f) << "not below 0";
  EXPECT_TRUE(effect->isVisible()) << "a faded effect stays until it ends";
}

// Each frame moves by the current speed and then adds gravity to it. From speed 0 with gravity 2
// the drops are 0, 2, 4 and 6, so the fourth frame would go from 4 to -2 and bounces instead.
TEST_F(EffectFrame, AJumpBouncesOnceAtHeight1ThenFallsBelow40) {
  Effect* effect = plain({0, 10, 0});
  effect->jump(0.0f, 2.0f, true, false);
  frames(effect, 3);  // 10, 8, 4
  EXPECT_EQ(effect->getPositionY(), 4.0f);
  effect->motion();  // would reach -2: the bounce
  EXPECT_EQ(effect->getPositionY(), 1.0f);
  // The bounce replaces speed, gravity and forward speed with fixed values, and they are not
  // advanced in that same frame, so they can be compared exactly.
  EXPECT_EQ(effect->m_fJumpSpeed, -0.1f);
  EXPECT_EQ(effect->m_fJumpGravity, 0.2f);
  EXPECT_EQ(effect->m_fForwardSpeed, 0.1f);
  // From 1 the fall after k frames is 0.1 k squared: below -40 at k = 21.
  frames(effect, 20);
  // After 20 frames the height is 1 - 40 = -39, still above the limit; the 21st gives 1 - 44.1 =
  // -43.1 and lands.
  EXPECT_FALSE(effect->isLand());
  EXPECT_TRUE(effect->isVisible());
  effect->motion();
  EXPECT_TRUE(effect->isLand());
  EXPECT_FALSE(effect->isVisible()) << "removed on landing";
}

// A row acts in the frame that begins with its action time, so the three frames here see times 0,
// 1 and 2.
TEST_F(EffectFrame, ThePartTableSwitchesPartsByActionTime) {
  Effect* effect = plain({0, 0, 0});
  effect->useDoutekiPolygon();
  effect->setDoutekiPolygonParam(3, 1, true);   // part 3 hidden at action time 1
  effect->setDoutekiPolygonParam(3, 2, false);  // shown at 2
  effect->setDoutekiPolygonParam(0, 1, true);   // row 0 is part 0: never above 0
  effect->motion();                             // action time 0
  EXPECT_FALSE(hidden(effect, 3));
  effect->motion();
  EXPECT_TRUE(hidden(effect, 3));
  EXPECT_FALSE(hidden(effect, 0));
  effect->motion();
  EXPECT_FALSE(hidden(effect, 3));
}

// A step restarts the action time at 0, and the same frame then advances it to 1. The first step
// therefore comes in the fourth frame, but the second only three frames later.
TEST_F(EffectFrame, PointSpriteStepsEndTheEffect) {
  Effect* effect = plain({0, 0, 0});
  effect->usePointSprite(2, 3, 2);
  frames(effect, 3);
  EXPECT_EQ(effect->getPointSpriteAnimationNumber(), 0);
  effect->motion();  // action time 3: step 1
  EXPECT_EQ(effect->getPointSpriteAnimationNumber(), 1);
  EXPECT_EQ(effect->getActionTime(), 1);
  frames(effect, 2);
  EXPECT_TRUE(effect->isVisible());
  effect->motion();  // step 2 of 2
  EXPECT_FALSE(effect->isVisible());
}

TEST_F(EffectFrame, TheFivePartFlipbookShowsParts01233) {
  Effect* effect = plain({0, 0, 0});
  effect->m_bFivePartFlipbook = 1;
  effect->m_iFlipSteps = 5;
  effect->m_iFlipFrames = 1;
  const int shown[5] = {0, 1, 2, 3, 3};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    effect->motion();
    // Checking all five parts in every step also catches a part left showing from the step before.
    // Part 4 is never shown, because the last step repeats part 3.
    for (int part = 0; part < 5; ++part) EXPECT_EQ(hidden(effect, part), part != shown[step]);
  }
  EXPECT_TRUE(effect->isVisible());
  effect->motion();
  EXPECT_FALSE(effect->isVisible());
}

TEST_F(EffectFrame, TheThirteenPartFlipbookWaitsItsFramesPerStep) {
  // This flipbook needs a figure of 13 parts, so the test loads one into the next figure slot.
  loadFigure(kFigure + 1, "skarnh/ef/ef_13", huntscene::effectModel(13, 0xFFFFFFFFu));
  Vector3D at = {0, 0, 0};
  Effect* effect = pool.createEffect(&at, kFigure + 1, -1, -1);
  effect->m_bThirteenPartFlipbook = 1;
  effect->m_iFlipSteps = 3;
  effect->m_iFlipFrames = 2;
  effect->m_iFlipPart = 4;
  // Three steps of two frames from part 4: frames 1 and 2 show part 4, 3 and 4 part 5, 5 and 6
  // part 6, and the seventh ends the effect.
  effect->motion();
  for (int part = 0; part < 13; ++part) EXPECT_EQ(hidden(effect, part), part != 4);
  EXPECT_EQ(effect->m_iFlipWait, 1);
  effect->motion();  // waiting
  EXPECT_FALSE(hidden(effect, 4));
  effect->motion();
  EXPECT_FALSE(hidden(effect, 5));
  EXPECT_TRUE(hidden(effect, 4));
  frames(effect, 2);
  EXPECT_FALSE(hidden(effect, 6));
  frames(effect, 2);
  EXPECT_FALSE(effect->isVisible());
}

TEST_F(EffectFrame, AFlashSideValuePlacesItBeforeTheCameraUntilItsLastFrame) {
  Effect* effect = plain({0, 0, 0}, kAction);
  effect->m_iFlashSide = 1;
  effect->setAttackFlashColor(255, 200, 0);
  effect->setAnimationSpeed(5.0f);
  effect->setLoop(true);
  effect->motion();  // frame 0 to 5
  expectVector(*effect->getPosition(), 3, 28, 90, 1e-4f);
  EXPECT_EQ(effect->m_iFlashSide, 1);
  // Clearing here ties the expected HUD line to the second frame, where the animation goes from 5
  // to 10.
  clearLogs();
  effect->motion();  // frame 10: the last
  EXPECT_EQ(effect->m_iFlashSide, -1);
  EXPECT_EQ(takeHud(), (Lines{"hud attack flash 255 200 0"}));
}

// Channels add up on a scale that starts at 1. After 15 frames channel 4 has added 15 x 0.25 =
// 3.75 and channel 0 its three steps of 0.5, so 1 + 3.75 + 1.5 = 6.25.
TEST_F(EffectFrame, ScaleChannelsGrowAfterTheirDelayForTheirDuration) {
  Effect* effect = plain({0, 0, 0});
  effect->magnification(0, 0.5f);
  effect->setStartMagnification(0, 2);
  effect->setEndMagnification(0, 3);
  effect->magnification(4, 0.25f);  // no duration: without end
  frames(effect, 2);
  EXPECT_EQ(effect->getScale()->x, 1.5f) << "channel 4 only";
  frames(effect, 3);
  EXPECT_EQ(effect->getScale()->x, 3.75f) << "1.5 + 3 x 0.5 + 3 x 0.25";
  frames(effect, 10);
  EXPECT_EQ(effect->getScale()->x, 6.25f) << "channel 0 ended; channel 4 goes on";
}

// ---- Following ----

TEST_F(EffectFrame, AnAttachedEffectStandsOneUnitBehindItsOwnersBone) {
  Effect* effect = plain({0, 0, 0});
  effect->m_bAttached = 1;
  effect->m_iAttachBone = 2;  // the hunter's head at (0, 18, 0)
  effect->m_fHeading = 90.0f;
  effect->setFigureA(hunter);
  // The hunter moves after the effect is attached, so the result shows that the owner's position
  // is read in the effect's own frame: x is 10 - 1 = 9 along heading 90.
  hunter->setPosition(10, 0, 0);
  effect->motion();
  expectVector(*effect->getPosition(), 9, 18, 0, 1e-4f);
}

TEST_F(EffectFrame, FollowingTheMonsterEndsWhenItQueuesAnActionOrReacts) {
  writeTable("skarnh/script/monster.dat",
             "columns s4 s4 s4 s4 s4 s4\n60 100 0 0 0 0\n40 100 0 0 0 0\n");
  // Both scripts last 100 frames and have no rows, so neither runs out or acts by itself during
  // the cases.
  monster.getResourceData("skarnh/script/monster.dat");
  struct FollowCase {
    const char* what;
    int script;
    bool queued;
    bool follows;
  };
  const FollowCase cases[] = {
      {"script 60 runs: it follows", 60, false, true},
      {"a queued action ends it", 60, true, false},
      {"a reaction (49 or below) ends it", 40, false, false},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(monster.setScript(c.script, true));
    // Set in every case, so that a queued action does not carry over into the next one; the
    // reaction case must end through its script number alone.
    monster.m_bNextAction = c.queued;
    monster.setPosition(0, 0, 20);
    Effect* effect = plain({0, 0, 0});
    effect->m_bAttached = 1;
    effect->m_iAttachBone = -1;  // the parent's position
    effect->setFigureA(&monster);
    effect->setParentScript(&monster);
    effect->motion();
    EXPECT_EQ(effect->isVisible(), c.follows);
    EXPECT_EQ(effect->m_bAttached != 0, c.follows);
    if (c.follows) {
      expectVector(*effect->getPosition(), 0, 0, 19, 1e-4f);  // 1 behind along heading 0
    } else {
      // Ending also drops the link to the parent.
      EXPECT_EQ(effect->getParentScript(), nullptr);
    }
  }
}

}  // namespace
