// The level's total grade: the pictures and plates of each case (language
// 0 and 1, the last level or not, extra mode) on both display types, its
// sound, the taps it ignores for 20 frames, the guild points, the white fade
// and the notices it opens at counter 20.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OptionData.h"
#include "menus/StateNewNotice.h"
#include "menus/StateTotalGrade.h"
#include "tests/menus/results/ResultsTestEnvironment.h"
#include "ui/StageSelectButton.h"

namespace resultstest {
namespace {

// One picture: its slot, destination and source.
struct Piece {
  // Positions and sizes are in units of the undoubled display, 480 by 320. The tables below fill
  // these fields by position, so their order matters.
  int slot, x, y, w, h, sx, sy;
};
using Pieces = std::vector<Piece>;

// The base class is a template parameter, so inherited members must be reached through this->, or
// the compiler does not look them up there.
template <class Test>
class TotalGradeTest : public Test {
 protected:
  // The globals and the language are set before the screen is constructed and initialized. The
  // default edition, 3, makes level 4 the last one.
  StateTotalGrade* start(int level, int language, bool extra = false, int edition = 3) {
    PDM::m_iVersion = edition;
    PDM::m_iBattleLevel = level;
    PDM::m_bExtraMode = extra;
    OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(language));
    // On a second call within a test, show replaces the screen before, which is then deleted, so a
    // pointer from an earlier start must not be used again.
    screen = this->show((new StateTotalGrade(0))->initialize());
    return screen;
  }
  // The textured rectangles of the last frame, by slot, as pieces.
  Pieces drawnPieces() {
    Pieces out;
    // Destinations are divided by the display's scale so that one table serves both display types.
    // Sources are compared unscaled.
    const int s = this->scale();
    for (int slot = 0; slot < 6; ++slot) {
      for (const menutest::Drawn& d : this->drawnFrom(screen->getGraphicsMC(), slot)) {
        out.push_back({slot, d.x / s, d.y / s, d.w / s, d.h / s, static_cast<int>(d.sx),
                       static_cast<int>(d.sy)});
      }
    }
    return out;
  }
  static bool same(const Piece& a, const Piece& b) {
    return a.slot == b.slot && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
           a.sx == b.sx && a.sy == b.sy;
  }
  static std::string describe(const Piece& p) {
    return "slot " + std::to_string(p.slot) + " (" + std::to_string(p.x) + ", " +
           std::to_string(p.y) + ", " + std::to_string(p.w) + ", " + std::to_string(p.h) +
           ") from (" + std::to_string(p.sx) + ", " + std::to_string(p.sy) + ")";
  }
  // The order of drawing is not compared. Equal counts catch a picture too many, and the search
  // names each one that is missing.
  void expectPieces(const Pieces& expected, const char* why) {
    const Pieces drawn = drawnPieces();
    Pieces pictures;  // without the background
    for (const Piece& p : drawn) {
      // Only a rectangle of slot 0 that fills the screen is dropped. The extra mode's 304 by 40
      // picture is also in slot 0 and has to stay in the comparison.
      if (!(p.slot == 0 && p.w == 480 && p.h == 320)) pictures.push_back(p);
    }
    EXPECT_EQ(pictures.size(), expected.size()) << why;
    for (const Piece& e : expected) {
      bool found = false;
      for (const Piece& p : pictures) found = found || same(p, e);
      EXPECT_TRUE(found) << why << ": " << describe(e);
    }
  }

  // Not owned here: the test's screen handling deletes it when another screen takes its place.
  StateTotalGrade* screen = nullptr;
};

using Displays = ::testing::Types<ResultsTest, ResultsTestDoubled>;
TYPED_TEST_SUITE(TotalGradeTest, Displays);

// The four quest plates of level 1 (quests 4 to 7, arenas 4 to 7 in the
// test's quest table): the arena's picture, then the quest's.
Pieces levelOnePlates(int y) {
  // The height is a parameter because the plates lie at 156 in the language 0 layout and at 112 in
  // the language 1 layout.
  Pieces plates;
  for (int i = 0; i < 4; ++i) {
    const int q = 4 + i;
    // The plates are 64 wide with gaps of 8, hence the step of 72. The sheet has eight cells to a
    // row, so quest 5 is taken from x 320. Arena and quest numbers are equal here and below 8, so
    // both stay in the first row of their block, at 136 and 216.
    plates.push_back({4, 96 + 72 * i, y, 64, 40, (q % 8) * 64, 136});
    plates.push_back({4, 96 + 72 * i, y, 64, 40, (q % 8) * 64, 216});
  }
  return plates;
}

// The first list is taken by value and extended as a copy, so the shared lists of a test stay
// unchanged.
Pieces plus(Pieces a, const Pieces& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TYPED_TEST(TotalGradeTest, ThePicturesOfEachCase) {
  struct Case {
    int level, language;
    bool extra;
    Pieces pieces;
    const char* why;
  };
  // The fourth entry is the cleared level's number, from cells 32 wide: source x is 112 + 32 *
  // level, giving 144 for level 1, 176 for the next level's number and 240 for level 4.
  const Pieces japanese = {{2, 0, 160, 480, 160, 0, 160},
                           {3, 0, 32, 480, 56, 0, 296},
                           {3, 80, 88, 128, 40, 0, 352},
                           {3, 208, 88, 32, 40, 144, 392},
                           {3, 256, 88, 144, 40, 128, 352}};
  const Pieces english = {{2, 0, 160, 480, 160, 0, 160}, {3, 0, 30, 480, 56, 0, 296}};
  // Language 3 shares the layout of language 0, and only language 1 has its own. In the last
  // level's plates the numbers pass 8 and move down a row of 40: arena 8 is taken from (0, 176),
  // and quest 17 from (64, 296), which is 216 + 2 * 40 down.
  const Case cases[] = {
      {1, LANGUAGE_JP, false,
       plus(plus(japanese, levelOnePlates(156)), {{3, 56, 224, 112, 40, 0, 392},
                                                  {3, 184, 224, 240, 40, 272, 352},
                                                  {3, 160, 264, 128, 40, 0, 352},
                                                  {3, 288, 264, 32, 40, 176, 392}}),
       "language 0, level 2 cleared, level 3 next"},
      {1, LANGUAGE_EN, false,
       plus(plus(english, levelOnePlates(112)), {{3, 14, 200, 256, 40, 150, 432},
                                                 {3, 278, 200, 128, 40, 0, 352},
                                                 {3, 410, 200, 32, 40, 144, 392},
                                                 {3, 446, 200, 18, 40, 494, 392},
                                                 {3, 18, 245, 90, 40, 410, 432},
                                                 {3, 112, 245, 314, 40, 150, 472},
                                                 {3, 430, 245, 32, 40, 368, 392}}),
       "language 1, level 2 cleared"},
      {4,
       LANGUAGE_FR,
       false,
       {{2, 0, 160, 480, 160, 0, 160},
        {3, 0, 32, 480, 56, 0, 296},
        {3, 80, 88, 128, 40, 0, 352},
        {3, 208, 88, 32, 40, 240, 392},
        {3, 256, 88, 144, 40, 128, 352},
        {3, 84, 203, 112, 48, 360, 0},
        {3, 204, 211, 192, 40, 152, 472},
        {5, 88, 260, 304, 56, 0, 321},
        // Level 5's plates: quests 16 to 19, arenas 7, 8, 0, 1.
        {4, 96, 156, 64, 40, 448, 136},
        {4, 96, 156, 64, 40, 0, 296},
        {4, 168, 156, 64, 40, 0, 176},
        {4, 168, 156, 64, 40, 64, 296},
        {4, 240, 156, 64, 40, 0, 136},
        {4, 240, 156, 64, 40, 128, 296},
        {4, 312, 156, 64, 40, 64, 136},
        {4, 312, 156, 64, 40, 192, 296}},
       "language 3, the edition's last level"},
      {4,
       LANGUAGE_EN,
       false,
       {{2, 0, 160, 480, 160, 0, 160},
        {3, 0, 30, 480, 56, 0, 296},
        {3, 14, 164, 256, 40, 150, 432},
        {3, 278, 164, 128, 40, 0, 352},
        {3, 410, 164, 32, 40, 240, 392},
        {3, 446, 164, 18, 40, 494, 392},
        {3, 84, 203, 112, 48, 360, 0},
        {3, 204, 211, 192, 40, 152, 472},
        {5, 88, 258, 304, 56, 0, 321},
        {4, 96, 112, 64, 40, 448, 136},
        {4, 96, 112, 64, 40, 0, 296},
        {4, 168, 112, 64, 40, 0, 176},
        {4, 168, 112, 64, 40, 64, 296},
        {4, 240, 112, 64, 40, 0, 136},
        {4, 240, 112, 64, 40, 128, 296},
        {4, 312, 112, 64, 40, 64, 136},
        {4, 312, 112, 64, 40, 192, 296}},
       "language 1, the last level"},
      {2,
       LANGUAGE_EN,
       true,
       {{2, 0, 160, 480, 160, 0, 160},
        {3, 0, 48, 480, 56, 0, 296},
        {4, 176, 156, 129, 40, 127, 176},
        // The plate's second layer has no source of its own: the sheet's
        // corner, which no cell takes, is clear.
        {4, 176, 156, 129, 40, 0, 0},
        {0, 88, 248, 304, 40, 0, 320}},
       "extra mode"},
  };
  for (const Case& c : cases) {
    this->start(c.level, c.language, c.extra);
    this->frames(6);
    this->expectPieces(c.pieces, c.why);
    // The dark band behind the plates.
    const std::vector<menutest::Drawn> fills = this->fills();
    ASSERT_FALSE(fills.empty()) << c.why;
    // The band reaches 8 units above and below the plates of 40, so it is 56 high and starts at
    // 104 for plates at 112, or at 148 for plates at 156. Extra mode keeps its plate at 156 in
    // language 1 too.
    const bool englishSingle = c.language == LANGUAGE_EN && !c.extra;
    EXPECT_EQ(fills[0].y, (englishSingle ? 104 : 148) * this->scale()) << c.why;
    EXPECT_EQ(fills[0].h, 56 * this->scale()) << c.why;
    EXPECT_EQ(fills[0].alpha(), 128) << c.why;
  }
}

// The last level depends on the edition: level 4 is the last in edition 3 but not in edition 4,
// and level 2 is the last in edition 1. Extra mode sounds 19 even at level 0.
TEST_F(ResultsTest, ALevelSoundsSeventeenTheLastLevelAndExtraModeNineteen) {
  struct Case {
    int level, edition;
    bool extra;
    Strings sounds;
  };
  const Case cases[] = {
      {1, 3, false, {"readSound(17, iphone_sk_s195, 4, 0)", "playSE(17, 0)"}},
      {4, 3, false, {"readSound(19, iphone_sk_s002, 4, 0)", "playSE(19, 0)"}},
      {2, 1, false, {"readSound(19, iphone_sk_s002, 4, 0)", "playSE(19, 0)"}},
      {4, 4, false, {"readSound(17, iphone_sk_s195, 4, 0)", "playSE(17, 0)"}},
      {0, 3, true, {"readSound(19, iphone_sk_s002, 4, 0)", "playSE(19, 0)"}},
  };
  for (const Case& c : cases) {
    PDM::m_iVersion = c.edition;
    PDM::m_iBattleLevel = c.level;
    PDM::m_bExtraMode = c.extra;
    PDM::m_bReadSE = true;
    // Empties the record first, so that the comparison sees only what is sounded from the
    // construction of this screen on.
    sound().take();
    show((new StateTotalGrade(0))->initialize());
    EXPECT_EQ(sound().take(), c.sounds) << "level " << c.level << " edition " << c.edition;
  }
}

TYPED_TEST(TotalGradeTest, TapsWaitTwentyFramesThenTheGuildPointsAndAWhiteFadeIntoTheNotices) {
  struct Case {
    int level, pointsBefore, pointsAfter;
  };
  // A level gives its index plus one in guild points: 10 + 6 = 16 for level 5. The total stops at
  // 9999, where 9995 + 6 would be 10001.
  for (const Case& c : {Case{0, 10, 11}, Case{5, 10, 16}, Case{5, 9995, 9999}}) {
    PDM::m_iGuildPoint = c.pointsBefore;
    // From the second case on, the current screen is the notice left by the case before, and the
    // new grade screen replaces it.
    StateTotalGrade* screen = this->start(c.level, LANGUAGE_EN, false, 4);
    this->frames(5);
    // The first 20 frames of the normal state take no tap.
    for (int k = 0; k < 20; ++k) this->tapFrame(240, 160);
    EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
    EXPECT_EQ(PDM::m_iGuildPoint, c.pointsBefore);
    // The 21st tap is the first one taken. The same frame starts the end state and adds the
    // points.
    this->tapFrame(240, 160);
    EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
    EXPECT_EQ(PDM::m_iGuildPoint, c.pointsAfter) << "level " << c.level;
    // White, 20 more a frame.
    ASSERT_FALSE(this->fills().empty());
    // The fade is the last fill drawn, over everything else, while the first fill is the band
    // behind the plates.
    const menutest::Drawn mask = this->fills().back();
    // The top byte is the alpha: 0x14 is 20, the first step of the fade, already drawn in the
    // frame of the tap.
    EXPECT_EQ(mask.color, 0x14ffffffu);
    // With the tap's own frame these 19 make 20 in which the grade screen is still current; the
    // next frame brings the notice.
    for (int k = 1; k < 20; ++k) this->frame();
    EXPECT_EQ(this->current(), screen);
    this->frame();
    // The cast gives null for any other kind of screen, and the assertion then ends the test
    // before the notice type is read.
    StateNewNotice* notice = dynamic_cast<StateNewNotice*>(this->current());
    ASSERT_NE(notice, nullptr) << "at counter 20";
    EXPECT_EQ(notice->m_eNoticeType, StateNewNotice::NOTICE_QUEST_LIST);
  }
}

}  // namespace
}  // namespace resultstest
