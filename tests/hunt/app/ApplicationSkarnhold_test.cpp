// The game's application object as the start-up makes it (this program keeps
// the library's own createAppilcation): what onInitialize builds, the first
// screen, the managers every state copies, and what the stop saves. No host
// runs behind these tests: its calls answer their defaults.
#include "hunt/ApplicationSkarnhold.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "data/DataBaseManager.h"
#include "data/DebugFlagManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Bundle.h"
#include "engine/files/FileBufferReader.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "menus/StateTalvenorLogo.h"
#include "platform/mce/mce_inspect.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/TestFolders.h"
#include "tools/fixtures/FixtureFile.h"
#include "tools/fixtures/MctWriter.h"
#include "tools/fixtures/ResourceScramble.h"

namespace {

using PDM = PlayerDataManager;

std::string& resources() {
  static std::string folder;
  return folder;
}
char* answerResources() { return strdup(resources().c_str()); }

// A state that only exists, to see what a state made now copies.
class BareState : public IStateBase {
 public:
  int getClassID() override { return 99; }
  void onStateChange(IGameState*) override {}
  void run() override {}
  void draw() override {}
  void initSound() override {}
};

class GameApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/sk-app-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    saves_ = root_ + "/save/";
    resources() = root_ + "/res/";
    testsupport::makeFolders(saves_);
    testsupport::makeFolders(resources() + "skarnh/ItemDataBase/");
    testsupport::makeFolders(resources() + "skarnh/Texture/");
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder(saves_.c_str()));
    setResourceFolderQuery(&answerResources);
    // One marked cell in each database.
    writeTable("ItemDataBase/weapon_db.dat", "columns s2 s2 s2 s2 s2\n0 35 198 2 250\n");
    writeTable("ItemDataBase/armor_db.dat", "columns s2 s2 s2 s2\n0 361 388 41\n");
    writeTable("ItemDataBase/item_db.dat", "columns s2 s2 s2 s2 s2\n0 580 0 0 77\n");
    writeTable("ItemDataBase/skill_db.dat", "columns s2 s2\n0 598\n");
    writeTable("ItemDataBase/material_db.dat", "columns s2 s2 s2 s2\n0 416 498 5\n");
    writeTable("ItemDataBase/monster_db.dat", "columns s2 s2 s2 s2 s2 s2\n0 0 0 0 0 3\n");
  }

  void TearDown() override {
    if (ApplicationManager::instance != nullptr) Stop();
    delete leftState_;
    delete OptionData::instance;
    OptionData::instance = nullptr;
    PDM::initialize();
    SKIF::displayType = 0;
    SKIF::m_languageID = 0;
    setResourceFolderQuery(nullptr);
    testsupport::removeTree(root_);
  }

  void writeTable(const std::string& name, const std::string& description) {
    std::string error;
    ASSERT_TRUE(writeFixtureFile(resources() + "skarnh/" + name, description, false, &error))
        << error;
  }
  void writeTexture(const std::string& name, int width, int height) {
    MctTexture texture;
    texture.width = texture.storedWidth = static_cast<uint16_t>(width);
    texture.height = texture.storedHeight = static_cast<uint16_t>(height);
    texture.pixels.assign(static_cast<size_t>(width) * height, 0xFF336699u);
    std::vector<uint8_t> bytes = writeMct(texture);
    scrambleResource(bytes);
    std::string error;
    ASSERT_TRUE(writeBytesFile(resources() + "skarnh/Texture/" + name, bytes, &error)) << error;
  }
  bool saveExists(const std::string& name) const {
    return access((saves_ + name).c_str(), F_OK) == 0;
  }
  void removeSave(const std::string& name) { std::remove((saves_ + name).c_str()); }

  // The current state after one loop; the test deletes it after the stop,
  // since the stop leaves it alone.
  IGameState* firstScreen() {
    RunningLoop();
    leftState_ = GameStateManager::instance->getCurrentState();
    return leftState_;
  }

  std::string root_;
  std::string saves_;
  IGameState* leftState_ = nullptr;
};

TEST_F(GameApplication, StartBuildsTheGameAndPushesTheLogo) {
  Start(480, 320, false, 480, 320);
  ApplicationManager* manager = ApplicationManager::instance;
  ASSERT_NE(manager, nullptr);
  ApplicationSkarnhold* game = ApplicationSkarnhold::instance;
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(manager->getApplication(), game) << "createAppilcation makes the game's application";

  ASSERT_NE(GameStateManager::instance, nullptr);
  EXPECT_EQ(GameStateManager::instance->getApplicationManager(), manager);
  EXPECT_NE(DataBaseManager::instance, nullptr);
  EXPECT_NE(PDM::mPlayerDataBundle, nullptr);
  EXPECT_NE(PDM::mDebugManager, nullptr);
  EXPECT_NE(OptionData::instance, nullptr);

  // Only the sound manager exists on this platform.
  EXPECT_EQ(game->getVibeManager(), nullptr);
  EXPECT_NE(game->getSoundManager(), nullptr);
  EXPECT_EQ(game->getAdHocNetworkManager(), nullptr);
  EXPECT_EQ(game->getGameCenterNetworkManager(), nullptr);
  EXPECT_EQ(game->getNimbaraManager(), nullptr);
  BareState state;
  EXPECT_EQ(state.getSoundManager(), game->getSoundManager());
  EXPECT_EQ(state.getVibeManager(), nullptr);
  EXPECT_EQ(state.getAdHocNetworkManager(), nullptr);
  EXPECT_EQ(state.getGameCenterNetworkManager(), nullptr);
  EXPECT_EQ(state.getNimbaraManager(), nullptr);
  EXPECT_EQ(state.getAppManager(), manager);

  // The six databases are open.
  EXPECT_EQ(DataBaseManager::getWeaponData(0, DataBaseManager::WEAPON_ATTACK, 0), 250);
  EXPECT_EQ(DataBaseManager::getArmorData(0, DataBaseManager::ARMOR_DEFENSE, 0), 41);
  EXPECT_EQ(DataBaseManager::getItemData(0, DataBaseManager::ITEM_PRICE), 77);
  EXPECT_EQ(DataBaseManager::getSkillData(0, DataBaseManager::SKILL_NAME), 598);
  EXPECT_EQ(DataBaseManager::getMaterialData(0, DataBaseManager::MATERIAL_ICON), 5);
  EXPECT_EQ(DataBaseManager::getMonsterData(0, DataBaseManager::MONSTER_FIELD), 3);

  // The pushed screen is the logo, current from the first loop.
  EXPECT_EQ(GameStateManager::instance->getCurrentState(), nullptr);
  IGameState* first = firstScreen();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getClassID(), StateTalvenorLogo::kClassID);
  EXPECT_EQ(static_cast<StateTalvenorLogo*>(first)->m_iCounter, 1);
  EXPECT_FALSE(saveExists("option.bbf")) << "nothing writes the options at start";
}

TEST_F(GameApplication, TheStoredLanguageIsSetBeforeTheFirstScreenReadsItsPictures) {
  // The options say French; the logo's first picture has a French variant.
  std::string error;
  ASSERT_TRUE(writeFixtureFile(saves_ + "option.bbf", "int LANGUAGE 3\n", false, &error)) << error;
  writeTexture("loading.mct", 16, 8);
  writeTexture("loading_FR.mct", 32, 8);
  Start(480, 320, false, 480, 320);
  EXPECT_EQ(SKIF::m_languageID, 3);
  StateTalvenorLogo* logo = static_cast<StateTalvenorLogo*>(firstScreen());
  MCTextureTable* picture = logo->getGraphicsMC()->getTexture(0);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getWidth(), 32) << "the French picture";
}

TEST_F(GameApplication, WithoutOptionsTheFirstScreenTakesTheHostsLanguage) {
  writeTexture("loading.mct", 16, 8);
  writeTexture("loading_FR.mct", 32, 8);
  Start(480, 320, false, 480, 320);
  // No host: its language is not "JP", so English, which has no suffix.
  EXPECT_EQ(SKIF::m_languageID, 1);
  StateTalvenorLogo* logo = static_cast<StateTalvenorLogo*>(firstScreen());
  ASSERT_NE(logo->getGraphicsMC()->getTexture(0), nullptr);
  EXPECT_EQ(logo->getGraphicsMC()->getTexture(0)->getWidth(), 16);
}

TEST_F(GameApplication, StopRightAfterStartSavesTheProgressWhileTheStateManagerExists) {
  writeTexture("loading.mct", 16, 8);
  writeTexture("talvenor-logo.mct", 16, 8);
  Start(480, 320, false, 480, 320);
  firstScreen();
  // The start saved the progress (the edition changed); from here on only
  // the stop writes.
  removeSave("playerData.bbf");
  removeSave("DebugFlagData.bbf");
  const int texturesWithTheLogo = mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE);
  {
    testsupport::PinnedClock pinned;  // 2000-01-02 03:04:05 UTC
    Stop();
  }
  EXPECT_EQ(ApplicationSkarnhold::instance, nullptr);
  EXPECT_EQ(GameStateManager::instance, nullptr);
  EXPECT_EQ(DataBaseManager::instance, nullptr);
  ASSERT_TRUE(saveExists("playerData.bbf"));
  EXPECT_TRUE(saveExists("DebugFlagData.bbf"));
  EXPECT_FALSE(saveExists("option.bbf"));

  // The stamp is written only while the state manager (and through it the
  // application manager) still exists: the progress went first.
  FILE* file = std::fopen((saves_ + "playerData.bbf").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  Bundle record;
  FileBufferReader reader(file);
  record.deserialize(&reader);
  EXPECT_EQ(record.getEntryCount(), PDM::kRecordKeyCount);
  EXPECT_EQ(record.getS32("PDM_LASTUPDATA_YEAR", 0), 2000);
  EXPECT_EQ(record.getS32("PDM_LASTUPDATA_DAY", 0), 2);
  EXPECT_EQ(record.getS32("PDM_LASTUPDATA_SEC", 0), 5);

  // The logo screen was current and is left alone: its two pictures live on
  // until its owner (here the test) deletes it.
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), texturesWithTheLogo);
  delete leftState_;
  leftState_ = nullptr;
  EXPECT_EQ(mceTest_liveObjects(MCE_CLASS_TEXTURE_TABLE), texturesWithTheLogo - 2);
}

TEST_F(GameApplication, AnUnbuiltApplicationSkipsEveryMissingManager) {
  // Before onInitialize (or when an allocation failed) nothing exists: every
  // entry skips what is missing instead of reaching through none.
  ApplicationSkarnhold game;
  EXPECT_EQ(ApplicationSkarnhold::instance, &game);
  game.onLoop(nullptr);
  game.onDraw(nullptr);
  game.onSuspend(nullptr);
  game.onResume(nullptr);
  game.onFinalize(nullptr);
  EXPECT_EQ(game.getSoundManager(), nullptr);
}

}  // namespace
