// The hunt's overlays: the pause button's box tested for all five touch
// points and the options screen named on the frame after the tap (and
// handed back by its Back), the advice of the continue dialog from the
// hunt's own generator, the training hints' cycle, the help text drawn
// into a bitmap and its page counts, the lesson driver's pieces, banItem
// and the judge mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/IGraphicsBitmap.h"
#include "engine/host/SKIF.h"
#include "hunt/ItemData.h"
#include "menus/StateBattleOptions.h"
#include "menus/StateReplayOptions.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/RunningHunt.h"
#include "ui/ImageString.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

// A bitmap that records what is drawn into it.
class RecordingBitmap : public IGraphicsBitmap {
 public:
  // One entry for each setColor or drawString call, in call order, so that a test can compare a
  // whole drawing sequence, colours and text together, with a single list.
  Lines calls;
  int getWidth() override { return 256; }
  int getHeight() override { return 256; }
  const void* getPixels() override { return nullptr; }
  void setColor(int r, int g, int b, int a) override {
    calls.push_back("colour " + std::to_string(r) + " " + std::to_string(g) + " " +
                    std::to_string(b) + " " + std::to_string(a));
  }
  // Both sizes are written without a null check, so code drawing into this bitmap has to pass two
  // real pointers.
  void drawString(String text, int x, int y, int* width, int* height) override {
    calls.push_back(std::string(text.toCharArray()) + " at " + std::to_string(x) + " " +
                    std::to_string(y));
    *width = 1;
    *height = 1;
  }
};

class HuntOverlays : public hunttest::RunningHunt {
 protected:
  // Gives an empty string for a slot that holds no ImageString, so a missing help line shows up as
  // a text mismatch instead of a null dereference.
  std::string helpLine(int i) {
    ImageString* line = hud()->m_helpLines[i];
    return line != nullptr ? line->m_sString.toCharArray() : "";
  }
  // A finger lands on the frame's first point and the frame runs.
  void touchAt(float x, float y, int id = 0) {
    // The press has to come before frame(), which takes the touch in and lets the hunt react to
    // it.
    press(x, y, id);
    frame();
  }
};

// Each case needs two frames: the first, with the finger down, raises both flags, and the second,
// after the lift, turns them into a successor. A touch at 72.9, 24.9 counts as inside while x = 73
// or y = 25 does not, as if coordinates were cut to whole numbers. The large display doubles the
// corner from 72, 24 to 144, 48.
TEST_F(HuntOverlays, ATapInTheBoxOpensTheOptionsOnTheNextFrame) {
  struct Case {
    const char* why;
    int displayType;
    float x, y;
    bool opens;
  };
  // clang-format off
  const Case cases[] = {
      {"the box's far corner",              0, 72.0f,  24.0f, true},
      {"just right of the box",             0, 73.0f,  10.0f, false},
      {"just below the box",                0, 10.0f,  25.0f, false},
      {"inside, a fraction past the edge",  0, 72.9f,  24.9f, true},
      {"the large display's corner",        1, 144.0f, 48.0f, true},
      {"the large display past the corner", 1, 145.0f, 48.0f, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    deleteHunt();
    // Set between deleting the old hunt and starting the new one, so that each hunt is made and
    // run under a single display type.
    SKIF::displayType = c.displayType;
    start();
    touchAt(c.x, c.y);
    EXPECT_EQ(hunt->m_bOpenMenu, c.opens) << c.why;
    EXPECT_EQ(hud()->m_bMenuPressed, c.opens) << c.why;
    EXPECT_EQ(successor(), nullptr) << "not in the frame of the tap: " << c.why;
    lift(c.x, c.y);
    frame();
    IGameState* next = successor();
    EXPECT_EQ(next != nullptr, c.opens) << c.why;
    if (next != nullptr) {
      EXPECT_NE(dynamic_cast<StateBattleOptions*>(next), nullptr) << c.why;
      EXPECT_TRUE(hunt->isProtect()) << "the options protect the hunt: " << c.why;
      // The test takes over the screen and deletes it without running its Back, so protection and
      // the stored next state are cleared by hand. Otherwise the hunt would go on naming a deleted
      // object.
      delete next;
      hunt->setProtect(false);
      hunt->resetNextState();
    }
  }
}

TEST_F(HuntOverlays, EveryTouchPointIsTested) {
  start();
  // Two fingers stay down outside the box while the third lands on it, so a check that looked at
  // the first one or two points alone would miss the tap.
  press(300.0f, 200.0f, 0);
  press(400.0f, 200.0f, 1);
  frame();
  EXPECT_FALSE(hunt->m_bOpenMenu);
  press(20.0f, 10.0f, 2);  // a third finger, on the box
  frame();
  EXPECT_TRUE(hunt->m_bOpenMenu);
  frame();
  IGameState* next = successor();
  ASSERT_NE(next, nullptr);
  delete next;
  hunt->setProtect(false);
  hunt->resetNextState();
}

TEST_F(HuntOverlays, NoMenuInCoopOrOutsideTheRunningFight) {
  struct Case {
    const char* why;
    // A plain function pointer is enough here because the lambdas below capture nothing.
    void (*set)(StateAction*);
  };
  const Case cases[] = {
      {"co-op", [](StateAction* h) { h->m_bMultiPlay = true; }},
      {"lost", [](StateAction* h) { h->m_bLose = true; }},
      {"reviving", [](StateAction* h) { h->m_bRevive = true; }},
      {"cleared", [](StateAction* h) { h->m_bClear = true; }},
      {"before the fight", [](StateAction* h) { h->m_monster->m_bSlot30Flag = 0; }},
  };
  for (const Case& c : cases) {
    deleteHunt();
    start();
    c.set(hunt);
    // checkOpenMenu() is called directly and the touches are updated by hand, so no other part of
    // a frame can alter the state the case has just set.
    hunt->checkOpenMenu();
    press(10.0f, 10.0f);
    touches()->update();
    hunt->checkOpenMenu();
    EXPECT_FALSE(hunt->m_bOpenMenu) << c.why;
    // The second half of the case: the flag is forced up as though a tap had already been
    // accepted, and the blocked state must still keep the options from being named.
    hunt->m_bOpenMenu = true;
    hunt->checkOpenMenu();
    EXPECT_EQ(successor(), nullptr) << c.why;
    lift(10.0f, 10.0f);
    touches()->update();
  }
}

TEST_F(HuntOverlays, AReplayOpensItsOwnOptionsAndTheirBackHandsTheHuntBack) {
  PDM::m_bReplay = true;
  start();
  tap(10.0f, 10.0f);
  frame();
  // The cast gives null both when no successor is named and when it is some other screen, so the
  // assertion covers both before the menu is used.
  auto* menu = dynamic_cast<StateReplayOptions*>(successor());
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(hunt->isProtect());
  // Back lowers the open flag, the button's pressed flag and the protection, and names the same
  // hunt as the menu's next state, so play resumes instead of a new hunt being made.
  menu->BackState();
  EXPECT_FALSE(hunt->m_bOpenMenu);
  EXPECT_FALSE(hud()->m_bMenuPressed);
  EXPECT_FALSE(hunt->isProtect());
  EXPECT_EQ(menu->getNextState(), hunt);
  // The hunt still names the menu as its successor, so that reference is dropped before the menu
  // is deleted.
  hunt->resetNextState();
  delete menu;
}

TEST_F(HuntOverlays, TheAdviceComesFromTheHuntsGeneratorAndAvoidsTheLastPage) {
  start();
  for (int round = 0; round < 40; ++round) {
    const int last = hunt->m_iLastAdvice;
    // A copy of the generator predicts the sequence. It is moved on by one draw, then both are
    // asked for their next number: equal numbers mean the dialog drew once. That comparison itself
    // consumes a draw from the hunt's generator, so each round advances it by two.
    Random expected = *hunt->m_random;
    expected.nextS32();  // one draw a dialog
    hunt->initContinueHelp();
    const int page = hunt->m_iLastAdvice;
    EXPECT_EQ(hunt->m_random->nextS32(), expected.nextS32()) << "one draw of the hunt's sequence";
    ASSERT_GE(page, 0);
    ASSERT_LE(page, 2);
    EXPECT_EQ(hunt->m_iHelpIndex, page);
    // The rule depends on the page shown last, so these three lines cover the pages 0 to 2. If the
    // first round starts from another value, the range checks above are all that apply to it.
    if (last == 0) EXPECT_EQ(page, 1) << "after page 0 always page 1";
    if (last == 1) EXPECT_NE(page, 1) << "after page 1, page 0 or 2";
    if (last == 2) EXPECT_NE(page, 2) << "after page 2, page 0 or 1";
    // The indices of m_sAdvice are the monster number, the page and the line within the page.
    EXPECT_EQ(helpLine(0), hunt->m_sAdvice[0][page][0].toCharArray());
    EXPECT_EQ(helpLine(2), hunt->m_sAdvice[0][page][2].toCharArray());
  }
}

TEST_F(HuntOverlays, TheAdviceIsTheHuntsMonsterAndAnOutOfRangeNumberIsMonsterZero) {
  start();
  hunt->setMonsterType(static_cast<eMonsterType>(21));
  hunt->initContinueHelp();
  EXPECT_EQ(helpLine(0), std::string("※ここに各モンスター攻略の"))
      << "monsters 20 to 25: the placeholder";
  // A number above the range and one below it both fall back to monster 0, and the dialog then
  // shows that monster's text for whichever page was drawn.
  hunt->setMonsterType(static_cast<eMonsterType>(99));
  EXPECT_EQ(hunt->m_iMonsterType, 0);
  hunt->setMonsterType(static_cast<eMonsterType>(-3));
  EXPECT_EQ(hunt->m_iMonsterType, 0);
  hunt->initContinueHelp();
  EXPECT_EQ(helpLine(1), hunt->m_sAdvice[0][hunt->m_iLastAdvice][1].toCharArray());
}

TEST_F(HuntOverlays, ATrainingHuntCyclesItsTenHints) {
  PDM::m_bTutorialFlag = true;
  start();
  ASSERT_TRUE(hunt->m_bTutorial);
  // Eleven dialogs are one more than the ten hints, so the last pass, 10 % 10 = 0, proves the
  // wrap.
  for (int dialog = 0; dialog < 11; ++dialog) {
    hunt->initContinueHelp();
    EXPECT_EQ(helpLine(0), hunt->m_sTrainingHelp[dialog % 10][0].toCharArray()) << dialog;
  }
  // In training the index is already the next hint to show, 11 % 10 = 1, whereas in the advice
  // dialog it equals the page on screen.
  EXPECT_EQ(hunt->m_iHelpIndex, 1) << "the eleventh showed hint 0 again";
}

TEST_F(HuntOverlays, TheGameOverHelpAndTheHelpTextOfABitmap) {
  start();
  hunt->initGameOverHelp();
  EXPECT_EQ(helpLine(0), std::string("※ここにゲームオーバー時の"));
  RecordingBitmap bitmap;
  // Each line is drawn twice, the shadow first so that the text covers it, and the lines are 24
  // pixels apart: 256, 280, 304. The colour passed in applies to the first two lines; the third
  // comes out white.
  hunt->setHelpText(&bitmap, 12, 2, "one", "two", "three", 10, 20, 30);
  // Row 2 starts at 240; a black shadow a pixel right of and below each line.
  EXPECT_EQ(bitmap.calls, (Lines{"colour 0 0 0 255", "one at 9 257", "colour 10 20 30 255",
                                 "one at 8 256", "colour 0 0 0 255", "two at 9 281",
                                 "colour 10 20 30 255", "two at 8 280", "colour 0 0 0 255",
                                 "three at 9 305", "colour 255 255 255 255", "three at 8 304"}));
  EXPECT_EQ(hunt->m_iHelpPageCount[12], 2);
  // Only entries 0 to 54 exist.
  const std::vector<int> before(hunt->m_iHelpPageCount, hunt->m_iHelpPageCount + 55);
  hunt->setHelpText(&bitmap, 55, 3, "a", "b", "c", 0, 0, 0);
  hunt->setHelpText(&bitmap, -1, 3, "a", "b", "c", 0, 0, 0);
  EXPECT_EQ(std::vector<int>(hunt->m_iHelpPageCount, hunt->m_iHelpPageCount + 55), before);
  hunt->setHelpText(nullptr, 54, 4, "a", "b", "c", 0, 0, 0);
  EXPECT_EQ(hunt->m_iHelpPageCount[54], 4) << "without a bitmap only the count";
}

TEST_F(HuntOverlays, TheLessonMessagePagesAndEnds) {
  start();
  hunt->m_iHelpPageCount[3] = 1;  // lesson 3 has a second page
  hud()->m_iHelpLesson = 3;
  hud()->m_iHelpPage = 0;
  // The touch manager follows a new touch with a trail from the update
  // after the one that takes it in; the next counts its first frame.
  press(200.0f, 200.0f);
  touches()->update();
  EXPECT_FALSE(hunt->checkTrainingTouch());
  touches()->update();
  // These 29 calls leave the state at 0. The 30th, below, moves it to 1 but still returns false,
  // so a touch can act from the 31st call on.
  for (int f = 0; f < 29; ++f) EXPECT_FALSE(hunt->checkTrainingMessage()) << f;
  EXPECT_EQ(hunt->m_iMessageState, 0);
  EXPECT_FALSE(hunt->checkTrainingMessage()) << "taps are ignored for 30 frames";
  EXPECT_EQ(hunt->m_iMessageState, 1);
  EXPECT_TRUE(hunt->checkTrainingTouch());
  // The stored count is the number of further pages: with 1, page 0 advances to page 1, and the
  // next call finds page 1 equal to the count and finishes.
  EXPECT_FALSE(hunt->checkTrainingMessage()) << "a page more";
  EXPECT_EQ(hud()->m_iHelpPage, 1);
  EXPECT_TRUE(hunt->checkTrainingMessage()) << "the last page finishes the message";
  EXPECT_EQ(hunt->m_iMessageState, 0);
  // A lesson outside the 55 counts has no further page.
  hunt->m_iMessageState = 1;
  // Setting the state straight to 1 skips the 30 waiting frames. Both 60 and -2 are tried because
  // the lesson number can miss the table at either end.
  hud()->m_iHelpLesson = 60;
  EXPECT_TRUE(hunt->checkTrainingMessage());
  hunt->m_iMessageState = 1;
  hud()->m_iHelpLesson = -2;
  EXPECT_TRUE(hunt->checkTrainingMessage());
  // One more update and the same finger, still down, no longer counts as a new touch, so holding
  // it cannot page through a message.
  touches()->update();
  EXPECT_FALSE(hunt->checkTrainingTouch()) << "the touch began a frame ago";

  hunt->m_iMessageState = 0;
  for (int call = 1; call <= 5; ++call) EXPECT_FALSE(hunt->checkTrainingNext()) << call;
  EXPECT_TRUE(hunt->checkTrainingNext()) << "true on the sixth call";
}

TEST_F(HuntOverlays, TheLessonDriverWatchesButStartsNoLesson) {
  start();
  hud()->m_iGuard = 1;
  hud()->m_bGuard = true;
  // A stale value left up on purpose, to show that the start of a guard clears it.
  hunt->m_bLessonGuardSeen = true;
  hunt->exeTraining();
  EXPECT_TRUE(hunt->m_bLessonGuard);
  EXPECT_FALSE(hunt->m_bLessonGuardSeen) << "a new guard is watched afresh";
  EXPECT_EQ(hunt->m_iGuardFrame, 1) << "and counted from its first frame";
  hunt->exeTraining();
  EXPECT_EQ(hunt->m_iGuardFrame, 2) << "until it is seen broken";
  // The break is read from the player, while the guard itself is read from the hunt's display
  // object, so the test has to set both.
  own()->m_bGuardBroken = 1;
  hunt->exeTraining();
  EXPECT_TRUE(hunt->m_bLessonGuardSeen);
  hud()->m_bGuard = false;
  hunt->exeTraining();
  EXPECT_FALSE(hunt->m_bLessonGuard);
  EXPECT_EQ(hunt->m_iGuardFrame, 0);
  // Losing the hunt ends a lesson's pause, so that the game is not left waiting on it.
  hunt->m_bLose = true;
  hunt->m_bLessonPause = true;
  hunt->exeTraining();
  EXPECT_FALSE(hunt->m_bLessonPause);
  EXPECT_EQ(hunt->m_iLesson, -1) << "initTraining stores nothing";
}

TEST_F(HuntOverlays, BanItemEmptiesThePouch) {
  start();
  // The counts start above zero so that the zeros afterwards must come from banItem(), which also
  // has to clear the player's separate have-item flag.
  for (ItemData* item : hunt->m_itemData) item->m_iCount = 3;
  own()->setHaveItem(true);
  hunt->banItem();
  for (ItemData* item : hunt->m_itemData) EXPECT_EQ(item->m_iCount, 0);
  EXPECT_FALSE(own()->isHaveItem());
}

TEST_F(HuntOverlays, TheJudgeMark) {
  start();
  GraphicsMC* g = hunt->getGraphicsMC();
  auto judge = [&]() {
    // The record is emptied before each drawing, so the result holds this call's rectangles alone.
    mceTest_resetRecord();
    g->drawBegin();
    hunt->drawJudge();
    g->drawEnd();
    std::vector<int> out;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      if (r->kind == MCE_REC_DRAW_RECT) {
        // Each rectangle becomes five numbers: x, y, width, height and the top byte of its colour,
        // the alpha. An empty list therefore means nothing was drawn, and a second rectangle would
        // make the comparison fail.
        out.insert(out.end(), {r->rect.x, r->rect.y, r->rect.w, r->rect.h,
                               static_cast<int>(r->rect.color >> 24)});
      }
    }
    return out;
  };
  own()->m_iJudgeAlpha = 0x1C8;  // the low byte is drawn
  own()->m_iJudgePos = 10;
  own()->m_iJudgeHeight = 5;  // h = 53, y = 160 - 26
  own()->m_bDrawJudge = 0;
  EXPECT_EQ(judge(), std::vector<int>{}) << "not shown";
  own()->m_bDrawJudge = 1;
  own()->m_bSuccess = 1;
  // A success is 192 wide and a miss 96, yet both are centred on the same x: 154 + 96 = 250 and
  // 202 + 48 = 250.
  EXPECT_EQ(judge(), (std::vector<int>{154, 134, 192, 53, 0xC8}));
  own()->m_bSuccess = 0;
  EXPECT_EQ(judge(), (std::vector<int>{202, 134, 96, 53, 0xC8}));
  // C++ division gives -3 / 2 = -1, hence y = 161; rounding down would give 162. The negative
  // height is still passed on to the drawing.
  own()->m_iJudgeHeight = -51;  // h = -3: y = 160 - (-1), truncated toward zero
  EXPECT_EQ(judge(), (std::vector<int>{202, 161, 96, -3, 0xC8}));
}

}  // namespace
