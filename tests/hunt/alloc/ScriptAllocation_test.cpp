// The interpreter allocates nothing in a frame: every allocation of this
// program is counted, and a busy two-level script runs many frames (calls,
// returns, the reset of a return at level 1 and restarts) without one.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/graphics/PositionTransformer.h"
#include "tests/hunt/TableScript.h"
#include "tests/support/CountedAllocations.h"

namespace {

using scripttest::TableScript;

TEST(ScriptAllocation, FramesAllocateNothing) {
  Random random(77);
  TableScript script;
  script.setTable(scripttest::tableOf(scripttest::busyScriptTable()));
  ASSERT_NE(script.getScriptTable(), nullptr);
  script.setPositionTransformer(new PositionTransformer());
  script.m_random = &random;
  Vector3D target = {30, 0, 40};
  for (int speed : {100, 50, 150}) {
    script.setSpeed(speed);
    ASSERT_TRUE(script.setScript(1, true));
    int restarts = 0;
    int deepest = 1;
    const std::size_t before = testsupport::allocationCount();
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
    EXPECT_EQ(testsupport::allocationCount(), before) << "speed " << speed;
    EXPECT_GE(restarts, 4) << "a round of both scripts is under 100 frames at each speed";
    EXPECT_EQ(deepest, 2) << "script 2 was called";
  }
}

}  // namespace
