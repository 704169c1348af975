// The one native of org.skengine.test.TownProbe: an action handed to the
// file that takes it (TownActions.h), or to the frame actions every JVM
// exercise shares (rasterising, the frame as a PNG).
#include <jni.h>

#include <sstream>
#include <string>

#include "tests/jvm/native/Probe.h"
#include "tests/jvm/town/native/TownActions.h"

namespace {

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  std::string result;
  if (townprobe::runScreenAction(verb, words, &result)) return result;
  if (townprobe::runRecordAction(verb, words, &result)) return result;
  if (townprobe::runHuntLogAction(verb, words, &result)) return result;
  if (probe::runFrameAction(verb, words, &result)) return result;
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_TownProbe_action(JNIEnv* env, jclass,
                                                                             jstring action) {
  return probe::answer(env, action, &act);
}
