// The in-hunt result screen: its states frame by frame with the tally's
// sounds and the new best, the grade stamps with their rings and the total
// flash, the whole picture per language and quest kind, and a co-op hunt,
// which never shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hud/HudTestEnvironment.h"

namespace {

using hudtest::HudTest;

std::string sprite(int x, int y, int w, int h, int slot, int u, int v, int sw, int sh,
                   unsigned a = 255, int blend = 1) {
  return hudtest::rect(x, y, w, h, slot, u, v, sw, sh, 255, 255, 255, a, blend, 0);
}
std::string scoreDigit(int d, int x, int y) {
  return sprite(x, y, 24, 32, 35, 24 * d, 160, 24, 32);
}

class HudResult : public HudTest {
 protected:
  void showTally(int best = 500) {
    PlayerDataManager::setStageBestScore(PlayerDataManager::m_iBattleMonsterID, best);
    hud->setScore(1234, 0, 56, 9876543);
    hud->setGrade(0, 1, 2, 3, 4);
    hud->showResult();
  }
  // Steps the screen alone, as the hunt's clear sequence does.
  int step(int count) {
    int over = 0;
    for (int i = 0; i < count; ++i) over = hud->motion_result();
    return over;
  }
  std::vector<std::string> resultFrame() {
    mceTest_resetRecord();
    hud->drawResult();
    return drawn();
  }
};

TEST_F(HudResult, StepsThroughEveryStateAndEndsOnItsFourHundredAndFiftySecondFrame) {
  showTally();
  EXPECT_EQ(hud->m_iResultSlide1, 480);
  EXPECT_EQ(hud->m_iBestScore, 500);
  struct Mark {
    int frames;  // since the last mark
    int state;
    int counter;
    const char* what;
  };
  // 26 frames to slide in (alpha 255 after 26), 30 for each of the first
  // three parts, 90 for the fourth, 10 of pause, 16 for the closing slide,
  // 120 before the total's stamp settles, then 100.
  const Mark marks[] = {
      {25, 0, 0, "still sliding: alpha 250"},
      {1, 1, 0, "slide 0 and alpha 255"},
      {10, 1, 10, "part 0 shown"},
      {20, 2, 0, "part 1 next"},
      {30, 3, 0, ""},
      {30, 4, 0, ""},
      {90, 9, 10, "the total"},
      {10, 10, 0, "the pause over"},
      {16, 11, 0, "the closing sprite in"},
      {120, 12, 0, ""},
      {99, 12, 99, "not over yet"},
  };
  for (const Mark& m : marks) {
    EXPECT_EQ(step(m.frames), 0) << m.what;
    EXPECT_EQ(hud->m_iResultState, m.state) << m.what;
    EXPECT_EQ(hud->m_iResultCounter, m.counter) << m.what;
  }
  EXPECT_EQ(step(1), 1) << "over from the frame the counter reaches 100";
  EXPECT_EQ(step(1), 1) << "and stays over on its last picture";

  EXPECT_EQ(hud->m_iShowScore[3], 9876543);
  EXPECT_EQ(hud->m_iTotalScore, 1234 + 0 + 56 + 9876543);
  EXPECT_TRUE(hud->m_bNewBest);
  EXPECT_EQ(hud->m_iBestScore, hud->m_iTotalScore);
  // Four parts, the total, the new best; the total's stamp lands with 34.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"sound se 32 0", "sound se 32 0", "sound se 32 0",
                                                "sound se 32 0", "sound se 32 0", "sound se 32 0",
                                                "sound se 34 0"}));
}

TEST_F(HudResult, ATotalEqualToTheBestIsNoNewBest) {
  showTally(1234 + 56 + 9876543);
  step(452);
  EXPECT_FALSE(hud->m_bNewBest);
  EXPECT_EQ(sounds().size(), 6u) << "no sound for a best that was not beaten";
}

TEST_F(HudResult, GradeStampsLandWithTwoRingsAndTheTotalFlashes) {
  showTally();
  step(26 + 10);  // part 0 and its stamp on this frame: one stamp step at once
  const SKActionUI::GradeStamp& s = hud->m_gradeStamp[0];
  EXPECT_TRUE(s.shown);
  EXPECT_EQ(s.scale, 2.7f);
  step(7);  // 0.9000003 is not below 0.9, 0.6000003 is
  EXPECT_EQ(s.state, 1);
  step(1);
  EXPECT_EQ(s.state, 1) << "0.9000003 is not yet 1.0";
  step(1);
  EXPECT_EQ(s.state, 2);
  EXPECT_EQ(s.scale, 1.0f);
  const SKActionUI::ResultRing& first = hud->m_resultRing[0][0];
  EXPECT_TRUE(first.on);
  EXPECT_EQ(first.scale, 1.2f) << "a ring steps the frame it starts";
  EXPECT_EQ(first.alpha, 235);
  EXPECT_FALSE(hud->m_resultRing[0][1].on);
  step(2);
  EXPECT_TRUE(hud->m_resultRing[0][1].on) << "the second ring two frames later";
  EXPECT_EQ(s.state, 3);
  step(9);
  EXPECT_TRUE(first.on);
  EXPECT_EQ(first.alpha, 15) << "255 less 12 steps of 20";
  step(1);
  EXPECT_FALSE(first.on);
  EXPECT_FALSE(hud->m_bTotalFlash) << "only the total's stamp flashes";

  // The total: state 11 begins after frame 232 (26 + 3 x 30 + 90 + 10 +
  // 16); stamp 4 shows on its 30th frame (262) and lands nine frames later,
  // starting the flash after that frame's flash step: 0, then 100, 200,
  // 255, 155, 55 and off. 57 frames have run so far.
  step(271 - 57);
  ASSERT_EQ(hud->m_iResultState, 11);
  EXPECT_EQ(hud->m_iResultCounter, 39);
  EXPECT_EQ(hud->m_gradeStamp[4].state, 2);
  EXPECT_TRUE(hud->m_bTotalFlash);
  std::vector<int> flash = {hud->m_iTotalFlashAlpha};
  for (int f = 0; f < 6; ++f) {
    step(1);
    flash.push_back(hud->m_bTotalFlash ? hud->m_iTotalFlashAlpha : -1);
  }
  EXPECT_EQ(flash, (std::vector<int>{0, 100, 200, 255, 155, 55, -1}));
}

TEST_F(HudResult, TheLastPictureInEnglishWithATwoDigitQuest) {
  OptionData::getInstance()->setLanguage(LANGUAGE_EN);
  PlayerDataManager::m_iBattleMonsterID = 12;  // quest 13
  showTally();
  step(452);
  const std::vector<std::string> expected = {
      sprite(0, 0, 480, 120, 36, 0, 0, 480, 160),    // background
      sprite(0, 0, 112, 48, 35, 216, 0, 112, 48),    // title, 112 wide in English
      sprite(110, 6, 32, 40, 35, 368, 112, 32, 40),  // "1"
      sprite(128, 6, 32, 40, 35, 432, 112, 32, 40),  // "3"
      sprite(204, 0, 120, 48, 35, 0, 112, 120, 48),  // the word after a two-digit number
      sprite(8, 80, 152, 32, 35, 0, 432, 152, 32),   // first label, 152 wide
      sprite(152, 80, 112, 32, 35, 152, 48, 112, 32), scoreDigit(4, 410, 80),
      scoreDigit(3, 388, 80), scoreDigit(2, 366, 80), scoreDigit(1, 344, 80),
      sprite(8, 112, 96, 32, 35, 264, 48, 96, 32), sprite(96, 112, 112, 32, 35, 152, 48, 112, 32),
      scoreDigit(0, 410, 112),  // 0 draws one digit
      sprite(8, 144, 88, 32, 35, 320, 80, 88, 32), sprite(96, 144, 112, 32, 35, 152, 48, 112, 32),
      scoreDigit(6, 410, 144), scoreDigit(5, 388, 144), sprite(8, 176, 104, 32, 35, 0, 80, 104, 32),
      sprite(112, 176, 112, 32, 35, 152, 48, 112, 32),
      // 9876543: the last six digits only.
      scoreDigit(3, 410, 176), scoreDigit(4, 388, 176), scoreDigit(5, 366, 176),
      scoreDigit(6, 344, 176), scoreDigit(7, 322, 176), scoreDigit(8, 300, 176),
      sprite(8, 240, 104, 32, 35, 360, 48, 104, 32),  // total: 9877833
      scoreDigit(3, 254, 240), scoreDigit(3, 232, 240), scoreDigit(8, 210, 240),
      scoreDigit(7, 188, 240), scoreDigit(7, 166, 240), scoreDigit(8, 144, 240),
      sprite(8, 280, 48, 32, 35, 464, 48, 48, 32),  // best, then the total label
      sprite(56, 280, 104, 32, 35, 360, 48, 104, 32), scoreDigit(3, 254, 280),
      scoreDigit(3, 232, 280), scoreDigit(8, 210, 280), scoreDigit(7, 188, 280),
      scoreDigit(7, 166, 280), scoreDigit(8, 144, 280),
      sprite(282, 272, 120, 48, 35, 120, 112, 120, 48),  // closing
      sprite(448, 80, 24, 32, 35, 0, 464, 24, 32),       // grades 0 to 3
      sprite(448, 112, 24, 32, 35, 24, 464, 24, 32), sprite(448, 144, 24, 32, 35, 48, 464, 24, 32),
      sprite(448, 176, 24, 32, 35, 72, 464, 24, 32),
      sprite(376, 224, 96, 104, 35, 384, 192, 96, 104),  // the total's grade 4
  };
  EXPECT_EQ(resultFrame(), expected);
}

TEST_F(HudResult, TitlesAndLabelsByLanguageAndQuestKind) {
  struct Case {
    int language;
    int quest;
    bool extra;
    std::vector<std::string> title;  // the draws before the first label
    std::string label;
    std::string filler;
  };
  const Case cases[] = {
      {0,
       3,
       false,
       {sprite(0, 0, 112, 48, 35, 216, 0, 112, 48), sprite(110, 6, 32, 40, 35, 464, 112, 32, 40),
        sprite(192, 0, 120, 48, 35, 0, 112, 120, 48)},
       sprite(8, 80, 112, 32, 35, 0, 48, 112, 32),
       sprite(112, 80, 112, 32, 35, 152, 48, 112, 32)},
      {2,
       8,
       false,
       {sprite(0, 0, 144, 48, 35, 360, 0, 144, 48), sprite(142, 6, 32, 40, 35, 464, 152, 32, 40),
        sprite(192, 0, 120, 48, 35, 0, 112, 120, 48)},
       sprite(8, 80, 152, 32, 35, 0, 432, 152, 32),
       sprite(152, 80, 112, 32, 35, 152, 48, 112, 32)},
      // Extra quest 13: level 13 / 4 + 1 = 4, dash, quest 13 mod 4 + 1 = 2.
      {1,
       13,
       true,
       {sprite(2, 6, 48, 40, 39, 112, 376, 48, 40), sprite(50, 6, 32, 40, 39, 240, 416, 32, 40),
        sprite(82, 6, 32, 40, 39, 272, 456, 32, 40), sprite(112, 6, 32, 40, 39, 176, 416, 32, 40)},
       sprite(8, 80, 152, 32, 35, 0, 432, 152, 32),
       sprite(152, 80, 112, 32, 35, 152, 48, 112, 32)},
  };
  for (const Case& c : cases) {
    OptionData::getInstance()->setLanguage(c.language);
    PlayerDataManager::m_iBattleMonsterID = c.quest;
    PlayerDataManager::m_bExtraMode = c.extra;
    hud->initialize();  // the digits' sheet is chosen here
    showTally();
    step(452);
    const std::vector<std::string> frame = resultFrame();
    ASSERT_GT(frame.size(), c.title.size() + 3);
    const std::vector<std::string> title(frame.begin() + 1, frame.begin() + 1 + c.title.size());
    EXPECT_EQ(title, c.title) << "language " << c.language << " quest " << c.quest;
    EXPECT_EQ(frame[1 + c.title.size()], c.label) << "language " << c.language;
    EXPECT_EQ(frame[2 + c.title.size()], c.filler) << "language " << c.language;
  }
  PlayerDataManager::m_bExtraMode = false;
}

TEST_F(HudResult, StampsScaleAboutTheirPlaceAndGradesOutsideTheLettersDrawNothing) {
  showTally();
  hud->setGrade(5, -1, 2, 3, 4);
  step(26 + 10 + 30 + 30);  // stamps 0, 1, 2 shown; stamp 2 on this frame, at 2.7
  const std::vector<std::string> frame = resultFrame();
  std::vector<std::string> stamps;
  for (const std::string& line : frame) {
    if (line.find(" src ") != std::string::npos && line.find(",464 24x32") != std::string::npos) {
      stamps.push_back(line);
    }
  }
  // int(24 x 2.7) = 64 and int(32 x 2.7) = 86, about (448, 144): (428, 117).
  EXPECT_EQ(stamps, (std::vector<std::string>{sprite(428, 117, 64, 86, 35, 48, 464, 24, 32)}))
      << "grades 5 and -1 draw no letter and no ring";
}

TEST_F(HudResult, ACoopHuntEndsItAtOnceAndDrawsNothing) {
  hud->m_bCoop = true;
  showTally();
  EXPECT_EQ(hud->motion_result(), 1);
  EXPECT_EQ(hud->m_iResultState, 0);
  EXPECT_TRUE(resultFrame().empty());
  hud->m_bCoop = false;
  EXPECT_FALSE(resultFrame().empty());
}

TEST_F(HudResult, HiddenUntilShownAndSteppedByTheHudsFrameToo) {
  EXPECT_EQ(hud->motion_result(), 0);
  EXPECT_TRUE(resultFrame().empty());
  showTally();
  frames(26);  // the HUD's own frame steps it as well
  EXPECT_EQ(hud->m_iResultState, 1);
}

}  // namespace
