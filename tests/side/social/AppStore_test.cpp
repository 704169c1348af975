// The review prompt: its set-up (the training music), its first frame (the
// ending mark cleared and the progress saved, once; it draws nothing), and
// its review path as the screen holds it, through a recording
// social-network manager: one Lucky Drink in all whichever mode opens the
// page first, both view marks, the dialog, and the page's address handed
// to the manager only when there is one and the build gives an address.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/PlayerDataManager.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionSelect.h"
#include "side/StateAppStore.h"
#include "tests/side/social/SocialTestEnvironment.h"

namespace socialtest {
namespace {

using PDM = PlayerDataManager;

template <class Display>
class AppStoreTest : public SocialTest<Display> {
 protected:
  void SetUp() override {
    SocialTestApplication::twitterAtStart() = &twitter;
    SocialTest<Display>::SetUp();
    savedAddress = StateAppStore::m_sReviewAddress;
  }
  void TearDown() override {
    StateAppStore::m_sReviewAddress = savedAddress;
    SocialTest<Display>::TearDown();
    SocialTestApplication::twitterAtStart() = nullptr;
  }
  StateAppStore* openPrompt() { return this->push((new StateAppStore())->initialize()); }
  // The page as the screen holds it: its frame has handed over already, so
  // it stays current and its button, dialog and review page can be driven.
  StateAppStore* openHeldPrompt() {
    StateAppStore* prompt = openPrompt();
    prompt->m_bHandedOver = true;
    return prompt;
  }
  bool saveExists() { return !this->fileBytes(this->saveFolder() + "playerData.bbf").empty(); }

  // The first frame clears the ending mark, saves, draws nothing and names the
  // quest selection of the current mode, current from the next frame on.
  IGameState* handOver(bool extra) {
    PDM::m_bExtraMode = extra;
    PDM::m_iEndingViewFlag = 1;
    PDM::m_TwitterRand = 7;  // a mark to find in the save
    StateAppStore* prompt = this->openPrompt();
    EXPECT_EQ(prompt->getClassID(), 10);
    const Strings calls = this->sound().take();
    EXPECT_FALSE(calls.empty());
    if (!calls.empty()) EXPECT_EQ(calls.back(), "playBGM(4, 1)") << "the training music, looping";
    EXPECT_FALSE(this->saveExists()) << "nothing is saved at set-up";
    this->frame();
    EXPECT_EQ(PDM::m_iEndingViewFlag, 0);
    EXPECT_EQ(this->savedNumber("PDM_TWITTER_RAND"), 7) << "the progress was saved";
    EXPECT_TRUE(this->drawn().empty());
    EXPECT_TRUE(this->texts().empty());
    EXPECT_TRUE(this->twitter.calls.empty());
    this->frame();
    return this->current();
  }

  RecordingTwitter twitter;
  String savedAddress;
};

TYPED_TEST_SUITE(AppStoreTest, Displays);

TYPED_TEST(AppStoreTest, TheFirstFrameHandsOverToTheQuestList) {
  IGameState* next = this->handOver(false);
  EXPECT_NE(dynamic_cast<StateMissionSelect*>(next), nullptr);
  EXPECT_EQ(dynamic_cast<StateMissionExtraSelect*>(next), nullptr);
}

TYPED_TEST(AppStoreTest, InExtraModeTheFirstFrameHandsOverToTheExtraQuestList) {
  EXPECT_NE(dynamic_cast<StateMissionExtraSelect*>(this->handOver(true)), nullptr);
}

TYPED_TEST(AppStoreTest, TheExtraModeFirstSetsBothDrinkMarksAndGivesOneLuckyDrinkInAll) {
  struct Step {
    bool extra;
    int drinks, drinkMark, extraDrinkMark, viewMark, extraViewMark;
    bool dialog;
    const char* why;
  };
  // clang-format off
  const Step steps[] = {
      {true,  4, 1, 1, 0, 1, true,  "the extra quests first: the drink and both drink marks"},
      {false, 4, 1, 1, 1, 1, false, "then the normal quests: their view mark, no drink"},
      {true,  4, 1, 1, 1, 1, false, "again: nothing more"},
  };
  // clang-format on
  PDM::setHaveDrink(2, 3);
  StateAppStore* prompt = this->openHeldPrompt();
  this->frame();
  for (const Step& step : steps) {
    PDM::m_bExtraMode = step.extra;
    prompt->m_pDialog->m_bVisible = false;
    prompt->NextState(StateAppStore::kReviewButton);
    EXPECT_EQ(PDM::getHaveDrink(2), step.drinks) << step.why;
    EXPECT_EQ(PDM::m_iAppStoreDrinkFlag, step.drinkMark) << step.why;
    EXPECT_EQ(PDM::m_iAppStoreExtraDrinkFlag, step.extraDrinkMark) << step.why;
    EXPECT_EQ(PDM::m_iAppStoreViewFlag, step.viewMark) << step.why;
    EXPECT_EQ(PDM::m_iAppStoreExtraViewFlag, step.extraViewMark) << step.why;
    EXPECT_EQ(prompt->m_pDialog->m_bVisible, step.dialog) << step.why;
  }
  // The gift was saved at once with both drink marks; the view mark is set
  // after that save and goes with the next one.
  EXPECT_EQ(this->savedDrink(2), 4);
  EXPECT_EQ(this->savedNumber("PDM_SAVE_APP_DRINK"), 1);
  EXPECT_EQ(this->savedNumber("PDM_SAVE_APP_EDRINK"), 1);
  EXPECT_EQ(this->savedNumber("PDM_SAVE_APP_EVIEW"), 0);
}

TYPED_TEST(AppStoreTest, TheNormalModeFirstGivesTheDrinkOnceAndItStopsAtNinetyNine) {
  PDM::setHaveDrink(2, 99);
  PDM::m_bExtraMode = false;
  StateAppStore* prompt = this->openHeldPrompt();
  this->frame();
  prompt->NextState(StateAppStore::kReviewButton);
  EXPECT_EQ(PDM::getHaveDrink(2), 99) << "held counts stop at 99";
  EXPECT_EQ(PDM::m_iAppStoreDrinkFlag, 1);
  EXPECT_EQ(PDM::m_iAppStoreExtraDrinkFlag, 1);
  EXPECT_EQ(PDM::m_iAppStoreViewFlag, 1);
  EXPECT_EQ(PDM::m_iAppStoreExtraViewFlag, 0);
  EXPECT_TRUE(prompt->m_pDialog->m_bVisible);
  PDM::m_bExtraMode = true;
  prompt->NextState(StateAppStore::kReviewButton);
  EXPECT_EQ(PDM::m_iAppStoreExtraViewFlag, 1);
}

TYPED_TEST(AppStoreTest, ThePageIsOpenedThroughTheManagerOnlyWhenTheBuildGivesAnAddress) {
  StateAppStore* prompt = this->openHeldPrompt();
  this->frame();
  StateAppStore::m_sReviewAddress = String();
  prompt->NextState(StateAppStore::kReviewButton);
  EXPECT_TRUE(this->twitter.calls.empty()) << "an empty address opens nothing";
  StateAppStore::m_sReviewAddress = String("https://store.example/review/skvt");
  prompt->NextState(StateAppStore::kReviewButton);
  EXPECT_EQ(this->twitter.calls, Strings{"openWebPage https://store.example/review/skvt"});
}

// Without a social-network manager (this platform) the page is skipped.
template <class Display>
class AppStoreAloneTest : public SocialTest<Display> {};
TYPED_TEST_SUITE(AppStoreAloneTest, Displays);

TYPED_TEST(AppStoreAloneTest, WithoutAManagerThePathStillGivesTheDrinkAndOpensNothing) {
  ASSERT_EQ(GameStateManager::instance->getTwitterManager(), nullptr);
  const String address = StateAppStore::m_sReviewAddress;
  StateAppStore::m_sReviewAddress = String("https://store.example/review/skvt");
  PDM::setHaveDrink(2, 0);
  StateAppStore* prompt = this->push((new StateAppStore())->initialize());
  prompt->m_bHandedOver = true;  // the page as the screen holds it
  this->frame();
  prompt->NextState(StateAppStore::kReviewButton);
  EXPECT_EQ(PDM::getHaveDrink(2), 1);
  EXPECT_EQ(PDM::m_iAppStoreViewFlag, 1);
  StateAppStore::m_sReviewAddress = address;
}

}  // namespace
}  // namespace socialtest
