#pragma once

#include <cstdint>

class IApplicationManager;

// The interface of a vibration service. This platform offers none: the class
// factory makes no vibration manager, and the options' vibration switch has
// no effect here.
class IVibeManager {
 public:
  IVibeManager() = default;
  virtual ~IVibeManager() = default;

  // Starts a vibration of the given pattern (nothing in the game calls it).
  virtual void vibrate(int pattern) = 0;
  virtual void stop() = 0;
  // Switching off stops any vibration and restarts the frame count.
  virtual void setEnable(bool enable);
  virtual bool isEnable();
  virtual int getFrame();
  // Once per loop, before the sound manager's loop.
  virtual void update(IApplicationManager* manager) = 0;

 protected:
  bool m_enabled = true;
  int32_t m_frame = 0;
};
