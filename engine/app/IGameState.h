#pragma once

// One screen or mode of the game. The state manager runs exactly one at a
// time and switches to the successor that the current one names.
class IGameState {
 public:
  virtual ~IGameState() = default;
  // The kind number of the screen (each screen its own; the hunt 1).
  virtual int getClassID() = 0;
  // Called on a state when it becomes current, with the state it replaces.
  virtual void onStateChange(IGameState* previous) = 0;
  virtual void run() = 0;
  virtual void draw() = 0;
  // The successor the state has named, or the state itself when none.
  virtual IGameState* getNextState() = 0;
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // A protected state is kept alive when it is replaced.
  virtual void setProtect(bool protect) = 0;
  virtual bool isProtect() = 0;
  virtual void initSound() = 0;
  // Withdraws the named successor.
  virtual void resetNextState() = 0;
};
