// The effect pool's per-frame work with all 100 effects live: one motion pass
// (each effect's built-in animation, fade, forward move and scale channel),
// the back pass (depths from the hunt camera, the fixed 100-pass sort, the
// draws) and the front pass (the same order, no sort). Every allocation of
// the program is counted: none may happen in a frame.
#include <benchmark/benchmark.h>

#include "hunt/Effect.h"
#include "tests/bench/HuntBenchScene.h"
#include "tests/support/CountedAllocations.h"

namespace {

// All 100 effects handed out and moving; a third of them in front.
void fill(huntbench::Scene& scene) {
  Vector3D at = {0, 5, 0};
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    Effect* effect = scene.pool.createEffect(&at, 94, 74, -1);
    if (effect == nullptr) std::abort();
    effect->setLoop(true);
    effect->setAnimationSpeed(0.5f);
    effect->forward(0.2f, 3.6f * static_cast<float>(i));
    effect->alphaDown();
    effect->setAlphaDownSpeed(0.001f);
    effect->magnification(0, 0.0001f);
    effect->setBillBoard(i % 2 == 0);
    effect->setFront(i % 3 == 0);
  }
  // One of each pass before counting: the 3D library's first draw of the
  // model sets up its own buffers.
  scene.pool.draw(false, &scene.camera);
  scene.pool.draw(true, &scene.camera);
}

void report(benchmark::State& state, std::size_t before) {
  const std::size_t allocations = testsupport::allocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("a frame allocated memory");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * EffectManager::kEffectCount);
}

void BM_EffectPoolMotion(benchmark::State& state) {
  huntbench::Scene scene;
  fill(scene);
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    scene.pool.motion();
    benchmark::ClobberMemory();
  }
  report(state, before);
}
BENCHMARK(BM_EffectPoolMotion);

void BM_EffectPoolBackPass(benchmark::State& state) {
  huntbench::Scene scene;
  fill(scene);
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    scene.pool.draw(false, &scene.camera);
    benchmark::DoNotOptimize(scene.pool.getDrawOrder(0));
  }
  report(state, before);
}
BENCHMARK(BM_EffectPoolBackPass);

void BM_EffectPoolFrontPass(benchmark::State& state) {
  huntbench::Scene scene;
  fill(scene);
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    scene.pool.draw(true, &scene.camera);
    benchmark::ClobberMemory();
  }
  report(state, before);
}
BENCHMARK(BM_EffectPoolFrontPass);

}  // namespace
