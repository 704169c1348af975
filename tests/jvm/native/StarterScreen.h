#pragma once

#include <istream>
#include <new>
#include <string>

#include "data/OptionData.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IStateBase.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/sound/ISoundManager.h"

namespace probe {

// The first screen of a JVM test build of the game's application, in place
// of the boot logo: on its first frame it sets the sound up as the logo
// does, then on every frame it opens what the Java side asked for
// (openNext); it draws empty frames.
class StarterScreen : public IStateBase {
 public:
  explicit StarterScreen(int classId) : m_iClassId(classId) {}

  int getClassID() override { return m_iClassId; }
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
    openNext();
  }
  void draw() override {
    if (GraphicsMC* g = getGraphicsMC()) {
      g->drawBegin();
      g->drawEnd();
    }
  }
  void initSound() override {}

 protected:
  // Hands over (setNextState) to what is pending, when anything is.
  virtual void openNext() = 0;

 private:
  int m_iClassId;
  bool m_bSoundSetUp = false;
};

// The state manager's current screen; none before the game is built.
inline IStateBase* currentScreen() {
  GameStateManager* states = GameStateManager::instance;
  return states != nullptr ? static_cast<IStateBase*>(states->getCurrentState()) : nullptr;
}

// The current screen's class id as an action's answer, "none" without one.
inline std::string currentClassId() {
  IStateBase* current = currentScreen();
  return current != nullptr ? std::to_string(current->getClassID()) : "none";
}

// Whichever screen is current hands over to a fresh first screen, which
// opens what is pending on its next frame; a first screen stays.
template <class Starter>
void handBackToStarter() {
  IStateBase* current = currentScreen();
  if (current == nullptr || dynamic_cast<Starter*>(current) != nullptr) return;
  Starter* starter = new (std::nothrow) Starter();
  if (starter != nullptr) current->setNextState(starter);
}

// A first screen that opens the screen an "open DESCRIPTION" action names
// (openDescribed): Make makes it from the description and the first screen
// (the parent a screen in save mode protects), none for an unknown one. The
// description is taken once; the screen then waits for the next.
template <int ClassId, IStateBase* (*Make)(const std::string& description, IStateBase* starter)>
class DescribedStarter : public StarterScreen {
 public:
  DescribedStarter() : StarterScreen(ClassId) {}

  // The description waiting for the next frame of a first screen.
  static std::string& pending() {
    static std::string description;
    return description;
  }

 protected:
  void openNext() override {
    if (pending().empty()) return;
    IStateBase* screen = Make(pending(), this);
    pending().clear();
    if (screen != nullptr) setNextState(screen);
  }
};

// The "open" action: the rest of its words wait for the first screen, which
// the current screen hands back to.
template <class Starter>
std::string openDescribed(std::istream& words) {
  std::getline(words, Starter::pending());
  handBackToStarter<Starter>();
  return "pending";
}

}  // namespace probe
