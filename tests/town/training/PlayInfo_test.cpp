// The controls pages through the host's entries: the four pictures, the
// arrows only where a page exists, the six-frame turns by arrow (frame by
// frame) and by swipe (its limits in raw touch units and frames), the dead
// return button during a turn, the protected parent handed back unchanged,
// and Back on its own by the tutorial condition.
#include <gtest/gtest.h>

#include "tests/menus/TestScreens.h"
#include "tests/town/training/TrainingTestEnvironment.h"
#include "town/StatePlayInfo.h"
#include "town/StateScreenInfo.h"
#include "town/StateTrainingSelect.h"
#include "ui/NormalButton.h"

namespace trainingtest {
namespace {

template <class Display>
class PlayInfoTest : public TrainingTest<Display> {
 protected:
  StatePlayInfo* openPages(IStateBase* parent = nullptr) {
    pages = this->show((new StatePlayInfo(parent))->initialize());
    this->frames(6);
    this->sound().take();
    return pages;
  }
  void tapLeft() { this->tapFrame(8, 160); }
  void tapRight() { this->tapFrame(472, 160); }
  // The pictures of the last frame, by page, in drawing order, with x.
  std::vector<std::pair<int, int>> pictures() {
    std::vector<std::pair<int, int>> out;
    for (const Drawn& d : this->drawn()) {
      for (int page = 0; page < StatePlayInfo::kPageCount; ++page) {
        const uint32_t serial = menutest::MenuTest::serialOf(
            pages->getGraphicsMC(), StatePlayInfo::kFirstPictureSlot + page);
        if (d.textureSerial == serial) out.push_back({page, d.x / this->s()});
      }
    }
    return out;
  }
  bool drewLeftArrow() { return this->drewCell(1, 192, 392); }
  bool drewRightArrow() { return this->drewCell(1, 208, 392); }
  // A swipe in raw touch units: down at x, held `held` frames, up at x + dx.
  void swipe(int x, int dx, int held) {
    const int y = 160 * this->s();
    this->touchBeginRaw(x, y);
    this->frame();
    for (int k = 0; k < held; ++k) this->frame();
    this->touchEndRaw(x + dx, y);
    this->frame();
  }

  StatePlayInfo* pages = nullptr;
};

TYPED_TEST_SUITE(PlayInfoTest, Displays);

TYPED_TEST(PlayInfoTest, ThePageAndItsButtonsAtRest) {
  StatePlayInfo* pages = this->openPages();
  this->frame();
  EXPECT_EQ(this->pictures(), (std::vector<std::pair<int, int>>{{0, 0}}));
  Drawn d{};
  ASSERT_TRUE(this->drewCell(1, 224, 392, &d)) << "the small return button";
  EXPECT_EQ(d.x, 448 * this->s());
  EXPECT_EQ(d.w, 32 * this->s());
  ASSERT_TRUE(this->drewRightArrow());
  EXPECT_FALSE(this->drewLeftArrow()) << "no page before the first";
  this->drewCell(1, 208, 392, &d);
  EXPECT_EQ(d.x, 464 * this->s());
  EXPECT_EQ(d.y, 144 * this->s());
  EXPECT_EQ(d.w, 16 * this->s());
  EXPECT_EQ(this->textStrings(), Strings{}) << "no titles";
  EXPECT_EQ(pages->getClassID(), 10);
  EXPECT_EQ(pages->m_pSwitchR->getTouchX(), 424);
  EXPECT_EQ(pages->m_pSwitchR->getTouchH(), 72);
}

TYPED_TEST(PlayInfoTest, TheRightArrowTurnsThePageInSixFrames) {
  StatePlayInfo* pages = this->openPages();
  this->tapRight();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  // The next page in from the right, the page out to the left, 480 / 7
  // (68) a frame; the next page drawn first.
  const int in[] = {412, 344, 276, 208, 140};
  const int out[] = {-68, -136, -204, -272, -340};
  for (int frame = 0; frame < 5; ++frame) {
    if (frame > 0) this->frame();
    EXPECT_EQ(this->pictures(), (std::vector<std::pair<int, int>>{{1, in[frame]}, {0, out[frame]}}))
        << "turn frame " << frame;
    EXPECT_EQ(pages->m_iPage, 0);
    EXPECT_EQ(pages->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  }
  this->frame();  // the sixth: the turn is done
  EXPECT_EQ(pages->m_iPage, 1);
  EXPECT_EQ(this->pictures(), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_TRUE(this->drewLeftArrow());
  EXPECT_TRUE(this->drewRightArrow());
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(PlayInfoTest, TheLeftArrowTurnsBackAndTheLastPageHasNoRightArrow) {
  StatePlayInfo* pages = this->openPages();
  for (int turn = 0; turn < 3; ++turn) {
    this->tapRight();
    this->frames(5);
  }
  EXPECT_EQ(pages->m_iPage, 3);
  EXPECT_FALSE(this->drewRightArrow());
  this->tapRight();  // no page after the last
  EXPECT_EQ(this->sound().take().size(), 3u) << "three turns heard, the fourth tap not";
  // A frame without a finger: the swipe reads the first touch point in
  // use, which a tap in the very next frame would find still releasing.
  this->frame();
  this->tapLeft();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  // The page before in from the left, this one out to the right; the page
  // counts back at once.
  EXPECT_EQ(pages->m_iPage, 2);
  EXPECT_EQ(this->pictures(), (std::vector<std::pair<int, int>>{{3, 68}, {2, -412}}));
  this->frames(5);
  EXPECT_EQ(this->pictures(), (std::vector<std::pair<int, int>>{{2, 0}}));
}

TYPED_TEST(PlayInfoTest, OnTheFirstPageTheLeftSideTakesNoTap) {
  StatePlayInfo* pages = this->openPages();
  this->tapLeft();
  this->frames(6);
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(pages->m_iPage, 0);
}

TYPED_TEST(PlayInfoTest, ASwipeCountsWithinNineteenFramesAndBeyondSixtyUnits) {
  struct Case {
    int dx, held;
    bool turns;
    const char* why;
  };
  // clang-format off
  const Case cases[] = {
      {-61, 19, true,  "61 units in 19 frames"},
      {-60, 19, false, "60 units are not enough"},
      {-61, 20, false, "20 frames are too long"},
      {-200, 2, true,  "a quick flick"},
      { 61, 19, false, "to the right on the first page: no page before"},
  };
  // clang-format on
  for (const Case& c : cases) {
    StatePlayInfo* pages = this->openPages();
    this->swipe(300, c.dx, c.held);
    EXPECT_EQ(pages->isTurning(), c.turns) << c.why;
    EXPECT_EQ(this->sound().take(), c.turns ? Strings{"playSE(8, 0)"} : Strings{}) << c.why;
    this->frames(6);
    EXPECT_EQ(pages->m_iPage, c.turns ? 1 : 0) << c.why;
  }
  // From the second page a swipe to the right turns back.
  StatePlayInfo* pages = this->openPages();
  this->tapRight();
  this->frames(6);
  this->swipe(200, 61, 19);
  EXPECT_TRUE(pages->isTurning());
  this->frames(6);
  EXPECT_EQ(pages->m_iPage, 0);
}

TYPED_TEST(PlayInfoTest, TheReturnButtonIsDeadDuringATurn) {
  StatePlayInfo* pages = this->openPages();
  this->tapRight();
  this->sound().take();
  this->tapSmallReturn();
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(pages->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  this->frames(4);
  EXPECT_EQ(pages->m_iPage, 1);
  this->tapSmallReturn();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  EXPECT_EQ(pages->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
}

TYPED_TEST(PlayInfoTest, AProtectedParentComesBackAsItWas) {
  auto* parent = this->push((new menutest::TestMenuScreen(1, 4))->initialize());
  this->frames(6);
  this->tapFrame(88 + 20, 136 + 20);  // button 2 selected
  menutest::takeHooks();
  const int selected = parent->m_iSelectIndex;
  StatePlayInfo* pages = this->openPages(parent);
  EXPECT_TRUE(parent->isProtect());
  EXPECT_EQ(pages->m_pParent, parent);
  this->tapSmallReturn();
  this->frames(4);
  EXPECT_EQ(this->current(), pages);
  this->frame();
  // The parent is current again, not built anew: its state as it was.
  ASSERT_EQ(this->current(), parent);
  EXPECT_FALSE(parent->isProtect());
  EXPECT_EQ(parent->m_iSelectIndex, selected);
  EXPECT_EQ(parent->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  EXPECT_EQ(selected, 2);
  EXPECT_TRUE(parent->getMenuButton(2)->IsSelectState());
  EXPECT_EQ(menutest::takeHooks(), Strings{"onStateChange"}) << "no other hook ran";
  EXPECT_EQ(parent->getNextState(), parent);
}

TYPED_TEST(PlayInfoTest, BackOnItsOwnFollowsTheTutorialCondition) {
  struct Case {
    bool tutorialFlag, firstDone;
    bool hudPage;
    const char* why;
  };
  const Case cases[] = {
      {true, true, true, "a tutorial quest from the training menu"},
      {false, false, true, "the first-run road"},
      {false, true, false, "the training menu's Controls"},
  };
  for (const Case& c : cases) {
    PlayerDataManager::m_bTutorialFlag = c.tutorialFlag;
    PlayerDataManager::m_bFinishFirstTutorial = c.firstDone;
    PlayerDataManager::m_iTrainingCategory = 0;
    this->openPages();
    this->tapSmallReturn();
    this->frames(5);
    if (c.hudPage) {
      auto* page = this->template currentAs<StateScreenInfo>();
      ASSERT_NE(page, nullptr) << c.why;
      EXPECT_EQ(page->m_pParent, nullptr) << c.why;
    } else {
      auto* menu = this->template currentAs<StateTrainingSelect>();
      ASSERT_NE(menu, nullptr) << c.why;
      EXPECT_EQ(menu->m_iCategory, 0) << c.why;
      EXPECT_TRUE(menu->getMenuButton(1)->IsSelectState()) << "Controls selected";
    }
  }
}

}  // namespace
}  // namespace trainingtest
