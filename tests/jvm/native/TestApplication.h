#pragma once

#include <string>

#include "engine/app/IApplication.h"
#include "engine/app/IStateBase.h"

class GameStateManager;

// The application that the JVM tests run in place of the game's. It is built
// the way the game's application is: a sound manager from the class factory,
// a state manager, and one pushed first state; its loop runs the sound
// manager's loop and then the state manager's, its draw the state manager's.
class TestApplication : public IApplication {
 public:
  static TestApplication* instance;

  TestApplication();
  ~TestApplication() override;

  void onInitialize(IApplicationManager* manager) override;
  void onLoop(IApplicationManager* manager) override;
  void onDraw(IApplicationManager* manager) override;
  void onSuspend(IApplicationManager* manager) override;
  void onResume(IApplicationManager* manager) override;
  void onFinalize(IApplicationManager* manager) override;
  ISoundManager* getSoundManager() override { return m_sound; }

 private:
  GameStateManager* m_states = nullptr;
  ISoundManager* m_sound = nullptr;
};

// A state that reports what happens to it and, when it runs, takes the
// actions the Java side has queued.
class ProbeState : public IStateBase {
 public:
  explicit ProbeState(const std::string& name, ProbeState* parent = nullptr);
  ~ProbeState() override;

  ProbeState* initialize() { return this; }

  int getClassID() override { return 100; }
  void onStateChange(IGameState* previous) override;
  void run() override;
  void draw() override;
  void suspend() override;
  void resume() override;
  void initSound() override {}

  const std::string& name() const { return m_name; }

 private:
  void act(const std::string& action);
  void reportTouches();
  void readResource(const std::string& name);

  std::string m_name;
  ProbeState* m_parent;
};
