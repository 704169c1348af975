// The native methods of org.skengine.test.Probe: how the Java tests read what
// the test application saw and hand it actions for its next frame.
#include <jni.h>

#include <string>

#include "engine/host/HostClassNames.h"
#include "engine/host/HostContext.h"
#include "engine/host/SKIF.h"
#include "platform/mce/mce_inspect.h"
#include "tests/jvm/native/Probe.h"

extern "C" {

// The library's own entry point, called here with a host object of the
// test's choosing.
JNIEXPORT jint JNICALL SK_HOST_ENTRY(StartEngine)(JNIEnv* env, jobject host, jint width,
                                                  jint height, jboolean flag, jint maxWidth,
                                                  jint maxHeight);

JNIEXPORT jstring JNICALL Java_org_skengine_test_Probe_takeEvents(JNIEnv* env, jclass) {
  return env->NewStringUTF(probe::takeEvents().c_str());
}

JNIEXPORT void JNICALL Java_org_skengine_test_Probe_queueAction(JNIEnv* env, jclass,
                                                                jstring action) {
  const char* chars = env->GetStringUTFChars(action, nullptr);
  if (chars == nullptr) return;
  probe::queueAction(chars);
  env->ReleaseStringUTFChars(action, chars);
}

JNIEXPORT jint JNICALL Java_org_skengine_test_Probe_displayType(JNIEnv*, jclass) {
  return SKIF::displayType;
}

JNIEXPORT jint JNICALL Java_org_skengine_test_Probe_languageId(JNIEnv*, jclass) {
  return SKIF::m_languageID;
}

JNIEXPORT jboolean JNICALL Java_org_skengine_test_Probe_holdsHost(JNIEnv*, jclass) {
  return mObj != nullptr ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_org_skengine_test_Probe_startEngineWith(JNIEnv* env, jclass,
                                                                    jobject host, jint width,
                                                                    jint height, jboolean flag,
                                                                    jint maxWidth, jint maxHeight) {
  return SK_HOST_ENTRY(StartEngine)(env, host, width, height, flag, maxWidth, maxHeight);
}

JNIEXPORT void JNICALL Java_org_skengine_test_Probe_setStereoAnswers(JNIEnv*, jclass,
                                                                     jint hardEnable, jint info) {
  mceTest_setStereoAnswers(static_cast<uint8_t>(hardEnable), info);
}

// What the 3D engine stand-in was asked: enable calls/value, info
// calls/value/option, whether the info query got the probe's work area, and
// view calls/mode/option.
JNIEXPORT jstring JNICALL Java_org_skengine_test_Probe_stereoState(JNIEnv* env, jclass) {
  mceTestStereoState state{};
  mceTest_stereoState(&state);
  const std::string text =
      "enable=" + std::to_string(state.enableCalls) + "/" + std::to_string(state.lastEnableValue) +
      " info=" + std::to_string(state.infoCalls) + "/" + std::to_string(state.lastInfoValue) + "/" +
      std::to_string(state.lastInfoOption) +
      " matched=" + std::to_string(state.infoScratchMatched) +
      " view=" + std::to_string(state.viewCalls) + "/" + std::to_string(state.lastViewMode) + "/" +
      std::to_string(state.lastViewOption);
  return env->NewStringUTF(text.c_str());
}

}  // extern "C"
