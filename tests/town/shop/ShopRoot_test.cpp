// The shop root: its shopkeeper, background and three buttons, its music,
// the weapon shop opened on the equipped weapon's kind and announced, the
// other two shops, and Back, which always saves.
#include <gtest/gtest.h>

#include "menus/StateMainMenu.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionReady.h"
#include "tests/town/shop/ShopTestEnvironment.h"
#include "town/StateShopItems.h"
#include "town/StateShopProtectors.h"
#include "town/StateShopRoot.h"
#include "town/StateShopWepons.h"

namespace shoptest {
namespace {

// Runs the shop root on both display types and follows its buttons and Back to the screens they
// lead to. start opens the root with a chosen button selected, lets it settle and drops the
// opening sounds. A tap on an unselected button only selects it, and a tap on the selected one
// decides, so the button given to start settles how many taps a test needs. The next screen
// becomes current some frames after the tap, and the tests run those frames before they look at
// it.
template <class Display>
class ShopRootTest : public ShopTest<Display> {
 protected:
  StateShopRoot* start(int selected = 0) {
    root = this->push((new StateShopRoot(selected))->initialize());
    this->frames(5);
    this->sound().take();
    return root;
  }
  // A tap on button i (200 x 48 at x 248 from y 64, 52 apart).
  void tapButton(int i) { this->tapFrame(248 + 100, 64 + 52 * i + 24); }

  StateShopRoot* root = nullptr;
};

TYPED_TEST_SUITE(ShopRootTest, Displays);

TYPED_TEST(ShopRootTest, TheShopkeeperTheBackgroundAndThreeButtonsToTheShopMusic) {
  StateShopRoot* root = new StateShopRoot(0);
  // The root is pushed directly, since start would throw away the opening sounds that are checked
  // here.
  this->push(root->initialize());
  // The menu sounds once, then the shop's music.
  const Strings sounds = this->sound().take();
  // Stops the test before the index size - 2 could wrap round on a shorter record.
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_EQ(sounds[sounds.size() - 2], "readSound(3, iphone_sk_b23, 4, 0)");
  EXPECT_EQ(sounds.back(), "playBGM(3, 1)");
  EXPECT_EQ(PlayerDataManager::m_iPlayingSound, 3);
  this->frames(6);
  const int s = this->s();
  Drawn d{};
  ASSERT_TRUE(this->drewCell(root, 0, 0, 0, &d)) << "the background, Bg-05";
  EXPECT_EQ(d.w, 480 * s);
  ASSERT_TRUE(this->drewCell(root, 2, 0, 0, &d)) << "the shopkeeper";
  EXPECT_EQ(d.x, 32 * s);
  EXPECT_EQ(d.y, 56 * s);
  EXPECT_EQ(d.w, 176 * s);
  EXPECT_EQ(d.h, 264 * s);
  EXPECT_EQ(d.sw, 176);
  EXPECT_EQ(d.sh, 264);
  int buttons = 0;
  for (const Drawn& b : this->from(root, 1)) {
    // Only the button cell at (0, 168) counts. The running count is also the button's index, so
    // the buttons must be drawn from top to bottom, at y 64, 116 and 168.
    if (b.sx != 0 || b.sy != 168) continue;
    EXPECT_EQ(b.x, 248 * s);
    EXPECT_EQ(b.y, (64 + 52 * buttons) * s);
    EXPECT_EQ(b.w, 200 * s);
    ++buttons;
  }
  EXPECT_EQ(buttons, 3);
  EXPECT_EQ(this->textStrings(), (Strings{"Shop", "Buy and/or upgrade weapons with materials.",
                                          "Weapon", "Armor", "Items"}));
  EXPECT_EQ(root->m_pOptButton, nullptr);
  EXPECT_EQ(root->getClassID(), 29);
}

TYPED_TEST(ShopRootTest, EachButtonShowsItsLine) {
  // The lines are texts 827 to 829 in button order. Starting on button 1 shows that the first line
  // follows the selection given and is not simply that of button 0.
  StateShopRoot* root = this->start(1);
  EXPECT_EQ(str(root->m_sInformation), TestFixture::text(828));
  this->frame();
  this->tapButton(2);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(str(root->m_sInformation), TestFixture::text(829));
  this->tapButton(0);
  EXPECT_EQ(str(root->m_sInformation), TestFixture::text(827));
}

TYPED_TEST(ShopRootTest, TheWeaponShopOpensOnTheEquippedWeaponsKind) {
  struct Case {
    int weapon, kind;
    const char* announced;
    const char* why;
  };
  // The fixture classes of these weapons are 2, 1, 6 and 7, and the kinds expected are 0, 1, 4 and
  // 5, so the kind is not just the class less one.
  const Case cases[] = {
      {27, 0, "Sword & Shield", "the new game's sword"},
      {0, 1, "Great Sword", "a great sword"},
      {122, 4, "Lance", "a gunlance shares the lances' page"},
      {136, 5, "Bow", "a bow"},
  };
  for (const Case& c : cases) {
    // The weapon is equipped before the root is built. From the second case on, show hands over
    // from the weapon shop that the case before left current.
    PlayerDataManager::m_iEquipWeapon = c.weapon;
    StateShopRoot* root = this->show((new StateShopRoot(0))->initialize());
    this->frames(5);
    this->tapButton(0);  // selected already: decided
    EXPECT_EQ(str(root->m_sNextTitle), c.announced) << c.why;
    // Pins the moment of the change: after four frames the root is still current, and the fifth
    // brings the shop.
    this->frames(4);
    EXPECT_EQ(this->current(), root) << c.why;
    this->frame();
    auto* shop = dynamic_cast<StateShopWepons*>(this->current());
    ASSERT_NE(shop, nullptr) << c.why;
    EXPECT_EQ(shop->m_iKind, c.kind) << c.why;
  }
}

TYPED_TEST(ShopRootTest, TheArmourAndItemButtonsOpenTheirShops) {
  this->start(0);
  this->frame();
  // The root was opened on button 0, so the first tap selects button 1 and the second decides it.
  this->tapButton(1);
  this->tapButton(1);
  EXPECT_EQ(str(this->root->m_sNextTitle), "Armor");
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateShopProtectors*>(this->current()), nullptr);

  // A fresh root with button 2 already selected, so a single tap decides.
  StateShopRoot* again = new StateShopRoot(2);
  this->replaceWith(again->initialize());
  this->root = again;
  this->frames(6);
  this->tapButton(2);
  EXPECT_EQ(str(again->m_sNextTitle), "Items");
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateShopItems*>(this->current()), nullptr);
}

TYPED_TEST(ShopRootTest, BackSavesAndLeadsToTheMainMenu) {
  this->start(0);
  this->frame();
  // Without a save at the start, the file found at the end can only come from leaving the shop.
  ASSERT_FALSE(this->saveExists());
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(4);
  EXPECT_FALSE(this->saveExists()) << "saved when it is left, not before";
  this->frame();
  EXPECT_TRUE(this->saveExists()) << "nothing bought, and saved all the same";
  auto* menu = dynamic_cast<StateMainMenu*>(this->current());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->m_iSelectIndex, 6) << "the main menu with no button selected";
}

TYPED_TEST(ShopRootTest, WhileAQuestIsPreparedBackSavesAndReturnsToThePreparation) {
  // Both flags are set before Back is tapped: with a quest being prepared, and not in extra mode,
  // the way back is StateMissionReady and not the main menu.
  PlayerDataManager::m_bBattleReady = true;
  PlayerDataManager::m_bExtraMode = false;
  this->start(1);
  this->frame();
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_TRUE(this->saveExists());
  auto* ready = dynamic_cast<StateMissionReady*>(this->current());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->m_iSelectIndex, 1);
  // The flag is static and would outlast this screen, so it is turned off again here.
  PlayerDataManager::m_bBattleReady = false;
}

}  // namespace
}  // namespace shoptest
