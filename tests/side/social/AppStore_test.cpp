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
  bool saveExists() { return !this->fileBytes(this->saveFolder() + "playerData.bbf").empty(); }

  RecordingTwitter twitter;
  String savedAddress;
};

TYPED_TEST_SUITE(AppStoreTest, Displays);

TYPED_TEST(AppStoreTest, TheFirstFrameClearsTheEndingMarkAndSavesOnceDrawingNothing) {
  PDM::m_iEndingViewFlag = 1;
  PDM::m_TwitterRand = 7;  // a mark to find in the save
  StateAppStore* prompt = this->openPrompt();
  EXPECT_EQ(prompt->getClassID(), 10);
  const Strings calls = this->sound().take();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "playBGM(4, 1)") << "the training music, looping";
  EXPECT_FALSE(this->saveExists()) << "nothing is saved at set-up";
  this->frame();
  EXPECT_EQ(PDM::m_iEndingViewFlag, 0);
  EXPECT_EQ(this->savedNumber("PDM_TWITTER_RAND"), 7) << "the progress was saved";
  EXPECT_TRUE(this->drawn().empty());
  EXPECT_TRUE(this->texts().empty());
  // The quest selections it hands over to are not in the library: the
  // hand-over is inert and runs once.
  std::remove((this->saveFolder() + "playerData.bbf").c_str());
  this->frames(3);
  EXPECT_FALSE(this->saveExists()) << "no save on every frame it stays";
  EXPECT_EQ(this->current(), prompt);
  EXPECT_TRUE(this->twitter.calls.empty());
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
  StateAppStore* prompt = this->openPrompt();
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
  StateAppStore* prompt = this->openPrompt();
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
  StateAppStore* prompt = this->openPrompt();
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
  this->frame();
  prompt->NextState(StateAppStore::kReviewButton);
  EXPECT_EQ(PDM::getHaveDrink(2), 1);
  EXPECT_EQ(PDM::m_iAppStoreViewFlag, 1);
  StateAppStore::m_sReviewAddress = address;
}

}  // namespace
}  // namespace socialtest
