// The ending with the host's clock scripted loop by loop: the loop of each
// of its 27 steps (the time, not the frames, decides), one step a frame
// after a slow one, the pages with their pictures, headings and lines, a
// pause through PauseEngine and RestartEngine that stops the clock until a
// touch, the skip button and its looks, the music (6, once) and its stop,
// and the developer's running time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OptionData.h"
#include "engine/host/HostEntry.h"
#include "menus/StateEnding.h"
#include "menus/StateTotalGrade.h"
#include "tests/menus/results/ResultsTestEnvironment.h"
#include "ui/NormalButton.h"

namespace resultstest {
namespace {

constexpr int64_t kStart = 5000000;  // the host's clock when the credits are made

template <class Test>
class EndingTest : public Test {
 protected:
  StateEnding* start(int edition = 3, int level = 4) {
    PDM::m_iVersion = edition;
    PDM::m_iBattleLevel = level;
    PDM::m_iEndingViewFlag = 1;
    this->setHostClock(kStart);
    ending = this->show((new StateEnding(0))->initialize());
    return ending;
  }
  // One loop and draw with the host's clock at the start plus ms.
  void frameAt(int64_t ms) {
    this->setHostClock(kStart + ms);
    this->frame();
  }
  // The time of step s's entry, in milliseconds.
  static int64_t entry(int s) { return 10 * static_cast<int64_t>(StateEnding::kStepTime[s]); }
  // Page p shown (its step fired) and faded in, the clock held there.
  void showPage(int page) {
    const int step = page == 0 ? 0 : 2 * page;
    for (int k = 0; k <= step; ++k) frameAt(entry(step) + 10);
    this->frames(25);
    ASSERT_EQ(ending->m_iPage, page);
  }
  bool drew(int slot, int x, int y, int w, int h, float sx, float sy) {
    const int s = this->scale();
    for (const menutest::Drawn& d : this->drawnFrom(ending->getGraphicsMC(), slot)) {
      if (d.x == x * s && d.y == y * s && d.w == w * s && d.h == h * s && d.sx == sx &&
          d.sy == sy) {
        return true;
      }
    }
    return false;
  }
  // The host's texts of the frame with their places.
  std::vector<std::string> placedTexts() {
    std::vector<std::string> out;
    for (const uitest::HostText& t : this->texts()) {
      out.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y));
    }
    return out;
  }

  StateEnding* ending = nullptr;
};

using Displays = ::testing::Types<ResultsTest, ResultsTestDoubled>;
TYPED_TEST_SUITE(EndingTest, Displays);

TYPED_TEST(EndingTest, EachStepFiresInTheLoopItsTimePasses) {
  this->start();
  for (int s = 0; s < StateEnding::kStepCount; ++s) {
    this->frameAt(this->entry(s));
    ASSERT_EQ(this->ending->m_iStep, s) << "at step " << s << "'s time exactly: not yet";
    this->frameAt(this->entry(s) + 10);
    if (s == StateEnding::kLastStep) break;
    ASSERT_EQ(this->ending->m_iStep, s + 1) << "step " << s;
    // Pages: 0 at step 0, then one at each even step.
    const int page = s < 2 ? 0 : s / 2;
    EXPECT_EQ(this->ending->m_iPage, page) << "step " << s;
  }
  // The last step (99.00 s) ends the credits: the level's total grade.
  EXPECT_NE(dynamic_cast<StateTotalGrade*>(this->current()), nullptr);
  const Strings sounds = this->sound().take();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stopBGM()"), sounds.end());
}

TEST_F(ResultsTest, AfterASlowFrameTheStepsCatchUpOneAFrameEachWithItsFade) {
  setHostClock(kStart);
  PDM::m_bReadSE = true;  // the menu sounds loaded long before
  sound().take();
  StateEnding* ending = show((new StateEnding(0))->initialize());
  EXPECT_EQ(sound().take(), (Strings{"readSound(6, iphone_sk_b14, 4, 0)", "playBGM(6, 0)"}))
      << "music 6, played once";
  // The clock jumps to 99.5 s: one step a frame.
  setHostClock(kStart + 99500);
  for (int k = 1; k <= StateEnding::kLastStep; ++k) {
    frame();
    ASSERT_EQ(ending->m_iStep, k);
    // The step just taken, and one frame of its own fade: a fade-in rises
    // by 1 / frames from nothing, a fade-out falls by 1 / (frames - 1) from
    // full; steps 1, 2 and 25 take 24 frames, the others 12.
    const int taken = k - 1;
    const float frames = taken == 1 || taken == 2 || taken == 25 ? 24.0f : 12.0f;
    const bool fadeOut = taken == 1 || taken == 25 || taken % 2 == 1;
    const float expected = fadeOut ? 1.0f - 1.0f / (frames - 1.0f) : 1.0f / frames;
    EXPECT_FLOAT_EQ(ending->m_pPicture->m_fAlpha, expected) << "step " << taken;
    EXPECT_FLOAT_EQ(ending->m_pLine[0]->m_fAlpha, expected) << "step " << taken;
  }
  frame();
  EXPECT_NE(dynamic_cast<StateTotalGrade*>(current()), nullptr);
}

TYPED_TEST(EndingTest, ThePagesPicturesHeadingsAndLines) {
  struct Case {
    int page, edition;
    // The picture: slot, destination, source.
    int slot, x, y, w, h, sx, sy;
    std::vector<std::vector<int>> headings;  // source y, x, y
    Strings texts;                           // "text@x,y"
  };
  auto line = [this](int id, int x, int y) {
    return this->text(id) + "@" + std::to_string(x) + "," + std::to_string(y);
  };
  const Case cases[] = {
      {0, 3, 1, 0, 108, 480, 104, 0, 408, {}, {}},
      {1, 3, 1, 256, 92, 208, 136, 0, 0, {{0, 0, 56}}, {line(1595, 128, 88)}},
      {2,
       3,
       1,
       16,
       92,
       208,
       136,
       208,
       0,
       {{24, 224, 56}, {48, 224, 152}},
       {line(1602, 352, 88), line(1616, 352, 184)}},
      {3,
       3,
       1,
       256,
       92,
       208,
       136,
       0,
       136,
       {{72, 0, 56}},
       {line(1596, 128, 88), line(1603, 128, 112), line(1604, 128, 136), line(1610, 128, 160),
        line(1611, 128, 184), line(1605, 128, 208), line(1606, 128, 232), line(1607, 128, 256),
        line(1608, 128, 280)}},
      {6, 3, 2, -80, 0, 480, 320, 0, 0, {{144, 224, 56}}, {line(1599, 352, 88)}},
      {8,
       3,
       4,
       -80,
       0,
       480,
       320,
       0,
       0,
       {{216, 224, 56}, {240, 224, 128}},
       {line(1621, 352, 88), line(1622, 352, 160), line(1623, 352, 184)}},
      {8,
       4,
       4,
       -80,
       0,
       480,
       320,
       0,
       0,
       {{216, 224, 56}, {240, 224, 128}},
       {line(1621, 352, 88), line(1622, 352, 160), line(1623, 352, 184), line(1624, 352, 256)}},
      {9, 3, 5, 80, 0, 480, 320, 0, 0, {{264, 0, 56}, {288, 0, 260}}, {line(1600, 128, 88)}},
      {10, 3, 5, 0, 0, 0, 0, 0, 0, {}, {line(1625, 240, 168)}},
      {11, 3, 6, 112, 96, 256, 128, 0, 0, {}, {line(1626, 240, 240), line(1627, 240, 264)}},
      {12, 3, 7, 35, 120, 410, 80, 0, 88, {}, {}},
  };
  for (const Case& c : cases) {
    this->start(c.edition);
    this->showPage(c.page);
    this->frame();
    EXPECT_TRUE(this->drew(c.slot, c.x, c.y, c.w, c.h, c.sx, c.sy)) << "page " << c.page;
    // The headings (the lines' clear sprites draw from slot 0 too, from an
    // empty source).
    size_t headings = 0;
    for (const menutest::Drawn& d : this->drawnFrom(this->ending->getGraphicsMC(), 0)) {
      if (d.sw > 0) ++headings;
    }
    EXPECT_EQ(headings, c.headings.size()) << "page " << c.page;
    for (const std::vector<int>& h : c.headings) {
      EXPECT_TRUE(this->drew(0, h[1], h[2], 256, 24, 0, static_cast<float>(h[0])))
          << "page " << c.page << ": the heading of row " << h[0];
    }
    Strings texts = this->placedTexts();
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const std::string& t) { return t[0] == '@'; }),
                texts.end());
    EXPECT_EQ(texts, c.texts) << "page " << c.page;
  }
}

TYPED_TEST(EndingTest, APauseStopsTheClockUntilATouch) {
  this->start();
  this->frameAt(10);  // step 0
  this->frameAt(5000);
  this->sound().take();
  Pause();
  Restart();
  EXPECT_EQ(this->sound().take(), Strings{"pause()"});
  EXPECT_TRUE(this->ending->m_bPaused);
  // A minute passes on the host's clock: nothing moves without a touch.
  for (int k = 0; k < 3; ++k) this->frameAt(65000 + k);
  EXPECT_EQ(this->ending->m_iStep, 1);
  EXPECT_EQ(this->sound().take(), Strings{});
  // The touch resumes the sound and takes the pause out of the time: step 1
  // (6.00 s) comes 1.00 s after it, as it would have before the pause.
  this->touchBegin(240, 160);
  this->frameAt(70000);
  this->touchEnd(240, 160);
  EXPECT_EQ(this->sound().take(), Strings{"resume()"});
  EXPECT_FALSE(this->ending->m_bPaused);
  this->frameAt(71000);
  EXPECT_EQ(this->ending->m_iStep, 1);
  this->frameAt(71010);
  EXPECT_EQ(this->ending->m_iStep, 2);
}

TYPED_TEST(EndingTest, TheSkipButtonEndsTheCreditsFiveFramesAfterTheTap) {
  struct Case {
    int language;
    float sx, sy;
  };
  for (const Case& c : {Case{LANGUAGE_EN, 400, 360}, Case{LANGUAGE_FR, 456, 360},
                        Case{LANGUAGE_SP, 456, 376}, Case{LANGUAGE_JP, 400, 360}}) {
    OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(c.language));
    this->start();
    for (int k = 0; k < 6; ++k) this->frameAt(10 * k + 10);
    EXPECT_TRUE(this->drew(8, 420, 4, 56, 16, c.sx, c.sy)) << "language " << c.language;
    this->sound().take();
    // A tap in the button's margin, 24 below it.
    this->touchBegin(430, 40);
    this->frameAt(100);
    this->touchEnd(430, 40);
    EXPECT_TRUE(this->ending->m_pRetButton->IsDecideState());
    for (int k = 1; k < 5; ++k) this->frameAt(100 + 10 * k);
    EXPECT_EQ(this->current(), this->ending);
    this->frameAt(150);
    EXPECT_NE(dynamic_cast<StateTotalGrade*>(this->current()), nullptr);
    const Strings sounds = this->sound().take();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0], "stopBGM()") << "the music stops; the skip has no sound of its own";
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "playSE(11, 0)"), sounds.end());
  }
}

TEST_F(ResultsTest, TheMonstersOfTheLastLevelAndTheDevelopersRunningTime) {
  struct Case {
    int level, first;
  };
  for (const Case& c : {Case{1, 9}, Case{2, 9}, Case{3, 13}, Case{5, 21}}) {
    PDM::m_iBattleLevel = c.level;
    StateEnding* ending = show((new StateEnding(0))->initialize());
    for (int k = 0; k < 4; ++k) {
      char name[40];
      std::snprintf(name, sizeof name, "skarnh/Texture/enemy%02d-L.mct", c.first + k);
      EXPECT_EQ(
          ending->getGraphicsMC()->isLoadedTextureTable(name, ending->getResourceFileSystem()),
          2 + k)
          << name;
    }
  }
  PDM::setDebugFlag(DEBUG_FLAG_ENDING_TIME, true);
  setHostClock(kStart);
  show((new StateEnding(0))->initialize());
  setHostClock(kStart + 12345);
  frame();
  const Strings texts = textStrings();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1234"), texts.end());
}

}  // namespace
}  // namespace resultstest
