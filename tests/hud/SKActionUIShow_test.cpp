// The HUD's announcements: captions with their textures loaded and released,
// the action-bonus counters, the message strip, the stamps, the white attack
// flash, the flash bomb through the hunt's fade and the monster, the HUD's
// own fade and the scene change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hunt/Effect.h"
#include "tests/hud/HudTestEnvironment.h"

namespace {

using hudtest::HudTest;

class HudShow : public HudTest {
 protected:
  bool loaded(int slot) { return graphics->getTexture(slot) != nullptr; }
  // Keeps the frame's lines that contain the given text, in drawing order. The match is a plain
  // substring, so a short part such as "slot 7" would also pick up slot 74.
  std::vector<std::string> lines(const std::vector<std::string>& frame, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : frame) {
      if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
  }
};

TEST_F(HudShow, EachCaptionLoadsItsTexturesAndFillsItsRow) {
  struct Case {
    int evaluation;
    int row;
    int slots[4];
  };
  // The caption number is not the row number: caption 0 fills row 5 and caption 2 fills row 0. A
  // slot may stand twice in a row, as 56 does, and -1 marks a place without a texture.
  const Case cases[] = {
      {0, 5, {69, 70, -1, -1}}, {1, 7, {73, -1, -1, -1}}, {2, 0, {56, 56, 58, 57}},
      {3, 1, {59, 59, 61, 60}}, {4, 2, {62, 62, 64, 63}}, {5, 3, {65, 65, 66, 65}},
      {6, 4, {67, 68, -1, -1}}, {7, 6, {71, 72, -1, -1}},
  };
  for (const Case& c : cases) {
    hud->showEvaluation(static_cast<SKActionUI::eEvaluation>(c.evaluation), 30);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(hud->m_iCaptionTexture[c.row][k], c.slots[k]) << "caption " << c.evaluation;
      if (c.slots[k] >= 0) EXPECT_TRUE(loaded(c.slots[k])) << "caption " << c.evaluation;
    }
  }
  // Together the eight rows name every slot from 56 to 73, so this also shows that a later caption
  // does not release the textures of an earlier one.
  for (int slot = 56; slot <= 73; ++slot) EXPECT_TRUE(loaded(slot)) << slot;
}

TEST_F(HudShow, ACaptionSlidesHoldsFadesAndThenReleasesSlots56To73) {
  hud->showEvaluation(SKActionUI::EVALUATION_2, 3);
  hud->showEvaluation(SKActionUI::EVALUATION_7, 3);  // the second restarts the timer
  EXPECT_EQ(hud->m_iEvaluationX, -240);
  frames(12);  // x: -240 + 12 x 60 = 480, held at 470
  EXPECT_EQ(hud->m_iEvaluationState, 1);
  EXPECT_EQ(hud->m_iEvaluationX, 470);
  frames(3);  // step 10 + 3 x 10 = 40
  EXPECT_EQ(hud->m_iEvaluationState, 2);
  // The hold lasts the three frames passed to showEvaluation; only then does the fade state begin.
  frames(3);
  EXPECT_EQ(hud->m_iEvaluationState, 3);
  frames(6);  // alpha 255 - 6 x 40 = 15, x + 180
  EXPECT_EQ(hud->m_iEvaluationAlpha, 15);
  EXPECT_EQ(hud->m_iEvaluationX, 650);
  EXPECT_TRUE(loaded(56)) << "the first caption's textures stay until the second ends";
  // The seventh fade frame takes the alpha from 15 below zero, which ends the caption. The release
  // covers the whole range 56 to 73, so the textures of both captions go together.
  frames(1);
  EXPECT_FALSE(hud->m_bEvaluation);
  for (int slot = 56; slot <= 73; ++slot) EXPECT_FALSE(loaded(slot)) << slot;
  EXPECT_EQ(hud->m_iCaptionTexture[0][0], 56) << "rows stay: their groups now draw nothing";
}

TEST_F(HudShow, ACaptionOutsideTheTableLoadsNothingButRunsItsTimer) {
  // 8 is one past the last caption. No row is filled and no texture loaded, yet the caption still
  // counts as running.
  hud->showEvaluation(static_cast<SKActionUI::eEvaluation>(8), 1);
  EXPECT_TRUE(hud->m_bEvaluation);
  for (int slot = 56; slot <= 73; ++slot) EXPECT_FALSE(loaded(slot));
  // An index outside the counters reads as 0 on either side of the range.
  EXPECT_EQ(hud->getActionBonusCount(static_cast<SKActionUI::eActionBonus>(7)), 0);
  EXPECT_EQ(hud->getActionBonusCount(static_cast<SKActionUI::eActionBonus>(-1)), 0);
}

TEST_F(HudShow, TheMessageShowsItsRowCountsTheChanceAndEndsWithItsFrames) {
  // Showing the chance message also raises its bonus counter. The danger message further down
  // leaves that counter at 1.
  hud->showMessage(SKActionUI::MESSAGE_CHANCE, 2);
  EXPECT_EQ(hud->getActionBonusCount(SKActionUI::ACTION_BONUS_CHANCE), 1);
  EXPECT_TRUE(loaded(74));
  // The message drawn is a 148 x 28 piece of slot 74 at double size, 296 x 56. Chance is taken
  // from row 28 of the texture and danger from row 0.
  EXPECT_EQ(lines(drawFrame(), "slot 74"),
            (std::vector<std::string>{
                hudtest::rect(92, 132, 296, 56, 74, 0, 28, 148, 28, 255, 255, 255, 255, 1, 1)}));
  hud->setLose(true);
  EXPECT_TRUE(lines(drawFrame(), "slot 74").empty()) << "not while the hunt is lost";
  hud->setLose(false);
  hud->showMessage(SKActionUI::MESSAGE_DANGER, 2);
  EXPECT_EQ(hud->getActionBonusCount(SKActionUI::ACTION_BONUS_CHANCE), 1);
  EXPECT_EQ(lines(drawFrame(), "slot 74"),
            (std::vector<std::string>{
                hudtest::rect(92, 132, 296, 56, 74, 0, 0, 148, 28, 255, 255, 255, 255, 1, 1)}));
  // Drawing in between has used up none of the message's two frames: it outlives the first and
  // ends on the second, which also releases slot 74.
  frames(1);
  EXPECT_TRUE(hud->m_bMessage);
  frames(1);
  EXPECT_FALSE(hud->m_bMessage);
  EXPECT_FALSE(loaded(74));

  // The monster ends a message by setting its frames to 0.
  hud->showMessage(SKActionUI::MESSAGE_DANGER, 90);
  // With 90 frames still to go, a count of 0 must end the message on the next frame.
  hud->m_iMessageFrame = 0;
  frames(1);
  EXPECT_FALSE(hud->m_bMessage);
}

TEST_F(HudShow, AStampShrinksLandsOnItsEighthFrameHoldsAndFades) {
  hud->showStamp(SKActionUI::STAMP_LARGE, 2);
  std::vector<float> scales;
  std::vector<int> alphas;
  // The values are stored after each frame, so index 6 is the seventh frame and index 7 the
  // eighth.
  for (int f = 0; f < 9; ++f) {
    frames(1);
    scales.push_back(hud->m_fStampScale);
    alphas.push_back(hud->m_iStampAlpha);
  }
  // In double: 3.0 less seven steps of 0.3 is 0.90000027, not yet 0.9.
  EXPECT_EQ(scales[6], 0.90000027f);
  EXPECT_GT(static_cast<double>(scales[6]), 0.9);
  // The next test draws alpha 30 after the first frame; six more steps of 20 give 150 here.
  // Landing then jumps straight to 255.
  EXPECT_EQ(alphas[6], 150);
  EXPECT_EQ(scales[7], 0.9f) << "landed on the eighth frame";
  EXPECT_EQ(alphas[7], 255);
  EXPECT_EQ(scales[8], 1.0f) << "0.9 + 0.3 passes 1.0 at once";
  EXPECT_EQ(sounds(), std::vector<std::string>{"sound se 34 0"});
  EXPECT_EQ(hud->m_iStampState, 2);
  // The two hold frames passed to showStamp run out here and the fade starts. Twelve fade frames
  // leave an alpha of 15, and the thirteenth ends the stamp.
  frames(2);
  EXPECT_EQ(hud->m_iStampState, 3);
  frames(12);  // 255 - 12 x 20 = 15
  EXPECT_TRUE(hud->m_bStamp);
  frames(1);
  EXPECT_FALSE(hud->m_bStamp);
}

TEST_F(HudShow, AStampOfNoFramesStaysAndDrawsCentred) {
  // A frame count of -1 means no time limit: after 60 frames the stamp is still in its hold state.
  // It is centred on the 480 x 320 layout, since 132 + 108 = 240 and 52 + 108 = 160.
  hud->showStamp(SKActionUI::STAMP_FAILED, -1);
  frames(60);
  EXPECT_TRUE(hud->m_bStamp);
  EXPECT_EQ(hud->m_iStampState, 2);
  EXPECT_EQ(lines(drawFrame(), "slot 43"),
            (std::vector<std::string>{
                hudtest::rect(132, 52, 216, 216, 43, 0, 160, 216, 216, 255, 255, 255, 255, 1, 0)}));
  // A stamp shrinking from 3.0: int(304 x 2.7) = 820 wide, centred on 240.
  hud->showStamp(SKActionUI::STAMP_BANNER_LOWER, 5);
  frames(1);
  EXPECT_EQ(lines(drawFrame(), "slot 43"),
            (std::vector<std::string>{
                hudtest::rect(-170, 106, 820, 108, 43, 0, 456, 304, 40, 255, 255, 255, 30, 1, 0)}));
  // 4 is one past the last stamp. The running stamp keeps image 3, set by the call before.
  hud->showStamp(static_cast<SKActionUI::eStamp>(4), 5);
  EXPECT_EQ(hud->m_iStampImage, 3) << "a stamp outside the four is ignored";
}

TEST_F(HudShow, TheAttackFlashWhitensThreeDrawnFramesUnderTheComboCount) {
  // A hit count of 2 brings up the combo count, which gives the flash something that must be drawn
  // over it.
  hunter().hitCount = 2;
  hud->attackFlash(10, 20, 30);  // the colour is stored, not used
  std::vector<bool> white;
  for (int f = 0; f < 4; ++f) {
    frames(1);
    const std::vector<std::string> frame = drawFrame();
    const auto clear = std::find(frame.begin(), frame.end(), "clear mask 3 rgba 255,255,255,255");
    white.push_back(clear != frame.end());
    if (clear != frame.end()) {
      // The distance to the end counts the clear itself, so 3 means exactly two lines come after
      // it.
      EXPECT_EQ(frame.end() - clear, 3) << "only the combo label and its digit follow";
    }
  }
  EXPECT_EQ(white, (std::vector<bool>{true, true, true, false}));
}

TEST_F(HudShow, AFlashBombDazzlesThroughTheHuntsFadeAndKeepsItsOwnPosition) {
  Vector3D where = {1.5f, 0.0f, -2.0f};
  hud->flash(&where, false);
  where.x = 99.0f;  // the caller's vector may be reused at once
  const std::vector<Effect*> live = liveEffects();
  ASSERT_EQ(live.size(), 1u) << "the flash's effect from the pool";
  Effect* effect = live[0];
  EXPECT_EQ(effect->getPositionX(), 1.5f);
  EXPECT_EQ(effect->getPositionY(), 0.0f);
  EXPECT_EQ(effect->getPositionZ(), -2.0f);
  EXPECT_EQ(effect->m_iFigureNumber, 39);
  EXPECT_EQ(effect->m_iActionTableNumber, 35);
  EXPECT_EQ(effect->getScale()->x, 5.0f);
  EXPECT_EQ(effect->getAnimationSpeed(), 1.0f);
  EXPECT_TRUE(effect->isFigureFlagEnable(4));

  // This call differs from the first in both arguments: no damage, and an x of 99. The damage
  // logged later still happens, and at x 1.5, so a bomb thrown during a flash replaces neither the
  // position nor the wish for damage.
  hud->flash(&where, true);  // a second bomb while one runs adds nothing
  EXPECT_EQ(liveEffects().size(), 1u);
  frames(3);
  EXPECT_EQ(fade.m_eMode, Fade::eModeIdle);
  frames(1);
  EXPECT_EQ(fade.m_eMode, Fade::eModeRising) << "on the 4th frame the fade rises";
  EXPECT_EQ(fade.m_iStep, 120);
  // The low byte of the fade's colour is its level: it starts at 0 for the rise and at 255 for the
  // fall.
  EXPECT_EQ(fade.m_uColor & 0xFFu, 0u);
  frames(2);
  EXPECT_EQ(hud->m_iFlashState, 1) << "waiting for the fade";
  // The HUD waits on the fade's mode, so writing idle by hand lets the next frame go on. That one
  // frame both starts the fall and deals the damage.
  fade.m_eMode = Fade::eModeIdle;  // the hunt's fade reached white
  frames(1);
  EXPECT_EQ(fade.m_eMode, Fade::eModeFalling);
  EXPECT_EQ(fade.m_iStep, 20);
  EXPECT_EQ(fade.m_uColor & 0xFFu, 255u);
  EXPECT_EQ(huntlog::starting(huntlog::take(), "monster "),
            std::vector<std::string>{"monster flashDamage(1.5, 0, -2, 1000)"});
  frames(1);
  EXPECT_TRUE(hud->m_bFlash);
  fade.m_eMode = Fade::eModeIdle;
  frames(1);
  EXPECT_FALSE(hud->m_bFlash);
}

TEST_F(HudShow, AFlashWithoutDamageLosesThatFlagToALaterBombAndRunsWithAFullPool) {
  Vector3D elsewhere = {50.0f, 0.0f, 50.0f};
  while (effects->createEffect(&elsewhere, 0, -1, -1) != nullptr) {
  }
  // Taken after the loop because the loop's last call was itself refused. The flash must then add
  // exactly one more refusal.
  const int refused = effects->getRefusedCount();
  Vector3D where = {0.0f, 1.0f, 0.0f};
  hud->flash(&where, true);
  EXPECT_EQ(effects->getRefusedCount(), refused + 1) << "asked for, but the pool was full";
  EXPECT_TRUE(hud->m_bFlash) << "the flash runs without its effect";
  huntlog::clear();
  frames(4);
  fade.m_eMode = Fade::eModeIdle;
  frames(1);
  EXPECT_TRUE(huntlog::starting(huntlog::take(), "monster ").empty()) << "no damage";

  // The first flash is still waiting for its fade to fall. Switching it off by hand lets the next
  // call start a new flash instead of joining the running one.
  hud->m_bFlash = false;
  hud->flash(&where, true);
  hud->flash(&where, false);  // clears the running flash's no-damage flag
  frames(4);
  fade.m_eMode = Fade::eModeIdle;
  frames(1);
  const std::vector<std::string> log = huntlog::starting(huntlog::take(), "monster ");
  // Must stop the test when the log is empty, since back() on an empty vector is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "monster flashDamage(0, 1, 0, 1000)");
}

TEST_F(HudShow, TheHudFadeRisesToOpaqueOnceAndModeOneNeverEnds) {
  // The alpha grows by the step of 100: 200 after two frames, then 300 is held at 255 and the mode
  // returns to 0. The fade is the HUD's own and leaves the hunt's fade object out of it.
  hud->startFade(Fade::eModeRising, 10, 20, 30, 100);
  EXPECT_EQ(hud->getFadeMode(), 2);
  frames(2);
  EXPECT_EQ(hud->m_iFadeAlpha, 200);
  // Empties the drawing record so that drawn() holds only what drawFade adds.
  mceTest_resetRecord();
  hud->drawFade();
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         hudtest::rect(0, 0, 490, 320, 34, 511, 0, 1, 1, 10, 20, 30, 200, 1, 0)}));
  frames(1);
  EXPECT_EQ(hud->m_iFadeAlpha, 255);
  EXPECT_EQ(hud->getFadeMode(), 0);

  hud->startFade(Fade::eModeFalling, 0, 0, 0, 10);
  frames(100);
  EXPECT_EQ(hud->getFadeMode(), 1) << "mode 1 stays until the next startFade";
  mceTest_resetRecord();
  hud->drawFade();
  EXPECT_TRUE(drawn().empty()) << "its alpha stays 0";
}

TEST_F(HudShow, SceneChangesDriveTheHuntsFade) {
  // Kind 1 (the counter camera): white up, then down at the same speed.
  hud->seenChange(40, 1);
  EXPECT_EQ(fade.m_uColor, 0xFFFFFF00u);
  EXPECT_EQ(fade.m_eMode, Fade::eModeRising);
  EXPECT_EQ(fade.m_iStep, 40);
  frames(1);
  EXPECT_EQ(fade.m_eMode, Fade::eModeRising) << "waits for the fade";
  fade.m_eMode = Fade::eModeIdle;
  frames(1);
  EXPECT_EQ(fade.m_eMode, Fade::eModeFalling);
  EXPECT_EQ(fade.m_uColor & 0xFFu, 255u);
  // The HUD is finished as soon as it has started the fall; it does not wait for the fade to end.
  EXPECT_FALSE(hud->m_bSeenChange);

  // Kind 2: black, paused once above the hold level a script chose.
  hud->m_iSceneChangeHoldLevel = 100;
  hud->seenChange(30, 2);
  EXPECT_EQ(fade.m_uColor, 0x00000000u);
  fade.m_uColor = 100;
  frames(1);
  EXPECT_FALSE(fade.m_bPause) << "100 is not above the hold level";
  fade.m_uColor = 101;
  frames(1);
  EXPECT_TRUE(fade.m_bPause);
  EXPECT_FALSE(hud->m_bSeenChange);

  // Another kind starts the fade and does nothing more.
  hud->seenChange(30, 5);
  // For kind 1 an idle fade would start the fall on the next frame. Here the mode stays idle and
  // the scene change stays marked as running.
  fade.m_eMode = Fade::eModeIdle;
  frames(3);
  EXPECT_TRUE(hud->m_bSeenChange);
  EXPECT_EQ(fade.m_eMode, Fade::eModeIdle);
}

}  // namespace
