// The equipment overview through the host's entries: its texts and values
// (the "+n" level, the element lines, the resistances, the money), the drink
// icons, the hunter in 3D (both figures by the weapon's class, a bow user's
// body, the camera, the draw order), the turn under the finger frame by
// frame, the tiles' one-tap decision and the routes (the weapon and armour
// change, the materials list and the drinks, Back to the main menu saving, the
// routes to screens not built yet), co-op play (its Lobby), and no file read after initialize.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMultiLobby.h"
#include "tests/town/TownTestEnvironment.h"
#include "town/SimpleFigure.h"
#include "town/StateEquipment.h"
#include "town/StateProtectorChange.h"
#include "town/StateSellMaterials.h"
#include "town/StateUseDrink.h"
#include "town/StateWeponChange.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace towntest {
namespace {

using PDM = PlayerDataManager;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using menutest::MenuTestDoubled;

// Drives the overview through the town fixture. A test sets the PlayerDataManager fields it needs,
// calls start() and then looks at the widgets, the drawn texts, the sounds and the recorded draws.
template <class Display>
class EquipmentTest : public TownTest<Display> {
 protected:
  void SetUp() override {
    TownTest<Display>::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here before going on.
    if (this->HasFatalFailure()) return;
    // These fields are static and outlive a test, so they are set anew for each one.
    // m_bBattleReady matters most, as the overview itself turns it on in co-op play.
    PDM::m_sMyName = "Aki";
    PDM::m_iHaveMoney = 1234;
    PDM::m_iBattleMode = 1;
    PDM::m_bBattleReady = false;
  }
  // The overview pushed, up to its first frame in the normal state.
  StateEquipment* start(int selected = 0) {
    screen = this->push((new StateEquipment(selected))->initialize());
    // Empties the sound log, so that a later take() holds only what the test's own taps caused.
    this->sound().take();
    // The fade in takes five frames at 0.2 each; the sixth is the first in the normal state, where
    // taps count.
    this->frames(6);
    return screen;
  }
  // A new overview after a change of the progress.
  StateEquipment* restart(int selected = 0) {
    // Replaces the current screen instead of pushing another, so a test can go through a table of
    // cases. The new overview is needed because the widgets are made from the player data when it
    // is built.
    screen = this->replaceWith((new StateEquipment(selected))->initialize());
    this->sound().take();
    this->frames(6);
    return screen;
  }
  // Finds the first text drawn that matches exactly, or gives null. The pointer goes into the
  // host's own list, so use it before running more frames.
  const uitest::HostText* textAt(const std::string& text) {
    for (const uitest::HostText& t : this->texts()) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  bool shows(const std::string& text) { return textAt(text) != nullptr; }
  // A line that was not made reads as "(none)", which lets a table of cases expect a missing line
  // in the same way as a text.
  static std::string label(ImageString* line) {
    return line != nullptr ? line->m_sString.toCharArray() : "(none)";
  }
  // Looks only for the file's existence, so it tells whether a save has happened in this test, not
  // what was written.
  bool saved() const { return access((this->saveFolder() + "playerData.bbf").c_str(), F_OK) == 0; }

  // Set by start() and restart(), never deleted here. Tests set it to null once another screen has
  // taken the overview's place.
  StateEquipment* screen = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(EquipmentTest, Displays);

TYPED_TEST(EquipmentTest, TheButtonsTheNameAndTheMoney) {
  this->start();
  EXPECT_TRUE(this->shows("Equipment"));
  const uitest::HostText* materials = this->textAt("Materials");
  ASSERT_NE(materials, nullptr);
  // Button texts are placed by their centre: 78 + 76 = 154 across and 268 + 24 = 292 down.
  EXPECT_EQ(materials->x, 78 + 76);
  EXPECT_EQ(materials->y, 268 + 24);
  const uitest::HostText* items = this->textAt("Items");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->x, 250 + 76);
  // Button 2 lies under the 480 x 320 layout.
  EXPECT_EQ(this->screen->getMenuButton(2)->m_iDrawY, 324);
  EXPECT_EQ(this->screen->getMenuButton(2)->m_iDrawX, 78);
  EXPECT_EQ(std::string(this->screen->getMenuButton(2)->m_sString.toCharArray()), "アイテム確認");
  const uitest::HostText* name = this->textAt("Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, 56 + 6) << "left placement";
  EXPECT_EQ(name->size, 14);
  const uitest::HostText* hunter = this->textAt("Aki");
  ASSERT_NE(hunter, nullptr);
  EXPECT_EQ(hunter->x, 56 + 68) << "centred on the name button";
  const uitest::HostText* money = this->textAt("1234z");
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->x, 392 + 64) << "right edge";
  EXPECT_EQ(money->size, 12);
  EXPECT_EQ(this->screen->m_pRetButton != nullptr, true);
  EXPECT_EQ(this->screen->m_pOptButton, nullptr);
  EXPECT_TRUE(this->screen->getMenuButton(0)->IsSelectState()) << "selected index 0";
}

TYPED_TEST(EquipmentTest, OpenedFromTheDrinksItsItemsButtonIsSelected) {
  this->start(1);
  EXPECT_TRUE(this->screen->getMenuButton(1)->IsSelectState());
  EXPECT_FALSE(this->screen->getMenuButton(0)->IsSelectState());
}

TYPED_TEST(EquipmentTest, TheWeaponTileShowsTheLevelAndTheElementLinesOnlyForAnElement) {
  // One row of the table: the weapon equipped, the level it is held at, and the labels expected on
  // its tile and lines.
  struct Case {
    int weapon, held;
    const char* sub;  // the "+n" label
    const char* attack;
    const char* elementCaption;  // "(none)": no element lines
    const char* elementValue;
    const char* why;
  };
  const Case cases[] = {
      {28, 4, "+3", "455", "Thunder", "150", "level 4: +3, attack 380 + 3 x 25; kind 4 is Thunder"},
      {29, 1, "", "390", "Ice", "160", "level 1: no +; kind 5 is Ice"},
      {30, 2, "+1", "425", "(none)", "(none)", "element kind 0: no lines"},
      {27, 1, "", "370", "(none)", "(none)", "element kind 1: none"},
      {31, 3, "+2", "460", "Fire", "120", "kind 2 is Fire; the value at level 0"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    PDM::setHaveWeapon(c.weapon, c.held);
    PDM::m_iEquipWeapon = c.weapon;
    // The first case pushes the overview; the later ones replace it, so the screens do not pile
    // up.
    if (first) {
      this->start();
      first = false;
    } else {
      this->restart();
    }
    MenuButton* tile = this->screen->m_pWeaponTile;
    ASSERT_NE(tile, nullptr);
    // Weapon names start at text 35, so weapon 28 is named by text 63.
    EXPECT_EQ(std::string(tile->m_sString.toCharArray()),
              DataBaseManager::getStringData(35 + c.weapon).toCharArray());
    // The label is the held level less one, and empty at level 1 instead of "+0".
    EXPECT_EQ(std::string(tile->m_sStringSub.toCharArray()), c.sub);
    EXPECT_EQ(tile->m_iDrawX, 248);
    EXPECT_EQ(tile->m_iDrawY, 64);
    EXPECT_EQ(tile->m_iClipX, 0);
    EXPECT_EQ(tile->m_iClipY, 40);
    EXPECT_EQ(tile->m_iClipW, 192);
    EXPECT_EQ(tile->m_iIconTextureNum, 2);
    EXPECT_EQ(tile->m_eIcon, static_cast<MenuButton::eIconID>(2)) << "sword and shield";
    EXPECT_EQ(this->label(this->screen->m_pWeaponLine[0]), "Attack");
    EXPECT_EQ(this->label(this->screen->m_pWeaponLine[1]), c.attack);
    // For a weapon without an element the table's "(none)" meets label()'s answer for a null line,
    // so this checks that the line was not made at all.
    EXPECT_EQ(this->label(this->screen->m_pWeaponLine[2]), c.elementCaption);
    EXPECT_EQ(this->label(this->screen->m_pWeaponLine[3]), c.elementValue);
    // The place and colour are checked only where an element line exists. Its value is aligned
    // right, so the text's x is 248 + 88 = 336.
    if (this->screen->m_pWeaponLine[3] != nullptr) {
      const uitest::HostText* value = this->textAt(c.elementValue);
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->x, 248 + 88) << "right edge of (248, 120, 88, 20)";
      EXPECT_EQ(value->y, 120 + 10);
      EXPECT_EQ(value->red, 152);
      EXPECT_EQ(value->green, 216);
      EXPECT_EQ(value->blue, 240);
    }
  }
}

TYPED_TEST(EquipmentTest, TheArmourTileShowsDefenceAndSignedResistances) {
  PDM::setHaveArmor(1, 2);
  PDM::m_iEquipArmor = 1;
  this->start();
  MenuButton* tile = this->screen->m_pArmorTile;
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(std::string(tile->m_sString.toCharArray()),
            DataBaseManager::getStringData(362).toCharArray());
  EXPECT_EQ(std::string(tile->m_sStringSub.toCharArray()), "+1");
  EXPECT_EQ(tile->m_eIcon, static_cast<MenuButton::eIconID>(8));
  EXPECT_EQ(tile->m_iDrawY, 144);
  // Defence 44 at level 1 is 69; the resistances (3, 0, -2, 1, 10).
  const Strings expected = {"Defense", "69", "Fire", "+3", "Water",  "0",
                            "Thunder", "-2", "Ice",  "+1", "Dragon", "+10"};
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(this->label(this->screen->m_pArmorLine[k]), expected[k]) << "line " << k;
  }
  // Places: fire and thunder at x 248, water and ice at 348; rows 200, 216, 232.
  EXPECT_EQ(this->screen->m_pArmorLine[4]->m_iDrawX, 348);
  EXPECT_EQ(this->screen->m_pArmorLine[4]->m_iDrawY, 200);
  EXPECT_EQ(this->screen->m_pArmorLine[10]->m_iDrawY, 232);
  EXPECT_EQ(this->screen->m_pArmorLine[1]->m_iStrColorB, 255)
      << "the defence in the default colour";
  EXPECT_EQ(this->screen->m_pArmorLine[3]->m_iStrColorB, 240) << "resistances in blue";
  // Thunder's value, in the left column and the second row: its right edge is 248 + 88 = 336 and
  // its middle 216 + 10 = 226.
  const uitest::HostText* minus = this->textAt("-2");
  ASSERT_NE(minus, nullptr);
  EXPECT_EQ(minus->x, 248 + 88);
  EXPECT_EQ(minus->y, 216 + 10);
}

TYPED_TEST(EquipmentTest, TheDrinkIconsLightByTheDrinksActiveTheGDrinkWinning) {
  PDM::setEquipDrink(0, true);  // slot 0 lit
  PDM::setEquipDrink(4, true);  // slot 1 lit in gold ("G" drink 4)
  // The plain drink is set after the G drink of the same slot, so the gold icon cannot come from
  // the order of the calls.
  PDM::setEquipDrink(1, true);  //   (the G drink wins over the plain one)
  this->start();
  // The places in the texture that the icons are cut from. Slot 2 has no active drink here, so
  // (384, 208) is the unlit picture.
  const Ints expectedX = {336, 432, 384};
  const Ints expectedY = {184, 184, 208};
  for (int i = 0; i < 3; ++i) {
    Image* icon = this->screen->m_pDrinkIcon[i];
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_iClipX, expectedX[i]) << i;
    EXPECT_EQ(icon->m_iClipY, expectedY[i]) << i;
    EXPECT_EQ(icon->m_iDrawX, 381 + 24 * i);
    EXPECT_EQ(icon->m_iDrawY, 36);
    EXPECT_EQ(icon->m_iTextureNum, 2);
  }
  EXPECT_EQ(this->drawnFrom(this->screen->getGraphicsMC(), 2).size(), 3u + 2u)
      << "the three drink icons and the two tiles' icons";
}

TYPED_TEST(EquipmentTest, TheHunterHoldsTheWeaponPosedByItsClass) {
  // One weapon for each class, with the action and the single frame both figures are posed in and
  // the weapon model's parts that stay visible.
  struct Case {
    int weapon, weaponClass, poseAction, poseFrame;
    Ints weaponParts;  // part 0 and the class's alternates hidden
    const char* why;
  };
  const Case cases[] = {
      {0, 1, 5, 7, {1, 2, 3, 4, 5}, "great sword"},
      {27, 2, 12, 12, {1, 4, 5}, "sword and shield"},
      {54, 3, 8, 5, {1}, "dual blades"},
      {81, 4, 6, 7, {1, 2, 3, 4, 5}, "hammer"},
      {108, 5, 12, 4, {1, 3, 4, 5}, "lance"},
      {122, 6, 8, 2, {1, 3}, "gunlance"},
      {136, 7, 12, 3, {1, 2, 5}, "bow: the body is the bow cut"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    PDM::m_iEquipWeapon = c.weapon;
    PDM::m_iEquipArmor = 2;
    PDM::setHaveArmor(2, 1);
    if (first) {
      this->start();
      first = false;
    } else {
      this->restart();
    }
    GraphicsMC* g = this->screen->getGraphicsMC();
    EXPECT_EQ(slotModelName(g, 1), "skarnh/we/mcm/" + weaponModelOfClass(c.weaponClass));
    const bool bow = c.weaponClass == 7;
    EXPECT_EQ(slotModelName(g, 0), bow ? "skarnh/ar/bowbody" : "skarnh/ar/body");
    EXPECT_EQ(slotTextureCode(g, 3),
              textureCode(bow ? "skarnh/ar/body_b02" : "skarnh/ar/body_t02"));
    // The weapon's texture ends in its id modulo 3: the gunlance 122 uses _2, the bow 136 uses _1.
    EXPECT_EQ(slotTextureCode(g, 4),
              textureCode("skarnh/we/mct/" + weaponModelOfClass(c.weaponClass) + "_" +
                          std::to_string(c.weapon % 3)));
    this->frame();
    const std::vector<const mceTestFigureDraw*> draws = figureDraws();
    ASSERT_EQ(draws.size(), 2u) << "the weapon, then the body";
    // The model serials tell which figure a draw belongs to: slot 1, the weapon, is drawn first,
    // then slot 0, the body.
    EXPECT_EQ(draws[0]->modelSerial, mceTest_serial(g->getFigure(1)->getModel()));
    EXPECT_EQ(draws[1]->modelSerial, mceTest_serial(g->getFigure(0)->getModel()));
    for (const mceTestFigureDraw* draw : draws) {
      // Both figures must play the same action at the same frame from the same place, or the
      // weapon would no longer lie in the hunter's hand.
      EXPECT_EQ(boundActionCode(draw), actionCode(c.weaponClass, c.poseAction));
      EXPECT_EQ(draw->frame, static_cast<float>(c.poseFrame));
      EXPECT_EQ(draw->transform.m[12], -2.0f) << "both at (-2, 0, 0)";
      // Fully opaque, because start() has already run the whole fade in.
      EXPECT_EQ(drawnAlpha(draw), 255);
      EXPECT_EQ(draw->camera.eye.x, 12.0f);
      EXPECT_FLOAT_EQ(draw->camera.eye.y, 16.8f);
      EXPECT_EQ(draw->camera.eye.z, 40.0f);
    }
    EXPECT_EQ(visibleParts(draws[0]), c.weaponParts);
    EXPECT_EQ(visibleParts(draws[1]), (Ints{0, 1})) << "the body gets no part calls";
    EXPECT_EQ(drawnTextureCode(draws[0]), slotTextureCode(g, 4));
    EXPECT_EQ(drawnTextureCode(draws[1]), slotTextureCode(g, 3));
  }
}

TYPED_TEST(EquipmentTest, TheFiguresDrawOverTheBackgroundBeforeTheWidgets) {
  this->start();
  this->frame();
  // Filters the frame's record to these kinds and keeps their order. Rectangles are left out of
  // this check, so the number of widgets does not matter to it.
  const std::vector<int> order =
      recordKinds({MCE_REC_SET_LIGHT, MCE_REC_SET_CAMERA, MCE_REC_CLEAR, MCE_REC_DRAW_FIGURE});
  EXPECT_EQ(order, (Ints{MCE_REC_SET_LIGHT, MCE_REC_SET_LIGHT, MCE_REC_SET_CAMERA, MCE_REC_CLEAR,
                         MCE_REC_CLEAR, MCE_REC_DRAW_FIGURE, MCE_REC_DRAW_FIGURE}))
      << "lights and camera, the frame cleared, the depth cleared, weapon and body";
  // The background is the frame's first rectangle; the widgets come after
  // the figures.
  std::vector<int> kinds = recordKinds({MCE_REC_DRAW_RECT, MCE_REC_DRAW_FIGURE});
  // At least four records: the background, the two figures and one widget. The assert also guards
  // the indices read below.
  ASSERT_GE(kinds.size(), 4u);
  EXPECT_EQ(kinds[0], MCE_REC_DRAW_RECT);
  EXPECT_EQ(kinds[1], MCE_REC_DRAW_FIGURE);
  EXPECT_EQ(kinds[2], MCE_REC_DRAW_FIGURE);
  EXPECT_EQ(kinds.back(), MCE_REC_DRAW_RECT);
}

TYPED_TEST(EquipmentTest, TheFiguresFadeInAndOutWithTheScreen) {
  // Pushed directly, since start() would run through the very frames this test has to look at.
  StateEquipment* screen = this->push((new StateEquipment(0))->initialize());
  const float in[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
  for (float alpha : in) {
    this->frame();
    EXPECT_FLOAT_EQ(screen->m_pWeaponFigure->getAlpha(), alpha);
    EXPECT_FLOAT_EQ(screen->m_pBodyFigure->getAlpha(), alpha);
  }
  // The weapon tile decided: five frames out.
  this->tapFrame(300, 80);
  // The tap's own frames already bring the first step down to 0.8, so the list starts at 0.6 and
  // covers the other four steps.
  const float out[] = {0.6f, 0.4f, 0.2f, 0.0f};
  for (float alpha : out) {
    this->frame();
    // Repeated steps of 0.2 in floats may end a little off zero, where EXPECT_FLOAT_EQ's relative
    // tolerance is of no use; a fixed tolerance is.
    EXPECT_NEAR(screen->m_pBodyFigure->getAlpha(), alpha, 1e-6f);
  }
}

TYPED_TEST(EquipmentTest, TheHunterFacesTheFingersPlaceAndSpringsBackToTheFront) {
  this->start();
  SimpleFigure* body = this->screen->m_pBodyFigure;
  SimpleFigure* weapon = this->screen->m_pWeaponFigure;
  // At x 215 the figures face 100 degrees; the angle is the finger's place.
  this->touchBegin(215, 200);
  this->frame();
  EXPECT_EQ(body->getRotateY(), 100.0f);
  EXPECT_EQ(weapon->getRotateY(), 100.0f);
  this->frame();
  EXPECT_EQ(body->getRotateY(), 100.0f) << "held: no accumulation";
  this->touchEnd(215, 200);
  // After the release each frame keeps 0.8 of the angle: 100, 80, 64 and so on. The twentieth
  // value, 1.15, is still above one degree and shrinks once more to 0.92; from there the angle
  // stays and never reaches zero.
  const float expected[] = {80.0f,
                            64.0f,
                            51.2f,
                            40.96f,
                            32.768f,
                            26.2144f,
                            20.97152f,
                            16.777216f,
                            13.4217728f,
                            10.73741824f,
                            8.589934592f,
                            6.8719476736f,
                            5.49755813888f,
                            4.398046511104f,
                            3.5184372088832f,
                            2.81474976710656f,
                            2.251799813685248f,
                            1.8014398509481984f,
                            1.4411518807585588f,
                            1.152921504606847f,
                            0.9223372036854776f,
                            0.9223372036854776f,
                            0.9223372036854776f};
  // In single floats the steps round (0.8 is not exact), within a few
  // millionths of the decimal values; once within one degree it stays.
  float previous = 100.0f;
  for (size_t f = 0; f < sizeof expected / sizeof expected[0]; ++f) {
    this->frame();
    // The tolerance is relative to the expected value, so it stays as strict for the small angles
    // at the end as for the first ones.
    EXPECT_NEAR(body->getRotateY(), expected[f], 2e-6f * expected[f]) << "frame " << f + 1;
    EXPECT_EQ(weapon->getRotateY(), body->getRotateY());
    EXPECT_EQ(body->getRotateX(), 0.0f);
    // Within one degree the comparison is exact: the figure must not move at all, not merely by
    // little.
    if (previous <= 1.0f) EXPECT_EQ(body->getRotateY(), previous) << "still";
    previous = body->getRotateY();
  }
  // Held at x 10 (left of 115): -105; outside the rectangle nothing follows.
  this->touchBegin(10, 120);
  this->frame();
  EXPECT_EQ(body->getRotateY(), -105.0f);
  this->touchEnd(10, 120);
  this->frame();
  EXPECT_FLOAT_EQ(body->getRotateY(), -84.0f);
  // The finger is down but outside the turning rectangle, so the spring goes on as if nothing were
  // touched: -84 x 0.8 = -67.2.
  this->touchBegin(300, 120);
  this->frame();
  EXPECT_FLOAT_EQ(body->getRotateY(), -67.2f) << "a finger outside the rectangle takes no part";
  this->touchEnd(300, 120);
}

// A plain test on the doubled display only, as just there do display pixels and layout units
// differ. It uses the raw touch calls, which take display pixels.
TEST_F(MenuTestDoubled, OnTheDoubledDisplayTheFingersXIsHalvedBeforeTheAngle) {
  std::string error;
  // The base here is the menu fixture and not EquipmentTest, so the town's files have to be
  // prepared by the test itself.
  ASSERT_TRUE(prepareTownFiles(&error)) << error;
  StateEquipment* screen = push((new StateEquipment(0))->initialize());
  frames(6);
  // Display pixel 431 is 215 of the layout (integer halving): 100 degrees.
  touchBeginRaw(431, 400);
  frame();
  EXPECT_EQ(screen->m_pBodyFigure->getRotateY(), 100.0f);
  touchEndRaw(431, 400);
}

TYPED_TEST(EquipmentTest, ATileDecidesOnOneTapAndOpensItsChangeScreen) {
  // One row of the table: where to tap, the weapon equipped, and the title and kind of the change
  // screen that must open.
  struct Case {
    int x, y;
    int weapon;
    const char* nextTitle;
    int kind;  // -1: the armour change
    const char* why;
  };
  const Case cases[] = {
      {300, 80, 27, "Sword & Shield", 0, "sword and shield: kind 0"},
      {300, 80, 0, "Great Sword", 1, "great sword: kind 1"},
      {300, 80, 124, "Lance", 4, "a gunlance opens the lance page"},
      {300, 160, 27, "Armor", -1, "the armour tile"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    PDM::m_iEquipWeapon = c.weapon;
    PDM::setHaveWeapon(c.weapon, 1);
    StateEquipment* screen = first ? this->start() : this->restart();
    first = false;
    this->tapFrame(c.x, c.y);
    // One sound and no selecting sound (8) before it: a tile decides on its first tap, unlike the
    // buttons at the bottom.
    EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"}) << "decided at once";
    EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
    // The next screen's title is already set when the tile is decided, while the overview is still
    // fading out.
    EXPECT_EQ(std::string(screen->m_sNextTitle.toCharArray()), c.nextTitle);
    this->frames(4);
    EXPECT_EQ(this->current(), screen) << "four frames of the end animation";
    this->frame();
    if (c.kind >= 0) {
      // The change screen opens on the page of the equipped weapon's kind. The lance and the
      // gunlance share page 4, which the gunlance 124 shows.
      auto* change = dynamic_cast<StateWeponChange*>(this->current());
      ASSERT_NE(change, nullptr);
      EXPECT_EQ(change->m_iKind, c.kind);
    } else {
      EXPECT_NE(dynamic_cast<StateProtectorChange*>(this->current()), nullptr);
    }
    // The overview has been replaced, so the fixture's pointer is cleared; the next round sets it
    // again through restart().
    this->screen = nullptr;
    EXPECT_FALSE(this->saved()) << "choosing saves nothing";
  }
}

TYPED_TEST(EquipmentTest, MaterialsAndItemsDecideOnTheirSecondTapAndOpenTheirLists) {
  // A menu button selects on its first tap and decides on the next; its
  // successor comes after the five frames of the end animation.
  for (int button : {0, 1}) {
    SCOPED_TRACE(button == 0 ? "Materials: the view list" : "Items: the drinks");
    StateEquipment* screen = button == 0 ? this->start() : this->restart();
    const int x = button == 0 ? 120 : 300;
    // Both rounds open with index 0, so Materials is already selected and its first tap decides.
    // Items has to be selected by a tap of its own first.
    if (!screen->getMenuButton(button)->IsSelectState()) {
      this->tapFrame(x, 290);
      EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
    }
    this->tapFrame(x, 290);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"}) << "decided";
    EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
    EXPECT_EQ(std::string(screen->m_sNextTitle.toCharArray()), button == 0 ? "Materials" : "Items");
    this->frames(4);
    EXPECT_EQ(this->current(), screen) << "four frames of the end animation";
    this->frame();
    if (button == 0) {
      auto* list = dynamic_cast<StateSellMaterials*>(this->current());
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->m_eListType, StateSellMaterials::LIST_TYPE_VIEW) << "rows never sell";
    } else {
      EXPECT_NE(dynamic_cast<StateUseDrink*>(this->current()), nullptr);
    }
    this->screen = nullptr;
    EXPECT_FALSE(this->saved()) << "opening a list saves nothing";
  }
}

TYPED_TEST(EquipmentTest, BackSavesAndReturnsToTheMainMenu) {
  StateEquipment* screen = this->start();
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  // The save belongs to the last frame of the end animation: after four frames there is no file
  // yet, and the fifth both writes it and changes the screen.
  this->frames(4);
  EXPECT_FALSE(this->saved());
  this->frame();
  EXPECT_TRUE(this->saved()) << "Back always saves";
  auto* menu = dynamic_cast<StateMainMenu*>(this->current());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->m_iSelectIndex, 4) << "a main menu with no button selected";
  (void)screen;
  this->screen = nullptr;
}

TYPED_TEST(EquipmentTest, DuringAPreparationBackSavesAndReturnsToIt) {
  // m_bBattleReady sends Back to a preparation instead of the main menu, and m_bExtraMode chooses
  // which of the two preparations it is.
  PDM::m_bBattleReady = true;
  PDM::m_bExtraMode = true;
  this->start();
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_TRUE(this->saved());
  auto* ready = dynamic_cast<StateMissionExtraReady*>(this->current());
  ASSERT_NE(ready, nullptr) << "the extra preparation in extra mode";
  EXPECT_EQ(ready->m_iSelectIndex, 1);
  // A static flag that SetUp does not set, so it is put back here for the tests that follow.
  PDM::m_bExtraMode = false;
}

TYPED_TEST(EquipmentTest, InCoopPlayTheLobbyButtonSavesAndTheNameAndReturnTakeNoTaps) {
  PDM::m_iBattleMode = 3;
  StateEquipment* screen = this->start();
  // SetUp cleared this flag, so the overview must have set it.
  EXPECT_TRUE(PDM::m_bBattleReady) << "set by the co-op overview";
  EXPECT_EQ(screen->m_pRetButton, nullptr) << "no return button";
  EXPECT_TRUE(this->shows("Lobby"));
  // In co-op play the Lobby button takes the right-hand place at x 250, and the other two buttons
  // lie below the 320 rows of the layout, at 324 and 380.
  EXPECT_EQ(screen->getMenuButton(0)->m_iDrawX, 250);
  EXPECT_EQ(screen->getMenuButton(1)->m_iDrawY, 324);
  EXPECT_EQ(screen->getMenuButton(2)->m_iDrawY, 380);
  // The two draws left are the tiles' own icons; outside co-op play the same count is five.
  EXPECT_EQ(this->drawnFrom(screen->getGraphicsMC(), 2).size(), 2u) << "no drink icons drawn";
  // The name button and the return button's place take no taps.
  this->tapFrame(100, 80);
  this->tapFrame(20, 20);
  // One frame more than the end animation takes, so a tap wrongly accepted would by now have
  // changed the screen as well as made a sound.
  this->frames(6);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_TRUE(this->host().editorCalls.empty()) << "no editor";
  EXPECT_EQ(this->current(), screen);
  // Button 0 decides on its second tap (it is selected), saves and opens
  // the lobby (argument 1), which without an ad-hoc session (the shipped
  // game's case) finds nobody and goes on to the match's error screen.
  this->tapFrame(300, 290);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(std::string(screen->m_sNextTitle.toCharArray()), "Lobby");
  this->frames(5);
  EXPECT_TRUE(this->saved());
  auto* lobby = dynamic_cast<StateMultiLobby*>(this->current());
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->m_iSelectIndex, 1);
  this->frame();
  ASSERT_NE(this->current(), nullptr);
  EXPECT_EQ(this->current()->getClassID(), 43);
}

TYPED_TEST(EquipmentTest, NothingIsReadAfterInitialize) {
  StateEquipment* screen = this->start();
  // Counted after the overview has been built and faded in, so any later difference comes from the
  // turning alone.
  const int loads = mceTest_loadCalls();
  this->touchBegin(150, 200);
  // Held at x 150, the figures stand at 150 - 115 = 35 degrees. After the release, 35 x 0.8 to the
  // 16th is about 0.99, so they rest after sixteen frames and the next thirty cover the whole way
  // back.
  this->frames(30);
  this->touchEnd(150, 200);
  this->frames(30);
  EXPECT_EQ(mceTest_loadCalls(), loads);
  (void)screen;
}

}  // namespace
}  // namespace towntest
