// Buttons driven the way a screen drives them: scripted touches through the
// touch manager, a first tap selecting and a second deciding, and what each
// state draws (the selected look, the glow and its pulse, icons, digits and
// the item labels), down to the stand-in's record and the host's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchManager.h"
#include "tests/ui/UiTestEnvironment.h"
#include "ui/LevelSelectButton.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"
#include "ui/StageSelectButton.h"

namespace {

using uitest::abgr;
using uitest::Drawn;
using uitest::HostText;

// Fixture that plays the part of a screen. In these tests the buttons hold state and draw, while
// the fixture decides from the touch manager which one was hit and moves the states on. Tests that
// only look at drawing skip the touches and set the state directly.
class Buttons : public uitest::UiTest {
 protected:
  // The normal look is cut from (0, 216) and the second rectangle from (152, 216), both at the
  // drawn size, so without animation nothing is scaled. A plain button swaps to the second
  // rectangle when selected; a menu button uses it as its glow. That is why sx tells the two apart
  // in the expectations.
  void prepare(NormalButton& button, int x, int y, int w = 152, int h = 48) {
    button.setGraphics(screen);
    button.setTextureNum(0);
    button.setDrawRect(x, y, w, h);
    button.setClipRect(0, 216, w, h);
    button.setClipRectSelect(152, 216, w, h);
  }
  // One frame of a screen's logic: the touch update, then every button whose
  // touch rectangle saw a new touch advances and the others go normal.
  void screenFrame(const std::vector<NormalButton*>& buttons) {
    // The touch update has to come before the rectangle queries, or a touch just begun would not
    // yet count as new.
    loop();
    NormalButton* tapped = nullptr;
    for (NormalButton* b : buttons) {
      if (touches()->isTouchOnceInRect(b->getTouchX(), b->getTouchY(), b->getTouchW(),
                                       b->getTouchH())) {
        // Where rectangles share an edge, the later button in the list wins. Buttons at x 88 and
        // 240, both 152 wide, both contain x = 240.
        tapped = b;
      }
    }
    // A frame without a hit leaves the states alone. Without this return, the release frame of a
    // tap, or a tap beside the buttons, would reset a selection before the second tap could decide
    // it.
    if (tapped == nullptr) return;
    for (NormalButton* b : buttons) {
      if (b == tapped) {
        b->setNextState();
      } else {
        b->setNormalState();
      }
    }
  }
  // One tap takes two frames, press and release. The release frame lets the next touchBegin count
  // as a new touch, so two calls at the same point select and then decide.
  void tap(const std::vector<NormalButton*>& buttons, int x, int y) {
    touchBegin(x, y);
    screenFrame(buttons);
    touchEnd(x, y);
    screenFrame(buttons);
  }
  // The buttons have no virtual operations: each kind draws with its own.
  template <class Button>
  std::vector<Drawn> drawButton(Button& b) {
    // texts() reports the same frame as the rectangles returned here, so a test can read the
    // labels right after this call.
    drawFrame([&] { b.draw(); });
    return drawn();
  }
  std::vector<Drawn> drawMenu(MenuButton& b) {
    drawFrame([&] { b.draw(); });
    return drawn();
  }
};

TEST_F(Buttons, AFirstTapSelectsASecondDecidesAndAnotherButtonTakesOver) {
  NormalButton yes, no;
  prepare(yes, 88, 180);
  prepare(no, 240, 180);
  const std::vector<NormalButton*> both = {&yes, &no};

  tap(both, 100, 200);
  EXPECT_TRUE(yes.IsSelectState());
  EXPECT_TRUE(no.IsNormalState());
  tap(both, 100, 200);
  EXPECT_TRUE(yes.IsDecideState());
  tap(both, 100, 200);
  EXPECT_TRUE(yes.IsDecideState()) << "decide is final";

  // The rectangles include their far edges: (392, 228) is the last point of
  // the second button, (393, 228) is outside both.
  tap(both, 393, 228);
  EXPECT_TRUE(yes.IsDecideState());
  EXPECT_TRUE(no.IsNormalState());
  tap(both, 392, 228);
  EXPECT_TRUE(no.IsSelectState());
  // Decide is final for setNextState, but setNormalState still ends it when another button is hit.
  EXPECT_TRUE(yes.IsNormalState());
  // A held finger is not a new touch.
  touchBegin(300, 200);
  screenFrame(both);
  EXPECT_TRUE(no.IsDecideState());
  screenFrame(both);
  screenFrame(both);
  EXPECT_TRUE(no.IsDecideState());
  touchEnd(300, 200);
  screenFrame(both);
}

TEST_F(Buttons, TouchRectanglesWidenByTheMarginsAndIgnoreTheAnimation) {
  NormalButton arrow;
  prepare(arrow, 300, 125, 24, 48);
  arrow.m_iTouchMarginX = 5;
  // A slide of 40 and an expansion are running while the rectangle is read. The margin alone
  // changes it: x is 300 - 5 = 295 and the width 24 + 2 x 5 = 34, while y and the height keep
  // their values.
  arrow.setMotionSlide(Image::SLIDE_IN_FROM_PLUS, 40, 0);
  arrow.setMotionExpand(Image::EXPAND_SHRINK_IN, 1.0f);
  arrow.startAnimation(5);
  EXPECT_EQ(arrow.getTouchX(), 295);
  EXPECT_EQ(arrow.getTouchY(), 125);
  EXPECT_EQ(arrow.getTouchW(), 34);
  EXPECT_EQ(arrow.getTouchH(), 48);
  // One point left of the widened edge misses. The last tap below, at (329, 173), is the far
  // corner, 295 + 34 and 125 + 48, and still hits.
  tap({&arrow}, 294, 130);
  EXPECT_TRUE(arrow.IsNormalState());
  tap({&arrow}, 295, 130);
  EXPECT_TRUE(arrow.IsSelectState());
  tap({&arrow}, 329, 173);
  EXPECT_TRUE(arrow.IsDecideState());
}

TEST_F(Buttons, OnTheDoubledDisplayTouchesMeetTheDoubledRectangles) {
  // The engine is restarted at twice the layout size, so the touch points below are in display
  // pixels while prepare still takes layout units.
  stop();
  start(960, 640);
  NormalButton yes;
  prepare(yes, 88, 180);
  tap({&yes}, 175, 359);  // 87.5, 179.5 in the layout: outside
  EXPECT_TRUE(yes.IsNormalState());
  tap({&yes}, 176, 360);
  EXPECT_TRUE(yes.IsSelectState());
  const std::vector<Drawn> d = drawButton(yes);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].x, 176);
  EXPECT_EQ(d[0].y, 360);
  EXPECT_EQ(d[0].w, 304);
  // Only the destination doubles, 88 to 176 and 152 to 304; the source rectangle stays in texture
  // pixels.
  EXPECT_EQ(d[0].sx, 152.0f);
}

TEST_F(Buttons, TheSelectedLookOfANormalButtonKeepsItsSizeAndTheLabelFollows) {
  NormalButton button;
  prepare(button, 88, 180);
  button.setString("OK");
  button.setMotionSlide(Image::SLIDE_IN_FROM_PLUS, 12, 0);
  button.setMotionFade(Image::FADE_IN, 1.0f);
  button.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  button.startAnimation(5);
  button.motion();
  // Offset 12 + 12 / -6 = 10; factor 0.2; scale 1/6.
  std::vector<Drawn> d = drawButton(button);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].w, 25);  // trunc(152 / 6)
  // Scaling is about the centre: (152 - 25) / 2 = 63.5, cut to 63, is added to the slide of 10.
  EXPECT_EQ(d[0].x, 88 + 10 + 63);
  EXPECT_EQ(d[0].sx, 0.0f);
  // 255 x 0.2 = 51. The normal look records the alpha it drew with.
  EXPECT_EQ(button.m_iLastAlpha, 51);

  button.setSelectState();
  d = drawButton(button);
  ASSERT_EQ(d.size(), 1u);
  // The selected look ignores the scale of 1/6 but keeps the slide, 88 + 10, and the fade, 51. Its
  // label still shrinks with the animation, from 18 to 3.
  EXPECT_EQ(d[0].x, 98);
  EXPECT_EQ(d[0].y, 180);
  EXPECT_EQ(d[0].w, 152);
  EXPECT_EQ(d[0].h, 48);
  EXPECT_EQ(d[0].sx, 152.0f);
  EXPECT_EQ(d[0].sy, 216.0f);
  EXPECT_EQ(d[0].alpha(), 51);
  EXPECT_EQ(d[0].blendMode, uitest::kBlendAlpha);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "OK");
  EXPECT_EQ(texts()[0].x, 88 + 76 + 10);
  EXPECT_EQ(texts()[0].size, 3);  // trunc(18 / 6)
  EXPECT_EQ(texts()[0].alpha, 51);

  button.setDecideState();
  // 7 is a marker no fade here would give, so finding it unchanged after the draw shows that
  // nothing was written.
  button.m_iLastAlpha = 7;
  d = drawButton(button);
  EXPECT_EQ(d[0].sx, 152.0f);
  EXPECT_EQ(button.m_iLastAlpha, 7) << "the selected look does not note its alpha";
}

TEST_F(Buttons, AMenuButtonKeepsItsScaledSpriteAndAddsTheGlowWhenSelected) {
  MenuButton button(MenuButton::ITEM_TYPE_PLAIN);
  prepare(button, 88, 180);
  button.setString("YES", 1024);
  // The start animation of a dialog's buttons: both grow and fade in.
  button.resetAnimation();
  button.setMotionFade(Image::FADE_IN, 1.0f);
  button.setEffectMotionFade(Image::FADE_IN, 1.0f);
  button.setMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  button.setEffectMotionExpand(Image::EXPAND_GROW_IN, 1.0f);
  button.startAnimation(5);
  // Drawn before the first motion(), so both the growth and the fade are still at 0.
  std::vector<Drawn> d = drawMenu(button);
  ASSERT_EQ(d.size(), 1u) << "no glow while normal";
  EXPECT_EQ(d[0].w, 0);
  EXPECT_EQ(d[0].alpha(), 0);

  button.setSelectState();
  button.motion();
  d = drawMenu(button);
  ASSERT_EQ(d.size(), 2u);
  // Both the sprite and the glow at scale 1/6 and factor 0.2.
  for (const Drawn& r : d) {
    // The shrunken width moves the sprite in by 63, as for a normal button, but here the selected
    // state does not bring back the full size.
    EXPECT_EQ(r.x, 88 + 63);
    EXPECT_EQ(r.y, 180 + 20);  // 48 / 6 = 8 high: (8 - 48) / 2 = -20
    EXPECT_EQ(r.w, 25);
    EXPECT_EQ(r.h, 8);
    EXPECT_EQ(r.alpha(), 51);
  }
  // The sprite keeps its normal cell when selected. The selected look comes from the second
  // rectangle, laid over it with additive blending.
  EXPECT_EQ(d[0].sx, 0.0f);
  EXPECT_EQ(d[0].blendMode, uitest::kBlendAlpha);
  EXPECT_EQ(d[1].sx, 152.0f);
  EXPECT_EQ(d[1].blendMode, uitest::kBlendAdd);

  // With the motion() above this makes six, and six steps of 1/6 bring the scale to full size.
  // startAnimation(5) therefore needs one more motion than its count for the expansion to finish.
  for (int frame = 2; frame <= 6; ++frame) button.motion();
  d = drawMenu(button);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1].w, 152);
  EXPECT_EQ(d[1].alpha(), 255);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].text, "YES");
}

TEST_F(Buttons, TheGlowPulsesFromFullToFortyPercentAndBackEveryTwentyFrames) {
  MenuButton button(MenuButton::ITEM_TYPE_PLAIN);
  prepare(button, 88, 180);
  button.setSelectState();
  button.resetAnimation();
  // The fade is given to the effect alone, so the button's own alpha is untouched. The amount is
  // how much is taken away: 1 - 0.6 leaves 0.4 at the lowest.
  button.setEffectMotionFade(Image::FADE_OUT, 0.6f);
  button.setMotionLoop(true);
  button.startAnimation(20);
  // 0.6 / 19 a frame: 1 - 0.031578947 gives 246, then 238, ..., 174 at ten.
  const int expected[] = {246, 238, 230, 222, 214, 206, 198, 190, 182, 174};
  for (int frame = 1; frame <= 10; ++frame) {
    button.motion();
    const std::vector<Drawn> d = drawMenu(button);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].alpha(), expected[frame - 1]) << "frame " << frame;
    EXPECT_EQ(d[0].alpha(), 255) << "the button itself stays opaque";
  }
  for (int frame = 11; frame <= 20; ++frame) button.motion();
  EXPECT_EQ(drawMenu(button)[1].alpha(), 255) << "back to full on the twentieth";
  // Frame 21 repeats frame 1, so the loop is exactly twenty frames long.
  button.motion();
  EXPECT_EQ(drawMenu(button)[1].alpha(), 246);
}

TEST_F(Buttons, TheChosenButtonSwellsAndItsGlowDoublesAtTheEnd) {
  MenuButton button(MenuButton::ITEM_TYPE_PLAIN);
  prepare(button, 88, 180);
  // The glow is drawn for the decide state as well as for the select state.
  button.setDecideState();
  button.resetAnimation();
  // The button and its glow grow by different amounts, 0.16 and 1.0, over the same frames.
  button.setMotionExpand(Image::EXPAND_GROW_OUT, 0.16f);
  button.setEffectMotionFade(Image::FADE_OUT, 1.0f);
  button.setEffectMotionExpand(Image::EXPAND_GROW_OUT, 1.0f);
  button.setMotionFade(Image::FADE_OUT, 1.0f);
  button.startAnimation(5);
  button.motion();
  // Glow: scale 1 + 1/6 gives trunc(177.33) = 177, alpha 1 - 1/4.
  std::vector<Drawn> d = drawMenu(button);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1].w, 177);
  EXPECT_EQ(d[1].x, 88 - 12);  // (177 - 152) / 2 = 12
  // A fade out over 5 frames moves by 1/4 a frame, where a fade in moved by 1/5: 0.75 x 255 =
  // 191.25, cut to 191.
  EXPECT_EQ(d[1].alpha(), 191);
  for (int frame = 2; frame <= 6; ++frame) button.motion();
  // Six single-precision steps of 1/6 from 1 come to 1.9999998, just short
  // of twice: trunc(152 x 1.9999998) is 303.
  d = drawMenu(button);
  EXPECT_EQ(d[1].w, 303) << "about twice the size";
  EXPECT_EQ(d[1].x, 88 - 75);
  // Both fades reach 0 after four steps and stay there while the expansion goes on to its sixth.
  EXPECT_EQ(d[1].alpha(), 0);
  EXPECT_EQ(d[0].alpha(), 0);
}

TEST_F(Buttons, AGlowFadeOverOneFrameOfNothingDrawsTransparent) {
  MenuButton button(MenuButton::ITEM_TYPE_PLAIN);
  prepare(button, 88, 180);
  button.setSelectState();
  // The step divides by the frame count less one, which is 0 here, and the amount is 0 too. The
  // result pinned down is a transparent glow, not the opaque one that a fade by nothing might
  // suggest.
  button.setEffectMotionFade(Image::FADE_OUT, 0.0f);
  button.startAnimation(1);
  button.motion();
  const std::vector<Drawn> d = drawMenu(button);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1].alpha(), 0);
  EXPECT_EQ(button.m_fEffectAlpha, 0.0f);
}

TEST_F(Buttons, IconsAreCutFromTheirCellsAndTakeTheLowByteOfTheirAlpha) {
  // Each entry is an icon id and its cell's x and y. Cells are 24 apart, but the ids do not run
  // through the sheet in one order, so the entries sit at the ends of runs: 11 to 22 span x 0 to
  // 264 at y 160, and 36 continues at x 336 of the row y 184.
  const int cells[][3] = {{1, 0, 232},    {3, 48, 232}, {8, 168, 232},  {9, 288, 160},
                          {10, 312, 160}, {11, 0, 160}, {22, 264, 160}, {23, 0, 184},
                          {34, 264, 184}, {35, 0, 208}, {36, 336, 184}, {37, 360, 184}};
  for (const auto& c : cells) {
    // -1 is no cell coordinate, so an output left unwritten would show.
    int x = -1, y = -1;
    MenuButton::iconCell(c[0], &x, &y);
    EXPECT_EQ(x, c[1]) << "icon " << c[0];
    EXPECT_EQ(y, c[2]) << "icon " << c[0];
  }

  MenuButton row(MenuButton::ITEM_TYPE_ITEM);
  prepare(row, 40, 100, 208, 32);
  row.setIcon(1, MenuButton::eIconID(3));
  // The red value is cut to its low byte too: 0x110 becomes 0x10.
  row.setIconColor(0x110, 20, 30, 300);  // 300 keeps its low byte, 44
  std::vector<Drawn> d = drawMenu(row);
  ASSERT_EQ(d.size(), 2u);
  // The icon sits at (x + 4, y + 8) of the row.
  EXPECT_EQ(d[1].x, 44);
  EXPECT_EQ(d[1].y, 108);
  EXPECT_EQ(d[1].w, 24);
  EXPECT_EQ(d[1].h, 24);
  EXPECT_EQ(d[1].sx, 48.0f);
  EXPECT_EQ(d[1].sy, 232.0f);
  EXPECT_EQ(d[1].textureSerial, serialOf(screen, 1));
  EXPECT_EQ(d[1].color, abgr(0x10, 20, 30, 44));
  row.setIconColor(255, 255, 255, -5);
  // The low byte of -5 would be 251, so a negative alpha is caught before the cut.
  EXPECT_EQ(drawMenu(row)[1].alpha(), 0) << "a negative product gives 0";
  row.setIconSKColor(Image::SKCOLOR_GREEN);
  EXPECT_EQ(drawMenu(row)[1].color, abgr(112, 200, 136, 255));
  // The icon does not scale with the row.
  row.m_fScaleX = row.m_fScaleY = 0.5f;
  d = drawMenu(row);
  EXPECT_EQ(d[1].w, 24);
  EXPECT_EQ(d[1].x, 44);
}

TEST_F(Buttons, NumbersShowTwoOverlappingDigitsFromTheIconSheet) {
  struct Case {
    int number;
    std::vector<int> xs;       // where digits are drawn
    std::vector<float> cells;  // from which cell x
  };
  // Digit n is cut from x = 336 + 10n, so 42 uses 376 and 356. The tens value is not reduced to
  // one digit: 105 gives 10 and 5, hence 436 and 386. Below ten only the units place is drawn, and
  // -1 draws nothing.
  const Case cases[] = {
      {42, {108, 116}, {376, 356}},  {7, {116}, {406}}, {0, {116}, {336}}, {-1, {}, {}},
      {105, {108, 116}, {436, 386}},  // the tens cell from beyond the ten digits
  };
  for (const Case& c : cases) {
    MenuButton button(MenuButton::ITEM_TYPE_PLAIN);
    prepare(button, 88, 180);
    // No icon is drawn, but the call still names the slot the digits are cut from.
    button.setIcon(1, MenuButton::ICON_NONE);
    button.m_iNumber = c.number;
    button.setStrColor(200, 100, 50, 255);
    const std::vector<Drawn> d = drawMenu(button);
    ASSERT_EQ(d.size(), 1 + c.xs.size()) << c.number;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      // The places are x + 20 and x + 28. Digits are 10 wide but 8 apart, so they overlap by 2.
      EXPECT_EQ(d[1 + i].x, c.xs[i]) << c.number;
      EXPECT_EQ(d[1 + i].y, 204);
      EXPECT_EQ(d[1 + i].w, 10);
      EXPECT_EQ(d[1 + i].h, 14);
      EXPECT_EQ(d[1 + i].sx, c.cells[i]) << c.number;
      EXPECT_EQ(d[1 + i].sy, 160.0f);
      // The digits take the label's colour, not the button's.
      EXPECT_EQ(d[1 + i].color, abgr(200, 100, 50, 255));
    }
  }
  // A list row puts the number at (12, 20).
  MenuButton row(MenuButton::ITEM_TYPE_ITEM);
  prepare(row, 40, 100, 208, 32);
  row.setIcon(1, MenuButton::ICON_NONE);
  row.m_iNumber = 12;
  const std::vector<Drawn> d = drawMenu(row);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[1].x, 52);
  EXPECT_EQ(d[1].y, 120);
  EXPECT_EQ(d[2].x, 60);
}

TEST_F(Buttons, ListRowsPlaceTheirFourLabelsAndHideThemTogether) {
  MenuButton row(MenuButton::ITEM_TYPE_ITEM);
  prepare(row, 40, 100, 208, 32);
  row.setFontSize(14);
  row.setString("Iron Sword", 1024);
  row.setStringSub("+2");
  row.setStringPower("120", 2);
  row.setStringPlayerName("Aki");
  row.setStrColor(255, 255, 128, 255);
  drawFrame([&] { row.draw(); });
  // The labels come in a fixed order: main, sub, power, player name. From the row's x of 40 they
  // stand at 6, 166, 192 and 41, and the main one at half the row's height.
  ASSERT_EQ(texts().size(), 4u);
  const HostText& main = texts()[0];
  EXPECT_EQ(main.text, "Iron Sword");
  EXPECT_EQ(main.x, 46);
  EXPECT_EQ(main.y, 116);
  EXPECT_EQ(main.size, 14);
  EXPECT_EQ(main.horizontal, 1);
  EXPECT_EQ(main.vertical, 0);
  EXPECT_EQ(main.blue, 128);
  EXPECT_EQ(texts()[1].x, 206);
  EXPECT_EQ(texts()[2].text, "120");
  EXPECT_EQ(texts()[2].x, 232);
  EXPECT_EQ(texts()[2].horizontal, 2);
  EXPECT_EQ(texts()[3].x, 81);
  // With an icon the main label moves to x + 40; the slide moves them all.
  row.setIcon(1, MenuButton::eIconID(2));
  row.m_iSlideX = 5;
  row.m_iSlideY = -2;
  drawFrame([&] { row.draw(); });
  ASSERT_EQ(texts().size(), 4u);
  // 40 + 40 + 5 = 85. The icon shifts the main label alone; the sub label moves just by the slide,
  // 206 to 211.
  EXPECT_EQ(texts()[0].x, 85);
  EXPECT_EQ(texts()[0].y, 114);
  EXPECT_EQ(texts()[1].x, 211);
  row.m_bTextHidden = true;
  drawFrame([&] { row.draw(); });
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(drawn().size(), 2u) << "sprite and icon remain";
}

TEST_F(Buttons, LabelsAreMeasuredOnceMoreOneSizeSmallerWhenTooWide) {
  MenuButton button(MenuButton::ITEM_TYPE_PLAIN);
  // Clears the host's record, so the list of measurements compared below starts with the first
  // setString.
  clearHost();
  // The width of 90 exceeds the limit of 80, so the label is measured again at 17 and that width
  // is kept. The font size itself stays 18.
  button.setString("Long label", 80);  // 90 at 18, 80 at 17
  EXPECT_EQ(button.m_iStrWidth, 80);
  EXPECT_EQ(button.m_iFontSize, 18);
  button.setString("Long label", 1024);
  EXPECT_EQ(button.m_iStrWidth, 90);
  button.setStringPower("99", 2);
  EXPECT_EQ(button.m_iPowerWidth, 20);
  button.setStringSub("sub");
  EXPECT_EQ(button.m_iSubWidth, 27);
  button.setStringPlayerName("Name");
  EXPECT_EQ(button.m_iPlayerNameWidth, 36);
  // The first call accounts for two entries, the second, with room to spare, for one. The other
  // three labels are measured once each.
  const std::vector<std::string> expected = {"Long label@18", "Long label@17", "Long label@18",
                                             "99@20",         "sub@18",        "Name@18"};
  EXPECT_EQ(measured(), expected);

  prepare(button, 88, 180);
  button.setString("Long label", 80);
  drawFrame([&] { button.draw(); });
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].size, 18) << "still drawn at the font size";
  // A plain button's label obeys the text-hidden flag only.
  button.m_bHidden = true;
  drawFrame([&] { button.draw(); });
  EXPECT_EQ(texts().size(), 1u);
  button.m_bTextHidden = true;
  drawFrame([&] { button.draw(); });
  EXPECT_TRUE(texts().empty());
}

TEST_F(Buttons, QuestStripsDrawTwoLayersAnIndicatorAndALargeGlowButNoText) {
  StageSelectButton strip;
  prepare(strip, 56, 100);
  strip.setClipRect2(0, 264, 152, 48);
  strip.m_iIndicator = 2;
  // The label and the number are set so that the count of four rectangles and the empty texts()
  // prove a strip draws neither.
  strip.setString("never shown", 1024);
  strip.m_iNumber = 5;
  strip.setColor(255, 255, 255, 200);
  strip.setSelectState();
  strip.m_fScaleX = strip.m_fScaleY = 0.5f;
  const std::vector<Drawn> d = drawButton(strip);
  ASSERT_EQ(d.size(), 4u);
  // Both layers scaled about the strip's centre: 76 x 24 at (94, 112).
  EXPECT_EQ(d[0].x, 94);
  EXPECT_EQ(d[0].sy, 216.0f);
  EXPECT_EQ(d[1].x, 94);
  EXPECT_EQ(d[1].y, 112);
  EXPECT_EQ(d[1].w, 76);
  EXPECT_EQ(d[1].sy, 264.0f);
  EXPECT_EQ(d[1].alpha(), 200);
  // The indicator, unscaled, at (x + 40, y + 12) from (288 - 48, 376).
  EXPECT_EQ(d[2].x, 96);
  EXPECT_EQ(d[2].y, 112);
  EXPECT_EQ(d[2].w, 24);
  EXPECT_EQ(d[2].h, 32);
  EXPECT_EQ(d[2].sx, 240.0f);
  EXPECT_EQ(d[2].sy, 376.0f);
  // The glow: (32, 76, 200, 96) scaled by the strip's own 0.5 about its centre.
  EXPECT_EQ(d[3].w, 100);
  EXPECT_EQ(d[3].h, 48);
  EXPECT_EQ(d[3].x, 82);
  EXPECT_EQ(d[3].y, 100);
  EXPECT_EQ(d[3].sx, 152.0f);
  EXPECT_EQ(d[3].blendMode, uitest::kBlendAdd);
  // The strip's alpha of 200 carries over to the glow.
  EXPECT_EQ(d[3].alpha(), 200);
  EXPECT_TRUE(texts().empty());
}

TEST_F(Buttons, LevelStripsTakeTheirGlowFromASlotOfTheirOwn) {
  LevelSelectButton strip;
  prepare(strip, 56, 100);
  // The sprite stays in slot 0 from prepare; this moves the glow alone to slot 1, as the serial
  // below confirms.
  strip.setEffectTextureNum(1);
  strip.setString("never shown", 1024);
  std::vector<Drawn> d = drawButton(strip);
  EXPECT_EQ(d.size(), 1u);
  strip.setDecideState();
  d = drawButton(strip);
  ASSERT_EQ(d.size(), 2u);
  // The glow's margin is 8 here, against 24 for a quest strip: 56 - 8 = 48 and 152 + 16 = 168.
  EXPECT_EQ(d[1].x, 48);
  EXPECT_EQ(d[1].y, 92);
  EXPECT_EQ(d[1].w, 168);
  EXPECT_EQ(d[1].h, 64);
  EXPECT_EQ(d[1].textureSerial, serialOf(screen, 1));
  EXPECT_EQ(d[1].sx, 152.0f);
  EXPECT_TRUE(texts().empty());
}

}  // namespace
