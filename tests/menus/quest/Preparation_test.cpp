// The quest and extra preparations from save files and databases, frame by
// frame on both display types: the supply rows and their digits, the
// buttons standing selected, the 34-frame departure with its white flash,
// reveal and weapon-class panel, the battle globals and the pouch it
// writes, the battle skip, the tutorial's buttons, the music, the header by
// language, and Back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OptionData.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMissionExtraReady.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateResultReward.h"
#include "tests/menus/quest/QuestTestEnvironment.h"
#include "town/StateEquipment.h"
#include "town/StatePlayInfo.h"
#include "town/StateScreenInfo.h"
#include "town/StateShopRoot.h"
#include "ui/MenuButton.h"

namespace questtest {
namespace {

using R = StateMissionReady;

// Fixture typed on the display environment: `open` fills the battle globals, shows a preparation
// and keeps it in `ready` for the assertions. Because the base class is a template parameter, its
// members are dependent names, so the tests reach them through `this->`.
template <class Test>
class PreparationTest : public Test {
 protected:
  void SetUp() override {
    Test::SetUp();
    // Weapon 27 and armour 3 come from the save, and the departure test expects exactly these two
    // numbers in the battle data of player 0. Edition 3 has no clears and no grades here.
    this->loadProgress(3, {}, {}, "int PDM_EQ_WEAPON 27\nint PDM_EQ_ARMOR 3\n");
    // Mode 1 makes Back lead to the quest list. Tests that want the level list set mode 0
    // themselves.
    PDM::m_iBattleMode = 1;
  }
  // The preparation of quest q, past its start animation.
  template <class Screen = StateMissionReady>
  Screen* open(int q, int field = -1) {
    // The globals are set before the screen is constructed, as the quest is chosen through them
    // and not through an argument. The defaults agree with the monster table and with four quests
    // to a level: quest 9 gets field 9 % 9 = 0 and level 9 / 4 = 2.
    PDM::m_iBattleMonsterID = q;
    PDM::m_iBattleFieldID = field >= 0 ? field : q % 9;
    PDM::m_iBattleLevel = q / 4;
    PDM::m_iPlayingSound = -1;
    Screen* screen = this->show((new Screen(2))->initialize());
    // This assignment compiles only for a Screen derived from StateMissionReady, which lets the
    // normal and the extra tests share one pointer.
    ready = screen;
    this->frames(6);
    // Drops the sounds of the opening, so that a later take() holds just what the test's own taps
    // caused. A test about the opening's sounds therefore cannot use this helper.
    this->sound().take();
    return screen;
  }
  // In the tutorial the same spot holds the Controls button, and the tutorial test taps it through
  // this helper.
  void tapShop() { this->tapFrame(84, 233); }
  void tapDepart() { this->tapFrame(364, 288); }
  // Matches a whole drawn string, so a text that merely contains `t` does not count.
  bool shown(const std::string& t) {
    const Strings texts = this->textStrings();
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  // The first draw of the last frame from the slot's source (sx, sy).
  bool first(int slot, float sx, float sy, menutest::Drawn* found) {
    // Draws come in drawing order, so the front one is the earliest. When there is none, `found`
    // keeps its old content, which is why callers wrap this in ASSERT_TRUE before reading it.
    std::vector<menutest::Drawn> all = this->cut(slot, sx, sy);
    if (all.empty()) return false;
    *found = all.front();
    return true;
  }

  // The screen opened last. Each `open` replaces it, so it must not be read as the earlier screen
  // afterwards.
  StateMissionReady* ready = nullptr;
};

using Displays = ::testing::Types<QuestTest, QuestTestDoubled>;
// Each test below runs on both displays. Positions are written in logical units and scaled by
// drewAt; sizes and positions compared directly need the factor `s()`.
TYPED_TEST_SUITE(PreparationTest, Displays);

TYPED_TEST(PreparationTest, SupplyRowsLeaveNoGapAndHideAZeroTensDigit) {
  struct Case {
    // A braced list replaces the default cells as a whole: the four numbers fill the normal pairs,
    // as item, count, item, count, and the remaining eight cells become 0 instead of keeping their
    // co-op and extra defaults.
    Supplies supplies;
    std::vector<int> icons;  // the shown rows' items, top down
    const char* why;
  };
  const Case cases[] = {
      {{{1, 2, 10, 12}}, {1, 10}, "two pairs, two rows"},
      {{{1, 7, 10, 0}}, {1}, "a second count of 0: one row"},
      {{{-1, 5, 10, 12}}, {10}, "no first item: the second takes the first row"},
      {{{-1, 0, -1, 0}}, {}, "nothing handed out"},
  };
  for (const Case& c : cases) {
    // The table must be written before the screen opens, since useSupplies also reopens the
    // databases.
    this->useSupplies({{5, c.supplies}});
    this->open(5);
    EXPECT_EQ(this->ready->shownSupplyRows(), static_cast<int>(c.icons.size())) << c.why;
    for (size_t r = 0; r < c.icons.size(); ++r) {
      // Rows are 24 apart: row 0 has y 122, so its plate is at 121 and its icon at 114; row 1 has
      // y 146, with 145 and 138. Item 10's icon is cut at 10 * 24 = 240 and its name is text 590.
      const int y = 122 + 24 * static_cast<int>(r);
      const int item = c.icons[r];
      EXPECT_TRUE(this->drewAt(1, 16, 408, 12, y - 1)) << c.why << " row " << r;
      EXPECT_TRUE(this->drewAt(R::SLOT_ITEM_ICON, item * 24, 160, 12, y - 8)) << c.why;
      EXPECT_TRUE(this->shown(this->text(580 + item))) << c.why;
    }
    // Counts the icons of items 1 and 10 wherever they land, which catches a hidden row still
    // drawn at a place the loop above did not look at.
    EXPECT_EQ(this->cut(R::SLOT_ITEM_ICON, 24 * 1, 160).size() +
                  this->cut(R::SLOT_ITEM_ICON, 24 * 10, 160).size(),
              c.icons.size())
        << c.why << ": no icon of a row not shown";
    // Checked in the last case too, so the caption stays even when no row is shown.
    EXPECT_EQ(this->shown(this->text(731)), true) << "the caption";
  }
  // Counts 7 and 12: "7" alone, then "1" and "2".
  this->useSupplies({{5, {{1, 7, 10, 12}}}});
  this->open(5);
  // A digit's source is 336 + 10 times its value: 406 for 7, 346 for 1 and 356 for 2. Ones stand
  // at x 26 and tens at x 18, both 2 below the row's y.
  EXPECT_TRUE(this->drewAt(R::SLOT_ITEM_ICON, 406, 160, 26, 124));
  // Looks for a draw from any source at the tens place, because a wrongly drawn 0 would have a
  // source that a check for one given digit would miss. A draw of zero width is tolerated.
  for (const menutest::Drawn& d : this->from(R::SLOT_ITEM_ICON)) {
    EXPECT_FALSE(d.x == 18 * this->s() && d.y == 124 * this->s() && d.w > 0) << "tens of 7";
  }
  EXPECT_TRUE(this->drewAt(R::SLOT_ITEM_ICON, 346, 160, 18, 148));
  EXPECT_TRUE(this->drewAt(R::SLOT_ITEM_ICON, 356, 160, 26, 148));
}

TYPED_TEST(PreparationTest, EveryButtonStandsSelectedSoTheFirstTapDecides) {
  this->open(0);
  // A button not yet selected would take the first tap as a selection, as the quest list's icons
  // do, and the screen would not leave on it.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(this->ready->getMenuButton(i)->IsSelectState()) << i;
  EXPECT_TRUE(this->shown("Shop"));
  EXPECT_TRUE(this->shown("Equipment"));
  EXPECT_TRUE(this->shown("Depart on Quest"));
  this->tapShop();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(this->ready->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  // The end animation holds the screen for four more frames; the fifth after the tap brings the
  // next one.
  this->frames(4);
  EXPECT_EQ(this->current(), this->ready);
  this->frame();
  EXPECT_NE(dynamic_cast<StateShopRoot*>(this->current()), nullptr);
  // The shop has replaced the first screen by now, so Equipment needs a newly opened preparation.
  this->open(0);
  this->tapFrame(108, 289);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateEquipment*>(this->current()), nullptr);
}

TYPED_TEST(PreparationTest, TheDepartureRevealsFlashesAndHandsTheHuntItsGlobalsAfter34Frames) {
  // Both pairs name item 1, to show that equal items are added up: 2 + 5 = 7.
  this->useSupplies({{2, {{1, 2, 1, 5}}}});
  PDM::m_sMyName = String("Aki");
  // A full pouch makes the emptying visible. Without it item 1 would end at 57 and the other items
  // at 50.
  for (int i = 0; i < PDM::kItemCount; ++i) PDM::setHaveItem(i, 50);
  this->open(2, 3);
  EXPECT_TRUE(PDM::m_bBattleReady);
  const int s = this->s();
  // Before: the silhouette in grey, no name, no panel, no mask.
  menutest::Drawn d{};
  ASSERT_TRUE(this->first(R::SLOT_MONSTER, 0, 0, &d));
  // The mask strips the alpha in the top byte, leaving the tint alone to be compared.
  EXPECT_EQ(d.color & 0xffffffu, 0x101010u);
  EXPECT_TRUE(this->from(R::SLOT_PANEL).empty());
  EXPECT_TRUE(this->from(R::SLOT_FIELD_MAP).empty());
  EXPECT_TRUE(this->fills().empty());
  this->tapDepart();
  // Depart itself is silent: only the departure's music, loaded and played.
  EXPECT_EQ(this->sound().take(), (Strings{"readSound(0, iphone_sk_b04, 4, 0)", "playBGM(0, 0)"}));
  // The tap's frame: the arena's map, the monster in full colour, its name,
  // the panel, and white at 230 over everything.
  ASSERT_TRUE(this->first(R::SLOT_FIELD_MAP, 0, 0, &d));
  EXPECT_EQ(d.w, 480 * s);
  ASSERT_TRUE(this->first(R::SLOT_MONSTER, 0, 0, &d));
  EXPECT_EQ(d.color & 0xffffffu, 0xffffffu);
  EXPECT_FALSE(this->cut(R::SLOT_MONSTER_NAME, 0, 32).empty()) << "monster 2's name";
  EXPECT_FALSE(this->from(R::SLOT_PANEL).empty());
  std::vector<menutest::Drawn> masks = this->fills();
  ASSERT_EQ(masks.size(), 1u);
  // 0xe6 in the top byte is the alpha of 230. One frame later it is 205, so the flash has faded by
  // 25.
  EXPECT_EQ(masks[0].color, 0xe6ffffffu);
  EXPECT_EQ(masks[0].w, 480 * s);
  this->frame();
  masks = this->fills();
  ASSERT_EQ(masks.size(), 1u);
  EXPECT_EQ(masks[0].alpha(), 205);
  // With the single frame above this makes 33 after the tap. The flag and the pouch must still be
  // untouched, so the handover happens in one step on frame 34 and not piecemeal.
  this->frames(32);
  EXPECT_TRUE(PDM::m_bBattleReady) << "33 frames after the tap: not yet";
  EXPECT_EQ(PDM::getHaveItem(0), 50);
  this->frame();
  EXPECT_FALSE(PDM::m_bBattleReady);
  EXPECT_EQ(PDM::m_iBattlePlayerID, 0);
  EXPECT_EQ(PDM::getBattlePlayerWeapon(0), 27);
  EXPECT_EQ(PDM::getBattlePlayerArmor(0), 3);
  EXPECT_STREQ(PDM::getBattlePlayerName(0).toCharArray(), "Aki");
  // The pouch: emptied, then both pairs of item 1 summed.
  for (int i = 0; i < PDM::kItemCount; ++i) EXPECT_EQ(PDM::getHaveItem(i), i == 1 ? 7 : 0) << i;
  // The hunt is not in the shipped library yet: the screen stays.
  EXPECT_EQ(this->current(), this->ready);
}

TYPED_TEST(PreparationTest, ThePouchIsCappedAt99) {
  // 90 + 20 would be 110, so the sum of two pairs of the same item is what meets the limit.
  this->useSupplies({{0, {{4, 90, 4, 20}}}});
  this->open(0);
  this->tapDepart();
  this->frames(34);
  EXPECT_EQ(PDM::getHaveItem(4), 99);
}

TYPED_TEST(PreparationTest, TheBattleSkipGoesToTheRewardScreenWithGradeFive) {
  PDM::setDebugFlag(DEBUG_FLAG_BATTLE_SKIP, true);
  this->open(5);
  this->tapDepart();
  // The skip keeps the full 34 frames of the departure; only the screen that follows differs.
  this->frames(33);
  EXPECT_EQ(this->current(), this->ready);
  this->frame();
  EXPECT_NE(dynamic_cast<StateResultReward*>(this->current()), nullptr);
  // Grade 5 goes to two places: player 0's result of this battle and the best grade stored for
  // quest 5.
  EXPECT_EQ(PDM::getBattleGrade(0), 5);
  EXPECT_EQ(PDM::getStageBestGrade(5), 5);
}

TYPED_TEST(PreparationTest, ThePanelFollowsTheEquippedWeaponsClass) {
  struct Case {
    int weapon, weaponClass;
    int p1x, p1y, p9x;
  };
  // One weapon stands for each class, numbered 27 apart up to 108 and then 14 apart. Classes 5 and
  // 6 share their cuts, so this table cannot tell those two from each other.
  const Case cases[] = {
      {0, 1, 48, 160, 72},  {27, 2, 0, 160, 72},  {54, 3, 96, 160, 72},  {81, 4, 0, 208, 72},
      {108, 5, 48, 208, 0}, {122, 6, 48, 208, 0}, {136, 7, 96, 208, 72},
  };
  for (const Case& c : cases) {
    PDM::m_iEquipWeapon = c.weapon;
    this->open(0);
    this->tapDepart();
    this->frames(6);
    // The piece's place on the screen is the same for each class; only the source it is cut from
    // changes.
    EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, c.p1x, c.p1y, 0, 272)) << "class " << c.weaponClass;
    EXPECT_TRUE(this->drewAt(R::SLOT_MONSTER_NAME, c.p9x, 480, 408, 288))
        << "class " << c.weaponClass;
    EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, 144, 168, 384, 0)) << "P8 never changes";
  }
  // The hammer's other pieces.
  PDM::m_iEquipWeapon = 81;
  this->open(0);
  this->tapDepart();
  this->frames(6);
  EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, 176, 192, 168, 288));
  EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, 136, 96, 328, 288));
  EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, 136, 32, 232, 288)) << "P5 keeps its default";
  EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, 0, 0, 208, 260));
  EXPECT_TRUE(this->drewAt(R::SLOT_PANEL, 0, 128, 344, 260));
}

TYPED_TEST(PreparationTest, InTheTutorialTheButtonsOpenThePagesAndDepartAtOnce) {
  PDM::m_bTutorialFlag = true;
  this->open(0);
  EXPECT_TRUE(this->shown("Controls"));
  EXPECT_TRUE(this->shown("Game Screen"));
  // SetUp leaves the stage number at 0. With 1 set below, the screen is opened again and has its
  // Back button, both as a flag and as a draw.
  EXPECT_FALSE(this->ready->m_bRetEnable) << "no way back before a stage";
  EXPECT_TRUE(this->cut(1, 0, 120).empty());
  PDM::m_iBattleStageNum = 1;
  this->open(0);
  EXPECT_TRUE(this->ready->m_bRetEnable);
  EXPECT_FALSE(this->cut(1, 0, 120).empty());
  // Controls opens its pages over the screen, which waits to animate in.
  this->tapShop();
  this->frames(5);
  auto* pages = dynamic_cast<StatePlayInfo*>(this->current());
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->m_pParent, this->ready);
  // The preparation has to outlive the pages opened over it, because the same object, and not a
  // new one, must be current again after their Back.
  EXPECT_TRUE(this->ready->isProtect());
  EXPECT_EQ(this->ready->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  // Their Back hands the screen back as it was.
  this->frames(6);
  this->tapFrame(464, 16);
  this->frames(5);
  ASSERT_EQ(this->current(), this->ready);
  EXPECT_FALSE(this->ready->isProtect());
  this->frames(6);
  // Depart replays the start animation and departs in the same call.
  this->tapDepart();
  // The state checked next is still the start animation, yet the departure has run to its end in
  // these 34 frames. Quest 0's default supplies give 12 + 0 = 12 of item 10.
  this->frames(34);
  EXPECT_EQ(this->ready->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  EXPECT_FALSE(PDM::m_bBattleReady);
  EXPECT_EQ(PDM::getHaveItem(10), 12);
}

TYPED_TEST(PreparationTest, TheFourthQuestOfALevelHasItsOwnMusic) {
  for (int q : {0, 3, 7, 8}) {
    PDM::m_iPlayingSound = -1;
    PDM::m_iBattleMonsterID = q;
    this->sound().take();
    // Built directly because `open` would throw the opening's sounds away. The screen is never
    // shown, so the test deletes it itself.
    auto* ready = (new StateMissionReady(2))->initialize();
    const Strings sounds = this->sound().take();
    // Quests 3 and 7 are the last of their levels, as 3 % 4 and 7 % 4 are both 3; quests 0 and 8
    // are the first of theirs.
    const std::string expected = q % 4 == 3 ? "playBGM(5, 1)" : "playBGM(1, 1)";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), expected), sounds.end()) << q;
    delete ready;
  }
}

TYPED_TEST(PreparationTest, TheHeaderByLanguageAndAtTheDeparture) {
  struct Case {
    int language, quest;
    int labelSx, labelX, labelY, departX, departY;
    // Holds four numbers per digit: triples first, then the departure positions together. The
    // header shows the quest counted from 1, so quest 11 reads 12: its 1 moves from x 162 to 114
    // and its 2 from 182 to 134.
    std::vector<int> digits;  // x, source x, source y of each, then their departure x
    const char* why;
  };
  const Case cases[] = {
      {LANGUAGE_EN, 11, 216, 48, 0, 0, 0, {162, 368, 112, 182, 400, 112, 114, 134}, "EN 12"},
      {LANGUAGE_FR, 4, 308, 38, 2, 0, 2, {190, 256, 134, 142}, "FR 5, the second set"},
      {LANGUAGE_SP, 20, 386, 68, 2, 32, 2, {178, 320, 94, 200, 288, 94, 142, 164}, "SP 21"},
      {LANGUAGE_HN, 14, 386, 68, 0, 68, 0, {190, 368, 112, 210, 336, 152, 142, 162}, "HN 15"},
  };
  for (const Case& c : cases) {
    OptionData::getInstance()->setLanguage(c.language);
    this->open(c.quest);
    EXPECT_TRUE(this->drewAt(R::SLOT_QUEST_WORDS, c.labelSx, 0, c.labelX, c.labelY)) << c.why;
    // Spanish labels are longer: the wide buttons.
    EXPECT_EQ(this->cut(1, 0, 168).size(), c.language == LANGUAGE_SP ? 2u : 0u) << c.why;
    // Four entries mean one digit, eight mean two.
    const size_t n = c.digits.size() == 4 ? 1 : 2;
    for (size_t k = 0; k < n; ++k) {
      EXPECT_TRUE(this->drewAt(R::SLOT_QUEST_WORDS, c.digits[3 * k + 1], c.digits[3 * k + 2],
                               c.digits[3 * k], 6))
          << c.why << " digit " << k;
    }
    this->tapDepart();
    this->frames(6);
    EXPECT_TRUE(this->drewAt(R::SLOT_QUEST_WORDS, c.labelSx, 0, c.departX, c.departY)) << c.why;
    for (size_t k = 0; k < n; ++k) {
      // The departure positions start after the n triples, at index 3 for one digit and at 6 for
      // two. The glyph's source is unchanged; only x moves.
      EXPECT_TRUE(this->drewAt(R::SLOT_QUEST_WORDS, c.digits[3 * k + 1], c.digits[3 * k + 2],
                               c.digits[3 * n + k], 6))
          << c.why << " digit " << k << " departed";
    }
  }
}

TYPED_TEST(PreparationTest, BackGoesToTheListOfTheMode) {
  PDM::m_iBattleMode = 1;
  this->open(9);
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(this->current()), nullptr);
  EXPECT_FALSE(PDM::m_bBattleReady);
  // Quest 9 belongs to level 9 / 4 = 2, the row the level list must stand on. The save has the two
  // levels before it cleared.
  this->loadProgress(3, {1, 1}, {});
  PDM::m_iBattleMode = 0;
  this->open(9);
  this->tapFrame(20, 20);
  this->frames(5);
  StateLevelSelect* levels = dynamic_cast<StateLevelSelect*>(this->current());
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->m_iSelectIndex, 2);
}

TYPED_TEST(PreparationTest, AFieldWithoutAMapLeavesItsSlotEmpty) {
  // Field 12 has no map among the textures the environment writes. The departure must go on with
  // an empty slot.
  this->open(0, 12);
  this->tapDepart();
  this->frames(2);
  EXPECT_TRUE(this->from(R::SLOT_FIELD_MAP).empty());
  EXPECT_EQ(this->ready->getGraphicsMC()->getTexture(R::SLOT_FIELD_MAP), nullptr);
}

// ---- The extra preparation ----

TYPED_TEST(PreparationTest, TheExtraHeaderSuppliesAndBack) {
  PDM::m_bExtraMode = true;
  // The `template` keyword is required here: `open` belongs to a dependent type, and without it
  // the `<` would be read as a comparison.
  this->template open<StateMissionExtraReady>(6);
  const int sheet = R::SLOT_EXTRA_SHEET;
  EXPECT_TRUE(this->drewAt(sheet, 112, 376, 48, 6)) << "the plate";
  // Quest 6 reads 2-3: level 6 / 4 + 1 = 2 and quest 6 % 4 + 1 = 3 within it.
  EXPECT_TRUE(this->drewAt(sheet, 176, 416, 98, 6)) << "level 2";
  EXPECT_TRUE(this->drewAt(sheet, 272, 456, 130, 6)) << "the hyphen";
  EXPECT_TRUE(this->drewAt(sheet, 208, 416, 160, 6)) << "quest 3";
  EXPECT_TRUE(this->from(R::SLOT_QUEST_WORDS).empty()) << "no normal label";
  // The extra pairs: item 9 three times, item 10 once.
  EXPECT_TRUE(this->drewAt(R::SLOT_ITEM_ICON, 9 * 24, 160, 12, 114));
  EXPECT_TRUE(this->drewAt(R::SLOT_ITEM_ICON, 10 * 24, 160, 12, 138));
  this->tapDepart();
  this->frames(6);
  EXPECT_TRUE(this->drewAt(sheet, 112, 376, 2, 6));
  EXPECT_TRUE(this->drewAt(sheet, 176, 416, 50, 6));
  EXPECT_TRUE(this->drewAt(sheet, 272, 456, 82, 6));
  EXPECT_TRUE(this->drewAt(sheet, 208, 416, 112, 6));
  // Together with the six frames above this completes the 34 of the departure. Item 1 at 0 shows
  // that the normal pairs, which do name it, were not handed out.
  this->frames(28);
  EXPECT_EQ(PDM::getHaveItem(9), 3);
  EXPECT_EQ(PDM::getHaveItem(10), 1);
  EXPECT_EQ(PDM::getHaveItem(1), 0);

  this->template open<StateMissionExtraReady>(6);
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMissionExtraSelect*>(this->current()), nullptr);
  PDM::m_iBattleMode = 0;
  this->loadProgress(3, {1, 1}, {});
  // Set after the load, so that the test does not depend on what loading a save does to the flag.
  PDM::m_bExtraMode = true;
  this->template open<StateMissionExtraReady>(6);
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateLevelExtraSelect*>(this->current()), nullptr);
}

TYPED_TEST(PreparationTest, AnExtraQuestWithoutSuppliesLeavesThePouchEmpty) {
  // Default-constructed, so the normal and co-op pairs stay filled and only cells 8 to 11, the
  // extra pairs, are cleared. Any supply that shows up would come from the wrong columns.
  Supplies none;
  for (int k = 8; k < 12; k += 2) {
    none.cell[k] = -1;
    none.cell[k + 1] = 0;
  }
  this->useSupplies({{7, none}});
  PDM::m_bExtraMode = true;
  // Something to lose: the pouch must be emptied even when nothing is put into it afterwards.
  PDM::setHaveItem(2, 9);
  this->template open<StateMissionExtraReady>(7);
  EXPECT_EQ(this->ready->shownSupplyRows(), 0);
  this->tapDepart();
  this->frames(34);
  for (int i = 0; i < PDM::kItemCount; ++i) EXPECT_EQ(PDM::getHaveItem(i), 0) << i;
}

}  // namespace
}  // namespace questtest
