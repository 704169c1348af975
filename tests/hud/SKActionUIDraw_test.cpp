// The HUD's frame on screen: every draw of a reference frame in order on
// both display types, with the host's texts; then the parts of the panel,
// the monster gauge, the clock, the buttons, the co-op minimap and teammate
// panels and the combo count under the states that change them, and the
// number, time and gauge helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hud/HudTestEnvironment.h"

namespace {

using hudtest::HudTest;
using hudtest::HudTestLarge;

std::string sheet(int x, int y, int w, int h, int u, int v, int sw, int sh, unsigned a = 255,
                  unsigned r = 255, unsigned g = 255, unsigned b = 255, int blend = 1) {
  return hudtest::sheet34(x, y, w, h, u, v, sw, sh, a, r, g, b, blend);
}

// The clock's eight cells for "02:59:50" at (406, 5) in one colour.
void addClockText(std::vector<std::string>* out, unsigned r, unsigned g, unsigned b, unsigned a,
                  int y = 5) {
  const int u[8] = {336, 352, 416, 376, 408, 416, 376, 336};
  for (int i = 0; i < 8; ++i)
    out->push_back(sheet(406 + 8 * i, y, 8, 16, u[i], 208, 8, 16, a, r, g, b));
}

// The reference frame: a sword hunter at full health (150) with no skill
// point, items 0 (3 held) and 2 (12 held) on the buttons, two continues; a
// monster with 3 of 3 divisions full; the clock at 2:59.50 after one HUD
// frame (the item glow has risen to 5).
std::vector<std::string> referenceFrame() {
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
      sheet(420, 260, 56, 56, 16, 160, 56, 56),                      // item 2's icon
      sheet(420, 260, 56, 56, 0, 272, 56, 56, 5, 255, 255, 255, 2),
      sheet(402, 296, 10, 16, 366, 64, 10, 16),  // "3"
      sheet(462, 296, 10, 16, 356, 64, 10, 16),  // "12": units
      sheet(452, 296, 10, 16, 346, 64, 10, 16),  // and tens
  };
  f.insert(f.end(), rest.begin(), rest.end());
  // The five sprite-effect records are drawn idle, additively, at alpha 0.
  for (int i = 0; i < 5; ++i) f.push_back(sheet(0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 2));
  return f;
}

class HudFrame : public HudTest {
 protected:
  void referenceState() {
    setClock(2, 59, 50);
    frames(1);
  }
};

TEST_F(HudFrame, ReferenceFrameDrawsEverySpriteInOrder) {
  referenceState();
  EXPECT_EQ(drawFrame(), referenceFrame());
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

class HudFrameLarge : public HudTestLarge {};

TEST_F(HudFrameLarge, ReferenceFrameDoublesPositionsButNotSourcesOrTexts) {
  ASSERT_EQ(SKIF::displayType, 1);
  setClock(2, 59, 50);
  frames(1);
  // drawn() halves the display's rectangles: the same list means every
  // rectangle was doubled and every source kept.
  EXPECT_EQ(drawFrame(), referenceFrame());
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].x, 82) << "texts go to the host as the layout places them";
  EXPECT_EQ(texts()[0].y, 272);
}

}  // namespace
