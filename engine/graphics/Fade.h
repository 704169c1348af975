#pragma once

#include <cstdint>

class GraphicsMC;

// A full-screen rectangle in one colour whose alpha falls or rises by a fixed
// step each frame. Its owner steps it once a frame and draws it over the
// scene; whoever starts a flash or a fade writes the fields directly (a
// flash: alpha 0, mode 2, step 100; fading it away: alpha 255, mode 1).
class Fade {
 public:
  enum eMode : int32_t {
    eModeIdle = 0,
    eModeFalling = 1,  // alpha falls to 0
    eModeRising = 2,   // alpha rises to 255
  };

  // Idle, opaque white, step 15, not paused.
  Fade() {}
  virtual ~Fade() {}

  // One frame: the alpha moves by the step and is held at its end value; the
  // mode turns idle one step after the end value was reached. Red, green and
  // blue never change. Returns the mode after the step.
  eMode exe();
  // The colour over the whole display, in the context's current primitive
  // blend mode.
  void draw(GraphicsMC* graphics);

  eMode m_eMode = eModeIdle;
  uint32_t m_uColor = 0xFFFFFFFFu;  // red in the top byte, alpha in the low byte
  int m_iStep = 15;
  bool m_bPause = false;
};
