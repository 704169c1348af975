// The interpreter allocates nothing in a frame: every allocation of this
// program is counted, and a busy two-level script runs many frames (calls,
// returns, the reset of a return at level 1 and restarts) without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/PositionTransformer.h"
#include "hunt/Script.h"
#include "tests/hunt/BusyScriptTable.h"
#include "tools/fixtures/DatTableFixture.h"

// The replacements pair malloc with free throughout, which the compiler
// cannot see across the replaced operators.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::size_t g_allocations = 0;
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class BusyScript : public Script {
 public:
  void motion() override {}
  void take(ByteDataControl* table) {
    delete m_scriptTable;
    m_scriptTable = table;
  }
};

TEST(ScriptAllocation, FramesAllocateNothing) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(buildDatTable(scripttest::busyScriptTable(), &bytes, &error)) << error;
  Random random(77);
  BusyScript script;
  script.take(new ByteDataControl(bytes.data(), static_cast<int>(bytes.size())));
  script.setPositionTransformer(new PositionTransformer());
  script.m_random = &random;
  Vector3D target = {30, 0, 40};
  for (int speed : {100, 50, 150}) {
    script.setSpeed(speed);
    ASSERT_TRUE(script.setScript(1, true));
    int restarts = 0;
    int deepest = 1;
    const std::size_t before = g_allocations;
    for (int frame = 0; frame < 400; ++frame) {
      script.checkFlg();
      script.setData(&target, 1.0f, 0.0f);
      script.script();
      script.kyuchaku();
      if (script.getLevel() > deepest) deepest = script.getLevel();
      if (script.getCurrentScriptID() == 0 && script.getLevel() == 1) {
        script.setScript(1, true);
        ++restarts;
      }
    }
    EXPECT_EQ(g_allocations, before) << "speed " << speed;
    EXPECT_GE(restarts, 4) << "a round of both scripts is under 100 frames at each speed";
    EXPECT_EQ(deepest, 2) << "script 2 was called";
  }
}

}  // namespace
