// A replay slot file is a save file, and its records are outside input:
// whatever "Replay.bbf0" holds, loading it and playing the scripted hunt
// (tests/weapons/ReplayHunt.h) back from it for a few hundred frames ends
// without a crash, a hang or a sanitizer report, whatever codes, parameters,
// rotations (any bits) and events it plays.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/ResourceFolder.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/weapons/ReplayHunt.h"

namespace {

constexpr int kFrames = 460;  // past the sleep and the knock-down

std::string& folder() {
  static std::string path;
  return path;
}
char* reportFolder() { return strdup(folder().c_str()); }

struct Application {
  Application() : manager(480, 320, 480, 320), states(&manager, nullptr, nullptr) {
    folder() = (std::filesystem::temp_directory_path() /
                ("sk-weapon-replay-fuzz-" + std::to_string(::getpid())))
                   .string() +
               "/";
    std::filesystem::create_directories(folder() + "save");
    setResourceFolderQuery(&reportFolder);
    ResourceFileSystem::setSaveFolder((folder() + "save/").c_str());
    huntlog::setEnabled(false);
  }
  ~Application() {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  }
  ApplicationManager manager;
  GameStateManager states;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 17)) return 0;
  static Application application;
  FILE* file = std::fopen((folder() + "save/Replay.bbf0").c_str(), "wb");
  if (file == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
  PlayerDataManager::m_iReplayDataIndex = 0;
  PlayerDataManager::m_iBattlePlayerID = 0;
  replayhunt::ReplayHunt hunt(replayhunt::kSeed, true, nullptr);
  for (int k = 0; k < kFrames; ++k) hunt.frame(k, {});
  return 0;
}
