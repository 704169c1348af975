#pragma once

// A running application as far as the game data need one: a real application
// manager (with its localisation and file system) and a state manager, with
// the save folder and the resource folder pointed at a fresh temporary
// folder. Every static of the game data is reset before and after each test,
// as a new process would find them.

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "engine/host/SKIF.h"
#include "tests/data/BbfBytes.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

// The application manager of the start-up, with the host's version name
// scripted (no host runs behind these tests).
class ScriptedApplicationManager : public ApplicationManager {
 public:
  ScriptedApplicationManager() : ApplicationManager(480, 320, 480, 320) {}
  String getVersionString() override { return String(versionName.c_str()); }
  std::string versionName;
};

namespace datatest {

inline std::string& resourceFolder() {
  static std::string folder;
  return folder;
}

inline char* answerResourceFolder() { return strdup(resourceFolder().c_str()); }

using testsupport::makeFolders;
using testsupport::removeTree;

inline void writeFile(const std::string& path, const Bytes& bytes) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) makeFolders(path.substr(0, slash));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline bool readFile(const std::string& path, Bytes* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Every static of the game data as a new process has it.
inline void resetDataStatics() {
  delete OptionData::instance;
  OptionData::instance = nullptr;
  delete DataBaseManager::instance;  // closes every table
  DataBaseManager::instance = nullptr;
  PlayerDataManager::initialize();
  PlayerDataManager::m_iExtraEndingFlag = 0;
  PlayerDataManager::m_bExtraModeOnFlag = 0;
  PlayerDataManager::m_bReplay = false;
  PlayerDataManager::m_iReplayDataIndex = 0;
  PlayerDataManager::m_bReplaySaveCondition = false;
  PlayerDataManager::m_bReadSE = false;
  PlayerDataManager::m_iMasterVersion = 0;
  PlayerDataManager::m_iMajorVersion = 0;
  PlayerDataManager::m_iMinorVersion = 0;
  SKIF::m_languageID = 0;
}

}  // namespace datatest

class DataTestEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/sk-data-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    m_saveFolder = m_root + "/save/";
    datatest::resourceFolder() = m_root + "/res/";
    datatest::makeFolders(m_saveFolder);
    datatest::makeFolders(datatest::resourceFolder());
    ASSERT_TRUE(ResourceFileSystem::setSaveFolder(m_saveFolder.c_str()));
    datatest::resetDataStatics();
    startApplication();
  }

  void TearDown() override {
    delete m_progress;
    m_progress = nullptr;
    datatest::resetDataStatics();
    stopApplication();
    datatest::removeTree(m_root);
  }

  // The application as the start-up builds it (a new one after stopApplication).
  void startApplication() {
    m_application = new ScriptedApplicationManager();
    m_application->versionName = m_versionName;
    m_states = new GameStateManager(m_application, nullptr, nullptr);
    setResourceFolderQuery(&datatest::answerResourceFolder);
  }

  void stopApplication() {
    delete m_states;
    m_states = nullptr;
    delete m_application;
    m_application = nullptr;
  }

  // The progress as the application makes it at start-up (which loads it).
  PlayerDataManager* startProgress() {
    delete m_progress;
    m_progress = new PlayerDataManager();
    return m_progress;
  }
  // Deletes the progress, which saves it.
  void stopProgress() {
    delete m_progress;
    m_progress = nullptr;
  }

  // A new run of the program over the same save folder: every static as a
  // new process finds it, a new application, then the progress.
  void restart() {
    stopProgress();
    datatest::resetDataStatics();
    stopApplication();
    startApplication();
  }

  void setVersionName(const std::string& name) {
    m_versionName = name;
    if (m_application != nullptr) m_application->versionName = name;
  }

  std::string savePath(const std::string& name) const { return m_saveFolder + name; }
  std::string resourcePath(const std::string& name) const {
    return datatest::resourceFolder() + name;
  }

  void writeSave(const std::string& name, const Bytes& bytes) {
    datatest::writeFile(savePath(name), bytes);
  }
  Bytes readSave(const std::string& name) const {
    Bytes bytes;
    EXPECT_TRUE(datatest::readFile(savePath(name), &bytes)) << name << " was not written";
    return bytes;
  }
  bool saveExists(const std::string& name) const {
    return access(savePath(name).c_str(), F_OK) == 0;
  }
  void removeSave(const std::string& name) { std::remove(savePath(name).c_str()); }
  void writeResource(const std::string& name, const Bytes& bytes) {
    datatest::writeFile(resourcePath(name), bytes);
  }

  std::string m_root;
  std::string m_saveFolder;
  std::string m_versionName;
  ScriptedApplicationManager* m_application = nullptr;
  GameStateManager* m_states = nullptr;
  PlayerDataManager* m_progress = nullptr;
};

// Shows where two byte strings first differ, so a failed comparison of a save
// file says which byte is wrong.
inline ::testing::AssertionResult sameBytes(const Bytes& actual, const Bytes& expected) {
  const size_t common = actual.size() < expected.size() ? actual.size() : expected.size();
  for (size_t i = 0; i < common; ++i) {
    if (actual[i] != expected[i]) {
      char message[128];
      std::snprintf(message, sizeof message, "byte %zu is %02X, expected %02X (sizes %zu and %zu)",
                    i, actual[i], expected[i], actual.size(), expected.size());
      return ::testing::AssertionFailure() << message;
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "sizes differ: " << actual.size() << " bytes, expected " << expected.size();
  }
  return ::testing::AssertionSuccess();
}
