/*
 * Asks for 24 frames per second and sets nothing else.
 */
#include "engine/app/ApplicationHooks.h"
#include "engine/app/IApplicationInitializer.h"

void initializeLibrary(IApplicationInitializer* initializer) {
  if (initializer != nullptr) initializer->setFrameRate(24);
}
