// Fills a 2D rectangle, possibly turned and textured: a pixel belongs to it
// when its centre lies inside (left and top edges in, right and bottom out).
#pragma once

#include "platform/mce/Shading.h"
#include "platform/mce/mce.h"

namespace mce {

struct RectJob {
  float x, y, w, h;  // corner and size in frame pixels; a negative size mirrors
  float rotation;    // turns, clockwise on the screen, about the centre
  Rgba color;
  bool textured;
  tagRegionF region;
  SurfaceState surface;
};

void rasterizeRect(FrameBuffer& frame, const PixelRect& scissor, const RectJob& job);

}  // namespace mce
