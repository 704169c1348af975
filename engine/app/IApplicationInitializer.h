#pragma once

// The display and pace settings handed to the game at start.
class IApplicationInitializer {
 public:
  virtual ~IApplicationInitializer() = default;
  virtual void setDisplaySize(int width, int height) = 0;
  virtual void setFrameRate(int framesPerSecond) = 0;
};
