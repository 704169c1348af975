// The armour shop through the host's entries: one page without arrows, the
// bow user's description, the purchase and equip questions with their
// texts, an armour made and equipped (each saved), and Back.
#include <gtest/gtest.h>

#include "data/OptionData.h"
#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/StateShopProtectors.h"
#include "town/StateShopRoot.h"

namespace shoptest {
namespace {

using PDM = PlayerDataManager;

// Drives the armour shop on each display type. start() pushes a screen and keeps it in the
// fixture; the test for bow users shows a new screen per case instead and leaves that pointer
// alone.
template <class Display>
class ArmorShopTest : public ShopTest<Display> {
 protected:
  StateShopProtectors* start() {
    shop = this->push((new StateShopProtectors())->initialize());
    // Lets the screen come to rest before the first touch, then drops the sounds made until then.
    this->frames(6);
    this->sound().take();
    return shop;
  }

  // Null until start() has run. Inside a test it has to be reached through this->, as the base
  // depends on the display type.
  StateShopProtectors* shop = nullptr;
};

TYPED_TEST_SUITE(ArmorShopTest, Displays);

TYPED_TEST(ArmorShopTest, OnePageOfTheEditionsArmoursWithoutArrows) {
  StateShopProtectors* shop = this->start();
  EXPECT_EQ(shop->m_iButtonNum, 21);
  // The last row's number equals its index, so the list is not packed to held armours as the
  // weapon change is.
  EXPECT_EQ(shop->m_iRowID[20], 20);
  EXPECT_EQ(str(shop->m_sTitle), "Armor");
  EXPECT_EQ(shop->m_sSubTitle.length(), 0);
  EXPECT_EQ(shop->m_pSwitchL, nullptr);
  EXPECT_EQ(shop->m_pSwitchR, nullptr);
  EXPECT_EQ(shop->getMenuButton(3)->m_eIcon, 8) << "every row the armour icon";
  EXPECT_EQ(str(shop->getMenuButton(0)->m_sString), "Hunter's Garb");
  EXPECT_EQ(str(shop->getMenuButton(0)->m_sStringSub), "+1");
  // The first armour is held at +1 from the beginning, so its price is that of the upgrade, not of
  // making it.
  EXPECT_EQ(str(shop->getMenuButton(0)->m_sStringPower), "400z");
  EXPECT_EQ(shop->getClassID(), 32);
}

TYPED_TEST(ArmorShopTest, ABowUserReadsTheBowCutOfTheDescription) {
  struct Case {
    int weapon;
    int text;
    const char* why;
  };
  const Case cases[] = {{27, 411, "a sword"}, {136, 415, "a bow"}};
  for (const Case& c : cases) {
    // The weapon and the armour's availability are set before a new screen is built for each case,
    // so nothing is left over from the case before.
    PDM::m_iEquipWeapon = c.weapon;
    PDM::setMakeEnableArmor(2, true);
    StateShopProtectors* shop = this->show((new StateShopProtectors())->initialize());
    shop->InformationSelect(2);
    EXPECT_EQ(str(shop->m_sInformation), TestFixture::text(c.text)) << c.why;
    // Armour 1 has not been made available here, so its description is hidden, whichever weapon is
    // equipped.
    shop->InformationSelect(1);
    EXPECT_EQ(str(shop->m_sInformation), "？？？") << c.why;
  }
}

TYPED_TEST(ArmorShopTest, AnArmourMadeAndEquippedIsSavedEachTime) {
  PDM::setMakeEnableArmor(1, true);
  // Exactly what the armour takes: one of material 0 and two of material 2. Both must read 0
  // afterwards, and 1000 - 800 leaves 200.
  PDM::setHaveMaterial(0, 1);
  PDM::setHaveMaterial(2, 2);
  PDM::m_iHaveMoney = 1000;
  StateShopProtectors* shop = this->start();
  this->selectRow(this->shop, 1);
  this->decideRow();
  EXPECT_EQ(this->dialogLines(this->shop),
            (Strings{"Crafting this costs 800z, nya.", "Want meow to make this armor?", ""}));
  EXPECT_EQ(shop->m_pDialog->m_iFontSize, 14);
  this->frames(5);
  this->sound().take();
  this->tapYes();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(12, 0)"});
  // With the tap's frame this makes five, the one in which the purchase is done and saved.
  this->frames(4);
  SavedProgress bought = readSavedProgress();
  ASSERT_TRUE(bought.found);
  EXPECT_EQ(bought.element("PDM_HAVE_ARMOR", 1), 1);
  EXPECT_EQ(bought.element("PDM_HAVE_MATERIAL", 0), 0);
  EXPECT_EQ(bought.element("PDM_HAVE_MATERIAL", 2), 0);
  EXPECT_EQ(bought.number("PDM_HAVE_MONEY"), 200);
  // The first save is written before the equip question is answered, so the armour is already paid
  // for and held while the old one is still worn. Saying NO later can't undo the purchase.
  EXPECT_EQ(bought.number("PDM_EQ_ARMOR"), 0);
  // The second question follows by itself in the same dialog; no row is decided for it.
  ASSERT_TRUE(shop->m_bEquipQuestion);
  EXPECT_EQ(this->dialogLines(this->shop), (Strings{"Equip nyau?", "", ""}));
  this->frames(5);
  this->tapYes();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(13, 0)"});
  this->frames(4);
  EXPECT_EQ(PDM::m_iEquipArmor, 1);
  // Reads the file again, because the values in bought were taken before the second answer.
  EXPECT_EQ(readSavedProgress().number("PDM_EQ_ARMOR"), 1);
  // The upgrade's question, now that it is held.
  EXPECT_EQ(str(shop->getMenuButton(1)->m_sStringPower), "1600z");
}

TYPED_TEST(ArmorShopTest, TheUpgradeQuestionInBothLanguages) {
  PDM::m_iHaveMoney = 1000;
  StateShopProtectors* shop = this->start();
  // Row 0 is selected at the start and already held, so deciding it straight away asks about an
  // upgrade.
  this->decideRow();
  EXPECT_EQ(this->dialogLines(this->shop),
            (Strings{"Upgrading this costs 400z, nya.", "Shall I upgrade this armor?", ""}));
  OptionData::getInstance()->setLanguage(LANGUAGE_JP);
  // The question's text is put together when the dialog starts, so after the change of language it
  // has to be started again on row 0.
  shop->StartDialog(0);
  // In Japanese the price stands between two texts, with a space before the number and none after
  // it.
  EXPECT_EQ(this->dialogLines(this->shop)[0],
            TestFixture::text(928) + " 400" + TestFixture::text(929));
  EXPECT_EQ(this->dialogLines(this->shop)[1], TestFixture::text(930));
}

TYPED_TEST(ArmorShopTest, BackReturnsToTheShopRootWithTheArmourButton) {
  this->start();
  this->tapFrame(20, 20);
  this->frames(5);
  auto* root = dynamic_cast<StateShopRoot*>(this->current());
  ASSERT_NE(root, nullptr);
  // The root opens with the button of the shop just left selected, not with its first one.
  EXPECT_TRUE(root->getMenuButton(1)->IsSelectState());
}

}  // namespace
}  // namespace shoptest
