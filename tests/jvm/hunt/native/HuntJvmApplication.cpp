// The hunt's JVM test build: the game's own application builds every
// manager, but its first screen, instead of the boot logo, sets the sound up
// as the logo does and then starts the hunt the Java side describes, by
// filling the battle globals and handing a new StateAction over, as the
// quest screens do. The natives of org.skengine.test.HuntProbe run on the
// engine thread between the host's entry calls:
//
//   fixtures PER_UNIT     writes the hunt's fixture folder into the host's
//                         resource folder (sheets at PER_UNIT pixels a unit)
//                         and opens the databases it holds
//   hunt KEY=VALUE...     the next hunt: monster, field, weapon (the
//                         equipped one), extra, replay (a slot), training (a
//                         category), language, coop (1 for a co-op hunt),
//                         tutorialdone (the first tutorial's mark);
//                         the first screen starts it on its next frame
//   slots                 the current hunt's filled figure, action-table and
//                         texture slots
//   live [CLASS]          the 3D stand-in's live objects (of a class)
//   raster 0|1            rasterising of the stand-in
//   png PATH              the last frame as a PNG
//   faint                 the current hunt's own hunter faints (its hit
//                         points 0, a life taken)
//   battle 0|1            the monster's battle flag (its script's, which the
//                         recording kinds never set); with it three HP
//                         divisions left when the set-up made none
//   defeat                the monster is defeated, and the results tally its
//                         death script would start has run to its end
//   rules                 the hunt's rule state: "lose STEP COUNT clear STEP
//                         continues N penalty P"
//   state                 the class id of the current screen
//   leave                 the current hunt names a fresh first screen as its
//                         successor (which makes nothing), as an ending would
#include <jni.h>

#include <cstdlib>
#include <list>
#include <map>
#include <new>
#include <sstream>
#include <string>

#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/GameStateManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/fixtures/HuntFixture.h"
#include "tests/jvm/native/Probe.h"
#include "tests/jvm/native/StarterApplication.h"
#include "tests/jvm/native/StarterScreen.h"

namespace {

using PDM = PlayerDataManager;

std::map<std::string, int> g_pendingHunt;
bool g_huntPending = false;
StateAction* g_hunt = nullptr;  // the last hunt made (not owned)

int value(const std::map<std::string, int>& spec, const char* key, int otherwise) {
  auto it = spec.find(key);
  return it != spec.end() ? it->second : otherwise;
}

// The first screen: the sound set-up of the boot, then the described hunt.
class HuntStarter : public probe::StarterScreen {
 public:
  HuntStarter() : StarterScreen(101) {}

 protected:
  void openNext() override {
    if (!g_huntPending) return;
    g_huntPending = false;
    const std::map<std::string, int>& spec = g_pendingHunt;
    PDM::m_iBattleMonsterID = value(spec, "monster", 0);
    PDM::m_iBattleFieldID = value(spec, "field", 0);
    PDM::m_iEquipWeapon = value(spec, "weapon", 1);
    PDM::m_bExtraMode = value(spec, "extra", 0) != 0;
    PDM::m_bReplay = spec.count("replay") != 0;
    PDM::m_iReplayDataIndex = value(spec, "replay", 0);
    PDM::m_bTutorialFlag = spec.count("training") != 0;
    PDM::m_iTrainingCategory = value(spec, "training", 0);
    if (spec.count("tutorialdone") != 0)
      PDM::m_bFinishFirstTutorial = value(spec, "tutorialdone", 0);
    PDM::m_iBattlePlayerID = 0;
    PDM::m_iBattlePlayerNum = 1;
    OptionData::getInstance()->setLanguage(value(spec, "language", 1));
    g_hunt = new (std::nothrow) StateAction();
    if (g_hunt == nullptr) return;
    if (value(spec, "coop", 0) != 0) {
      g_hunt->initializeMultiPlay(nullptr, {}, "own");
    } else {
      g_hunt->initialize();
    }
    setNextState(g_hunt);
  }
};

using HuntJvmApplication = probe::StarterApplication<HuntStarter>;

std::string slots(GraphicsMC* g) {
  std::string figures, actions, textures;
  for (int slot = 0; slot < 294; ++slot) {
    if (g->getFigure(slot) != nullptr) figures += " " + std::to_string(slot);
  }
  for (int slot = 0; slot < 274; ++slot) {
    if (g->getActionTable(slot) != nullptr) actions += " " + std::to_string(slot);
  }
  for (int slot = 0; slot < 281; ++slot) {
    if (g->getTexture(slot) != nullptr) textures += " " + std::to_string(slot);
  }
  return "figures" + figures + "\nactions" + actions + "\ntextures" + textures;
}

// The hunt while it is the current screen (none once the state manager has
// replaced and deleted it).
StateAction* liveHunt() {
  GameStateManager* states = GameStateManager::instance;
  if (g_hunt == nullptr || states == nullptr) return nullptr;
  return states->getCurrentState() == g_hunt ? g_hunt : nullptr;
}

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "fixtures") {
    float perUnit = 1.0f;
    words >> perUnit;
    const std::string path = probe::resourceFolder();
    huntfixture::Options options;
    options.perUnit = perUnit;
    std::string error;
    if (!huntfixture::writeResources(path, options, &error)) return error;
    // The folder was empty when the game started: the databases open now,
    // as the start-up would have opened them.
    for (int category = 0; category < DataBaseManager::DB_CATEGORY_COUNT; ++category) {
      DataBaseManager::openDB(category);
    }
    return "fixtures written";
  }
  if (verb == "hunt") {
    g_pendingHunt.clear();
    std::string pair;
    while (words >> pair) {
      const size_t equals = pair.find('=');
      if (equals == std::string::npos) return "bad pair " + pair;
      g_pendingHunt[pair.substr(0, equals)] = std::atoi(pair.c_str() + equals + 1);
    }
    g_huntPending = true;
    return "hunt pending";
  }
  if (verb == "slots") {
    return g_hunt != nullptr && g_hunt->getGraphicsMC() != nullptr ? slots(g_hunt->getGraphicsMC())
                                                                   : "no hunt";
  }
  if (verb == "live") {
    int classType = -1;
    words >> classType;
    return std::to_string(mceTest_liveObjects(classType));
  }
  StateAction* hunt = liveHunt();
  if (verb == "faint") {
    if (hunt == nullptr) return "no hunt";
    Player* own = hunt->m_players[hunt->m_iPlayerID];
    if (own == nullptr) return "no hunter";
    own->setHp(0);
    own->die();
    return "fainted";
  }
  if (verb == "battle") {
    int on = 0;
    words >> on;
    if (hunt == nullptr || hunt->m_monster == nullptr) return "no hunt";
    hunt->m_monster->m_bSlot30Flag = on != 0 ? 1 : 0;
    if (hunt->m_monster->m_iDivisionsLeft <= 0) hunt->m_monster->m_iDivisionsLeft = 3;
    return "battle " + std::to_string(on);
  }
  if (verb == "defeat") {
    if (hunt == nullptr || hunt->m_monster == nullptr || hunt->m_actionUI == nullptr) {
      return "no hunt";
    }
    hunt->m_monster->m_bDefeated = 1;
    SKActionUI* hud = hunt->m_actionUI;
    hud->m_bResult = true;
    hud->m_iResultState = 12;
    hud->m_iResultCounter = 100;
    return "defeated";
  }
  if (verb == "rules") {
    if (hunt == nullptr) return "no hunt";
    return "lose " + std::to_string(hunt->m_bLose ? hunt->m_iLoseStep : -1) + " " +
           std::to_string(hunt->m_iLoseCount) + " clear " +
           std::to_string(hunt->m_bClear ? hunt->m_iClearStep : -1) + " continues " +
           std::to_string(hunt->m_iContinueCount) + " penalty " + std::to_string(hunt->m_iPenalty);
  }
  if (verb == "leave") {
    if (hunt == nullptr) return "no hunt";
    HuntStarter* next = new (std::nothrow) HuntStarter();
    if (next == nullptr) return "no screen";
    hunt->setNextState(next);
    return "left";
  }
  if (verb == "state") return probe::currentClassId();
  std::string result;
  if (probe::runFrameAction(verb, words, &result)) return result;
  return "unknown action " + action;
}

}  // namespace

// The seam: this library's application is the hunt test's.
IApplication* createAppilcation() { return new (std::nothrow) HuntJvmApplication(); }

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_HuntProbe_action(JNIEnv* env, jclass,
                                                                             jstring action) {
  return probe::answer(env, action, &act);
}
