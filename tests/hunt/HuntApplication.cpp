// The hunt tests' application and environment: the createAppilcation seam
// answers an application that builds nothing and lends its states a sound
// manager that records the cue calls.
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "data/DataBaseManager.h"
#include "data/DebugFlagManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "hunt/StateAction.h"
#include "tests/hunt/HuntTestEnvironment.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/hunt/fixtures/HuntFixture.h"
#include "tests/support/IdleTestApplication.h"
#include "tests/support/TestFolders.h"

namespace hunttest {

// Records the sound calls that a hunt makes and builds and tears down the surroundings each test
// needs. The accessors below hand out references to function statics, so tests and this code share
// one log, one clock and one set of switches. SetUp points the save and resource folders at
// temporary ones, creates the managers, then empties the logs; makeHunt builds the hunt on top,
// and TearDown removes it all in dependency order.
std::vector<std::string>& soundLog() {
  static std::vector<std::string> lines;
  return lines;
}
// While false, getSoundManager answers null. SetUp turns it back on, so a test switches it off
// after SetUp and before the code that asks.
bool& lendSound() {
  static bool lend = true;
  return lend;
}
int64_t& hostClock() {
  static int64_t millis = 0;
  return millis;
}
// Read once, when SetUp constructs the GameStateManager, so a value assigned later does not reach
// that manager. SetUp and TearDown leave it as it was.
ITwitterManager*& twitterAtStart() {
  static ITwitterManager* twitter = nullptr;
  return twitter;
}
// Counts the calls of answerFixtureFolder. SetUp zeroes it last, so queries made while the
// managers are built are not included.
int& folderQueries() {
  static int count = 0;
  return count;
}

namespace {

const char* fileType(ISoundData::eFileType type) {
  return type == ISoundData::eFileTypeAiff ? "aiff" : "wave";
}

// The sound service with the hunt's cue calls recorded.
class RecordingSound : public Sound {
 public:
  int readSound(int slot, String name, ISoundData::eFileType type, IFileSystem* files,
                int option) override {
    // Each override logs before it forwards, so the line stands even if the base call fails. Slot
    // 3, name "a" and a wave file give "readSound(3, a, wave)"; the option is left out.
    soundLog().push_back("readSound(" + std::to_string(slot) + ", " + name.toCharArray() + ", " +
                         fileType(type) + ")");
    return Sound::readSound(slot, name, type, files, option);
  }
  void release(int slot, int option) override {
    soundLog().push_back("release(" + std::to_string(slot) + ")");
    Sound::release(slot, option);
  }
  int playBGM(int slot, bool flag) override {
    soundLog().push_back("playBGM(" + std::to_string(slot) + ", " + (flag ? "1" : "0") + ")");
    return Sound::playBGM(slot, flag);
  }
  int playSE(int slot, int value, bool flag) override {
    soundLog().push_back("playSE(" + std::to_string(slot) + ", " + std::to_string(value) + ", " +
                         (flag ? "1" : "0") + ")");
    return Sound::playSE(slot, value, flag);
  }
  bool pushBGM(int slot, bool flag) override {
    soundLog().push_back("pushBGM(" + std::to_string(slot) + ", " + (flag ? "1" : "0") + ")");
    return Sound::pushBGM(slot, flag);
  }
  void stopBGM() override {
    soundLog().push_back("stopBGM");
    Sound::stopBGM();
  }
  void pause() override {
    soundLog().push_back("pause");
    Sound::pause();
  }
  void resume() override {
    soundLog().push_back("resume");
    Sound::resume();
  }
};

// One recorder serves the whole program, so whatever state its Sound base holds carries over
// between tests; only the log is emptied.
RecordingSound& sound() {
  static RecordingSound recording;
  return recording;
}

class HuntTestApplication : public IdleTestApplication {
 public:
  ISoundManager* getSoundManager() override { return lendSound() ? &sound() : nullptr; }
};

std::string& fixtureFolder() {
  static std::string folder;
  return folder;
}

// Each call returns a new malloc copy, so useResourceFolder can change the folder without altering
// an answer already given.
char* answerFixtureFolder() {
  ++folderQueries();
  return strdup(fixtureFolder().c_str());
}

// Written once per program, removed when it ends.
const std::string& sharedFixture() {
  // The static's initializer runs once, on the first test's SetUp, so a failed write is not tried
  // again by later tests.
  static const std::string folder =
      testsupport::programFolder("sk-hunt-res", [](const std::string& path) {
        std::string error;
        if (huntfixture::writeResources(path, huntfixture::Options{}, &error)) return true;
        ADD_FAILURE() << error;
        return false;
      });
  return folder;
}

// Run at both ends of a test, because these statics outlive the managers and would otherwise leak
// into the next test.
void resetGameStatics() {
  PlayerDataManager::initialize();
  PlayerDataManager::m_bReplay = false;
  PlayerDataManager::m_iReplayDataIndex = 0;
  PlayerDataManager::m_bReplaySaveCondition = false;
  PlayerDataManager::m_iBattleMonsterID = 0;
  PlayerDataManager::m_iBattleFieldID = 0;
  PlayerDataManager::m_iBattlePlayerID = 0;
  PlayerDataManager::m_iBattlePlayerNum = 1;
  PlayerDataManager::m_bExtraMode = false;
  PlayerDataManager::m_bTutorialFlag = false;
  PlayerDataManager::m_iTrainingCategory = 0;
  SKIF::displayType = 0;
  SKIF::m_languageID = 1;
}

}  // namespace

void HuntTest::SetUp() {
  // A writable array, because mkdtemp replaces the six X characters in place.
  char pattern[] = "/tmp/sk-hunt-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  root_ = pattern;
  saves_ = root_ + "/save/";
  testsupport::makeFolders(saves_);
  ASSERT_TRUE(ResourceFileSystem::setSaveFolder(saves_.c_str()));
  fixtureFolder() = sharedFixture();
  ASSERT_FALSE(fixtureFolder().empty());
  setResourceFolderQuery(&answerFixtureFolder);
  resetGameStatics();
  lendSound() = true;
  hostClock() = 0;

  manager_ = new ClockedManager(480, 320);
  // The process's 3D context exists before the hunt, as after the boot logo.
  MCGraphics3D::getInstance();
  states_ = new GameStateManager(manager_, &sound(), twitterAtStart());
  dataBase_ = new DataBaseManager();
  for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
    DataBaseManager::openDB(category);
  }
  progress_ = new PlayerDataManager();
  OptionData::getInstance()->setLanguage(LANGUAGE_EN);
  // The progress's edition, saved at start, is not what the tests look at.
  PlayerDataManager::m_bFinishFirstTutorial = true;
  // Cleared last, so a test sees just the calls made after SetUp.
  soundLog().clear();
  huntlog::clear();
  folderQueries() = 0;
}

// The hunt goes first, while the managers it was built among still exist, and states_ goes before
// the manager_ it was given. The two singleton pointers are nulled so that no later test meets a
// deleted object.
void HuntTest::TearDown() {
  deleteHunt();
  delete progress_;
  delete dataBase_;
  delete OptionData::instance;
  OptionData::instance = nullptr;
  delete states_;
  delete manager_;
  delete MCGraphics3D::instance;
  MCGraphics3D::instance = nullptr;
  resetGameStatics();
  setResourceFolderQuery(nullptr);
  testsupport::removeTree(root_);
}

// The fixture keeps ownership of the returned hunt: the next makeHunt, deleteHunt or TearDown
// deletes it.
StateAction* HuntTest::makeHunt() {
  // A hunt made while another lives would see its globals after the old
  // one's deletion (which ends a replay): tests delete first.
  deleteHunt();
  hunt = new StateAction();
  hunt->initialize();
  return hunt;
}

void HuntTest::deleteHunt() {
  delete hunt;
  hunt = nullptr;
}

// Needs a hunt from makeHunt. It stops as soon as loading ends, or after kLoadStepCount runs, so a
// load that never finishes cannot hang the test; m_bLoading then stays true.
void HuntTest::loadAll() {
  for (int frame = 0; frame < StateAction::kLoadStepCount && hunt->m_bLoading; ++frame) hunt->run();
}

// Takes effect from the next folder query; the next SetUp puts the shared fixture back.
void HuntTest::useResourceFolder(const std::string& folder) { fixtureFolder() = folder; }

// F_OK asks only whether the path exists, not whether it can be read or what it holds.
bool HuntTest::saveExists(const std::string& name) const {
  return access(savePath(name).c_str(), F_OK) == 0;
}

const std::string& HuntTest::resources() const { return fixtureFolder(); }

}  // namespace hunttest

// The seam: the hunt's states see the test application's managers.
IApplication* createAppilcation() { return new hunttest::HuntTestApplication(); }
