// The native methods of the host activity. The JVM binds each to its export by
// the mangled name of the host class (a build setting) and the method.
#include <jni.h>

#include "engine/host/HostClassNames.h"
#include "engine/host/HostContext.h"
#include "engine/host/HostEntry.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchHandlers.h"

extern "C" {

JNIEXPORT jint JNICALL SK_HOST_ENTRY(StartEngine)(JNIEnv* env, jobject host, jint width,
                                                  jint height, jboolean flag, jint maxWidth,
                                                  jint maxHeight) {
  mEnv = env;
  // A start without a stop before it must not leak the earlier reference.
  if (mObj != nullptr) env->DeleteGlobalRef(mObj);
  mObj = env->NewGlobalRef(host);
  Start(width, height, flag != JNI_FALSE, maxWidth, maxHeight);
  return 0;
}

JNIEXPORT jint JNICALL SK_HOST_ENTRY(RunningEngineLoop)(JNIEnv*, jobject) {
  RunningLoop();
  return 0;
}

JNIEXPORT jint JNICALL SK_HOST_ENTRY(RunningEngineDraw)(JNIEnv*, jobject) {
  RunningDraw();
  return 0;
}

JNIEXPORT jint JNICALL SK_HOST_ENTRY(PauseEngine)(JNIEnv*, jobject) {
  Pause();
  return 0;
}

JNIEXPORT jint JNICALL SK_HOST_ENTRY(RestartEngine)(JNIEnv*, jobject) {
  Restart();
  return 0;
}

JNIEXPORT jint JNICALL SK_HOST_ENTRY(StopEngine)(JNIEnv* env, jobject) {
  Stop();
  if (mObj != nullptr) env->DeleteGlobalRef(mObj);
  mObj = nullptr;
  return 0;
}

JNIEXPORT void JNICALL SK_HOST_ENTRY(AndroidTouchesBegan)(JNIEnv*, jobject, jint x, jint y,
                                                          jint id) {
  AndroidTouchesBeganHandler(x, y, id);
}

JNIEXPORT void JNICALL SK_HOST_ENTRY(AndroidTouchesMoved)(JNIEnv*, jobject, jint x, jint y,
                                                          jint id) {
  AndroidTouchesMovedHandler(x, y, id);
}

JNIEXPORT void JNICALL SK_HOST_ENTRY(AndroidTouchesEnded)(JNIEnv*, jobject, jint x, jint y,
                                                          jint id) {
  AndroidTouchesEndedHandler(x, y, id);
}

JNIEXPORT jint JNICALL SK_HOST_ENTRY(GetLanguage)(JNIEnv*, jobject) { return SKIF::m_languageID; }

}  // extern "C"
