// The hunt camera's frame, which runs once every hunt frame: the follow view
// with the hunter circling the monster through all three distance bands, and
// a shake on top. The hunter and the monster are the hunt tests' recording
// doubles with their log turned off.
#include <benchmark/benchmark.h>

#include <cmath>

#include "data/PlayerDataManager.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/Vector3D.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"

namespace {

void BM_CameraFollow(benchmark::State& state) {
  huntlog::setEnabled(false);
  PlayerDataManager::m_iBattleMonsterID = 0;
  Player player(WEAPON_TYPE_SWORD);
  Monster monster;
  Fade fade;
  SKCamera camera;
  camera.setPlayer(&player);
  camera.setTarget(&monster);
  camera.setFade(&fade);
  camera.initialize();
  monster.setPosition(0.0f, 0.0f, 0.0f);
  int frame = 0;
  for (auto _ : state) {
    // A slow circle whose radius sweeps 20 to 300 units.
    const float angle = static_cast<float>(frame % 360) * 0.0174533f;
    const float radius = 20.0f + static_cast<float>(frame % 280);
    player.setPosition(radius * std::sin(angle), 0.2f, radius * std::cos(angle));
    if (frame % 48 == 0) camera.shake(4.0f);
    camera.motion();
    benchmark::DoNotOptimize(camera.m_eye->x);
    ++frame;
  }
  huntlog::setEnabled(true);
}
BENCHMARK(BM_CameraFollow);

}  // namespace
