// The HUD explanation through the host's entries: its picture and small
// return button (no teacher, no titles, no hotspots), the protected parent
// handed back unchanged, and Back on its own: the basics menu, or, on the
// tutorial's road, the quest preparation (not in this library yet: the page
// stays).
#include <gtest/gtest.h>

#include <fstream>

#include "menus/StateMissionReady.h"
#include "tests/menus/TestScreens.h"
#include "tests/town/training/TrainingTestEnvironment.h"
#include "town/StateScreenInfo.h"
#include "town/StateTrainingSelect.h"
#include "ui/NormalButton.h"

namespace trainingtest {
namespace {

template <class Display>
class ScreenInfoTest : public TrainingTest<Display> {
 protected:
  StateScreenInfo* openPage(IStateBase* parent = nullptr) {
    page = this->show((new StateScreenInfo(parent))->initialize());
    this->sound().take();
    return page;
  }
  StateScreenInfo* page = nullptr;
};

TYPED_TEST_SUITE(ScreenInfoTest, Displays);

TYPED_TEST(ScreenInfoTest, ThePictureFadesInUnderItsReturnButton) {
  StateScreenInfo* page = this->openPage();
  // Five frames of fade from nothing, a fifth of the way each.
  const int alpha[] = {51, 102, 153, 204, 255};
  for (int a : alpha) {
    this->frame();
    Drawn d{};
    ASSERT_TRUE(this->drewCell(StateScreenInfo::kPictureSlot, 0, 0, &d));
    EXPECT_EQ(d.alpha(), a);
    EXPECT_EQ(d.w, 480 * this->s());
    EXPECT_EQ(d.h, 320 * this->s());
  }
  this->frame();
  Drawn d{};
  ASSERT_TRUE(this->drewCell(1, 224, 392, &d)) << "the small return button";
  EXPECT_EQ(d.x, 448 * this->s());
  EXPECT_EQ(d.w, 32 * this->s());
  EXPECT_EQ(page->m_pRetButton->getTouchX(), 432);
  EXPECT_EQ(page->m_pRetButton->getTouchW(), 64);
  // Nothing of the school but the picture: no teacher, window or text.
  EXPECT_TRUE(this->drawnFromSlot(StateTrainingSchool::kTeacherSlot).empty());
  EXPECT_TRUE(this->drawnFromSlot(StateTrainingSchool::kWindowSlot).empty());
  EXPECT_EQ(this->textStrings(), Strings{});
  EXPECT_EQ(page->getClassID(), 10);
  EXPECT_EQ(page->m_iButtonNum, 0);
}

TYPED_TEST(ScreenInfoTest, TheHudPageHasNoHotspots) {
  StateScreenInfo* page = this->openPage();
  this->frames(6);
  // Every part of the display the captions would have named: nothing.
  const int taps[][2] = {{250, 230}, {235, 110}, {200, 275}, {30, 15}, {60, 130}};
  for (const auto& tap : taps) {
    this->tapFrame(tap[0], tap[1]);
    this->frame();
  }
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_FALSE(page->m_bCaptionShown);
  EXPECT_EQ(page->m_pWindow, nullptr);
  EXPECT_EQ(page->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
}

TYPED_TEST(ScreenInfoTest, AProtectedParentComesBackAsItWas) {
  auto* parent = this->push((new menutest::TestMenuScreen(3, 4))->initialize());
  this->frames(6);
  menutest::takeHooks();
  StateScreenInfo* page = this->openPage(parent);
  EXPECT_TRUE(parent->isProtect());
  this->frames(6);
  this->tapSmallReturn();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  ASSERT_EQ(this->current(), parent);
  EXPECT_NE(this->current(), static_cast<IGameState*>(page));
  EXPECT_FALSE(parent->isProtect());
  EXPECT_EQ(parent->m_iSelectIndex, 3);
  EXPECT_EQ(parent->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  EXPECT_EQ(menutest::takeHooks(), Strings{"onStateChange"}) << "not built anew";
}

TYPED_TEST(ScreenInfoTest, OnItsOwnBackOpensTheBasicsMenuWithGameScreenSelected) {
  PlayerDataManager::m_iTrainingCategory = 0;
  this->openPage();
  this->frames(6);
  this->tapSmallReturn();
  this->frames(5);
  auto* menu = this->template currentAs<StateTrainingSelect>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->m_iCategory, 0);
  EXPECT_EQ(menu->m_iSelectIndex, 2);
  EXPECT_TRUE(menu->getMenuButton(2)->IsSelectState());
}

TYPED_TEST(ScreenInfoTest, OnTheTutorialsRoadBackOpensTheTutorialQuestsPreparation) {
  struct Case {
    bool tutorialFlag, firstDone;
    const char* why;
  };
  const Case cases[] = {{true, true, "the training menu's tutorial quest"},
                        {false, false, "the first-run road"}};
  for (const Case& c : cases) {
    PlayerDataManager::m_bTutorialFlag = c.tutorialFlag;
    PlayerDataManager::m_bFinishFirstTutorial = c.firstDone;
    this->openPage();
    this->frames(6);
    this->tapSmallReturn();
    EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"}) << c.why;
    this->frames(5);
    auto* ready = dynamic_cast<StateMissionReady*>(this->current());
    ASSERT_NE(ready, nullptr) << c.why;
    EXPECT_EQ(ready->m_iSelectIndex, 2) << "its hunt button: " << c.why;
    EXPECT_FALSE(std::ifstream(this->saveFolder() + "playerData.bbf").good());
  }
}

}  // namespace
}  // namespace trainingtest
