// Keeping the hunt's replay from the result screen, with a real
// "Replay.bbf" and slot files on disk: the lowest free slot, the copy entry
// for entry, the slot's record stamped with the pinned clock, the progress
// saved and the save button gone; a copy that fails books nothing; every
// slot taken says so and opens the replay list to overwrite one; NO keeps
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameFiles.h"
#include "menus/StateResultReward.h"
#include "side/StateReplay.h"
#include "tests/menus/results/ResultsTestEnvironment.h"
#include "tests/support/PinnedClock.h"
#include "ui/NormalButton.h"

namespace resultstest {
namespace {

const char* const kRecording =
    "int   replaySaveDataTable             12345\n"
    "array replaySaveDataRotate            01 02 03 00*37197\n"
    "array replaySaveDataChangeActionData  07*9300\n"
    "array replaySaveDataParam             09*10 00*9290\n";

class ResultReplay : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    loadSave(
        "int PDM_VERSION 3\nint PDM_FIRST_TUTORIAL 1\nint PDM_EQ_WEAPON 30\n"
        "int PDM_EQ_ARMOR 4\n" +
        intArray("PDM_HAVE_WEAPON", haveWeapons(), 163) +
        intArray("PDM_HAVE_ARMOR", {1, 0, 0, 0, 3}, 27) + slotsInUse(2));
    // The progress file goes, so that any save shows.
    std::remove((saveFolder() + "playerData.bbf").c_str());
    PDM::m_bReplaySaveCondition = true;
    PDM::m_iBattleMonsterID = 5;
    PDM::m_iBattleLevel = 1;
    PDM::m_iBattleStageScore = 43210;
    PDM::setBattleGrade(0, 4);
  }
  static std::vector<int> haveWeapons() {
    std::vector<int> have(163, 0);
    have[30] = 2;
    return have;
  }
  static std::string slotsInUse(int count) {
    return flagArray("PDM_SAVE_REPLAY_FLAGS", std::vector<int>(count, 1), 30);
  }
  void writeRecording() {
    std::string error;
    ASSERT_TRUE(writeFixtureFile(saveFolder() + "Replay.bbf", kRecording, false, &error)) << error;
  }
  // The screen animated in, the save button tapped and the dialog open.
  StateResultReward* openStoreDialog() {
    screen = show((new StateResultReward(StateResultReward::REWARD_STATE_RESULT))->initialize());
    frames(5);
    tapFrame(455, 25);
    frames(5);
    sound().take();
    return screen;
  }
  // YES (already selected: one tap decides it) and the dialog's closing.
  void answerYes() {
    tapFrame(164, 204);
    frames(4);
  }
  bool textShown(const std::string& t) const {
    const Strings texts = textStrings();
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }

  StateResultReward* screen = nullptr;
};

TEST_F(ResultReplay, YesKeepsTheReplayInTheLowestFreeSlotAndSaves) {
  testsupport::PinnedClock clock;  // 2000-01-02 03:04:05
  writeRecording();
  openStoreDialog();
  frame();
  EXPECT_TRUE(textShown("Do you want to save the replay data?"));
  answerYes();
  EXPECT_EQ(sound().take(), Strings{"playSE(9, 0)"});
  EXPECT_FALSE(screen->isDialogShown());

  // The slot file: the recording, entry for entry.
  Bundle copy;
  ASSERT_TRUE(GameFiles::loadBundle(&copy, "Replay.bbf2"));
  EXPECT_EQ(copy.getS32(String("replaySaveDataTable"), 0), 12345);
  int size = 0;
  const unsigned char* rotate = copy.getArray(String("replaySaveDataRotate"), &size);
  ASSERT_NE(rotate, nullptr);
  EXPECT_EQ(size, 37200);
  EXPECT_EQ(std::vector<int>(rotate, rotate + 4), (std::vector<int>{1, 2, 3, 0}));
  const unsigned char* param = copy.getArray(String("replaySaveDataParam"), &size);
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(size, 9300);
  EXPECT_EQ(param[9], 9);
  EXPECT_EQ(param[10], 0);

  // Its record, and the progress on disk.
  EXPECT_TRUE(PDM::getReplaySave(2));
  EXPECT_FALSE(PDM::getReplaySave(3));
  const std::vector<int> stamp = {PDM::getReplayData(2, 0), PDM::getReplayData(2, 1),
                                  PDM::getReplayData(2, 2), PDM::getReplayData(2, 3),
                                  PDM::getReplayData(2, 4)};
  EXPECT_EQ(stamp, (std::vector<int>{2000, 1, 2, 3, 4}));
  EXPECT_EQ(PDM::getReplayQuestNum(2), 5);
  EXPECT_EQ(PDM::getReplayQuestScore(2), 43210);
  EXPECT_EQ(PDM::getReplayQuestGread(2), 4);
  EXPECT_EQ(PDM::getReplayWepon(2), 30);
  EXPECT_EQ(PDM::getReplayArmor(2), 4);
  EXPECT_EQ(PDM::getReplayWeponLV(2), 2);
  EXPECT_EQ(PDM::getReplayArmorLV(2), 3);
  EXPECT_EQ(savedFlag("PDM_SAVE_REPLAY_FLAGS", 2), 1);
  EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_QSCORE", 2), 43210);
  EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_YEAR", 2), 2000);
  EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 1);

  // A kept replay cannot be kept again: the button leaves the screen.
  frame();
  EXPECT_EQ(screen->m_pOptButton->m_iDrawX, 512);
  tapFrame(455, 25);
  EXPECT_EQ(sound().take(), Strings{});
}

TEST_F(ResultReplay, AnExtraQuestsReplayIsNumberedFromAHundred) {
  writeRecording();
  PDM::m_bExtraMode = true;
  openStoreDialog();
  answerYes();
  EXPECT_EQ(PDM::getReplayQuestNum(2), 105);
}

TEST_F(ResultReplay, ACopyThatFailsBooksNothing) {
  // No "Replay.bbf": nothing to copy.
  openStoreDialog();
  answerYes();
  EXPECT_FALSE(PDM::getReplaySave(2));
  EXPECT_EQ(PDM::getReplayQuestScore(2), 0);
  EXPECT_FALSE(fileExists("Replay.bbf2"));
  EXPECT_FALSE(fileExists("playerData.bbf")) << "nothing saved";
  EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 0);
  frame();
  EXPECT_EQ(screen->m_pOptButton->m_iDrawX, 440) << "the save button stays for another try";
  EXPECT_EQ(screen->m_eDialogMode, StateResultReward::DIALOG_MODE_STORE);
}

TEST_F(ResultReplay, EverySlotTakenSaysSoAndOffersTheReplayList) {
  writeRecording();
  loadSave("int PDM_VERSION 3\nint PDM_FIRST_TUTORIAL 1\n" + slotsInUse(30));
  std::remove((saveFolder() + "playerData.bbf").c_str());
  PDM::m_iBattleStageScore = 43210;  // the load made a new game's
  openStoreDialog();
  answerYes();
  EXPECT_TRUE(screen->isDialogShown()) << "open again";
  EXPECT_EQ(screen->m_eDialogMode, StateResultReward::DIALOG_MODE_NO_SLOT);
  frames(5);
  EXPECT_TRUE(textShown("There are no empty slots remaining."));
  EXPECT_TRUE(textShown("Please select a replay to overwrite."));
  EXPECT_FALSE(textShown("Do you want to save the replay data?"));
  // YES opens the replay list over the screen, to overwrite a slot.
  answerYes();
  ASSERT_EQ(current()->getClassID(), 19);
  auto* list = dynamic_cast<StateReplay*>(current());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->m_iMode, StateReplay::REPLAY_MODE_SAVE);
  EXPECT_TRUE(screen->isProtect());
  EXPECT_FALSE(fileExists("playerData.bbf"));
  // Slot 1 chosen (one row down) and stored: the screen comes back with the
  // replay kept and its save button gone.
  frames(6);
  tapFrame(300, 204);
  frames(6);
  tapFrame(300, 164);
  frames(5);
  tapFrame(160, 204);
  frames(5);
  EXPECT_EQ(current(), screen);
  EXPECT_FALSE(screen->isProtect());
  EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 1);
  EXPECT_EQ(PDM::getReplayQuestScore(1), 43210);
  EXPECT_TRUE(fileExists("Replay.bbf1"));
  EXPECT_TRUE(fileExists("playerData.bbf"));
  frame();
  EXPECT_EQ(screen->m_pOptButton->m_iDrawX, 512) << "a stored replay cannot be stored again";
}

TEST_F(ResultReplay, NoKeepsNothing) {
  writeRecording();
  openStoreDialog();
  tapFrame(316, 204);  // NO: selected
  EXPECT_EQ(sound().take(), Strings{"playSE(8, 0)"});
  tapFrame(316, 204);  // and decided
  EXPECT_EQ(sound().take(), Strings{"playSE(11, 0)"});
  frames(4);
  EXPECT_FALSE(screen->isDialogShown());
  EXPECT_FALSE(PDM::getReplaySave(2));
  EXPECT_FALSE(fileExists("Replay.bbf2"));
  // Taps reach the screen again.
  tapFrame(340, 264);
  EXPECT_EQ(screen->m_eAnimationState, StateMenuBase::MENU_ANIMATION_END);
}

}  // namespace
}  // namespace resultstest
