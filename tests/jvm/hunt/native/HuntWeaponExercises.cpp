// The weapon's gestures driven from the JVM through the desktop host: the
// Java side puts touches in through the host's touch entries and runs the
// engine's loop (which advances the touch manager), then asks hunter 0 of
// the replay checks' scripted hunt (tests/weapons/ReplayHunt.h, without
// weapon models) for the decision of the frame. The natives run on the
// engine thread between the host's entry calls.
//
// Actions (HuntWeaponProbe.action):
//   setup    a fresh hunt, standing; the touch manager's trails turned on
//            as the hunt turns them on
//   decide   the hunter's decision of the frame: "code C state S"
#include <jni.h>

#include <memory>
#include <string>

#include "engine/app/ApplicationManager.h"
#include "engine/input/TouchManager.h"
#include "hunt/Player.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/jvm/native/Probe.h"
#include "tests/weapons/ReplayHunt.h"

namespace {

// The hunt's trail limits.
constexpr int kReleasedTrails = 100;
constexpr int kPointsPerTrail = 20;
constexpr int kFramesKept = 20;

std::unique_ptr<replayhunt::ReplayHunt>& hunt() {
  static std::unique_ptr<replayhunt::ReplayHunt> current;
  return current;
}

std::string act(const std::string& action) {
  ApplicationManager* manager = ApplicationManager::instance;
  if (manager == nullptr || manager->getTouchManager() == nullptr) return "no engine";
  if (action == "setup") {
    huntlog::setEnabled(false);
    manager->getTouchManager()->initLogs(kReleasedTrails, kPointsPerTrail, kFramesKept);
    hunt().reset();
    hunt().reset(new replayhunt::ReplayHunt(replayhunt::kSeed, false, nullptr));
    return "ready";
  }
  if (action == "decide") {
    if (hunt() == nullptr) return "no hunt";
    Player* hunter = hunt()->hunter();
    hunter->checkTouch();
    return "code " + std::to_string(hunt()->lastCode()) + " state " +
           std::to_string(hunter->getState());
  }
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_HuntWeaponProbe_action(JNIEnv* env,
                                                                                   jclass,
                                                                                   jstring action) {
  return probe::answer(env, action, &act);
}
