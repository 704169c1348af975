// A busy HUD frame allocates nothing but its clock text: every allocation of
// this program is counted while the HUD runs and draws ten frames of a co-op
// hunt with everything on screen at once, and the count must equal ten
// builds of the time text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/host/HostContext.h"
#include "tests/hud/HudTestEnvironment.h"

// Every allocation is counted while counting is on. (The replacements pair
// malloc with free throughout, which the compiler cannot see across the
// replaced operators.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
bool g_counting = false;
std::size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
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

class HudAllocation : public hudtest::HudTest {
 protected:
  void prepare() override { ASSERT_TRUE(writeBusyAnimations(resourceFolder())); }

  void frame() {
    hud->motion();
    hud->draw(false);
    hud->drawResult();
    hud->drawFade();
  }
};

TEST_F(HudAllocation, ABusyFrameAllocatesOnlyItsTimeText) {
  makeBusy();
  hud->m_soundManager = nullptr;  // the test's sound double records with strings
  // The host's text view is not part of the engine's heap: its calls go
  // nowhere while counting. The stand-in records nothing, and a first frame
  // lets it make what it keeps for drawing a figure.
  JNIEnv* env = mEnv;
  mEnv = nullptr;
  mceTest_setRecordLimit(0);
  frame();

  g_allocations = 0;
  g_counting = true;
  String text = String::getFormatString("%02d:%02d:%02d", 0, 25, 10);
  g_counting = false;
  const std::size_t timeText = g_allocations;
  EXPECT_GT(timeText, 0u);

  g_allocations = 0;
  g_counting = true;
  for (int f = 0; f < 10; ++f) frame();
  g_counting = false;
  mEnv = env;
  mceTest_setRecordLimit(16384);

  EXPECT_EQ(g_allocations, 10 * timeText);
  EXPECT_TRUE(hud->m_animationInstance[0][0].active) << "the animations ran";
  EXPECT_TRUE(hud->m_animationInstance[2][0].active);
  EXPECT_TRUE(hud->m_bMonsterHpShake);
  EXPECT_TRUE(hud->m_bStamp);
}

}  // namespace
