#pragma once

#include "engine/app/GameStateManager.h"
#include "hunt/ApplicationSkarnhold.h"

namespace probe {

// The game's own application, every manager built on the test's pack and
// save folder, with Starter (a StarterScreen) pushed as its first screen in
// place of the boot logo.
template <class Starter>
class StarterApplication : public ApplicationSkarnhold {
 public:
  void onInitialize(IApplicationManager* manager) override {
    buildGame(manager);
    if (getStateManager() != nullptr) getStateManager()->pushState(new Starter());
  }
};

}  // namespace probe
