#pragma once

// The monster's world (tests/monsters/MonsterWorld.h), or the kinds' over it
// (tests/monsters/KindWorld.h), on a 480 x 320 display of its own over a
// fresh resource folder, with the stand-in's record and rasteriser off and
// the hunt log quiet, so that what a benchmark measures is the monster's own
// work. The owner sets what the world is made from, then calls start().

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFolder.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tools/fixtures/ResourceScramble.h"

namespace monsterbench {

inline std::string& folder() {
  static std::string path;
  return path;
}

inline char* reportFolder() {
  char* copy = static_cast<char*>(std::malloc(folder().size() + 1));
  if (copy != nullptr) std::memcpy(copy, folder().c_str(), folder().size() + 1);
  return copy;
}

template <class World>
class MonsterBenchWorld : public World {
 public:
  MonsterBenchWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sk-monster-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder() = pattern + "/";
    setResourceFolderQuery(&reportFolder);
    SKIF::displayType = 0;
    mceTest_setRecordLimit(0);
    mceFrame_setRasterEnabled(0);
    m_manager = new ApplicationManager(480, 320, 480, 320);
    m_states = new GameStateManager(m_manager, nullptr, nullptr);
  }
  ~MonsterBenchWorld() override {
    World::tearDownWorld();
    huntlog::setEnabled(true);
    delete MCGraphics3D::instance;
    MCGraphics3D::instance = nullptr;
    delete m_states;
    delete m_manager;
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  }
  // The world's files written and its parts made.
  void start() {
    World::setUpWorld();
    huntlog::setEnabled(false);
  }
  void writeResource(const std::string& name, std::vector<uint8_t> bytes) override {
    scrambleResource(bytes);
    const std::string path = folder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  IFileSystem* files() override { return m_manager->getLocalize()->getFileSystem(); }

 private:
  ApplicationManager* m_manager = nullptr;
  GameStateManager* m_states = nullptr;
};

}  // namespace monsterbench
