// The stereo display entries of the host activity: the 3D engine library is
// asked whether stereo hardware is present, and switched when it is.
#include <jni.h>

#include <cstdint>

#include "engine/host/HostClassNames.h"
#include "engine/host/HostContext.h"
#include "platform/mce/mce.h"

extern "C" {

JNIEXPORT jint JNICALL SK_HOST_ENTRY(CheckStereoUseHandler)(JNIEnv*, jobject, jint value) {
  // The library keeps what its probe found in this area for the info query.
  int32_t scratch = 0;
  mStereoHard = mceAndroid_getStereoHardEnable(value, &scratch);
  return mceAndroid_getStereoHardInfo(value, 0, &scratch);
}

JNIEXPORT void JNICALL SK_HOST_ENTRY(SetStereoForHard)(JNIEnv*, jobject, jint mode) {
  if (mStereoHard == 1) mceAndroid_setStereoView(mode, 0);
}

}  // extern "C"
