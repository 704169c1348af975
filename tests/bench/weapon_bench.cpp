// The weapon's work: one step of the script interpreter over an attack that
// moves the hunter, lands a hit on the monster, starts a swing trail and
// opens its cancel window; and one frame of the replay checks' scripted hunt
// (tests/weapons/ReplayHunt.h): the touch manager's advance, the frames of
// the local and the computer hunter with their weapons' gestures, computer
// choices, state motions, scripts and replay records, and the pool's frame,
// cycling through the recorded hunt.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/PlayerDataManager.h"
#include "engine/files/Localize.h"
#include "engine/files/ResourceFileSystem.h"
#include "tests/bench/HuntBenchScene.h"
#include "tests/weapons/ReplayHunt.h"

namespace {

using replayhunt::ReplayHunt;

// The scene with the weapons' models (three bones up +y) in slots 7 and 9
// and a save folder.
struct WeaponScene : huntbench::Scene {
  WeaponScene() {
    write("skarnh/we/mcm/we000.mcm", writeMcm(huntbench::boxes(3, 1.0f)));
    IFileSystem* files = manager.getLocalize()->getFileSystem();
    graphics->readFigure(7, "skarnh/we/mcm/we000", files);
    graphics->readFigure(9, "skarnh/we/mcm/we000", files);
    std::filesystem::create_directories(huntbench::folder() + "save");
    ResourceFileSystem::setSaveFolder((huntbench::folder() + "save/").c_str());
    PlayerDataManager::initialize();
    PlayerDataManager::m_iBattlePlayerID = 0;
  }
};

void BM_WeaponScriptStep(benchmark::State& state) {
  WeaponScene scene;
  ReplayHunt hunt(replayhunt::kSeed, false, scene.graphics);
  TestWeapon* weapon = hunt.weapon();
  hunt.hunter()->setState(PLAYER_STATE_ATTACK);
  hunt.hunter()->setCurrentAction(0);
  int step = 0;
  for (auto _ : state) {
    if (step % 10 == 0) {
      weapon->swing();
      hunt.monster().calls.clear();
    }
    benchmark::DoNotOptimize(weapon->exeScript(weapon->getScript()));
    ++step;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_WeaponScriptStep);

void BM_ScriptedHuntFrame(benchmark::State& state) {
  WeaponScene scene;
  const replayhunt::Touches touches = replayhunt::recordedTouches();
  std::unique_ptr<ReplayHunt> hunt(new ReplayHunt(replayhunt::kSeed, false, scene.graphics));
  int frame = 0;
  for (auto _ : state) {
    if (frame == replayhunt::kFrames) {
      state.PauseTiming();
      hunt.reset();
      hunt.reset(new ReplayHunt(replayhunt::kSeed, false, scene.graphics));
      frame = 0;
      state.ResumeTiming();
    }
    hunt->world(frame);
    hunt->feed(frame, touches);
    hunt->loop();
    benchmark::DoNotOptimize(hunt->hunter()->getPositionX());
    ++frame;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ScriptedHuntFrame);

}  // namespace
