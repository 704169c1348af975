// The weapon shop through the host's entries: its rows, the purchase
// question in English and Japanese, a weapon made and equipped (each saved),
// the equipped weapon upgraded without the equip question, the page arrows
// round the edition's kinds, the lance page, and Back.
#include <gtest/gtest.h>

#include "data/OptionData.h"
#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/SimpleFigure.h"
#include "town/StateShopRoot.h"
#include "town/StateShopWepons.h"

namespace shoptest {
namespace {

using PDM = PlayerDataManager;

// Fixture for the weapon shop tests, run once for each display type in Displays. A test first sets
// the player's weapons, materials and money in the static PlayerDataManager, then opens the shop
// with start and drives it by taps and counted frames. The results are read from the shop's own
// fields, the drawn texts and cells, the recorded sounds and the save file. Frame counts matter,
// because answers and page changes take effect some frames after the tap.
template <class Display>
class WeaponShopTest : public ShopTest<Display> {
 protected:
  // The kind picks the weapon page, 0 for swords and 4 for lances. Player data is set before this
  // call. Sounds recorded while the shop opens are discarded, so a test's first take() returns
  // only what its own taps caused.
  StateShopWepons* start(int kind) {
    shop = this->push((new StateShopWepons(kind))->initialize());
    this->frames(6);
    this->sound().take();
    return shop;
  }

  // Null until a shop is opened. The row and dialog helpers are handed this field, while test
  // bodies also keep a local of the same name pointing to the same object.
  StateShopWepons* shop = nullptr;
};

TYPED_TEST_SUITE(WeaponShopTest, Displays);

TYPED_TEST(WeaponShopTest, TheSwordPageListsTheEditionsSwordsWithTheirLooks) {
  PDM::setMakeEnableWeapon(28, true);
  PDM::setHaveWeapon(29, 4);
  PDM::setMakeEnableWeapon(29, true);
  StateShopWepons* shop = this->start(0);
  // The sword page's ids run without a gap: row i holds weapon 27 + i, so the 21 rows end at 27 +
  // 20 = 47.
  ASSERT_EQ(shop->m_iButtonNum, 21) << "edition 3";
  EXPECT_EQ(shop->m_iRowID[0], 27);
  EXPECT_EQ(shop->m_iRowID[20], 47);
  EXPECT_EQ(str(shop->m_sTitle), "Sword & Shield");
  EXPECT_EQ(str(shop->m_sSubTitle), "Sword & Shield");
  EXPECT_NE(shop->m_pSwitchL, nullptr);
  EXPECT_EQ(shop->m_pSwitchL->m_iDrawX, 128);
  EXPECT_EQ(shop->m_pSwitchR->m_iDrawX, 328);
  struct Look {
    const char* name;
    const char* sub;
    const char* value;
  };
  // The held count is one more than the level. Sword 27, held at 1, is plain and its row offers
  // +1. Sword 29, held at 4, is already +3, and with no next level its row shows its own level and
  // MAX instead of a price.
  const Look looks[4] = {{"Hunter's Sword", "+1", "600z"},  // held: upgraded next
                         {"Quill Sword", "", "1000z"},      // unlocked, not held
                         {"", "+3", "MAX"},                 // its name below
                         {"？？？", "", ""}};
  const std::string maxName = str(DataBaseManager::getStringData(64));
  for (int i = 0; i < 4; ++i) {
    MenuButton* row = shop->getMenuButton(i);
    EXPECT_EQ(str(row->m_sString), i == 2 ? maxName : looks[i].name) << i;
    EXPECT_EQ(str(row->m_sStringSub), looks[i].sub) << i;
    EXPECT_EQ(str(row->m_sStringPower), looks[i].value) << i;
  }
  // Every sword's row icon is cell 2, (24, 232).
  int cx = 0, cy = 0;
  // Row 5 is sword 32, which this test does not unlock, so the icon is checked on a row other than
  // the four above.
  MenuButton::iconCell(shop->getMenuButton(5)->m_eIcon, &cx, &cy);
  EXPECT_EQ(cx, 24);
  EXPECT_EQ(cy, 232);
  EXPECT_NE(this->shownText("0z"), nullptr) << "the money";
  EXPECT_EQ(shop->getClassID(), 30);
}

TYPED_TEST(WeaponShopTest, CraftingAskedInEnglishThenEquipAskedAtOnceEachSaved) {
  PDM::setMakeEnableWeapon(28, true);
  // The sword uses two of material 0 and one of material 1, so 3 and 1 become 1 and 0, and 5000z
  // less 1000z leaves 4000z.
  PDM::setHaveMaterial(0, 3);
  PDM::setHaveMaterial(1, 1);
  PDM::m_iHaveMoney = 5000;
  StateShopWepons* shop = this->start(0);
  this->selectRow(this->shop, 1);
  this->sound().take();
  this->decideRow();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  ASSERT_TRUE(shop->isDialogShown());
  EXPECT_EQ(this->dialogLines(this->shop),
            (Strings{"Crafting this costs 1000z, nya.", "Still want meow to make it?", ""}));
  EXPECT_EQ(shop->m_pDialog->m_iFontSize, 14) << "English";
  this->frames(5);
  this->tapYes();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(12, 0)"});
  this->frames(3);
  // The tap on Yes only starts the answer. Three frames later nothing is saved yet; the purchase
  // and its save come with the fourth.
  EXPECT_FALSE(this->saveExists());
  this->frame();
  // Bought and saved; the equip question opens at once.
  EXPECT_EQ(PDM::getHaveWeapon(28), 1);
  EXPECT_EQ(PDM::getHaveMaterial(0), 1);
  EXPECT_EQ(PDM::getHaveMaterial(1), 0);
  EXPECT_EQ(PDM::m_iHaveMoney, 4000);
  // Read back from the file, so that a purchase changed only in memory would fail here.
  SavedProgress bought = readSavedProgress();
  ASSERT_TRUE(bought.found);
  EXPECT_EQ(bought.element("PDM_HAVE_WEAPON", 28), 1);
  EXPECT_EQ(bought.element("PDM_HAVE_MATERIAL", 0), 1);
  EXPECT_EQ(bought.element("PDM_HAVE_MATERIAL", 1), 0);
  EXPECT_EQ(bought.number("PDM_HAVE_MONEY"), 4000);
  // Making a weapon does not equip it: the save still names sword 27 until the second question is
  // answered.
  EXPECT_EQ(bought.number("PDM_EQ_WEAPON"), 27);
  EXPECT_TRUE(shop->isDialogShown());
  EXPECT_TRUE(shop->m_bEquipQuestion);
  EXPECT_EQ(this->dialogLines(this->shop), (Strings{"Equip nyau?", "", ""}));
  EXPECT_EQ(str(shop->getMenuButton(1)->m_sStringSub), "+1") << "the row names the next level";
  EXPECT_EQ(str(shop->getMenuButton(1)->m_sStringPower), "2000z");
  this->frame();
  this->frames(5);
  this->tapYes();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(13, 0)"});
  this->frames(4);
  EXPECT_EQ(PDM::m_iEquipWeapon, 28);
  // The last single sword used is kept apart from the equipped weapon, and both must change and be
  // saved.
  EXPECT_EQ(PDM::m_iEquipLastWeaponSingleSword, 28);
  EXPECT_FALSE(shop->m_bEquipQuestion);
  EXPECT_FALSE(shop->isDialogShown());
  SavedProgress equipped = readSavedProgress();
  EXPECT_EQ(equipped.number("PDM_EQ_WEAPON"), 28);
  EXPECT_EQ(equipped.number("PDM_EQ_LASTWEAPON_SS"), 28);
}

TYPED_TEST(WeaponShopTest, TheEquippedWeaponsUpgradeIsNotFollowedByTheEquipQuestion) {
  // Exactly the price: having just enough money is accepted, and 600 - 600 leaves 0.
  PDM::m_iHaveMoney = 600;
  StateShopWepons* shop = this->start(0);
  this->decideRow();
  EXPECT_EQ(this->dialogLines(this->shop),
            (Strings{"Upgrading this costs 600z, nya.", "Sure you want to upgrade?", ""}));
  this->frames(5);
  this->tapYes();
  this->frames(4);
  EXPECT_EQ(PDM::getHaveWeapon(27), 2);
  EXPECT_EQ(PDM::m_iHaveMoney, 0);
  EXPECT_FALSE(shop->isDialogShown());
  EXPECT_FALSE(shop->m_bEquipQuestion);
  EXPECT_EQ(readSavedProgress().element("PDM_HAVE_WEAPON", 27), 2);
  // Now short of the next upgrade's 900: grey and not decided.
  EXPECT_FALSE(shop->m_bDecideEnable[0]);
  EXPECT_EQ(str(shop->getMenuButton(0)->m_sStringSub), "+2");
  EXPECT_EQ(str(shop->getMenuButton(0)->m_sStringPower), "900z");
  this->frame();
  this->sound().take();
  // The row is still short of money, so deciding it plays sound 10 rather than the 9 of an
  // accepted row, and no dialog opens.
  this->decideRow();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  EXPECT_FALSE(shop->isDialogShown());
}

TYPED_TEST(WeaponShopTest, NoToTheEquipQuestionKeepsTheEquippedWeapon) {
  PDM::setMakeEnableWeapon(30, true);  // free, no materials
  StateShopWepons* shop = this->start(0);
  this->selectRow(this->shop, 2);
  this->selectRow(this->shop, 3);
  this->decideRow();
  this->frames(5);
  this->tapYes();
  this->frames(4);
  ASSERT_TRUE(shop->m_bEquipQuestion);
  this->frames(5);
  // No is tapped twice here, where Yes is answered with a single tap.
  this->tapNo();
  this->tapNo();
  this->frames(4);
  EXPECT_FALSE(shop->m_bEquipQuestion);
  EXPECT_EQ(PDM::m_iEquipWeapon, 27);
  // Declining to equip does not undo the purchase: sword 30 stays held.
  EXPECT_EQ(PDM::getHaveWeapon(30), 1);
  EXPECT_EQ(readSavedProgress().number("PDM_EQ_WEAPON"), 27);
}

TYPED_TEST(WeaponShopTest, TheQuestionInJapanese) {
  OptionData::getInstance()->setLanguage(LANGUAGE_JP);
  PDM::setMakeEnableWeapon(30, true);
  // Enough for the 600z upgrade; a row the player cannot pay for would open no question.
  PDM::m_iHaveMoney = 1000;
  StateShopWepons* shop = this->start(0);
  this->decideRow();
  EXPECT_EQ(this->dialogLines(this->shop),
            (Strings{"強化には 600zかかるニャ。", "強化してもいいかニャ？", ""}));
  EXPECT_EQ(shop->m_pDialog->m_iFontSize, 18) << "the size stays but in English";
  this->frames(5);
  // Declined, so that row 3 can be asked about next: sword 27 is held and gets the upgrade
  // wording, sword 30 is not and gets the making wording.
  this->tapNo();
  this->tapNo();
  this->frames(5);
  this->selectRow(this->shop, 2);
  this->selectRow(this->shop, 3);
  this->decideRow();
  EXPECT_EQ(this->dialogLines(this->shop),
            (Strings{"作成には 0zかかるニャ。", "作ってもいいかニャ？", ""}));
}

TYPED_TEST(WeaponShopTest, ThePageArrowsGoRoundTheEditionsKinds) {
  struct Case {
    int edition, kind;
    bool right;
    int expected;
    const char* why;
  };
  // Kinds count from 0 and wrap at the edition's number of pages. Edition 3 has five, so 4 + 1
  // goes to 0 and 0 - 1 to 4; edition 1 wraps after 2, and edition 4 goes back from 0 to 5.
  const Case cases[] = {
      {3, 4, true, 0, "edition 3: R from the lances to the swords"},
      {3, 0, false, 4, "edition 3: L from the swords to the lances"},
      {1, 2, true, 0, "edition 1 offers three kinds"},
      {4, 0, false, 5, "edition 4 offers the bow"},
      {3, 1, true, 2, "one on"},
  };
  for (const Case& c : cases) {
    PDM::m_iVersion = c.edition;
    StateShopWepons* shop = this->show((new StateShopWepons(c.kind))->initialize());
    // Each pass opens a new shop, so the fixture's pointer is moved along with it.
    this->shop = shop;
    this->frames(5);
    this->sound().take();
    // Both taps land 12 to the right of an arrow's drawn x, 328 for the right one and 128 for the
    // left.
    this->tapFrame(c.right ? 340 : 140, 24);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"}) << c.why;
    this->frames(4);
    EXPECT_EQ(this->current(), shop) << c.why;
    this->frame();
    // The new page is another object of the same class, so it is fetched afresh and told from the
    // old one by its kind.
    auto* next = dynamic_cast<StateShopWepons*>(this->current());
    ASSERT_NE(next, nullptr) << c.why;
    EXPECT_EQ(next->m_iKind, c.expected) << c.why;
    this->frame();
  }
}

TYPED_TEST(WeaponShopTest, TheLancePageAlternatesLancesAndGunlances) {
  StateShopWepons* shop = this->start(4);
  ASSERT_EQ(shop->m_iButtonNum, 22);
  EXPECT_EQ(str(shop->m_sTitle), "Lance");
  // Even rows take 108 + i / 2 and odd rows 122 + i / 2, so row 3 is 123 and the last row, 21, is
  // 132.
  const int ids[4] = {108, 122, 109, 123};
  const int icons[4] = {5, 6, 5, 6};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(shop->m_iRowID[i], ids[i]) << i;
    EXPECT_EQ(shop->getMenuButton(i)->m_eIcon, icons[i]) << i;
  }
  EXPECT_EQ(shop->m_iRowID[21], 122 + 10);
}

TYPED_TEST(WeaponShopTest, ALockedRowShowsNeitherPanelNorDescription) {
  StateShopWepons* shop = this->start(0);
  this->selectRow(this->shop, 2);
  EXPECT_FALSE(shop->m_bDetail);
  EXPECT_EQ(str(shop->m_sInformation), "？？？");
  EXPECT_EQ(this->shownText("Attack"), nullptr) << "no panel texts";
  EXPECT_FALSE(this->drewCell(shop, 1, 0, 328)) << "no panel";
  // Going back to the held sword shows that the same text and cell are found when the panel is
  // drawn, so their absence above means something.
  this->selectRow(this->shop, 0);
  EXPECT_TRUE(shop->m_bDetail);
  EXPECT_NE(this->shownText("Attack"), nullptr);
  EXPECT_TRUE(this->drewCell(shop, 1, 0, 328));
}

TYPED_TEST(WeaponShopTest, TheModelTurnsUnderAFingerOnlyWhileTheDialogIsClosed) {
  PDM::m_iHaveMoney = 1000;
  StateShopWepons* shop = this->start(0);
  ASSERT_NE(shop->m_preview.figure(), nullptr) << "the selected sword's model";
  EXPECT_EQ(shop->m_preview.figure()->getAlpha(), 1.0f) << "faded in";
  // Points into the live preview, so each check below reads the current angles.
  float* rotation = shop->m_preview.m_fRotation;
  EXPECT_EQ(rotation[0], 10.0f);
  EXPECT_EQ(rotation[1], 14.0f);
  // Held at (60, 160): tilted 160 - 105, turned 60 - 101.
  this->touchBegin(60, 160);
  this->frame();
  EXPECT_EQ(rotation[0], 55.0f);
  EXPECT_EQ(rotation[1], -41.0f);
  this->touchEnd(60, 160);
  this->frame();
  EXPECT_EQ(rotation[0], 46.0f) << "(55 - 10) x 0.8 + 10";
  EXPECT_EQ(rotation[1], -30.0f) << "(-41 - 14) x 0.8 + 14";
  // With the dialog open a finger held there is not followed.
  this->frames(30);
  this->decideRow();
  ASSERT_TRUE(shop->isDialogShown());
  this->touchBegin(60, 160);
  this->frames(2);
  // By now the model has settled close to its rest angle of 14. Had the finger been followed, this
  // would be 60 - 101 = -41.
  EXPECT_GT(rotation[1], 13.0f);
  EXPECT_LT(rotation[1], 15.0f);
  this->touchEnd(60, 160);
}

TYPED_TEST(WeaponShopTest, BackReturnsToTheShopRootWithTheWeaponButton) {
  this->start(3);
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  auto* root = dynamic_cast<StateShopRoot*>(this->current());
  ASSERT_NE(root, nullptr);
  // The shop was left from kind 3, yet button 0 is selected: the root marks the weapon shop, not
  // the page within it.
  EXPECT_TRUE(root->getMenuButton(0)->IsSelectState());
  EXPECT_FALSE(this->saveExists()) << "the weapon shop saves only what it sells";
}

}  // namespace
}  // namespace shoptest
