/*
 * Puts a scripted application into the engine and writes what happens to it as event lines. The
 * application makes a sound manager and a state manager in onInitialize and passes the engine's
 * loop, draw, suspend and resume calls on to them; before that both pointers are null and those
 * calls reach nothing. The state manager drives the probe states, and a probe state that runs
 * works through the queued "verb:argument" actions. An action may hand over to another state,
 * query the engine directly, or go to one of the probe groups, which answer false for a name they
 * do not know.
 */
#include "tests/jvm/native/TestApplication.h"

#include <cstdio>
#include <string>

#include "engine/Common.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/ClassFactory.h"
#include "engine/app/GameStateManager.h"
#include "engine/files/IBufferReader.h"
#include "engine/files/IFileSystem.h"
#include "engine/files/Localize.h"
#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchManager.h"
#include "engine/sound/ISoundManager.h"
#include "tests/jvm/native/Probe.h"

// The seam: this library's application is the test application.
IApplication* createAppilcation() { return new TestApplication(); }

namespace {

std::string number(int value) { return std::to_string(value); }

// Only x and y are printed, z is left out. %g drops trailing zeros, so 100 and 50.5 give
// "(100,50.5)", and two such numbers fit well within the 64 characters.
std::string point(const Vector3D* p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g,%g)", static_cast<double>(p->x), static_cast<double>(p->y));
  return text;
}

std::string sizes(IApplicationManager* manager) {
  return "display=" + number(manager->getDisplayWidth()) + "x" +
         number(manager->getDisplayHeight()) + " max=" + number(manager->getDisplayWidthMax()) +
         "x" + number(manager->getDisplayHeightMax()) + " gl=" + number(manager->getGLViewWidth()) +
         "x" + number(manager->getGLViewHeight());
}

}  // namespace

TestApplication* TestApplication::instance = nullptr;

TestApplication::TestApplication() { instance = this; }

// The report comes first, while both managers of this object still exist. m_sound is null by the
// time the states are deleted, so getSoundManager answers null to a state that asks then, and
// instance is cleared last so that the application can still be found until both are gone.
TestApplication::~TestApplication() {
  // The application manager is being torn down around us: its display
  // settings are already gone, and the getters must say so safely.
  ApplicationManager* manager = ApplicationManager::instance;
  probe::event(
      "app.deleted " + (manager != nullptr ? sizes(manager) : std::string("no manager")) +
      " common=" + number(Common::getDisplayWidth()) + "x" + number(Common::getDisplayHeight()) +
      " touches=" + (manager != nullptr && manager->getTouchManager() != nullptr ? "yes" : "none"));
  delete m_sound;
  m_sound = nullptr;
  delete m_states;
  m_states = nullptr;
  instance = nullptr;
}

void TestApplication::onInitialize(IApplicationManager* manager) {
  // The sound manager has to be made first because the state manager takes its pointer. The first
  // state is pushed last, after the event, so that "app.onInitialize" stands in the record ahead
  // of "A.made".
  m_sound = ClassFactory::createSoundManager();
  m_states = new GameStateManager(manager, m_sound, ClassFactory::createTwitterManager());
  probe::event(
      "app.onInitialize " + sizes(manager) + " common=" + number(Common::getDisplayWidthMax()) +
      "x" + number(Common::getDisplayHeightMax()) +
      " rate=" + number(static_cast<ApplicationManager*>(manager)->getFrameRate()) +
      " language=" + number(SKIF::m_languageID) + " displayType=" + number(SKIF::displayType));
  m_states->pushState((new ProbeState("A"))->initialize());
}

void TestApplication::onLoop(IApplicationManager*) {
  if (m_sound != nullptr) m_sound->onLoop();
  if (m_states != nullptr) m_states->loop();
}

void TestApplication::onDraw(IApplicationManager*) {
  if (m_states != nullptr) m_states->draw();
}

// The states are suspended while the sound manager is still running; onResume goes the other way
// round, so the states resume with the sound manager already back.
void TestApplication::onSuspend(IApplicationManager*) {
  probe::event("app.onSuspend");
  if (m_states != nullptr) m_states->suspend();
  if (m_sound != nullptr) m_sound->onSuspend();
}

void TestApplication::onResume(IApplicationManager*) {
  probe::event("app.onResume");
  if (m_sound != nullptr) m_sound->onResume();
  if (m_states != nullptr) m_states->resume();
}

// Nothing is freed here: the managers live until the destructor.
void TestApplication::onFinalize(IApplicationManager*) { probe::event("app.onFinalize"); }

ProbeState::ProbeState(const std::string& name, ProbeState* parent)
    : m_name(name), m_parent(parent) {
  // A later "back" passes this same parent object to setNextState, so it has to outlive the
  // hand-over to the overlay. The flag is therefore set on construction, before the new state is
  // given to setNextState.
  if (m_parent != nullptr) m_parent->setProtect(true);
  probe::event(m_name + ".made sound=" + (getSoundManager() != nullptr ? "yes" : "none"));
}

ProbeState::~ProbeState() { probe::event(m_name + ".deleted"); }

void ProbeState::onStateChange(IGameState* previous) {
  // The previous state may be a screen of the engine that a probe state
  // handed over to (and that handed it back).
  ProbeState* before = dynamic_cast<ProbeState*>(previous);
  // The cast gives null both for no previous state and for one that is not a probe state, so
  // previous itself is tested to tell "none" from "a screen".
  const std::string name = before != nullptr     ? before->name()
                           : previous != nullptr ? "a screen"
                                                 : "none";
  probe::event(m_name + ".onStateChange(" + name + ")");
}

// The whole queue is drained in one run. A "next" does not end the loop, so actions queued behind
// it are still carried out by this state, and a second hand-over action calls setNextState again.
void ProbeState::run() {
  probe::event(m_name + ".run");
  while (probe::hasActions()) act(probe::nextAction());
}

void ProbeState::draw() {
  probe::event(m_name + ".draw");
  SKIF::setString2DView(m_name.c_str(), 10, 0, 0, 255, 255, 255, 255, true, 0, 0);
}

void ProbeState::suspend() { probe::event(m_name + ".suspend"); }

void ProbeState::resume() { probe::event(m_name + ".resume"); }

void ProbeState::act(const std::string& action) {
  // The split is at the first colon, so "net:pop 3" gives the verb "net" and the argument "pop 3",
  // and later colons stay in the argument. Without a colon, substr up to npos takes the whole
  // action as the verb and the argument is empty.
  const size_t colon = action.find(':');
  const std::string verb = action.substr(0, colon);
  const std::string argument = colon == std::string::npos ? "" : action.substr(colon + 1);
  if (verb == "next") {
    setNextState((new ProbeState(argument))->initialize());
  } else if (verb == "overlay") {
    setNextState((new ProbeState(argument, this))->initialize());
  } else if (verb == "back" && m_parent != nullptr) {
    // Reached only in a state made by "overlay". In a state without a parent, "back" matches no
    // branch and is reported as an unknown action, as is "app" with an argument other than
    // "version" or "time".
    setNextState(m_parent);
  } else if (verb == "unprotect") {
    setProtect(false);
  } else if (verb == "touches") {
    reportTouches();
  } else if (verb == "rect") {
    // The zeros matter when numbers are missing: sscanf stops at the first one it cannot read, so
    // "10,20" tests a rectangle of width and height 0.
    int x = 0, y = 0, w = 0, h = 0;
    std::sscanf(argument.c_str(), "%d,%d,%d,%d", &x, &y, &w, &h);
    TouchManager* touches = getTouchManager();
    probe::event("rect(" + argument + ") touch=" + number(touches->isTouchInRect(x, y, w, h)) +
                 " once=" + number(touches->isTouchOnceInRect(x, y, w, h)) +
                 " releaseOnce=" + number(touches->isReleaseOnceInRect(x, y, w, h)));
  } else if (verb == "loggers") {
    getTouchManager()->initLogs(100, 20, 20);
  } else if (verb == "app" && argument == "version") {
    String version = getAppManager()->getVersionString();
    probe::event("getVersionString=\"" + std::string(version.toCharArray()) + "\"");
  } else if (verb == "app" && argument == "time") {
    probe::event(
        "getTime(3)=" + std::to_string(getAppManager()->getTime(IApplicationManager::eTime_3)) +
        " getTime(0)=" + std::to_string(getAppManager()->getTime(IApplicationManager::eTime_0)));
  } else if (verb == "file") {
    readResource(argument);
  } else if (verb == "skif") {
    if (!probe::runSkifGroup(argument)) probe::event("unknown skif group " + argument);
  } else if (verb == "sound") {
    // A missing sound manager also counts as handled, since runSoundAction writes its own line for
    // it; only a name it does not know is reported here.
    if (!probe::runSoundAction(argument)) probe::event("unknown sound action " + argument);
  } else if (verb == "net") {
    if (!probe::runNetAction(argument)) probe::event("unknown net action " + argument);
  } else if (verb == "menu") {
    IStateBase* screen = probe::makeMenuScreen(argument);
    // Without a screen no hand-over is asked for, and this state stays the current one.
    if (screen != nullptr) {
      setNextState(screen);
    } else {
      probe::event("unknown menu screen " + argument);
    }
  } else {
    probe::event("unknown action " + action);
  }
}

// Reads a resource whole through the application's file system, which asks
// the host for the resource folder.
void ProbeState::readResource(const std::string& name) {
  IFileSystem* files = getAppManager()->getLocalize()->getFileSystem();
  IBufferReader* reader = files->createBufferReader(String(name.c_str()), true);
  if (reader == nullptr) {
    probe::event("file " + name + " missing");
    return;
  }
  // At most 255 bytes are read, and the zeroed array keeps a terminator behind them. The printed
  // text ends at the first zero byte, so for binary content it can be shorter than the reported
  // count.
  char bytes[256] = {};
  const int count = reader->readBuffer(bytes, sizeof bytes - 1);
  delete reader;
  probe::event("file " + name + " read " + number(count) + " \"" + std::string(bytes) + "\"");
}

// The count goes out first, so a reader of the record knows how many "touch id=" lines follow. The
// flags go through number and appear as 1 or 0. Trails of the touch loggers come last, live ones
// with their end point and released ones with their release frame.
void ProbeState::reportTouches() {
  TouchManager* touches = getTouchManager();
  const int count = touches->getEnableTouchPointCount();
  probe::event("touches " + number(count));
  for (int i = 0; i < count; ++i) {
    ITouchPoint* p = touches->getEnableTouchPoint(i);
    probe::event("touch id=" + number(p->getID()) + " at=" + point(p->getCurrentPoint()) +
                 " begin=" + point(p->getTouchBeginPoint()) + " touch=" + number(p->isTouch()) +
                 " once=" + number(p->isTouchOnce()) +
                 " releaseOnce=" + number(p->isReleaseOnce()));
  }
  for (int i = 0; i < touches->getTouchLoggerCount(); ++i) {
    TouchLogger* logger = touches->getTouchLogger(i);
    probe::event("live trail frames=" + number(logger->getTouchFrame()) + " points=" +
                 number(logger->getPointLogCount()) + " end=" + point(logger->getEndPoint()));
  }
  for (int i = 0; i < touches->getReleasedLoggerCount(); ++i) {
    TouchLogger* logger = touches->getReleasedLogger(i);
    probe::event("released trail frames=" + number(logger->getTouchFrame()) +
                 " release=" + number(logger->getReleaseFrame()));
  }
}
