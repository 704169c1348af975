#pragma once

// Test doubles shared by the application-frame tests: an application that
// records what the frame asks of it, and a game state that records what the
// state manager does with it. Without a JVM the host calls are inert, so
// these records are what the tests read.

#include <set>
#include <string>
#include <vector>

#include "engine/app/IApplication.h"
#include "engine/app/IStateBase.h"

namespace frame_test {

// What the doubles saw, in order; cleared by each test.
std::vector<std::string>& log();

class RecordingApplication : public IApplication {
 public:
  static RecordingApplication* last;

  RecordingApplication();
  ~RecordingApplication() override;

  void onInitialize(IApplicationManager* manager) override;
  void onLoop(IApplicationManager* manager) override;
  void onDraw(IApplicationManager* manager) override;
  void onSuspend(IApplicationManager* manager) override;
  void onResume(IApplicationManager* manager) override;
  void onFinalize(IApplicationManager* manager) override;
  ISoundManager* getSoundManager() override { return m_sound; }

  void setSoundManager(ISoundManager* sound) { m_sound = sound; }

 private:
  ISoundManager* m_sound = nullptr;
};

class RecordingState : public IStateBase {
 public:
  explicit RecordingState(const std::string& name) : m_name(name) { alive().insert(this); }
  ~RecordingState() override {
    alive().erase(this);
    log().push_back(m_name + ".deleted");
  }

  // The states not deleted yet, so that a test can release what the state
  // manager kept (it never deletes the state current at its own end).
  static std::set<RecordingState*>& alive() {
    static std::set<RecordingState*> states;
    return states;
  }
  static void deleteAlive() {
    while (!alive().empty()) delete *alive().begin();
  }

  int getClassID() override { return 42; }
  void onStateChange(IGameState* previous) override {
    auto* before = static_cast<RecordingState*>(previous);
    log().push_back(m_name + ".onStateChange(" + (before ? before->m_name : "none") + ")");
  }
  void run() override {
    log().push_back(m_name + ".run");
    auto action = onRun;
    onRun = nullptr;
    if (action) action(this);
  }
  void draw() override {
    log().push_back(m_name + ".draw");
    auto action = onDraw;
    onDraw = nullptr;
    if (action) action(this);
  }
  void suspend() override { log().push_back(m_name + ".suspend"); }
  void resume() override { log().push_back(m_name + ".resume"); }
  void resetNextState() override {
    log().push_back(m_name + ".resetNextState");
    IStateBase::resetNextState();
  }
  void initSound() override {}

  // What the state does in its next run or draw (once; then cleared).
  void (*onRun)(RecordingState*) = nullptr;
  void (*onDraw)(RecordingState*) = nullptr;
  RecordingState* successor = nullptr;

 private:
  std::string m_name;
};

}  // namespace frame_test
