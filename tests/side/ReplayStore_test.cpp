// The replay list in save mode over the result screen (a test screen in its
// place), every slot in use: storing the last hunt over a chosen slot (the
// slot file a copy of "Replay.bbf" at full block sizes, the record in
// "playerData.bbf", the parent current again), NO and Back storing nothing,
// and the failures: no recording, a folder in the slot file's place, a
// progress that cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

#include "data/ReplayPreserver.h"
#include "side/StateReplay.h"
#include "tests/menus/TestScreens.h"
#include "tests/side/SideTestEnvironment.h"
#include "tests/support/PinnedClock.h"
#include "ui/MenuButton.h"

namespace sidetest {
namespace {

// Every slot in use: slot k of quest k % 26 stored on the k+1-th of May
// 2011; slot 5's weapon is out of range.
std::vector<Slot> everySlot() {
  std::vector<Slot> slots;
  for (int k = 0; k < PDM::kReplaySlotCount; ++k) {
    slots.push_back({k, 2011, 5, k + 1, 10, 30, k % 26, 1000 + k, 1 + k % 5, 27 + k, k % 27, 1, 1});
  }
  slots[5].weapon = 999;
  return slots;
}

class ReplayStore : public SideTest {
 protected:
  void SetUp() override {
    SideTest::SetUp();
    loadProgress(progressWith(everySlot()));
    // The hunt just ended: the extra quest of monster 6, weapon 28 held at
    // level 3, armour 2 at level 4.
    PDM::m_iBattleMonsterID = 6;
    PDM::m_bExtraMode = true;
    PDM::m_iBattleStageScore = 23456;
    PDM::setBattleGrade(0, 3);
    PDM::m_iEquipWeapon = 28;
    PDM::m_iEquipArmor = 2;
    PDM::setHaveWeapon(28, 3);
    PDM::setHaveArmor(2, 4);
    PDM::m_iReplaySaveGameFlag = 0;
    // The progress as the result screen left it on the disk.
    ASSERT_TRUE(PDM::save());
    progressBefore = saveBytes("playerData.bbf");
    writeSave("Replay.bbf2", recordingWith(11, 0x20));
    writeSave("Replay.bbf5", recordingWith(12, 0x30));
    results = push(new menutest::TestMenuScreen(0, 2));
    results->initialize();
    frame();
  }
  void TearDown() override {
    // The result screen is the state manager's only while it is current.
    if (current() != results) delete results;
    SideTest::TearDown();
  }
  StateReplay* openList() {
    list = replaceWith((new StateReplay(results, StateReplay::REPLAY_MODE_SAVE))->initialize());
    frames(6);
    sound().take();
    return list;
  }
  // Selects slot `slot` (from slot 0, one row at a time) and decides it.
  void chooseSlot(int slot) {
    for (int k = 0; k < slot; ++k) {
      tapFrame(300, 204);
      frames(6);
    }
    tapFrame(300, 164);
    frames(5);
  }
  void answer(bool yes) {
    if (yes) {
      tapFrame(160, 204);
    } else {
      tapFrame(312, 204);
      tapFrame(312, 204);
    }
    frames(5);
  }

  menutest::TestMenuScreen* results = nullptr;
  StateReplay* list = nullptr;
  std::vector<uint8_t> progressBefore;
};

TEST_F(ReplayStore, SaveModeProtectsTheParentAndShowsNoDeleteButton) {
  openList();
  EXPECT_TRUE(results->isProtect());
  EXPECT_EQ(list->m_pOptButton, nullptr);
  frame();
  EXPECT_TRUE(drawnFrom(list->getGraphicsMC(), 1).size() > 0);
  for (const menutest::Drawn& d : drawnFrom(list->getGraphicsMC(), 1)) {
    EXPECT_FALSE(d.sx == 393 && d.sy == 441) << "no delete button";
  }
  EXPECT_EQ(list->m_sInformation, String("Please select a replay to overwrite."));
  chooseSlot(0);
  ASSERT_TRUE(list->isDialogShown());
  EXPECT_TRUE(list->m_pDialog->m_bPlainBlend);
  frame();
  EXPECT_EQ(textStrings(), (Strings{"Replays", "Please select a replay to overwrite.",
                                    "Save your replay?", "YES", "NO"}));
}

TEST_F(ReplayStore, StoringCopiesTheRecordingThenWritesTheRecordAndHandsTheParentBack) {
  struct Case {
    const char* what;
    int slot;
  };
  const Case cases[] = {{"a slot with a replay", 2}, {"a record the list cannot show", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::PinnedClock clock;  // 2000-01-02 03:04:05
    writeSave("Replay.bbf", recordingWith(4321, 0x41));
    const std::vector<uint8_t> recording = saveBytes("Replay.bbf");
    openList();
    EXPECT_EQ(list->getMenuButton(5)->m_sString, String("No Data"));
    EXPECT_TRUE(list->m_bDecideEnable[5]) << "save mode may overwrite it";
    chooseSlot(c.slot);
    ASSERT_TRUE(list->isDialogShown());
    answer(true);
    // The slot file is the recording, entry for entry.
    EXPECT_EQ(saveBytes("Replay.bbf" + std::to_string(c.slot)), recording);
    // The record, read back from the disk.
    const int slot = c.slot;
    EXPECT_EQ(savedFlag("PDM_SAVE_REPLAY_FLAGS", slot), 1);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_YEAR", slot), 2000);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_MONTH", slot), 1);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_DAY", slot), 2);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_TIME", slot), 3);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_MINT", slot), 4);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_QNUM", slot), 106);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_QSCORE", slot), 23456);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_QGREAD", slot), 3);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_WEPON", slot), 28);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_ARMOR", slot), 2);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_WEPONLV", slot), 3);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_ARMORLV", slot), 4);
    // Its neighbour is as it was.
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_QNUM", slot + 1), slot + 1);
    EXPECT_EQ(savedInt("PDM_SAVE_REPLAY_DAY", slot + 1), slot + 2);
    EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 1);
    // The result screen runs on, as it was.
    EXPECT_EQ(current(), results);
    EXPECT_FALSE(results->isProtect());
    PDM::m_iReplaySaveGameFlag = 0;
  }
}

TEST_F(ReplayStore, AShortRecordingIsStoredAtFullBlockSizesWithItsOtherEntries) {
  writeSave("Replay.bbf",
            "int replaySaveDataTable 99\narray replaySaveDataRotate 07*100\n"
            "array replaySaveDataParam 09*9300\nint extra 5\n");
  openList();
  chooseSlot(2);
  answer(true);
  Bundle slot;
  ASSERT_TRUE(GameFiles::loadBundle(&slot, "Replay.bbf2"));
  EXPECT_EQ(slot.getS32(String("replaySaveDataTable"), -1), 99);
  EXPECT_EQ(slot.getS32(String("extra"), -1), 5);
  struct Block {
    const char* key;
    int size;
    uint8_t first, last;
  };
  // Blocks missing or short are zero-filled to their size.
  const Block blocks[] = {{"replaySaveDataRotate", 37200, 7, 0},
                          {"replaySaveDataChangeActionData", 9300, 0, 0},
                          {"replaySaveDataParam", 9300, 9, 9}};
  for (const Block& b : blocks) {
    int size = 0;
    const unsigned char* bytes = slot.getArray(String(b.key), &size);
    ASSERT_NE(bytes, nullptr) << b.key;
    EXPECT_EQ(size, b.size) << b.key;
    EXPECT_EQ(bytes[0], b.first) << b.key;
    EXPECT_EQ(bytes[size - 1], b.last) << b.key;
  }
  EXPECT_EQ(current(), results);
}

TEST_F(ReplayStore, NoAndBackStoreNothing) {
  writeSave("Replay.bbf", recordingWith(4321, 0x41));
  const std::vector<uint8_t> slotBefore = saveBytes("Replay.bbf2");
  openList();
  chooseSlot(2);
  answer(false);
  // The list stays, the question asked again on the next row decided.
  EXPECT_EQ(current(), list);
  EXPECT_FALSE(list->isDialogShown());
  EXPECT_EQ(list->m_iDialogStep, StateReplay::DIALOG_STEP_SAVE);
  sound().take();
  tapFrame(20, 20);
  EXPECT_EQ(sound().take(), Strings{"playSE(11, 0)"});
  frames(5);
  EXPECT_EQ(current(), results);
  EXPECT_FALSE(results->isProtect());
  EXPECT_EQ(saveBytes("playerData.bbf"), progressBefore);
  EXPECT_EQ(saveBytes("Replay.bbf2"), slotBefore);
  EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 0);
}

TEST_F(ReplayStore, ACopyThatFailsLeavesTheSlotItsFileAndTheProgressAsTheyWere) {
  struct Case {
    const char* what;
    bool recording;
    bool folderAtSlotFile;
  };
  const Case cases[] = {{"no recording", false, false},
                        {"a folder in the slot file's place", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((saveFolder() + "Replay.bbf").c_str());
    if (c.recording) writeSave("Replay.bbf", recordingWith(4321, 0x41));
    if (c.folderAtSlotFile) {
      std::remove((saveFolder() + "Replay.bbf2").c_str());
      testsupport::makeFolders(saveFolder() + "Replay.bbf2");
    }
    const std::vector<uint8_t> slotBefore = saveBytes("Replay.bbf2");
    openList();
    chooseSlot(2);
    answer(true);
    // The dialog closed, the list still in save mode on its slot.
    EXPECT_EQ(current(), list);
    EXPECT_FALSE(list->isDialogShown());
    EXPECT_EQ(list->m_iMode, StateReplay::REPLAY_MODE_SAVE);
    EXPECT_TRUE(results->isProtect());
    EXPECT_EQ(PDM::m_iReplaySaveGameFlag, 0) << "the save is still offered";
    EXPECT_EQ(PDM::getReplayQuestNum(2), 2);
    EXPECT_EQ(PDM::getReplayData(2, 2), 3);
    EXPECT_EQ(saveBytes("playerData.bbf"), progressBefore);
    if (c.folderAtSlotFile) {
      EXPECT_TRUE(std::filesystem::is_directory(saveFolder() + "Replay.bbf2"));
      EXPECT_TRUE(std::filesystem::is_empty(saveFolder() + "Replay.bbf2"));
      testsupport::removeTree(saveFolder() + "Replay.bbf2");
    } else {
      EXPECT_EQ(saveBytes("Replay.bbf2"), slotBefore);
    }
    // Back still hands the parent back.
    tapFrame(20, 20);
    frames(5);
    EXPECT_EQ(current(), results);
    writeSave("Replay.bbf2", recordingWith(11, 0x20));
  }
}

TEST_F(ReplayStore, AProgressThatCannotBeWrittenKeepsTheFolderInItsPlace) {
  // The copy goes through; the record stays in the progress for the next
  // save, and the parent runs on.
  writeSave("Replay.bbf", recordingWith(4321, 0x41));
  const std::vector<uint8_t> recording = saveBytes("Replay.bbf");
  std::remove((saveFolder() + "playerData.bbf").c_str());
  testsupport::makeFolders(saveFolder() + "playerData.bbf");
  openList();
  chooseSlot(2);
  answer(true);
  EXPECT_EQ(saveBytes("Replay.bbf2"), recording);
  EXPECT_TRUE(std::filesystem::is_directory(saveFolder() + "playerData.bbf"));
  EXPECT_TRUE(std::filesystem::is_empty(saveFolder() + "playerData.bbf"));
  EXPECT_EQ(PDM::getReplayQuestNum(2), 106);
  EXPECT_EQ(current(), results);
  testsupport::removeTree(saveFolder() + "playerData.bbf");
}

TEST_F(ReplayStore, ADeletionOnAFullDiskLeavesTheOldProgressWhole) {
  // Browse mode this time: the deletion's save is its only write. It runs
  // in a child under a file-size limit far below the progress's size;
  // ignoring SIGXFSZ turns the limit into a failed write, as a full disk.
  list = replaceWith((new StateReplay())->initialize());
  results = nullptr;  // deleted by the switch
  frames(6);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {16, 16};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
    tapFrame(455, 25);
    frames(5);
    answer(true);
    _exit(PDM::getReplaySave(0) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child deleted the slot";
  EXPECT_EQ(saveBytes("playerData.bbf"), progressBefore);
}

}  // namespace
}  // namespace sidetest
