#pragma once

#include <cstdint>

#include "engine/app/IApplicationInitializer.h"

// The settings as the application manager fills them at start: the display
// size and the largest size the host can offer, and the declared frame rate
// (which nothing reads back: the host sets the pace).
class ApplicationInitializer : public IApplicationInitializer {
 public:
  ApplicationInitializer();
  ~ApplicationInitializer() override = default;

  void setDisplaySize(int width, int height) override;
  void setFrameRate(int framesPerSecond) override;
  virtual void setDisplaySizeMax(int width, int height);
  virtual int getDisplayWidth();
  virtual int getDisplayHeight();
  virtual int getDisplayWidthMax();
  virtual int getDisplayHeightMax();
  virtual int getFrameRate();

 private:
  int32_t m_displayWidth;
  int32_t m_displayHeight;
  int32_t m_displayWidthMax;
  int32_t m_displayHeightMax;
  int32_t m_frameRate;
};
