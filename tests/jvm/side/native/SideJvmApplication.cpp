// The JVM test build of the side screens: the game's own application builds
// every manager on the pack and the save preset of the test, but its first
// screen, instead of the boot logo, sets the sound up as the logo does and
// then opens the screen the Java side describes. No screen of the game makes
// the developer screens, and the replay list's save mode is reached only
// from a hunt's results; this is how a test shows them. The natives of
// org.skengine.test.SideProbe run on the engine thread between the host's
// entry calls:
//
//   open replay            the replay list in browse mode
//   open replay-save       the list in save mode over the first screen
//   open debug BUTTON      the save-data menu with BUTTON selected
//   open dipswitch ROW     the developer flags with ROW selected
//   open sound             the sound test
//   open select            the quick start
//   slot S Q SCORE GRADE WEAPON ARMOUR WLV ALV YEAR MONTH DAY HOUR MINUTE
//                          a stored replay's record in slot S
//   clear                  every slot's saved flag off
//   language L             the options' language
//
// The first screen opens the screen on its next frame, once its sound is
// set up.
#include <jni.h>

#include <new>
#include <sstream>
#include <string>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "side/StateMenuDebug.h"
#include "side/StateMenuDipSwitch.h"
#include "side/StateMenuSoundDebug.h"
#include "side/StateReplay.h"
#include "side/StateSelect.h"
#include "tests/jvm/native/Probe.h"
#include "tests/jvm/native/StarterApplication.h"
#include "tests/jvm/native/StarterScreen.h"

namespace {

using PDM = PlayerDataManager;

IStateBase* makeScreen(const std::string& description, IStateBase* starter) {
  std::istringstream words(description);
  std::string kind;
  int number = 0;
  words >> kind >> number;
  if (kind == "replay") return (new StateReplay())->initialize();
  // Save mode protects its parent, the first screen, and hands it back.
  if (kind == "replay-save") return (new StateReplay(starter, 1))->initialize();
  if (kind == "debug") return (new StateMenuDebug(number))->initialize();
  if (kind == "dipswitch") return (new StateMenuDipSwitch(number))->initialize();
  if (kind == "sound") return (new StateMenuSoundDebug(0))->initialize();
  if (kind == "select") return new StateSelect();
  return nullptr;
}

// The first screen: the sound set-up of the boot, then the described one.
using SideStarter = probe::DescribedStarter<103, makeScreen>;

using SideJvmApplication = probe::StarterApplication<SideStarter>;

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "open") return probe::openDescribed<SideStarter>(words);
  if (verb == "slot") {
    int slot = 0, quest = 0, score = 0, grade = 0, weapon = 0, armour = 0, weaponLevel = 1,
        armourLevel = 1, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    words >> slot >> quest >> score >> grade >> weapon >> armour >> weaponLevel >> armourLevel >>
        year >> month >> day >> hour >> minute;
    if (slot < 0 || slot >= PDM::kReplaySlotCount) return "no such slot";
    PDM::setReplaySave(slot, true);
    PDM::m_bReplayYear[slot] = year;
    PDM::m_bReplayMonth[slot] = month;
    PDM::m_bReplayDate[slot] = day;
    PDM::m_bReplayTime[slot] = hour;
    PDM::m_bReplayMint[slot] = minute;
    PDM::setReplayQuestNum(slot, quest);
    PDM::setReplayQuestScore(slot, score);
    PDM::setReplayQuestGread(slot, grade);
    PDM::setReplayWepon(slot, weapon);
    PDM::setReplayArmor(slot, armour);
    PDM::setReplayWeponLV(slot, weaponLevel);
    PDM::setReplayArmorLV(slot, armourLevel);
    return "set";
  }
  if (verb == "clear") {
    for (int slot = 0; slot < PDM::kReplaySlotCount; ++slot) PDM::setReplaySave(slot, false);
    return "set";
  }
  if (verb == "language") {
    int language = 0;
    words >> language;
    OptionData::getInstance()->setLanguage(static_cast<eLanguageCode>(language));
    return "set";
  }
  return "unknown action " + action;
}

}  // namespace

// The seam: this library's application is the side screens' test's.
IApplication* createAppilcation() { return new (std::nothrow) SideJvmApplication(); }

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_SideProbe_action(JNIEnv* env, jclass,
                                                                             jstring action) {
  return probe::answer(env, action, &act);
}
