// The drinks: three rows in fixed places that react to a release, which of
// them may be drunk, the question and its sound, a drink taken (active, one
// used up, saved at once, its slot lit) and Back, which saves again.
#include <gtest/gtest.h>

#include "data/OptionData.h"
#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/StateEquipment.h"
#include "town/StateUseDrink.h"

namespace shoptest {
namespace {

using PDM = PlayerDataManager;

// Drives the drinks screen on each display type. Its rows answer to the end of a touch, so the
// tests use releaseRow() where other screens are tapped. Sprites are recognised by the cell they
// were cut from and by their place.
template <class Display>
class DrinksTest : public ShopTest<Display> {
 protected:
  StateUseDrink* start() {
    drinks = this->push((new StateUseDrink())->initialize());
    this->frames(6);
    this->sound().take();
    return drinks;
  }
  // The middle of row i: rows are 40 units high from y 104, so row 2 is touched at 204. It holds
  // as long as the list does not scroll.
  int rowY(int i) { return 104 + 40 * i + 20; }
  void releaseRow(int i) { this->releaseFrame(300, rowY(i)); }
  // The cell each slot icon drew in the last frame (by its place).
  std::vector<int> slotCells() {
    std::vector<int> cells;
    for (int i = 0; i < 3; ++i) {
      for (const Drawn& d : this->from(drinks, 2)) {
        // A slot icon is told from the row icons on the same sheet by its size and place: 24 wide,
        // at y 36, 24 units apart from x 381, moved by its current slide. A slot that draws
        // nothing leaves the result one short, and the comparison fails.
        if (d.w == 24 * this->s() && d.y == 36 * this->s() &&
            d.x == (381 + 24 * i + drinks->m_pSlotIcon[i]->m_iSlideX) * this->s()) {
          // Packs the cell into one number, x times 1000 plus y, so 336208 is the cell at (336,
          // 208).
          cells.push_back(static_cast<int>(d.sx) * 1000 + static_cast<int>(d.sy));
        }
      }
    }
    return cells;
  }

  // slotCells() reads this pointer, so a test that does not go through start() has to set it
  // first.
  StateUseDrink* drinks = nullptr;
};

TYPED_TEST_SUITE(DrinksTest, Displays);

TYPED_TEST(DrinksTest, ThreeDrinksTheirCountsAndTheUnlitSlots) {
  PDM::setHaveDrink(2, 7);
  StateUseDrink* drinks = this->start();
  std::vector<int> rowY;
  for (const Drawn& d : this->from(drinks, 1)) {
    // Divided by the scale, so one list of expected places serves both displays.
    if (d.sx == 0 && d.sy == 80 && d.sw == 248) rowY.push_back(d.y / this->s());
  }
  EXPECT_EQ(rowY, (std::vector<int>{104, 144, 184})) << "the drinks' own row cell, list top 24";
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(this->drewCell(drinks, 2, 336 + 24 * i, 184)) << "row icon " << i;
  }
  EXPECT_EQ(this->slotCells(), (std::vector<int>{336208, 360208, 384208})) << "all unlit";
  EXPECT_TRUE(this->drewCell(drinks, 3, 0, 0)) << "the frame picture";
  EXPECT_TRUE(this->drewCell(drinks, 4, 0, 0)) << "the Power Drink's picture";
  // No count is set for the first two drinks: one of the first is held from the beginning and none
  // of the second.
  EXPECT_EQ(drinks->getMenuButton(0)->m_iNumber, 1);
  EXPECT_EQ(drinks->getMenuButton(1)->m_iNumber, 0);
  EXPECT_EQ(drinks->getMenuButton(2)->m_iNumber, 7);
  // The rows first, then the title and the information line.
  EXPECT_EQ(this->textStrings(),
            (Strings{"Power Drink", "Slow Drink", "Lucky Drink", "Items", TestFixture::text(594)}));
  EXPECT_EQ(drinks->getClassID(), 15);
  EXPECT_EQ(drinks->m_pScrollBar, nullptr) << "no scroll bar";
  EXPECT_EQ(drinks->m_pParamPanelUpper, nullptr) << "no panel";
}

TYPED_TEST(DrinksTest, ADrinkIsTakenWhenHeldAndNeitherItNorItsGVersionIsActive) {
  struct Case {
    int held;
    bool active, gActive, decides;
    const char* why;
  };
  const Case cases[] = {
      {1, false, false, true, "one held, none active"},
      {0, false, false, false, "none held"},
      {5, true, false, false, "already active"},
      {5, false, true, false, "its G version active"},
  };
  for (const Case& c : cases) {
    PDM::setHaveDrink(1, c.held);
    PDM::setEquipDrink(1, c.active);
    // The G version of a drink is three places further on: drink 1 and its G version 4.
    PDM::setEquipDrink(4, c.gActive);
    StateUseDrink* drinks = this->show((new StateUseDrink())->initialize());
    EXPECT_EQ(drinks->m_bDecideEnable[1], c.decides) << c.why;
    // A row that can't be decided is drawn in grey, 128 instead of 255. Green stands for the
    // colour here.
    EXPECT_EQ(drinks->getMenuButton(1)->m_iStrColorG, c.decides ? 255 : 128) << c.why;
  }
}

TYPED_TEST(DrinksTest, RowsReactToTheReleaseOfATouch) {
  StateUseDrink* drinks = this->start();
  // Down on row 1: nothing yet.
  this->touchBegin(300, this->rowY(1));
  this->frame();
  // A press alone must not move the selection.
  EXPECT_EQ(drinks->m_iSelectIndex, 0);
  // Up on row 1: selected.
  this->touchEnd(300, this->rowY(1));
  this->frame();
  EXPECT_EQ(drinks->m_iSelectIndex, 1);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(str(drinks->m_sInformation), TestFixture::text(593));
  EXPECT_TRUE(this->drewCell(drinks, 4, 128, 0)) << "the Slow Drink's picture";
  // Down on row 2, up outside every row: nothing.
  this->touchBegin(300, this->rowY(2));
  this->frame();
  // The place of the release counts, not that of the press. This touch starts on row 2 but ends
  // outside the rows, so row 1 stays selected; the next one starts outside and ends on row 2,
  // which selects it.
  this->touchEnd(100, 20 + 270);
  this->frame();
  EXPECT_EQ(drinks->m_iSelectIndex, 1);
  EXPECT_EQ(this->sound().take(), Strings{});
  // Down outside, up on row 2: selected.
  this->touchBegin(100, 60);
  this->frame();
  this->touchEnd(300, this->rowY(2));
  this->frame();
  EXPECT_EQ(drinks->m_iSelectIndex, 2);
  // A row that may not be drunk stays selected on a second release.
  this->releaseRow(1);
  this->sound().take();
  this->releaseRow(1);
  // None of drink 1 is held. The first release could still select its row; the second, which would
  // decide it, gets the refusal sound and no question.
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  EXPECT_FALSE(drinks->isDialogShown());
}

TYPED_TEST(DrinksTest, ADrinkTakenIsActiveUsedUpSavedAndItsSlotLit) {
  PDM::setHaveDrink(0, 3);
  // Built by hand because start() throws away the sounds made while loading, and these are checked
  // here.
  StateUseDrink* drinks = new StateUseDrink();
  this->push(drinks->initialize());
  const Strings loaded = this->sound().take();
  EXPECT_EQ(loaded.back(), "readSound(20, iphone_sk_s014, 4, 0)") << "its own decide sound";
  // Needed for slotCells() further down.
  this->drinks = drinks;
  this->frames(6);
  this->releaseRow(0);  // selected already: decided
  EXPECT_TRUE(drinks->isDialogShown());
  EXPECT_EQ(str(drinks->m_pDialog->m_sString), "Drink?");
  EXPECT_EQ(str(drinks->m_pDialog->m_sString2), "<#R>The drink's effect will last");
  EXPECT_EQ(str(drinks->m_pDialog->m_sString3), "<#R>until you return from a hunt.");
  this->frames(5);
  this->sound().take();
  this->tapYes();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(20, 0)"});
  // The tap itself writes nothing. The drink is taken and saved together, four frames later.
  EXPECT_FALSE(this->saveExists());
  this->frames(4);
  EXPECT_TRUE(PDM::getEquipDrink(0));
  EXPECT_EQ(PDM::getHaveDrink(0), 2);
  SavedProgress saved = readSavedProgress();
  ASSERT_TRUE(saved.found) << "saved at once";
  EXPECT_EQ(saved.element("PDM_HAVE_DRINK", 0), 2);
  EXPECT_EQ(saved.flag("PDM_EQ_DRINK", 0), 1);
  // Flag 3 belongs to the G version of drink 0 and must stay off when the plain one is drunk.
  EXPECT_EQ(saved.flag("PDM_EQ_DRINK", 3), 0);
  // One more frame, so that the row and the slot are drawn from the new values.
  this->frame();
  EXPECT_EQ(drinks->getMenuButton(0)->m_iNumber, 2);
  EXPECT_FALSE(drinks->m_bDecideEnable[0]) << "the same drink cannot be taken twice";
  EXPECT_EQ(drinks->getMenuButton(0)->m_iStrColorR, 128);
  // The lit cell lies one cell of 24 above the unlit one, at y 184 instead of 208. The other two
  // slots stay unlit.
  EXPECT_EQ(this->slotCells(), (std::vector<int>{336184, 360208, 384208}));
  EXPECT_EQ(this->current(), drinks) << "the screen stays";
}

TYPED_TEST(DrinksTest, WithAGDrinkActiveThePlainOneIsGreyAndItsSlotShowsTheG) {
  PDM::setHaveDrink(0, 4);
  PDM::setEquipDrink(3, true);
  StateUseDrink* drinks = this->start();
  EXPECT_FALSE(drinks->m_bDecideEnable[0]);
  EXPECT_EQ(drinks->getMenuButton(0)->m_iStrColorR, 128);
  // The G cell is in the lit row, three cells to the right of the plain one: 336 + 3 * 24 = 408.
  EXPECT_EQ(this->slotCells(), (std::vector<int>{408184, 360208, 384208}));
}

TYPED_TEST(DrinksTest, NoKeepsTheCountsAndTheFlags) {
  PDM::setHaveDrink(0, 3);
  StateUseDrink* drinks = this->start();
  this->releaseRow(0);
  this->frames(5);
  // The first tap moves the selection from YES to NO, the second decides.
  this->tapNo();
  this->tapNo();
  this->frames(5);
  EXPECT_FALSE(drinks->isDialogShown());
  EXPECT_FALSE(PDM::getEquipDrink(0));
  EXPECT_EQ(PDM::getHaveDrink(0), 3);
  EXPECT_FALSE(this->saveExists());
  // The row can be decided again, since three are still held and neither version is active.
  EXPECT_TRUE(drinks->m_bDecideEnable[0]);
}

TYPED_TEST(DrinksTest, TheQuestionInJapanese) {
  // Set before the screen is built: the question's texts are already filled in then, and are read
  // below without opening it.
  OptionData::getInstance()->setLanguage(LANGUAGE_JP);
  StateUseDrink* drinks = this->start();
  EXPECT_EQ(str(drinks->m_pDialog->m_sString), "飲みますか？");
  EXPECT_EQ(str(drinks->m_pDialog->m_sString2), "<#R>ドリンクの効果は狩猟から<#W>");
  EXPECT_EQ(str(drinks->m_pDialog->m_sString3), "<#R>戻るまで続きます。<#W>");
}

TYPED_TEST(DrinksTest, BackSavesAndReturnsToTheEquipmentWithItemsSelected) {
  this->start();
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  // Back takes one frame longer than an answer does: the tap's frame and four more pass without a
  // save, and the next one saves and leaves.
  this->frames(4);
  EXPECT_FALSE(this->saveExists());
  this->frame();
  // Nothing was drunk in this test, so the save on Back does not depend on a change.
  EXPECT_TRUE(this->saveExists());
  auto* equipment = dynamic_cast<StateEquipment*>(this->current());
  ASSERT_NE(equipment, nullptr);
  EXPECT_EQ(equipment->m_iSelectIndex, 1) << "Items";
}

}  // namespace
}  // namespace shoptest
