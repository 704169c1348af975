// The state manager's frame: which state runs, when a switch happens, what
// survives it, and what the states copy from the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AndroidNative.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/GameStateManager.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/sound/Sound.h"
#include "tests/engine/app/FrameTestDoubles.h"

namespace {

using frame_test::log;
using frame_test::RecordingApplication;
using frame_test::RecordingState;
using Lines = std::vector<std::string>;

class StateSwitching : public ::testing::Test {
 protected:
  void SetUp() override {
    log().clear();
    manager = new GameStateManager(nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    delete manager;
    RecordingState::deleteAlive();
  }

  // One frame as the host makes it: a loop, then a draw; what happened.
  Lines frame() {
    log().clear();
    manager->loop();
    manager->draw();
    return log();
  }

  GameStateManager* manager = nullptr;
};

TEST_F(StateSwitching, TheFirstStateBecomesCurrentAtTheFirstLoop) {
  auto* a = new RecordingState("A");
  auto* b = new RecordingState("B");
  manager->pushState(a);
  manager->pushState(b);  // only the first element is ever current
  manager->draw();
  manager->suspend();
  manager->resume();
  EXPECT_EQ(log(), Lines{}) << "no state is current before the first loop";
  EXPECT_EQ(frame(), (Lines{"A.run", "A.draw"}));
  EXPECT_EQ(frame(), (Lines{"A.run", "A.draw"}));
}

TEST_F(StateSwitching, AnEmptyListRunsAndDrawsNothing) { EXPECT_EQ(frame(), Lines{}); }

TEST_F(StateSwitching, ASwitchHappensAfterTheOldStatesLastDraw) {
  auto* a = new RecordingState("A");
  manager->pushState(a);
  frame();
  a->successor = new RecordingState("B");
  a->onRun = [](RecordingState* self) { self->setNextState(self->successor); };
  // Frame N: A runs and names B, is drawn once more, then B takes its place.
  EXPECT_EQ(frame(), (Lines{"A.run", "A.draw", "B.onStateChange(A)", "A.deleted"}));
  // Frame N + 1: B runs and draws.
  EXPECT_EQ(frame(), (Lines{"B.run", "B.draw"}));
}

TEST_F(StateSwitching, AStateThatHasNamedASuccessorIsNotRunAgain) {
  auto* a = new RecordingState("A");
  manager->pushState(a);
  a->successor = new RecordingState("B");
  a->onRun = [](RecordingState* self) { self->setNextState(self->successor); };
  manager->loop();
  log().clear();
  manager->loop();  // a second loop before the draw
  EXPECT_EQ(log(), Lines{});
  manager->draw();
  EXPECT_EQ(log(), (Lines{"A.draw", "B.onStateChange(A)", "A.deleted"}));
}

TEST_F(StateSwitching, ASuccessorNamedDuringTheDrawIsTakenAtTheNextDraw) {
  auto* a = new RecordingState("A");
  manager->pushState(a);
  frame();
  a->successor = new RecordingState("B");
  a->onDraw = [](RecordingState* self) { self->setNextState(self->successor); };
  EXPECT_EQ(frame(), (Lines{"A.run", "A.draw"})) << "the successor is read before drawing";
  EXPECT_EQ(frame(), (Lines{"A.draw", "B.onStateChange(A)", "A.deleted"}));
  EXPECT_EQ(frame(), (Lines{"B.run", "B.draw"}));
}

TEST_F(StateSwitching, AProtectedStateSurvivesAndComesBack) {
  auto* parent = new RecordingState("P");
  manager->pushState(parent);
  frame();
  // The overlay protects its parent and is named by it.
  parent->successor = new RecordingState("O");
  parent->onRun = [](RecordingState* self) {
    self->setProtect(true);
    self->setNextState(self->successor);
  };
  EXPECT_EQ(frame(), (Lines{"P.run", "P.draw", "O.onStateChange(P)", "P.resetNextState"}));
  EXPECT_EQ(parent->getNextState(), parent) << "the kept state answers itself again";
  // The overlay hands the parent back.
  auto* overlay = static_cast<RecordingState*>(parent->successor);
  overlay->successor = parent;
  overlay->onRun = [](RecordingState* self) { self->setNextState(self->successor); };
  EXPECT_EQ(frame(), (Lines{"O.run", "O.draw", "P.onStateChange(O)", "O.deleted"}));
  EXPECT_EQ(frame(), (Lines{"P.run", "P.draw"}));
  // Once it clears its own mark it goes like any other state.
  parent->successor = new RecordingState("C");
  parent->onRun = [](RecordingState* self) {
    self->setProtect(false);
    self->setNextState(self->successor);
  };
  EXPECT_EQ(frame(), (Lines{"P.run", "P.draw", "C.onStateChange(P)", "P.deleted"}));
}

TEST_F(StateSwitching, ANullSuccessorStopsTheStateWithoutASwitch) {
  auto* a = new RecordingState("A");
  manager->pushState(a);
  a->setNextState(nullptr);
  EXPECT_EQ(frame(), (Lines{"A.draw"}));
  EXPECT_EQ(frame(), (Lines{"A.draw"}));
  a->resetNextState();
  log().clear();
  EXPECT_EQ(frame(), (Lines{"A.run", "A.draw"}));
}

TEST_F(StateSwitching, SuspendAndResumeReachTheCurrentState) {
  manager->pushState(new RecordingState("A"));
  frame();
  log().clear();
  manager->suspend();
  manager->resume();
  EXPECT_EQ(log(), (Lines{"A.suspend", "A.resume"}));
}

// A state that notes whether the 3D context is there when it is paused and
// resumed: it may still draw or save what it shows in its suspend, and may
// draw again from its resume.
class ContextWatchingState : public RecordingState {
 public:
  using RecordingState::RecordingState;
  void suspend() override { log().push_back(std::string("suspend, context ") + context()); }
  void resume() override { log().push_back(std::string("resume, context ") + context()); }

 private:
  static const char* context() {
    return MCGraphics3D::instance != nullptr && MCGraphics3D::instance->getContext() != nullptr
               ? "live"
               : "released";
  }
};

TEST_F(StateSwitching, PauseReleasesThe3DContextAfterTheStateAndResumeMakesItFirst) {
  manager->pushState(new ContextWatchingState("A"));
  frame();
  MCGraphics3D* graphics = MCGraphics3D::getInstance();
  ASSERT_NE(graphics, nullptr);
  ASSERT_NE(graphics->getContext(), nullptr);
  log().clear();
  manager->suspend();
  EXPECT_EQ(graphics->getContext(), nullptr) << "released while the host is paused";
  manager->resume();
  EXPECT_NE(graphics->getContext(), nullptr);
  EXPECT_EQ(MCGraphics3D::instance, graphics) << "the same context object, made anew";
  EXPECT_EQ(log(), (Lines{"suspend, context live", "resume, context live"}));
  delete graphics;
}

TEST_F(StateSwitching, TheManagerDeletesNoStateWhenItGoes) {
  manager->pushState(new RecordingState("A"));
  frame();
  EXPECT_EQ(GameStateManager::instance, manager);
  log().clear();
  delete manager;
  manager = nullptr;
  EXPECT_EQ(log(), Lines{});
  EXPECT_EQ(GameStateManager::instance, nullptr);
  EXPECT_EQ(RecordingState::alive().size(), 1u);
}

TEST(StateBase, CopiesTheApplicationsManagersOnceWhenMade) {
  log().clear();
  AndroidNativeMain(480, 320, false, 480, 320);
  ApplicationManager* application = ApplicationManager::instance;
  Sound first, second;
  RecordingApplication::last->setSoundManager(&first);
  auto* states = new GameStateManager(application, &first, nullptr);

  auto* made = new RecordingState("S");
  EXPECT_EQ(made->getNextState(), made);
  EXPECT_FALSE(made->isProtect());
  EXPECT_EQ(made->getAppManager(), application);
  EXPECT_EQ(made->getSoundManager(), &first);
  EXPECT_EQ(made->getVibeManager(), nullptr);
  EXPECT_EQ(made->getAdHocNetworkManager(), nullptr);
  EXPECT_EQ(made->getGameCenterNetworkManager(), nullptr);
  EXPECT_EQ(made->getNimbaraManager(), nullptr);
  EXPECT_EQ(made->getTouchManager(), application->getTouchManager());

  RecordingApplication::last->setSoundManager(&second);
  auto* later = new RecordingState("T");
  EXPECT_EQ(made->getSoundManager(), &first) << "copied at construction, never refreshed";
  EXPECT_EQ(later->getSoundManager(), &second);

  delete states;
  RecordingState::deleteAlive();
  RecordingApplication::last->setSoundManager(nullptr);
  AndroidNativeExit();
}

TEST(StateBase, AStateMadeWithoutAFrameHasNoManagers) {
  RecordingState lonely("L");
  EXPECT_EQ(lonely.getAppManager(), nullptr);
  EXPECT_EQ(lonely.getSoundManager(), nullptr);
  EXPECT_EQ(lonely.getTouchManager(), nullptr);
  // Its drawing context is its own, made with it whatever the frame.
  EXPECT_NE(lonely.getGraphicsMC(), nullptr);
}

}  // namespace
