// One frame of a monster's frame script, as the monster runs it every hunt
// frame: checkFlg, the base setData and script over a busy two-level table of
// 60 command rows (tests/hunt/TableScript.h), restarted whenever its
// level-1 return resets the interpreter. Each iteration is one frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Random.h"
#include "engine/graphics/PositionTransformer.h"
#include "tests/hunt/TableScript.h"

// Every allocation of this program is counted, to show that a frame makes none.
#include "tests/support/CountedAllocations.h"

namespace {

using scripttest::TableScript;

void BM_ScriptFrame(benchmark::State& state) {
  Random random(77);
  TableScript script;
  script.setTable(scripttest::tableOf(scripttest::busyScriptTable()));
  if (script.getScriptTable() == nullptr) std::abort();
  script.setPositionTransformer(new PositionTransformer());
  script.m_random = &random;
  script.setSpeed(static_cast<int>(state.range(0)));
  script.setScript(1, true);
  Vector3D target = {30, 0, 40};
  const std::size_t before = testsupport::allocationCount();
  for (auto _ : state) {
    script.checkFlg();
    script.setData(&target, 1.0f, 0.0f);
    script.script();
    if (script.getCurrentScriptID() == 0 && script.getLevel() == 1) script.setScript(1, true);
    benchmark::DoNotOptimize(script.getWorkPosition()->x);
  }
  const std::size_t allocations = testsupport::allocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("a frame allocated memory");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ScriptFrame)->Arg(100)->Arg(150);

}  // namespace
