// One frame of a monster kind, for one kind of each shape: a kind of tables
// only (Rockling), one with a weak look and three-case rules (Quillfang), a
// burrowing, armoured shell kind (Shellmarshal), a fire elder with its aura
// (Emberqueen), a variant forwarding to its base kind with the body by
// height (SorvexoAsyu), Abyssmaw with its stars and push-out, and Sparkmane
// with its own marker. Each runs its frame through the hunt's hand-over and
// is drawn, on the kinds' fixture files, with the HUD and the sound record
// left out as in the base's benchmark. No frame allocates: every allocation
// of this program is counted.
#include <benchmark/benchmark.h>

#include "tests/bench/MonsterBenchWorld.h"
#include "tests/monsters/KindWorld.h"

#include "tests/support/CountedAllocations.h"

namespace {

class KindBenchWorld : public monsterbench::MonsterBenchWorld<monstertest::KindWorld> {
 public:
  explicit KindBenchWorld(int battleId) {
    start();
    writeKinds();
    Monster* monster = makeKind(battleId);
    monster->m_actionUI = nullptr;
    sound.recording = false;
    for (Player* hunter : hunters) hunter->setUI(nullptr);
    placeHunter(0, 0.0f, 100.0f);  // in the fire elders' aura
    warmEffects();
  }
  ~KindBenchWorld() override { PlayerDataManager::m_bFinishFirstTutorial = false; }
};

void BM_KindMotion(benchmark::State& state) {
  KindBenchWorld world(static_cast<int>(state.range(0)));
  Monster* monster = world.kind();
  world.frames(60);  // past the opening, into the behaviour
  world.graphics->bindDevice(&world.camera);
  world.graphics->drawBegin();
  monster->draw();  // the first draw sizes what later draws reuse
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    world.handOverBeforeHunters();
    world.handOverBeforeMonster();
    monster->motion();
    monster->m_iPendingDamage = 0;  // the fight never ends
    world.graphics->drawBegin();
    monster->draw();
    benchmark::DoNotOptimize(monster->getPosition()->x);
  }
  const std::size_t allocations = testsupport::allocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the frame allocated memory");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_KindMotion)
    ->ArgName("battle_id")
    ->Arg(4)
    ->Arg(8)
    ->Arg(10)
    ->Arg(19)
    ->Arg(17)
    ->Arg(23)
    ->Arg(18);

}  // namespace
