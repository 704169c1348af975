// The quick start on both display types: its lines as host texts on black,
// the bands a lifted finger steps (strict) and the decide band (inclusive)
// in display pixels, no touch before the tenth frame, the weapon and
// attribute lines' own labels, and the hunt's set-up from the choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "side/DebugMenu.h"
#include "side/StateSelect.h"
#include "tests/side/SideTestEnvironment.h"

namespace sidetest {
namespace {

template <class Display>
class QuickStart : public SideTestBase<Display> {
 protected:
  // The screen, run to the frame before it takes touches.
  StateSelect* start() {
    screen = this->show(new StateSelect());
    this->frames(8);
    return screen;
  }
  // A finger down in one frame and lifted before the next (which takes it),
  // at a height in display pixels.
  void tapAt(int y) {
    this->touchBeginRaw(100, y);
    this->frame();
    this->touchEndRaw(100, y);
    this->frame();
  }
  // A tap in the middle of line `line`'s band.
  void tapLine(int line) { tapAt((40 * line + 20) * this->scale()); }
  std::vector<int> choices() {
    std::vector<int> out;
    for (int line = 0; line < StateSelect::LINE_COUNT; ++line) {
      out.push_back(screen->m_pMenu->getSelectNumber(line));
    }
    return out;
  }
  // The text of the last frame at a height.
  std::string textAt(int y) {
    for (const uitest::HostText& t : this->texts()) {
      if (t.y == y) return t.text;
    }
    return "";
  }

  StateSelect* screen = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(QuickStart, Displays);

TYPED_TEST(QuickStart, TheLinesAreHostTextsOnBlackAtTheSamePlacesOnBothDisplays) {
  this->start();
  this->frame();
  const Strings expected = {"武器　：大剣　　　　　　", "属性　：無　　　　　　　",
                            "敵　　：ヒエンヒメ　　　", "マップ：森丘　　　　　　",
                            "人数　：一人　　　　　　", "決定"};
  const int ys[] = {12, 52, 92, 132, 172, 272};
  ASSERT_EQ(this->texts().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const uitest::HostText& t = this->texts()[i];
    EXPECT_EQ(t.text, expected[i]) << i;
    EXPECT_EQ(t.size, 24) << i;
    EXPECT_EQ(t.x, 0) << i;
    EXPECT_EQ(t.y, ys[i]) << i;
    EXPECT_EQ(t.red + t.green + t.blue + t.alpha, 4 * 255) << i;
    EXPECT_TRUE(t.flag) << i;
    EXPECT_EQ(t.horizontal, 1) << i;
    EXPECT_EQ(t.vertical, 1) << i;
  }
  EXPECT_TRUE(this->drawn().empty()) << "no picture, the screen is cleared only";
}

TYPED_TEST(QuickStart, NoTouchIsTakenBeforeTheTenthFrame) {
  struct Case {
    const char* what;
    int framesBefore;  // frames run before the finger goes down
    int players;       // the players line's choice after the lift
  };
  // The lift is taken by the frame after the finger went down.
  const Case cases[] = {{"lifted in the ninth frame", 7, 0},
                        {"lifted in the tenth frame", 8, 1},
                        {"lifted at once", 0, 0}};
  for (const Case& c : cases) {
    StateSelect* screen = this->show(new StateSelect());
    this->screen = screen;
    this->frames(c.framesBefore);
    this->tapLine(StateSelect::LINE_PLAYERS);
    EXPECT_EQ(screen->m_pMenu->getSelectNumber(StateSelect::LINE_PLAYERS), c.players) << c.what;
    EXPECT_FALSE(screen->m_pMenu->isDecide()) << c.what;
  }
}

TYPED_TEST(QuickStart, AFingerLiftedInsideALinesBandStepsItTheDecideBandDecides) {
  struct Case {
    const char* what;
    int y;       // logical units, times the display's scale
    int offset;  // display pixels added
    int line;    // the line stepped, -1 none
    bool decided;
  };
  const Case cases[] = {
      {"the middle of line 0", 20, 0, 0, false},
      {"just above line 0's lower edge", 40, -1, 0, false},
      {"on the edge between lines 0 and 1", 40, 0, -1, false},
      {"just below it", 40, 1, 1, false},
      {"the top edge of the screen", 0, 0, -1, false},
      {"on the edge below line 4", 200, 0, -1, false},
      {"below the lines", 230, 0, -1, false},
      {"just above the decide band", 260, -1, -1, false},
      {"the decide band's top edge", 260, 0, -1, true},
      {"the decide band's bottom edge", 320, 0, -1, true},
  };
  for (const Case& c : cases) {
    StateSelect* screen = this->start();
    this->tapAt(c.y * this->scale() + c.offset);
    std::vector<int> expected(StateSelect::LINE_COUNT, 0);
    if (c.line >= 0) expected[c.line] = 1;
    EXPECT_EQ(this->choices(), expected) << c.what;
    EXPECT_EQ(screen->m_pMenu->isDecide(), c.decided) << c.what;
  }
}

TYPED_TEST(QuickStart, EachLineWrapsAfterItsOwnLastChoice) {
  struct Case {
    int line;
    int taps;
    const char* shown;
  };
  // The weapon line holds seven labels and the attribute line eight, each
  // its own.
  const Case cases[] = {
      {StateSelect::LINE_PLAYERS, 3, "人数　：四人　　　　　　"},
      {StateSelect::LINE_PLAYERS, 4, "人数　：一人　　　　　　"},
      {StateSelect::LINE_WEAPON, 6, "武器　：双剣　　　　　　"},
      {StateSelect::LINE_WEAPON, 7, "武器　：大剣　　　　　　"},
      {StateSelect::LINE_ATTRIBUTE, 6, "属性　：毒　　　　　　　"},
      {StateSelect::LINE_ATTRIBUTE, 7, "属性　：麻痺　　　　　　"},
      {StateSelect::LINE_ATTRIBUTE, 8, "属性　：無　　　　　　　"},
      {StateSelect::LINE_ENEMY, 2, "敵　　：シラオロチ　　　"},
      {StateSelect::LINE_ENEMY, 3, "敵　　：ヒエンヒメ　　　"},
      {StateSelect::LINE_MAP, 5, "マップ：火山　　　　　　"},
      {StateSelect::LINE_MAP, 6, "マップ：森丘　　　　　　"},
  };
  for (const Case& c : cases) {
    this->start();
    for (int k = 0; k < c.taps; ++k) this->tapLine(c.line);
    EXPECT_EQ(this->textAt(40 * c.line + 12), c.shown) << c.line << " " << c.taps;
  }
  StateSelect* screen = this->start();
  EXPECT_EQ(screen->m_pMenu->getChoiceCount(StateSelect::LINE_WEAPON), 7);
  EXPECT_EQ(screen->m_pMenu->getChoiceCount(StateSelect::LINE_ATTRIBUTE), 8);
  EXPECT_EQ(screen->m_pMenu->getChoiceCount(StateSelect::LINE_ENEMY), 3);
  EXPECT_EQ(screen->m_pMenu->getChoiceCount(StateSelect::LINE_MAP), 6);
  EXPECT_EQ(screen->m_pMenu->getChoiceCount(StateSelect::LINE_PLAYERS), 4);
}

TYPED_TEST(QuickStart, DecidingHandsTheEnemyTheMapAndTheHunterCountToTheHunt) {
  StateSelect* screen = this->start();
  for (int k = 0; k < 2; ++k) this->tapLine(StateSelect::LINE_ENEMY);
  for (int k = 0; k < 5; ++k) this->tapLine(StateSelect::LINE_MAP);
  for (int k = 0; k < 2; ++k) this->tapLine(StateSelect::LINE_PLAYERS);
  for (int k = 0; k < 3; ++k) this->tapLine(StateSelect::LINE_WEAPON);
  EXPECT_FALSE(screen->m_pMenu->isDecide());
  this->tapAt(290 * this->scale());
  ASSERT_TRUE(screen->m_pMenu->isDecide());
  EXPECT_EQ(screen->huntMonsterType(), 2);
  EXPECT_EQ(screen->huntFieldType(), 5);
  EXPECT_EQ(screen->huntPlayerCount(), 3);
  // Decided, the menu takes no more touches; the hunt is not in this
  // library, so the screen stays.
  this->tapLine(StateSelect::LINE_ENEMY);
  EXPECT_EQ(screen->huntMonsterType(), 2);
  EXPECT_EQ(this->current(), screen);
}

TEST(DebugMenuLines, ALineHoldsEightChoicesAndTheMenuSevenLines) {
  DebugMenu menu;
  for (int line = 0; line < DebugMenu::kMaxLines + 1; ++line) {
    menu.setMenuBegin();
    for (int c = 0; c < DebugMenu::kMaxChoices + 2; ++c) {
      menu.setMenu(String("choice ") + line + " " + c);
    }
    menu.setMenuEnd(line);
  }
  EXPECT_EQ(menu.getLineCount(), DebugMenu::kMaxLines);
  EXPECT_EQ(menu.getChoiceCount(0), DebugMenu::kMaxChoices);
  EXPECT_EQ(menu.getChoice(6, 7), String("choice 6 7"));
  EXPECT_EQ(menu.getChoice(6, 8), String());
  EXPECT_EQ(menu.getChoice(7, 0), String());
  EXPECT_EQ(menu.getSelectNumber(-1), 0);
  EXPECT_EQ(menu.getSelectNumber(7), 0);
}

}  // namespace
}  // namespace sidetest
