// The result screen as the player sees it, frame by frame through the
// host's entries on both display types: the cells (icon, tint, count), the
// quest's header by language and mode, the texts, the buttons by
// situation, the taps, the sound of its fourth frame, the doubled pace of
// its buttons, the flashing counts, the save button and its marker, and the
// booking at the decision (nothing on disk).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OptionData.h"
#include "menus/StateResultReward.h"
#include "tests/menus/results/ResultsTestEnvironment.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace resultstest {
namespace {

// The table of these tests: grade 5 gives material 22 five times (monster
// rewards) and material 54 twelve times (extras).
Cells twoCells() {
  Cells cells;
  cells[{0, 15}] = 22;
  cells[{0, 21}] = 100;
  cells[{1, 114}] = 5;
  cells[{1, 66}] = 54;
  cells[{1, 72}] = 100;
  cells[{1, 121}] = 12;
  return cells;
}

template <class Test>
class ResultScreenTest : public Test {
 protected:
  void SetUp() override {
    Test::SetUp();
    PDM::m_iBattleMonsterID = 0;
    PDM::m_iBattleLevel = 0;
    PDM::setBattleGrade(0, 5);
    PDM::m_iBattleStageScore = 1200;
  }
  // The screen on the table, started and animated in (taps count from the
  // next frame).
  StateResultReward* start(const Cells& cells = twoCells()) {
    this->huntedMonster(cells);
    screen =
        this->show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
    this->frames(5);
    this->sound().take();
    return screen;
  }
  int s() { return this->scale(); }
  std::vector<menutest::Drawn> from(int slot) {
    return this->drawnFrom(screen->getGraphicsMC(), slot);
  }
  bool drew(int slot, float sx, float sy, menutest::Drawn* found = nullptr) {
    return this->drewCellOf(screen->getGraphicsMC(), slot, sx, sy, found);
  }
  bool drewAt(int slot, int x, int y, float sx, float sy) {
    for (const menutest::Drawn& d : from(slot)) {
      if (d.x == x * s() && d.y == y * s() && d.sx == sx && d.sy == sy) return true;
    }
    return false;
  }
  void tapNextQuest() { this->tapFrame(340, 264); }
  void tapQuestSelect() { this->tapFrame(140, 264); }

  StateResultReward* screen = nullptr;
};

using Displays = ::testing::Types<ResultsTest, ResultsTestDoubled>;
TYPED_TEST_SUITE(ResultScreenTest, Displays);

TYPED_TEST(ResultScreenTest, EachCellShowsItsIconTintedWithItsCountAtTheLowerRight) {
  this->start();
  this->frame();
  const int s = this->s();
  // Material 22: icon 1 + 22 % 10 = 3, the third cell of the icon row;
  // colour 1 + 22 % 9 = 5.
  menutest::Drawn d{};
  ASSERT_TRUE(this->drew(4, 80, 80, &d)) << "the icon of material 22";
  EXPECT_EQ(d.x, 60 * s);
  EXPECT_EQ(d.y, 104 * s);
  EXPECT_EQ(d.w, 40 * s);
  int r = 0, g = 0, b = 0;
  ASSERT_TRUE(Image::getSKColor(Image::SKCOLOR_GREEN, &r, &g, &b));
  EXPECT_EQ(d.color & 0xffffffu, static_cast<uint32_t>(r | g << 8 | b << 16));
  // Its count 5: the ones digit only, 28 and 24 units into the cell.
  EXPECT_TRUE(this->drewAt(4, 88, 128, 386, 160));
  EXPECT_FALSE(this->drewAt(4, 80, 128, 336, 160)) << "no tens below 10";
  // Material 54: icon 5, white; count 12 as "1" then "2".
  ASSERT_TRUE(this->drew(4, 160, 80, &d));
  EXPECT_EQ(d.x, 124 * s);
  EXPECT_EQ(d.color & 0xffffffu, 0xffffffu);
  EXPECT_TRUE(this->drewAt(4, 144, 128, 346, 160));
  EXPECT_TRUE(this->drewAt(4, 152, 128, 356, 160));
  // Nothing for the ten cells that hold nothing.
  for (const menutest::Drawn& drawn : this->from(4)) {
    EXPECT_LT(drawn.x, 188 * s) << "a draw right of the second cell";
  }
}

TYPED_TEST(ResultScreenTest, TheTextsAtRestAndTheFocusOnTheFirstCell) {
  this->start();
  this->frame();
  const Strings texts = this->textStrings();
  auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("Reward"));
  EXPECT_TRUE(has("500 z"));
  EXPECT_TRUE(has(this->text(416 + 22))) << "the first cell's name on its plate";
  EXPECT_TRUE(has(this->text(498 + 22))) << "and its description on the information line";
  EXPECT_TRUE(has("Quest Select"));
  EXPECT_TRUE(has("Next Quest"));
  // The focus frame on cell 0 and the name plate above it.
  EXPECT_TRUE(this->drewAt(1, 56, 99, 440, 216));
  EXPECT_TRUE(this->drewAt(6, 0, 59, 160, 360));
}

TYPED_TEST(ResultScreenTest, ATapOnACellNamesItAndCellsBeyondTheFirstEmptyOneNeverReact) {
  this->start();
  this->tapFrame(144, 124);  // cell 1
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  this->frame();
  EXPECT_TRUE(this->drewAt(1, 120, 99, 440, 216)) << "the focus frame on cell 1";
  const Strings texts = this->textStrings();
  EXPECT_NE(std::find(texts.begin(), texts.end(), this->text(416 + 54)), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), this->text(498 + 54)), texts.end());
  this->tapFrame(208, 124);  // cell 2: not set up
  this->tapFrame(0, 0);      // where an unset cell's empty rectangle lies
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(this->screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
}

TYPED_TEST(ResultScreenTest, AHuntWithoutRewardsShowsNoCellAndNoName) {
  this->start(Cells());
  this->frame();
  EXPECT_TRUE(this->from(4).empty());
  EXPECT_TRUE(this->drewAt(1, 56, 99, 440, 216)) << "the focus frame on cell 0";
  EXPECT_TRUE(this->drewAt(6, 0, 59, 160, 360)) << "its plate, empty";
  EXPECT_EQ(this->textStrings(), (Strings{"Reward", "500 z", "Quest Select", "Next Quest"}));
}

TYPED_TEST(ResultScreenTest, NextQuestIsDecidedByOneTapQuestSelectByTwo) {
  this->start();
  this->tapNextQuest();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(this->screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);

  this->start();
  this->tapQuestSelect();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(this->screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  EXPECT_TRUE(this->screen->getMenuButton(12)->IsSelectState());
  EXPECT_TRUE(this->screen->getMenuButton(13)->IsNormalState());
  this->tapQuestSelect();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(this->screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
}

TYPED_TEST(ResultScreenTest, SoundSixteenOnTheFourthFrameAndButtonsTwoStepsAFrame) {
  this->huntedMonster(twoCells());
  this->screen =
      this->show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
  this->sound().take();
  this->frame();
  // The start animation of 5 steps has run twice in the first frame.
  EXPECT_EQ(this->screen->getMenuButton(13)->m_iCounter, 3);
  this->frames(2);
  EXPECT_EQ(this->sound().take(), Strings{});
  this->frame();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(16, 0)"});
  this->frames(3);
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(ResultScreenTest, TheDrinksMakeTheDoubledCountsFlash) {
  struct Case {
    bool drink, strong;
    int money;  // its red after two frames; 255 when it does not flash
    const char* why;
  };
  const Case cases[] = {{true, false, 255, "the material drink: the counts flash"},
                        {false, true, 205, "the strong drink: the money too"}};
  for (const Case& c : cases) {
    PDM::setEquipDrink(2, c.drink);
    PDM::setEquipDrink(5, c.strong);
    this->huntedMonster(twoCells());
    this->screen =
        this->show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
    this->frames(2);
    MenuButton* cell = this->screen->getMenuButton(0);
    EXPECT_EQ(cell->m_iStrColorR, 205) << c.why;
    EXPECT_EQ(cell->m_iStrColorG, 255) << c.why;
    EXPECT_EQ(cell->m_iStrColorB, 205) << c.why;
    EXPECT_EQ(this->screen->m_pMoneyText->m_iStrColorR, c.money) << c.why;
    // Red and blue come back to full once they would fall to 9 or less:
    // 255 - 25 x 10 = 5.
    this->frames(7);
    EXPECT_EQ(cell->m_iStrColorR, 30) << c.why;
    this->frame();
    EXPECT_EQ(cell->m_iStrColorR, 255) << c.why;
  }
}

TYPED_TEST(ResultScreenTest, TheSaveButtonOnlyForAHuntThatMayBeKeptAndItsPulsingMarker) {
  this->start();
  EXPECT_EQ(this->screen->m_pOptButton, nullptr) << "no save button";
  this->tapFrame(455, 25);
  EXPECT_EQ(this->sound().take(), Strings{});

  PDM::m_bReplaySaveCondition = true;
  PDM::m_iReplaySaveGameFlag = 1;
  this->start();
  EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 0) << "cleared when the button is shown";
  // The first frame of the normal state: the marker has faded one step of
  // 0.6 / 19, so b = trunc(10 x (1 - 0.6 / 19)) = 9: (439, 9, 32, 32).
  this->frame();
  EXPECT_TRUE(this->drewAt(1, 440, 10, 449, 393)) << "the save button";
  menutest::Drawn d{};
  ASSERT_TRUE(this->drew(1, 481, 393, &d)) << "the marker";
  EXPECT_EQ(d.x, 439 * this->s());
  EXPECT_EQ(d.y, 9 * this->s());
  EXPECT_EQ(d.w, 32 * this->s());
  this->tapFrame(455, 25);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_TRUE(this->screen->isDialogShown());
  EXPECT_FALSE(this->screen->m_bSaveMarkerShown);
  this->frame();
  EXPECT_FALSE(this->drew(1, 481, 393)) << "the marker is gone";
  // Under the dialog the screen's labels stay out; the host draws the
  // dialog's.
  const Strings texts = this->textStrings();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Next Quest"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Do you want to save the replay data?"),
            texts.end());
}

struct HeaderCase {
  int monster, language;
  bool extra;
  const char* why;
  // (slot, x, y, source x, source y) of each piece drawn.
  std::vector<std::vector<int>> pieces;
};

TYPED_TEST(ResultScreenTest, TheQuestsHeaderByLanguageNumberAndMode) {
  const HeaderCase cases[] = {
      {0,
       LANGUAGE_EN,
       false,
       "quest 1 in English: the narrow label, one digit",
       {{3, 0, 4, 216, 0}, {3, 114, 10, 368, 112}, {3, 150, 10, 0, 112}}},
      {12,
       LANGUAGE_FR,
       false,
       "quest 13 in French: the wide label, two digits",
       {{3, 0, 4, 360, 0}, {3, 142, 10, 368, 112}, {3, 162, 10, 432, 112}, {3, 190, 10, 0, 112}}},
      {9,
       LANGUAGE_JP,
       false,
       "quest 10 in Japanese",
       {{3, 114, 10, 368, 112}, {3, 134, 10, 336, 112}, {3, 162, 10, 0, 112}}},
      {13,
       LANGUAGE_EN,
       true,
       "extra quest 4-2",
       {{8, 2, 6, 112, 376}, {8, 50, 6, 240, 416}, {8, 82, 6, 272, 456}, {8, 112, 6, 176, 416}}},
  };
  for (const HeaderCase& c : cases) {
    OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(c.language));
    PDM::m_iBattleMonsterID = c.monster;
    PDM::m_bExtraMode = c.extra;
    this->start();
    this->frame();
    EXPECT_TRUE(this->drewAt(2, 0, 0, 0, 0)) << "the header band";
    for (const std::vector<int>& p : c.pieces) {
      EXPECT_TRUE(
          this->drewAt(p[0], p[1], p[2], static_cast<float>(p[3]), static_cast<float>(p[4])))
          << c.why << ": slot " << p[0] << " at " << p[1] << ", " << p[2];
    }
  }
}

TYPED_TEST(ResultScreenTest, AnotherRewardStateShowsAPlateAndRollsNothing) {
  this->huntedMonster(twoCells());
  StateResultReward* other = this->screen = this->show(
      (new StateResultReward(static_cast<StateResultReward::eRewardState>(1)))->initialize());
  this->frames(6);
  EXPECT_EQ(other->shownCellCount(), 0);
  EXPECT_EQ(other->m_iRewardMoney, 0);
  EXPECT_TRUE(this->drewAt(3, 8, 0, 0, 112));
}

TYPED_TEST(ResultScreenTest, TheButtonsBySituation) {
  struct Case {
    int mode, player;
    bool tutorial;
    Strings labels;
    int questSelectX;
    const char* why;
  };
  const Case cases[] = {
      {1, 0, false, {"Quest Select", "Next Quest"}, 40, "single play"},
      {3, 1, false, {"Proceed"}, 480, "a co-op joiner: no Quest Select"},
      {3, 0, false, {"Retry", "Next Quest"}, 40, "a co-op host retries"},
      {1, 0, true, {"End Tutorial"}, 480, "a tutorial hunt"},
  };
  for (const Case& c : cases) {
    PDM::m_iBattleMode = c.mode;
    PDM::m_iBattlePlayerID = c.player;
    PDM::m_bTutorialFlag = c.tutorial;
    this->start(Cells());
    this->frame();
    // The labels on the screen (the host's places are logical); a hidden
    // button's stands beyond its edge.
    Strings labels;
    for (const uitest::HostText& t : this->texts()) {
      if (t.text != "Reward" && t.text != "500 z" && t.x < 480) labels.push_back(t.text);
    }
    EXPECT_EQ(labels, c.labels) << c.why;
    EXPECT_EQ(this->screen->getMenuButton(12)->m_iDrawX, c.questSelectX) << c.why;
    EXPECT_EQ(this->screen->getMenuButton(13)->m_iDrawX, 240) << c.why;
  }
}

TEST_F(ResultsTest, TheDecisionBooksTheRewardsOnceAndWritesNothing) {
  const std::string save =
      "int PDM_VERSION 3\n"
      "int PDM_FIRST_TUTORIAL 1\n"
      "int PDM_EQ_WEAPON 30\n"
      "int PDM_HAVE_MONEY 99999900\n" +
      intArray("PDM_HAVE_MATERIAL", std::vector<int>(81, 97), 81) +
      intArray("PDM_USEWEAPON_NUM", {0, 4, 6, 0, 0, 0, 0, 0}, 8) +
      intArray("PDM_STAGE_CLEARNUM", {2}, 26) + intArray("PDM_STAGE_BESTSCORE", {1000, 700}, 26) +
      intArray("PDM_STAGE_BESTGRADE", {5}, 26);
  struct Case {
    int mode;
    bool extra;
    const char* why;
  };
  for (const Case& c :
       {Case{1, false, "single play"}, Case{1, true, "an extra quest"}, Case{3, false, "co-op"}}) {
    loadSave(save);
    ASSERT_TRUE(std::remove((saveFolder() + "playerData.bbf").c_str()) == 0);
    menutest::FakeGameCenter gameCenter;
    app()->gameCenter = &gameCenter;
    PDM::m_iBattleMode = c.mode;
    PDM::m_bExtraMode = c.extra;
    PDM::m_iBattleMonsterID = 0;
    PDM::setBattleGrade(0, 3);
    PDM::m_iBattleStageScore = 1200;
    // Grade 3: material 22 five times, the fixed icon once (part 0's
    // block), material 54 twelve times.
    Cells cells;
    cells[{0, 15}] = 22;
    cells[{0, 33}] = 100;
    cells[{1, 116}] = 5;
    cells[{0, 75}] = 1;
    PDM::setBattleDestParts(0, 1);
    cells[{1, 2}] = StateResultReward::kFixedIconMaterial;
    cells[{1, 130}] = 100;
    cells[{1, 9}] = 1;
    cells[{1, 66}] = 54;
    cells[{1, 84}] = 100;
    cells[{1, 123}] = 12;
    huntedMonster(cells);
    StateResultReward* screen =
        show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
    frames(5);
    ASSERT_EQ(screen->shownCellCount(), 3) << c.why;
    EXPECT_EQ(screen->m_iRewardItemID[1], StateResultReward::kFixedIconMaterial) << c.why;
    tapFrame(340, 264);
    EXPECT_EQ(PDM::m_iHaveMoney, 99999999) << c.why << ": held to the cap";
    EXPECT_EQ(PDM::getHaveMaterial(22), 99) << c.why;
    EXPECT_EQ(PDM::getHaveMaterial(54), 99) << c.why;
    EXPECT_EQ(PDM::getUseWeaponNum(2), 7) << c.why << ": weapon 30 is of class 2";
    EXPECT_EQ(PDM::getStageClearNum(0), 3) << c.why;
    const bool single = c.mode == 1;
    EXPECT_EQ(PDM::getStageBestScore(0), single ? 1200 : 1000) << c.why;
    EXPECT_EQ(PDM::getStageBestGrade(0), 5) << c.why << ": grade 3 is not higher";
    EXPECT_EQ(PDM::getLevelExtraClearNum(0), c.extra ? 1 : 0) << c.why;
    EXPECT_EQ(gameCenter.calls, single ? Strings{"score leaderBoard_00 1900"} : Strings{}) << c.why;
    // Booked once: the end frames do not book again.
    frames(3);
    EXPECT_EQ(PDM::getStageClearNum(0), 3) << c.why;
    EXPECT_FALSE(fileExists("playerData.bbf")) << c.why << ": the notices save";
    EXPECT_EQ(screen, current());
    app()->gameCenter = nullptr;
  }
}

}  // namespace
}  // namespace resultstest
