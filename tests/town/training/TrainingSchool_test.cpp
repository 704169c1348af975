// The training school's entrance through the host's entries: reached from
// the main menu with the teacher sliding in and the entrance sound, its
// three categories (Tips opens category 11), Back to the main menu, the
// message lines that keep their first place, the page counter and the hide
// flag.
#include <gtest/gtest.h>

#include <algorithm>

#include "menus/StateMainMenu.h"
#include "tests/town/training/TrainingTestEnvironment.h"
#include "town/StateTrainingSchool.h"
#include "town/StateTrainingSelect.h"
#include "ui/MenuButton.h"

namespace trainingtest {
namespace {

template <class Display>
class SchoolTest : public TrainingTest<Display> {
 protected:
  // The main menu's Training button (index 3, at 240, 136) decided.
  StateTrainingSchool* enterFromMainMenu() {
    this->push((new StateMainMenu(3))->initialize());
    this->frames(5);
    this->sound().take();
    PlayerDataManager::m_iTrainingCategory = 9;
    this->tapAt(240 + 20, 136 + 20);  // selected already: this decides
    this->frames(4);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
    this->frame();  // the fifth frame after the decision
    return this->template currentAs<StateTrainingSchool>();
  }
  StateTrainingSchool* openSchool(int selected, bool entrance) {
    return this->show((new StateTrainingSchool(selected, entrance))->initialize());
  }
  // The teacher's rectangle of the last frame, on slot 2.
  Drawn teacher() {
    Drawn d{};
    EXPECT_TRUE(this->drewCell(StateTrainingSchool::kTeacherSlot, 0, 0, &d));
    return d;
  }
};

TYPED_TEST_SUITE(SchoolTest, Displays);

TYPED_TEST(SchoolTest, FromTheMainMenuTheTeacherSlidesInOnceWithTheEntranceSound) {
  StateTrainingSchool* school = this->enterFromMainMenu();
  ASSERT_NE(school, nullptr);
  EXPECT_EQ(school->getClassID(), 10);
  EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, 0) << "the main menu's training category";
  EXPECT_EQ(school->m_iCategory, 0);
  // The training music (cue 4 loaded and looped), then the entrance sound.
  EXPECT_EQ(this->sound().take(),
            (Strings{"readSound(4, iphone_sk_b21, 4, 0)", "playBGM(4, 1)", "playSE(21, 0)"}));
  // An ease in from 256 to the left: the offset halves each frame, and the
  // normal state puts the teacher in place on the sixth.
  const int expected[] = {-128, -64, -32, -16, -8, 0};
  for (int x : expected) {
    this->frame();
    EXPECT_EQ(this->teacher().x, x * this->s());
    EXPECT_EQ(this->teacher().w, 273 * this->s());
  }
  EXPECT_FALSE(school->m_bEntrance) << "cleared by the start animation";
  EXPECT_EQ(this->sound().take(), Strings{}) << "the entrance sound plays once";
}

TYPED_TEST(SchoolTest, WithoutTheEntranceTheTeacherStandsInPlaceAndNothingIsHeard) {
  PlayerDataManager::m_iPlayingSound = MENU_SOUND_MUSIC_TRAINING;
  this->openSchool(1, false);
  // The menu sounds are loaded (once per process); nothing plays: the
  // music plays on and there is no entrance sound.
  for (const std::string& call : this->sound().take()) {
    EXPECT_EQ(call.rfind("readSound(", 0), 0u) << call;
  }
  for (int frame = 0; frame < 6; ++frame) {
    this->frame();
    EXPECT_EQ(this->teacher().x, 0) << frame;
  }
}

TYPED_TEST(SchoolTest, AtRestItShowsTheTitleTheWelcomeLinesAndTheThreeCategories) {
  StateTrainingSchool* school = this->openSchool(0, true);
  this->frames(6);
  const std::vector<uitest::HostText>& texts = this->texts();
  ASSERT_EQ(texts.size(), 7u);
  struct Expected {
    int id, size, x, y, horizontal, vertical;
  };
  // clang-format off
  const Expected expected[] = {
      {803, 18, 240,  24, 0, 0},  // the title plate
      {959, 16,  14, 240, 1, 1},  // the small window's lines, left and top
      {960, 16,  14, 264, 1, 1},
      {961, 16,  14, 288, 1, 1},
      {956, 18, 356,  88, 0, 0},  // the buttons at x 256, 200 wide
      {957, 18, 356, 136, 0, 0},
      {958, 18, 356, 184, 0, 0},
  };
  // clang-format on
  for (size_t i = 0; i < texts.size(); ++i) {
    const Expected& e = expected[i];
    EXPECT_EQ(texts[i].text, text(e.id)) << i;
    EXPECT_EQ(texts[i].size, e.size) << i;
    EXPECT_EQ(texts[i].x, e.x) << i;
    EXPECT_EQ(texts[i].y, e.y) << i;
    EXPECT_EQ(texts[i].horizontal, e.horizontal) << i;
    EXPECT_EQ(texts[i].vertical, e.vertical) << i;
  }
  // The small window along the bottom from slot 3, the buttons' cells.
  Drawn d{};
  ASSERT_TRUE(this->drewCell(StateTrainingSchool::kWindowSlot, 0, 392, &d));
  EXPECT_EQ(d.y, 224 * this->s());
  EXPECT_EQ(d.w, 480 * this->s());
  EXPECT_EQ(d.h, 96 * this->s());
  EXPECT_TRUE(school->getMenuButton(0)->IsSelectState());
  EXPECT_EQ(school->getMenuButton(2)->m_iDrawY, 160);
  EXPECT_EQ(school->m_pOptButton, nullptr);
}

TYPED_TEST(SchoolTest, EachCategoryOpensItsMenuAndTipsIsCategoryEleven) {
  struct Case {
    int button, category;
    const char* why;
  };
  const Case cases[] = {{0, 0, "Basics"}, {1, 1, "Advanced"}, {2, 11, "Tips, not 2"}};
  for (const Case& c : cases) {
    this->openSchool(c.button, false);
    this->frames(6);
    PlayerDataManager::m_iTrainingCategory = 5;
    this->tapColumnButton(c.button);  // selected by the constructor: decides
    // The next title slides in: the category's own name.
    EXPECT_EQ(this->currentState()->getClassID(), 10);
    this->frames(4);
    const Strings shown = this->textStrings();
    EXPECT_NE(std::find(shown.begin(), shown.end(), text(956 + c.button)), shown.end()) << c.why;
    this->frame();
    auto* menu = this->template currentAs<StateTrainingSelect>();
    ASSERT_NE(menu, nullptr) << c.why;
    EXPECT_EQ(PlayerDataManager::m_iTrainingCategory, c.category) << c.why;
    EXPECT_EQ(menu->m_iCategory, c.category) << c.why;
    EXPECT_EQ(menu->m_iSelectIndex, 0) << c.why;
  }
}

TYPED_TEST(SchoolTest, BackOpensTheMainMenuWithTrainingSelected) {
  this->openSchool(2, false);
  this->frames(6);
  this->sound().take();
  this->tapReturn();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  auto* menu = this->template currentAs<StateMainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->m_iSelectIndex, 3);
  EXPECT_TRUE(menu->getMenuButton(3)->IsSelectState());
}

TYPED_TEST(SchoolTest, ALineKeepsItsFirstPlaceAndTheCounterFollowsThePage) {
  StateTrainingSchool* school = this->openSchool(0, false);
  this->frames(6);
  school->m_iPage = 0;
  school->m_iPageNum = 5;
  // Line 0 was made for the small window; as the large window's title it
  // stays where it was, left-aligned at y 240 in size 16.
  school->SetMessageTitle("Lesson");
  school->SetMessage("one", "two", "three", "four", "five", "six", "seven");
  this->frame();
  Strings found;
  for (const uitest::HostText& t : this->texts()) {
    if (t.text == "Lesson") {
      EXPECT_EQ(t.x, 14);
      EXPECT_EQ(t.y, 240);
      EXPECT_EQ(t.horizontal, 1);
    }
    if (t.text == "two") {
      EXPECT_EQ(t.y, 288) << "line 2 too was made for the small window";
      EXPECT_EQ(t.size, 16);
    }
    if (t.text == "four") {  // line 4 is new: the large window's place
      EXPECT_EQ(t.x, 240);
      EXPECT_EQ(t.y, 178);
      EXPECT_EQ(t.size, 14);
      EXPECT_EQ(t.horizontal, 0);
    }
    if (t.text == "1 / 5") {
      EXPECT_EQ(t.x, 240);
      EXPECT_EQ(t.y, 292);
      EXPECT_EQ(t.size, 14);
      EXPECT_EQ(t.vertical, 1);
    }
    found.push_back(t.text);
  }
  EXPECT_NE(std::find(found.begin(), found.end(), "1 / 5"), found.end());
  // The large window from slot 4.
  Drawn d{};
  ASSERT_TRUE(this->drewCell(StateTrainingSchool::kLargeWindowSlot, 0, 0, &d));
  EXPECT_EQ(d.x, 48 * this->s());
  EXPECT_EQ(d.y, 52 * this->s());
  EXPECT_EQ(d.w, 384 * this->s());
  EXPECT_EQ(d.h, 264 * this->s());
  EXPECT_TRUE(this->drawnFromSlot(StateTrainingSchool::kWindowSlot).empty());
}

TYPED_TEST(SchoolTest, TheHideFlagHidesTheLinesAndLabelsButNotTheSprites) {
  StateTrainingSchool* school = this->openSchool(0, false);
  this->frames(6);
  school->m_bHideText = true;
  this->frame();
  // Only the title plate's text is left; the three buttons are still drawn.
  EXPECT_EQ(this->textStrings(), Strings{text(803)});
  int buttons = 0;
  for (const Drawn& d : this->drawnFromSlot(1)) {
    if (d.sx == 0 && d.sy == 168 && d.x == 256 * this->s()) ++buttons;
  }
  EXPECT_EQ(buttons, 3);
  school->m_bHideText = false;
  this->frame();
  EXPECT_EQ(this->textStrings().size(), 7u);
}

}  // namespace
}  // namespace trainingtest
