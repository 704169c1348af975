// The weapon usage chart from save files: the scale, every bar's rectangle,
// colour, icon and count label by edition, the cap of the tallest bars and
// of the labels, counts a damaged save holds (too large for 32 bits, or
// negative), and the bars' fade in and out with the page.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/town/HuntLogTestEnvironment.h"
#include "town/StateHuntLogWeponUse.h"

namespace huntlogtest {
namespace {

using menutest::MenuTest;
using menutest::MenuTestDoubled;

SaveFixture usage(int edition, const std::map<int, int>& counts) {
  SaveFixture save;
  save.number("PDM_VERSION", edition).ints("PDM_USEWEAPON_NUM", 8, counts);
  return save;
}

// The colour word of the stand-in (red in the low byte) of a bar's class.
uint32_t classColour(int weaponClass, int alpha) {
  const uint32_t rgb[8] = {0,         0x0000ffu, 0xffff00u, 0xff3b14u,
                           0x51a600u, 0xff4cb3u, 0x0080f7u, 0x00ffffu};
  return static_cast<uint32_t>(alpha) << 24 | rgb[weaponClass];
}

// A bar as the chart should draw it: x, class, height, and the label's top.
struct Bar {
  int x, weaponClass, height, labelY;
  const char* count;
};

template <class Display>
class UsageTest : public HuntLogTest<Display> {
 protected:
  StateHuntLogWeponUse* openUsage(int startFrames = 6) {
    page = this->open(new StateHuntLogWeponUse(), startFrames);
    return page;
  }
  // Every fill of the frame in the bars' column at x (the panel and the red
  // line span it; they are told apart by their width).
  std::vector<Drawn> barsAt(int x) const {
    std::vector<Drawn> out;
    for (const Drawn& f : this->fills()) {
      if (f.x == x * this->s() && f.w == 24 * this->s()) out.push_back(f);
    }
    return out;
  }
  void expectBars(const std::vector<Bar>& bars) {
    const int s = this->s();
    for (const Bar& bar : bars) {
      const std::vector<Drawn> fill = barsAt(bar.x);
      ASSERT_EQ(fill.size(), 1u) << "x " << bar.x;
      EXPECT_EQ(fill[0].y, (264 - bar.height) * s) << "x " << bar.x;
      EXPECT_EQ(fill[0].h, bar.height * s) << "x " << bar.x;
      EXPECT_EQ(fill[0].color, classColour(bar.weaponClass, 255)) << "x " << bar.x;
      // The class's icon under the bar, from (24 k, 232).
      const int cell[8] = {-1, 0, 1, 6, 3, 4, 5, 2};
      const std::vector<Drawn> icon =
          this->cells(page->getGraphicsMC(), 2, 24.0f * cell[bar.weaponClass], 232);
      ASSERT_EQ(icon.size(), 1u) << "class " << bar.weaponClass;
      EXPECT_EQ(icon[0].x, bar.x * s);
      EXPECT_EQ(icon[0].y, 264 * s);
      EXPECT_EQ(icon[0].w, 24 * s);
      EXPECT_EQ(icon[0].sw, 24);
      // Its count, centred in the 24 x 24 box whose top is the label's.
      const std::vector<uitest::HostText> label = this->textsSaying(bar.count);
      bool found = false;
      for (const uitest::HostText& t : label) {
        if (t.x == bar.x + 12 && t.y == bar.labelY + 12 && t.size == 12) found = true;
      }
      EXPECT_TRUE(found) << "the count " << bar.count << " of class " << bar.weaponClass;
    }
  }

  StateHuntLogWeponUse* page = nullptr;
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(UsageTest, Displays);

TYPED_TEST(UsageTest, TheScaleIsTheFirstStepNotBelowTheLargestCount) {
  struct Case {
    std::map<int, int> counts;
    int scale;
  };
  const Case cases[] = {
      {{}, 100},
      {{{1, 100}}, 100},
      {{{3, 101}}, 500},
      {{{7, 500}}, 500},
      {{{2, 501}}, 1000},
      {{{4, 1000}}, 1000},
      {{{5, 1001}}, 5000},
      {{{6, 5000}}, 5000},
      {{{1, 5001}}, 10000},
      {{{1, 20000}}, 10000},
      {{{0, 99999}}, 100},  // class 0 is no weapon class
      {{{1, 40}, {2, 900}, {3, 120}}, 1000},
  };
  for (const Case& c : cases) {
    this->loadSave(usage(3, c.counts));
    StateHuntLogWeponUse page;
    EXPECT_EQ(page.m_iLimitUseNum, c.scale) << ::testing::PrintToString(c.counts);
  }
}

TYPED_TEST(UsageTest, Edition1WithNoHuntsShowsThreeEmptyBarsOnAScaleOf100) {
  this->loadSave(usage(1, {}));
  this->openUsage();
  const int s = this->s();
  this->expectBars({{144, 2, 0, 244, "0"}, {256, 1, 0, 244, "0"}, {368, 3, 0, 244, "0"}});
  EXPECT_EQ(this->textsSaying("0").size(), 3u) << "three classes shown";
  // The panel at half the bars' alpha, the red line at the scale's height
  // and the scale's number at its left.
  bool panel = false, line = false;
  for (const Drawn& f : this->fills()) {
    if (f.x == 8 * s && f.y == 56 * s && f.w == 464 * s && f.h == 208 * s) {
      panel = true;
      EXPECT_EQ(f.color, 127u << 24);
    }
    if (f.x == 52 * s && f.y == 78 * s && f.w == 420 * s && f.h == 1 * s) {
      line = true;
      EXPECT_EQ(f.color, 0xff0000ffu);
    }
  }
  EXPECT_TRUE(panel);
  EXPECT_TRUE(line);
  const std::vector<uitest::HostText> scale = this->textsSaying("100");
  ASSERT_EQ(scale.size(), 1u);
  EXPECT_EQ(scale[0].x, 48);  // right edge of (16, 70, 32, 16)
  EXPECT_EQ(scale[0].y, 78);
  EXPECT_EQ(scale[0].size, 12);
  EXPECT_EQ(scale[0].horizontal, 2);
}

TYPED_TEST(UsageTest, Edition4ShowsSevenBarsScaledBy186OverTheScale) {
  // Largest count 500: scale 500. Heights count x 186 / 500, truncated;
  // labels at 244 less the height.
  this->loadSave(usage(4, {{1, 101}, {2, 500}, {4, 250}, {5, 1}, {6, 499}, {7, 333}}));
  this->openUsage();
  this->expectBars({
      {80, 2, 186, 58, "500"},   // the scale itself reaches the red line at 78
      {136, 1, 37, 207, "101"},  // 18786 / 500
      {192, 3, 0, 244, "0"},
      {248, 4, 93, 151, "250"},
      {304, 5, 0, 244, "1"},      // 186 / 500
      {360, 6, 185, 59, "499"},   // 92814 / 500
      {416, 7, 123, 121, "333"},  // 61938 / 500
  });
  EXPECT_EQ(this->textsSaying("500").size(), 2u) << "the scale and class 2's count";
}

TYPED_TEST(UsageTest, BarsStopAt208AndLabelsAt52EvenForCountsBeyond32Bits) {
  // Counts a damaged save holds: 11,545,612 x 186 and 20,000,000 x 186 are
  // past the int range; a negative count draws no bar.
  this->loadSave(
      usage(4, {{1, 20000}, {2, 11545612}, {3, -5}, {4, 10000}, {5, 10753}, {6, 20000000}}));
  this->openUsage();
  this->expectBars({
      {80, 2, 208, 52, "11545612"},
      {136, 1, 208, 52, "20000"},  // 372 capped
      {192, 3, 0, 244, "-5"},
      {248, 4, 186, 58, "10000"},
      {304, 5, 200, 52, "10753"},  // 200 tall, its label held at 52
      {360, 6, 208, 52, "20000000"},
      {416, 7, 0, 244, "0"},
  });
  EXPECT_EQ(StateHuntLogWeponUse::barHeight(20000000, 10000), 372000);
  EXPECT_EQ(StateHuntLogWeponUse::barHeight(-5, 100), 0);
}

TYPED_TEST(UsageTest, Edition3ShowsNoBarIconOrCountForTheBow) {
  this->loadSave(usage(3, {{7, 40}, {1, 3}}));
  StateHuntLogWeponUse* page = this->openUsage();
  this->expectBars({{96, 2, 0, 244, "0"},
                    {160, 1, 5, 239, "3"},
                    {224, 3, 0, 244, "0"},
                    {288, 4, 0, 244, "0"},
                    {352, 5, 0, 244, "0"},
                    {416, 6, 0, 244, "0"}});
  EXPECT_EQ(this->textsSaying("40").size(), 0u);
  EXPECT_EQ(page->m_pCount[6]->m_sString.length(), 0);
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 2, 48, 232).size(), 0u) << "the bow's icon";
  EXPECT_EQ(page->m_iLimitUseNum, 100) << "the bow's count still sets the scale";
}

TYPED_TEST(UsageTest, AnotherEditionIsLaidOutAsEdition4) {
  for (int edition : {0, 5}) {
    this->loadSave(usage(edition, {}));
    StateHuntLogWeponUse* page = this->show(new StateHuntLogWeponUse());
    this->page = page;
    this->frames(6);
    this->expectBars({{80, 2, 0, 244, "0"}, {416, 7, 0, 244, "0"}});
    EXPECT_EQ(this->textsSaying("0").size(), 7u) << edition;
  }
}

TYPED_TEST(UsageTest, TheBarsFadeInAndOutWithThePage) {
  this->loadSave(usage(1, {{2, 50}}));
  StateHuntLogWeponUse* page = this->openUsage(0);
  // 51 a draw while the page comes in, the panel at half; then 255 at rest.
  const int rising[] = {51, 102, 153, 204, 255, 255};
  for (int alpha : rising) {
    this->frame();
    EXPECT_EQ(page->m_iBarAlpha, alpha);
    ASSERT_EQ(this->barsAt(144).size(), 1u);
    EXPECT_EQ(this->barsAt(144)[0].color, classColour(2, alpha));
    EXPECT_EQ(this->textsSaying("50").at(0).alpha, alpha) << "the count fades with the bars";
  }
  // Back: 51 less a draw.
  this->tapFrame(20, 20);
  const int falling[] = {204, 153, 102, 51, 0};
  EXPECT_EQ(page->m_iBarAlpha, falling[0]);
  for (int k = 1; k < 5; ++k) {
    this->frame();
    EXPECT_EQ(page->m_iBarAlpha, falling[k]) << k;
    EXPECT_EQ(this->barsAt(144).at(0).color, classColour(2, falling[k])) << k;
  }
}

}  // namespace
}  // namespace huntlogtest
