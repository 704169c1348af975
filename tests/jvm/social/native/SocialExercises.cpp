// The social screens driven from the JVM: the natives of
// org.skengine.test.SocialProbe set up the progress (from an empty save
// folder, so that the screens' saves write "playerData.bbf" into the folder
// the host's environment names), pin the wall clock the posting screen
// seeds its draws from, and make a social screen over whatever state runs
// (its parent, protected while the screen lives); frames, touches, the
// host's editor and social states and everything that reaches the host go
// through the host's own entries and fields. They run on the engine thread
// between the host's entry calls.
//
// Actions (SocialProbe.action), words separated by spaces:
//   setup RAND        the progress of an empty save folder, the question
//                     number last shown, edition 3, English
//   pin SECONDS       the wall clock pinned to a moment
//   language N        the language of the options
//   open SCREEN       posting, account or licence over the running state
//   current           what runs: posting, account, licence or another
//   progress          the social progress in memory: rand, name, auto,
//                     follow, the drinks 1 and 2
//   raster 0|1        rasterising of the stand-in
//   png PATH          the last frame as a PNG
//   teardown          the clock unpinned
#include <jni.h>

#include <sstream>
#include <string>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/WallClock.h"
#include "engine/app/IStateBase.h"
#include "engine/files/Bundle.h"
#include "side/StateTwitter.h"
#include "side/StateTwitterAccount.h"
#include "side/StateTwitterLicense.h"
#include "tests/jvm/native/Probe.h"
#include "tests/jvm/native/StarterScreen.h"

namespace {

using PDM = PlayerDataManager;

std::string open(const std::string& name) {
  IStateBase* parent = probe::currentScreen();
  if (parent == nullptr) return "no running state";
  IStateBase* screen = nullptr;
  if (name == "posting") screen = (new StateTwitter(parent))->initialize();
  if (name == "account") screen = (new StateTwitterAccount(parent))->initialize();
  if (name == "licence") screen = (new StateTwitterLicense(parent))->initialize();
  if (screen == nullptr) return "unknown screen " + name;
  parent->setNextState(screen);
  return "open " + name;
}

std::string current() {
  IStateBase* state = probe::currentScreen();
  if (dynamic_cast<StateTwitter*>(state) != nullptr) return "posting";
  if (dynamic_cast<StateTwitterAccount*>(state) != nullptr) return "account";
  if (dynamic_cast<StateTwitterLicense*>(state) != nullptr) return "licence";
  return state != nullptr ? "another" : "none";
}

std::string progress() {
  std::ostringstream out;
  out << "rand " << PDM::m_TwitterRand << " name " << PDM::m_TwitterName.toCharArray() << " auto "
      << (PDM::m_TwitterAutoTwitt ? 1 : 0) << " follow " << PDM::m_TwitterFollow << " drink1 "
      << PDM::getHaveDrink(1) << " drink2 " << PDM::getHaveDrink(2);
  return out.str();
}

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "setup") {
    int rand = 0;
    words >> rand;
    PDM::initialize();
    PDM::m_iVersion = 3;
    PDM::m_bFinishFirstTutorial = true;
    if (PDM::mPlayerDataBundle == nullptr) PDM::mPlayerDataBundle = new Bundle();
    PDM::m_TwitterRand = rand;
    PDM::m_TwitterAutoTwitt = false;
    OptionData::getInstance()->setLanguage(LANGUAGE_EN);
    return "setup";
  }
  if (verb == "pin") {
    long long seconds = 0;
    words >> seconds;
    WallClock::pin(seconds);
    return "pin";
  }
  if (verb == "language") {
    int language = 1;
    words >> language;
    OptionData::getInstance()->setLanguage(language);
    return "language";
  }
  if (verb == "open") {
    std::string name;
    words >> name;
    return open(name);
  }
  if (verb == "current") return current();
  if (verb == "progress") return progress();
  std::string frameResult;
  if (probe::runFrameAction(verb, words, &frameResult)) return frameResult;
  if (verb == "teardown") {
    WallClock::unpin();
    return "teardown";
  }
  return "unknown action " + action;
}

}  // namespace

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_SocialProbe_action(JNIEnv* env, jclass,
                                                                               jstring action) {
  return probe::answer(env, action, &act);
}
