// The training explanations through the host's entries: every topic from
// its menu and button (its title, its pages, its first and last page, the
// counter, the menu and button Back returns to), paging with wrap-around,
// a one-page topic, the sound on opening, and a tap on the return button
// that does not turn the page.
#include <gtest/gtest.h>

#include "tests/town/training/TrainingTestEnvironment.h"
#include "town/StateTrainingInfo.h"
#include "town/StateTrainingSchool.h"
#include "town/StateTrainingSelect.h"

namespace trainingtest {
namespace {

template <class Display>
class InfoTest : public TrainingTest<Display> {
 protected:
  StateTrainingInfo* openPage(int category, int button) {
    PlayerDataManager::m_iTrainingCategory = category;
    auto* page = this->show((new StateTrainingInfo(button, false))->initialize());
    return page;
  }
  // Anywhere on the screen but the return button.
  void tapPage() { this->tapFrame(300, 200); }
  // The host's texts of the last frame: the screen's title first, then the
  // page's title, its lines (empty ones are not drawn) and the counter.
  Strings shown() { return this->textStrings(); }
};

TYPED_TEST_SUITE(InfoTest, Displays);

TYPED_TEST(InfoTest, EachTopicShowsItsPagesFromItsMenuAndReturnsToIt) {
  struct Case {
    int category, button;
    int screenTitle, pages;
    int firstTitle;             // page 1's title
    int lastTitle, lastLine1;   // the last page's title and first line
    int backSelect, nextTitle;  // Back: the button selected, the title that slides in
  };
  // clang-format off
  const Case cases[] = {
      { 3, 0,  791,  2, 1013, 1021, 1022, 0,  791},  // sword and shield
      { 4, 0,  792,  2, 1029, 1037, 1022, 0,  792},  // great sword
      { 5, 0,  793,  2, 1044, 1052, 1022, 0,  793},  // dual blades
      { 6, 0,  794,  2, 1059, 1067, 1022, 0,  794},  // hammer
      { 7, 0,  795,  2, 1074, 1082, 1022, 0,  795},  // lance
      { 9, 0,  796,  2, 1089, 1097, 1022, 0,  796},  // bow
      { 1, 1,  969,  5, 1104, 1136, 1137, 1,  957},  // armour
      {10, 0,  731,  2, 1144, 1152, 1153, 0,  970},  // supply items
      {10, 1,  730,  1, 1160, 1160, 1161, 1,  970},  // materials
      {10, 2,  733,  2, 1168, 1176, 1177, 2,  970},  // drinks
      {12, 0,  991,  3, 1192, 1208, 1209, 0,  985},  // the shop
      {12, 1,  992,  5, 1232, 1264, 1265, 1,  985},  // the hunter's log
      {13, 0, 1002, 10, 1296, 1305, 1346, 0,  986},  // beginner tips
      {14, 0, 1007,  1, 1272, 1272, 1273, 0, 1003},  // breaking parts
      {14, 1, 1008,  1, 1280, 1280, 1281, 1, 1003},  // elementals
      {14, 2, 1009,  1, 1288, 1288, 1289, 2, 1003},  // critical hits
      {11, 0,  987,  2, 1216, 1224, 1225, 2,  958},  // co-op: no menu opens it
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string at =
        "category " + std::to_string(c.category) + " button " + std::to_string(c.button);
    StateTrainingInfo* page = this->openPage(c.category, c.button);
    EXPECT_EQ(page->getPageNum(), c.pages) << at;
    EXPECT_EQ(page->m_iPageNum, c.pages) << at;
    this->frames(6);
    Strings texts = this->shown();
    ASSERT_GE(texts.size(), 4u) << at;
    EXPECT_EQ(texts[0], text(c.screenTitle)) << at;
    EXPECT_EQ(texts[1], text(c.firstTitle)) << at;
    EXPECT_EQ(texts.back(), "1 / " + std::to_string(c.pages)) << at;
    for (int turn = 1; turn < c.pages; ++turn) this->tapPage();
    texts = this->shown();
    ASSERT_GE(texts.size(), 4u) << at;
    EXPECT_EQ(texts[1], text(c.lastTitle)) << at;
    EXPECT_EQ(texts[2], text(c.lastLine1)) << at;
    EXPECT_EQ(texts.back(), std::to_string(c.pages) + " / " + std::to_string(c.pages)) << at;
    this->tapReturn();
    EXPECT_EQ(std::string(page->m_sNextTitle.toCharArray()), text(c.nextTitle)) << at;
    this->frames(5);
    auto* menu = this->template currentAs<StateTrainingSelect>();
    ASSERT_NE(menu, nullptr) << at;
    EXPECT_EQ(menu->m_iCategory, c.category) << "the category is left as it was";
    EXPECT_EQ(menu->m_iSelectIndex, c.backSelect) << at;
  }
}

TYPED_TEST(InfoTest, ATapAnywhereTurnsThePageAndTheLastTurnsBackToTheFirst) {
  this->openPage(StateTrainingSelect::TRAINING_SWORD, 0);
  // Opening: the page sound; the training music plays on.
  const Strings opening = this->sound().take();
  ASSERT_FALSE(opening.empty());
  EXPECT_EQ(opening.back(), "playSE(22, 0)");
  this->frames(6);
  const Strings first = {text(791),  text(1013), text(1014), text(1015), text(1016),
                         text(1017), text(1018), text(1019), text(1020), "1 / 2"};
  EXPECT_EQ(this->shown(), first);
  this->tapPage();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  const Strings second = {text(791),  text(1021), text(1022), text(1023), text(1024),
                          text(1025), text(1026), text(1027), text(1028), "2 / 2"};
  EXPECT_EQ(this->shown(), second);
  this->tapPage();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(this->shown(), first);
}

TYPED_TEST(InfoTest, TheBeginnerTipsShowThreeLinesAPage) {
  this->openPage(StateTrainingSelect::TRAINING_HUNTING_TIPS, 0);
  this->frames(6);
  EXPECT_EQ(this->shown(),
            (Strings{text(1002), text(1296), text(1319), text(1320), text(1321), "1 / 10"}));
  for (int turn = 1; turn <= 4; ++turn) this->tapPage();
  EXPECT_EQ(this->shown(),
            (Strings{text(1002), text(1300), text(1331), text(1332), text(1333), "5 / 10"}));
}

TYPED_TEST(InfoTest, AOnePageTopicStaysOnItsPageButEveryTapIsHeard) {
  this->openPage(StateTrainingSelect::TRAINING_ITEMS, 1);
  this->frames(6);
  this->sound().take();
  const Strings page = this->shown();
  EXPECT_EQ(page.back(), "1 / 1");
  for (int tap = 0; tap < 3; ++tap) {
    this->tapPage();
    EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"}) << tap;
    EXPECT_EQ(this->shown(), page) << tap;
  }
}

TYPED_TEST(InfoTest, TapsOfTheStartFramesAndTheReturnButtonDoNotTurnThePage) {
  StateTrainingInfo* page = this->openPage(StateTrainingSelect::TRAINING_SWORD, 0);
  this->sound().take();
  for (int frame = 0; frame < 5; ++frame) this->tapPage();
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(page->m_iPage, 0);
  this->frame();  // normal from the sixth
  this->tapReturn();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"}) << "no page sound";
  EXPECT_EQ(page->m_iPage, 0);
  // Taps during the end frames turn nothing either.
  for (int frame = 0; frame < 4; ++frame) this->tapPage();
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(page->m_iPage, 0);
}

TYPED_TEST(InfoTest, ACombinationWithoutATopicHasNoPages) {
  StateTrainingInfo* page = this->openPage(StateTrainingSelect::TRAINING_BASICS, 0);
  EXPECT_EQ(page->m_eTrainingInfo, StateTrainingInfo::INFO_NONE);
  EXPECT_EQ(page->getPageNum(), 0);
  this->frames(6);
  EXPECT_EQ(this->shown(), Strings{});
  this->tapPage();  // a turn with no pages stays on page 0
  EXPECT_EQ(page->m_iPage, 0);
  this->tapReturn();
  this->frames(5);
  auto* menu = this->template currentAs<StateTrainingSelect>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->m_iSelectIndex, 0);
}

}  // namespace
}  // namespace trainingtest
