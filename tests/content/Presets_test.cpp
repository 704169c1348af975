// The save presets of the build tree, read back by the engine's own
// PlayerDataManager from a copy (the manager saves as it goes, and the
// build's presets must stay as they are).
#include <filesystem>
#include <string>

#include "data/PlayerDataManager.h"
#include "tests/content/ContentTestFolder.h"
#include "tests/data/DataTestEnvironment.h"

namespace {

using contenttest::environment;

// Each test calls start() with the name of a preset and then reads the static fields and getters
// of PlayerDataManager. start() copies the preset into a temporary folder, makes that the save
// folder and builds the managers on it; TearDown() takes them down and removes the copy. The
// progress lives in statics that outlast a test, so it is reset both before the managers are built
// and after the progress manager is gone.
class PresetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The managers go in the reverse order of start(): the states were built on the application,
    // so they are deleted before it. Deleting null does nothing, so a start() that returned early
    // needs no case of its own.
    delete m_progress;
    m_progress = nullptr;
    datatest::resetDataStatics();
    delete m_states;
    delete m_application;
    m_states = nullptr;
    m_application = nullptr;
    std::filesystem::remove_all(m_copy);
  }

  // The preset's folder as the game finds it at start-up.
  void start(const std::string& preset) {
    const std::string folder = environment("SK_CONTENT_DIR") + "/saves/" + preset;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    m_files = 0;
    // Counts the entries of the build's own folder, not of the copy, so files the manager writes
    // later cannot change the number. A subfolder would count as one.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      (void)entry;
      ++m_files;
    }
    m_copy = (std::filesystem::temp_directory_path() /
              ("sk-preset-" + preset + "-" + std::to_string(getpid())))
                 .string();
    // Without overwrite options the copy fails on a file that already exists, and a leftover
    // folder with the same process id would mix its files into the preset.
    std::filesystem::remove_all(m_copy);
    std::filesystem::copy(folder, m_copy, std::filesystem::copy_options::recursive);
    // The save folder must be set before PlayerDataManager is constructed: the tests make no
    // further loading call before they read its values.
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder(m_copy.c_str()));
    datatest::resetDataStatics();
    m_application = new ScriptedApplicationManager();
    m_states = new GameStateManager(m_application, nullptr, nullptr);
    m_progress = new PlayerDataManager();
  }

  int m_files = 0;
  std::string m_copy;
  ScriptedApplicationManager* m_application = nullptr;
  GameStateManager* m_states = nullptr;
  PlayerDataManager* m_progress = nullptr;
};

using PDM = PlayerDataManager;

// An empty folder still has to exist, since start() asserts that it is a directory.
TEST_F(PresetTest, FreshIsNoSaveAtAll) {
  start("fresh");
  EXPECT_EQ(m_files, 0);
  EXPECT_FALSE(PDM::m_bFinishFirstTutorial) << "the title leads into the first tutorial";
  EXPECT_FALSE(PDM::isDebugFlag(DEBUG_FLAG_LOGO_SKIP));
}

TEST_F(PresetTest, VeteranHasFinishedTheTutorialAndTheFirstQuest) {
  start("veteran");
  EXPECT_EQ(m_files, 2) << "playerData.bbf and DebugFlagData.bbf";
  EXPECT_TRUE(PDM::m_bFinishFirstTutorial);
  EXPECT_EQ(PDM::m_iVersion, 3);
  EXPECT_EQ(PDM::m_iHaveMoney, 3200);
  EXPECT_STREQ(PDM::m_sMyName.toCharArray(), "Aki");
  EXPECT_EQ(PDM::getStageClearNum(0), 1);
  EXPECT_EQ(PDM::getStageBestGrade(0), 3);
  // Stage 0 is cleared once and stage 1 not at all, which pins the progress to just after the
  // first quest.
  EXPECT_EQ(PDM::getStageClearNum(1), 0);
  EXPECT_EQ(PDM::getHaveItem(1), 5);
  EXPECT_EQ(PDM::getHaveMaterial(0), 3);
  EXPECT_EQ(PDM::m_iEquipWeapon, 27) << "the sword and shield of a new game";
  EXPECT_EQ(PDM::getHaveWeapon(27), 1) << "the starting kit";
  EXPECT_EQ(PDM::getHaveWeapon(136), 1);
  EXPECT_EQ(PDM::getHaveDrink(0), 1);
  EXPECT_TRUE(PDM::getHaveOrder(0));
  EXPECT_FALSE(PDM::isDebugFlag(DEBUG_FLAG_LOGO_SKIP));
}

TEST_F(PresetTest, TheSkipLogoVariantCarriesDeveloperFlagZero) {
  start("veteran-skiplogo");
  EXPECT_TRUE(PDM::m_bFinishFirstTutorial);
  EXPECT_TRUE(PDM::isDebugFlag(DEBUG_FLAG_LOGO_SKIP));
  EXPECT_FALSE(PDM::isDebugFlag(DEBUG_FLAG_BATTLE_SKIP)) << "only flag 0";
}

TEST_F(PresetTest, FreshWithTheFlagIsAFirstStartThatMaySkipTheLogo) {
  start("fresh-skiplogo");
  // With no player data in the folder, the tutorial flag below can only show its starting value.
  EXPECT_EQ(m_files, 1) << "DebugFlagData.bbf alone";
  EXPECT_FALSE(PDM::m_bFinishFirstTutorial);
  EXPECT_TRUE(PDM::isDebugFlag(DEBUG_FLAG_LOGO_SKIP));
}

TEST_F(PresetTest, UnlockedHasEveryLevelTheExtraQuestsAndMoney) {
  start("unlocked");
  EXPECT_TRUE(PDM::m_bFinishFirstTutorial);
  // The bound is the engine's own count, so a level added there is checked here too and needs a
  // preset that opens it.
  for (int level = 0; level < PDM::kLevelCount; ++level) {
    EXPECT_TRUE(PDM::getTryEnableLevel(level)) << level;
    EXPECT_GE(PDM::getLevelClearNum(level), 1) << level;
  }
  EXPECT_EQ(PDM::getStageClearNum(23), 1);
  EXPECT_EQ(PDM::m_bExtraModeOnFlag, 1);
  EXPECT_EQ(PDM::m_iHaveMoney, 250000);
  // The same getter gives 1 for the veteran's weapons, so the exact number matters here, not just
  // that the weapon is owned.
  EXPECT_EQ(PDM::getHaveWeapon(28), 4) << "upgraded to its last level";
  EXPECT_EQ(PDM::m_iEquipWeapon, 28);
  EXPECT_EQ(PDM::m_iEquipArmor, 9);
}

TEST_F(PresetTest, ReplaysIsTheVeteranWithTwoStoredReplays) {
  start("replays");
  EXPECT_TRUE(PDM::m_bFinishFirstTutorial);
  EXPECT_EQ(PDM::m_iHaveMoney, 3200) << "the veteran's progress";
  EXPECT_EQ(PDM::m_iEquipWeapon, 27);
  for (int slot = 0; slot < PDM::kReplaySlotCount; ++slot) {
    // The empty slot 1 between two full ones shows that slots are filled one by one, not counted
    // from the start.
    EXPECT_EQ(PDM::getReplaySave(slot), slot == 0 || slot == 2) << slot;
  }
  // Slot 0: the 20th of December 2026 at 18:05; slot 2: the 24th at 9:30.
  const int dates[][5] = {{2026, 12, 20, 18, 5}, {0, 0, 0, 0, 0}, {2026, 12, 24, 9, 30}};
  // The row of zeros for slot 1 is never compared; it lets a slot number index the dates directly.
  for (int slot : {0, 2}) {
    for (int kind = 0; kind < 5; ++kind) {
      // Kinds 0 to 4 are year, month, day, hour and minute: slot 2 with kind 3 gives 9.
      EXPECT_EQ(PDM::getReplayData(slot, kind), dates[slot][kind]) << slot << " " << kind;
    }
    EXPECT_EQ(PDM::getReplayQuestNum(slot), 0);
    EXPECT_EQ(PDM::getReplayWepon(slot), 27);
    EXPECT_EQ(PDM::getReplayArmor(slot), 0);
    EXPECT_EQ(PDM::getReplayWeponLV(slot), 1);
    EXPECT_EQ(PDM::getReplayArmorLV(slot), 1);
  }
  // Scores and grades differ between the two slots, so reading one slot for the other would fail.
  EXPECT_EQ(PDM::getReplayQuestScore(0), 12850);
  EXPECT_EQ(PDM::getReplayQuestGread(0), 3);
  EXPECT_EQ(PDM::getReplayQuestScore(2), 11900);
  EXPECT_EQ(PDM::getReplayQuestGread(2), 2);
}

}  // namespace
