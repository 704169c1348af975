// The stereo-display probe of the stand-in: answers a test sets, and what
// the probe was asked.
#include "tests/platform/mce/MceTestSupport.h"

namespace {

class MceStereo : public mcetest::MceTest {
 protected:
  void SetUp() override {
    MceTest::SetUp();
    mceTest_resetStereo();
  }
};

TEST_F(MceStereo, WithoutStereoHardwareTheProbeSaysNo) {
  uint32_t scratch = 0;
  EXPECT_EQ(mceAndroid_getStereoHardEnable(3, &scratch), 0);
  EXPECT_EQ(mceAndroid_getStereoHardInfo(3, 0, &scratch), 0);
}

TEST_F(MceStereo, TheAnswersAreTheTestsAndTheCallsAreKept) {
  mceTest_setStereoAnswers(1, 42);
  uint32_t scratch = 0;
  EXPECT_EQ(mceAndroid_getStereoHardEnable(7, &scratch), 1);
  EXPECT_EQ(mceAndroid_getStereoHardInfo(7, 0, &scratch), 42);
  mceAndroid_setStereoView(2, 0);
  mceTestStereoState s;
  mceTest_stereoState(&s);
  EXPECT_EQ(s.enableCalls, 1);
  EXPECT_EQ(s.lastEnableValue, 7);
  EXPECT_EQ(s.infoCalls, 1);
  EXPECT_EQ(s.lastInfoValue, 7);
  EXPECT_EQ(s.lastInfoOption, 0);
  EXPECT_EQ(s.infoScratchMatched, 1);
  EXPECT_EQ(s.viewCalls, 1);
  EXPECT_EQ(s.lastViewMode, 2);

  // Another work area than the probe filled is noticed.
  uint32_t other = 0;
  mceAndroid_getStereoHardInfo(7, 0, &other);
  mceTest_stereoState(&s);
  EXPECT_EQ(s.infoScratchMatched, 0);
}

}  // namespace
