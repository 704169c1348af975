#pragma once

#include <list>

class IApplicationManager;
class IGameState;
class ISoundManager;
class ITwitterManager;

// Runs the current game state: once per loop, once per draw, and after the
// draw switches to the successor the state has named. Code that is not a
// state reaches the application manager (and through it the file system,
// the touch manager and the clock) through GameStateManager::instance.
class GameStateManager {
 public:
  // The one state manager, from the start of its constructor to its destructor.
  static GameStateManager* instance;

  GameStateManager(IApplicationManager* applicationManager, ISoundManager* soundManager,
                   ITwitterManager* twitterManager);
  // Releases the list only: the state current at that moment is not deleted.
  virtual ~GameStateManager();

  GameStateManager(const GameStateManager&) = delete;
  GameStateManager& operator=(const GameStateManager&) = delete;

  // Appends a state; it becomes current at the next loop if it is first.
  virtual void pushState(IGameState* state);
  // Makes the first state current and runs it unless it has named a successor.
  virtual void loop();
  // Draws the current state between a reset and an update of the host's text
  // overlay, then switches to the named successor: the old state is deleted
  // unless it is protected, in which case only its successor is withdrawn.
  virtual void draw();
  // The current state's suspend, then the 3D context is released.
  virtual void suspend();
  // A new 3D context, then the current state's resume.
  virtual void resume();
  virtual IApplicationManager* getApplicationManager();
  // The state the last loop ran (none before the first loop); not owned by
  // the caller, and not deleted with the manager.
  IGameState* getCurrentState() const { return currentState(); }
  virtual ITwitterManager* getTwitterManager();

 private:
  IGameState* currentState() const;

  std::list<IGameState*> m_states;
  std::list<IGameState*>::iterator m_current;
  bool m_hasCurrent = false;
  IApplicationManager* m_applicationManager;
  [[maybe_unused]] ISoundManager* m_soundManager;  // kept for the game; nothing reads it here
  ITwitterManager* m_twitterManager;
};
