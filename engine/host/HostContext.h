#pragma once

#include <jni.h>

// What the host bridge keeps of the host between entry calls. The host makes
// every engine call on the thread that called StartEngine, so the environment
// received there serves every later call into the host.

// The environment received by StartEngine.
extern JNIEnv* mEnv;

// Global reference to the host activity object; every host call is made on it.
// Made by StartEngine, released by StopEngine (none before and after).
extern jobject mObj;

// The 3D engine library's answer to the stereo-hardware query; 1 means present.
extern unsigned char mStereoHard;
