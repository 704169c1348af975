// The quest list from save files, frame by frame on both display types:
// the rows by edition and clears, the locks and grades, the fixed and the
// scrolled layouts and their bounds, the taps on quests and rows with their
// sounds, the list opening on the last hunt, the EX button, the level
// modes, and a co-op host's session.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coop/StateAdHocMatchEntry.h"
#include "menus/StateMainMenu.h"
#include "menus/StateMissionExtraSelect.h"
#include "menus/StateMissionReady.h"
#include "menus/StateMissionSelect.h"
#include "tests/menus/quest/QuestTestEnvironment.h"
#include "ui/MenuButton.h"
#include "ui/StageSelectButton.h"

namespace questtest {
namespace {

constexpr int kRowSlot = StateMissionSelect::kRowSlot;

template <class Test>
class QuestListTest : public Test {
 protected:
  // The list on the save, past its start animation.
  StateMissionSelect* open(int battleMode = 1) {
    PDM::m_iBattleMode = battleMode;
    list = this->show((new StateMissionSelect(0))->initialize());
    this->frames(6);
    this->sound().take();
    return list;
  }
  // The tops of the rows drawn in the last frame, in drawing order.
  std::vector<int> rowTops() {
    std::vector<int> tops;
    for (const menutest::Drawn& d : this->cut(kRowSlot, 0, 0)) tops.push_back(d.y / this->s());
    return tops;
  }
  // The centre of quest q's icon in a fixed layout of n rows.
  void tapQuest(int q, int rows) {
    this->tapFrame(176 + 72 * (q % 4) + 32, 168 - 36 * (rows - 1) + 72 * (q / 4) + 32);
  }
  StageSelectButton* quest(int q) { return list->questButton(q); }

  StateMissionSelect* list = nullptr;
};

using Displays = ::testing::Types<QuestTest, QuestTestDoubled>;
TYPED_TEST_SUITE(QuestListTest, Displays);

TYPED_TEST(QuestListTest, RowsByEditionEndWithTheFirstLevelNeverCleared) {
  struct Case {
    int edition;
    std::vector<int> clears;
    int rows;
    std::vector<int> tops;  // of a fixed layout; empty when it scrolls
    const char* why;
  };
  const Case cases[] = {
      {3, {}, 1, {168}, "a fresh save: one row, centred"},
      {3, {1}, 2, {132, 204}, "level 0 cleared: its row and the next"},
      {3, {1, 1}, 3, {96, 168, 240}, "three rows still fit"},
      {1, {1, 1, 1, 1, 1, 1}, 3, {96, 168, 240}, "edition 1 shows three levels"},
      {7, {1, 1, 1, 1, 1, 1}, 3, {96, 168, 240}, "an unknown edition shows three"},
      {2, {1, 1, 1, 0}, 4, {}, "edition 2: four rows scroll"},
      {3, {1, 1, 1, 1, 1, 1}, 5, {}, "edition 3 stops at five, whatever later levels hold"},
      {4, {1, 1, 1, 1, 1, 1}, 6, {}, "edition 4: six"},
      {4, {1, 0, 3}, 2, {132, 204}, "the first level never cleared ends the list"},
  };
  for (const Case& c : cases) {
    this->loadProgress(c.edition, c.clears, {});
    this->open();
    EXPECT_EQ(this->list->rowCount(), c.rows) << c.why;
    EXPECT_EQ(this->list->m_bFixedLayout, !c.tops.empty()) << c.why;
    if (!c.tops.empty()) EXPECT_EQ(this->rowTops(), c.tops) << c.why;
  }
}

TYPED_TEST(QuestListTest, QuestsAfterTheFirstUngradedOneAreLocked) {
  // Quest 1 is the next to play; quest 2 keeps its grade; 3 on are locked.
  this->loadProgress(3, {1}, {5, 0, 3, 0, 0, 0, 0, 0});
  this->open();
  for (int q = 0; q < 8; ++q) {
    const int x = 176 + 72 * (q % 4);
    const int y = 132 + 72 * (q / 4) + 12;
    const bool open = q <= 2;
    EXPECT_EQ(this->list->m_bDecideEnable[q], open) << q;
    // The arena of quest q (q % 9 here), then the monster or the lock.
    const int area = q % 9;
    EXPECT_TRUE(this->drewAt(kRowSlot, (area % 8) * 64, (area / 8) * 40 + 136, x, y)) << q;
    if (open) {
      EXPECT_TRUE(this->drewAt(kRowSlot, (q % 8) * 64, (q / 8) * 40 + 216, x, y)) << q;
    } else {
      EXPECT_TRUE(this->drewAt(kRowSlot, 128, 336, x, y)) << q;
    }
  }
  // The grades' glyphs inside the icons: S for quest 0, B for quest 2.
  EXPECT_TRUE(this->drewAt(kRowSlot, 168, 376, 176 + 40, 144 + 12));
  EXPECT_TRUE(this->drewAt(kRowSlot, 216, 376, 320 + 40, 144 + 12));
  EXPECT_EQ(this->cut(kRowSlot, 240, 376).size(), 0u) << "no other grade";
  // The rank plates and the level digits of both rows.
  EXPECT_TRUE(this->drewAt(kRowSlot, 0, 376, 36, 148));
  EXPECT_TRUE(this->drewAt(kRowSlot, 192, 336, 108, 148));
  EXPECT_TRUE(this->drewAt(kRowSlot, 216, 336, 108, 220));
}

TYPED_TEST(QuestListTest, ALockedQuestGlowsButRefusesEveryTap) {
  this->loadProgress(3, {}, {});
  this->open();
  for (int k = 0; k < 2; ++k) {
    this->tapQuest(1, 1);
    EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"}) << k;
    EXPECT_TRUE(this->quest(1)->IsSelectState());
    EXPECT_EQ(this->list->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  }
  // The glow frame, 24 larger on every side, around quest 1.
  EXPECT_TRUE(this->drewAt(kRowSlot, 0, 408, 248 - 24, 180 - 24));
  this->frames(6);
  EXPECT_EQ(this->current(), this->list);
}

TYPED_TEST(QuestListTest, TheSecondTapOnAnOpenQuestPreparesItAfterFiveFrames) {
  this->loadProgress(3, {1}, {5, 5, 5, 5, 5, 5});
  PDM::m_iBattleMonsterID = 1;
  PDM::m_iBattleTotalScore = 999;
  PDM::m_iBattleStageNum = 3;
  this->open();
  EXPECT_TRUE(this->quest(1)->IsSelectState()) << "the last hunt's quest";
  this->tapQuest(6, 2);
  // The row is taken silently; the quest of the other row at once.
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
  EXPECT_EQ(this->list->m_iSelectIndex, 1);
  EXPECT_TRUE(this->list->getMenuButton(1)->IsSelectState());
  EXPECT_TRUE(this->quest(6)->IsSelectState());
  EXPECT_TRUE(this->quest(1)->IsNormalState());
  this->tapQuest(6, 2);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_EQ(this->list->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
  this->frames(4);
  EXPECT_EQ(this->current(), this->list);
  this->frame();
  StateMissionReady* ready = dynamic_cast<StateMissionReady*>(this->current());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->m_iSelectIndex, 2) << "Depart stands selected";
  EXPECT_EQ(PDM::m_iBattleMonsterID, 6);
  EXPECT_EQ(PDM::m_iBattleFieldID, 6) << "the monster data's column 5";
  EXPECT_EQ(PDM::m_iBattleLevel, 1);
  EXPECT_EQ(PDM::m_iBattleStageNum, 0);
  EXPECT_EQ(PDM::m_iBattleTotalScore, 0);
  EXPECT_FALSE(PDM::m_bExtraMode);
}

TYPED_TEST(QuestListTest, TheListOpensOnTheLastHuntWithinItsBounds) {
  struct Case {
    int monster;
    int row;         // selected
    float position;  // the scroll position, bounded to 1 .. rows - 2
    int quest;       // glowing, -1 none
    const char* why;
  };
  const Case cases[] = {
      {19, 4, 3.0f, 19, "level 4 of five, the scroll held at 3"},
      {0, 0, 1.0f, 0, "level 0: the scroll held at 1"},
      {9, 2, 2.0f, 9, "a middle row"},
      {24, 6, 3.0f, -1, "quick start's quest 24 is not shown: nothing selected"},
      {25, 6, 3.0f, -1, "nor 25"},
  };
  for (const Case& c : cases) {
    this->loadProgress(3, {1, 1, 1, 1, 1}, std::vector<int>(24, 5));
    PDM::m_iBattleMonsterID = c.monster;
    this->open();
    EXPECT_EQ(this->list->m_iSelectIndex, c.row) << c.why;
    EXPECT_EQ(this->list->m_fScrollPosition, c.position) << c.why;
    EXPECT_EQ(this->list->m_iSelectQuest, c.quest) << c.why;
    int selected = 0;
    for (int q = 0; q < this->list->m_iQuestNum; ++q) {
      if (!this->quest(q)->IsNormalState()) ++selected;
    }
    EXPECT_EQ(selected, c.quest >= 0 ? 1 : 0) << c.why;
    if (c.quest < 0) EXPECT_TRUE(this->cut(kRowSlot, 0, 408).empty()) << "no glow: " << c.why;
  }
}

TYPED_TEST(QuestListTest, TheScrolledRowsEaseToTheSelectedOneAndFadeAtTheEdges) {
  this->loadProgress(3, {1, 1, 1, 1, 1}, std::vector<int>(24, 5));
  this->open();
  // At position 1: rows 0 to 3 at 92 + 72 i, the fourth faded out.
  EXPECT_EQ(this->rowTops(), (std::vector<int>{92, 164, 236, 308}));
  std::vector<menutest::Drawn> rows = this->cut(kRowSlot, 0, 0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].alpha(), 255);
  EXPECT_EQ(rows[3].alpha(), 0);
  EXPECT_EQ(rows[0].h, 72 * this->s());
  // A quest of the lowest visible row (row 2): a quarter row a frame.
  this->tapFrame(176 + 32, 236 + 16 + 20);
  EXPECT_EQ(this->list->m_iSelectIndex, 2);
  EXPECT_EQ(this->list->m_fScrollPosition, 1.25f);
  this->frames(3);
  EXPECT_EQ(this->list->m_fScrollPosition, 2.0f);
  EXPECT_EQ(this->rowTops(), (std::vector<int>{92, 164, 236, 308}));
  // Mid-scroll the rows are offset by the fraction: at 2.25, 18 units.
  this->tapFrame(176 + 32, 236 + 16 + 20);  // row 3's quest, now at the bottom slot
  EXPECT_EQ(this->list->m_fScrollPosition, 2.25f);
  EXPECT_EQ(this->rowTops(), (std::vector<int>{74, 146, 218, 290}));
  this->frames(3);
  // The top row: the scroll never goes above the last row but one.
  this->tapFrame(176 + 32, 92 + 16 + 20);  // row 2
  this->frames(8);
  this->tapFrame(176 + 32, 92 + 16 + 20);  // row 1
  this->frames(8);
  this->tapFrame(176 + 32, 92 + 16 + 20);  // row 0
  this->frames(8);
  EXPECT_EQ(this->list->m_iSelectIndex, 0);
  EXPECT_EQ(this->list->m_fScrollPosition, 1.0f) << "never below 1";
}

TYPED_TEST(QuestListTest, TheExButtonOpensTheExtraList) {
  this->loadProgress(3, {}, {}, "int PDM_EXTRA_FLAG_BOOL 1\n");
  this->open();
  EXPECT_TRUE(this->drewAt(StateMissionSelect::kExtraSheetSlot, 224, 448, 368, 0));
  const Strings texts = this->textStrings();
  EXPECT_NE(std::find(texts.begin(), texts.end(), " E   X"), texts.end());
  this->tapFrame(420, 24);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMissionExtraSelect*>(this->current()), nullptr);
  EXPECT_TRUE(PDM::m_bExtraMode);
}

TYPED_TEST(QuestListTest, TheExButtonsConditions) {
  struct Case {
    int extraOn, edition, mode;
    bool shown;
    const char* why;
  };
  const Case cases[] = {
      {0, 4, 1, false, "the extra quests locked"},
      {1, 1, 1, true, "single play, any edition"},
      {1, 3, 3, false, "co-op before edition 4"},
      {1, 4, 3, true, "co-op in edition 4"},
  };
  for (const Case& c : cases) {
    this->loadProgress(c.edition, {}, {}, "int PDM_EXTRA_FLAG_BOOL " + std::to_string(c.extraOn));
    this->open(c.mode);
    EXPECT_EQ(this->list->m_pExButton != nullptr, c.shown) << c.why;
  }
}

TYPED_TEST(QuestListTest, InTheLevelModesARowIsDecidedAsAWholeWhileItsQuestIsOpen) {
  // Five rows scroll; quest 2 is the next to play, so row 2 may be
  // decided, while quest 3 is locked, and so is row 3.
  this->loadProgress(3, {1, 1, 1, 1, 1}, {5, 5, 0});
  PDM::m_iBattleLevel = 2;
  this->open(0);
  EXPECT_FALSE(this->list->isQuestMode());
  this->tapFrame(40, 164 + 36);  // row 2, in the middle slot
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(5);
  ASSERT_NE(dynamic_cast<StateMissionReady*>(this->current()), nullptr);
  EXPECT_EQ(PDM::m_iBattleMonsterID, 8) << "the level's first quest";
  EXPECT_EQ(PDM::m_iBattleLevel, 2);

  PDM::m_iBattleLevel = 3;
  this->open(0);
  this->tapFrame(40, 164 + 36);  // row 3
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  EXPECT_EQ(this->list->m_eAnimationState, StateMenuBase::MENU_ANIMATION_NORMAL);
  this->frame();                // the finger lifted
  this->tapFrame(40, 92 + 36);  // row 2: selected first
  EXPECT_EQ(this->sound().take(), Strings{"playSE(8, 0)"});
}

TYPED_TEST(QuestListTest, BackGoesToTheMainMenu) {
  this->loadProgress(3, {}, {});
  this->open();
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateMainMenu*>(this->current()), nullptr);
}

TYPED_TEST(QuestListTest, InCoopBackGoesToTheCoopEntry) {
  this->loadProgress(3, {}, {});
  this->open(3);
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  EXPECT_NE(dynamic_cast<StateAdHocMatchEntry*>(this->current()), nullptr);
}

TYPED_TEST(QuestListTest, ACoopHostOpensItsSessionWithTheQuestInItsName) {
  struct Case {
    const char* name;
    bool extra;
    int quest;
    const char* expected;
  };
  const Case cases[] = {
      {"Aki", false, 1, "createSession(iPhoneSkarnhold, 12012@Aki, 0)"},
      {"", false, 0, "createSession(iPhoneSkarnhold, 12002@noname, 0)"},
      {"", true, 1, "createSession(iPhoneSkarnhold, 12272@noname, 0)"},
  };
  RecordingAdHoc adHoc;
  this->app()->adHoc = &adHoc;
  for (const Case& c : cases) {
    this->loadProgress(3, {}, {5, 5});
    PDM::m_sMyName = String(c.name);
    PDM::m_iMajorVersion = 1;
    PDM::m_iMinorVersion = 2;
    PDM::m_iBattlePlayerNum = 2;
    PDM::m_iBattleMonsterID = c.quest;
    PDM::m_iBattleMode = 3;
    StateMissionSelect* list = c.extra ? new StateMissionExtraSelect(0) : new StateMissionSelect(0);
    this->list = this->show(list->initialize());
    this->frames(6);
    const Strings texts = this->textStrings();
    EXPECT_NE(std::find(texts.begin(), texts.end(), this->text(885)), texts.end())
        << "the co-op title";
    this->tapQuest(c.quest, 1);
    this->frames(5);
    EXPECT_EQ(adHoc.calls, (Strings{c.expected, "setSessionAvailable(true)"})) << c.expected;
    EXPECT_EQ(PDM::m_bExtraMode, c.extra);
    adHoc.calls.clear();
    // The host waits for its hunters behind the searching screen.
    EXPECT_EQ(this->current()->getClassID(), 38) << "searching";
  }
}

}  // namespace
}  // namespace questtest
