// Saves that cannot reach the disk: a full disk (a real file-size limit), a
// folder standing where a file must go, a save folder behind a plain file.
// Each save must say it failed, and leave every file it would have replaced
// byte for byte as it was, with no temporary file behind. (These tests run as
// root, so permissions never make a write fail; the disk itself must.)
#include "data/DebugFlagManager.h"
#include "data/GameFiles.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"
#include "engine/files/Bundle.h"
#include "tests/data/DataTestEnvironment.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

namespace {

using PDM = PlayerDataManager;

// A recording as the weapon writes it, each block filled with its own byte.
Bytes recording(int seed) {
  return BbfBytes(4)
      .number("replaySaveDataTable", seed)
      .block("replaySaveDataRotate", Bytes(37200, static_cast<uint8_t>(seed)))
      .block("replaySaveDataChangeActionData", Bytes(9300, static_cast<uint8_t>(seed + 1)))
      .block("replaySaveDataParam", Bytes(9300, static_cast<uint8_t>(seed + 2)))
      .bytes();
}

// What each save answers, one bit each, so that a child process can hand
// them back in its exit status.
enum SaveAnswer {
  kReplaySlotSaved = 1,
  kBundleSaved = 2,
  kProgressSaved = 4,
  kOptionsSaved = 8,
};

class SaveFailure : public DataTestEnvironment {
 protected:
  // The saves of the game, each over a file that exists: slot 7 holds the
  // first recording while "Replay.bbf" holds the second, "Replay.bbf9" is an
  // empty bundle, and the progress, the flags and the options were saved.
  void saveEverythingOnce() {
    writeSave("Replay.bbf", recording(1));
    ReplayPreserver preserver;
    ASSERT_TRUE(preserver.saveReplayData(7));
    writeSave("Replay.bbf", recording(2));
    writeSave("Replay.bbf9", Bytes{0, 0});
    startProgress();
    PDM::setDebugFlag(DEBUG_FLAG_ENDING_TIME, true);
    ASSERT_TRUE(PDM::save());
    OptionData::getInstance()->setSoundVolume(0.25f);
    ASSERT_TRUE(OptionData::getInstance()->save());
    for (const char* name : kNames) m_before.push_back(readSave(name));
    // Changes that the next saves would write.
    PDM::m_iHaveMoney = 12345;
    PDM::setDebugFlag(DEBUG_FLAG_ENDING_TIME, false);
    OptionData::getInstance()->setSoundVolume(0.75f);
  }

  // Every save once more, and what each answered.
  static int saveEverythingAgain() {
    int answers = 0;
    ReplayPreserver preserver;
    if (preserver.saveReplayData(7)) answers |= kReplaySlotSaved;
    Bundle bundle;
    const Bytes block(1000, 0x5A);
    bundle.setArray("block", block.data(), static_cast<int>(block.size()));
    if (GameFiles::saveBundle(&bundle, "Replay.bbf9")) answers |= kBundleSaved;
    if (PDM::save()) answers |= kProgressSaved;
    if (OptionData::getInstance()->save()) answers |= kOptionsSaved;
    return answers;
  }

  void expectFilesAsTheyWere() {
    ASSERT_EQ(m_before.size(), sizeof kNames / sizeof kNames[0]);
    for (std::size_t i = 0; i < m_before.size(); ++i) {
      EXPECT_TRUE(sameBytes(readSave(kNames[i]), m_before[i])) << kNames[i];
    }
  }

  // Names in the save folder that a save left behind while writing.
  std::vector<std::string> temporaryFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(m_saveFolder)) {
      const std::string name = entry.path().filename().string();
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) found.push_back(name);
    }
    return found;
  }

  static constexpr const char* kNames[] = {"Replay.bbf7", "Replay.bbf9", "playerData.bbf",
                                           "DebugFlagData.bbf", "option.bbf"};
  std::vector<Bytes> m_before;
};

TEST_F(SaveFailure, AFullDiskFailsEverySaveAndKeepsEveryFile) {
  ASSERT_NO_FATAL_FAILURE(saveEverythingOnce());
  // The saves run in a child process under a file-size limit smaller than
  // any of the files: a few bytes of each arrive, then the disk is "full".
  // Ignoring SIGXFSZ turns the limit into a failed write, as a full disk gives.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {16, 16};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
    _exit(saveEverythingAgain());
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  const int answers = WEXITSTATUS(status);
  ASSERT_NE(answers, 100) << "the file-size limit could not be set";
  EXPECT_FALSE(answers & kReplaySlotSaved);
  EXPECT_FALSE(answers & kBundleSaved);
  EXPECT_FALSE(answers & kProgressSaved);
  EXPECT_FALSE(answers & kOptionsSaved);
  expectFilesAsTheyWere();
  EXPECT_TRUE(temporaryFiles().empty()) << temporaryFiles()[0];

  // Without the limit the same saves succeed: the failures above were the disk's.
  EXPECT_EQ(saveEverythingAgain(),
            kReplaySlotSaved | kBundleSaved | kProgressSaved | kOptionsSaved);
  EXPECT_TRUE(sameBytes(readSave("Replay.bbf7"), recording(2)));
}

TEST_F(SaveFailure, AFolderWhereTheFileMustGoFailsTheSave) {
  writeSave("Replay.bbf", recording(3));
  startProgress();
  const char* names[] = {"Replay.bbf6", "Replay.bbf9", "playerData.bbf", "DebugFlagData.bbf",
                         "option.bbf"};
  for (const char* name : names) {
    removeSave(name);
    datatest::makeFolders(savePath(name));
  }
  ReplayPreserver preserver;
  EXPECT_FALSE(preserver.saveReplayData(6));
  Bundle bundle;
  bundle.setS32("n", 1);
  EXPECT_FALSE(GameFiles::saveBundle(&bundle, "Replay.bbf9"));
  EXPECT_FALSE(PDM::save());
  EXPECT_FALSE(OptionData::getInstance()->save());
  for (const char* name : names) {
    EXPECT_TRUE(std::filesystem::is_directory(savePath(name))) << name;
    EXPECT_TRUE(std::filesystem::is_empty(savePath(name))) << name;
  }
  EXPECT_TRUE(temporaryFiles().empty()) << temporaryFiles()[0];
  stopProgress();  // saves once more, failing again, before the folders go
  for (const char* name : names) datatest::removeTree(savePath(name));
}

TEST_F(SaveFailure, ASaveFolderBehindAPlainFileFailsEverySave) {
  writeSave("Replay.bbf", recording(4));
  startProgress();
  const std::string plain = m_root + "/plain";
  datatest::writeFile(plain, Bytes{7});
  ASSERT_TRUE(ResourceFileSystem::setSaveFolder((plain + "/").c_str()));
  EXPECT_EQ(saveEverythingAgain(), 0);
  ASSERT_TRUE(ResourceFileSystem::setSaveFolder(m_saveFolder.c_str()));
  Bytes left;
  ASSERT_TRUE(datatest::readFile(plain, &left));
  EXPECT_EQ(left, Bytes{7});
  // Nothing was made beside the plain file either.
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(m_root))
    entries.push_back(entry.path().filename().string());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"plain", "res", "save"}));
}

}  // namespace
