// The hunt's own code allocates nothing in a running frame: every
// allocation of this program is counted over the frames of a running hunt
// (touches, run and draw), and what the frame allocates is exactly what its
// neighbours allocate when called alone: the HUD's clock text in its draw
// (and whatever the monster's own frame and draw allocate).
#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/GraphicsMC.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/RunningHunt.h"
#include "tests/support/CountedAllocations.h"

namespace {

std::size_t allocations(const std::function<void()>& work) {
  const std::size_t before = testsupport::allocationCount();
  work();
  return testsupport::allocationCount() - before;
}

class FrameAllocation : public hunttest::RunningHunt {
 protected:
  void TearDown() override {
    huntlog::setEnabled(true);
    mceTest_setRecordLimit(16384);
    RunningHunt::TearDown();
  }
};

TEST_F(FrameAllocation, ARunningFrameAllocatesOnlyWhatItsNeighboursDo) {
  start();
  huntlog::setEnabled(false);
  mceTest_setRecordLimit(0);  // the stand-in's record grows as it records
  // A few frames first: the 3D library makes its buffers on a first draw.
  for (int i = 0; i < 5; ++i) {
    frame();
    hunt->draw();
  }
  // The counted figures' sequence keeps its room: emptied outside the counts.
  hunttest::figureSequence().reserve(256);
  auto empty = [] { hunttest::figureSequence().clear(); };
  GraphicsMC* g = hunt->getGraphicsMC();
  empty();
  const std::size_t monsterMotion = allocations([&] { monster()->motion(); });
  const std::size_t monsterDraw = allocations([&] {
    g->drawBegin();
    monster()->draw();
    g->drawEnd();
  });
  const std::size_t hudDraw = allocations([&] {
    g->drawBegin();
    hud()->draw(false);
    g->drawEnd();
  });
  EXPECT_GT(hudDraw, 0u) << "the clock text";
  empty();
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(allocations([&] { touches()->update(); }), 0u) << i;
    EXPECT_EQ(allocations([&] { hunt->run(); }), monsterMotion) << i;
    EXPECT_EQ(allocations([&] { hunt->draw(); }), monsterDraw + hudDraw) << i;
    empty();
  }
}

}  // namespace
