// The town's JVM test build: the game's own application builds every
// manager and reads the pack and the save preset as the game does, but its
// first screen, instead of the boot logo, sets the sound up as the logo does
// and then opens the equipment overview when the Java side asks, as the
// quest preparation screens will (they are not built yet), or hands over to
// a page of the hunter's log (TownExercises.cpp). Its actions of
// org.skengine.test.TownProbe:
//
//   equipment KEY=VALUE...  the next overview: mode (the battle mode), ready
//                           (m_bBattleReady), extra, weapon, armor (equipped),
//                           drink (an active drink); the first screen opens
//                           it on its next frame
//   figures                 the figures the last frame drew, one a line:
//                           "MODEL action=MAXFRAME frame=F parts=0,1 alpha=A
//                           turn=RY"
//   loads                   the stand-in's loader calls so far
//   progress                the progress held now: name, weapon, armour
//   screen                  the current screen: its class id and address
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <map>
#include <new>
#include <string>

#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/sound/ISoundManager.h"
#include "hunt/ApplicationSkarnhold.h"
#include "platform/mce/mce.h"
#include "platform/mce/mce_inspect.h"
#include "tests/jvm/town/native/TownActions.h"
#include "town/StateEquipment.h"

namespace {

using PDM = PlayerDataManager;

std::map<std::string, int> g_pending;
bool g_openPending = false;

int value(const char* key, int otherwise) {
  auto it = g_pending.find(key);
  return it != g_pending.end() ? it->second : otherwise;
}

// The first screen: the sound set-up of the boot, then the overview.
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
  void draw() override {
    if (GraphicsMC* g = getGraphicsMC()) {
      g->drawBegin();
      g->drawEnd();
    }
  }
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

std::string figures() {
  std::string out;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    if (r->kind != MCE_REC_DRAW_FIGURE) continue;
    const mceTestFigureDraw& f = r->figure;
    const char* name = mceTest_figureName(f.model);
    std::string parts;
    for (int32_t p = 0; p < f.partCount; ++p) {
      if ((f.parts[p].appearance.properties & MCE_PROP_VISIBLE) == 0) continue;
      if (!parts.empty()) parts += ",";
      parts += std::to_string(f.parts[p].userId);
    }
    const float action =
        f.action != nullptr
            ? mceActionTable_getMaxFrame(static_cast<tagActionTable*>(const_cast<void*>(f.action)))
            : -1.0f;
    // The turn about y from the transform: its third column is (sin, 0, cos).
    char line[256];
    std::snprintf(line, sizeof line, "%s action=%g frame=%g parts=%s alpha=%u z-axis=%.3f,%.3f\n",
                  name != nullptr ? name : "?", static_cast<double>(action),
                  static_cast<double>(f.frame), parts.c_str(),
                  f.partCount > 0 ? f.parts[0].appearance.color[1] >> 24 : 0u,
                  static_cast<double>(f.transform.m[8]), static_cast<double>(f.transform.m[10]));
    out += line;
  }
  return out;
}

}  // namespace

namespace townprobe {

bool runEquipmentAction(const std::string& verb, std::istream& words, std::string* result) {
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
  if (verb == "figures") {
    *result = figures();
    return true;
  }
  if (verb == "loads") {
    *result = std::to_string(mceTest_loadCalls());
    return true;
  }
  if (verb == "progress") {
    *result = std::string(PDM::m_sMyName.toCharArray()) +
              " weapon=" + std::to_string(PDM::m_iEquipWeapon) +
              " armor=" + std::to_string(PDM::m_iEquipArmor);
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
