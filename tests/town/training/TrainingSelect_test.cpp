// The training menu tree through the host's entries: every category's
// title, buttons and teacher lines; every button down (the title that
// slides in, the screen it opens) and every Back up (the title, the menu and
// the button that led down); the weapon kinds by edition and language; the
// lance's dialog frame by frame; the practice hunt's battle globals and
// pouch, with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "hunt/StateAction.h"
#include "tests/town/training/TrainingTestEnvironment.h"
#include "town/StatePlayInfo.h"
#include "town/StateScreenInfo.h"
#include "town/StateTrainingInfo.h"
#include "town/StateTrainingSchool.h"
#include "town/StateTrainingSelect.h"
#include "town/StateTrainingTutorial.h"
#include "ui/MenuButton.h"

namespace trainingtest {
namespace {

template <class Display>
class SelectTest : public TrainingTest<Display> {
 protected:
  // The menu of a category with a button selected, past its start frames.
  StateTrainingSelect* openMenu(int category, int selected = 0) {
    PlayerDataManager::m_iTrainingCategory = category;
    auto* menu = this->show((new StateTrainingSelect(selected, false))->initialize());
    this->frames(6);
    this->sound().take();
    return menu;
  }
  // A tap in the middle of menu button i.
  void tapButton(StateTrainingSelect* menu, int i) {
    MenuButton* button = menu->getMenuButton(i);
    ASSERT_NE(button, nullptr);
    this->tapFrame(button->m_iDrawX + button->m_iDrawW / 2,
                   button->m_iDrawY + button->m_iDrawH / 2);
  }
  bool shows(const std::string& text) {
    const Strings shown = this->textStrings();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }
};

TYPED_TEST_SUITE(SelectTest, Displays);

// ---- What each category shows ----

TYPED_TEST(SelectTest, EachCategoryShowsItsTitleItsTeachersLinesAndItsButtons) {
  PlayerDataManager::m_iVersion = 4;
  struct Case {
    int category;
    int title;
    std::vector<int> lines;  // the teacher's three, then the labels (-1 none)
  };
  // clang-format off
  const Case cases[] = {
      { 0,  956, { 965,  966,  967,  962,  963,  964}},
      { 1,  957, { 971,  972,  973,  968,  969,  970}},
      { 2,  968, { 974,  975,  976,  791,  792,  793, 794, 795, 796}},
      { 3,  791, { 979,  980,  981,  977,  978}},
      { 4,  792, { 979,  980,  981,  977,  978}},
      { 5,  793, { 979,  980,  981,  977,  978}},
      { 6,  794, { 979,  980,  981,  977,  978}},
      { 7,  795, { 979,  980,  981,  977,  978}},
      { 8,  795, { 979,  980,  981}},  // three buttons without labels
      { 9,  796, { 979,  980,  981,  977,  978}},
      {10,  970, { 982,  983,  984,  731,  730,  733}},
      {11,  958, { 988,  989,  990,  985,  986}},
      {12,  985, { 993,  994,  995,  991,  992}},
      {13,  986, {1004, 1005, 1006, 1002, 1003}},
      {14, 1003, {1010, 1011, 1012, 1007, 1008, 1009}},
  };
  // clang-format on
  for (const Case& c : cases) {
    StateTrainingSelect* menu = this->openMenu(c.category);
    this->frame();
    Strings expected = {text(c.title)};
    for (int id : c.lines) expected.push_back(text(id));
    EXPECT_EQ(this->textStrings(), expected) << "category " << c.category;
    const int buttons = c.category == 8 ? 3 : static_cast<int>(c.lines.size()) - 3;
    EXPECT_EQ(menu->getButtonNum(), buttons) << "category " << c.category;
    EXPECT_EQ(menu->m_iCategory, c.category);
    if (c.category == 8) {
      EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, 7) << "the gunlance's menu is the lance's";
    }
  }
}

TYPED_TEST(SelectTest, ACategoryOutsideTheTreeShowsThreeEmptyButtonsAndNoTitle) {
  StateTrainingSelect* menu = this->openMenu(15);
  this->frame();
  EXPECT_EQ(this->textStrings(), Strings{});
  EXPECT_EQ(menu->getButtonNum(), 3);
  EXPECT_EQ(menu->m_sTitle.length(), 0);
  EXPECT_EQ(menu->m_sNextTitle.length(), 0);
}

TYPED_TEST(SelectTest, TheWeaponKindsFollowTheEditionInATwoColumnGrid) {
  struct Case {
    int edition, buttons;
  };
  const Case cases[] = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 6}, {0, 3}};
  for (const Case& c : cases) {
    PlayerDataManager::m_iVersion = c.edition;
    StateTrainingSelect* menu = this->openMenu(2);
    EXPECT_EQ(menu->getButtonNum(), c.buttons) << "edition " << c.edition;
    EXPECT_EQ(menu->m_iButtonNum, c.buttons);
    this->frame();
    // The teacher's lines, then the labels Sword & Shield, Great Sword, ...
    const Strings shown = this->textStrings();
    ASSERT_EQ(shown.size(), 4u + c.buttons) << "edition " << c.edition;
    EXPECT_EQ(shown.back(), text(791 + c.buttons - 1));
  }
}

TYPED_TEST(SelectTest, InEnglishSpanishAndFrenchTheWeaponKindsTakeTheWideButtons) {
  PlayerDataManager::m_iVersion = 4;
  struct Case {
    int language;
    bool wide;
  };
  const Case cases[] = {{LANGUAGE_JP, false}, {LANGUAGE_EN, true},  {LANGUAGE_SP, true},
                        {LANGUAGE_FR, true},  {LANGUAGE_KN, false}, {LANGUAGE_HN, false}};
  for (const Case& c : cases) {
    OptionData::getInstance()->setLanguage(c.language);
    StateTrainingSelect* menu = this->openMenu(2, 5);
    for (int i = 0; i < 6; ++i) {
      MenuButton* b = menu->getMenuButton(i);
      const int x = c.wide ? (i % 2 == 0 ? 32 : 248) : 88 + 152 * (i % 2);
      EXPECT_EQ(b->m_iDrawX, x) << c.language << " button " << i;
      EXPECT_EQ(b->m_iDrawY, 64 + 48 * (i / 2)) << c.language << " button " << i;
      EXPECT_EQ(b->m_iDrawW, c.wide ? 200 : 152);
      EXPECT_EQ(b->m_iClipY, c.wide ? 168 : 216);
      EXPECT_EQ(b->m_iClipSelectX, c.wide ? 200 : 152);
    }
    // What is drawn: button 5, selected, with its glow.
    this->frame();
    Drawn d{};
    ASSERT_TRUE(this->drewCell(1, c.wide ? 200 : 152, c.wide ? 168 : 216, &d)) << c.language;
    EXPECT_EQ(d.x, (c.wide ? 248 : 240) * this->s());
    EXPECT_EQ(d.y, 160 * this->s());
  }
}

TYPED_TEST(SelectTest, EveryOtherCategoryIsOneColumnOfWideButtons) {
  StateTrainingSelect* menu = this->openMenu(14);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(menu->getMenuButton(i)->m_iDrawX, 256);
    EXPECT_EQ(menu->getMenuButton(i)->m_iDrawY, 64 + 48 * i);
    EXPECT_EQ(menu->getMenuButton(i)->m_iDrawW, 200);
  }
}

// ---- Down and up the tree ----

enum Leads { TO_MENU, TO_INFO, TO_TUTORIAL, TO_CONTROLS, TO_HUD_PAGE, TO_SCHOOL, NOWHERE };

TYPED_TEST(SelectTest, EveryButtonLeadsDownWithItsTitle) {
  PlayerDataManager::m_iVersion = 4;
  struct Case {
    int category, button;
    int nextTitle;  // -1: none slides in
    Leads leads;
    int value;  // the menu's category or the page's topic
  };
  // clang-format off
  const Case cases[] = {
      { 0, 0,   -1, TO_TUTORIAL, 0},
      { 0, 1,   -1, TO_CONTROLS, 0},
      { 0, 2,   -1, TO_HUD_PAGE, 0},
      { 1, 0,  968, TO_MENU,  2},
      { 1, 1,  969, TO_INFO,  6},
      { 1, 2,  970, TO_MENU, 10},
      { 2, 0,  791, TO_MENU,  3},
      { 2, 1,  792, TO_MENU,  4},
      { 2, 2,  793, TO_MENU,  5},
      { 2, 3,  794, TO_MENU,  6},
      { 2, 4,  795, TO_MENU,  7},
      { 2, 5,  796, TO_MENU,  9},  // the bow skips the gunlance's 8
      { 3, 0,  791, TO_INFO,  0},
      { 4, 0,  792, TO_INFO,  1},
      { 5, 0,  793, TO_INFO,  2},
      { 6, 0,  794, TO_INFO,  3},
      { 7, 0,  795, TO_INFO,  4},
      { 9, 0,  796, TO_INFO,  5},
      {10, 0,  731, TO_INFO,  7},
      {10, 1,  730, TO_INFO,  8},
      {10, 2,  733, TO_INFO,  9},
      {11, 0,  985, TO_MENU, 12},
      {11, 1,  986, TO_MENU, 13},
      {12, 0,  991, TO_INFO, 10},
      {12, 1,  992, TO_INFO, 11},
      {13, 0, 1002, TO_INFO, 12},
      {13, 1, 1003, TO_MENU, 14},
      {14, 0, 1007, TO_INFO, 13},
      {14, 1, 1008, TO_INFO, 14},
      {14, 2, 1009, TO_INFO, 15},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string at =
        "category " + std::to_string(c.category) + " button " + std::to_string(c.button);
    PlayerDataManager::m_bTutorialFlag = false;
    StateTrainingSelect* menu = this->openMenu(c.category, c.button);
    this->tapButton(menu, c.button);  // selected: this decides
    EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"}) << at;
    EXPECT_EQ(std::string(menu->m_sNextTitle.toCharArray()),
              c.nextTitle < 0 ? "" : text(c.nextTitle))
        << at;
    this->frames(4);
    EXPECT_EQ(this->current(), menu) << at;
    this->frame();
    ASSERT_NE(this->current(), menu) << at;
    switch (c.leads) {
      case TO_MENU: {
        auto* next = this->template currentAs<StateTrainingSelect>();
        ASSERT_NE(next, nullptr) << at;
        EXPECT_EQ(next->m_iCategory, c.value) << at;
        EXPECT_EQ(next->m_iSelectIndex, 0) << at;
        break;
      }
      case TO_INFO: {
        auto* next = this->template currentAs<StateTrainingInfo>();
        ASSERT_NE(next, nullptr) << at;
        EXPECT_EQ(next->m_eTrainingInfo, c.value) << at;
        EXPECT_EQ(next->m_iSelectIndex, c.button) << at;
        break;
      }
      case TO_TUTORIAL:
        EXPECT_NE(this->template currentAs<StateTrainingTutorial>(), nullptr) << at;
        EXPECT_TRUE(PlayerDataManager::m_bTutorialFlag) << "set before the tutorial opens";
        break;
      case TO_CONTROLS: {
        auto* next = this->template currentAs<StatePlayInfo>();
        ASSERT_NE(next, nullptr) << at;
        EXPECT_EQ(next->m_pParent, nullptr) << at;
        break;
      }
      case TO_HUD_PAGE: {
        auto* next = this->template currentAs<StateScreenInfo>();
        ASSERT_NE(next, nullptr) << at;
        EXPECT_EQ(next->m_pParent, nullptr) << at;
        break;
      }
      default:
        break;
    }
  }
}

TYPED_TEST(SelectTest, BackLeadsUpWithTheButtonThatLedDownSelected) {
  PlayerDataManager::m_iVersion = 4;
  struct Case {
    int category;
    int backTitle;
    Leads leads;
    int menu, selected;
  };
  // clang-format off
  const Case cases[] = {
      { 0, 803, TO_SCHOOL, 0, 0},
      { 1, 803, TO_SCHOOL, 0, 1},
      { 2, 957, TO_MENU,   1, 0},
      { 3, 968, TO_MENU,   2, 0},
      { 4, 968, TO_MENU,   2, 1},
      { 5, 968, TO_MENU,   2, 2},
      { 6, 968, TO_MENU,   2, 3},
      { 7, 968, TO_MENU,   2, 4},
      { 9, 968, TO_MENU,   2, 5},
      {10, 957, TO_MENU,   1, 2},
      {11, 803, TO_SCHOOL, 0, 2},
      {12, 958, TO_MENU,  11, 0},
      {13, 958, TO_MENU,  11, 1},
      {14, 986, TO_MENU,  13, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string at = "category " + std::to_string(c.category);
    StateTrainingSelect* menu = this->openMenu(c.category);
    EXPECT_EQ(std::string(menu->m_sNextTitle.toCharArray()), text(c.backTitle)) << at;
    this->tapReturn();
    EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"}) << at;
    // The title of the menu above slides in over the end frames.
    EXPECT_TRUE(this->shows(text(c.backTitle))) << at;
    this->frames(5);
    ASSERT_NE(this->current(), menu) << at;
    if (c.leads == TO_SCHOOL) {
      auto* school = this->template currentAs<StateTrainingSchool>();
      ASSERT_NE(school, nullptr) << at;
      EXPECT_EQ(dynamic_cast<StateTrainingSelect*>(school), nullptr) << at;
      EXPECT_FALSE(school->m_bEntrance) << at;
      EXPECT_TRUE(school->getMenuButton(c.selected)->IsSelectState()) << at;
    } else {
      auto* up = this->template currentAs<StateTrainingSelect>();
      ASSERT_NE(up, nullptr) << at;
      EXPECT_EQ(up->m_iCategory, c.menu) << at;
      EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, c.menu) << at;
      EXPECT_EQ(up->m_iSelectIndex, c.selected) << at;
      EXPECT_TRUE(up->getMenuButton(c.selected)->IsSelectState()) << at;
    }
  }
}

// ---- The practice hunt ----

TYPED_TEST(SelectTest, PracticeSetsUpTheHuntOfTheCategoryAndWritesNothing) {
  // Left over from elsewhere: an extra quest's replay, a level tour, a
  // stocked pouch and the menu music.
  PlayerDataManager::m_bExtraMode = true;
  PlayerDataManager::m_iBattleMode = 0;
  PlayerDataManager::m_iBattlePlayerNum = 2;
  PlayerDataManager::m_iBattleMonsterID = 9;
  PlayerDataManager::m_iBattleFieldID = 9;
  PlayerDataManager::m_iBattleLevel = 2;
  PlayerDataManager::m_iBattleStageNum = 3;
  PlayerDataManager::m_iBattlePlayerID = 2;
  PlayerDataManager::m_iEquipWeapon = 30;
  PlayerDataManager::m_iEquipArmor = 5;
  PlayerDataManager::m_sMyName = "Sela";
  for (int item = 0; item < 12; ++item) PlayerDataManager::setHaveItem(item, item + 1);
  StateTrainingSelect* menu = this->openMenu(StateTrainingSelect::TRAINING_HAMMER, 1);
  this->tapButton(menu, 1);
  this->frames(4);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frame();
  // The training entrance sound, and the hunt is named.
  EXPECT_EQ(this->sound().take(), Strings{"playSE(21, 0)"});
  EXPECT_TRUE(PlayerDataManager::m_bTutorialFlag);
  EXPECT_FALSE(PlayerDataManager::m_bExtraMode) << "never fought as an extra quest";
  EXPECT_EQ(PlayerDataManager::m_iBattleMode, 1);
  EXPECT_EQ(PlayerDataManager::m_iBattlePlayerNum, 1);
  EXPECT_EQ(PlayerDataManager::m_iBattleMonsterID, 0);
  EXPECT_EQ(PlayerDataManager::m_iBattleFieldID, kMonsterZeroArea);
  EXPECT_EQ(PlayerDataManager::m_iBattleLevel, 0);
  EXPECT_EQ(PlayerDataManager::m_iBattleStageNum, 0);
  EXPECT_EQ(PlayerDataManager::m_iBattlePlayerID, 0);
  EXPECT_EQ(PlayerDataManager::getBattlePlayerWeapon(0), 30);
  EXPECT_EQ(PlayerDataManager::getBattlePlayerArmor(0), 5);
  EXPECT_EQ(std::string(PlayerDataManager::getBattlePlayerName(0).toCharArray()), "Sela");
  for (int item = 0; item < 12; ++item) EXPECT_EQ(PlayerDataManager::getHaveItem(item), 0) << item;
  // Set to -1 for the next menu, and to 0 by the making of the hunt.
  EXPECT_EQ(PlayerDataManager::m_iPlayingSound, 0);
  EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, 6) << "the hammer's own";
  EXPECT_FALSE(std::ifstream(this->saveFolder() + "playerData.bbf").good()) << "nothing saved";
  // The menu named the practice hunt and was replaced by it.
  ASSERT_NE(this->current(), nullptr);
  EXPECT_EQ(this->current()->getClassID(), StateAction::kClassID);
}

// ---- The lance's dialog ----

template <class Display>
class LanceTest : public SelectTest<Display> {
 protected:
  // The lance's menu with Practice selected; a tap decides it and the
  // dialog opens in that frame.
  StateTrainingSelect* openDialog() {
    menu = this->openMenu(StateTrainingSelect::TRAINING_LANCE, 1);
    this->tapButton(menu, 1);
    return menu;
  }
  NormalButton* answer(int b) {
    return menu->m_pDialog->getDialogButton(static_cast<SimpleDialog::eDialogButton>(b));
  }
  // Dash at (88, 136), Shell at (240, 136), 152 x 48.
  void tapAnswer(int b) { this->tapFrame((b == 0 ? 88 : 240) + 76, 136 + 24); }
  // The window's rectangle (368 x 168 at 56, 76, scaled about its centre).
  bool drewWindow(Drawn* found) {
    for (const Drawn& d : this->drawn()) {
      if (d.sx == 0 && d.sy == 0 && d.sw == 368 && d.sh == 168) {
        *found = d;
        return true;
      }
    }
    return false;
  }
  bool veiled() {
    for (const Drawn& d : this->fills()) {
      if (d.w == 480 * this->s() && d.h == 320 * this->s() && d.alpha() == 128) return true;
    }
    return false;
  }

  StateTrainingSelect* menu = nullptr;
};

TYPED_TEST_SUITE(LanceTest, Displays);

TYPED_TEST(LanceTest, PracticeOpensTheDialogOverFiveFramesInsteadOfLeaving) {
  StateTrainingSelect* menu = this->openDialog();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  ASSERT_TRUE(menu->isDialogShown());
  EXPECT_EQ(menu->m_iDialogPending, 1);
  EXPECT_EQ(menu->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL) << "not leaving";
  EXPECT_TRUE(menu->getMenuButton(1)->IsSelectState()) << "back to selected";
  EXPECT_TRUE(this->answer(0)->IsSelectState()) << "Dash selected";
  // Its labels, the menu's hidden behind the veil.
  EXPECT_TRUE(this->veiled());
  EXPECT_EQ(this->textStrings(), (Strings{text(795), text(1707), text(1708)}));
  Drawn window{};
  ASSERT_TRUE(this->drewWindow(&window));
  // Grows in from nothing over five frames: 1/6 of its size now.
  EXPECT_EQ(window.w, 61 * this->s());
  // The opening frames: taps are not taken until the dialog is normal.
  for (int frame = 1; frame <= 4; ++frame) {
    this->tapAnswer(1);
    EXPECT_EQ(this->sound().take(), Strings{}) << "opening frame " << frame;
    EXPECT_TRUE(menu->m_pDialog->IsDlgAnimationStart()) << frame;
  }
  this->frame();  // the fifth: normal from here
  EXPECT_TRUE(menu->m_pDialog->IsDlgAnimationNormal());
  ASSERT_TRUE(this->drewWindow(&window));
  EXPECT_EQ(window.x, 56 * this->s());
  EXPECT_EQ(window.w, 368 * this->s());
}

TYPED_TEST(LanceTest, TheReturnButtonIsDeadWhileTheDialogIsUp) {
  StateTrainingSelect* menu = this->openDialog();
  this->frames(5);
  this->sound().take();
  this->tapReturn();
  this->frames(6);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(this->current(), menu);
  EXPECT_TRUE(menu->m_pRetButton->IsNormalState());
  EXPECT_TRUE(menu->isDialogShown());
}

TYPED_TEST(LanceTest, ShellIsSelectedThenDecidedAndThePracticeIsTheGunlances) {
  StateTrainingSelect* menu = this->openDialog();
  this->frames(5);
  this->sound().take();
  this->tapAnswer(1);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_TRUE(this->answer(1)->IsSelectState());
  EXPECT_TRUE(this->answer(0)->IsNormalState());
  this->tapAnswer(1);  // the decision: the dialog's end begins in this frame
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_FALSE(menu->m_pDialog->IsDlgAnimationNormal());
  Drawn window{};
  for (int frame = 1; frame <= 3; ++frame) {
    this->frame();
    EXPECT_TRUE(menu->isDialogShown()) << frame;
    ASSERT_TRUE(this->drewWindow(&window));
    EXPECT_LT(window.w, 368 * this->s()) << "shrinking";
  }
  // The fifth frame: the dialog closes, Shell's answer decides Practice and
  // the menu leaves as for any decision.
  this->frame();
  EXPECT_FALSE(menu->isDialogShown());
  EXPECT_FALSE(this->veiled());
  EXPECT_EQ(menu->m_iLanceType, 1);
  EXPECT_EQ(menu->m_iDialogPending, 0);
  EXPECT_TRUE(menu->getMenuButton(1)->IsDecideState());
  EXPECT_EQ(menu->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  EXPECT_EQ(this->sound().take(), Strings{});
  this->frames(4);
  EXPECT_EQ(this->sound().take(), Strings{});
  this->frame();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(21, 0)"});
  EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, 8);
  EXPECT_TRUE(PlayerDataManager::m_bTutorialFlag);
  EXPECT_EQ(PlayerDataManager::m_iBattleFieldID, kMonsterZeroArea);
  // The practice hunt of the gunlance's category takes the menu's place.
  ASSERT_NE(this->current(), nullptr);
  EXPECT_EQ(this->current()->getClassID(), StateAction::kClassID);
}

TYPED_TEST(LanceTest, DashDecidesAtOnceAndThePracticeIsTheLances) {
  StateTrainingSelect* menu = this->openDialog();
  this->frames(5);
  this->sound().take();
  this->tapAnswer(0);  // selected by the opening: this decides
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(4);
  EXPECT_EQ(menu->m_iLanceType, 0);
  this->frames(5);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(21, 0)"});
  EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, 7);
}

TYPED_TEST(LanceTest, AfterTheGunlancesPracticeTheMenuIsTheLancesAgain) {
  // The hunt leaves the category at 8 only until it loads (it sets 7);
  // a menu made while it is 8 shows the gunlance's three empty buttons, and
  // the next one the lance's.
  PlayerDataManager::m_iTrainingCategory = 8;
  auto* gunlance = this->show((new StateTrainingSelect(0, false))->initialize());
  this->frame();
  EXPECT_EQ(gunlance->m_iCategory, 8);
  EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, 7);
  auto* lance = this->show((new StateTrainingSelect(0, false))->initialize());
  this->frame();
  EXPECT_EQ(lance->m_iCategory, 7);
  EXPECT_EQ(lance->getButtonNum(), 2);
}

TYPED_TEST(LanceTest, InEveryOtherWeaponsMenuPracticeLeavesAtOnce) {
  StateTrainingSelect* menu = this->openMenu(StateTrainingSelect::TRAINING_BOW, 1);
  this->tapButton(menu, 1);
  EXPECT_FALSE(menu->isDialogShown());
  EXPECT_EQ(menu->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
}

}  // namespace
}  // namespace trainingtest
