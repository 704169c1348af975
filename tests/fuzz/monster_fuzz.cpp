// A monster's status and behaviour tables are resource files: whatever they
// hold, the monster's set-up and 120 frames of its behaviour, with flashes,
// traps, bombs and ailments along the way, must end without a crash, a hang
// or a sanitizer report. The input is split in two: a 16-bit length, then
// the status table's bytes (read through the file system as a kind reads
// them), then the behaviour table's. The monster has no figure, so no bone is
// hit; the hunters and the HUD are the real ones, the weapons the hunt tests'
// recording doubles (their log turned off).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/ResourceFolder.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {

constexpr int kFrames = 120;

std::string& folder() {
  static std::string path;
  return path;
}

char* reportFolder() {
  char* copy = static_cast<char*>(std::malloc(folder().size() + 1));
  if (copy != nullptr) std::memcpy(copy, folder().c_str(), folder().size() + 1);
  return copy;
}

// The display and the resource folder, made once for the whole run.
void startOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "sk-monster-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  folder() = pattern + "/";
  std::filesystem::create_directories(folder() + "skarnh/script/em_045");
  setResourceFolderQuery(&reportFolder);
  static ApplicationManager manager(480, 320, 480, 320);
  static GameStateManager states(&manager, nullptr, nullptr);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  });
}

class FuzzMonster : public Monster {
 public:
  void initialize() override {
    DataBaseManager::openMonsterSTDB(1);
    Monster::initialize();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2 || size > (1 << 15)) return 0;
  startOnce();
  huntlog::setEnabled(false);
  PlayerDataManager::m_iBattlePlayerID = 0;
  PlayerDataManager::m_iBattleMonsterID = 1;
  const std::size_t statusSize = std::min<std::size_t>(size - 2, data[0] << 8 | data[1]);
  FILE* file = std::fopen((folder() + "skarnh/script/em_045/db_em_045.dat").c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data + 2, 1, statusSize, file);
  std::fclose(file);

  Random random(static_cast<int>(size) * 17);
  SKActionUI ui;
  SKCamera camera;
  SKSoundManager cues;  // no sound service: plays reach nothing
  EffectManager pool;
  Player hunter(WEAPON_TYPE_HAMMER);
  hunter.setVisible(true);
  ui.setPlayer(&hunter, 0);
  FuzzMonster monster;
  pool.m_player = &hunter;
  pool.m_monster = &monster;
  monster.m_random = &random;
  monster.m_actionUI = &ui;
  monster.m_camera = &camera;
  monster.m_soundManager = &cues;
  monster.setEffectManager(&pool);
  monster.setPlayer(&hunter, 0);
  hunter.setTarget(&monster);
  const uint8_t* behaviour = data + 2 + statusSize;
  monster.setDataTable(Monster::kBehaviourTable,
                       new ByteDataControl(behaviour, static_cast<int>(size - 2 - statusSize)));
  monster.initialize();

  Sphere weapon(2.0f);
  for (int frame = 0; frame < kFrames; ++frame) {
    if (monster.m_bRetarget) monster.setTeamActionEnd(0, true);
    if (monster.m_bNextAction) {
      monster.setScript(monster.m_iNextAction, true);
      monster.m_bNextAction = 0;
      monster.m_bRetarget = 0;
      monster.setTeamActionEnd(0, false);
    }
    if (frame % 9 == 4) {
      monster.m_iPendingDamage += 150;
      monster.m_iPendingPoison += 40;
      monster.m_iPendingParalysis += 40;
      monster.addStunPoint();
      monster.damage(&hunter, &weapon, static_cast<Weapon::eElement>(frame % 6), 200,
                     static_cast<Weapon::eElement2>(frame % 8), 120, 50.0f, 1 + frame % 3, true);
    }
    if (frame == 30) monster.flashDamage(monster.getPosition(), 1000.0f);
    if (frame == 50) monster.bakudanDamage(monster.getPosition(), 100.0f, 90);
    if (frame == 70) {
      Effect* trap = pool.createEffect(monster.getPosition(), -1, -1, -1);
      if (trap != nullptr) monster.wanaDamage(trap, 100.0f);
    }
    monster.m_bDefeatAllowed = 1;
    monster.m_iAppliedDamage = monster.m_iPendingDamage;
    monster.m_iAppliedPoison = monster.m_iPendingPoison;
    monster.m_iAppliedParalysis = monster.m_iPendingParalysis;
    for (int k = 0; k < Monster::kPartRecords; ++k) {
      monster.m_iPartDamage[k] = monster.getPartDestroy(k);
    }
    monster.motion();
    pool.motion();
  }
  monster.getDestructionScore();
  monster.getDestructionRunk();
  for (int i = 0; i < 5; ++i) monster.getDesItem(i);
  DataBaseManager::closeMonsterSTDB();
  return 0;
}
