// One frame of a monster's frame script, as the monster runs it every hunt
// frame: checkFlg, the base setData and script over a busy two-level table of
// 60 command rows (tests/hunt/BusyScriptTable.h), restarted whenever its
// level-1 return resets the interpreter. Each iteration is one frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Script.h"
#include "tests/hunt/BusyScriptTable.h"
#include "tools/fixtures/DatTableFixture.h"

namespace {

class BusyScript : public Script {
 public:
  void motion() override {}
  void take(ByteDataControl* table) {
    delete m_scriptTable;
    m_scriptTable = table;
  }
};

void BM_ScriptFrame(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!buildDatTable(scripttest::busyScriptTable(), &bytes, &error)) std::abort();
  Random random(77);
  BusyScript script;
  script.take(new ByteDataControl(bytes.data(), static_cast<int>(bytes.size())));
  script.setPositionTransformer(new PositionTransformer());
  script.m_random = &random;
  script.setSpeed(static_cast<int>(state.range(0)));
  script.setScript(1, true);
  Vector3D target = {30, 0, 40};
  for (auto _ : state) {
    script.checkFlg();
    script.setData(&target, 1.0f, 0.0f);
    script.script();
    if (script.getCurrentScriptID() == 0 && script.getLevel() == 1) script.setScript(1, true);
    benchmark::DoNotOptimize(script.getWorkPosition()->x);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ScriptFrame)->Arg(100)->Arg(150);

}  // namespace
