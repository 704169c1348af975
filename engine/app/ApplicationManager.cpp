/*
 * Builds the engine's shared services in a fixed order, answers questions about them, and takes
 * them down again. Display sizes and the frame rate come from the settings object, the time and
 * version from the host. The constructor publishes the manager through the static pointer before
 * anything else, so the parts built after that can already find it.
 */
#include "engine/app/ApplicationManager.h"

#include <cstdlib>
#include <new>

#include "engine/Common.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationInitializer.h"
#include "engine/app/IApplication.h"
#include "engine/files/Localize.h"
#include "engine/host/SKIF.h"
#include "engine/input/TouchManager.h"

ApplicationManager* ApplicationManager::instance = nullptr;

namespace {
constexpr int kTouchPointCount = 5;
}

ApplicationManager::ApplicationManager(int width, int height, int maxWidth, int maxHeight) {
  instance = this;
  // The allocations here do not throw: a part that cannot be allocated stays null, and the getters
  // pass that on.
  m_touchManager = new (std::nothrow) TouchManager(kTouchPointCount);
  m_initializer = new (std::nothrow) ApplicationInitializer();
  if (m_initializer != nullptr) {
    m_initializer->setDisplaySize(width, height);
    m_initializer->setDisplaySizeMax(maxWidth, maxHeight);
  }
  initializeLibrary(m_initializer);
  Common::init(this);
  // A display wider than tall, such as 960 x 640, chooses eDisplayRotate_1; a square or taller one
  // chooses eDisplayRotate_2.
  setDisplayRotate(getDisplayWidth() > getDisplayHeight() ? eDisplayRotate_1 : eDisplayRotate_2);
  m_localize = new (std::nothrow) Localize();
  // The application is made last, so its constructor can already use the touch manager, display
  // settings and localisation. It may be null.
  m_application = createAppilcation();
}

// The static pointer still refers to this object while the destructor runs; AndroidNativeExit
// clears it after the delete.
ApplicationManager::~ApplicationManager() {
  // The application's teardown may still ask for display sizes and the
  // touch manager: the getters answer 0 and none for what is already gone.
  delete m_touchManager;
  m_touchManager = nullptr;
  delete m_initializer;
  m_initializer = nullptr;
  delete m_application;
  m_application = nullptr;
  // Localisation outlives the application, so getLocalize still answers a live object during the
  // application's teardown.
  delete m_localize;
  m_localize = nullptr;
  // Nothing may reach the display settings through Common once the manager
  // is gone.
  if (instance == this) Common::init(nullptr);
}

bool ApplicationManager::getUnsuport() { return m_unsupported; }

Localize* ApplicationManager::getLocalize() { return m_localize; }

// The answer is also 0 when the settings could not be allocated at start.
int ApplicationManager::getDisplayWidth() {
  return m_initializer != nullptr ? m_initializer->getDisplayWidth() : 0;
}

int ApplicationManager::getDisplayHeight() {
  return m_initializer != nullptr ? m_initializer->getDisplayHeight() : 0;
}

int ApplicationManager::getDisplayWidthMax() {
  return m_initializer != nullptr ? m_initializer->getDisplayWidthMax() : 0;
}

int ApplicationManager::getDisplayHeightMax() {
  return m_initializer != nullptr ? m_initializer->getDisplayHeightMax() : 0;
}

int ApplicationManager::getGLViewWidth() {
  // The size follows the host's display type alone, not the sizes reported at start; a type other
  // than 0 or 1 gives 0, so check before dividing by it.
  switch (SKIF::displayType) {
    case 0:
      return 480;
    case 1:
      return 960;
    default:
      return 0;
  }
}

int ApplicationManager::getGLViewHeight() {
  switch (SKIF::displayType) {
    case 0:
      return 320;
    case 1:
      return 640;
    default:
      return 0;
  }
}

// The value keeps its initial 0 whatever the constructor chose, because setDisplayRotate stores
// nothing.
IApplicationManager::eDisplayRotate ApplicationManager::getDisplayRotate() {
  return static_cast<eDisplayRotate>(m_displayRotate);
}

// The rotation choice lives in the options; the display itself is turned by
// the host, so nothing is kept here.
void ApplicationManager::setDisplayRotate(eDisplayRotate) {}

TouchManager* ApplicationManager::getTouchManager() { return m_touchManager; }

int ApplicationManager::getDeviceType() { return m_deviceType; }

String ApplicationManager::getVersionString() {
  char* name = SKIF::getVersionName();
  // The text goes into the String before the host's buffer is freed. A null name gives an empty
  // String, and std::free accepts null.
  String version(name);
  std::free(name);
  return version;
}

void ApplicationManager::addUI(ITextField*) {}
void ApplicationManager::addUI(ITextView*) {}
void ApplicationManager::addUI(IActivityIndicator*) {}
void ApplicationManager::addUI(IAccele*) {}
void ApplicationManager::removeUI(ITextField*) {}
void ApplicationManager::removeUI(ITextView*) {}
void ApplicationManager::removeUI(IActivityIndicator*) {}
void ApplicationManager::removeUI(IAccele*) {}
void ApplicationManager::addView(IView*) {}

// The kind of time asked for is ignored: each one gets the host's millisecond clock.
int64_t ApplicationManager::getTime(eTime) { return SKIF::getCurrentTimeMillis(); }

void ApplicationManager::startComic() {}
void ApplicationManager::endComic() {}
bool ApplicationManager::isCloseComic() { return false; }
void ApplicationManager::checkTranceTimeStart() {}
int64_t ApplicationManager::checkTranceTimeEnd() { return 0; }

int ApplicationManager::getFrameRate() {
  return m_initializer != nullptr ? m_initializer->getFrameRate() : 0;
}

void ApplicationManager::sleep(float) {}
