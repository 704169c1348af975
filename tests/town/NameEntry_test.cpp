// The hunter's name entry on the equipment overview, frame by frame against a
// scripted host editor: the tap that opens the editor (label emptied, input
// off, the editor polled that same frame), the two questions of every open
// frame, the button following the typing while the progress keeps the old
// name, the finish (the cut to 8 characters, the filter to a fixed point,
// developer flag 8, "Not Set"), the save read back from "playerData.bbf",
// and the input that comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DebugFlagManager.h"
#include "data/GameFiles.h"
#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "tests/town/TownTestEnvironment.h"
#include "town/SimpleFigure.h"
#include "town/StateEquipment.h"
#include "ui/NormalButton.h"

namespace towntest {
namespace {

using PDM = PlayerDataManager;
using Strings = std::vector<std::string>;

// Drives the equipment page through the name button with a scripted host: editorStates holds the
// answers to a frame's asks in order, editorTyping the text still being typed and editorFinal the
// finished one. In the cases below the first answer decides whether the typing is copied to the
// button, and the second whether the entry finishes.
template <class Display>
class NameEntryTest : public TownTest<Display> {
 protected:
  void SetUp() override {
    TownTest<Display>::SetUp();
    // A failed ASSERT in the base set-up returns from that function alone, so without this check
    // the page would be built on a half-made environment.
    if (this->HasFatalFailure()) return;
    PDM::mDebugManager = new DebugFlagManager();
    // Set before the page is made, so that a known name is in place for the button and for the
    // text the editor opens with.
    PDM::m_sMyName = "Aki";
    PDM::m_iBattleMode = 1;
    screen = this->push((new StateEquipment(0))->initialize());
    this->frames(6);
    // Sounds and editor calls from the start frames are dropped here, so the exact comparisons in
    // the tests see just what the test itself causes.
    this->sound().take();
    this->host().editorCalls.clear();
  }
  void TearDown() override {
    delete PDM::mDebugManager;
    // The pointer is static and outlives the fixture; left set, it would dangle into the next
    // test.
    PDM::mDebugManager = nullptr;
    Display::TearDown();
  }
  void openEditor(const std::string& typing) {
    // Two answers of 1, one for each ask of the tap's frame, keep the editor open when the helper
    // returns.
    this->host().editorStates = {1, 1};
    this->host().editorTyping = typing;
    this->host().editorCalls.clear();
    this->tapFrame(100, 80);
  }
  std::string buttonLabel() { return screen->m_pNameButton->m_sString.toCharArray(); }
  // Reads the name from disk, not from memory. The two fallback texts tell a missing file from a
  // file without the entry.
  std::string savedName() {
    Bundle saved;
    if (!GameFiles::loadBundle(&saved, "playerData.bbf")) return "(no file)";
    return saved.getString("PDM_MYNAME", "(no entry)").toCharArray();
  }

  StateEquipment* screen = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(NameEntryTest, Displays);

TYPED_TEST(NameEntryTest, TheTapOpensTheEditorAndPollsItTheSameFrame) {
  this->openEditor("Ak");
  EXPECT_EQ(this->host().editorCalls, (Strings{"visibleEditor(1, Aki, 8)", "isStringOnEditor=1",
                                               "changeStringOnEditor=Ak", "isStringOnEditor=1"}));
  EXPECT_FALSE(this->screen->m_bInputEnable);
  EXPECT_EQ(this->buttonLabel(), "Ak") << "emptied, then the typing";
  EXPECT_EQ(std::string(PDM::m_sMyName.toCharArray()), "Aki") << "the progress keeps the old name";
  EXPECT_EQ(this->sound().take(), Strings{}) << "the name button plays nothing";
}

TYPED_TEST(NameEntryTest, EveryOpenFrameAsksTwiceAndTheButtonFollowsTheTyping) {
  this->openEditor("");
  struct Frame {
    int first, second;
    const char* typing;
    Strings calls;
    const char* label;
    const char* why;
  };
  // The rows run in order on one open editor and build on each other: the third expects "Hun", the
  // label left by the second, because its own "Hunt" is not copied.
  const Frame frames[] = {
      {1,
       1,
       "H",
       {"isStringOnEditor=1", "changeStringOnEditor=H", "isStringOnEditor=1"},
       "H",
       "1 at the first ask: the typing to the button"},
      {0,
       0,
       "Hun",
       {"isStringOnEditor=0", "changeStringOnEditor=Hun", "isStringOnEditor=0"},
       "Hun",
       "0 is open too"},
      {2,
       1,
       "Hunt",
       {"isStringOnEditor=2", "isStringOnEditor=1"},
       "Hun",
       "2 at the first ask and 1 at the second: neither follows nor finishes"},
      {1,
       1,
       "ハンターのなまえです",
       {"isStringOnEditor=1", "changeStringOnEditor=ハンターのなまえです", "isStringOnEditor=1"},
       "ハンターのなまえ",
       "the button keeps 8 characters"},
  };
  for (const Frame& f : frames) {
    this->editorFrame(f.first, f.second, f.typing);
    EXPECT_EQ(this->host().editorCalls, f.calls) << f.why;
    EXPECT_EQ(this->buttonLabel(), f.label) << f.why;
    EXPECT_FALSE(this->screen->m_bInputEnable) << f.why;
  }
  EXPECT_EQ(std::string(PDM::m_sMyName.toCharArray()), "Aki");
  // A save meanwhile (a stop saves the progress) keeps the old name.
  PDM::save();
  EXPECT_EQ(this->savedName(), "Aki");
}

TYPED_TEST(NameEntryTest, WhileTheEditorIsOpenNothingElseIsTakenAndNothingTurns) {
  this->openEditor("A");
  const float before = this->screen->m_pBodyFigure->getRotateY();
  this->touchBegin(200, 200);  // on the preview
  this->editorFrame(1, 1, "A");
  this->touchEnd(200, 200);
  // The answers are set again before each tap, since the frame it runs asks twice.
  this->host().editorStates = {1, 1};
  this->tapFrame(300, 80);  // the weapon tile
  this->host().editorStates = {1, 1};
  this->tapFrame(20, 20);  // Back
  // Extra frames give a Back that was wrongly accepted time to show in the animation state or the
  // current page.
  this->frames(6);
  EXPECT_EQ(this->screen->m_pBodyFigure->getRotateY(), before);
  EXPECT_EQ(this->screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  EXPECT_EQ(this->current(), this->screen);
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(NameEntryTest, TheFinishedNameIsFilteredStoredSavedAndShown) {
  struct Case {
    const char* typed;
    bool unlimited;  // developer flag 8
    const char* stored;
    const char* why;
  };
  // The third row fixes the order of the steps: "AnalystFuk" is cut to "AnalystF" and filtered to
  // "****ystF", whereas filtering first would give "****yst***" and then "****yst*".
  const Case cases[] = {
      {"AnalFuk!", false, "*******!", "filtered to a fixed point: both words"},
      {"AnalFuk!", true, "AnalFuk!", "developer flag 8 skips the filter"},
      {"AnalystFuk", false, "****ystF", "cut to 8 characters first, then filtered"},
      {"", false, "Not Set", "an empty text stores text 768"},
      {"ぶっ殺すのだ", false, "ぶっ**のだ", "a Japanese word, one star a character"},
      {"ABCDEFGHIJK", false, "ABCDEFGH", "the engine keeps 8 characters"},
      {"Rook", false, "Rook", "a clean name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Set for each row, because the page and its flags are shared by the whole loop and the second
    // row's true would otherwise carry over.
    PDM::setDebugFlag(DEBUG_FLAG_NAME_UNLIMITED, c.unlimited);
    this->openEditor(c.typed);
    // The first answer 1 still copies the typing, then the second answer 2 finishes in the same
    // frame with the last argument as the final text.
    this->editorFrame(1, 2, c.typed, c.typed);
    // The host hands over the text uncut, eleven letters in the "ABCDEFGHIJK" row, so the
    // shortening seen below is done by the game.
    EXPECT_EQ(this->host().editorCalls.back(), std::string("getStringOnEditor=") + c.typed);
    EXPECT_TRUE(this->screen->m_bInputEnable) << "input back";
    EXPECT_EQ(std::string(PDM::m_sMyName.toCharArray()), c.stored);
    // The test does not call save itself, so the name on disk must come from the finish.
    EXPECT_EQ(this->savedName(), c.stored) << "saved at once";
    EXPECT_EQ(this->buttonLabel(), c.stored);
    // The next frame asks the editor nothing.
    this->host().editorCalls.clear();
    this->frame();
    EXPECT_TRUE(this->host().editorCalls.empty());
    bool shown = false;
    // Looks at the text actually drawn, which the label string checked above does not prove.
    for (const uitest::HostText& t : this->texts()) shown = shown || t.text == c.stored;
    EXPECT_TRUE(shown) << "the name on the button";
  }
}

TYPED_TEST(NameEntryTest, AFinishAtTheSecondAskOfTheOpeningFrameEndsAtOnce) {
  // Set by hand because openEditor would overwrite the answers with 1. With 2 at the first ask the
  // typing is not copied, hence no changeStringOnEditor in the expected calls.
  this->host().editorStates = {2, 2};
  this->host().editorFinal = "Mira";
  this->host().editorCalls.clear();
  this->tapFrame(100, 80);
  EXPECT_EQ(this->host().editorCalls, (Strings{"visibleEditor(1, Aki, 8)", "isStringOnEditor=2",
                                               "isStringOnEditor=2", "getStringOnEditor=Mira"}));
  EXPECT_EQ(std::string(PDM::m_sMyName.toCharArray()), "Mira");
  EXPECT_TRUE(this->screen->m_bInputEnable);
  // Input is back: the next tap on the name opens the editor again.
  this->openEditor("M");
  // The editor opening proves the tap was taken, and "Mira" in the call shows it starts from the
  // newly stored name.
  EXPECT_EQ(this->host().editorCalls.front(), "visibleEditor(1, Mira, 8)");
}

}  // namespace
}  // namespace towntest
