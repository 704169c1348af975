/*
 * Defines the shared host state; the null defaults make a HostCall answer its fallback.
 */
#include "engine/host/HostContext.h"

JNIEnv* mEnv = nullptr;
jobject mObj = nullptr;
unsigned char mStereoHard = 0;
