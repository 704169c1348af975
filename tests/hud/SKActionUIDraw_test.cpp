// The HUD's frame on screen: every draw of a reference frame in order on
// both display types, with the host's texts; then the parts of the panel,
// the monster gauge, the clock, the buttons, the co-op minimap and teammate
// panels and the combo count under the states that change them, and the
// number, time and gauge helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "tests/hud/HudTestEnvironment.h"

namespace {

using hudtest::HudTest;
using hudtest::HudTestLarge;

// Only the arguments that differ from an opaque, white, normally blended sprite need spelling out.
// Alpha comes before the colours because a fade changes it alone: a trailing 100 means alpha 100.
std::string sheet(int x, int y, int w, int h, int u, int v, int sw, int sh, unsigned a = 255,
                  unsigned r = 255, unsigned g = 255, unsigned b = 255, int blend = 1) {
  return hudtest::sheet34(x, y, w, h, u, v, sw, sh, a, r, g, b, blend);
}

// The clock's eight cells for "02:59:50" at (406, 5) in one colour.
void addClockText(std::vector<std::string>* out, unsigned r, unsigned g, unsigned b, unsigned a,
                  int y = 5) {
  // Source columns of the characters in "02:59:50": digit d sits at 336 + 8 x d, so 2 is 352 and 9
  // is 408, and the colon follows the ten digits at 416.
  const int u[8] = {336, 352, 416, 376, 408, 416, 376, 336};
  for (int i = 0; i < 8; ++i)
    out->push_back(sheet(406 + 8 * i, y, 8, 16, u[i], 208, 8, 16, a, r, g, b));
}

// The reference frame: a sword hunter at full health (150) with no skill
// point, items 0 (3 held) and 2 (12 held) on the buttons, two continues; a
// monster with 3 of 3 divisions full; the clock at 2:59.50 after one HUD
// frame (the item glow has risen to 5).
std::vector<std::string> referenceFrame() {
  // The order of this list is the draw order, because the tests compare whole vectors. A sprite
  // that is merely drawn earlier or later fails them even when its rectangle is right.
  std::vector<std::string> f = {
      sheet(0, 0, 72, 24, 168, 272, 72, 24),       // menu button
      sheet(80, 240, 256, 80, 80, 0, 256, 80),     // status panel
      sheet(0, 240, 80, 80, 0, 0, 80, 80),         // weapon button background
      sheet(0, 240, 80, 80, 80, 80, 80, 80),       // the sword's icon
      sheet(0, 240, 80, 80, 0, 408, 80, 80, 100),  // the shade at D = 100
      sheet(82, 285, 235, 7, 472, 0, 7, 7),        // health: 235 of 235
      sheet(317, 285, 0, 7, 480, 0, 2, 1),         // no pending part
      sheet(72, 304, 0, 3, 480, 0, 2, 2),          // empty skill gauge
      // Division icons: green 85 x i (255 / 3 = 85 first).
      sheet(163, 0, 24, 24, 312, 272, 24, 24, 255, 255, 85, 0),
      sheet(179, 0, 24, 24, 312, 272, 24, 24, 255, 255, 170, 0),
      sheet(195, 0, 24, 24, 312, 272, 24, 24, 255, 255, 255, 0),
      sheet(136, 0, 184, 32, 168, 296, 184, 32),               // gauge frame
      sheet(312, 16, 0, 7, 472, 8, 7, 7, 255, 128, 0, 0),      // nothing empty
      sheet(168, 16, 144, 7, 472, 8, 7, 7, 255, 255, 255, 0),  // all 144 filled
      sheet(368, 0, 112, 24, 400, 160, 112, 24),               // clock frame
  };
  // The clock is two passes over the same eight cells. The overlay pass is recorded even at alpha
  // 0, so its eight draws have to be listed too.
  addClockText(&f, 255, 255, 255, 255);
  addClockText(&f, 255, 0, 0, 0);  // the red overlay, not blinking
  const std::vector<std::string> rest = {
      sheet(80, 252, 16, 16, 440, 64, 16, 16),  // two continues left
      sheet(94, 252, 16, 16, 440, 64, 16, 16),
      sheet(156, 300, 16, 16, 456, 48, 16, 16),  // six empty stock marks
      sheet(174, 300, 16, 16, 456, 48, 16, 16),
      sheet(192, 300, 16, 16, 456, 48, 16, 16),
      sheet(210, 300, 16, 16, 456, 48, 16, 16),
      sheet(228, 300, 16, 16, 456, 48, 16, 16),
      sheet(246, 300, 16, 16, 456, 48, 16, 16),
      sheet(360, 260, 56, 56, 0, 160, 56, 56),                       // item 0's icon
      sheet(360, 260, 56, 56, 0, 272, 56, 56, 5, 255, 255, 255, 2),  // its glow
      sheet(420, 260, 56, 56, 0, 160, 56, 56),                       // item 2's icon
      sheet(420, 260, 56, 56, 0, 272, 56, 56, 5, 255, 255, 255, 2),
      sheet(402, 296, 10, 16, 366, 64, 10, 16),  // "3"
      sheet(462, 296, 10, 16, 356, 64, 10, 16),  // "12": units
      sheet(452, 296, 10, 16, 346, 64, 10, 16),  // and tens
  };
  // The list is built in two pieces because the sixteen clock cells are appended between the clock
  // frame and the continue marks.
  f.insert(f.end(), rest.begin(), rest.end());
  // The five sprite-effect records are drawn idle, additively, at alpha 0.
  for (int i = 0; i < 5; ++i) f.push_back(sheet(0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 2));
  return f;
}

// Holds the one state that referenceFrame describes; the expected list is valid only after
// referenceState has run.
class HudFrame : public HudTest {
 protected:
  // The clock is set before the single frame. More frames would raise the item glow above the 5
  // that the list expects.
  void referenceState() {
    setClock(2, 59, 50);
    frames(1);
  }
};

// Sprites and texts are recorded apart, so the sprite list says nothing of the hunter's name; its
// place, size and alignment are checked on their own.
TEST_F(HudFrame, ReferenceFrameDrawsEverySpriteInOrder) {
  referenceState();
  EXPECT_EQ(drawFrame(), referenceFrame());
  // An ASSERT, not an EXPECT: with no text recorded, texts()[0] below would read past the end of
  // an empty vector.
  ASSERT_EQ(texts().size(), 1u);
  const hudtest::HostText& name = texts()[0];
  EXPECT_EQ(name.text, "Aki");
  EXPECT_EQ(name.size, 11);
  EXPECT_EQ(name.x, 82);
  EXPECT_EQ(name.y, 272);
  EXPECT_EQ(name.alpha, 255);
  EXPECT_TRUE(name.flag);
  EXPECT_EQ(name.horizontal, 1);
  EXPECT_EQ(name.vertical, 0);
}

// Runs on the large-display fixture and so cannot inherit referenceState from HudFrame; the test
// repeats its two calls.
class HudFrameLarge : public HudTestLarge {};

TEST_F(HudFrameLarge, ReferenceFrameDoublesPositionsButNotSourcesOrTexts) {
  // Checked first because the comparison below says something about doubling only if the large
  // display is really in use.
  ASSERT_EQ(SKIF::displayType, 1);
  setClock(2, 59, 50);
  frames(1);
  // drawn() halves the display's rectangles: the same list means every
  // rectangle was doubled and every source kept.
  EXPECT_EQ(drawFrame(), referenceFrame());
  // The name is expected at the same (82, 272) as on the normal display, so a text position that
  // got doubled on its way to the host would fail here.
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].x, 82) << "texts go to the host as the layout places them";
  EXPECT_EQ(texts()[0].y, 272);
}

}  // namespace

namespace {

using hudtest::sheet34;
using hudtest::withPart;

// Each test changes one part of the state and then looks at a few sprites by a piece of their
// text. SetUp runs no HUD frame, so a test that needs a blink, glow or slide must call frames
// itself, after it has set the state that drives it.
class HudParts : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    setClock(2, 59, 50);
  }
  // Draws a new frame on each call and keeps the lines that contain the part, in draw order. A
  // line reads position, size, slot, source, so "252 16x16" finds sprites of that size at y 252.
  std::vector<std::string> frameWith(const std::string& part) {
    return withPart(drawFrame(), part);
  }
  // Draws one number alone. The colour 1, 2, 3, 4 is one that the number styles do not set, so
  // finding it in the result shows that drawNumber left the colour as it was. The x of 300 is the
  // cell of the units digit; higher digits go to its left.
  std::vector<std::string> numberDraws(int value, int style, bool tint, int alpha = 200) {
    mceTest_resetRecord();
    graphics->setColorRGBA(1, 2, 3, 4);
    hud->drawNumber(value, 300, 100, alpha, style, tint);
    return drawn();
  }
};

TEST_F(HudParts, NumbersAreRightAlignedInTheirStyleAndKeepSixDigits) {
  // Without the tint the alpha argument is ignored as well: the cell shows the 4 set beforehand,
  // not the 200 passed in.
  EXPECT_EQ(numberDraws(0, 0, false),
            (std::vector<std::string>{sheet34(300, 100, 10, 16, 336, 64, 10, 16, 4, 1, 2, 3)}))
      << "0 is one digit; without the tint the colour stays as set";
  // Digits are taken from the units upwards and stop after six, so 7 lands at x 300 and 2 at x
  // 250. In this style digit d has source column 336 + 10 x d, which gives 406 for the 7.
  EXPECT_EQ(numberDraws(1234567, 0, true),
            (std::vector<std::string>{sheet34(300, 100, 10, 16, 406, 64, 10, 16, 200),
                                      sheet34(290, 100, 10, 16, 396, 64, 10, 16, 200),
                                      sheet34(280, 100, 10, 16, 386, 64, 10, 16, 200),
                                      sheet34(270, 100, 10, 16, 376, 64, 10, 16, 200),
                                      sheet34(260, 100, 10, 16, 366, 64, 10, 16, 200),
                                      sheet34(250, 100, 10, 16, 356, 64, 10, 16, 200)}))
      << "the millions digit is not drawn";
  // Large digits lie in two rows of five, 24 wide from column 392: 7 is column 2 of the second row
  // (440, 360) and 2 is column 2 of the first (440, 328). A step of 22 makes neighbouring cells
  // overlap by two pixels.
  EXPECT_EQ(numberDraws(-27, 1, true),
            (std::vector<std::string>{sheet34(300, 100, 24, 32, 440, 360, 24, 32, 200, 255, 0, 0),
                                      sheet34(278, 100, 24, 32, 440, 328, 24, 32, 200, 255, 0, 0)}))
      << "a negative value: its magnitude in red; style 1 steps 22";
  // Style 2 has the same layout 64 lower on the sheet: 8 is column 3 of the second row (464, 424)
  // and 3 is column 3 of the first (464, 392).
  EXPECT_EQ(numberDraws(38, 2, false),
            (std::vector<std::string>{sheet34(300, 100, 24, 32, 464, 424, 24, 32, 4, 1, 2, 3),
                                      sheet34(278, 100, 24, 32, 464, 392, 24, 32, 4, 1, 2, 3)}));
  // Here 7 is column 2 at 336 + 20 and 9 is column 4 at 336 + 40, both in the row at 80.
  EXPECT_EQ(numberDraws(97, 5, false),
            (std::vector<std::string>{sheet34(300, 100, 10, 16, 356, 80, 10, 16, 4, 1, 2, 3),
                                      sheet34(290, 100, 10, 16, 376, 80, 10, 16, 4, 1, 2, 3)}))
      << "any other style: two rows of five small digits";
}

TEST_F(HudParts, TheTimeTextDrawsDigitsColonsAndDashesEightApart) {
  mceTest_resetRecord();
  graphics->setColorRGBA(255, 255, 255, 255);
  // Places run 10, 18, 26, 34, 42. The x would stand at 26, and the colon after it still goes to
  // 34, so a bad character leaves a gap instead of shifting the rest.
  hud->drawTime("1-x:9", 10, 20);
  EXPECT_EQ(drawn(),
            (std::vector<std::string>{
                sheet34(10, 20, 8, 16, 344, 208, 8, 16), sheet34(18, 20, 8, 16, 424, 208, 8, 16),
                sheet34(34, 20, 8, 16, 416, 208, 8, 16), sheet34(42, 20, 8, 16, 408, 208, 8, 16)}))
      << "an unknown character is skipped but takes its place";
}

TEST_F(HudParts, ItemButtonsShowEmptyButtonsAndTwoDigitCountsOnTwoButtonsOnly) {
  // Only the last two digits are kept: 100 % 10 is 0 and 100 / 10 % 10 is 0. The tens cell is
  // drawn because the count itself is at least 10.
  items[0]->m_iCount = 100;  // shows "00"
  hud->m_iItemButton[1] = -1;
  hud->m_iHaveItemCount = 3;
  std::vector<std::string> f = drawFrame();
  EXPECT_EQ(withPart(f, "src 80,408 56x56"),
            (std::vector<std::string>{sheet34(420, 260, 56, 56, 80, 408, 56, 56)}));
  // Both cells belong to button 0, units at 402 and tens at 392; the empty second button adds
  // none.
  EXPECT_EQ(withPart(f, "10x16 slot 34 src 336,64"),
            (std::vector<std::string>{sheet34(402, 296, 10, 16, 336, 64, 10, 16),
                                      sheet34(392, 296, 10, 16, 336, 64, 10, 16)}));
  hud->m_iItemButton[1] = 2;
  // A button can still name an item that has run out; it then looks just like a button set to -1.
  items[2]->m_iCount = 0;  // used up: the empty button, no count
  hud->m_iHaveItemCount = 1;
  items[0]->m_iCount = 7;
  f = drawFrame();
  EXPECT_EQ(withPart(f, "src 80,408 56x56").size(), 1u);
  // A count below 10 has no tens cell, so the 7 (column 336 + 70) stands alone.
  EXPECT_EQ(withPart(f, "src 406,64"),
            (std::vector<std::string>{sheet34(402, 296, 10, 16, 406, 64, 10, 16)}));
  // An index past the last item is drawn as an empty button. Button 1 still holds the used-up
  // item, hence two empty buttons in all.
  hud->m_iItemButton[0] = 12;  // outside the twelve items
  EXPECT_EQ(withPart(drawFrame(), "src 80,408 56x56").size(), 2u);
}

TEST_F(HudParts, LowHealthDrawsTheRedBarTwiceWithItsBlinkAndThePendingPartInside) {
  // 44 of 150 is 29.3 %, just under the limit of 30 % for the red bar.
  hunter().hp = 44;
  // A negative value is health still to be lost. 235 x 30 / 150 = 47 pixels, laid over the end of
  // the bar: 82 + 69 - 47 = 104.
  hunter().addHpPoint = -30;
  frames(1);  // the blink at 24
  const std::vector<std::string> f = drawFrame();
  // L = 235 x 44 / 150 = 68.93: 69; the drain part L2 = 47 ends at the bar's end.
  EXPECT_EQ(withPart(f, "285 "),
            (std::vector<std::string>{sheet34(82, 285, 69, 7, 508, 0, 2, 1, 255, 100, 0, 0),
                                      sheet34(82, 285, 69, 7, 508, 0, 2, 1, 24, 255, 66, 0),
                                      sheet34(104, 285, 47, 7, 480, 0, 2, 1)}));
  // 235 x 45 / 150 = 70.5 rounds up to 71. The limit itself counts as healthy, so the red bar and
  // its blink both go.
  hunter().hp = 45;  // exactly 30 %: the normal bar
  // Health still to be gained is drawn beyond the bar instead of inside it, starting at 82 + 71 =
  // 153.
  hunter().addHpPoint = 30;
  EXPECT_EQ(withPart(drawFrame(), "285 "),
            (std::vector<std::string>{sheet34(82, 285, 71, 7, 472, 0, 7, 7),
                                      sheet34(153, 285, 47, 7, 480, 0, 2, 1)}));
}

TEST_F(HudParts, AFullSkillGaugeGlowsWithItsBadgeAndTheStockShowsItsPoints) {
  hunter().gaugeMax = true;
  hunter().skillGauge = 1000;
  hunter().skillPoint = 2;
  // The gauge is marked full before the frames run, since the glow climbs by 20 in each one: 3 x
  // 20 = 60.
  frames(3);  // glow 60, badge at 2 (it turns at 0 first), pulse 3
  const std::vector<std::string> f = drawFrame();
  EXPECT_EQ(
      withPart(f, "src 0,328 80x80"),
      (std::vector<std::string>{sheet34(0, 240, 80, 80, 0, 328, 80, 80, 60, 255, 255, 255, 2)}));
  EXPECT_EQ(withPart(f, "src 160,332"),
            (std::vector<std::string>{
                sheet34(56, 292, 104, 28, 160, 332, 104, 28, 60, 255, 255, 255, 2)}));
  EXPECT_EQ(withPart(f, "src 264,328"),
            (std::vector<std::string>{sheet34(8, 234, 64, 32, 264, 328, 64, 32)}));
  // The full gauge is 63 pixels wide; the reference frame has the same sprite with width 0.
  EXPECT_EQ(withPart(f, "src 480,0 2x2"),
            (std::vector<std::string>{sheet34(72, 304, 63, 3, 480, 0, 2, 2)}));
  // Two filled stock marks with their glows (24 + 3 wide, at -4 - 1), then
  // four empty ones.
  EXPECT_EQ(withPart(f, "300 16x16").size(), 6u);
  // The glow of the first mark, at (156, 300), starts at 156 - 4 - 1 = 151 and 300 - 4 - 1 = 295;
  // the second lies 18 further right, like its mark.
  EXPECT_EQ(withPart(f, "src 472,16 24x24"),
            (std::vector<std::string>{
                sheet34(151, 295, 27, 27, 472, 16, 24, 24, 100, 255, 255, 255, 2),
                sheet34(169, 295, 27, 27, 472, 16, 24, 24, 100, 255, 255, 255, 2)}));
  EXPECT_EQ(withPart(f, "src 456,32").size(), 2u);

  // gaugeMax is still true here, so this flag alone is enough to stop the glow.
  hunter().gaugeEnd = true;  // the stock runs out: no glow
  EXPECT_TRUE(withPart(drawFrame(), "src 0,328 80x80").empty());
}

TEST_F(HudParts, TheMonsterGaugeFollowsItsDivisionsAndItsCurrentDivision) {
  monster->m_iDivisionsLeft = 2;
  // 144 x 187 / 500 = 53.86, rounded to 54. The empty part takes the other 90 pixels and starts
  // where the filled one ends, at 168 + 54 = 222.
  monster->m_iAppliedDamage = 313;  // 187 of 500 left (37.4%): 54 of 144
  std::vector<std::string> f = drawFrame();
  EXPECT_EQ(
      withPart(f, "src 312,272 24x24"),
      (std::vector<std::string>{sheet34(163, 0, 24, 24, 312, 272, 24, 24, 255, 255, 85, 0),
                                sheet34(179, 0, 24, 24, 312, 272, 24, 24, 255, 255, 170, 0)}));
  // The filled part takes the green of the last remaining division, 85 x 2 = 170, so the gauge and
  // the icon of the current division match.
  EXPECT_EQ(withPart(f, "src 472,8 7x7"),
            (std::vector<std::string>{sheet34(222, 16, 90, 7, 472, 8, 7, 7, 255, 128, 0, 0),
                                      sheet34(168, 16, 54, 7, 472, 8, 7, 7, 255, 255, 170, 0)}));

  // With no division left the empty part turns from dark red to black, and the filled part is
  // still drawn, with width 0 and green 0.
  monster->m_iDivisionsLeft = 0;
  monster->m_iAppliedDamage = 500;
  f = drawFrame();
  EXPECT_TRUE(withPart(f, "src 312,272 24x24").empty());
  EXPECT_EQ(withPart(f, "src 472,8 7x7"),
            (std::vector<std::string>{sheet34(168, 16, 144, 7, 472, 8, 7, 7, 255, 0, 0, 0),
                                      sheet34(168, 16, 0, 7, 472, 8, 7, 7, 255, 255, 0, 0)}))
      << "the last division gone: a black gauge";
}

// Both values are divisors in the normal case: the green step is 255 / count and the fill is a
// share of the division size. Zero in either must still give a drawable gauge.
TEST_F(HudParts, ADamagedDivisionCountDrawsNoIconsAndAFullGreen) {
  monster->m_iDivisionCount = 0;
  // One division is still left, so the empty part keeps its dark red and is not the black of a
  // beaten monster.
  monster->m_iDivisionsLeft = 1;
  monster->m_iDivisionSize = 0;  // and a division size of 0: an empty gauge
  const std::vector<std::string> f = drawFrame();
  EXPECT_TRUE(withPart(f, "src 312,272 24x24").empty());
  EXPECT_EQ(withPart(f, "src 472,8 7x7"),
            (std::vector<std::string>{sheet34(168, 16, 144, 7, 472, 8, 7, 7, 255, 128, 0, 0),
                                      sheet34(168, 16, 0, 7, 472, 8, 7, 7, 255, 255, 255, 0)}));
}

TEST_F(HudParts, ExtraModeHammerPipsAndTheHiddenGauge) {
  monster->setExtraMode(true);
  hunter().weaponType = WEAPON_TYPE_HAMMER;
  // Pips stand 16 apart from x 76. Two points fill the first two (source row 0) and leave the
  // third empty (source row 16).
  monster->m_iStunPoint = 2;
  std::vector<std::string> f = drawFrame();
  EXPECT_TRUE(withPart(f, "src 312,272 24x24").empty()) << "no division icons in extra mode";
  // The filter also matches the six empty stock marks, which share source column 456; they come
  // later in the frame and so end the list.
  EXPECT_EQ(
      withPart(f, "16x16 slot 34 src 456,"),
      (std::vector<std::string>{
          sheet34(76, 4, 16, 16, 456, 0, 16, 16), sheet34(92, 4, 16, 16, 456, 0, 16, 16),
          sheet34(108, 4, 16, 16, 456, 16, 16, 16), sheet34(156, 300, 16, 16, 456, 48, 16, 16),
          sheet34(174, 300, 16, 16, 456, 48, 16, 16), sheet34(192, 300, 16, 16, 456, 48, 16, 16),
          sheet34(210, 300, 16, 16, 456, 48, 16, 16), sheet34(228, 300, 16, 16, 456, 48, 16, 16),
          sheet34(246, 300, 16, 16, 456, 48, 16, 16)}))
      << "three stun pips, two of them full, before the stock marks";
  EXPECT_EQ(withPart(f, "src 240,80 80x80").size(), 1u) << "the hammer's icon";
  // The flag takes the gauge frame and the stun pips away together.
  hud->m_bMonsterGaugeHidden = true;
  f = drawFrame();
  EXPECT_TRUE(withPart(f, "src 168,296").empty());
  EXPECT_TRUE(withPart(f, "src 456,0 16x16").empty());
  EXPECT_EQ(withPart(f, "src 400,160").size(), 1u) << "the clock stays";
}

TEST_F(HudParts, TheSlowClockDrinkTurnsTheClockBlueWithACyanOverlay) {
  hud->m_bClockDrink = true;
  frames(1);  // the overlay blinks at 20
  // Only the zeros match, and in "02:59:50" these are the first and last characters, at 406 and
  // 462. Each pass gives two cells: the opaque blue text, then the overlay.
  const std::vector<std::string> f = withPart(drawFrame(), "8x16 slot 34 src 336,208");
  EXPECT_EQ(f,
            (std::vector<std::string>{sheet34(406, 5, 8, 16, 336, 208, 8, 16, 255, 0, 120, 255),
                                      sheet34(462, 5, 8, 16, 336, 208, 8, 16, 255, 0, 120, 255),
                                      sheet34(406, 5, 8, 16, 336, 208, 8, 16, 20, 0, 255, 255),
                                      sheet34(462, 5, 8, 16, 336, 208, 8, 16, 20, 0, 255, 255)}));
  // The filter sees just the two outer zeros, so the whole text is checked here.
  EXPECT_TRUE(hud->m_sTime == "02:59:50");
}

TEST_F(HudParts, ContinueMarksShowOnlyInANormalQuestWithContinues) {
  // One of the two continues is used: the row has a mark for each continue at the start, with
  // those left first and the used ones after them.
  players[0]->m_iContinues = 1;
  EXPECT_EQ(withPart(drawFrame(), "252 16x16"),
            (std::vector<std::string>{sheet34(80, 252, 16, 16, 440, 64, 16, 16),
                                      sheet34(94, 252, 16, 16, 456, 64, 16, 16)}));
  struct Case {
    bool tutorial, finished, coop, extra;
    int atStart;
    const char* why;
  };
  // Each row departs from a normal quest in exactly one field, so every condition is shown to hide
  // the marks by itself. In the last row m_iContinues is still 1; the number at the start decides.
  const Case cases[] = {
      {true, true, false, false, 2, "the tutorial hunt"},
      {false, false, false, false, 2, "before the first tutorial is finished"},
      {false, true, true, false, 2, "a co-op hunt"},
      {false, true, false, true, 2, "an extra quest"},
      {false, true, false, false, 0, "no continues at all"},
  };
  for (const Case& c : cases) {
    PlayerDataManager::m_bTutorialFlag = c.tutorial;
    PlayerDataManager::m_bFinishFirstTutorial = c.finished;
    hud->m_bCoop = c.coop;
    PlayerDataManager::m_bExtraMode = c.extra;
    players[0]->m_iContinuesAtStart = c.atStart;
    EXPECT_TRUE(withPart(drawFrame(), "252 16x16").empty()) << c.why;
  }
  // These flags are static and outlive the fixture, so they are put back for the tests that run
  // later in the same process.
  PlayerDataManager::m_bTutorialFlag = false;
  PlayerDataManager::m_bFinishFirstTutorial = true;
  PlayerDataManager::m_bExtraMode = false;
}

TEST_F(HudParts, TheComboCountAndItsFlash) {
  hunter().hitCount = 1;
  EXPECT_TRUE(frameWith("src 328,328").empty()) << "one hit is no combo";
  hunter().hitCount = 27;
  // Level and step are set by hand, so one frame gives 255 - 30 = 225.
  hud->m_iComboFlashLevel = 255;
  hud->m_iComboFlashStep = 30;
  frames(1);  // the flash at 225
  const std::vector<std::string> f = drawFrame();
  // The combo is drawn last, after the five sprite-effect records, so the tail of the frame is
  // exactly its label, two digits and two flash digits. The flash repeats the digits of 27 in
  // style 2 over those of style 1.
  const std::vector<std::string> tail(f.end() - 5, f.end());
  EXPECT_EQ(tail, (std::vector<std::string>{sheet34(406, 116, 64, 32, 328, 328, 64, 32),
                                            sheet34(378, 120, 24, 32, 440, 360, 24, 32),
                                            sheet34(356, 120, 24, 32, 440, 328, 24, 32),
                                            sheet34(378, 120, 24, 32, 440, 424, 24, 32, 225),
                                            sheet34(356, 120, 24, 32, 440, 392, 24, 32, 225)}));
}

TEST_F(HudParts, StatusIconsForPoisonAndTheHuntersState) {
  struct Case {
    bool poison;
    int state;
    std::vector<std::string> icons;
  };
  // States are given as plain numbers: 11, 12 and 14 have an icon, 0 and 5 have none. Icons fill
  // up from x 196 in steps of 12, so the state's icon moves to 208 only when poison takes the
  // first place.
  const Case cases[] = {
      {false, 0, {}},
      {true, 0, {sheet34(196, 268, 12, 16, 472, 40, 12, 16)}},
      {false, 11, {sheet34(196, 268, 12, 16, 484, 40, 12, 16)}},
      {true,
       12,
       {sheet34(196, 268, 12, 16, 472, 40, 12, 16), sheet34(208, 268, 12, 16, 472, 56, 12, 16)}},
      {false, 14, {sheet34(196, 268, 12, 16, 484, 56, 12, 16)}},
      {false, 5, {}},
  };
  for (const Case& c : cases) {
    hunter().poison = c.poison;
    hunter().state = static_cast<ePlayerState>(c.state);
    EXPECT_EQ(frameWith(" 12x16 "), c.icons) << "state " << c.state;
  }
}

TEST_F(HudParts, AnEraseHalfDoneSlidesAndFadesTheHud) {
  hud->eraseUI(40, 10);
  // Each frame adds 10 to the slide and 40 to the fade. After five, 255 - 200 leaves 55, while the
  // weapon shade starts at 100 and stops at 0 instead of going negative.
  frames(5);  // E = 50, EA = 200: A = 55, D = 0
  const std::vector<std::string> f = drawFrame();
  // Parts at the top leave upwards (0 - 50) and parts at the bottom leave downwards (240 + 50 =
  // 290).
  EXPECT_EQ(withPart(f, "src 168,272"),
            (std::vector<std::string>{sheet34(0, -50, 72, 24, 168, 272, 72, 24, 55)}));
  EXPECT_EQ(withPart(f, "src 80,0 256x80"),
            (std::vector<std::string>{sheet34(80, 290, 256, 80, 80, 0, 256, 80, 55)}));
  EXPECT_EQ(withPart(f, "src 0,408 80x80"),
            (std::vector<std::string>{sheet34(0, 290, 80, 80, 0, 408, 80, 80, 0)}));
  EXPECT_EQ(withPart(f, "src 168,296"),
            (std::vector<std::string>{sheet34(136, -50, 184, 32, 168, 296, 184, 32, 55)}));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].alpha, 55) << "the name fades with the panel";

  // No frame runs in between, so the erase is as far along as before; the flag alone puts the top
  // blocks back at y 0 and full alpha.
  hud->m_bClockKept = true;  // the clock and the monster block stay
  const std::vector<std::string> kept = drawFrame();
  EXPECT_EQ(withPart(kept, "src 168,296"),
            (std::vector<std::string>{sheet34(136, 0, 184, 32, 168, 296, 184, 32)}));
  EXPECT_EQ(withPart(kept, "src 400,160"),
            (std::vector<std::string>{sheet34(368, 0, 112, 24, 400, 160, 112, 24)}))
      << "drawn in the monster block's colour, opaque while the clock is kept";
}

TEST_F(HudParts, NothingIsDrawnBeforeTheFightUnlessTheHuntIsCoop) {
  // With this flag at 0 neither sprites nor texts appear; co-op overrides it.
  monster->m_bSlot30Flag = 0;
  EXPECT_TRUE(drawFrame().empty());
  EXPECT_TRUE(texts().empty());
  hud->m_bCoop = true;
  EXPECT_FALSE(drawFrame().empty());
}

// A hunt with two visible teammates at half health, the second poisoned. Positions and angles are
// chosen so that every marker on the minimap has its own place and both signs of each axis occur.
class HudCoop : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    hud->m_bCoop = true;
    setClock(2, 0, 0);
    // Starts at 1 because player 0 is this hunter, whose own panel is not among the teammate
    // panels.
    for (int i = 1; i < 3; ++i) {
      player(i).visible = true;
      player(i).hp = 50;
      players[i]->m_iMaxHp = 100;
    }
    player(2).poison = true;
    // On the map 35 becomes 35 x 48 / 350 = 4.8 and 70 becomes 9.6, both cut toward zero to 4 and
    // 9. This hunter's marker therefore moves from (48, 69) to (52, 78), and hunter 1, at the
    // negated position, to (44, 60).
    players[0]->setPosition(35.0f, 0.0f, 70.0f);
    players[0]->setRotateY(90.0f);
    players[1]->setPosition(-35.0f, 0.0f, -70.0f);
    players[2]->setPosition(0.0f, 0.0f, 0.0f);
    // Markers turn by the angle minus 180: hunter 2 gets 0, hunter 1 with no rotation gets -180,
    // this hunter -90 and the monster 90.
    players[2]->setRotateY(180.0f);
    monster->setPosition(70.0f, 0.0f, 35.0f);
    monster->setRotateY(270.0f);
    hud->m_iMonsterMapIcon = 6;
  }
};

TEST_F(HudCoop, TheMinimapShowsHuntersTheMonsterAndTrapPings) {
  hud->showTrapIcon(2, 35.0f, -70.0f);
  // The ping is 24 - 8 = 16 wide after this frame and is centred on the map like the monster's
  // icon: (44 + 4, 68 - 9) = (48, 59).
  frames(1);  // the ping: size -8, alpha 235
  const std::vector<std::string> f = drawFrame();
  // k = 48 / 350; hunter markers from 3 down to 0.
  const std::vector<std::string> expected = {
      hudtest::rect(4, 28, 96, 96, 41, 0, 0, 96, 96, 255, 255, 255, 100, 1, 0),
      hudtest::rect(48, 69, 10, 14, 34, 356, 160, 10, 14, 255, 255, 255, 255, 1, 0),
      hudtest::rect(44, 60, 10, 14, 34, 346, 160, 10, 14, 255, 255, 255, 255, 1, 0, -180.0f),
      hudtest::rect(52, 78, 10, 14, 34, 336, 160, 10, 14, 255, 255, 255, 255, 1, 0, -90.0f),
      hudtest::rect(53, 72, 16, 16, 34, 368, 192, 16, 16, 255, 255, 255, 255, 1, 0, 90.0f),
      hudtest::rect(48, 59, 16, 16, 34, 48, 488, 24, 24, 255, 255, 255, 235, 1, 0),
  };
  // In co-op the minimap comes before everything else. Its hunters are drawn in falling order, so
  // this hunter's marker lies over the teammates' where they meet.
  const std::vector<std::string> map(f.begin(), f.begin() + 6);
  EXPECT_EQ(map, expected);
  EXPECT_TRUE(withPart(f, "src 168,272").empty()) << "no menu button in co-op";

  // Only the monster's marker depends on this timer slot; once it is set, the icon is gone from
  // the next drawing.
  monster->setTimerSlot(19, 5);  // the monster is off the map while it runs
  EXPECT_TRUE(withPart(drawFrame(), "src 368,192").empty());
}

TEST_F(HudCoop, TeammatePanelsFollowTheirHealthPoisonAndWeapons) {
  const std::vector<std::string> f = drawFrame();
  std::vector<std::string> panels;
  for (const std::string& line : f) {
    for (const char* part : {"src 360,224", "src 504,0", "src 480,0 2x2", ",248 24x24"}) {
      // This hunter's empty skill gauge uses the same source as the empty part of a teammate's
      // health, so it is left out by its position (72, 304). The outer loop runs over the frame's
      // lines, which keeps the draw order.
      if (line.find(part) != std::string::npos && line.find("72,304") == std::string::npos) {
        panels.push_back(line);
      }
    }
  }
  // Hunters 1 (hammer, 50 of 100) and 2 (bow, poisoned) as panels 0 and 1.
  const std::vector<std::string> expected = {
      sheet34(28, 140, 96, 24, 360, 224, 96, 24, 100),
      sheet34(28, 157, 44, 1, 504, 0, 2, 2, 255, 47, 255, 71),
      sheet34(72, 157, 44, 1, 480, 0, 2, 2),
      sheet34(4, 140, 24, 24, 384, 248, 24, 24),
      sheet34(28, 178, 96, 24, 360, 224, 96, 24, 100),
      sheet34(28, 195, 44, 1, 504, 0, 2, 2, 255, 130, 185, 247),
      sheet34(72, 195, 44, 1, 480, 0, 2, 2),
      sheet34(4, 178, 24, 24, 360, 248, 24, 24),
  };
  EXPECT_EQ(panels, expected);
  ASSERT_EQ(texts().size(), 3u);
  EXPECT_EQ(texts()[1].text, "Ben");
  EXPECT_EQ(texts()[1].x, 29);
  EXPECT_EQ(texts()[1].y, 146);
  EXPECT_EQ(texts()[2].text, "Cai");
  EXPECT_EQ(texts()[2].y, 184);

  // Erased with a kind set, the panels slide and fade with the counter.
  hud->eraseUI(40, 10);
  hud->m_bEraseKindA = true;
  // Two frames give 2 x 10 and 2 x 40. The panel moves left from 28 to 8 and its alpha falls from
  // 100 to 20.
  frames(2);  // X = 20, Y = 80
  const std::vector<std::string> erased = withPart(drawFrame(), "src 360,224");
  EXPECT_EQ(erased, (std::vector<std::string>{sheet34(8, 140, 96, 24, 360, 224, 96, 24, 20),
                                              sheet34(8, 178, 96, 24, 360, 224, 96, 24, 20)}));
  // The name starts from full alpha, not from the panel's 100, so 255 - 80 = 175 is left.
  EXPECT_EQ(texts()[1].alpha, 175);
}

TEST_F(HudCoop, TheBottomLineShowsWhileThisHunterLiesFainted) {
  hunter().state = PLAYER_STATE_DIE;
  drawFrame();
  // Each drawFrame starts the texts afresh, so this counts one frame only. The bottom line comes
  // second, which moves the teammates' names one place on.
  ASSERT_EQ(texts().size(), 4u) << "the name, two teammates and the bottom line";
  EXPECT_TRUE(String(texts()[1].text.c_str()) == DataBaseManager::getStringData(836));
  EXPECT_EQ(texts()[1].x, 6);
  EXPECT_EQ(texts()[1].y, 304);
  // Reads the sprites of the frame drawn above without drawing another.
  EXPECT_EQ(withPart(drawn(), "slot 37").size(), 1u) << "its sprite, from slot 37";
  // The flag is set without starting an erase, so it hides the line by itself; the three names
  // remain.
  hud->m_bEraseKindB = true;
  drawFrame();
  EXPECT_EQ(texts().size(), 3u) << "not once the hunt erases with a kind";
}

}  // namespace
