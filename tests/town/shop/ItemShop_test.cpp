// The item shop: its three rows in fixed places, which of them may be
// bought, the quantity dialog (its rules, the held arrows frame by frame),
// a purchase that is not saved until the shop is left, and Back.
#include <gtest/gtest.h>

#include "engine/files/ByteDataControl.h"
#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/StateShopItems.h"
#include "town/StateShopRoot.h"

namespace shoptest {
namespace {

using PDM = PlayerDataManager;

template <class Display>
class ItemShopTest : public ShopTest<Display> {
 protected:
  StateShopItems* start() {
    shop = this->push((new StateShopItems())->initialize());
    this->frames(5);
    this->sound().take();
    return shop;
  }
  // Row i stands at (208, 104 + 40 i) while the list stays at row 0.
  void releaseRow(int i) { this->releaseFrame(300, 104 + 40 * i + 20); }
  // Opens the dialog on row i and waits for its opening to end.
  void openDialog(int i) {
    if (shop->m_iSelectIndex != i) releaseRow(i);
    releaseRow(i);
    this->frames(5);
    ASSERT_TRUE(shop->isDialogShown());
    ASSERT_TRUE(shop->m_pDialog->IsDlgAnimationNormal());
    this->sound().take();
  }
  // The dialog's arrows (24 x 48 at 300 and 360, y 125) and answers.
  void holdRight() { this->touchBegin(372, 149); }
  void releaseRight() { this->touchEnd(372, 149); }
  std::string quantityLine() { return str(shop->m_pDialog->m_sString2); }

  StateShopItems* shop = nullptr;
};

TYPED_TEST_SUITE(ItemShopTest, Displays);

TYPED_TEST(ItemShopTest, ThreeRowsInFixedPlacesWithPriceCountAndIcon) {
  PDM::m_iHaveMoney = 3200;
  PDM::setHaveDrink(1, 12);
  StateShopItems* shop = this->start();
  this->frames(3);  // the pictures at rest
  const int s = this->s();
  // Row sprites at the list's middle slot and below, list top 24.
  std::vector<int> rowY;
  for (const Drawn& d : this->from(shop, 1)) {
    if (d.sx == 0 && d.sy == 40 && d.sw == 248) rowY.push_back(d.y / s);
  }
  EXPECT_EQ(rowY, (std::vector<int>{104, 144, 184}));
  // The icons 36 to 38 of the icon sheet, at the rows' left.
  for (int i = 0; i < 3; ++i) {
    Drawn d{};
    ASSERT_TRUE(this->drewCell(shop, 2, 336 + 24 * i, 184, &d)) << "icon of row " << i;
    EXPECT_EQ(d.x, (208 + 4) * s);
    EXPECT_EQ(d.y, (104 + 40 * i + 8) * s);
  }
  Drawn d{};
  // The pictures come in from 200 units to the left, and their slide
  // leaves them where its halving steps stop.
  ASSERT_TRUE(this->drewCell(shop, 3, 0, 0, &d)) << "the frame picture";
  EXPECT_EQ(d.x, (26 + shop->m_pFrame->m_iSlideX) * s);
  EXPECT_EQ(d.y, 86 * s);
  EXPECT_EQ(d.w, 156 * s);
  EXPECT_EQ(d.sw, 156);
  ASSERT_TRUE(this->drewCell(shop, 4, 0, 0, &d)) << "the Power Drink's large picture";
  EXPECT_EQ(d.x, (40 + shop->m_pLargeIcon->m_iSlideX) * s);
  EXPECT_EQ(d.y, 100 * s);
  EXPECT_EQ(d.h, 128 * s);
  EXPECT_EQ(d.sw, 128);
  EXPECT_EQ(shop->getMenuButton(0)->m_iNumber, 1) << "the new game's Power Drink";
  EXPECT_EQ(shop->getMenuButton(1)->m_iNumber, 12);
  for (const char* shown :
       {"Items", "3200z", "Power Drink", "200z", "Slow Drink", "300z", "Lucky Drink", "0z"}) {
    EXPECT_NE(this->shownText(shown), nullptr) << shown;
  }
  EXPECT_EQ(str(shop->m_sInformation), TestFixture::text(594));
  EXPECT_EQ(shop->getClassID(), 33);
}

TYPED_TEST(ItemShopTest, ARowDecidesWithMoneyForOneAndRoomForOne) {
  struct Case {
    int drink, held, money;
    bool decides;
    const char* why;
  };
  const Case cases[] = {
      {0, 98, 200, true, "98 held leave room for one; money for one"},
      {0, 99, 100000, false, "99 held: no room"},
      {0, 0, 199, false, "one short of the price"},
      {1, 0, 300, true, "money exactly the price"},
      {2, 98, 0, true, "a free drink needs only room"},
      {2, 99, 0, false, "a free drink with no room"},
  };
  for (const Case& c : cases) {
    PDM::setHaveDrink(c.drink, c.held);
    PDM::m_iHaveMoney = c.money;
    StateShopItems* shop = this->show((new StateShopItems())->initialize());
    EXPECT_EQ(shop->m_bDecideEnable[c.drink], c.decides) << c.why;
    const int shade = c.decides ? 255 : 128;
    MenuButton* row = shop->getMenuButton(c.drink);
    EXPECT_EQ(row->m_iStrColorR, shade) << c.why;
    EXPECT_EQ(row->m_iStrColorB, shade) << c.why;
  }
}

TYPED_TEST(ItemShopTest, TheQuantityIsHeldByTheRoomAndTheMoney) {
  struct Case {
    int drink, held, money;
    std::vector<int> steps;
    int expected;
    const char* why;
  };
  const Case cases[] = {
      {0, 95, 2000, {1, 1, 1, 1, 1, 1}, 4, "room for 4, money for 10"},
      {1, 0, 900, {1, 1, 1, 1, 1}, 3, "room for 99, money for 3"},
      {1, 0, 1199, {1, 1, 1, 1}, 3, "money for 3 and a remainder"},
      {0, 0, 100000, {-1, -1}, 1, "never below 1"},
      {0, 0, 100000, {1, 1, -1, -1, -1}, 1, "back down to 1 and no further"},
      {2, 90, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, "a free drink: the room alone"},
  };
  for (const Case& c : cases) {
    PDM::setHaveDrink(c.drink, c.held);
    PDM::m_iHaveMoney = c.money;
    StateShopItems* shop = this->show((new StateShopItems())->initialize());
    shop->m_iSelectIndex = c.drink;
    this->sound().take();
    for (int step : c.steps) shop->updateItemNum(step);
    EXPECT_EQ(shop->m_iItemNum, c.expected) << c.why;
    EXPECT_EQ(str(shop->m_pDialog->m_sString2), std::to_string(c.expected)) << c.why;
    EXPECT_EQ(str(shop->m_pDialog->m_sString), "How many, nya?") << c.why;
    EXPECT_EQ(this->sound().take(), Strings(c.steps.size(), "playSE(15, 0)")) << c.why;
  }
}

TYPED_TEST(ItemShopTest, AHeldArrowStepsOncePausesTwentyFramesThenStepsEveryFrame) {
  PDM::m_iHaveMoney = 100000;
  this->start();
  this->frame();
  this->openDialog(0);
  ASSERT_EQ(this->quantityLine(), "1");
  this->holdRight();
  std::vector<int> quantities;
  int steps = 0;
  for (int f = 1; f <= 30; ++f) {
    this->frame();
    quantities.push_back(this->shop->m_iItemNum);
    for (const std::string& call : this->sound().take()) {
      EXPECT_EQ(call, "playSE(15, 0)") << "frame " << f;
      ++steps;
    }
  }
  // Frame 1 steps; frames 2 to 21 pause; frames 22 to 30 step.
  std::vector<int> expected(21, 2);
  for (int q = 3; q <= 11; ++q) expected.push_back(q);
  EXPECT_EQ(quantities, expected);
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(this->quantityLine(), "11");
  // Released, the hold starts again: one step, then the pause.
  this->releaseRight();
  this->frame();
  this->holdRight();
  this->frames(2);
  EXPECT_EQ(this->shop->m_iItemNum, 12);
  this->releaseRight();
}

TYPED_TEST(ItemShopTest, ThreeBoughtAreHeldAndPaidButNotSaved) {
  PDM::m_iHaveMoney = 3200;
  ASSERT_TRUE(PDM::save());
  const std::string before = this->saveBytes();
  StateShopItems* shop = this->start();
  this->frame();
  this->openDialog(0);
  EXPECT_EQ(str(shop->m_pDialog->m_sString), "How many, nya?");
  for (int i = 0; i < 2; ++i) {
    this->holdRight();
    this->frame();
    this->releaseRight();
    this->frame();
  }
  ASSERT_EQ(shop->m_iItemNum, 3);
  this->sound().take();
  this->tapYes();  // YES is selected when the dialog opens: one tap decides
  EXPECT_EQ(this->sound().take(), Strings{"playSE(12, 0)"});
  this->frames(3);
  EXPECT_EQ(PDM::getHaveDrink(0), 1) << "bought in the fifth frame, the tap's the first";
  this->frame();
  EXPECT_FALSE(shop->isDialogShown());
  EXPECT_EQ(PDM::getHaveDrink(0), 4);
  EXPECT_EQ(PDM::m_iHaveMoney, 3200 - 3 * 200);
  EXPECT_EQ(shop->getMenuButton(0)->m_iNumber, 4);
  EXPECT_EQ(shop->m_iItemNum, 1);
  this->frame();
  EXPECT_NE(this->shownText("2600z"), nullptr);
  EXPECT_EQ(this->saveBytes(), before) << "a purchase is not saved";
  // The next question starts at 1 again.
  this->openDialog(0);
  EXPECT_EQ(this->quantityLine(), "1");
}

TYPED_TEST(ItemShopTest, NoBuysNothing) {
  PDM::m_iHaveMoney = 3200;
  StateShopItems* shop = this->start();
  this->frame();
  this->openDialog(1);
  this->holdRight();
  this->frame();
  this->releaseRight();
  this->frame();
  this->sound().take();
  this->tapNo();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"}) << "the first tap selects NO";
  this->tapNo();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  EXPECT_FALSE(shop->isDialogShown());
  EXPECT_EQ(PDM::getHaveDrink(1), 0);
  EXPECT_EQ(PDM::m_iHaveMoney, 3200);
  EXPECT_EQ(shop->m_iItemNum, 1);
}

TYPED_TEST(ItemShopTest, BackSavesThePurchasesAndReturnsToTheShopRoot) {
  PDM::m_iHaveMoney = 3200;
  this->start();
  this->frame();
  this->openDialog(0);
  this->tapYes();
  this->frames(5);
  ASSERT_FALSE(this->saveExists());
  this->tapFrame(20, 20);
  this->frames(5);
  auto* root = dynamic_cast<StateShopRoot*>(this->current());
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->getMenuButton(2)->IsSelectState()) << "the item button";
  SavedProgress saved = readSavedProgress();
  ASSERT_TRUE(saved.found);
  EXPECT_EQ(saved.element("PDM_HAVE_DRINK", 0), 2);
  EXPECT_EQ(saved.number("PDM_HAVE_MONEY"), 3000);
}

TYPED_TEST(ItemShopTest, ADamagedTablesPriceThatReadsNegativeSellsNothing) {
  // A price cell of 0xffffffff reads as -1: the drink is not for sale,
  // rather than bought in negative numbers that would raise the money.
  delete DataBaseManager::m_dbItem;
  DataBaseManager::m_dbItem = nullptr;
  std::string table = "columns s2 s2 s1 s1 u4\n";
  for (int row = 0; row < 18; ++row) {
    table += std::to_string(row) + " 580 0 0 " + (row == 13 ? "0xffffffff" : "200") + "\n";
  }
  std::vector<uint8_t> plain;
  std::string error;
  ASSERT_TRUE(buildDatTable(table, &plain, &error)) << error;
  const std::string file = menutest::sharedResourceFolder() + "skarnh/ItemDataBase/item_db.dat";
  ASSERT_TRUE(writeResourceFile(file, plain));
  DataBaseManager::openDB(DataBaseManager::DB_ITEM);
  ASSERT_EQ(DataBaseManager::getDrinkData(1, DataBaseManager::ITEM_PRICE), -1);
  PDM::m_iHaveMoney = 1000;
  StateShopItems* shop = this->start();
  EXPECT_FALSE(shop->m_bDecideEnable[1]);
  EXPECT_EQ(str(shop->getMenuButton(1)->m_sStringPower), "") << "no price shown";
  EXPECT_EQ(shop->getMenuButton(1)->m_iStrColorR, 128);
  shop->m_iSelectIndex = 1;
  shop->m_iItemNum = 5;
  shop->SelectDialogItem(SimpleDialog::DIALOG_BUTTON_ACCEPT);
  EXPECT_EQ(PDM::getHaveDrink(1), 0);
  EXPECT_EQ(PDM::m_iHaveMoney, 1000);
  // The fixture's table back for the tests after this one.
  std::vector<uint8_t> original;
  ASSERT_TRUE(buildDatTable(itemTable(), &original, &error)) << error;
  ASSERT_TRUE(writeResourceFile(file, original));
}

}  // namespace
}  // namespace shoptest
