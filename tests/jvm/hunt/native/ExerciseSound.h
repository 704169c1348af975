#pragma once

// What the hunt's JVM exercises share: the running application's sound
// service, the "volume V" action on it, and an action split into its verb
// and the rest.

#include <cstdlib>
#include <string>

#include "engine/app/ApplicationManager.h"
#include "engine/app/IApplication.h"
#include "engine/sound/ISoundManager.h"

namespace exercises {

// The running application's sound service (the hunt test library runs the
// game's application object); none before the engine starts.
inline ISoundManager* soundService() {
  ApplicationManager* manager = ApplicationManager::instance;
  IApplication* application = manager != nullptr ? manager->getApplication() : nullptr;
  return application != nullptr ? application->getSoundManager() : nullptr;
}

// "volume V": the sound service's master volume.
inline std::string setVolume(const std::string& argument) {
  ISoundManager* manager = soundService();
  if (manager == nullptr) return "no sound manager";
  manager->setMasterVolume(std::strtof(argument.c_str(), nullptr));
  return "volume";
}

// The action's first word, and what follows its space (empty without one).
inline void split(const std::string& action, std::string* verb, std::string* argument) {
  const size_t space = action.find(' ');
  *verb = action.substr(0, space);
  *argument = space == std::string::npos ? "" : action.substr(space + 1);
}

}  // namespace exercises
