#pragma once

#include "engine/graphics/GameFigure.h"

// The figure that shows the HUD's screen-edge lines: a flat model with the
// line texture that the HUD places just in front of the camera each time it
// draws a line, so a looping 3D animation reads as a 2D overlay. It adds no
// data to GameFigure and owns nothing.
class Effect2dto3d : public GameFigure {
 public:
  Effect2dto3d();
  ~Effect2dto3d() override;

  // Binds the figure to the drawing context, as any figure does.
  void setGraphics(GraphicsMC* graphics) override;
  // Draws without the depth test (the flag stays set).
  void draw() override;
  // One frame on, back to 0 once past the last frame.
  void motion() override;
};
