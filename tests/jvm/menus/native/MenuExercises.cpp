// The menu screens driven from the JVM through the desktop host: the running
// probe state hands over to the screen an action names (test screens on the
// two bases, or the title), and org.skengine.test.MenuProbe reads the hooks
// the test screens logged. Everything else (touches, frames, what reaches the
// host) goes through the host's own entries and record.
#include <jni.h>

#include <string>

#include "data/PlayerDataManager.h"
#include "menus/StateTitle.h"
#include "tests/jvm/native/Probe.h"
#include "tests/menus/TestScreens.h"

namespace probe {

IStateBase* makeMenuScreen(const std::string& name) {
  if (name == "base") return (new menutest::TestMenuScreen(0, 4))->initialize();
  if (name == "list") return (new menutest::TestListScreen(30))->initialize();
  if (name == "list-dialog") {
    auto* list = new menutest::TestListScreen(8);
    list->withDialog = true;
    return list->initialize();
  }
  if (name == "title") {
    PlayerDataManager::m_bFinishFirstTutorial = true;
    return (new StateTitle())->initialize();
  }
  return nullptr;
}

}  // namespace probe

extern "C" {

// The hooks the test screens called since the last take, one a line.
JNIEXPORT jstring JNICALL Java_org_skengine_test_MenuProbe_takeHooks(JNIEnv* env, jclass) {
  std::string lines;
  for (const std::string& hook : menutest::takeHooks()) lines += hook + "\n";
  return env->NewStringUTF(lines.c_str());
}

}  // extern "C"
