// The first-run tutorial through the host's entries, frame by frame against a
// scripted host editor: the steps by tap (from the first frame on), the
// editor opened at step 3 and asked twice a frame from the next one, the
// plate that follows the typing while the progress keeps its name, the
// finished name cut, filtered (no developer flag) or "Not Set", the closing
// page, the teacher's second pose, and in the tenth frame of the end the
// tutorial quest set up for the controls pages, nothing saved; a tutorial
// that reaches its end during the start animation still leaves.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DebugFlagManager.h"
#include "tests/town/training/TrainingTestEnvironment.h"
#include "town/StatePlayInfo.h"
#include "town/StateTrainingTutorial.h"

namespace trainingtest {
namespace {

using PDM = PlayerDataManager;

template <class Display>
class TutorialTest : public TrainingTest<Display> {
 protected:
  void SetUp() override {
    TrainingTest<Display>::SetUp();
    PDM::m_bFinishFirstTutorial = false;
    PDM::mDebugManager = new DebugFlagManager();
  }
  void TearDown() override {
    delete PDM::mDebugManager;
    PDM::mDebugManager = nullptr;
    TrainingTest<Display>::TearDown();
  }
  StateTrainingTutorial* open() {
    tutorial = this->show((new StateTrainingTutorial(0))->initialize());
    return tutorial;
  }
  // The tutorial past its start frames, at step `step` (0 to 3) by taps.
  StateTrainingTutorial* openAt(int step) {
    open();
    this->frames(6);
    for (int k = 0; k < step; ++k) tapAnywhere();
    this->sound().take();
    this->host().editorCalls.clear();
    return tutorial;
  }
  void tapAnywhere() { this->tapFrame(400, 40); }
  std::string plate() { return tutorial->m_pNamePlate->m_sString.toCharArray(); }
  // The small window's lines of the last frame.
  Strings lines() {
    Strings out;
    for (const uitest::HostText& t : this->texts()) {
      if (t.x == 14 && t.y >= 240) out.push_back(t.text);
    }
    return out;
  }
  Strings stepLines(int first) { return {text(first), text(first + 1), text(first + 2)}; }
  bool saved() { return std::ifstream(this->saveFolder() + "playerData.bbf").good(); }

  StateTrainingTutorial* tutorial = nullptr;
};

TYPED_TEST_SUITE(TutorialTest, Displays);

TYPED_TEST(TutorialTest, TheTeachersThreePagesTurnByTapsEachWithTheSelectSound) {
  StateTrainingTutorial* tutorial = this->open();
  const Strings opening = this->sound().take();
  ASSERT_FALSE(opening.empty());
  EXPECT_EQ(opening.back(), "playSE(8, 0)") << "step 0's sound at initialize";
  this->frames(6);
  EXPECT_EQ(this->lines(), this->stepLines(1307));
  EXPECT_EQ(tutorial->m_pRetButton, nullptr) << "no way back";
  this->tapAnywhere();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(this->lines(), this->stepLines(1310));
  this->tapAnywhere();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(this->lines(), this->stepLines(1313));
  EXPECT_EQ(tutorial->m_iPage, 2);
  EXPECT_TRUE(this->drawnFromSlot(1).empty()) << "no plate before step 3";
}

TYPED_TEST(TutorialTest, Step3OpensTheEditorAndSlidesThePlateIn) {
  PDM::m_sMyName = "Aki";
  StateTrainingTutorial* tutorial = this->openAt(2);
  this->tapAnywhere();
  // The editor with the name and the limit; no sound; taps stop.
  EXPECT_EQ(this->host().editorCalls, Strings{"visibleEditor(1, Aki, 8)"}) << "not asked yet";
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(tutorial->m_iEditorStep, 3);
  EXPECT_FALSE(tutorial->m_bTapAdvance);
  // The plate comes in from the right, the offset halving from 200.
  const int x[] = {380, 330, 305, 292, 285, 281, 280};
  for (int k = 0; k < 7; ++k) {
    if (k > 0) this->editorFrame(1, 1, "Aki");
    Drawn d{};
    ASSERT_TRUE(this->drewCell(1, 304, 216, &d)) << k;
    EXPECT_EQ(d.x, x[k] * this->s()) << k;
    EXPECT_EQ(d.w, 136 * this->s());
  }
  // The caption above it and the name on it; the window still asks.
  bool caption = false, name = false;
  for (const uitest::HostText& t : this->texts()) {
    if (t.text == text(771)) {
      caption = true;
      EXPECT_EQ(t.x, 286);
      EXPECT_EQ(t.y, 104);
      EXPECT_EQ(t.size, 14);
    }
    if (t.text == "Aki") {
      name = true;
      EXPECT_EQ(t.x, 348);
      EXPECT_EQ(t.y, 116);
    }
  }
  EXPECT_TRUE(caption);
  EXPECT_TRUE(name);
  EXPECT_EQ(this->lines(), this->stepLines(1313));
}

TYPED_TEST(TutorialTest, EachFrameAsksTwiceThePlateFollowsTheTypingAndTapsWait) {
  StateTrainingTutorial* tutorial = this->openAt(3);
  struct Frame {
    int first, second;
    const char* typing;
    Strings calls;
    const char* plate;
    const char* why;
  };
  const Frame frames[] = {
      {1,
       1,
       "R",
       {"isStringOnEditor=1", "changeStringOnEditor=R", "isStringOnEditor=1"},
       "R",
       "the typing to the plate"},
      {0,
       0,
       "Ro",
       {"isStringOnEditor=0", "changeStringOnEditor=Ro", "isStringOnEditor=0"},
       "Ro",
       "0 is open too"},
      {2,
       1,
       "Roo",
       {"isStringOnEditor=2", "isStringOnEditor=1"},
       "Ro",
       "2 at the first ask only: neither follows nor finishes"},
      {1,
       1,
       "Roofbeamer",
       {"isStringOnEditor=1", "changeStringOnEditor=Roofbeamer", "isStringOnEditor=1"},
       "Roofbeam",
       "8 characters kept"},
  };
  for (const Frame& f : frames) {
    this->editorFrame(f.first, f.second, f.typing);
    EXPECT_EQ(this->host().editorCalls, f.calls) << f.why;
    EXPECT_EQ(this->plate(), f.plate) << f.why;
    EXPECT_EQ(PDM::m_sMyName.length(), 0) << "the progress keeps its name while typing";
  }
  // A tap while the editor is open: the step stays.
  this->host().editorStates = {1, 1};
  this->tapAnywhere();
  EXPECT_EQ(tutorial->m_iPage, 3);
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(TutorialTest, TheFinishedNameIsCutFilteredAndKeptButNotSaved) {
  struct Case {
    const char* typed;
    const char* stored;
    const char* why;
  };
  const Case cases[] = {
      {"FuKRook!", "***Rook!", "a banned word in any case of a to z"},
      {"FukFuk", "******", "masked again and again until none is left"},
      {"", "Not Set", "an empty name is text 768"},
      {"ぶっ殺すのだ", "ぶっ**のだ", "one star a character"},
      {"RookOfTheHills", "RookOfTh", "cut to 8 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The developer flag that lets any name through on the equipment
    // screen changes nothing here.
    PDM::setDebugFlag(DEBUG_FLAG_NAME_UNLIMITED, true);
    PDM::m_sMyName = String();
    StateTrainingTutorial* tutorial = this->openAt(3);
    this->editorFrame(1, 2, c.typed, c.typed);
    EXPECT_EQ(this->host().editorCalls.back(), std::string("getStringOnEditor=") + c.typed);
    EXPECT_EQ(std::string(PDM::m_sMyName.toCharArray()), c.stored);
    EXPECT_EQ(this->plate(), c.stored);
    // On to step 4: its lines and sound; taps advance again.
    EXPECT_EQ(tutorial->m_iPage, 4);
    EXPECT_TRUE(tutorial->m_bTapAdvance);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
    EXPECT_EQ(this->lines(), this->stepLines(1316));
    this->host().editorCalls.clear();
    this->frame();
    EXPECT_TRUE(this->host().editorCalls.empty()) << "the editor is asked no more";
    EXPECT_FALSE(this->saved());
  }
}

TYPED_TEST(TutorialTest, TheEndSetsUpTheTutorialQuestInItsTenthFrameAndOpensTheControls) {
  PDM::m_bExtraMode = true;  // left by an extra quest's replay
  PDM::m_iBattleMode = 0;
  PDM::m_iBattlePlayerNum = 2;
  PDM::m_iBattleMonsterID = 7;
  PDM::m_iBattleFieldID = 7;
  PDM::m_iBattleLevel = 3;
  PDM::m_iBattleStageNum = 2;
  StateTrainingTutorial* tutorial = this->openAt(3);
  this->editorFrame(1, 2, "Rook", "Rook");
  this->sound().take();
  this->tapAnywhere();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(7, 0)"});
  EXPECT_EQ(tutorial->m_iPage, 5);
  EXPECT_EQ(tutorial->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  // The teacher turns towards the player.
  Drawn d{};
  ASSERT_TRUE(this->drewCell(StateTrainingSchool::kTeacherSlot, 273, 0, &d));
  EXPECT_EQ(d.x, 96 * this->s());
  EXPECT_EQ(d.w, 239 * this->s());
  for (int frame = 1; frame <= 9; ++frame) {
    this->tapAnywhere();  // taps change nothing now
    EXPECT_EQ(this->current(), tutorial) << frame;
  }
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(PDM::m_iBattleMonsterID, 7) << "not yet";
  this->frame();  // the tenth
  auto* controls = this->template currentAs<StatePlayInfo>();
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->m_pParent, nullptr);
  EXPECT_EQ(PDM::m_iBattleMode, 1);
  EXPECT_EQ(PDM::m_iBattlePlayerNum, 1);
  EXPECT_EQ(PDM::m_iBattleMonsterID, 0);
  EXPECT_EQ(PDM::m_iBattleFieldID, kMonsterZeroArea);
  EXPECT_EQ(PDM::m_iBattleLevel, 0);
  EXPECT_EQ(PDM::m_iBattleStageNum, 0);
  EXPECT_FALSE(PDM::m_bExtraMode) << "never fought as an extra quest";
  EXPECT_EQ(std::string(PDM::m_sMyName.toCharArray()), "Rook");
  EXPECT_FALSE(this->saved()) << "the name waits for the next save";
}

TYPED_TEST(TutorialTest, TheEndFadesTheWindowAndThePlateButTheTeacherStays) {
  this->openAt(3);
  this->editorFrame(1, 2, "Rook", "Rook");
  this->tapAnywhere();
  for (int frame = 0; frame < 4; ++frame) this->frame();
  Drawn plate{}, window{}, teacher{};
  ASSERT_TRUE(this->drewCell(1, 304, 216, &plate));
  ASSERT_TRUE(this->drewCell(StateTrainingSchool::kWindowSlot, 0, 392, &window));
  ASSERT_TRUE(this->drewCell(StateTrainingSchool::kTeacherSlot, 273, 0, &teacher));
  EXPECT_EQ(plate.alpha(), 0);
  EXPECT_EQ(window.alpha(), 0);
  EXPECT_EQ(teacher.alpha(), 255);
}

TYPED_TEST(TutorialTest, AnEndReachedDuringTheStartFramesWaitsForThemAndStillLeaves) {
  StateTrainingTutorial* tutorial = this->open();
  // Taps advance from the first frame; an editor that finishes at once.
  this->tapAnywhere();                      // 1
  this->tapAnywhere();                      // 2
  this->tapAnywhere();                      // 3: the editor opens
  this->editorFrame(2, 2, "Rook", "Rook");  // 4
  EXPECT_EQ(tutorial->m_iPage, 4);
  this->tapAnywhere();  // 5: the end, still in the start animation
  EXPECT_EQ(tutorial->m_iPage, 5);
  EXPECT_EQ(tutorial->m_eAnimationState, StateMenuBase::MENU_ANIMATION_START);
  this->frame();  // 6: the start animation is over; the end begins
  EXPECT_EQ(tutorial->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  this->frames(9);
  EXPECT_EQ(this->current(), tutorial);
  this->frame();
  EXPECT_NE(this->template currentAs<StatePlayInfo>(), nullptr);
}

}  // namespace
}  // namespace trainingtest
