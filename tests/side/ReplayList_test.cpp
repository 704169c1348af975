// The replay list in browse mode from a progress and slot files written by
// the fixture tool: the rows' dates in the six languages, the panel's labels
// and pictures, records it cannot show, playing a slot (the battle globals,
// the pouch, the music), deleting one (only its saved flag goes), the
// dialog's steps and Back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OptionData.h"
#include "hunt/StateAction.h"
#include "side/StateReplay.h"
#include "tests/side/SideTestEnvironment.h"
#include "ui/MenuButton.h"
#include "ui/StageSelectButton.h"

namespace sidetest {
namespace {

using menutest::Drawn;

// Slot 0: quest 9, the 5th of March 2012 at 9:07, weapon 28 at level 3 and
// armour 2 not upgraded; slot 2: quest 17 at 5:05; slot 3: the extra quest
// 109 with weapon 0 and armour 26 at level 4; slot 1 empty.
const std::vector<Slot> kSlots = {
    {0, 2012, 3, 5, 9, 7, 9, 12850, 4, 28, 2, 3, 1},
    {2, 2013, 11, 23, 5, 5, 17, 9000, 2, 100, 5, 2, 2},
    {3, 2014, 1, 30, 23, 59, 109, 31000, 5, 0, 26, 1, 4},
};

template <class Display>
class ReplayList : public SideTestBase<Display> {
 protected:
  StateReplay* start(const std::vector<Slot>& slots = kSlots) {
    this->loadProgress(progressWith(slots));
    list = this->show((new StateReplay())->initialize());
    this->frames(6);  // the start animation, then at rest
    this->sound().take();
    return list;
  }
  int s() { return this->scale(); }
  // A tap on the row in the middle of the list (the selected one at rest).
  void tapSelectedRow() { this->tapFrame(300, 164); }
  // Selects the row one below the selected one and lets the list settle.
  void selectNextRow() {
    this->tapFrame(300, 204);
    this->frames(6);
  }
  void tapDelete() { this->tapFrame(455, 25); }
  // The dialog's answer once it is open: YES is selected already, NO takes
  // a tap to select and one to decide; five frames later the dialog is gone.
  void answer(bool yes) {
    if (yes) {
      this->tapFrame(160, 204);
    } else {
      this->tapFrame(312, 204);
      this->tapFrame(312, 204);
    }
    this->frames(5);
  }
  // The cells drawn from a slot of the list's context in the last frame.
  std::vector<Drawn> cells(int slot) { return this->drawnFrom(list->getGraphicsMC(), slot); }
  bool drewCell(int slot, float sx, float sy, Drawn* found = nullptr) {
    return this->drewCellOf(list->getGraphicsMC(), slot, sx, sy, found);
  }
  std::string row(int slot) { return list->getMenuButton(slot)->m_sString.toCharArray(); }
  std::string label(int k) { return list->m_pPanelLabel[k]->m_sString.toCharArray(); }

  StateReplay* list = nullptr;
};

using Displays = ::testing::Types<menutest::MenuTest, menutest::MenuTestDoubled>;
TYPED_TEST_SUITE(ReplayList, Displays);

TYPED_TEST(ReplayList, RowsShowTheDatesInTheLanguagesOrderAndNoDataInGrey) {
  struct Case {
    int language;
    const char* slot0;
    const char* slot2;
    const char* noData;
  };
  // Month 3 and day 5 never get a leading zero, nor the hour; the minute
  // does below 10.
  const Case cases[] = {
      {LANGUAGE_JP, "2012/3/5 9:07", "2013/11/23 5:05", "データなし"},
      {LANGUAGE_EN, "3/5/2012 9:07", "11/23/2013 5:05", "No Data"},
      {LANGUAGE_SP, "5/3/2012 9:07", "23/11/2013 5:05", "Sin datos"},
      {LANGUAGE_FR, "5/3/2012 9:07", "23/11/2013 5:05", "Aucune donnée"},
      {LANGUAGE_KN, "2012-3-5 9:07", "2013-11-23 5:05", "無資料"},
      {LANGUAGE_HN, "2012-3-5 9:07", "2013-11-23 5:05", "无数据"},
  };
  for (const Case& c : cases) {
    OptionData::getInstance()->setLanguage(c.language);
    StateReplay* list = this->start();
    EXPECT_EQ(this->row(0), c.slot0) << c.language;
    EXPECT_EQ(this->row(2), c.slot2) << c.language;
    for (int slot : {1, 4, 29}) EXPECT_EQ(this->row(slot), c.noData) << c.language << " " << slot;
    const MenuButton* stored = list->getMenuButton(0);
    const MenuButton* empty = list->getMenuButton(1);
    EXPECT_EQ(stored->m_iStrColorR, 255);
    EXPECT_EQ(stored->m_iStrColorB, 255);
    EXPECT_EQ(empty->m_iStrColorR, 128);
    EXPECT_EQ(empty->m_iStrColorG, 128);
    EXPECT_EQ(empty->m_iStrColorB, 128);
    EXPECT_TRUE(list->m_bDecideEnable[0]);
    EXPECT_FALSE(list->m_bDecideEnable[1]);
    EXPECT_FALSE(list->m_bDecideEnable[29]);
  }
  // The frame at rest in English: the title, the information line, the
  // rows from the selected one down (the fourth faded out at the bottom).
  OptionData::getInstance()->setLanguage(LANGUAGE_EN);
  this->start();
  this->frame();
  EXPECT_EQ(this->textStrings(),
            (Strings{"3/5/2012 9:07", "No Data", "11/23/2013 5:05", "1/30/2014 23:59", "Replays",
                     "Replay List", "Level 3 Quest2", "Shade Palewyrm-hunting", "Score 12850",
                     "Quill Sword + 2", "Grub Armor"}));
}

TYPED_TEST(ReplayList, ThePanelShowsTheSelectedSlotsQuestMonsterScoreAndEquipment) {
  struct Case {
    int slot;
    Strings labels;
    float areaX, areaY, monsterX, monsterY;  // cells of UI-09
    int grade;
  };
  // Quest 9: level 3, quest 2, arena (9 + 2) % 9 = 2; quest 17: level 5,
  // quest 2, arena 1; the extra quest 109 is monster 9's.
  const Case cases[] = {
      {0,
       {"Level 3 Quest2", "Shade Palewyrm-hunting", "Score 12850", "Quill Sword + 2", "Grub Armor"},
       128,
       136,
       64,
       256,
       4},
      {2,
       {"Level 5 Quest2", "Cobalt Sorvexo-hunting", "Score 9000", "Spark Hammer + 1",
        "Rockling Armor + 1"},
       64,
       136,
       64,
       296,
       2},
      {3,
       {"EX 3 - 2", "Shade Palewyrm-hunting", "Score 31000", "Hunter's Cleaver",
        "Umbral Armor + 3"},
       128,
       136,
       64,
       256,
       5},
  };
  StateReplay* list = this->start();
  int selected = 0;
  for (const Case& c : cases) {
    while (selected < c.slot) {
      this->selectNextRow();
      ++selected;
    }
    this->frame();
    Strings labels;
    for (int k = 0; k < StateReplay::kPanelLabelCount; ++k) labels.push_back(this->label(k));
    EXPECT_EQ(labels, c.labels) << "slot " << c.slot;
    // The picture: the arena's cell, the monster's over it, the grade's
    // glyph 40 across and 12 down, all from UI-09.
    Drawn d{};
    ASSERT_TRUE(this->drewCell(StateReplay::kPictureSlot, c.areaX, c.areaY, &d)) << c.slot;
    EXPECT_EQ(d.x, 74 * this->s());
    EXPECT_EQ(d.y, 135 * this->s());
    EXPECT_EQ(d.w, 64 * this->s());
    EXPECT_EQ(d.h, 40 * this->s());
    EXPECT_TRUE(this->drewCell(StateReplay::kPictureSlot, c.monsterX, c.monsterY)) << c.slot;
    ASSERT_TRUE(this->drewCell(StateReplay::kPictureSlot, 288 - 24 * c.grade, 376, &d)) << c.slot;
    EXPECT_EQ(d.x, 114 * this->s());
    EXPECT_EQ(d.y, 147 * this->s());
    EXPECT_EQ(list->m_pSlotPicture[c.slot]->m_iIndicator, c.grade);
  }
  // The frame and the delete button stay whatever is selected.
  Drawn d{};
  ASSERT_TRUE(this->drewCell(StateReplay::kFrameSlot, 112, 288, &d));
  EXPECT_EQ(d.x, 11 * this->s());
  EXPECT_EQ(d.y, 72 * this->s());
  EXPECT_EQ(d.w, 186 * this->s());
  ASSERT_TRUE(this->drewCell(1, 393, 441, &d));
  EXPECT_EQ(d.x, 440 * this->s());
  EXPECT_EQ(d.y, 10 * this->s());
  EXPECT_EQ(d.w, 30 * this->s());
  // The rows: 216 x 40 from (32, 80), the selected one's glow from (280, 80).
  ASSERT_TRUE(this->drewCell(1, 32, 80, &d));
  EXPECT_EQ(d.w, 216 * this->s());
  EXPECT_EQ(d.h, 40 * this->s());
  EXPECT_TRUE(this->drewCell(1, 280, 80));
}

TYPED_TEST(ReplayList, AnEmptyListShowsTheFrameOnlyAndOpensNoDialog) {
  StateReplay* list = this->start({});
  this->frame();
  for (int slot = 0; slot < StateReplay::kSlotCount; ++slot) {
    EXPECT_EQ(this->row(slot), "No Data") << slot;
  }
  EXPECT_TRUE(this->cells(StateReplay::kPictureSlot).empty());
  EXPECT_TRUE(this->drewCell(StateReplay::kFrameSlot, 112, 288));
  EXPECT_EQ(list->m_pPanelLabel[0], nullptr) << "no label is made for an empty slot";
  // A second tap on the selected row is refused; the delete button is heard
  // but asks nothing.
  this->tapSelectedRow();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"});
  this->tapDelete();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(6);
  EXPECT_FALSE(list->isDialogShown());
  EXPECT_EQ(this->current(), list);
}

TYPED_TEST(ReplayList, ARecordOutOfRangeReadsNoDataAndIsNeverPlayedButCanBeDeleted) {
  struct Case {
    const char* what;
    Slot slot;
    bool shown;
  };
  // Each a slot 0 of quest 9 with one field changed.
  const Case cases[] = {
      {"quest 26 names no quest", {0, 2012, 3, 5, 9, 7, 26, 100, 3, 27, 1, 1, 1}, false},
      {"quest 99 neither", {0, 2012, 3, 5, 9, 7, 99, 100, 3, 27, 1, 1, 1}, false},
      {"past the last extra quest", {0, 2012, 3, 5, 9, 7, 126, 100, 3, 27, 1, 1, 1}, false},
      {"the last extra quest", {0, 2012, 3, 5, 9, 7, 125, 100, 3, 27, 1, 1, 1}, true},
      {"a negative quest plays as the first", {0, 2012, 3, 5, 9, 7, -4, 100, 3, 27, 1, 1, 1}, true},
      {"weapon -1", {0, 2012, 3, 5, 9, 7, 9, 100, 3, -1, 1, 1, 1}, false},
      {"weapon 163", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 163, 1, 1, 1}, false},
      {"weapon 162", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 162, 1, 1, 1}, true},
      {"armour 27", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 27, 27, 1, 1}, false},
      {"armour -1", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 27, -1, 1, 1}, false},
      {"weapon level 0", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 27, 1, 0, 1}, false},
      {"weapon level 5", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 27, 1, 5, 1}, false},
      {"armour level 0", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 27, 1, 1, 0}, false},
      {"armour level 5", {0, 2012, 3, 5, 9, 7, 9, 100, 3, 27, 1, 1, 5}, false},
  };
  for (const Case& c : cases) {
    StateReplay* list = this->start({c.slot});
    this->frame();
    EXPECT_EQ(this->row(0) == "No Data", !c.shown) << c.what;
    EXPECT_EQ(list->m_bDecideEnable[0], c.shown) << c.what;
    EXPECT_EQ(this->cells(StateReplay::kPictureSlot).empty(), !c.shown) << c.what;
    if (c.shown) continue;
    EXPECT_EQ(list->getMenuButton(0)->m_iStrColorR, 128) << c.what;
    // Decided, the row is refused: nothing is played.
    PDM::m_bReplay = false;
    this->tapSelectedRow();
    EXPECT_EQ(this->sound().take(), Strings{"playSE(10, 0)"}) << c.what;
    this->frames(6);
    EXPECT_FALSE(list->isDialogShown()) << c.what;
    EXPECT_FALSE(PDM::m_bReplay) << c.what;
    // The delete button still clears it.
    this->tapDelete();
    this->frames(5);
    ASSERT_TRUE(list->isDialogShown()) << c.what;
    this->answer(true);
    EXPECT_FALSE(PDM::getReplaySave(0)) << c.what;
    EXPECT_EQ(this->savedFlag("PDM_SAVE_REPLAY_FLAGS", 0), 0) << c.what;
  }
}

TYPED_TEST(ReplayList, PlayingASlotSetsTheHuntUpAndStartsTheReplaysMusic) {
  struct Case {
    const char* what;
    int slot;  // of kSlots, reached by selecting down
    int monster, field;
    bool extra;
    int weapon, armor, weaponLevel, armorLevel;
    std::vector<int> pouch;  // the 12 held items
  };
  const Case cases[] = {
      // Quest 9: 2 of item 9, 1 of item 2.
      {"quest 9", 0, 9, 2, false, 28, 2, 2, 0, {0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0}},
      // Quest 17: 2 of item 5, 1 of item 10.
      {"quest 17", 2, 17, 1, false, 100, 5, 1, 1, {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0}},
      // The extra quest 109 is quest 9's monster with the extra supplies: 3
      // of item 11 (the pair with item -1 is skipped).
      {"extra quest 109", 3, 9, 2, true, 0, 26, 0, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    StateReplay* list = this->start();
    for (int k = 0; k < 12; ++k) PDM::setHaveItem(k, 7);
    PDM::m_bBattleReady = true;
    PDM::m_iBattlePlayerID = 2;
    PDM::m_iReplayDataIndex = -1;
    PDM::m_iPlayingSound = MENU_SOUND_MUSIC_MENU;
    for (int k = 0; k < c.slot; ++k) this->selectNextRow();
    this->sound().take();
    this->tapSelectedRow();
    this->frames(5);
    ASSERT_TRUE(list->isDialogShown()) << c.what;
    EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_PLAY);
    EXPECT_EQ(list->m_iChosenSlot, c.slot);
    this->answer(true);
    EXPECT_EQ(PDM::m_iBattleMonsterID, c.monster) << c.what;
    EXPECT_EQ(PDM::m_iBattleFieldID, c.field) << c.what;
    EXPECT_EQ(PDM::m_bExtraMode, c.extra) << c.what;
    EXPECT_TRUE(PDM::m_bReplay);
    EXPECT_FALSE(PDM::m_bBattleReady);
    EXPECT_EQ(PDM::m_iBattlePlayerID, 0);
    EXPECT_EQ(PDM::getBattlePlayerWeapon(0), c.weapon) << c.what;
    EXPECT_EQ(PDM::getBattlePlayerArmor(0), c.armor) << c.what;
    EXPECT_STREQ(PDM::getBattlePlayerName(0).toCharArray(), "Aki");
    EXPECT_EQ(PDM::m_iReplayHaveWeapon, c.weaponLevel) << c.what;
    EXPECT_EQ(PDM::m_iReplayHaveArmor, c.armorLevel) << c.what;
    std::vector<int> pouch;
    for (int k = 0; k < 12; ++k) pouch.push_back(PDM::getHaveItem(k));
    EXPECT_EQ(pouch, c.pouch) << c.what;
    EXPECT_EQ(PDM::m_iReplayDataIndex, c.slot) << c.what;
    // The decisions, then the menu music stopped and the replay's music
    // loaded and started once, not looping.
    EXPECT_EQ(this->sound().take(), (Strings{"playSE(9, 0)", "playSE(9, 0)", "stopBGM()",
                                             "readSound(0, iphone_sk_b04, 4, 0)", "playBGM(0, 0)"}))
        << c.what;
    EXPECT_EQ(PDM::m_iPlayingSound, MENU_SOUND_MUSIC_0);
    // The list named the hunt that plays the slot and was replaced by it.
    ASSERT_NE(this->current(), nullptr) << c.what;
    EXPECT_EQ(this->current()->getClassID(), StateAction::kClassID) << c.what;
  }
}

TYPED_TEST(ReplayList, ANegativeQuestPlaysTheFirstQuest) {
  StateReplay* list = this->start({{0, 2012, 3, 5, 9, 7, -4, 100, 3, 27, 1, 1, 1}});
  EXPECT_EQ(list->m_pPanelLabel[0]->m_sString, String("Level 1 Quest1"));
  this->tapSelectedRow();
  this->frames(5);
  this->answer(true);
  EXPECT_EQ(PDM::m_iBattleMonsterID, 0);
  EXPECT_EQ(PDM::m_iBattleFieldID, 2);
  EXPECT_FALSE(PDM::m_bExtraMode);
  EXPECT_EQ(PDM::getHaveItem(0), 2);
  EXPECT_EQ(PDM::getHaveItem(5), 1);
}

TYPED_TEST(ReplayList, NoToThePlayQuestionChangesNothing) {
  StateReplay* list = this->start();
  PDM::m_iReplayDataIndex = 7;
  this->tapSelectedRow();
  this->frames(5);
  this->frame();
  // The question over the list: the labels hidden, the window and its texts.
  EXPECT_EQ(this->textStrings(),
            (Strings{"Replays", "Replay List", "Watch your replay.", "YES", "NO"}));
  ASSERT_EQ(this->fills().size(), 1u);
  EXPECT_EQ(this->fills()[0].alpha(), 128);
  EXPECT_EQ(this->fills()[0].w, 480 * this->s());
  this->sound().take();
  this->answer(false);
  EXPECT_EQ(this->sound().take(), (Strings{"playSE(8, 0)", "playSE(11, 0)"}));
  EXPECT_FALSE(list->isDialogShown());
  EXPECT_FALSE(PDM::m_bReplay);
  EXPECT_EQ(PDM::m_iReplayDataIndex, 7);
  EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_PLAY);
  EXPECT_EQ(this->current(), list);
}

TYPED_TEST(ReplayList, DeletingClearsOnlyTheSavedFlagAndSaves) {
  this->writeSave("Replay.bbf0", recordingWith(77, 0x10));
  const std::vector<uint8_t> slotFile = this->saveBytes("Replay.bbf0");
  StateReplay* list = this->start();
  this->tapDelete();
  EXPECT_EQ(this->sound().take(), Strings{"playSE(9, 0)"});
  this->frames(5);
  ASSERT_TRUE(list->isDialogShown());
  EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_DELETE);
  this->frame();
  EXPECT_EQ(this->textStrings(),
            (Strings{"Replays", "Replay List", "Delete your replay.",
                     "<#R>A deleted replay cannot be restored.<#W>", "YES", "NO"}));
  this->answer(true);
  // The row reads No Data at once, the panel shows its frame only.
  EXPECT_EQ(this->row(0), "No Data");
  EXPECT_EQ(list->getMenuButton(0)->m_iStrColorR, 128);
  EXPECT_FALSE(list->m_bDecideEnable[0]);
  this->frame();
  EXPECT_TRUE(this->cells(StateReplay::kPictureSlot).empty());
  EXPECT_TRUE(this->drewCell(StateReplay::kFrameSlot, 112, 288));
  // Saved: the flag cleared, the rest of the record and the file kept.
  EXPECT_EQ(this->savedFlag("PDM_SAVE_REPLAY_FLAGS", 0), 0);
  EXPECT_EQ(this->savedFlag("PDM_SAVE_REPLAY_FLAGS", 2), 1);
  EXPECT_EQ(this->savedInt("PDM_SAVE_REPLAY_YEAR", 0), 2012);
  EXPECT_EQ(this->savedInt("PDM_SAVE_REPLAY_QNUM", 0), 9);
  EXPECT_EQ(this->savedInt("PDM_SAVE_REPLAY_WEPON", 0), 28);
  EXPECT_EQ(this->saveBytes("Replay.bbf0"), slotFile);
  // Re-armed for playing.
  EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_PLAY);
  EXPECT_EQ(list->m_pDialog->m_sString, String("Watch your replay."));
  EXPECT_EQ(list->m_sInformation, String("Replay List"));
}

TYPED_TEST(ReplayList, NoToTheDeleteQuestionKeepsTheSlotAndReArms) {
  StateReplay* list = this->start();
  this->tapDelete();
  this->frames(5);
  this->answer(false);
  EXPECT_TRUE(PDM::getReplaySave(0));
  EXPECT_FALSE(this->exists("playerData.bbf") && this->savedFlag("PDM_SAVE_REPLAY_FLAGS", 0) == 0);
  EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_PLAY);
  EXPECT_EQ(list->m_pDialog->m_sString, String("Watch your replay."));
  // The next decided row asks to play again.
  this->tapSelectedRow();
  this->frames(5);
  this->answer(true);
  EXPECT_TRUE(PDM::m_bReplay);
}

TYPED_TEST(ReplayList, TheDeleteButtonTakesNoTapWhileTheDialogIsOpen) {
  StateReplay* list = this->start();
  this->tapSelectedRow();
  this->frames(5);
  this->sound().take();
  this->tapDelete();
  EXPECT_EQ(this->sound().take(), Strings{});
  EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_PLAY);
  EXPECT_EQ(list->m_pDialog->m_sString, String("Watch your replay."));
}

TYPED_TEST(ReplayList, BackOpensTheMainMenuWithTheReplayButtonsNeighbourSelected) {
  this->start();
  this->tapFrame(20, 20);
  EXPECT_EQ(this->sound().take(), Strings{"playSE(11, 0)"});
  this->frames(5);
  ASSERT_EQ(this->current()->getClassID(), 6);
  EXPECT_EQ(static_cast<StateMenuBase*>(this->current())->m_iSelectIndex, 1);
}

}  // namespace
}  // namespace sidetest
