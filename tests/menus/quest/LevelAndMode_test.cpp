// The level lists and the game mode selection from save files, on both
// display types: the levels shown, the strips and the centred banner, the
// banners' heights and alphas while the list scrolls, the taps, and the
// successors with the battle globals they write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coop/StateAdHocMatchEntry.h"
#include "menus/StateGameModeselect.h"
#include "menus/StateLevelSelect.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "menus/StateMultiModeSelect.h"
#include "tests/menus/quest/QuestTestEnvironment.h"
#include "ui/LevelSelectButton.h"
#include "ui/MenuButton.h"

namespace questtest {
namespace {

// Taken from the class under test, so the draws are looked up in the slots the list itself uses.
constexpr int kStripSlot = StateLevelSelect::kStripSlot;
constexpr int kBannerSlot = StateLevelSelect::kBannerSlot;

// The tests derive from a template parameter, so inherited helpers need this-> to be found.
// Positions are written in the units of the single display, and s() scales them where a raw draw
// is compared.
template <class Test>
class LevelListTest : public Test {
 protected:
  // The battle mode is written before the list is constructed, so the list finds it from the
  // start. Six frames then pass before a test acts, and the sounds up to there are thrown away, so
  // that a later take() holds just what the test caused.
  StateLevelSelect* open(int level, int battleMode = 0) {
    PDM::m_iBattleMode = battleMode;
    list = this->show((new StateLevelSelect(level))->initialize());
    this->frames(6);
    this->sound().take();
    return list;
  }
  // The banner drawn in the last frame from a slot's source row, or none.
  bool banner(int slot, int sy, menutest::Drawn* found) {
    // A banner is known by its source row and its width of 456, which sets it apart from other
    // pieces of the sheet. The source row is compared unscaled, the width scaled. The first match
    // wins, and found keeps its old content if there is none.
    for (const menutest::Drawn& d : this->from(slot)) {
      if (d.sx == 0 && d.sy == sy && d.w == 456 * this->s()) {
        *found = d;
        return true;
      }
    }
    return false;
  }

  StateLevelSelect* list = nullptr;
};

using Displays = ::testing::Types<QuestTest, QuestTestDoubled>;
TYPED_TEST_SUITE(LevelListTest, Displays);

TYPED_TEST(LevelListTest, TheLevelsShownAndTheOpeningLevel) {
  struct Case {
    int edition;
    std::vector<int> clears;
    int asked, levels, opened;
    const char* why;
  };
  // One level more than the cleared ones is shown, up to the edition's limit: six clears would
  // give seven but stop at five, and four clears in the unknown edition stop at three. The opening
  // level is the asked one, held to the last shown: 5 of three levels becomes 2.
  const Case cases[] = {
      {3, {}, 0, 1, 0, "nothing cleared: level 0 alone"},
      {3, {1, 1}, 5, 3, 2, "opened past the end: the last level"},
      {3, {1, 1}, 1, 3, 1, "a shown level"},
      {3, {1, 1, 1, 1, 1, 1}, 6, 5, 4, "edition 3 stops at five"},
      {9, {1, 1, 1, 1}, 0, 3, 0, "an unknown edition: three"},
  };
  for (const Case& c : cases) {
    this->loadProgress(c.edition, c.clears, {});
    this->open(c.asked);
    EXPECT_EQ(this->list->levelCount(), c.levels) << c.why;
    EXPECT_EQ(this->list->m_iSelectIndex, c.opened) << c.why;
  }
}

TYPED_TEST(LevelListTest, StillTheCentredLevelIsABannerOverItsStripBetweenTwoStrips) {
  this->loadProgress(3, {1, 1, 1, 1}, {});
  this->open(1);
  const int s = this->s();
  // Strips of levels 0 and 2 at the top and at 272; level 1's under its banner.
  EXPECT_TRUE(this->drewAt(kStripSlot, 0, 176, 56, 0));
  // Strips lie 136 apart on the screen and 48 apart in the sheet, so level 1 comes from row 176 +
  // 48 = 224.
  EXPECT_TRUE(this->drewAt(kStripSlot, 0, 224, 56, 136));
  EXPECT_TRUE(this->drewAt(kStripSlot, 0, 272, 56, 272));
  menutest::Drawn d{};
  ASSERT_TRUE(this->banner(kBannerSlot, 160, &d));
  EXPECT_EQ(d.x, 12 * s);
  EXPECT_EQ(d.y, 80 * s);
  // At full height the banner spans 80 to 240, so its middle is at 160, half of the 320 high
  // screen.
  EXPECT_EQ(d.h, 160 * s);
  EXPECT_EQ(d.alpha(), 255);
  // Its glow, 8 larger on every side, from the strips' sheet.
  EXPECT_TRUE(this->drewAt(kStripSlot, 0, 0, 4, 72));
  // Levels from 3 on take their banner from the second sheet.
  this->open(3);
  // Banner rows are 160 apart: level 1 at 160, level 2 at 320. Level 3 starts again at row 0 of
  // the next slot.
  ASSERT_TRUE(this->banner(kBannerSlot + 1, 0, &d));
}

TYPED_TEST(LevelListTest, ScrollingOneBannerShrinksWhileTheNextGrows) {
  this->loadProgress(3, {1, 1, 1, 1}, {});
  this->open(1);
  // The strip below the banner (its touch area reaches 40 above it).
  this->tapFrame(240, 250);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(this->list->m_iSelectIndex, 2);
  // One frame moves the list by a quarter of a level. Quarters are exact in a float, so comparing
  // for equality works here.
  EXPECT_EQ(this->list->m_fScrollPosition, 1.25f);
  // At 1.25: a quarter of the way, rows 34 units up. Level 1's banner:
  // alpha 255 - 318 % 255 = 192, height 0.75 x 112 + 48 = 132; level 2's:
  // alpha 63, height 76.
  const int s = this->s();
  menutest::Drawn d{};
  ASSERT_TRUE(this->banner(kBannerSlot, 160, &d));
  // 318 is 255 x 1.25 cut to a whole number, and its remainder 63 is the alpha of the incoming
  // banner. The two alphas add up to 255.
  EXPECT_EQ(d.alpha(), 192);
  EXPECT_EQ(d.h, 132 * s);
  // The strip has moved from 136 to 102. The banner starts at 60 and is 132 high, so its middle is
  // 126, the same as that of the 48 high strip.
  EXPECT_EQ(d.y, (102 - 44 + 2) * s);
  ASSERT_TRUE(this->banner(kBannerSlot, 320, &d));
  EXPECT_EQ(d.alpha(), 63);
  EXPECT_EQ(d.h, 76 * s);
  // The same rule for level 2: its strip is at 272 - 34 = 238, and 224 + 76 / 2 = 262 is the
  // strip's middle.
  EXPECT_EQ(d.y, (238 - 44 + 30) * s);
  // Three more quarters bring 1.25 to 2, where the scrolling ends.
  this->frames(3);
  EXPECT_EQ(this->list->m_fScrollPosition, 2.0f);
  EXPECT_FALSE(this->banner(kBannerSlot, 160, &d)) << "the new banner alone";
  ASSERT_TRUE(this->banner(kBannerSlot, 320, &d));
  EXPECT_EQ(d.y, 80 * s);
}

TYPED_TEST(LevelListTest, ATapOnTheCentredLevelPreparesItsFirstQuest) {
  this->loadProgress(3, {1, 1, 1, 1}, {});
  // Values that differ from what a new tour writes, so the checks below can tell a reset from a
  // value left alone.
  PDM::m_iBattlePlayerNum = 3;
  PDM::m_iBattleTotalScore = 500;
  this->open(2);
  this->tapFrame(240, 160);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  // The list stays current for four frames after the tap and gives way on the fifth. The other
  // tests rely on this when they wait five frames before looking at the successor.
  this->frames(4);
  EXPECT_EQ(this->current(), this->list);
  this->frame();
  ASSERT_NE(dynamic_cast<StateMissionReady*>(this->current()), nullptr);
  // Each level holds four quests, so level 2 begins at 2 x 4 = 8, for the monster and the field
  // alike.
  EXPECT_EQ(PDM::m_iBattleMonsterID, 8);
  EXPECT_EQ(PDM::m_iBattleFieldID, 8);
  EXPECT_EQ(PDM::m_iBattleLevel, 2);
  EXPECT_EQ(PDM::m_iBattleStageNum, 0);
  EXPECT_EQ(PDM::m_iBattleTotalScore, 0);
  EXPECT_EQ(PDM::m_iBattlePlayerNum, 3) << "left as it was";
  EXPECT_EQ(PDM::m_iBattleMode, 0);
}

TYPED_TEST(LevelListTest, BackOpensTheGameModesExceptInCoop) {
  this->loadProgress(3, {1}, {});
  this->open(0);
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateGameModeselect*>(this->current()), nullptr);
  // Battle mode 2 is the co-op mode. It is passed to open because it must be set before the list
  // is made.
  this->open(0, 2);
  EXPECT_FALSE(this->list->m_bRetEnable);
  EXPECT_EQ(this->cut(1, 0, 120).size(), 0u) << "no return button drawn";
}

TYPED_TEST(LevelListTest, TheExtraLevelListOpensTheNormalPreparation) {
  this->loadProgress(3, {1}, {});
  PDM::m_bExtraMode = true;
  // open() builds the normal list, so this test repeats its steps by hand, the battle mode
  // included.
  PDM::m_iBattleMode = 0;
  this->list = this->show((new StateLevelExtraSelect(1))->initialize());
  this->frames(6);
  // The list was asked for level 1, which one clear makes available, so the middle of the screen
  // is its banner.
  this->tapFrame(240, 160);
  this->frames(5);
  StateMissionReady* ready = dynamic_cast<StateMissionReady*>(this->current());
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(PDM::m_bExtraMode) << "left as it is";
}

// ---- The game mode selection ----

template <class Test>
class GameModeTest : public Test {
 protected:
  StateGameModeselect* open(int battleMode) {
    PDM::m_iBattleMode = battleMode;
    modes = this->show((new StateGameModeselect(0))->initialize());
    this->frames(6);
    this->sound().take();
    return modes;
  }
  // The buttons are 64 apart: mode 0 is tapped at 124, mode 1 at 188.
  void tapMode(int i) { this->tapFrame(240, 124 + 64 * i); }

  StateGameModeselect* modes = nullptr;
};

TYPED_TEST_SUITE(GameModeTest, Displays);

TYPED_TEST(GameModeTest, ItOpensOnTheModeLastUsed) {
  this->loadProgress(3, {}, {});
  this->open(0);
  EXPECT_TRUE(this->modes->getMenuButton(0)->IsSelectState());
  // The strings come in drawing order: title, information line, then the buttons. The information
  // belongs to the selected button, so it drops out below, where mode 2 has no button to select.
  const Strings texts = this->textStrings();
  EXPECT_EQ(texts, (Strings{"ゲームモード選択", "4体連続でモンスターとたたかうモードです",
                            "ノーマルハント", "ターゲットハント"}));
  this->open(2);
  EXPECT_TRUE(this->modes->getMenuButton(0)->IsNormalState());
  EXPECT_TRUE(this->modes->getMenuButton(1)->IsNormalState());
  EXPECT_EQ(this->textStrings(),
            (Strings{"ゲームモード選択", "ノーマルハント", "ターゲットハント"}))
      << "no information line";
}

TYPED_TEST(GameModeTest, TheTourWithNothingClearedStartsTheFirstQuestFromATotalOfZero) {
  this->loadProgress(3, {}, {});
  PDM::m_iBattleTotalScore = 4321;  // the last tour's
  PDM::m_iBattleMonsterID = 9;
  PDM::m_iBattlePlayerNum = 2;
  this->open(1);
  // The screen opens with mode 1 selected, so the first tap selects mode 0 and the second decides
  // it.
  this->tapMode(0);
  this->tapMode(0);
  this->frames(5);
  ASSERT_NE(dynamic_cast<StateMissionReady*>(this->current()), nullptr);
  EXPECT_EQ(PDM::m_iBattleMode, 0);
  // Unlike the level list, which leaves the number of players alone, this screen sets it back to
  // 1.
  EXPECT_EQ(PDM::m_iBattlePlayerNum, 1);
  EXPECT_EQ(PDM::m_iBattleMonsterID, 0);
  EXPECT_EQ(PDM::m_iBattleFieldID, 0);
  EXPECT_EQ(PDM::m_iBattleLevel, 0);
  EXPECT_EQ(PDM::m_iBattleStageNum, 0);
  EXPECT_EQ(PDM::m_iBattleTotalScore, 0);
}

TYPED_TEST(GameModeTest, TheTourAfterClearsOpensTheLevelListOnTheFirstLevelNeverCleared) {
  this->loadProgress(4, {1, 2, 1}, {});
  this->open(0);
  // One tap is enough here, since the screen opened with mode 0 already selected.
  this->tapMode(0);
  this->frames(5);
  StateLevelSelect* levels = dynamic_cast<StateLevelSelect*>(this->current());
  ASSERT_NE(levels, nullptr);
  // Levels 0 to 2 have clears, so 3 is the first without one. The number of clears makes no
  // difference.
  EXPECT_EQ(levels->m_iSelectIndex, 3);
}

TYPED_TEST(GameModeTest, SingleQuestsOpenTheQuestListAndBackTheMainMenu) {
  this->loadProgress(3, {}, {});
  this->open(0);
  this->tapMode(1);
  this->tapMode(1);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(this->current()), nullptr);
  EXPECT_EQ(PDM::m_iBattleMode, 1);
  this->open(1);
  this->tapFrame(20, 20);
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMainMenu*>(this->current()), nullptr);
}

TYPED_TEST(GameModeTest, TheCoopModeOpensTheCoopEntry) {
  // The screen shows two buttons: only a caller reaches the co-op mode.
  this->loadProgress(3, {}, {});
  // Called directly, with no tap and no button to animate, so a single frame is enough for the
  // change of screen.
  this->open(0)->NextState(StateGameModeselect::GAME_MODE_COOP);
  this->frame();
  EXPECT_EQ(PDM::m_iBattleMode, 2);
  EXPECT_NE(dynamic_cast<StateAdHocMatchEntry*>(this->current()), nullptr);
}

// ---- The co-op flavoured mode selection ----

TYPED_TEST(GameModeTest, TheTourButtonIsNeverDecidedItsLevelButtonsAre) {
  this->loadProgress(3, {1, 1}, {});
  PDM::m_iBattleMode = 1;
  PDM::m_iBattleTotalScore = 77;
  auto* modes = this->show((new StateMultiModeSelect(0))->initialize());
  this->frames(6);
  EXPECT_EQ(modes->m_iLevelNum, 3) << "levels 0 and 1 cleared: three shown";
  EXPECT_TRUE(modes->levelButton(0)->IsSelectState()) << "the tour's first level";
  // On an ordinary button the second tap would decide. Three taps that leave the button selected
  // and the screen in its normal state show that this one does not.
  for (int k = 0; k < 3; ++k) {
    this->tapFrame(132, 80);  // the tour
    EXPECT_TRUE(modes->getMenuButton(0)->IsSelectState()) << k;
    EXPECT_EQ(modes->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL) << k;
  }
  // Level 2: selected by the first tap, decided by the second.
  this->tapFrame(32 + 144 + 36, 132);
  // The tap's x is 32 + 144 + 36 = 212, which falls on the third level button.
  EXPECT_EQ(modes->m_iSelectLevel, 2);
  EXPECT_TRUE(modes->levelButton(2)->IsSelectState());
  this->tapFrame(32 + 144 + 36, 132);
  EXPECT_TRUE(modes->levelButton(2)->IsDecideState());
  this->frames(5);
  ASSERT_NE(dynamic_cast<StateMissionReady*>(this->current()), nullptr);
  // The first quest of level 2 again, 2 x 4 = 8, as from the level list. The total of 77 is
  // cleared, but the battle mode is not rewritten.
  EXPECT_EQ(PDM::m_iBattleMonsterID, 8);
  EXPECT_EQ(PDM::m_iBattleLevel, 2);
  EXPECT_EQ(PDM::m_iBattlePlayerNum, 1);
  EXPECT_EQ(PDM::m_iBattleTotalScore, 0);
  EXPECT_EQ(PDM::m_iBattleMode, 1) << "left as it was";
}

}  // namespace
}  // namespace questtest
