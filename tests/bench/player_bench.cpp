// One frame of a hunter, as the hunt runs each of the four every frame: the
// driver (the weapon double's gestures), turning, the state's handler, the
// resets after it, the push-out from the monster, the postures and the 30
// spheres on the body's bones, and every timer (gauge filling and draining,
// afterimages of a combo, the foot shadows). The hunter stands set up from
// the fixture tables with a ten-bone body.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Sphere.h"
#include "hunt/ItemData.h"
#include "hunt/Player.h"
#include "tests/bench/HuntBenchScene.h"

namespace {

void BM_PlayerMotion(benchmark::State& state) {
  huntbench::Scene scene;
  PlayerDataManager::initialize();
  PlayerDataManager::m_iBattlePlayerID = 0;
  std::vector<ItemData*> items;
  for (int k = 0; k < Player::kItemCount; ++k) items.push_back(new ItemData(String("item"), 0));
  std::unique_ptr<Player> owned(
      huntwiring::makeHunter(scene.services(), WEAPON_TYPE_SWORD, 0, items));
  Player& hunter = *owned;
  hunter.initialize();
  scene.pool.m_player = &hunter;
  scene.monster.m_fBodyRadius = 12.0f;
  scene.monster.setPosition(0, 0, 30);
  hunter.setState(PLAYER_STATE_ATTACK);  // a combo: afterimages every 6th frame
  hunter.startCombo();
  int frame = 0;
  for (auto _ : state) {
    if (frame % 120 == 0) hunter.addCounterPoint(400);
    hunter.motion();
    benchmark::DoNotOptimize(hunter.getSphere(5)->m_center->y);
    ++frame;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  owned.reset();
  for (ItemData* item : items) delete item;
}
BENCHMARK(BM_PlayerMotion);

}  // namespace
