// The clear: the defeat flag found, the frame of the clear (cleared marks,
// the weapon-button lock, the clear music, the score), a faint in the same
// frame, the clear sequence (the results tally, the fade, the save, the
// release, ten frames, the results screen), the clear records, the replay
// of a clean clear, and a replay played to its clear.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "side/StateReplay.h"
#include "tests/hunt/RunningHunt.h"
#include "ui/Image.h"

namespace {

using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

// Drives a hunt through its clear one frame at a time and follows m_iClearStep from 0 to 3. Step 0
// lasts until the results end, step 1 until the HUD's fade is over, step 2 for ten frames, and at
// step 3 the next game state is ready. Some tests walk this path from the monster's defeat flag,
// while the table tests set m_bClear and the step by hand to reach one stage directly.
// PlayerDataManager's static flags outlive a hunt, so those that choose the kind of hunt are set
// before start().
class HuntClear : public hunttest::RunningHunt {
 protected:
  // The results tally has run its course: the next call ends it.
  void tallyDone() {
    hud()->m_bResult = true;
    hud()->m_iResultState = 12;
    hud()->m_iResultCounter = 100;
  }
  // From the frame of the clear to the hand-over.
  void clearAndHandOver() {
    monster()->m_bDefeated = 1;
    frame();
    tallyDone();
    frame();
    // A failed ASSERT here leaves only this helper, not the calling test, so the caller still has
    // to check the successor before using it.
    ASSERT_EQ(hunt->m_iClearStep, 1);
    frames(26);  // the HUD's fade to black
    ASSERT_EQ(hunt->m_iClearStep, 2);
    frames(10);
    ASSERT_EQ(hunt->m_iClearStep, 3);
  }
};

TEST_F(HuntClear, TheFrameOfTheClearMarksScoresAndPlaysTheClearMusic) {
  start();
  // A start value the clear must overwrite, so that any change shows the score was written.
  PDM::m_iBattleStageScore = -1;
  monster()->m_bDefeated = 1;
  faint();  // a faint in the same frame ends in the clear
  frame();
  EXPECT_TRUE(hunt->m_bClear);
  EXPECT_FALSE(hunt->m_bLose) << "the faint test does not run after a clear";
  EXPECT_EQ(hunt->m_iClearStep, 0);
  EXPECT_TRUE(hud()->m_bClear);
  EXPECT_NE(hunt->m_players[0]->m_bHuntCleared, 0);
  EXPECT_EQ(hunt->m_players[1]->m_bHuntCleared, 0) << "a single hunt has one player";
  EXPECT_TRUE(hud()->m_bSkillButton);
  EXPECT_EQ(hud()->m_iSkillButtonFrames, 16) << "17 frames, one counted by this frame's HUD";
  EXPECT_EQ(sounds(), Lines{"playBGM(28, 1)"});
  EXPECT_NE(PDM::m_iBattleStageScore, -1) << "scored in the frame of the clear";
  // Score and clock are noted here and compared five frames later, to show that the frames after
  // the clear leave both alone.
  const int stage = PDM::m_iBattleStageScore;
  const float hundredths = hunt->m_fTimeHundredth;
  frames(5);
  EXPECT_EQ(PDM::m_iBattleStageScore, stage) << "scored once";
  EXPECT_EQ(hunt->m_fTimeHundredth, hundredths) << "the clock stands after the clear";
  EXPECT_EQ(hunt->m_iClearStep, 0) << "the tally has not ended";
}

TEST_F(HuntClear, TheSequenceSavesReleasesAndNamesTheResultsScreen) {
  start();
  monster()->m_bDefeated = 1;
  frame();
  // Any save written so far is deleted, so finding the file later proves that the clear sequence
  // wrote it.
  std::remove(savePath("playerData.bbf").c_str());
  tallyDone();
  frame();
  EXPECT_EQ(hunt->m_iClearStep, 1);
  EXPECT_EQ(hunt->m_images[27]->m_iDrawW, 0) << "the replay mark's rectangle is emptied";
  EXPECT_EQ(hud()->getFadeMode(), Fade::eModeRising);
  // The fade is checked on both sides of its end: after 25 frames step 1 still holds and nothing
  // is saved, and the 26th frame brings step 2, the save and the release together.
  frames(25);
  EXPECT_EQ(hunt->m_iClearStep, 1);
  EXPECT_FALSE(saveExists("playerData.bbf"));
  // Called only to drop the lines logged so far, such as the clear music, so that the next check
  // sees the releases alone.
  sounds();
  frame();
  EXPECT_EQ(hunt->m_iClearStep, 2) << "the fade is over";
  EXPECT_TRUE(saveExists("playerData.bbf"));
  EXPECT_TRUE(hunt->m_bReleased);
  EXPECT_EQ(sounds(), (Lines{"release(25)", "release(27)", "release(26)"}));
  // Nine frames are one too few for a successor; the tenth takes the count past 9.
  frames(9);
  EXPECT_EQ(successor(), nullptr);
  frame();
  EXPECT_EQ(hunt->m_iClearStep, 3) << "above 9";
  IGameState* next = successor();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getClassID(), 24) << "the results screen";
  EXPECT_TRUE(saveExists("Replay.bbf")) << "a clean clear keeps its replay";
  EXPECT_TRUE(PDM::m_bReplaySaveCondition);
  // The hunt lets go of its successor before the test deletes it, so it keeps no pointer to a
  // deleted state.
  hunt->resetNextState();
  delete next;
}

TEST_F(HuntClear, AReplayPlayedToItsClearGoesToTheReplayList) {
  PDM::m_bReplay = true;
  start();
  clearAndHandOver();
  IGameState* next = successor();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(dynamic_cast<StateReplay*>(next), nullptr) << "the replay list";
  hunt->resetNextState();
  delete next;
  EXPECT_FALSE(saveExists("Replay.bbf")) << "a replay records nothing";
  EXPECT_FALSE(PDM::m_bNoPotionClearFlag);
}

TEST_F(HuntClear, ACoopClearShowsGradeAWhenItsResultsEnd) {
  start();
  // The hunt starts as a single one and is turned into a two-player session by hand; player 2,
  // outside the session's count, must stay uncleared.
  hunt->m_bMultiPlay = true;
  hunt->m_bStandBy = true;
  hunt->m_bMultiStart = false;
  hunt->m_iSessionPlayerNum = 2;
  hud()->m_bCoop = true;  // the co-op results end at once
  for (int i = 0; i < 2; ++i) hunt->m_players[i]->setVisible(true);
  monster()->m_bDefeated = 1;
  frame();
  ASSERT_TRUE(hunt->m_bClear);
  EXPECT_NE(hunt->m_players[1]->m_bHuntCleared, 0) << "both hunters are cleared";
  EXPECT_EQ(hunt->m_players[2]->m_bHuntCleared, 0);
  // A different grade is planted after the frame of the clear, so the 4 found below must come from
  // the frame that ends the results.
  PDM::setBattleGrade(0, 1);
  frame();
  EXPECT_EQ(hunt->m_iClearStep, 1);
  EXPECT_EQ(PDM::getBattleGrade(0), 4) << "grade A whatever the score";
}

TEST_F(HuntClear, TheClearRecords) {
  // Each row holds the hunt's settings, then what happened in it, then the three records expected.
  struct Case {
    const char* why;
    int monster;
    bool tutorialFlag, extra;
    bool itemUsed, fainted, hurt;
    bool noPotion, noContinue, noDamage;
  };
  // clang-format off
  const Case cases[] = {
      {"a clean clear of monster 8",        8, false, false, false, false, false, true,  true,  true},
      {"monster 7: no no-damage record",    7, false, false, false, false, false, true,  true,  false},
      {"monster 3: no no-continue record",  3, false, false, false, false, false, true,  false, false},
      {"an item used",                      8, false, false, true,  false, false, false, true,  true},
      {"a faint",                           8, false, false, false, true,  false, true,  false, true},
      {"hurt",                              8, false, false, false, false, true,  true,  true,  false},
      {"a tutorial hunt: no no-item record", 8, true, false, false, false, false, false, true,  true},
      {"extra mode: no no-continue record", 8, false, true,  false, false, false, true,  false, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    deleteHunt();
    // The records are static and would carry a true from one case into the next, hiding a record
    // that was rightly not set.
    PDM::m_bNoPotionClearFlag = false;
    PDM::m_bNoContinueClearFlag = false;
    PDM::m_bNoDamageClearFlag = false;
    PDM::m_bTutorialFlag = c.tutorialFlag;
    PDM::m_bExtraMode = c.extra;
    PDM::m_iBattleMonsterID = c.monster;
    start();
    // These two flags are inverted: they stand for a clean hunt, so clearing one marks an item
    // used or a hit taken.
    if (c.itemUsed) own()->m_bNoItemUsed = 0;
    if (c.fainted) own()->m_iContinues = 1;
    if (c.extra) own()->m_iContinues = 0;  // no lives in extra mode
    if (c.hurt) own()->m_bUntouched = 0;
    // Entering at step 1 with no fade running lets a single frame reach step 2, by which time the
    // records are set.
    hunt->m_bClear = true;
    hunt->m_iClearStep = 1;
    frame();
    ASSERT_EQ(hunt->m_iClearStep, 2) << c.why;
    EXPECT_EQ(PDM::m_bNoPotionClearFlag, c.noPotion) << c.why;
    EXPECT_EQ(PDM::m_bNoContinueClearFlag, c.noContinue) << c.why;
    EXPECT_EQ(PDM::m_bNoDamageClearFlag, c.noDamage) << c.why;
  }
}

TEST_F(HuntClear, OnlyACleanClearKeepsItsReplay) {
  struct Case {
    const char* why;
    int continues;
    bool extra;
    int drink;  // -1 none
    bool tutorialFlag;
    bool kept;
  };
  // Continues count against the replay only outside extra mode: one continue loses it in a normal
  // hunt, while two in extra mode still keep it.
  const Case cases[] = {
      {"no continue, no drink", 0, false, -1, false, true},
      {"a continue", 1, false, -1, false, false},
      {"extra mode counts its two continues as none", 2, true, -1, false, true},
      {"drink 2 equipped", 0, false, 2, false, false},
      {"drink 5 equipped", 0, false, 5, false, false},
      {"a tutorial hunt", 0, false, -1, true, false},
  };
  for (const Case& c : cases) {
    deleteHunt();
    // A replay left by an earlier case would otherwise pass for this one's.
    std::remove(savePath("Replay.bbf").c_str());
    PDM::m_bExtraMode = c.extra;
    PDM::m_bTutorialFlag = c.tutorialFlag;
    if (c.drink >= 0) PDM::setEquipDrink(c.drink, true);
    start();
    // This is the hunt's own count, not the player's m_iContinues that the records test sets.
    hunt->m_iContinueCount = c.continues;
    hunt->m_bClear = true;
    hunt->m_iClearStep = 2;
    // From a count of 0, ten frames just reach the hand-over, where the replay is kept or not.
    hunt->m_iClearCount = 0;
    frames(10);
    EXPECT_EQ(saveExists("Replay.bbf"), c.kept) << c.why;
    EXPECT_EQ(PDM::m_bReplaySaveCondition, c.kept) << c.why;
    if (IGameState* next = successor()) {
      hunt->resetNextState();
      delete next;
    }
  }
}

}  // namespace
