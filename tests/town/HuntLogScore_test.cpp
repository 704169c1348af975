// The hunting record from save files: the number of record pages by
// edition, cleared levels and the two last quests; the rows of a page
// (names, scores, clear counts, grade cells), the total and the page line;
// the seven-frame turn of the record arrows, frame by frame, with its wrap
// at both ends; the seventh page of edition 4.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/town/HuntLogTestEnvironment.h"
#include "town/StateHuntLogScore.h"
#include "ui/ImageString.h"
#include "ui/NormalButton.h"

namespace huntlogtest {
namespace {

using menutest::MenuTest;
using menutest::MenuTestDoubled;

std::map<int, int> allLevels() { return {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}; }

// Edition 3, levels 0 and 1 cleared (three record pages). Quest 0 cleared 3
// times (12850, B), quest 1 never, quest 2 once (9000, S), quest 3 twice
// (11000, D), quest 4 once (15000, A).
SaveFixture recordHunter() {
  SaveFixture save;
  save.number("PDM_VERSION", 3)
      .ints("PDM_LEVEL_CLEARNUM", 6, {{0, 2}, {1, 1}})
      .ints("PDM_STAGE_CLEARNUM", 26, {{0, 3}, {2, 1}, {3, 2}, {4, 1}})
      .ints("PDM_STAGE_BESTSCORE", 26, {{0, 12850}, {2, 9000}, {3, 11000}, {4, 15000}})
      .ints("PDM_STAGE_BESTGRADE", 26, {{0, 3}, {2, 5}, {3, 1}, {4, 4}});
  return save;
}

std::string hostText(const uitest::HostText& t) {
  return t.text + " @" + std::to_string(t.x) + "," + std::to_string(t.y) + " h" +
         std::to_string(t.horizontal) + " v" + std::to_string(t.vertical) + " s" +
         std::to_string(t.size) + " a" + std::to_string(t.alpha);
}

template <class Display>
class RecordTest : public HuntLogTest<Display> {
 protected:
  StateHuntLogScore* openRecord(int startFrames = 6) {
    page = this->open(new StateHuntLogScore(), startFrames);
    return page;
  }
  // The texts of the frame after the page's title, as "text @x,y h v s a".
  Strings lines() const {
    Strings out;
    for (std::size_t k = 1; k < this->texts().size(); ++k)
      out.push_back(hostText(this->texts()[k]));
    return out;
  }
  std::string pageLine() const {
    return page->m_pLine[StateHuntLogScore::LINE_PAGE]->m_sString.toCharArray();
  }
  void tapLeft() { this->tapFrame(32 + 12, 140 + 24); }
  void tapRight() { this->tapFrame(424 + 12, 140 + 24); }
  // The window plate of the frame (the window sheet's cell at (0, 0)).
  Drawn windowPlate() const {
    const std::vector<Drawn> found = this->cells(page->getGraphicsMC(), 2, 0, 0);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? Drawn{} : found[0];
  }
  // The host text that stands at the line's place, or none.
  const uitest::HostText* textAt(int line) const {
    const ImageString* l = page->m_pLine[line];
    for (const uitest::HostText& t : this->texts()) {
      if (t.text == l->m_sString.toCharArray()) return &t;
    }
    return nullptr;
  }

  StateHuntLogScore* page = nullptr;
};

using Displays = ::testing::Types<MenuTest, MenuTestDoubled>;
TYPED_TEST_SUITE(RecordTest, Displays);

TYPED_TEST(RecordTest, TheRecordPageCountByEditionClearedLevelsAndTheLastTwoQuests) {
  struct Case {
    int edition;
    std::map<int, int> levels;
    std::map<int, int> quests;
    int pages;
    const char* why;
  };
  const Case cases[] = {
      {1, allLevels(), {}, 3, "edition 1 shows three levels"},
      {2, allLevels(), {}, 4, "edition 2 four"},
      {3, allLevels(), {}, 5, "edition 3 five"},
      {4, allLevels(), {}, 6, "edition 4 six while quests 24 and 25 were never cleared"},
      {4, allLevels(), {{24, 1}}, 7, "quest 24 cleared adds the seventh"},
      {4, allLevels(), {{25, 2}}, 7, "so does quest 25"},
      {4, {{0, 1}, {1, 1}}, {{24, 1}}, 3, "the first level never cleared is the last page"},
      {3, {}, {}, 1, "nothing cleared: level 0 alone"},
      {3, {{0, 1}, {1, 1}, {2, 1}, {4, 1}}, {}, 4, "level 3 never cleared ends it"},
      {0, allLevels(), {}, 3, "another edition counts as edition 1"},
      {5, allLevels(), {{24, 1}}, 3, "so does one above 4"},
  };
  for (const Case& c : cases) {
    SaveFixture save;
    save.number("PDM_VERSION", c.edition)
        .ints("PDM_LEVEL_CLEARNUM", 6, c.levels)
        .ints("PDM_STAGE_CLEARNUM", 26, c.quests);
    this->loadSave(save);
    EXPECT_EQ(StateHuntLogScore::recordPageCount(), c.pages) << c.why;
  }
  // On the page: the page line and, with more than one page, the arrows.
  this->loadSave(SaveFixture()
                     .number("PDM_VERSION", 4)
                     .ints("PDM_LEVEL_CLEARNUM", 6, allLevels())
                     .ints("PDM_STAGE_CLEARNUM", 26, {{25, 1}}));
  this->openRecord();
  EXPECT_EQ(this->pageLine(), "1/7");
  EXPECT_NE(this->page->m_pScoreL, nullptr);
}

TYPED_TEST(RecordTest, APageShowsItsLevelsFourQuestsTheTotalAndThePage) {
  this->loadSave(recordHunter());
  this->openRecord();
  ASSERT_FALSE(this->texts().empty());
  EXPECT_EQ(this->texts()[0].text, "Hunting Record");
  // Headings and rows at their places (font 14, top-aligned); a quest never
  // cleared shows "？？？", 0 pts and 0 hunted; the total of every best
  // score, 12850 + 9000 + 11000 + 15000, and the page line stand below.
  EXPECT_EQ(this->lines(), (Strings{
                               "Monster @78,92 h1 v1 s14 a255",
                               "Quillbeak @78,124 h1 v1 s14 a255",
                               "？？？ @78,156 h1 v1 s14 a255",
                               "Shellwarden @78,188 h1 v1 s14 a255",
                               "Palewyrm @78,220 h1 v1 s14 a255",
                               "Score @264,92 h0 v1 s14 a255",
                               "12850 pts @312,124 h2 v1 s14 a255",
                               "0 pts @312,156 h2 v1 s14 a255",
                               "9000 pts @312,188 h2 v1 s14 a255",
                               "11000 pts @312,220 h2 v1 s14 a255",
                               "Number Hunted @408,92 h2 v1 s14 a255",
                               "3 @408,124 h2 v1 s14 a255",
                               "0 @408,156 h2 v1 s14 a255",
                               "1 @408,188 h2 v1 s14 a255",
                               "2 @408,220 h2 v1 s14 a255",
                               "Total Score @70,270 h1 v1 s14 a255",
                               "47850 pts @312,270 h2 v1 s14 a255",
                               "1/3 @408,270 h2 v1 s14 a255",
                           }));
}

TYPED_TEST(RecordTest, TheGradeCellsTheirPlatesAndTheSeparator) {
  this->loadSave(recordHunter());
  StateHuntLogScore* page = this->openRecord();
  GraphicsMC* g = page->getGraphicsMC();
  const int s = this->s();
  // Grade g from (288 - 24 g, 376): B, none, S, D down the rows.
  const int grades[4] = {3, 0, 5, 1};
  for (int row = 0; row < 4; ++row) {
    const std::vector<Drawn> cell = this->cells(g, 3, 288 - 24 * grades[row], 376);
    ASSERT_EQ(cell.size(), 1u) << row;
    EXPECT_EQ(cell[0].x, 328 * s);
    EXPECT_EQ(cell[0].y, (114 + 32 * row) * s) << row;
    EXPECT_EQ(cell[0].w, 24 * s);
    EXPECT_EQ(cell[0].h, 32 * s);
    EXPECT_EQ(cell[0].sw, 24);
    EXPECT_EQ(cell[0].sh, 32);
  }
  // The window, the total's plate and the page's plate from the window sheet.
  struct Plate {
    int sx, sy, x, y, w, h;
  };
  const Plate plates[] = {
      {0, 0, 56, 80, 368, 168}, {192, 168, 56, 260, 272, 32}, {368, 0, 360, 260, 64, 32}};
  for (const Plate& p : plates) {
    const std::vector<Drawn> found = this->cells(g, 2, p.sx, p.sy);
    ASSERT_EQ(found.size(), 1u) << p.sx;
    EXPECT_EQ(found[0].x, p.x * s);
    EXPECT_EQ(found[0].y, p.y * s);
    EXPECT_EQ(found[0].w, p.w * s);
    EXPECT_EQ(found[0].h, p.h * s);
    EXPECT_EQ(found[0].sw, p.w);
  }
  // The separator: a white line under the headings.
  bool separator = false;
  for (const Drawn& f : this->fills()) {
    if (f.x == 72 * s && f.y == 114 * s && f.w == 336 * s && f.h == 1 * s) {
      separator = true;
      EXPECT_EQ(f.color, 0xffffffffu);
    }
  }
  EXPECT_TRUE(separator);
  // The record arrows at the sides.
  const std::vector<Drawn> left = this->cells(g, 1, 400, 312);
  const std::vector<Drawn> right = this->cells(g, 1, 448, 312);
  ASSERT_EQ(left.size(), 1u);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(left[0].y, 140 * s);
  EXPECT_EQ(right[0].y, 140 * s);
  EXPECT_EQ(left[0].h, 48 * s);
}

TYPED_TEST(RecordTest, AGradeADamagedSaveHoldsOutsideTheGradesShowsTheEmptyCell) {
  this->loadSave(SaveFixture()
                     .number("PDM_VERSION", 3)
                     .ints("PDM_LEVEL_CLEARNUM", 6, {{0, 1}})
                     .ints("PDM_STAGE_CLEARNUM", 26, {{0, 1}, {1, 1}, {2, 1}, {3, 1}})
                     .ints("PDM_STAGE_BESTGRADE", 26, {{0, 9}, {1, -2}, {2, 6}, {3, 5}}));
  StateHuntLogScore* page = this->openRecord();
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 3, 288, 376).size(), 3u);
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 3, 168, 376).size(), 1u) << "grade 5 is S";
}

TYPED_TEST(RecordTest, ATurnTakesSevenFramesOutThenTheNewPageIn) {
  this->loadSave(recordHunter());
  StateHuntLogScore* page = this->openRecord();
  this->frame();
  this->sound().take();
  const int s = this->s();
  // Out to the right over three frames (48 units: 6, 18, 42 after the first),
  // fading; the next page comes in from the left at counter 3 (-48, then -24,
  // -12, -6) and rests at counter 6.
  struct Step {
    int offset, alpha;
    const char* page;
  };
  const Step steps[7] = {{0, 255, "1/3"},  {6, 127, "1/3"},   {18, 0, "1/3"}, {-48, 0, "2/3"},
                         {-24, 85, "2/3"}, {-12, 170, "2/3"}, {0, 255, "2/3"}};
  for (int c = 0; c < 7; ++c) {
    if (c == 0) {
      this->tapRight();
      EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
    } else if (c == 2) {
      // Taps meanwhile go nowhere: neither arrow starts another turn.
      this->tapLeft();
      EXPECT_EQ(this->sound().take(), Strings{});
    } else {
      this->frame();
    }
    EXPECT_EQ(page->m_iAnimationCount, c == 6 ? 0 : c + 1) << c;
    EXPECT_EQ(this->pageLine(), steps[c].page) << c;
    const Drawn plate = this->windowPlate();
    EXPECT_EQ(plate.x, (56 + steps[c].offset) * s) << c;
    EXPECT_EQ(plate.alpha(), steps[c].alpha) << c;
    const uitest::HostText* heading = this->textAt(StateHuntLogScore::LINE_MONSTER_HEADING);
    ASSERT_NE(heading, nullptr) << c;
    EXPECT_EQ(heading->x, 78 + steps[c].offset) << c;
    EXPECT_EQ(heading->alpha, steps[c].alpha) << c;
    // The totals stay where they are.
    const uitest::HostText* total = this->textAt(StateHuntLogScore::LINE_TOTAL);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, 312);
    EXPECT_EQ(total->alpha, 255);
  }
  EXPECT_TRUE(page->m_pScoreR->IsNormalState());
  EXPECT_TRUE(page->m_pScoreL->IsNormalState());
  // Page 2 holds quests 4 to 7: quest 4 cleared, the rest never.
  this->frame();
  EXPECT_EQ(this->textsSaying("Rockling").size(), 1u);
  EXPECT_EQ(this->textsSaying("？？？").size(), 3u);
  EXPECT_EQ(this->textsSaying("15000 pts").size(), 1u);
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 3, 288 - 24 * 4, 376).size(), 1u) << "A";
  EXPECT_EQ(this->sound().take(), Strings{}) << "the turn plays one sound";
}

TYPED_TEST(RecordTest, TurningWrapsAtBothEnds) {
  this->loadSave(recordHunter());
  this->openRecord();
  this->frame();
  this->tapLeft();
  this->frames(6);
  EXPECT_EQ(this->pageLine(), "3/3") << "left from the first page shows the last";
  this->tapRight();
  this->frames(6);
  EXPECT_EQ(this->pageLine(), "1/3") << "right from the last shows the first";
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(8, 0)"}));
}

TYPED_TEST(RecordTest, WithNothingClearedThereIsOnePageAndNoArrow) {
  this->loadSave(SaveFixture().number("PDM_VERSION", 3));
  StateHuntLogScore* page = this->openRecord();
  EXPECT_EQ(this->pageLine(), "1/1");
  EXPECT_EQ(page->m_pScoreL, nullptr);
  EXPECT_EQ(page->m_pScoreR, nullptr);
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 1, 400, 312).size(), 0u);
  EXPECT_EQ(this->textsSaying("？？？").size(), 4u) << "level 0's four quests";
  EXPECT_EQ(this->textsSaying("0 pts").size(), 5u) << "four rows and the total";
  EXPECT_EQ(this->cells(page->getGraphicsMC(), 3, 288, 376).size(), 4u);
  // A tap where the arrows would be does nothing.
  this->tapFrame(424 + 12, 140 + 24);
  EXPECT_EQ(this->sound().take(), Strings{});
}

TYPED_TEST(RecordTest, TheSeventhPageOfEdition4HoldsTheLastTwoQuestsOnly) {
  this->loadSave(SaveFixture()
                     .number("PDM_VERSION", 4)
                     .ints("PDM_LEVEL_CLEARNUM", 6, allLevels())
                     .ints("PDM_STAGE_CLEARNUM", 26, {{24, 2}})
                     .ints("PDM_STAGE_BESTSCORE", 26, {{24, 8000}, {25, 0}})
                     .ints("PDM_STAGE_BESTGRADE", 26, {{24, 2}}));
  StateHuntLogScore* page = this->openRecord();
  this->frame();
  this->tapLeft();
  this->frames(6);
  ASSERT_EQ(this->pageLine(), "7/7");
  EXPECT_EQ(page->m_pLine[1]->m_sString, String(TestFixture::text(24).c_str()));
  EXPECT_STREQ(page->m_pLine[2]->m_sString.toCharArray(), "？？？");
  EXPECT_STREQ(page->m_pLine[7]->m_sString.toCharArray(), "0 pts");
  for (int line : {3, 4, 8, 9, 13, 14}) {
    EXPECT_EQ(page->m_pLine[line]->m_sString.length(), 0)
        << "rows 2 and 3 stay empty: line " << line;
  }
  EXPECT_EQ(page->m_pGrade[0]->m_iClipX, 288 - 48);
  for (int row : {2, 3}) {
    EXPECT_EQ(page->m_pGrade[row]->m_iClipW, 0) << row;
    EXPECT_EQ(page->m_pGrade[row]->m_iClipH, 0) << row;
  }
  // Quest 24's score, which is also the total, and its clear count.
  EXPECT_EQ(this->textsSaying("8000 pts").size(), 2u);
  EXPECT_EQ(this->textsSaying("2").size(), 1u);
}

}  // namespace
}  // namespace huntlogtest
