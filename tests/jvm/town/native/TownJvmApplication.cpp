// The town's JVM test build: the game's own application builds every
// manager (the databases of the host's resource folder, the progress of the
// save folder, the options), but its first screen, instead of the boot logo,
// sets the sound up as the logo does and then opens the town screen the Java
// side names, as the quest preparation or the equipment overview would open
// it. No preparation screen exists yet, and the shop root and the equipment
// screens are reached only from there. The natives of
// org.skengine.test.TownProbe run on the engine thread between the host's
// entry calls:
//
//   open NAME          the screen NAME (shop-root, weapon-shop KIND,
//                      armour-shop, item-shop, drinks, materials,
//                      materials-sell) made and handed over to: by the
//                      first screen in its next frame, or at once by the
//                      current screen
//   set KEY VALUE...   progress set directly: money, edition, equip-weapon,
//                      equip-armor, weapon ID LEVEL (held and unlocked),
//                      unlock-weapon ID, armor ID LEVEL, unlock-armor ID,
//                      material ID N, drink ID N, drink-active ID 0|1,
//                      battle-ready 0|1
//   current            the current screen's class id
#include <jni.h>

#include <new>
#include <sstream>
#include <string>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/sound/ISoundManager.h"
#include "hunt/ApplicationSkarnhold.h"
#include "town/StateSellMaterials.h"
#include "town/StateShopItems.h"
#include "town/StateShopProtectors.h"
#include "town/StateShopRoot.h"
#include "town/StateShopWepons.h"
#include "town/StateUseDrink.h"

namespace {

using PDM = PlayerDataManager;

std::string g_pending;  // the screen the first screen opens next

IStateBase* makeScreen(const std::string& spec) {
  std::istringstream words(spec);
  std::string name;
  words >> name;
  if (name == "shop-root") return (new StateShopRoot(0))->initialize();
  if (name == "weapon-shop") {
    int kind = 0;
    words >> kind;
    return (new StateShopWepons(kind))->initialize();
  }
  if (name == "armour-shop") return (new StateShopProtectors())->initialize();
  if (name == "item-shop") return (new StateShopItems())->initialize();
  if (name == "drinks") return (new StateUseDrink())->initialize();
  if (name == "materials") {
    return (new StateSellMaterials(StateSellMaterials::LIST_TYPE_VIEW))->initialize();
  }
  if (name == "materials-sell") {
    return (new StateSellMaterials(StateSellMaterials::LIST_TYPE_SELL))->initialize();
  }
  return nullptr;
}

// The first screen: the sound set-up of the boot, then the named screen.
class TownStarter : public IStateBase {
 public:
  int getClassID() override { return 102; }
  void onStateChange(IGameState*) override {}
  void run() override {
    if (!m_bSoundSetUp) {
      m_bSoundSetUp = true;
      if (ISoundManager* sound = getSoundManager()) {
        sound->initialize();
        sound->initSounds(150);
        sound->initSePorts(4);
        sound->setMasterVolume(OptionData::getInstance()->getSoundVolume());
      }
    }
    if (g_pending.empty()) return;
    IStateBase* screen = makeScreen(g_pending);
    g_pending.clear();
    if (screen != nullptr) setNextState(screen);
  }
  void draw() override {}
  void initSound() override {}

 private:
  bool m_bSoundSetUp = false;
};

class TownJvmApplication : public ApplicationSkarnhold {
 public:
  void onInitialize(IApplicationManager* manager) override {
    buildGame(manager);
    if (getStateManager() != nullptr) getStateManager()->pushState(new TownStarter());
  }
};

IStateBase* currentScreen() {
  GameStateManager* states = GameStateManager::instance;
  return states != nullptr ? static_cast<IStateBase*>(states->getCurrentState()) : nullptr;
}

std::string applySettings(std::istringstream& words) {
  std::string key;
  std::string done;
  while (words >> key) {
    int a = 0, b = 0;
    if (key == "money" && words >> a) {
      PDM::m_iHaveMoney = a;
    } else if (key == "edition" && words >> a) {
      PDM::m_iVersion = a;
    } else if (key == "equip-weapon" && words >> a) {
      PDM::setEquipWeapon(a);
    } else if (key == "equip-armor" && words >> a) {
      PDM::m_iEquipArmor = a;
    } else if (key == "weapon" && words >> a >> b) {
      PDM::setHaveWeapon(a, b);
      PDM::setMakeEnableWeapon(a, true);
    } else if (key == "unlock-weapon" && words >> a) {
      PDM::setMakeEnableWeapon(a, true);
    } else if (key == "armor" && words >> a >> b) {
      PDM::setHaveArmor(a, b);
      PDM::setMakeEnableArmor(a, true);
    } else if (key == "unlock-armor" && words >> a) {
      PDM::setMakeEnableArmor(a, true);
    } else if (key == "material" && words >> a >> b) {
      PDM::setHaveMaterial(a, b);
    } else if (key == "drink" && words >> a >> b) {
      PDM::setHaveDrink(a, b);
    } else if (key == "drink-active" && words >> a >> b) {
      PDM::setEquipDrink(a, b != 0);
    } else if (key == "battle-ready" && words >> a) {
      PDM::m_bBattleReady = a != 0;
    } else {
      return "bad setting " + key;
    }
    done += " " + key;
  }
  return "set" + done;
}

std::string act(const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  if (verb == "open") {
    std::string spec;
    std::getline(words, spec);
    IStateBase* current = currentScreen();
    if (current == nullptr || current->getClassID() == 102) {
      g_pending = spec;
      return "open pending";
    }
    IStateBase* screen = makeScreen(spec);
    if (screen == nullptr) return "no screen" + spec;
    current->setNextState(screen);
    return "opened";
  }
  if (verb == "set") return applySettings(words);
  if (verb == "current") {
    IStateBase* current = currentScreen();
    return current != nullptr ? std::to_string(current->getClassID()) : "none";
  }
  return "unknown action " + action;
}

}  // namespace

// The seam: this library's application is the town test's.
IApplication* createAppilcation() { return new (std::nothrow) TownJvmApplication(); }

extern "C" JNIEXPORT jstring JNICALL Java_org_skengine_test_TownProbe_action(JNIEnv* env, jclass,
                                                                             jstring action) {
  const char* chars = env->GetStringUTFChars(action, nullptr);
  if (chars == nullptr) return nullptr;
  const std::string result = act(chars);
  env->ReleaseStringUTFChars(action, chars);
  return env->NewStringUTF(result.c_str());
}
