// The game's save files come from the device's storage and may be cut short
// or damaged. Each input is one save file, put in a temporary save folder and
// loaded the way the game does at start-up; loading, using and saving it
// again must never crash or touch memory it should not.
//
// The first byte picks the file: 0 "playerData.bbf" (the progress, whose
// manager also loads "DebugFlagData.bbf"), 1 "option.bbf", 2
// "DebugFlagData.bbf", 3 "Replay.bbf" copied into a slot. The rest is the
// file's bytes.
#include "data/DataBaseManager.h"
#include "data/DebugFlagManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "data/ReplayPreserver.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ResourceFileSystem.h"

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void removeFolder();

struct Application {
  Application() {
    char pattern[] = "/tmp/sk-save-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    folder = std::string(pattern) + "/";
    std::atexit(removeFolder);
    ResourceFileSystem::setSaveFolder(folder.c_str());
    manager = new ApplicationManager(480, 320, 480, 320);
    states = new GameStateManager(manager, nullptr, nullptr);
  }
  std::string folder;
  ApplicationManager* manager;
  GameStateManager* states;
};

Application& application() {
  static Application* app = new Application();
  return *app;
}

void writeSave(const char* name, const uint8_t* data, size_t size) {
  const std::string path = application().folder + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void removeSaves() {
  for (const char* name :
       {"playerData.bbf", "option.bbf", "DebugFlagData.bbf", "Replay.bbf", "Replay.bbf9"}) {
    std::remove((application().folder + name).c_str());
  }
}

// The fuzzer exits through exit(); leave no folder behind in /tmp.
void removeFolder() {
  removeSaves();
  for (const char* name :
       {"playerData.bbf.tmp", "option.bbf.tmp", "DebugFlagData.bbf.tmp", "Replay.bbf9.tmp"}) {
    std::remove((application().folder + name).c_str());
  }
  rmdir(application().folder.c_str());
}

void useProgress() {
  PlayerDataManager* progress = new PlayerDataManager();
  // What the screens read first: names, equipment, a replay slot's record.
  (void)PlayerDataManager::m_sMyName.toCharArray();
  (void)DataBaseManager::getWeaponFileName(PlayerDataManager::m_iEquipWeapon, 15);
  // A damaged file may hold any level: the getter must take it as it comes.
  (void)DataBaseManager::getArmorData(
      PlayerDataManager::m_iEquipArmor, 3,
      PlayerDataManager::getHaveArmor(PlayerDataManager::m_iEquipArmor));
  for (int slot = 0; slot < PlayerDataManager::kReplaySlotCount; ++slot) {
    (void)PlayerDataManager::getReplayWeponLV(slot);
  }
  (void)PlayerDataManager::isDebugFlag(8);
  delete progress;  // saves both files back
}

void useOptions() {
  OptionData* options = OptionData::getInstance();
  options->load();
  options->setLocalizeLanguage();
  (void)DataBaseManager::getStringData(892);
  (void)options->getSoundVolume();
  (void)options->getTwitterPass();
  options->save();
  delete OptionData::instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1 || size > (1 << 17)) return 0;
  application();
  removeSaves();
  const uint8_t kind = data[0] % 4;
  const uint8_t* file = data + 1;
  const size_t fileSize = size - 1;
  switch (kind) {
    case 0:
      writeSave("playerData.bbf", file, fileSize);
      useProgress();
      break;
    case 1:
      writeSave("option.bbf", file, fileSize);
      useOptions();
      break;
    case 2: {
      writeSave("DebugFlagData.bbf", file, fileSize);
      DebugFlagManager flags;
      for (int flag = -1; flag <= DEBUG_FLAG_COUNT; ++flag) (void)flags.isDebugFlag(flag);
      flags.save();
      break;
    }
    case 3: {
      writeSave("Replay.bbf", file, fileSize);
      ReplayPreserver preserver;
      preserver.saveReplayData(9);
      break;
    }
  }
  return 0;
}
