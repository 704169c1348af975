// A busy HUD frame allocates nothing but its clock text: every allocation of
// this program is counted while the HUD runs and draws ten frames of a co-op
// hunt with everything on screen at once, and the count must equal ten
// builds of the time text.
#include <gtest/gtest.h>

#include "engine/host/HostContext.h"
#include "tests/hud/HudTestEnvironment.h"
#include "tests/support/CountedAllocations.h"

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

  std::size_t before = testsupport::allocationCount();
  String text = String::getFormatString("%02d:%02d:%02d", 0, 25, 10);
  const std::size_t timeText = testsupport::allocationCount() - before;
  EXPECT_GT(timeText, 0u);

  before = testsupport::allocationCount();
  for (int f = 0; f < 10; ++f) frame();
  const std::size_t frames = testsupport::allocationCount() - before;
  mEnv = env;
  mceTest_setRecordLimit(16384);

  EXPECT_EQ(frames, 10 * timeText);
  EXPECT_TRUE(hud->m_animationInstance[0][0].active) << "the animations ran";
  EXPECT_TRUE(hud->m_animationInstance[2][0].active);
  EXPECT_TRUE(hud->m_bMonsterHpShake);
  EXPECT_TRUE(hud->m_bStamp);
}

}  // namespace
