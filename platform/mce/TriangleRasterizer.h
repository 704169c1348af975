// Draws triangles, lines and joint marks given in clip space: cut to the view
// volume (0 <= z <= w, |x|, |y| <= w), mapped onto the viewport, filled by the
// pixel-centre rule with the top-left tie-break, texture coordinates
// interpolated with perspective and depth tested as the surface asks.
#pragma once

#include "platform/mce/Shading.h"

namespace mce {

struct ClipVertex {
  float x, y, z, w;
  float u, v;
};

struct Viewport {
  float x, y, w, h;  // frame pixels
};

struct TriangleJob {
  Rgba color;
  SurfaceState surface;
  int32_t culling;  // MCE_CULL_*; counter-clockwise on the screen is the front
};

void rasterizeTriangle(FrameBuffer& frame, const Viewport& viewport, const PixelRect& scissor,
                       const ClipVertex* vertices, const TriangleJob& job);

// A one-pixel line between two points, and a 3 x 3 mark centred on one;
// neither is depth tested.
void rasterizeLine(FrameBuffer& frame, const Viewport& viewport, const PixelRect& scissor,
                   const ClipVertex& a, const ClipVertex& b, Rgba color);
void rasterizeMark(FrameBuffer& frame, const Viewport& viewport, const PixelRect& scissor,
                   const ClipVertex& point, Rgba color);

}  // namespace mce
