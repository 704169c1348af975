// The sound test against a recording sound manager whose loop times,
// offsets and effect state the tests choose: the values and their labels,
// the six buttons' calls, the wraps, the held arrows' steps, the cue names,
// Back's calls, and the listener the screen lends the sound manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "side/StateMenuSoundDebug.h"
#include "tests/side/SideTestEnvironment.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace sidetest {
namespace {

using SD = StateMenuSoundDebug;

template <class Display>
class SoundDebug : public SideTestBase<Display> {
 protected:
  SD* start() {
    // Music 1's loop time and offsets as the sound manager keeps them.
    this->sound().loopTimes[0] = 1.5f;
    this->sound().offsets[0] = 10;
    this->sound().offsets[1] = 20;
    screen = this->show((new SD(0))->initialize());
    this->frames(6);
    this->sound().take();
    return screen;
  }
  // A tap on button i (two a row from (240, 80), 50 apart).
  void tapButton(int i) { this->tapFrame((i % 2 == 0 ? 240 : 340) + 40, 80 + 50 * (i / 2) + 12); }
  std::string label(int param) { return screen->m_pValueLabel[param]->m_sString.toCharArray(); }
  // A touch held on a value label for a frame makes it the edited one.
  void choose(int param) {
    const int x[SD::PARAM_COUNT] = {60, 60, 100, 100, 100, 280, 280};
    const int y[SD::PARAM_COUNT] = {80, 200, 120, 232, 264, 232, 264};
    this->tapFrame(x[param] + 50, y[param] + 12);
  }
  // The arrow held for `frames` frames, then lifted.
  void hold(bool right, int frames) {
    NormalButton* arrow = right ? screen->m_pSwitchR : screen->m_pSwitchL;
    const int x = arrow->m_iDrawX + 12, y = arrow->m_iDrawY + 24;
    this->touchBegin(x, y);
    this->frames(frames);
    this->touchEnd(x, y);
    this->frame();
  }

  SD* screen = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(SoundDebug, Displays);

TYPED_TEST(SoundDebug, TheValuesStartFromTheSoundManagerWithTheArrowsBesideTheMusic) {
  SD* screen = this->start();
  EXPECT_EQ(screen->m_sTitle, String("SOUND DEBUG"));
  const Strings labels = {"BGM 1", "SE 1", "Loop 1500", "pos x 0", "pos z 0", "開始10", "終了20"};
  for (int p = 0; p < SD::PARAM_COUNT; ++p) {
    EXPECT_EQ(this->label(p), labels[p]) << p;
    EXPECT_TRUE(screen->m_pValueLabel[p]->IsSelectState()) << p;
  }
  EXPECT_EQ(screen->m_pSwitchL->m_iDrawX, 30);
  EXPECT_EQ(screen->m_pSwitchL->m_iDrawY, 68);
  EXPECT_EQ(screen->m_pSwitchR->m_iDrawX, 164);
  const Strings buttons = {"ALL PLAY", "STOP", "intro", "loop", "PLAY", "STOP"};
  for (int i = 0; i < SD::kButtonCount; ++i) {
    EXPECT_EQ(std::string(screen->getMenuButton(i)->m_sString.toCharArray()), buttons[i]);
    EXPECT_EQ(screen->getMenuButton(i)->m_iDrawX, i % 2 == 0 ? 240 : 340);
    EXPECT_EQ(screen->getMenuButton(i)->m_iDrawY, 80 + 50 * (i / 2));
  }
  // Choosing a value moves the arrows beside it.
  struct Place {
    int param, left, right, y;
  };
  const Place places[] = {{1, 30, 164, 188}, {2, 70, 204, 108},  {3, 70, 204, 220},
                          {4, 70, 204, 252}, {5, 250, 384, 220}, {6, 250, 384, 252},
                          {0, 30, 164, 68}};
  for (const Place& p : places) {
    this->choose(p.param);
    EXPECT_EQ(screen->m_iParam, p.param);
    EXPECT_EQ(screen->m_pSwitchL->m_iDrawX, p.left) << p.param;
    EXPECT_EQ(screen->m_pSwitchR->m_iDrawX, p.right) << p.param;
    EXPECT_EQ(screen->m_pSwitchL->m_iDrawY, p.y) << p.param;
  }
  EXPECT_EQ(this->sound().take(), Strings{}) << "choosing is silent";
}

TYPED_TEST(SoundDebug, EachButtonCallsTheSoundManagerAndActsAgainOnEveryTap) {
  struct Case {
    const char* what;
    int button;
    bool playingSE;
    int effectLoad;
    Strings calls;
  };
  // Music 5 (slot index passed as it stands: 1, 999 + 5, -5, 5 - 1), its
  // loop of 2,500 ms and offsets 10 and 20; effect 42 at (30, 0, -20).
  const Case cases[] = {
      {"ALL PLAY",
       0,
       true,
       0,
       {"stopBGM()", "setLoopTimeOffset(2.5, 5)", "readSound(1, iphone_sk_b05, 4, 10, 20, 0)",
        "pushBGM(1, 1)"}},
      {"STOP", 1, true, 0, {"stopBGM()"}},
      {"intro",
       2,
       true,
       0,
       {"stopBGM()", "readSound(1004, iphone_sk_b05, 4, 10, 20, 0)", "playBGM(4, 0)"}},
      {"loop",
       3,
       true,
       0,
       {"stopBGM()", "readSound(-5, iphone_sk_b05, 4, 10, 20, 0)", "pushBGM(4, 1)"}},
      {"PLAY, an effect playing", 4, true, 0, {"setLisner(0, 0, 0)", "playSE3D(0, 0, 30, 0, -20)"}},
      {"PLAY, loaded first",
       4,
       false,
       0,
       {"readSound(0, iphone_sk_s042, 4, 0)", "setLisner(0, 0, 0)", "playSE3D(0, 0, 30, 0, -20)"}},
      {"PLAY, the load failing", 4, false, 3, {"readSound(0, iphone_sk_s042, 4, 0)"}},
      {"the effects' STOP", 5, true, 0, {}},
  };
  for (const Case& c : cases) {
    SD* screen = this->start();
    screen->m_iBgmNumber = 5;
    screen->m_iSeNumber = 42;
    screen->m_iLoopTime = 2500;
    screen->m_iPosX = 30;
    screen->m_iPosZ = -20;
    this->sound().playingSE = c.playingSE;
    this->sound().effectLoadAnswer = c.effectLoad;
    // The first tap selects (button 0 is selected already), silently.
    if (c.button != 0) this->tapButton(c.button);
    EXPECT_EQ(this->sound().take(), Strings{}) << c.what;
    this->tapButton(c.button);
    EXPECT_EQ(this->sound().take(), c.calls) << c.what;
    EXPECT_TRUE(screen->getMenuButton(c.button)->IsSelectState()) << c.what;
    this->tapButton(c.button);
    EXPECT_EQ(this->sound().take(), c.calls) << c.what << ", again";
    EXPECT_EQ(this->current(), screen);
  }
}

TYPED_TEST(SoundDebug, TheNumbersWrapAndTheMusicsValuesFollowIt) {
  SD* screen = this->start();
  // Music 5's offsets are 8 and 9, its loop time the sound manager's slot 4.
  this->sound().offsets[8] = 111;
  this->sound().offsets[9] = 222;
  this->sound().loopTimes[4] = 0.75f;
  this->hold(false, 1);
  EXPECT_EQ(this->label(SD::PARAM_BGM), "BGM 23");
  this->hold(true, 1);
  EXPECT_EQ(this->label(SD::PARAM_BGM), "BGM 1");
  for (int k = 0; k < 4; ++k) this->hold(true, 1);
  EXPECT_EQ(this->label(SD::PARAM_BGM), "BGM 5");
  EXPECT_EQ(this->label(SD::PARAM_START_OFFSET), "開始111");
  EXPECT_EQ(this->label(SD::PARAM_END_OFFSET), "終了222");
  EXPECT_EQ(this->label(SD::PARAM_LOOP_TIME), "Loop 750");
  screen->m_iBgmNumber = 23;
  this->hold(true, 1);
  EXPECT_EQ(screen->m_iBgmNumber, 1);
  this->choose(SD::PARAM_SE);
  this->hold(false, 1);
  EXPECT_EQ(this->label(SD::PARAM_SE), "SE 275");
  this->hold(true, 1);
  EXPECT_EQ(this->label(SD::PARAM_SE), "SE 1");
  EXPECT_EQ(this->sound().take(), Strings{}) << "the numbers alone call nothing";
}

TYPED_TEST(SoundDebug, EditingTheLoopAndTheOffsetsHandsThemToTheSoundManager) {
  SD* screen = this->start();
  screen->m_iBgmNumber = 3;
  this->choose(SD::PARAM_LOOP_TIME);
  this->hold(true, 1);
  EXPECT_EQ(this->label(SD::PARAM_LOOP_TIME), "Loop 1501");
  this->choose(SD::PARAM_START_OFFSET);
  this->hold(false, 1);
  this->choose(SD::PARAM_END_OFFSET);
  this->hold(true, 1);
  EXPECT_EQ(this->label(SD::PARAM_START_OFFSET), "開始9");
  EXPECT_EQ(this->label(SD::PARAM_END_OFFSET), "終了21");
  EXPECT_EQ(this->sound().take(),
            (Strings{"setLoopTimeOffset(1.501, 2)", "setOffset(4, 9)", "setOffset(5, 21)"}));
  this->choose(SD::PARAM_POS_Z);
  this->hold(false, 1);
  EXPECT_EQ(this->label(SD::PARAM_POS_Z), "pos z -1");
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(SoundDebug, AHeldArrowStepsFasterTheLongerItIsHeld) {
  SD* screen = this->start();
  this->choose(SD::PARAM_POS_X);
  // The value after each frame held: 1 at once, nothing to the 15th, then
  // 1, 10, 100 and 1000 a frame from the 16th, 51st, 101st and 151st.
  struct Mark {
    int frame, value;
  };
  const Mark marks[] = {{1, 1},     {2, 1},     {15, 1},     {16, 2},     {50, 36},    {51, 46},
                        {100, 536}, {101, 636}, {150, 5536}, {151, 6536}, {200, 55536}};
  NormalButton* arrow = screen->m_pSwitchR;
  const int x = arrow->m_iDrawX + 12, y = arrow->m_iDrawY + 24;
  this->touchBegin(x, y);
  int frame = 0;
  for (const Mark& m : marks) {
    while (frame < m.frame) {
      this->frame();
      ++frame;
    }
    EXPECT_EQ(screen->m_iPosX, m.value) << "frame " << m.frame;
  }
  this->touchEnd(x, y);
  this->frame();
  EXPECT_EQ(screen->m_iHoldFrames, 0);
  // Held again, it starts over with a single step.
  this->hold(false, 2);
  EXPECT_EQ(screen->m_iPosX, 55535);
  EXPECT_EQ(this->label(SD::PARAM_POS_X), "pos x 55535");
}

TYPED_TEST(SoundDebug, BackStartsTheMenuMusicAndForgetsTheListener) {
  this->start();
  this->tapButton(4);
  this->tapButton(4);  // PLAY: the listener lent to the sound manager
  EXPECT_NE(this->sound().listener(), nullptr);
  this->sound().take();
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(4);
  EXPECT_EQ(this->sound().take(), Strings{});
  this->frame();
  // Back's four calls; the main menu leaves the music playing; the screen
  // gone, its listener with it.
  EXPECT_EQ(this->sound().take(), (Strings{"stopBGM()", "setLoopTimeOffset(1.5, 1)",
                                           "readSound(1, iphone_sk_b01, 4, 10, 20, 0)",
                                           "pushBGM(1, 1)", "setLisner(none)"}));
  EXPECT_EQ(this->sound().listener(), nullptr);
  ASSERT_EQ(this->current()->getClassID(), 6);
  EXPECT_EQ(static_cast<StateMenuBase*>(this->current())->m_iSelectIndex, 0);
}

TEST(SoundDebugNames, TheCueNamesPadTheirNumbers) {
  struct Case {
    int number;
    const char* music;
    const char* effect;
  };
  const Case cases[] = {
      {1, "iphone_sk_b01", "iphone_sk_s001"},    {5, "iphone_sk_b05", "iphone_sk_s005"},
      {7, "iphone_sk_b07", "iphone_sk_s007"},    {10, "iphone_sk_b10", "iphone_sk_s010"},
      {23, "iphone_sk_b23", "iphone_sk_s023"},   {42, "iphone_sk_b42", "iphone_sk_s042"},
      {99, "iphone_sk_b99", "iphone_sk_s099"},   {100, "iphone_sk_b100", "iphone_sk_s100"},
      {195, "iphone_sk_b195", "iphone_sk_s195"}, {275, "iphone_sk_b275", "iphone_sk_s275"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(SD::CreateBGMName(c.number).toCharArray(), c.music) << c.number;
    EXPECT_STREQ(SD::CreateSEName(c.number).toCharArray(), c.effect) << c.number;
  }
}

}  // namespace
}  // namespace sidetest
