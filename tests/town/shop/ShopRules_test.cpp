// The weapon and armour shops' rules on the fixture tables, case by case:
// what a purchase costs and gives at each level, when a row may be bought,
// how it looks, what the panel shows, and what a purchase takes.
#include <gtest/gtest.h>

#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/ShopRecipe.h"
#include "town/StateShopProtectors.h"
#include "town/StateShopWepons.h"

namespace shoptest {
namespace {

using PDM = PlayerDataManager;

// Checks the rules of buying on one display only, since the tests read values and not places on
// the screen. Each test puts unlocks, levels, materials and money into PlayerDataManager, then
// opens a shop page, whose rows and panel are read back as texts, colours and flags. Two tests go
// on to call the shop functions pay and answer directly, without the question, and look at what is
// left. The player's values must be in place before the page is opened, and the panel is filled
// only after the row is chosen.
class ShopRules : public ShopTest<menutest::MenuTest> {
 protected:
  // The sword page with weapon w selected (row w - 27) and its panel filled.
  StateShopWepons* swordPageAt(int weapon) {
    StateShopWepons* shop = show((new StateShopWepons(0))->initialize());
    // The index is written directly, without a tap, so setItemParam has to follow it to fill the
    // panel for the new row.
    shop->m_iSelectIndex = weapon - 27;
    shop->setItemParam();
    return shop;
  }
  static std::string param(StateMenuListBase* list, int k) {
    // A text that was not made reads "(none)", which keeps it apart from one that is there but
    // empty and spares the test a null access.
    return list->m_pParamText[k] != nullptr ? str(list->m_pParamText[k]->m_sString) : "(none)";
  }
};

// Weapon 28: materials 0 x 2 and 1 x 1, price 1000, attack 212, fire 150.
TEST_F(ShopRules, APurchaseAtEachLevelCostsAndGivesItsMultiple) {
  // The level is the one held before the purchase, and costs are the table's times level + 1: at
  // level 2 that is 2 x 3 = 6, 1 x 3 = 3 and 3000z. The attack shown is what the purchase would
  // give, 212 + 25 x level, so 262 at level 2; at level 4 it stays at 212 + 75 = 287. Each refused
  // case below the top is short in one thing only.
  struct Case {
    int level;
    bool unlocked;
    int held0, held1, money;
    bool buildable;
    const char* sub;
    const char* value;
    const char* count0;
    const char* count1;
    const char* attack;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {0, true,  2, 1, 1000, true,  "",   "1000z", "× 2", "× 1", "212", "crafting: the table's values"},
      {0, true,  2, 1,  999, false, "",   "1000z", "× 2", "× 1", "212", "money short by one"},
      {0, true,  1, 1, 5000, false, "",   "1000z", "× 2", "× 1", "212", "the first material short by one"},
      {0, true,  2, 0, 5000, false, "",   "1000z", "× 2", "× 1", "212", "the second material short by one"},
      {1, true,  4, 2, 2000, true,  "+1", "2000z", "× 4", "× 2", "237", "the first upgrade: twice, attack + 25"},
      {2, true,  6, 3, 3000, true,  "+2", "3000z", "× 6", "× 3", "262", "three times, + 50"},
      {3, true,  8, 4, 4000, true,  "+3", "4000z", "× 8", "× 4", "287", "four times, + 75"},
      {3, true,  8, 3, 4000, false, "+3", "4000z", "× 8", "× 4", "287", "four times, one short"},
      {4, true, 99, 99, 99999, false, "+3", "MAX", "－", "－", "287", "the top: nothing to buy, the attack at 3"},
      {0, false, 99, 99, 99999, false, "", "", "", "", "", "locked: never bought"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case starts from a new game, so nothing held or unlocked in the case before can help
    // it.
    PDM::initialize();
    PDM::m_iVersion = 3;
    PDM::setMakeEnableWeapon(28, c.unlocked);
    PDM::setHaveWeapon(28, c.level);
    PDM::setHaveMaterial(0, c.held0);
    PDM::setHaveMaterial(1, c.held1);
    PDM::m_iHaveMoney = c.money;
    StateShopWepons* shop = swordPageAt(28);
    EXPECT_EQ(shop->isCreateWeapon(28), c.buildable) << c.why;
    EXPECT_EQ(shop->m_bDecideEnable[1], c.unlocked && c.buildable) << c.why;
    MenuButton* row = shop->getMenuButton(1);
    EXPECT_EQ(str(row->m_sString), c.unlocked ? "Quill Sword" : "？？？") << c.why;
    EXPECT_EQ(str(row->m_sStringSub), c.sub) << c.why;
    EXPECT_EQ(str(row->m_sStringPower), c.value) << c.why;
    // One red and one green value stand for the whole shade: 255 for a row that can be bought, 128
    // for a grey one.
    const int shade = c.buildable ? 255 : 128;
    EXPECT_EQ(row->m_iStrColorR, shade) << c.why;
    EXPECT_EQ(row->m_iIconColorG, shade) << c.why;
    EXPECT_EQ(shop->m_bDetail, c.unlocked) << c.why;
    // A locked weapon has no panel, so there are no panel texts to compare.
    if (!c.unlocked) continue;
    EXPECT_EQ(param(shop, 5), "Quillbeak Plume") << c.why;
    EXPECT_EQ(param(shop, 6), c.count0) << c.why;
    // Each material has a group of four texts, from 5, 9 and 13: the name first, the count needed
    // second, and the count held fourth.
    EXPECT_EQ(param(shop, 8), std::to_string(c.held0)) << c.why;
    EXPECT_EQ(param(shop, 9), "Quillbeak Beak") << c.why;
    EXPECT_EQ(param(shop, 10), c.count1) << c.why;
    EXPECT_EQ(param(shop, 13), " － ") << "no third material; " << c.why;
    EXPECT_EQ(param(shop, 17), "Attack") << c.why;
    EXPECT_EQ(param(shop, 19), c.attack) << c.why;
    // In the lines from 17 and 20 the label comes first, then the equipped weapon's value, then
    // that of the weapon in the row.
    EXPECT_EQ(param(shop, 18), "200") << "the equipped sword at its level; " << c.why;
    EXPECT_EQ(param(shop, 20), "Fire") << c.why;
    EXPECT_EQ(param(shop, 22), "150") << c.why;
  }
}

TEST_F(ShopRules, AMaterialWithoutAnIdNeitherBlocksNorIsTaken) {
  // Weapon 29: material -1 (count 5), 3 x 2, 4 x 1, price 500.
  PDM::setMakeEnableWeapon(29, true);
  // Just enough is held of materials 3 and 4, and of money. If the count 5 of material -1 were
  // asked for, the weapon could not be made.
  PDM::setHaveMaterial(3, 2);
  PDM::setHaveMaterial(4, 1);
  PDM::m_iHaveMoney = 500;
  StateShopWepons* shop = swordPageAt(29);
  EXPECT_TRUE(shop->isCreateWeapon(29));
  EXPECT_EQ(param(shop, 5), " － ");
  EXPECT_EQ(param(shop, 6), "");
  EXPECT_EQ(param(shop, 9), text(419));
  EXPECT_EQ(param(shop, 10), "× 2");
  // Water 90 against the equipped sword's no element: compared with 0.
  EXPECT_EQ(param(shop, 20), "Water");
  EXPECT_EQ(param(shop, 21), "0");
  EXPECT_EQ(param(shop, 22), "90");
  // All 81 counts are noted before paying, so that a material taken by mistake shows up whichever
  // it is.
  int held[81];
  for (int m = 0; m < 81; ++m) held[m] = PDM::getHaveMaterial(m);
  ::shop::pay(::shop::kWeaponRecipe, 29, 0);
  for (int m = 0; m < 81; ++m) {
    // Materials 3 and 4 go down by 2 and 1, to nothing; the rest must be as they were.
    const int expected = m == 3 || m == 4 ? 0 : held[m];
    EXPECT_EQ(PDM::getHaveMaterial(m), expected) << "material " << m;
  }
  EXPECT_EQ(PDM::m_iHaveMoney, 0);
}

TEST_F(ShopRules, ADamagedSavesLevelIsReadWithinZeroToFour) {
  struct Case {
    int stored, shownLevel;
    const char* value;
    int after;
    const char* why;
  };
  const Case cases[] = {
      {-3, 0, "1000z", 1, "below 0: not held, so made"},
      {7, 4, "MAX", 7, "above 4: at the top, nothing bought"},
  };
  for (const Case& c : cases) {
    PDM::setMakeEnableWeapon(28, true);
    // Written straight into the array, so that the value is stored as it stands and the reading
    // side has to limit it.
    PDM::m_iHaveWeapon[28] = c.stored;  // as a damaged file loads it
    PDM::setHaveMaterial(0, 9);
    PDM::setHaveMaterial(1, 9);
    PDM::m_iHaveMoney = 5000;
    EXPECT_EQ(::shop::levelOf(::shop::kWeaponRecipe, 28), c.shownLevel) << c.why;
    StateShopWepons* shop = swordPageAt(28);
    EXPECT_EQ(str(shop->getMenuButton(1)->m_sStringPower), c.value) << c.why;
    EXPECT_EQ(shop->m_bDecideEnable[1], c.shownLevel < 4) << c.why;
    // The case at the top ends here, since nothing can be bought.
    if (!shop->m_bDecideEnable[1]) continue;
    ::shop::answer(::shop::kWeaponRecipe, 28, true, false);
    // The purchase counts from the limited level, so -3 becomes 0 + 1 = 1 and not -2.
    EXPECT_EQ(PDM::m_iHaveWeapon[28], c.after) << c.why;
  }
}

TEST_F(ShopRules, AFreeWeaponNeedsNoMoney) {
  PDM::setMakeEnableWeapon(30, true);
  PDM::m_iHaveMoney = 0;
  StateShopWepons* shop = swordPageAt(30);
  // The recipe asks for no material and a price of 0, so empty pockets are enough. The row still
  // shows the price, as 0z, and does not leave it blank.
  EXPECT_TRUE(shop->isCreateWeapon(30));
  EXPECT_EQ(str(shop->getMenuButton(3)->m_sStringPower), "0z");
}

TEST_F(ShopRules, ALockedWeaponShowsNoPanel) {
  // Weapon 31 is never unlocked here. It is row 4, whose line hides the description, while row 0,
  // the new game's sword, shows its own.
  StateShopWepons* shop = swordPageAt(31);
  EXPECT_FALSE(shop->m_bDetail);
  shop->InformationSelect(4);
  EXPECT_EQ(str(shop->m_sInformation), "？？？");
  shop->InformationSelect(0);
  EXPECT_EQ(str(shop->m_sInformation), text(198 + 27));
}

// Armour 1: materials 0 x 1 and 2 x 2 (and -1), price 800, defence 44.
TEST_F(ShopRules, ArmourHasNoUnlockTestSoALockedOneThatCouldBeMadeIsWhite) {
  // buildable and decides are kept apart because they differ for armour: the first looks at
  // materials, money and level, the second also needs the unlock.
  struct Case {
    bool unlocked;
    int held0, held2, money, level;
    bool buildable, decides;
    const char* name;
    const char* why;
  };
  // The upgrade from level 1 costs 2 x 800 = 1600, so 1599 is one short although the materials
  // suffice. From level 3 it costs four times the table: 4 and 8 materials and 3200z, here held
  // exactly.
  const Case cases[] = {
      {true, 1, 2, 800, 0, true, true, "Quill Armor", "unlocked, all held"},
      {false, 1, 2, 800, 0, true, false, "？？？", "locked, all held: white, not decided"},
      {false, 0, 2, 800, 0, false, false, "？？？", "locked, short: grey"},
      {true, 2, 4, 1599, 1, false, false, "Quill Armor", "the upgrade one short"},
      {true, 4, 8, 3200, 3, true, true, "Quill Armor", "the last upgrade: four times"},
  };
  for (const Case& c : cases) {
    PDM::initialize();
    PDM::m_iVersion = 3;
    PDM::setMakeEnableArmor(1, c.unlocked);
    PDM::setHaveArmor(1, c.level);
    PDM::setHaveMaterial(0, c.held0);
    PDM::setHaveMaterial(2, c.held2);
    PDM::m_iHaveMoney = c.money;
    StateShopProtectors* shop = show((new StateShopProtectors())->initialize());
    EXPECT_EQ(shop->isCreateArmor(1), c.buildable) << c.why;
    EXPECT_EQ(shop->m_bDecideEnable[1], c.decides) << c.why;
    MenuButton* row = shop->getMenuButton(1);
    EXPECT_EQ(str(row->m_sString), c.name) << c.why;
    // The colour follows buildable and not decides, which is why the second case is white although
    // it cannot be chosen.
    EXPECT_EQ(row->m_iStrColorB, c.buildable ? 255 : 128) << c.why;
  }
}

TEST_F(ShopRules, TheArmourPanelSkillsMaterialsDefenceAndResistances) {
  PDM::setMakeEnableArmor(1, true);
  PDM::setHaveArmor(1, 2);
  PDM::setHaveMaterial(2, 1);
  StateShopProtectors* shop = show((new StateShopProtectors())->initialize());
  // The armour list has a single page, so the row is the armour's id, without the offset of 27
  // that the sword page has.
  shop->m_iSelectIndex = 1;
  shop->setItemParam();
  ASSERT_TRUE(shop->m_bDetail);
  EXPECT_EQ(param(shop, 0), "【Special Skills】");
  // The fixture's skill names repeat every twelve rows, so skill 12 reads text 598 + 0, and skill
  // 3 reads 598 + 3 = 601.
  EXPECT_EQ(param(shop, 1), text(598)) << "skill 12";
  EXPECT_EQ(param(shop, 2), " － ");
  EXPECT_EQ(param(shop, 3), text(601)) << "skill 3";
  // At level 2 the counts are three times the table's.
  EXPECT_EQ(param(shop, 6), "× 3");
  EXPECT_EQ(param(shop, 9), " － ");
  // The groups of four are the same as for weapons: the third material needs 2 x 3 = 6, and the 1
  // held of it stands in text 16.
  EXPECT_EQ(param(shop, 14), "× 6");
  EXPECT_EQ(param(shop, 16), "1");
  // Defence 44 + 50 against the garb's 40; the resistances pair by column.
  EXPECT_EQ(param(shop, 17), "Defense");
  EXPECT_EQ(param(shop, 18), "40");
  EXPECT_EQ(param(shop, 19), "94");
  const char* resist[5][3] = {{"Fire", "0", "5"},
                              {"Water", "0", "-3"},
                              {"Thunder", "0", "0"},
                              {"Ice", "0", "2"},
                              {"Dragon", "0", "10"}};
  // Each resistance takes three texts from 20 on: label, equipped, this armour. Water (k = 1) is
  // at 23, 24 and 25, and its -3 keeps the sign.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(param(shop, 20 + 3 * k), resist[k][0]) << k;
    EXPECT_EQ(param(shop, 21 + 3 * k), resist[k][1]) << k;
    EXPECT_EQ(param(shop, 22 + 3 * k), resist[k][2]) << k;
  }
}

}  // namespace
}  // namespace shoptest
