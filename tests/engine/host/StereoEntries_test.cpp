// The stereo display entries against the 3D engine stand-in: the hardware
// probe's answer is kept, and only confirmed stereo hardware is switched.
#include <gtest/gtest.h>

#include <jni.h>

#include "engine/host/HostClassNames.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_inspect.h"

extern "C" {
// The JVM finds these entries by their exported names. Here they are called directly with a null
// environment and object, which works only as long as they make no JNI calls.
JNIEXPORT jint JNICALL SK_HOST_ENTRY(CheckStereoUseHandler)(JNIEnv*, jobject, jint value);
JNIEXPORT void JNICALL SK_HOST_ENTRY(SetStereoForHard)(JNIEnv*, jobject, jint mode);
}

namespace {

// Returns a copy of the counters, so it has to be called again after each step whose effect is
// checked.
mceTestStereoState stereoState() {
  mceTestStereoState state{};
  mceTest_stereoState(&state);
  return state;
}

TEST(StereoEntries, SwitchTheViewOnlyOnConfirmedStereoHardware) {
  mceTest_resetStereo();
  SK_HOST_ENTRY(SetStereoForHard)(nullptr, nullptr, 2);
  EXPECT_EQ(stereoState().viewCalls, 0) << "nothing before the hardware was asked for";
  EXPECT_FALSE(SKIF::IsStereoHard());

  mceTest_setStereoAnswers(1, 42);
  EXPECT_EQ(SK_HOST_ENTRY(CheckStereoUseHandler)(nullptr, nullptr, 5), 42);
  mceTestStereoState state = stereoState();
  EXPECT_EQ(state.enableCalls, 1);
  EXPECT_EQ(state.lastEnableValue, 5);
  EXPECT_EQ(state.infoCalls, 1);
  EXPECT_EQ(state.lastInfoValue, 5);
  EXPECT_EQ(state.lastInfoOption, 0);
  EXPECT_EQ(state.infoScratchMatched, 1) << "the info query gets the probe's own work area";
  EXPECT_TRUE(SKIF::IsStereoHard());
  SK_HOST_ENTRY(SetStereoForHard)(nullptr, nullptr, 2);
  state = stereoState();
  EXPECT_EQ(state.viewCalls, 1);
  EXPECT_EQ(state.lastViewMode, 2);
  EXPECT_EQ(state.lastViewOption, 0);

  struct Case {
    unsigned char answer;
    bool stereo;
  };
  // Any answer but 0 reads as stereo hardware; only 1 lets the view switch.
  const Case cases[] = {{0, false}, {2, true}};
  // The view count stays at the 1 left by the switch to mode 2 above. The 0 case also shows that a
  // new probe replaces the confirmed answer kept before it.
  for (const Case& c : cases) {
    mceTest_setStereoAnswers(c.answer, 7);
    EXPECT_EQ(SK_HOST_ENTRY(CheckStereoUseHandler)(nullptr, nullptr, 3), 7);
    EXPECT_EQ(SKIF::IsStereoHard(), c.stereo) << int(c.answer);
    SK_HOST_ENTRY(SetStereoForHard)(nullptr, nullptr, 4);
    EXPECT_EQ(stereoState().viewCalls, 1) << int(c.answer);
  }
  // The last case leaves the engine holding answer 2, so one more probe stores 0. The reset comes
  // last because that probe is itself counted.
  mceTest_setStereoAnswers(0, 0);
  SK_HOST_ENTRY(CheckStereoUseHandler)(nullptr, nullptr, 0);
  mceTest_resetStereo();
}

}  // namespace
