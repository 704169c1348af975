// The materials list: the held materials in table order with their icons,
// tints and counts, the view list that never decides, an empty list, and
// the sell list no screen opens (its quantity, the sale, no save, Back).
#include <gtest/gtest.h>

#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/StateEquipment.h"
#include "town/StateSellMaterials.h"
#include "town/StateShopRoot.h"

namespace shoptest {
namespace {

using PDM = PlayerDataManager;

// Opens the materials list on both display types and checks its rows, its sounds and what it
// changes in PlayerDataManager. A test sets the held counts first and then calls start, which
// pushes the list, lets it run six frames and drops the sounds of opening. The tap helpers then
// act on fixed places, and the test reads the outcome from the list's fields, the last frame
// drawn, the recorded sounds and the current screen.
template <class Display>
class MaterialsTest : public ShopTest<Display> {
 protected:
  StateSellMaterials* start(StateSellMaterials::eListType type) {
    list = this->push((new StateSellMaterials(type))->initialize());
    this->frames(6);
    this->sound().take();
    return list;
  }
  // With row 0 selected and the list at rest, row i stands at y 144 + 40 i.
  void tapRow(int i) { this->tapFrame(300, 144 + 40 * i + 20); }
  // Press and release are separate calls on the same point, so that a test can run frames between
  // them while the touch is held.
  void holdRight() { this->touchBegin(372, 149); }
  void releaseRight() { this->touchEnd(372, 149); }

  StateSellMaterials* list = nullptr;
};

TYPED_TEST_SUITE(MaterialsTest, Displays);

// The counts are set out of table order (41, 5, 80, 0), so a list that kept the order of setting
// would fail; the rows must read 0, 5, 41, 80.
TYPED_TEST(MaterialsTest, TheHeldMaterialsInTableOrderWithIconTintAndCount) {
  PDM::setHaveMaterial(41, 1);
  PDM::setHaveMaterial(5, 3);
  PDM::setHaveMaterial(80, 99);
  PDM::setHaveMaterial(0, 2);
  StateSellMaterials* list = this->start(StateSellMaterials::LIST_TYPE_VIEW);
  ASSERT_EQ(list->m_iButtonNum, 4);
  // Material 5 has icon 1 + 5 = 6, so x is 5 x 24 = 120. Materials 0 and 80 share icon 1 and
  // differ in tint (1 and 9), while 5 and 41 share tint 6 and differ in icon, so both values have
  // to be right.
  struct Row {
    int material, held, iconX;
  };
  // Icon number 1 + m mod 10 counts from cell 23: (n - 1) x 24 along row 184.
  const Row rows[4] = {{0, 2, 0}, {5, 3, 120}, {41, 1, 24}, {80, 99, 0}};
  for (int i = 0; i < 4; ++i) {
    MenuButton* row = list->getMenuButton(i);
    EXPECT_EQ(list->m_iRowID[i], rows[i].material) << "row " << i;
    EXPECT_EQ(row->m_iNumber, rows[i].held) << "row " << i;
    EXPECT_EQ(str(row->m_sString), TestFixture::text(416 + rows[i].material)) << "row " << i;
    int cx = 0, cy = 0;
    MenuButton::iconCell(row->m_eIcon, &cx, &cy);
    EXPECT_EQ(cx, rows[i].iconX) << "row " << i;
    EXPECT_EQ(cy, 184) << "row " << i;
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(
        Image::getSKColor(static_cast<Image::eImageSKColor>(1 + rows[i].material % 9), &r, &g, &b));
    EXPECT_EQ(row->m_iIconColorR, r) << "row " << i;
    EXPECT_EQ(row->m_iIconColorG, g) << "row " << i;
    EXPECT_EQ(row->m_iIconColorB, b) << "row " << i;
    EXPECT_FALSE(list->m_bDecideEnable[i]) << "the view list never decides";
  }
  // The material rows' own cell.
  int materialRows = 0;
  // Counts the rows really drawn from slot 1 in the last frame, apart from the row fields checked
  // above.
  for (const Drawn& d : this->from(list, 1)) {
    if (d.sx == 0 && d.sy == 80 && d.sw == 248) ++materialRows;
  }
  EXPECT_EQ(materialRows, 4);
  EXPECT_EQ(str(list->m_sTitle), "Materials");
  EXPECT_EQ(str(list->m_sInformation), TestFixture::text(498));
  EXPECT_EQ(list->getClassID(), 24);
}

TYPED_TEST(MaterialsTest, TheViewListSelectsButNeverDecides) {
  PDM::setHaveMaterial(3, 4);
  PDM::setHaveMaterial(9, 1);
  StateSellMaterials* list = this->start(StateSellMaterials::LIST_TYPE_VIEW);
  this->tapRow(1);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->frames(5);  // the list settles on row 1
  EXPECT_EQ(str(list->m_sInformation), TestFixture::text(498 + 9));
  // The helper counts from the selected row, so 0 now hits row 1 a second time. In the sell list
  // such a tap opens the question; here it gives only sound 10.
  this->tapRow(0);  // row 1 now stands in the middle slot
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  EXPECT_TRUE(list->getMenuButton(1)->IsSelectState());
  // No question was opened and no closing animation began, so the list stays as it was.
  EXPECT_EQ(list->m_pDialog, nullptr);
  EXPECT_EQ(list->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
}

TYPED_TEST(MaterialsTest, HoldingNothingTheListIsEmptyAndOnlyBackWorksToTheEquipment) {
  StateSellMaterials* list = this->start(StateSellMaterials::LIST_TYPE_VIEW);
  EXPECT_EQ(list->m_iButtonNum, 0);
  EXPECT_EQ(list->m_sInformation.length(), 0);
  this->frame();
  EXPECT_FALSE(this->drewCell(list, 1, 496, 0)) << "no scroll track without rows";
  // A tap where row 0 would stand makes no sound at all, unlike the refusal of a held row, which
  // plays sound 10.
  this->tapRow(0);
  EXPECT_EQ(this->sound().take(), Strings{});
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  // The tap on Back only starts the way out; the equipment screen is current after these frames.
  this->frames(5);
  auto* equipment = dynamic_cast<StateEquipment*>(this->current());
  ASSERT_NE(equipment, nullptr);
  EXPECT_EQ(equipment->m_iSelectIndex, 0) << "Materials";
  EXPECT_FALSE(this->saveExists()) << "the list never saves";
}

TYPED_TEST(MaterialsTest, TheSellListSellsAHeldQuantityForAHundredEach) {
  PDM::setHaveMaterial(7, 8);
  PDM::m_iHaveMoney = 500;
  // A save is written first, so that there is a file to compare with: a save made by the sale
  // would change its bytes, since money and count both change.
  ASSERT_TRUE(PDM::save());
  const std::string before = this->saveBytes();
  StateSellMaterials* list = this->start(StateSellMaterials::LIST_TYPE_SELL);
  EXPECT_EQ(str(list->m_sTitle), "素材売却");
  EXPECT_EQ(str(list->m_sSubTitle), "お店");
  ASSERT_TRUE(list->m_bDecideEnable[0]);
  this->tapRow(0);  // selected already: decided
  ASSERT_TRUE(list->isDialogShown());
  EXPECT_EQ(str(list->m_pDialog->m_sString), "いくつ売りますか？");
  EXPECT_EQ(str(list->m_pDialog->m_sString2), "1");
  // These frames let the question open, and the sounds so far are dropped so that only the steps
  // of the held button are counted below.
  this->frames(5);
  this->sound().take();
  // Thirty frames held would step ten times; the held count stops it at 8.
  this->holdRight();
  this->frames(30);
  this->releaseRight();
  EXPECT_EQ(list->m_iItemNum, 8);
  EXPECT_EQ(str(list->m_pDialog->m_sString2), "8");
  // The quantity needs just seven steps from 1 to 8, yet all ten steps sound: the three at the
  // limit play too and change nothing.
  EXPECT_EQ(this->sound().take(), Strings(10, "playSE(15, 0)"));
  this->frame();
  this->tapYes();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(12, 0)"});
  this->frames(4);
  EXPECT_EQ(PDM::getHaveMaterial(7), 0);
  EXPECT_EQ(PDM::m_iHaveMoney, 500 + 8 * 100);
  EXPECT_EQ(list->m_iItemNum, 1);
  // The sold-out row is neither removed nor decidable. It shows 0, and the list keeps its length
  // until it is built again.
  EXPECT_EQ(list->m_iButtonNum, 1) << "the row stays";
  EXPECT_EQ(list->getMenuButton(0)->m_iNumber, 0);
  EXPECT_FALSE(list->m_bDecideEnable[0]);
  EXPECT_EQ(this->saveBytes(), before) << "a sale is not saved";
}

TYPED_TEST(MaterialsTest, ASaleNearTheCapStopsTheMoneyThere) {
  PDM::setHaveMaterial(2, 5);
  // The sale of one would give 99999950 + 100 = 100000050, above the cap of 99999999. The 50 over
  // it are lost, and the material is still taken, 5 to 4.
  PDM::m_iHaveMoney = 99999950;
  StateSellMaterials* list = this->start(StateSellMaterials::LIST_TYPE_SELL);
  this->tapRow(0);
  this->frames(5);
  this->tapYes();
  this->frames(4);
  EXPECT_EQ(PDM::m_iHaveMoney, 99999999);
  EXPECT_EQ(PDM::getHaveMaterial(2), 4);
  // The quantity never goes below 1.
  list->updateItemNum(-1);
  // The sale has already put the quantity back to 1, so the step of -1 would reach 0 if it were
  // not held.
  EXPECT_EQ(list->m_iItemNum, 1);
}

TYPED_TEST(MaterialsTest, TheSellListsBackIsTheShopRootWithNoButtonSelected) {
  PDM::setHaveMaterial(2, 5);
  this->start(StateSellMaterials::LIST_TYPE_SELL);
  this->tapFrame(20, 20);
  this->frames(5);
  auto* root = dynamic_cast<StateShopRoot*>(this->current());
  ASSERT_NE(root, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(root->getMenuButton(i)->IsNormalState()) << i;
}

}  // namespace
}  // namespace shoptest
