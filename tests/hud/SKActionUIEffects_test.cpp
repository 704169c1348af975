// The HUD's remaining effects: the screen-edge lines with their colours and
// the line figure's place, the two gauge shakes (the monster's drawing from
// the hunt's generator), the HUD and sprite effects, the trap pings, the
// erase, the help panel, the pause overlay and the weapon button's stored
// colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "hud/Effect2dto3d.h"
#include "tests/hud/HudTestEnvironment.h"
#include "ui/ImageString.h"

namespace {

using hudtest::HudTest;
using hudtest::sheet34;
using hudtest::withPart;

// The recorder keeps adding draws until it is reset, so a test that measures one draw steps its
// frames, calls mceTest_resetRecord and only then draws. figures() returns pointers into the
// records themselves, so they must be read before the next reset.
class HudEffects : public HudTest {
 protected:
  // The figure draws of the record since its last reset.
  std::vector<const mceTestFigureDraw*> figures() const {
    std::vector<const mceTestFigureDraw*> out;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      if (r->kind == MCE_REC_DRAW_FIGURE) out.push_back(&r->figure);
    }
    return out;
  }
  // The line figure's material colour in its last draw.
  uint32_t lineColor() const {
    // The last figure draw is taken as the line figure, because the tests ask right after
    // drawLine. A result of 0 means nothing was drawn: every colour expected here has alpha 255 in
    // its top byte, so the two cannot be confused.
    const std::vector<const mceTestFigureDraw*> f = figures();
    if (f.empty() || f.back()->partCount < 1) return 0;
    return f.back()->parts[0].appearance.color[1];
  }
};

TEST_F(HudEffects, LinesPulseThroughTheirFourFrameCounterUntilTheirFramesRunOut) {
  hud->showLine(6, 2);
  std::vector<int> alphas;
  for (int f = 0; f < 7; ++f) {
    frames(1);
    mceTest_resetRecord();
    hud->drawLine();
    // The alpha is the low byte of the graphics colour here, while the figure's material colour
    // has it on top. The values fit 30 times a counter that runs 1, 2, 3, 0, 1. A -1 marks a frame
    // without a figure, as distinct from the fourth frame, which still draws with alpha 0.
    alphas.push_back(figures().empty() ? -1 : static_cast<int>(graphics->getColorRGBA() & 255u));
  }
  EXPECT_EQ(alphas, (std::vector<int>{30, 60, 90, 0, 30, -1, -1}))
      << "the duration drops first: 6 frames show 5";
  hud->showLine(4, 2);
  EXPECT_EQ(hud->m_iLineCounter, 0) << "each showLine restarts the counter";

  // The monster ends them by setting their frames to 0.
  hud->m_iLineFrame = 0;
  // Setting the count to 0 is not enough by itself: the flag falls when the HUD next steps.
  frames(1);
  EXPECT_FALSE(hud->m_bLine);
}

// Colours read from the low byte up as red, green, blue, alpha. Kind 2, 0xFF00C8FF, is therefore
// red 255, green 200, blue 0. Kinds without a colour of their own, such as 0 and 9, come out as
// opaque black.
TEST_F(HudEffects, LineColoursByKindAndTint) {
  struct Case {
    int kind;
    uint32_t color;  // the library's number: red in the low byte, alpha 255 on top
  };
  const Case cases[] = {
      {1, 0xFFFFFFFFu}, {2, 0xFF00C8FFu}, {3, 0xFF0000FFu}, {4, 0xFFFF4000u},
      {5, 0xFF0000FFu}, {0, 0xFF000000u}, {9, 0xFF000000u},
  };
  for (const Case& c : cases) {
    hud->showLine(30, c.kind);
    frames(1);
    mceTest_resetRecord();
    hud->drawLine();
    EXPECT_EQ(lineColor(), c.color) << "kind " << c.kind;
  }
  // A tint wins while it lasts, and draws the lines even when they are over.
  hud->m_iLineFrame = 0;
  // The tint's own count also drops before the draw, so 2 frames give one visible frame and the
  // second draws nothing. Its red 10, green 20 and blue 30 become 0x0A, 0x14 and 0x1E from the low
  // byte up.
  hud->changeLineColor(2, 10, 20, 30);
  frames(1);
  mceTest_resetRecord();
  hud->drawLine();
  EXPECT_EQ(lineColor(), 0xFF1E140Au);
  frames(1);
  mceTest_resetRecord();
  hud->drawLine();
  EXPECT_TRUE(figures().empty());
  // Not while the hunt is lost.
  hud->showLine(30, 1);
  // The line still has almost all of its 30 frames, so the empty record can only come from the
  // lost state.
  hud->setLose(true);
  frames(1);
  mceTest_resetRecord();
  hud->drawLine();
  EXPECT_TRUE(figures().empty());
}

// The two cameras look from different places in different directions, so the figure's position
// tells which one was used. It stands 4.4 from the eye along the view: 1 + 4.4 = 5.4 for the hunt
// camera, and 4.4 x 0.7071 = 3.11127 on both y and z for the replay camera.
TEST_F(HudEffects, TheLineFigureStandsInFrontOfTheCameraInUse) {
  camera->m_eye->x = 1.0f;
  camera->m_eye->y = 2.0f;
  camera->m_eye->z = 3.0f;
  camera->m_lookAt->x = 11.0f;  // looking along +x
  camera->m_lookAt->y = 2.0f;
  camera->m_lookAt->z = 3.0f;
  replayCamera->m_eye->x = 0.0f;
  replayCamera->m_eye->y = 0.0f;
  replayCamera->m_eye->z = 0.0f;
  replayCamera->m_lookAt->x = 0.0f;  // up and ahead along +z at 45 degrees
  replayCamera->m_lookAt->y = 10.0f;
  replayCamera->m_lookAt->z = 10.0f;
  hud->showLine(30, 1);
  frames(1);
  drawFrame();
  Effect2dto3d* figure = hud->m_lineFigure;
  EXPECT_FLOAT_EQ(figure->getPositionX(), 5.4f);
  EXPECT_FLOAT_EQ(figure->getPositionY(), 2.0f);
  EXPECT_FLOAT_EQ(figure->getPositionZ(), 3.0f);
  // +x is a quarter turn from +z: -(0.75 x 360); no pitch.
  EXPECT_EQ(figure->getRotateY(), -270.0f);
  EXPECT_EQ(figure->getRotateX(), 0.0f);
  EXPECT_EQ(figures().size(), 1u);

  // No frame is stepped in between, so the figure is placed anew by the draw itself. The -0.0f
  // below compares equal to 0.0f, so the sign of the zero is not checked.
  hud->draw(true);  // the replay view
  EXPECT_FLOAT_EQ(figure->getPositionY(), 3.1112699f);
  EXPECT_FLOAT_EQ(figure->getPositionZ(), 3.1112699f);
  EXPECT_EQ(figure->getRotateY(), -0.0f);
  EXPECT_EQ(figure->getRotateX(), 315.0f) << "an eighth of a turn up: 0.875 of a turn";
  EXPECT_EQ(figure->getRotateZ(), 0.0f);
}

// Slot 18 is cleared only when showLine gets no kind and the kind left by the call before is 1.
// The second half repeats the call after kind 4, and the timer keeps its 40.
TEST_F(HudEffects, ShowLineWithoutAKindClearsTheMonstersTimerForKindOne) {
  monster->setTimerSlot(18, 40);
  hud->showLine(15, 1);
  EXPECT_EQ(monster->getTimerSlot(18), 40) << "not with a kind given";
  hud->showLine(15);
  EXPECT_EQ(monster->getTimerSlot(18), 0);
  EXPECT_EQ(hud->m_iLineKind, 1);
  monster->setTimerSlot(18, 40);
  hud->showLine(15, 4);
  hud->showLine(15);
  EXPECT_EQ(monster->getTimerSlot(18), 40);
}

TEST_F(HudEffects, TheGaugeShakeMovesThePanelOnEvenFramesOnly) {
  hud->shakeGauge(12);
  std::vector<int> panelY;
  for (int f = 0; f < 5; ++f) {
    frames(1);
    const std::vector<std::string> panel = withPart(drawFrame(), "src 80,0 256x80");
    ASSERT_EQ(panel.size(), 1u);
    // The y is the number after the first comma of the draw's text; stoi stops at the blank behind
    // it. The panel rests at 240, and the shake adds 11 on frame 2 and 10 on frame 4, the
    // amplitude left by then.
    panelY.push_back(std::stoi(panel[0].substr(panel[0].find(',') + 1)));
  }
  EXPECT_EQ(panelY, (std::vector<int>{240, 251, 240, 250, 240}));
  // Five frames have run in the loop, so this makes 24, which is 12 drops at two frames each.
  frames(19);
  EXPECT_FALSE(hud->m_bGaugeShake) << "12 drops of one every second frame";
}

TEST_F(HudEffects, TheMonsterGaugeShakeDrawsTwoNumbersAFrameForItsFortyFrames) {
  // This generator mirrors the hunt's and must be advanced in the same order, x before y. One
  // number more or less on either side would put all later frames out of step.
  Random expected(12345);
  hud->createEffect(SKActionUI::UI_EFFECT_DIVISION_BURST, 190, 12);
  EXPECT_TRUE(hud->m_bMonsterHpShake);
  EXPECT_EQ(hud->m_iMonsterHpShakeAmplitude, 7);
  EXPECT_TRUE(hud->m_bWeaponBackFlash) << "the weapon button's back flashes red";
  EXPECT_EQ(hud->m_iWeaponBackFlashR, 255);
  EXPECT_EQ(hud->m_iWeaponBackR, 0);
  int dx = 0, dy = 0;
  for (int f = 1; f <= 40; ++f) {
    frames(1);
    // The low two bits give 0 to 3, so each offset lies between -1 and 2 and leans to the right
    // and down. Two separate statements fix the order of the two draws.
    dx = (expected.nextS32() & 3) - 1;
    dy = (expected.nextS32() & 3) - 1;
    ASSERT_EQ(hud->m_iMonsterHpShakeX, dx) << "frame " << f;
    ASSERT_EQ(hud->m_iMonsterHpShakeY, dy) << "frame " << f;
    if (f == 3) {
      // The amplitude drops on odd counts: 6, 6, 5.
      EXPECT_EQ(hud->m_iMonsterHpShakeAmplitude, 5);
      const std::vector<std::string> gauge = withPart(drawFrame(), "src 168,296 184x32");
      ASSERT_EQ(gauge.size(), 1u);
      // The offset is multiplied by the current amplitude. With 5 on this frame, the gauge's x can
      // run from 131 to 146 and its y from -5 to 10.
      EXPECT_EQ(gauge[0], sheet34(136 + 5 * dx, 5 * dy, 184, 32, 168, 296, 184, 32));
    }
  }
  EXPECT_FALSE(hud->m_bMonsterHpShake);
  frames(20);
  // Nothing else of the HUD draws from the hunt's generator.
  EXPECT_EQ(random.nextS32(), expected.nextS32());
}

// The position given is the centre of the effect: at 84 wide, 164 - 42 = 122 and 308 - 42 = 266
// are the corner that is drawn.
TEST_F(HudEffects, HudEffectsStepThroughTheirFramesAndASixthFindsNoRecord) {
  hud->createEffect(SKActionUI::UI_EFFECT_STOCK_SPENT, 164, 308);
  frames(3);  // frame 3: 84 wide, alpha 180
  std::vector<std::string> drawn = withPart(drawFrame(), "src 456,216 56x56");
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       sheet34(122, 266, 84, 84, 456, 216, 56, 56, 180, 255, 255, 255, 2)}));
  frames(5);
  EXPECT_FALSE(hud->m_effects[0].active) << "eight frames of one step";

  // The first effect has ended and freed its record, so these five bursts fill the table up to
  // index 4.
  for (int i = 0; i < 5; ++i) hud->createEffect(SKActionUI::UI_EFFECT_DIVISION_BURST, 190, 12);
  frames(1);
  EXPECT_EQ(hud->m_effects[4].frame, 0) << "two HUD frames an animation frame";
  // The earlier bursts have set this flag, so it is cleared by hand to show whether the sixth call
  // gets as far as starting a shake.
  hud->m_bMonsterHpShake = false;
  hud->createEffect(SKActionUI::UI_EFFECT_DIVISION_BURST, 190, 12);
  EXPECT_FALSE(hud->m_bMonsterHpShake) << "no free record: not even the shake";
  hud->createEffect(static_cast<SKActionUI::eUIEffect>(2), 0, 0);
  hud->createEffect(static_cast<SKActionUI::eUIEffect>(-1), 0, 0);
  drawn = withPart(drawFrame(), "src 312,272 24x24");
  ASSERT_EQ(drawn.size(), 5u + 3u) << "five bursts and the monster's three division icons";
  // With the one frame above, the bursts have now had 16 HUD frames, or eight animation frames of
  // two.
  frames(15);
  for (const SKActionUI::UIEffect& e : hud->m_effects) EXPECT_FALSE(e.active);
}

TEST_F(HudEffects, SpriteEffectsStepRightAndIdleRecordsStillDraw) {
  // The sprite is centred on (100, 50), so its 20x10 rectangle starts at (90, 45). The last two
  // numbers are 2 frames a step and 3 steps, which gives six frames of life. The final step still
  // moves it: 100 + 3 x 16 = 148, drawn from 138.
  hud->createEffect(100, 50, 20, 10, 200, 300, 16, 8, 300, 2, 3);
  frames(1);
  std::vector<std::string> sprites = withPart(drawFrame(), "src 200,300 16x8");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0], sheet34(90, 45, 20, 10, 200, 300, 16, 8, 44, 255, 255, 255, 2))
      << "alpha 300: its low byte";
  frames(1);
  EXPECT_EQ(hud->m_spriteEffects[0].x, 116) << "every 2 frames x grows by the source width";
  frames(3);
  EXPECT_TRUE(hud->m_spriteEffects[0].active);
  frames(1);
  EXPECT_FALSE(hud->m_spriteEffects[0].active) << "three steps";
  sprites = withPart(drawFrame(), "src 200,300 16x8");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0], sheet34(138, 45, 20, 10, 200, 300, 16, 8, 44, 255, 255, 255, 2))
      << "the idle record draws with what it last held";
}

TEST_F(HudEffects, TrapIconsPingTwiceAndIgnoreIndexesOutsideTheTable) {
  hud->showTrapIcon(4, 0.0f, 0.0f);  // from a damaged co-op record
  hud->showTrapIcon(-1, 0.0f, 0.0f);
  for (const SKActionUI::TrapIcon& icon : hud->m_trapIcons) EXPECT_FALSE(icon.shown);
  // Each ping takes ten frames. The alpha of 75 after nine fits 255 less 9 steps of 20, and the
  // tenth frame starts the second ping at 255 again instead of going on down.
  hud->showTrapIcon(1, 35.0f, -70.0f);
  frames(9);
  EXPECT_EQ(hud->m_trapIcons[1].size, 8);
  EXPECT_EQ(hud->m_trapIcons[1].alpha, 75);
  frames(1);
  EXPECT_TRUE(hud->m_trapIcons[1].secondPing);
  EXPECT_EQ(hud->m_trapIcons[1].alpha, 255);
  frames(9);
  EXPECT_TRUE(hud->m_trapIcons[1].shown);
  frames(1);
  EXPECT_FALSE(hud->m_trapIcons[1].shown);
}

// The panel is back at its usual place while the counter still holds 21, so the counter alone must
// not move it; the erase flag decides.
TEST_F(HudEffects, TheEraseCountsToTwentyOneAndShowUIKeepsTheCounter) {
  hud->eraseUI(40, 10);
  frames(25);
  EXPECT_TRUE(hud->m_bEraseDone);
  EXPECT_EQ(hud->m_iEraseCounter, 21);
  hud->showUI();
  EXPECT_FALSE(hud->m_bErase);
  EXPECT_EQ(hud->m_iEraseCounter, 21);
  EXPECT_EQ(withPart(drawFrame(), "src 80,0 256x80"),
            (std::vector<std::string>{sheet34(80, 240, 256, 80, 80, 0, 256, 80)}))
      << "shown again at once";
  hud->eraseUI(40, 10);
  EXPECT_EQ(hud->m_iEraseCounter, 0) << "a later erase slides again from 0";
}

TEST_F(HudEffects, TheHelpPanelShowsItsThreeLines) {
  hud->setHelpText("Tap to attack", "Swipe to roll", "Hold to guard");
  // The second call replaces all three lines of the first, which must not show up among the texts
  // below.
  hud->setHelpText("Aim for the head", "Roll away from the tail", "Heal below half");
  hud->m_bHelpPanel = true;
  const std::vector<std::string> panel = withPart(drawFrame(), "slot 44");
  EXPECT_EQ(panel, (std::vector<std::string>{hudtest::rect(0, 224, 480, 96, 44, 0, 392, 480, 96,
                                                           255, 255, 255, 255, 1, 0)}));
  ASSERT_EQ(texts().size(), 4u) << "the name, then the three lines";
  const char* const lines[3] = {"Aim for the head", "Roll away from the tail", "Heal below half"};
  for (int i = 0; i < 3; ++i) {
    const hudtest::HostText& t = texts()[1 + i];
    EXPECT_EQ(t.text, lines[i]);
    EXPECT_EQ(t.x, 16) << "left-aligned, 6 in from x 10";
    EXPECT_EQ(t.y, 250 + 20 * i) << "the middle of each 20-high line";
    EXPECT_EQ(t.size, 18);
    EXPECT_EQ(t.horizontal, 1);
  }
  EXPECT_TRUE(hud->m_helpLines[0]->m_sFont == "Helvetica-Bold");
}

// Steps of 20 are held at both ends: 135 - 20 = 115 becomes 120, and 240 + 20 = 260 becomes 255.
// Only the second sprite takes this level as its alpha; the dark sheet behind it stays at 150.
TEST_F(HudEffects, ThePauseOverlayPulsesBetween120And255) {
  hud->pause();
  std::vector<int> levels;
  for (int f = 0; f < 16; ++f) {
    hud->motion_pause();
    levels.push_back(hud->m_iPauseAlpha);
  }
  EXPECT_EQ(levels, (std::vector<int>{235, 215, 195, 175, 155, 135, 120, 140, 160, 180, 200, 220,
                                      240, 255, 235, 215}));
  mceTest_resetRecord();
  hud->drawPause();
  EXPECT_EQ(drawn(),
            (std::vector<std::string>{sheet34(0, 0, 480, 320, 480, 8, 2, 2, 150, 75, 75, 75),
                                      sheet34(188, 148, 104, 24, 405, 185, 104, 24, 215)}));
}

TEST_F(HudEffects, TheWeaponButtonsColoursAreKeptAndMovedButNeverDrawn) {
  hud->changeWeaponIconColor(255, 83, 83);
  EXPECT_TRUE(hud->m_bWeaponIconColorChange);
  EXPECT_EQ(hud->m_iWeaponIconTargetG, 83);
  hud->setWeaponIconBackColor(1, 2, 3);
  EXPECT_EQ(hud->m_iWeaponBackB, 3);
  // The flash starts from 0 and not from the colour set just before: green reaches 240 after 12
  // frames, where a start from 2 would give 242.
  hud->flashWeaponIconBack(0, 255, 0);
  EXPECT_EQ(hud->m_iWeaponBackR, 0);
  frames(12);  // green 20 a frame: 240 after 12, there after 13
  EXPECT_EQ(hud->m_iWeaponBackG, 240);
  EXPECT_EQ(hud->m_iWeaponBackFlashState, 0);
  frames(1);
  EXPECT_EQ(hud->m_iWeaponBackFlashState, 1);
  // The way back takes 13 frames too: 12 steps bring 255 down to 15, which is within 20 of 0 and
  // lands there.
  frames(13);
  EXPECT_EQ(hud->m_iWeaponBackG, 0);
  EXPECT_EQ(hud->m_iWeaponBackFlashState, 2);

  hud->recoverSharpness();
  frames(21);
  EXPECT_TRUE(hud->m_bSharpnessRecovered);
  frames(1);
  EXPECT_FALSE(hud->m_bSharpnessRecovered);
}

}  // namespace
