// The monster's two busy paths, for a figure of 45 bones: one frame of the
// monster (behaviour, spheres, attacks, timers, numbers) and one weapon
// sphere's damage (the sweep, the struck bone, the rules, the effects and the
// number). The world is the monster tests' (tests/monsters/MonsterWorld.h)
// on a display of its own, with the stand-in's record off and the HUD left
// out, so what is measured is the monster's own work. Neither path
// allocates: every allocation of this program is counted.
#include <benchmark/benchmark.h>

#include "tests/bench/MonsterBenchWorld.h"
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/monsters/MonsterWorld.h"

#include "tests/support/CountedAllocations.h"

namespace {

// The test kind of 45 bones, its hunters and no HUD.
class BenchWorld : public monsterbench::MonsterBenchWorld<monstertest::MonsterWorld> {
 public:
  BenchWorld() {
    figureBones = 45;
    // No part breaks: a break starts a scripted effect, which reads its file.
    for (int k = 0; k < Monster::kPartRecords; ++k) status.at(0, 75 + 16 * k) = 0;
    start();
    makeMonster();
    // No HUD and no sound record: their lines would allocate.
    monster->m_actionUI = nullptr;
    sound.recording = false;
    for (Player* hunter : hunters) hunter->setUI(nullptr);
    hunters[0]->m_iRapidHitGoal = 10;
    warmEffects();
    weapondouble::of(hunters[0]->getWeapon());  // the double makes its record on first use
  }
};

void report(benchmark::State& state, std::size_t before) {
  const std::size_t allocations = testsupport::allocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the path allocated memory");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// One frame of the monster through the hunt's hand-over.
void BM_MonsterMotion(benchmark::State& state) {
  BenchWorld world;
  world.frames(60);  // past the opening, into the behaviour
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    world.handOverBeforeHunters();
    world.handOverBeforeMonster();
    world.monster->motion();
    world.monster->m_iPendingDamage = 0;  // the fight never ends
    benchmark::DoNotOptimize(world.monster->getPosition()->x);
  }
  report(state, before);
}
BENCHMARK(BM_MonsterMotion);

// One weapon sphere's test of all 45 bones that lands: a new swing every
// third test, so two of three are swept from the last centre.
void BM_MonsterDamage(benchmark::State& state) {
  BenchWorld world;
  world.frames(60);
  Sphere* weapon = world.weaponSphere(0.0f, 0.0f, 0.0f, 1.5f);
  static const int kBones[6] = {2, monstertest::kHeadBone, 10, 14, 33, 40};
  int n = 0;
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    const Vector3D* centre = world.monster->sphere(kBones[n % 6])->m_center;
    *weapon->m_center = *centre;
    if (n % 3 == 0) world.monster->m_prevWeaponCentre = nullptr;
    const int hit = world.monster->damage(world.hunters[0], weapon, Weapon::ELEMENT_CUT, 300,
                                          Weapon::ELEMENT2_NONE, 0, 20.0f, 1 + n % 3, false);
    benchmark::DoNotOptimize(hit);
    if (++n % 32 == 0) {
      // The pool takes the bursts back and the numbers are freed, so every
      // hit makes its effects and its number.
      state.PauseTiming();
      for (Monster::DamagePopup& popup : world.monster->m_popups) popup.life = -1;
      world.effects->motion();
      world.monster->m_iPendingDamage = 0;
      state.ResumeTiming();
    }
  }
  report(state, before);
}
BENCHMARK(BM_MonsterDamage);

}  // namespace
