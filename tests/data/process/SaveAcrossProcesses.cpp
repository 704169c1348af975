// Two runs of the program over one save folder, as two processes: the first
// sets every saved value and stops; the second starts on what the first left
// and must find every value again. CTest runs FirstRun and then SecondRun,
// each in a process of its own, with SK_PROCESS_SAVE_DIR naming the folder.
#include "data/DebugFlagManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"
#include "tests/data/DataTestEnvironment.h"

#include <cstdlib>
#include <string>

namespace {

using PDM = PlayerDataManager;

// A value of its own for element i of every field, so that a value landing
// in the wrong place shows.
int value(int field, int i) { return field * 1000 + i * 7 + 1; }

// A view of one static array of PlayerDataManager: it owns nothing, and a write through values
// changes the progress itself.
struct IntArray {
  int* values;
  int count;
};

// Both runs walk this list, and the position a in it picks the values: element i of array a holds
// value(100 + a, i), so m_iHaveWeapon[2] is 100015. The 163 weapons run up to 101135, into the
// range of the next array, but no value repeats because 1000 is not a multiple of 7. Each count
// must not exceed the real array, or the first run writes past its end.
std::vector<IntArray> intArrays() {
  return {{PDM::m_iHaveWeapon, 163},      {PDM::m_iHaveArmor, 27},
          {PDM::m_iHaveMaterial, 81},     {PDM::m_iHaveItem, 12},
          {PDM::m_iHaveDrink, 6},         {PDM::m_iStageBestScore, 26},
          {PDM::m_iStageBestGrade, 26},   {PDM::m_iStageClearNum, 26},
          {PDM::m_iLevelBestScore, 6},    {PDM::m_iLevelBestGrade, 6},
          {PDM::m_iLevelClearNum, 6},     {PDM::m_iLevelExtraClearNum, 26},
          {PDM::m_iUseWeaponNum, 8},      {PDM::m_bReplayYear, 30},
          {PDM::m_bReplayMonth, 30},      {PDM::m_bReplayDate, 30},
          {PDM::m_bReplayTime, 30},       {PDM::m_bReplayMint, 30},
          {PDM::m_bReplayQuestNum, 30},   {PDM::m_bReplayQuestScore, 30},
          {PDM::m_bReplayQuestGread, 30}, {PDM::m_bReplayWepon, 30},
          {PDM::m_bReplayArmor, 30},      {PDM::m_bReplayWeponLV, 30},
          {PDM::m_bReplayArmorLV, 30}};
}

struct FlagArray {
  bool* flags;
  int count;
};

std::vector<FlagArray> flagArrays() {
  return {{PDM::m_bEquipSkill, 24},        {PDM::m_bEquipDrink, 6},
          {PDM::m_bHaveSkill, 24},         {PDM::m_bHaveOrder, 50},
          {PDM::m_bMakeEnableWeapon, 163}, {PDM::m_bMakeEnableArmor, 27},
          {PDM::m_bTryEnableLevel, 6},     {PDM::m_bReplaySaveFlag, 30}};
}

// The position n gives the value n * 1000 + 1: m_iEquipWeapon gets 1, m_iEquipArmor 1001 and the
// last entry 22001. All stay below 100001, where the array values start, so a number mixed up with
// an array element shows.
std::vector<int*> numbers() {
  return {&PDM::m_iEquipWeapon,
          &PDM::m_iEquipArmor,
          &PDM::m_iEquipLastWeaponGreatSword,
          &PDM::m_iEquipLastWeaponSingleSword,
          &PDM::m_iEquipLastWeaponDualBlades,
          &PDM::m_iEquipLastWeaponHammer,
          &PDM::m_iEquipLastWeaponLance,
          &PDM::m_iEquipLastWeaponBow,
          &PDM::m_iEquipOrder,
          &PDM::m_iHaveMoney,
          &PDM::m_iXSlashFinishCount,
          &PDM::m_iFSlashFinishCount,
          &PDM::m_iGuildPoint,
          &PDM::m_iTotalPlayTime,
          &PDM::m_iMultiPlayNum,
          &PDM::m_iExtraEndingFlag,
          &PDM::m_bExtraModeOnFlag,
          &PDM::m_TwitterRand,
          &PDM::m_TwitterFollow,
          &PDM::m_iAppStoreDrinkFlag,
          &PDM::m_iAppStoreViewFlag,
          &PDM::m_iAppStoreExtraDrinkFlag,
          &PDM::m_iAppStoreExtraViewFlag};
}

// Built from fixed formulas, so the second process can make the same bytes again and compare them
// with the file. Each block has its own pattern, which makes swapped blocks visible: rotate wraps
// at 256 (index 20 gives 260, stored as 4), change cycles through 0 to 6, and param falls from 255
// to 5 before starting over.
Bytes recording() {
  Bytes rotate(37200), change(9300), param(9300);
  for (size_t i = 0; i < rotate.size(); ++i) rotate[i] = static_cast<uint8_t>(i * 13);
  for (size_t i = 0; i < change.size(); ++i) change[i] = static_cast<uint8_t>(i % 7);
  for (size_t i = 0; i < param.size(); ++i) param[i] = static_cast<uint8_t>(255 - i % 251);
  return BbfBytes(4)
      .number("replaySaveDataTable", 20240611)
      .block("replaySaveDataRotate", rotate)
      .block("replaySaveDataChangeActionData", change)
      .block("replaySaveDataParam", param)
      .bytes();
}

class SaveAcrossProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("SK_PROCESS_SAVE_DIR");
    // The skip returns from SetUp here, so the null folder never reaches the std::string below.
    if (folder == nullptr) GTEST_SKIP() << "run by CTest with SK_PROCESS_SAVE_DIR";
    m_folder = std::string(folder) + "/";
    datatest::makeFolders(m_folder + "save");
    datatest::makeFolders(m_folder + "res");
    datatest::resourceFolder() = m_folder + "res/";
    // Set before the test body creates PlayerDataManager and OptionData, so that they work on this
    // run's folder.
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder((m_folder + "save/").c_str()));
    m_application = new ScriptedApplicationManager();
    m_application->versionName = "1.04.02";
    m_states = new GameStateManager(m_application, nullptr, nullptr);
    setResourceFolderQuery(&datatest::answerResourceFolder);
  }
  // GoogleTest calls this after a skipped SetUp too; both pointers are then still null and
  // deleting them does nothing. The state manager goes first because it was given the application
  // manager.
  void TearDown() override {
    delete m_states;
    delete m_application;
  }

  std::string m_folder;
  ScriptedApplicationManager* m_application = nullptr;
  GameStateManager* m_states = nullptr;
};

TEST_F(SaveAcrossProcesses, FirstRunWrites) {
  PlayerDataManager* progress = new PlayerDataManager();
  OptionData* options = OptionData::getInstance();
  options->setLocalizeLanguage();

  for (int n = 0; n < static_cast<int>(numbers().size()); ++n) *numbers()[n] = value(n, 0);
  const std::vector<IntArray> ints = intArrays();
  for (size_t a = 0; a < ints.size(); ++a) {
    for (int i = 0; i < ints[a].count; ++i) ints[a].values[i] = value(100 + a, i);
  }
  const std::vector<FlagArray> flags = flagArrays();
  for (size_t a = 0; a < flags.size(); ++a) {
    // The pattern shifts by one with each array: array 0 sets flags 0, 3, 6 and array 1 sets 2, 5,
    // 8, so neighbouring arrays never hold the same flags.
    for (int i = 0; i < flags[a].count; ++i) flags[a].flags[i] = (i + a) % 3 == 0;
  }
  PDM::m_sMyName = "ハンター";
  PDM::m_TwitterName = "hunter_account";
  // Set only so that the second run can show it is dropped: it expects an empty password there.
  PDM::m_TwitterPass = "not-to-be-kept";
  PDM::m_TwitterAutoTwitt = true;
  PDM::m_bFinishFirstTutorial = true;
  PDM::m_bDebugMode = true;
  // The second run expects this flag under its number, 3.
  PDM::setDebugFlag(DEBUG_FLAG_ENDING_TIME, true);
  PDM::setDebugFlag(42, true);

  options->setLanguage(LANGUAGE_FR);
  // 0.375 is exactly 3/8 in binary, so the second run can compare it without a tolerance.
  options->setSoundVolume(0.375f);
  options->setDisplayRotate(IApplicationManager::eDisplayRotate_3);
  options->setVibeEnable(false);
  options->setPlayerName(String("狩人"));
  options->setTwitterID(String("hunter_account"));
  // The options are saved by this explicit call, while the progress is saved when its object is
  // deleted at the end.
  options->save();

  // The recording must be on disk before saveReplayData(5), whose result the second run looks for
  // as Replay.bbf5.
  datatest::writeFile(m_folder + "save/Replay.bbf", recording());
  ReplayPreserver preserver;
  ASSERT_TRUE(preserver.saveReplayData(5));

  delete progress;  // stop: saves the progress and the flags
  delete OptionData::instance;
}

// Needs FirstRunWrites to have finished on the same folder in another process. Within one process
// the statics would still hold the first run's values, and the comparisons would pass without
// anything being loaded.
TEST_F(SaveAcrossProcesses, SecondRunReads) {
  // A new process: every static as the program starts with it.
  PlayerDataManager* progress = new PlayerDataManager();
  EXPECT_EQ(PDM::m_iVersion, 4);
  for (int n = 0; n < static_cast<int>(numbers().size()); ++n)
    EXPECT_EQ(*numbers()[n], value(n, 0)) << n;
  const std::vector<IntArray> ints = intArrays();
  for (size_t a = 0; a < ints.size(); ++a) {
    for (int i = 0; i < ints[a].count; ++i)
      ASSERT_EQ(ints[a].values[i], value(100 + a, i)) << a << " " << i;
  }
  const std::vector<FlagArray> flags = flagArrays();
  for (size_t a = 0; a < flags.size(); ++a) {
    for (int i = 0; i < flags[a].count; ++i)
      ASSERT_EQ(flags[a].flags[i], (i + a) % 3 == 0) << a << " " << i;
  }
  EXPECT_EQ(PDM::m_sMyName, "ハンター");
  EXPECT_EQ(PDM::m_TwitterName, "hunter_account");
  EXPECT_EQ(PDM::m_TwitterPass, "");  // never written
  EXPECT_TRUE(PDM::m_TwitterAutoTwitt);
  EXPECT_TRUE(PDM::m_bFinishFirstTutorial);
  EXPECT_TRUE(PDM::m_bDebugMode);
  // Neither run assigns the year itself, so only a lower bound can be checked.
  EXPECT_GE(PDM::m_iLastUpdataYear, 2024);
  // Goes through every flag, so that one set by mistake is caught as well as one lost.
  for (int flag = 0; flag < DEBUG_FLAG_COUNT; ++flag) {
    EXPECT_EQ(PDM::isDebugFlag(flag), flag == 3 || flag == 42) << flag;
  }

  OptionData* options = OptionData::getInstance();
  EXPECT_EQ(options->getLanguage(), LANGUAGE_FR);
  // French is 3, counting from Japanese at 0; the loaded language must reach this static as well
  // as the options.
  EXPECT_EQ(SKIF::m_languageID, 3);
  EXPECT_EQ(options->getSoundVolume(), 0.375f);
  EXPECT_EQ(options->getDisplayRotate(), IApplicationManager::eDisplayRotate_3);
  EXPECT_FALSE(options->isVibeEnable());
  EXPECT_EQ(options->getPlayerName(), "狩人");
  EXPECT_EQ(options->getTwitterID(), "hunter_account");

  Bytes slot;
  ASSERT_TRUE(datatest::readFile(m_folder + "save/Replay.bbf5", &slot));
  EXPECT_TRUE(sameBytes(slot, recording()));

  delete progress;
  delete OptionData::instance;
}

}  // namespace
