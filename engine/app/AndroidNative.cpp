/*
 * Passes the host's start, frame, pause, restart and exit calls on to the application object,
 * reached through ApplicationManager::instance. The start call builds the manager, whose
 * constructor fills that pointer, and the exit call clears it again.
 */
#include "engine/app/AndroidNative.h"

#include <new>

#include "engine/app/ApplicationManager.h"
#include "engine/app/IApplication.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/input/TouchManager.h"

namespace {

IApplication* runningApplication() {
  return ApplicationManager::instance != nullptr ? ApplicationManager::instance->getApplication()
                                                 : nullptr;
}

}  // namespace

void AndroidNativeMain(int width, int height, bool, int maxWidth, int maxHeight) {
  ApplicationManager* manager =
      new (std::nothrow) ApplicationManager(width, height, maxWidth, maxHeight);
  // onInitialize waits until the constructor has returned, so the game starts with the touch
  // manager and localisation already set up.
  if (manager != nullptr && manager->getApplication() != nullptr) {
    manager->getApplication()->onInitialize(manager);
  }
}

void AndroidNativeRunningLoop() {
  ApplicationManager* manager = ApplicationManager::instance;
  if (manager == nullptr) return;
  // Touches are updated first, so onLoop works with this frame's touch state.
  if (TouchManager* touches = manager->getTouchManager()) touches->update();
  if (IApplication* application = manager->getApplication()) application->onLoop(manager);
}

void AndroidNativeRunningDraw() {
  if (IApplication* application = runningApplication()) {
    application->onDraw(ApplicationManager::instance);
  }
}

void AndroidNativePause() {
  if (IApplication* application = runningApplication()) {
    application->onSuspend(ApplicationManager::instance);
  }
}

void AndroidNativeRestart() {
  if (IApplication* application = runningApplication()) {
    application->onResume(ApplicationManager::instance);
  }
}

void AndroidNativeExit() {
  ApplicationManager* manager = ApplicationManager::instance;
  if (manager != nullptr) {
    // onFinalize runs while the manager is still whole; the delete below then destroys the
    // application too.
    if (IApplication* application = manager->getApplication()) application->onFinalize(manager);
    delete manager;
    // The destructor leaves this pointer set, so it is cleared here; otherwise a later loop or
    // draw call would reach a deleted manager.
    ApplicationManager::instance = nullptr;
  }
  // The 3D context goes last, after everything that draws through it.
  delete MCGraphics3D::instance;
  MCGraphics3D::instance = nullptr;
}
