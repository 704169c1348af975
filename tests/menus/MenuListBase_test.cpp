// The scrolling list base, frame by frame through the host's entries: the
// easing towards the selected row, the six drawn slots with their edge
// fades, the bar and the drag, taps on rows, the five-frame dialog cycle, the
// settle step and the parameter panel, on both display types.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/menus/MenuTestEnvironment.h"
#include "tests/menus/TestScreens.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

template <class Display>
class ListTest : public Display {
 protected:
  TestListScreen* start(int rows, int selected = 0, bool dialog = false) {
    TestListScreen* screen = new TestListScreen(rows, selected);
    screen->withDialog = dialog;
    this->push(screen->initialize());
    list = screen;
    takeHooks();
    this->sound().take();
    return screen;
  }
  int s() { return this->scale(); }
  GraphicsMC* graphics() { return list->getGraphicsMC(); }

  // The rows' sprites of the last frame (normal or select cell), in order.
  std::vector<Drawn> rowSprites() {
    std::vector<Drawn> out;
    for (const Drawn& d : this->drawnFrom(graphics(), 1)) {
      if (d.sy == 40 && d.sw == 248 && d.blendMode == kBlendAlpha) out.push_back(d);
    }
    return out;
  }
  // The bar's parts of the last frame by their source cell.
  bool drewCell(float sx, float sy, Drawn* found = nullptr) {
    return this->drewCellOf(graphics(), 1, sx, sy, found);
  }
  // A hold on the scroll track at a height of the logical screen.
  void holdBar(int y) { this->touchBegin(470, y); }

  TestListScreen* list = nullptr;
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(ListTest, Displays);

TYPED_TEST(ListTest, AFarRowIsReachedByAJumpThenHalfRowsThenQuarterRows) {
  TestListScreen* list = this->start(30);
  this->frames(6);
  // The bar: (y - 100) / (144 / 29) = 80 / 4 = row 20.
  this->holdBar(180);
  this->frame();
  this->touchEnd(470, 180);
  EXPECT_EQ(list->m_iSelectIndex, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  std::vector<float> positions = {list->m_fScrollPosition};
  for (int f = 0; f < 15; ++f) {
    this->frame();
    positions.push_back(list->m_fScrollPosition);
  }
  const std::vector<float> expected = {15.0f, 15.5f,  16.0f, 16.5f,  17.0f, 17.5f,  18.0f, 18.25f,
                                       18.5f, 18.75f, 19.0f, 19.25f, 19.5f, 19.75f, 20.0f, 20.0f};
  EXPECT_EQ(positions, expected);
}

TYPED_TEST(ListTest, TheDetailsFollowOnlyOnceTheListHasSettled) {
  TestListScreen* list = this->start(30);
  this->frames(6);
  this->holdBar(180);
  this->frame();
  this->touchEnd(470, 180);
  // Thirteen more frames glide; the fourteenth reaches row 20.
  this->frames(13);
  EXPECT_EQ(takeHooks(), Strings{});
  this->frame();
  EXPECT_EQ(list->m_fScrollPosition, 20.0f);
  EXPECT_EQ(takeHooks(), (Strings{"setItemParam 20", "InformationSelect 20", "setLargrIcon 20"}));
  this->frames(3);
  EXPECT_EQ(takeHooks(), Strings{});
}

TYPED_TEST(ListTest, SixSlotsAreDrawnAroundThePositionWithTheEdgesFaded) {
  TestListScreen* list = this->start(30);
  this->frames(6);
  this->holdBar(180);
  this->frame();  // position 15
  this->touchEnd(470, 180);
  this->frames(3);  // 15.5, 16, 16.5
  ASSERT_EQ(list->m_fScrollPosition, 16.5f);
  // Rows 14 to 19, 20 units up (16.5 x 40 mod 40); the edge slots at
  // 255 - 127 and 127 (16.5 x 255 = 4207, mod 255 = 127).
  const std::vector<Drawn> rows = this->rowSprites();
  ASSERT_EQ(rows.size(), 6u);
  const int ys[6] = {44, 84, 124, 164, 204, 244};
  const int alphas[6] = {128, 255, 255, 255, 255, 127};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(rows[k].x, 208 * this->s()) << "slot " << k;
    EXPECT_EQ(rows[k].y, ys[k] * this->s()) << "slot " << k;
    EXPECT_EQ(rows[k].h, 40 * this->s()) << "slot " << k;
    EXPECT_EQ(rows[k].alpha(), alphas[k]) << "slot " << k;
  }
  Strings labels;
  for (const uitest::HostText& t : this->texts()) {
    if (t.text.rfind("Row ", 0) == 0) labels.push_back(t.text);
  }
  EXPECT_EQ(labels, (Strings{"Row 14", "Row 15", "Row 16", "Row 17", "Row 18", "Row 19"}));
  // Settled: the selected row in the middle slot at y 144, five rows shown
  // and the sixth slot transparent.
  this->frames(12);
  const std::vector<Drawn> settled = this->rowSprites();
  ASSERT_EQ(settled.size(), 6u);
  EXPECT_EQ(settled[2].y, 144 * this->s());
  Drawn glow{};
  ASSERT_TRUE(this->drewCell(248, 40, &glow)) << "the selected row's glow";
  EXPECT_EQ(glow.y, 144 * this->s());
  EXPECT_EQ(glow.blendMode, kBlendAdd);
  EXPECT_EQ(settled[0].alpha(), 255);
  EXPECT_EQ(settled[5].alpha(), 0);
}

TYPED_TEST(ListTest, TheBarShowsTheSelectionThroughTheThumbAndTheMarks) {
  TestListScreen* list = this->start(30, 20);
  this->frames(6);
  // Thumb at 64 + 16 + 20 x 144 / 29 = 80 + 99.
  Drawn thumb{};
  ASSERT_TRUE(this->drewCell(496, 248, &thumb));
  EXPECT_EQ(thumb.y, 179 * this->s());
  EXPECT_EQ(thumb.x, 464 * this->s());
  EXPECT_TRUE(this->drewCell(496, 0)) << "the track";
  EXPECT_TRUE(this->drewCell(496, 288)) << "the up mark lit: row 20 is not the first";
  EXPECT_TRUE(this->drewCell(496, 304)) << "the down mark lit: row 20 is not the last";
  EXPECT_EQ(list->m_iSelectIndex, 20);
}

TYPED_TEST(ListTest, AtTheFirstRowTheUpMarkIsDimAndAOneRowListHasNoThumb) {
  this->start(1);
  this->frames(6);
  EXPECT_TRUE(this->drewCell(496, 216)) << "the up mark dim";
  EXPECT_TRUE(this->drewCell(496, 232)) << "the down mark dim: the only row is the last";
  EXPECT_FALSE(this->drewCell(496, 248)) << "no thumb";
  // A hold on the track selects row 0, which it already is: no sound.
  this->holdBar(250);
  this->frames(2);
  EXPECT_EQ(this->list->m_iSelectIndex, 0);
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(ListTest, AnEmptyListDrawsNoBarAndIgnoresAHoldOnIt) {
  TestListScreen* list = this->start(0);
  this->frames(6);
  EXPECT_FALSE(this->drewCell(496, 0));
  this->holdBar(200);
  this->frames(2);
  EXPECT_EQ(list->m_iSelectIndex, 0);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_TRUE(this->rowSprites().empty());
}

TYPED_TEST(ListTest, ADragCountsFortyRawPixelsARowOnEveryDisplay) {
  TestListScreen* list = this->start(30, 10);
  this->frames(6);
  // The first frame of a hold is a tap: row 12 (y 224 to 264) is selected.
  const int x = 300 * this->s();
  const int y = 250 * this->s();
  this->touchBeginRaw(x, y);
  this->frame();
  EXPECT_EQ(list->m_iSelectIndex, 12);
  // Up by 85 display pixels: two rows later, whatever the display.
  this->touchMoveRaw(x, y - 85);
  this->frame();
  EXPECT_EQ(list->m_iScrollTarget, 14);
  EXPECT_EQ(list->m_iSelectIndex, 14);
  this->touchMoveRaw(x, y - 170);
  this->frame();
  EXPECT_EQ(list->m_iSelectIndex, 16);
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(8, 0)", "playSE(8, 0)"}));
}

TYPED_TEST(ListTest, DraggedPastTheLastRowTheTargetStopsTwoRowsAfterItAndSpringsBack) {
  TestListScreen* list = this->start(5, 2);
  this->frames(6);
  const int x = 300 * this->s();
  const int y = 250 * this->s();  // row 4, the last
  this->touchBeginRaw(x, y);
  this->frame();
  EXPECT_EQ(list->m_iSelectIndex, 4);
  this->touchMoveRaw(x, y - 170);  // four rows on
  this->frame();
  EXPECT_EQ(list->m_iScrollTarget, 6);
  EXPECT_EQ(list->m_iSelectIndex, 4);
  this->touchEndRaw(x, y - 170);
  this->frames(12);
  EXPECT_EQ(list->m_iScrollTarget, 4);
  EXPECT_EQ(list->m_fScrollPosition, 4.0f);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
}

TYPED_TEST(ListTest, DraggedAboveTheFirstRowTheEdgeFadesStayInRange) {
  TestListScreen* list = this->start(10);
  for (int i = 0; i < 10; ++i)
    list->getMenuButton(i)->setIcon(2, static_cast<MenuButton::eIconID>(1));
  this->frames(6);
  // A hold above the first row (nothing drawn there), then three rows down:
  // the target stops two rows before the first.
  const int x = 300 * this->s();
  const int y = 70 * this->s();
  this->touchBeginRaw(x, y);
  this->frame();
  this->touchMoveRaw(x, y + 120);
  this->frame();
  EXPECT_EQ(list->m_iScrollTarget, -2);
  EXPECT_EQ(list->m_iSelectIndex, 0);
  ASSERT_EQ(list->m_fScrollPosition, -0.25f);
  // Rows 0 to 3 in slots 2 to 5, 10 units down; slot 5's fade is
  // (int)(-63.75) mod 255 = -63, held to 0 (its icon must not show).
  const std::vector<Drawn> rows = this->rowSprites();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].y, 154 * this->s());
  std::vector<int> iconAlphas;
  for (const Drawn& d : this->drawnFrom(this->graphics(), 2)) iconAlphas.push_back(d.alpha());
  EXPECT_EQ(iconAlphas, (std::vector<int>{255, 255, 255, 0}));
  // The row keeps the opacity it was given (screens read and reuse it).
  const MenuButton* last = list->getMenuButton(3);
  EXPECT_EQ(last->m_iColorA, 0);
  EXPECT_EQ(last->m_iStrColorA, 0);
  EXPECT_EQ(last->m_iIconColorA, 0);
}

TYPED_TEST(ListTest, ATapWhileTheListGlidesSelectsNothing) {
  TestListScreen* list = this->start(30);
  this->frames(6);
  this->holdBar(180);
  this->frame();
  this->touchEnd(470, 180);
  this->sound().take();
  this->frame();  // 15.5: rows 13 to 18 drawn, row 18 in the last slot (244 to 284)
  this->tapFrame(300, 260);
  EXPECT_EQ(list->m_iSelectIndex, 20);
  EXPECT_EQ(this->sound().take(), Strings{});
  for (int i = 0; i < 30; ++i) EXPECT_EQ(list->getMenuButton(i)->IsSelectState(), i == 20);
}

TYPED_TEST(ListTest, ADecidedRowEndsTheListAndNamesTheSuccessorFiveFramesLater) {
  TestListScreen* list = this->start(8, 3);
  this->frames(6);
  this->tapFrame(300, 150);  // the selected row in the middle slot
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(list->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  this->frames(4);
  EXPECT_EQ(takeHooks(), Strings{});
  this->frame();
  EXPECT_EQ(takeHooks(), Strings{"NextState 3"});
  // In the end state the sixth slot is not drawn.
  EXPECT_EQ(this->rowSprites().size(), 5u);
}

TYPED_TEST(ListTest, TheDialogOpensOverTheListAndClosesIntoItsHookFiveFramesAfterTheDecision) {
  TestListScreen* list = this->start(8, 0, true);
  list->setStringParam("Attack", 250, 200);
  this->frames(5);
  this->tapFrame(300, 150);  // frame 6: row 0 decided, the dialog opens
  EXPECT_EQ(takeHooks(), Strings{"StartDialog 0"});
  EXPECT_TRUE(list->isDialogShown());
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  // While it opens and while it is shown nothing under it takes a tap.
  this->tapFrame(10, 10);    // return button
  this->tapFrame(470, 200);  // bar
  this->tapFrame(300, 190);  // row 1
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(list->m_iSelectIndex, 0);
  this->frame();  // frame 10: the dialog's normal state
  EXPECT_TRUE(list->m_pDialog->IsDlgAnimationNormal());
  EXPECT_TRUE(list->getMenuButton(0)->IsSelectState());
  // No panel text shows through the dialog; its lines and buttons do.
  Strings shown = this->textStrings();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Attack"), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Line one"), 1);
  // NO: a first tap selects it, the second decides it.
  this->tapFrame(300, 200);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->tapFrame(300, 200);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(3);
  EXPECT_EQ(takeHooks(), Strings{});
  EXPECT_TRUE(list->isDialogShown());
  this->frame();
  EXPECT_EQ(takeHooks(), Strings{"SelectDialogItem 1"});
  EXPECT_FALSE(list->isDialogShown());
  this->frame();
  shown = this->textStrings();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Attack"), 1);
}

// ---- The parameter panel ----

TEST_F(MenuTest, ThePanelPlacesAndColoursItsTexts) {
  TestListScreen* list = push((new TestListScreen(3))->initialize());
  PlayerDataManager::setHaveMaterial(5, 1);
  list->setStringSkill(-1, 801, -1);
  list->setStringMaterial(5, 2, -1, 0, 6, 0);
  list->setStringParam("Attack", 250, 200);
  list->setStringResist(3, 3, -2, 0, 0, 5, 0, 0, 1, 0);
  list->setStringAttr(DataBaseManager::WEAPON_ATTR_FIRE, 30, 0);  // row 1 over the fire resistance
  frames(6);
  struct Expected {
    std::string text;
    int x, y, size, r, g, b, horizontal;
  };
  const std::string material5 = DataBaseManager::getStringData(0).toCharArray();
  // clang-format off
  const std::vector<Expected> expected = {
      {"【Special Skills】",     6,  48, 14, 255, 255,   0, 1},
      {" － ",                  14,  66, 12, 255, 255, 255, 1},
      {"Solo Hunt",             14,  82, 12, 255, 255, 255, 1},
      {" － ",                  14,  98, 12, 255, 255, 255, 1},
      {"【Required Materials】", 6, 116, 14, 255, 255,   0, 1},
      {material5,               14, 134, 12, 128, 128, 128, 1},  // 1 held of 2: grey,
      {"× 2",                  176, 134, 12, 128, 128, 128, 2},
      {"/",                    182, 134, 12, 128, 128, 128, 2},
      {"1",                    200, 134, 12, 248,  88,  88, 2},  // the held count red
      {" － ",                  14, 150, 12, 255, 255, 255, 1},  // no material
      {material5,               14, 166, 12, 255, 255, 255, 1},  // a count of 0
      {"－",                   176, 166, 12, 255, 255, 255, 2},
      {"/",                    182, 166, 12, 255, 255, 255, 2},
      {"0",                    200, 166, 12, 255, 255, 255, 2},
      {"Attack",                20, 188, 12, 255, 255,   0, 1},
      {"200",                  110, 188, 12, 255, 255, 255, 2},
      {"250",                  158, 188, 12, 128, 192, 255, 2},  // higher: blue
      {"Fire",                  20, 206, 12, 255, 255,   0, 1},
      {"0",                    110, 206, 12, 255, 255, 255, 2},
      {"30",                   158, 206, 12, 128, 192, 255, 2},
      {"Water",                 20, 220, 12, 255, 255,   0, 1},
      {"0",                    110, 220, 12, 255, 255, 255, 2},
      {"-2",                   158, 220, 12, 255, 128, 128, 2},  // lower: red
      {"Thunder",               20, 234, 12, 255, 255,   0, 1},
      {"5",                    110, 234, 12, 255, 255, 255, 2},
      {"0",                    158, 234, 12, 255, 128, 128, 2},
      {"Ice",                   20, 248, 12, 255, 255,   0, 1},
      {"0",                    110, 248, 12, 255, 255, 255, 2},
      {"0",                    158, 248, 12, 255, 255, 255, 2},  // equal: white
      {"Dragon",                20, 262, 12, 255, 255,   0, 1},
      {"0",                    110, 262, 12, 255, 255, 255, 2},
      {"1",                    158, 262, 12, 128, 192, 255, 2},
  };
  // clang-format on
  std::vector<uitest::HostText> panel;
  for (const uitest::HostText& t : texts()) {
    if (t.x < 208) panel.push_back(t);
  }
  ASSERT_EQ(panel.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const uitest::HostText& t = panel[i];
    const Expected& e = expected[i];
    EXPECT_EQ(t.text, e.text) << i;
    EXPECT_EQ(t.x, e.x) << e.text;
    EXPECT_EQ(t.y, e.y) << e.text;
    EXPECT_EQ(t.size, e.size) << e.text;
    EXPECT_EQ(t.red, e.r) << e.text;
    EXPECT_EQ(t.green, e.g) << e.text;
    EXPECT_EQ(t.blue, e.b) << e.text;
    EXPECT_EQ(t.horizontal, e.horizontal) << e.text;
  }
  // The arrows between the values: rows 0 to 5 at y + 2.
  std::vector<int> marks;
  for (const Drawn& d : drawnFrom(list->getGraphicsMC(), 1)) {
    if (d.sy == 424) marks.push_back(d.y);
  }
  EXPECT_EQ(marks, (std::vector<int>{190, 208, 222, 236, 250, 264}));
}

TEST_F(MenuTest, AWeaponWithoutElementEmptiesRowOneAndHidesItsArrow) {
  TestListScreen* list = push((new TestListScreen(3))->initialize());
  list->setStringAttr(DataBaseManager::WEAPON_ATTR_THUNDER, 12, 4);
  list->setStringAttr(DataBaseManager::WEAPON_ATTR_NONE, 12, 4);
  frames(6);
  for (const uitest::HostText& t : texts()) EXPECT_NE(t.y, 206) << t.text;
  EXPECT_EQ(list->m_pParamMark[1]->m_iDrawX, -100);
  EXPECT_EQ(list->m_pParamMark[1]->m_iDrawW, 0);
  // An element with the value 0 counts as none as well.
  list->setStringAttr(DataBaseManager::WEAPON_ATTR_ICE, 0, 4);
  frame();
  for (const uitest::HostText& t : texts()) EXPECT_NE(t.y, 206) << t.text;
}

TEST_F(MenuTest, InSpanishThePanelHeadingsHaveNoBrackets) {
  OptionData::getInstance()->setLanguage(LANGUAGE_SP);
  TestListScreen* list = push((new TestListScreen(3))->initialize());
  list->setStringSkill(-1, -1, -1);
  list->setStringMaterial(-1, 0, -1, 0, -1, 0);
  EXPECT_EQ(list->m_pParamText[0]->m_sString, DataBaseManager::getStringData(800));
  EXPECT_EQ(list->m_pParamText[4]->m_sString, DataBaseManager::getStringData(799));
}

}  // namespace
}  // namespace menutest
