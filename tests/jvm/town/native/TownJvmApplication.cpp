// The town's JVM test build: the game's own application builds every
// manager (the databases of the host's resource folder, the progress of the
// save folder, the options), but its first screen, instead of the boot logo,
// sets the sound up as the logo does and then opens the town screen the Java
// side asks for, as the quest preparation screens will (they are not built
// yet, and the shop root, the equipment overview and the screens reached
// from them are opened from there), or hands over to a page of the hunter's
// log (TownExercises.cpp). Its actions of org.skengine.test.TownProbe:
//
//   equipment KEY=VALUE...  the next overview: mode (the battle mode), ready
//                           (m_bBattleReady), extra, weapon, armor (equipped),
//                           drink (an active drink); the first screen opens
//                           it on its next frame
//   open NAME               the screen NAME (shop-root, weapon-shop KIND,
//                           armour-shop, item-shop, drinks, materials,
//                           materials-sell) made and handed over to: by the
//                           first screen in its next frame, or at once by the
//                           current screen
//   current                 the current screen's class id
//   screen                  the current screen: its class id and address
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <map>
#include <new>
#include <sstream>
#include <string>

#include "data/PlayerDataManager.h"
#include "engine/app/GameStateManager.h"
#include "tests/jvm/native/StarterApplication.h"
#include "tests/jvm/native/StarterScreen.h"
#include "tests/jvm/town/native/TownActions.h"
#include "town/StateEquipment.h"
#include "town/StateSellMaterials.h"
#include "town/StateShopItems.h"
#include "town/StateShopProtectors.h"
#include "town/StateShopRoot.h"
#include "town/StateShopWepons.h"
#include "town/StateUseDrink.h"

namespace {

using PDM = PlayerDataManager;

// The overview the first screen opens next, with its settings.
std::map<std::string, int> g_pending;
bool g_openPending = false;
std::string g_pendingScreen;  // or the screen it opens next, by name

int value(const char* key, int otherwise) {
  auto it = g_pending.find(key);
  return it != g_pending.end() ? it->second : otherwise;
}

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

// The first screen: the sound set-up of the boot, then the overview or the
// named screen.
class TownStarter : public probe::StarterScreen {
 public:
  TownStarter() : StarterScreen(102) {}

 protected:
  void openNext() override {
    if (!g_pendingScreen.empty()) {
      IStateBase* screen = makeScreen(g_pendingScreen);
      g_pendingScreen.clear();
      if (screen != nullptr) setNextState(screen);
      return;
    }
    if (!g_openPending) return;
    g_openPending = false;
    PDM::m_iBattleMode = value("mode", 1);
    PDM::m_bBattleReady = value("ready", 0) != 0;
    PDM::m_bExtraMode = value("extra", 0) != 0;
    PDM::m_iEquipWeapon = value("weapon", PDM::m_iEquipWeapon);
    PDM::m_iEquipArmor = value("armor", PDM::m_iEquipArmor);
    if (g_pending.count("drink") != 0) PDM::setEquipDrink(value("drink", 0), true);
    StateEquipment* equipment = new (std::nothrow) StateEquipment(0);
    if (equipment != nullptr) setNextState(equipment->initialize());
  }
};

using TownJvmApplication = probe::StarterApplication<TownStarter>;

}  // namespace

namespace townprobe {

bool runScreenAction(const std::string& verb, std::istream& words, std::string* result) {
  if (verb == "equipment") {
    g_pending.clear();
    std::string pair;
    while (words >> pair) {
      const size_t equals = pair.find('=');
      if (equals == std::string::npos) {
        *result = "bad pair " + pair;
        return true;
      }
      g_pending[pair.substr(0, equals)] = std::atoi(pair.c_str() + equals + 1);
    }
    g_openPending = true;
    *result = "equipment pending";
    return true;
  }
  if (verb == "open") {
    std::string spec;
    std::getline(words, spec);
    IStateBase* current = probe::currentScreen();
    if (current == nullptr || current->getClassID() == 102) {
      g_pendingScreen = spec;
      *result = "open pending";
      return true;
    }
    IStateBase* screen = makeScreen(spec);
    if (screen == nullptr) {
      *result = "no screen" + spec;
      return true;
    }
    current->setNextState(screen);
    *result = "opened";
    return true;
  }
  if (verb == "current") {
    *result = probe::currentClassId();
    return true;
  }
  if (verb == "screen") {
    GameStateManager* states = GameStateManager::instance;
    IGameState* current = states != nullptr ? states->getCurrentState() : nullptr;
    char text[64];
    std::snprintf(text, sizeof text, "%d@%p", current != nullptr ? current->getClassID() : -1,
                  static_cast<void*>(current));
    *result = text;
    return true;
  }
  return false;
}

}  // namespace townprobe

// The seam: this library's application is the town test's.
IApplication* createAppilcation() { return new (std::nothrow) TownJvmApplication(); }
