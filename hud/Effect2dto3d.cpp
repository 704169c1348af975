// The screen-edge line figure: a looping animation drawn without the depth
// test, placed by the HUD in front of the camera.
#include "hud/Effect2dto3d.h"

Effect2dto3d::Effect2dto3d() {}

Effect2dto3d::~Effect2dto3d() {}

void Effect2dto3d::setGraphics(GraphicsMC* graphics) { Figure::setGraphics(graphics); }

void Effect2dto3d::draw() {
  setDepthOffFlag(true);
  Figure::draw();
}

void Effect2dto3d::motion() {
  // One frame a step whatever the animation speed; past the last frame it
  // starts again at 0, so a last frame of 0 shows frame 0 every frame.
  float frame = getFrame() + 1.0f;
  if (frame > getMaxFrame()) frame = 0.0f;
  setFrame(frame);
}
