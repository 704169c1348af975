// The replay road's probe in the JVM test build of the shipped engine: the
// natives of org.skengine.test.ReplayProbe. They hand the Java side the
// road's touches (tests/replay/ReplayRoad.h) and read, after each loop, the
// line of a running hunt's frame; nothing here writes into the game. The
// wall clock is pinned (the live hunt's seed, the replay's date) before the
// engine starts.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/WallClock.h"
#include "tests/replay/ReplayRoad.h"
#include "tests/replay/RoadSaves.h"

namespace {

using replayroad::RoadPlayer;
using replayroad::Touch;

std::unique_ptr<RoadPlayer> g_player;

std::string text(JNIEnv* env, jstring value) {
  const char* chars = env->GetStringUTFChars(value, nullptr);
  std::string out = chars != nullptr ? chars : "";
  if (chars != nullptr) env->ReleaseStringUTFChars(value, chars);
  return out;
}

// Four ints a touch: kind (0 began, 1 moved, 2 ended), x, y, id.
jintArray touches(JNIEnv* env, const std::vector<Touch>& list) {
  std::vector<jint> flat;
  for (const Touch& t : list) {
    flat.push_back(t.kind);
    flat.push_back(t.x);
    flat.push_back(t.y);
    flat.push_back(t.id);
  }
  jintArray out = env->NewIntArray(static_cast<jsize>(flat.size()));
  if (out != nullptr && !flat.empty())
    env->SetIntArrayRegion(out, 0, static_cast<jsize>(flat.size()), flat.data());
  return out;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_skengine_test_ReplayProbe_prepare(JNIEnv* env, jclass,
                                                                      jstring preset,
                                                                      jstring saves) {
  WallClock::pin(replayroad::kRoadClock);
  return replayroad::prepareSaves(text(env, preset), text(env, saves)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_skengine_test_ReplayProbe_copySaves(JNIEnv* env, jclass,
                                                                        jstring from, jstring to) {
  return replayroad::copySaves(text(env, from), text(env, to)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_skengine_test_ReplayProbe_begin(JNIEnv*, jclass, jboolean live) {
  g_player.reset(new RoadPlayer(live ? RoadPlayer::LIVE : RoadPlayer::PLAYBACK));
}

JNIEXPORT jintArray JNICALL Java_org_skengine_test_ReplayProbe_before(JNIEnv* env, jclass,
                                                                      jint loop) {
  return touches(env, g_player->before(loop));
}

JNIEXPORT jintArray JNICALL Java_org_skengine_test_ReplayProbe_between(JNIEnv* env, jclass,
                                                                       jint loop) {
  return touches(env, g_player->between(loop));
}

JNIEXPORT void JNICALL Java_org_skengine_test_ReplayProbe_after(JNIEnv*, jclass, jint loop) {
  g_player->after(loop);
}

JNIEXPORT jboolean JNICALL Java_org_skengine_test_ReplayProbe_done(JNIEnv*, jclass) {
  return g_player->done() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_org_skengine_test_ReplayProbe_failure(JNIEnv* env, jclass) {
  return env->NewStringUTF(g_player->failure().c_str());
}

JNIEXPORT jobjectArray JNICALL Java_org_skengine_test_ReplayProbe_frames(JNIEnv* env, jclass) {
  const std::vector<std::string>& lines = g_player->frames();
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
  for (size_t k = 0; out != nullptr && k < lines.size(); ++k) {
    jstring line = env->NewStringUTF(lines[k].c_str());
    env->SetObjectArrayElement(out, static_cast<jsize>(k), line);
    env->DeleteLocalRef(line);
  }
  return out;
}

JNIEXPORT jstring JNICALL Java_org_skengine_test_ReplayProbe_counts(JNIEnv* env, jclass) {
  return env->NewStringUTF(replayroad::describe(g_player->counts()).c_str());
}

}  // extern "C"
