// The fragment stage shared by rectangles, meshes and sprites: sampling unit 0,
// combining the texel with the colour, the alpha test, the depth test and the
// blend into the frame. Colour arithmetic is on bytes, a product of two bytes
// being (a b + 127) / 255, so results can be worked out by hand.
#pragma once

#include <cstdint>

#include "platform/mce/FrameBuffer.h"

struct tagTexture;

namespace mce {

struct Rgba {
  uint8_t r, g, b, a;
};

inline Rgba unpackColor(uint32_t c) {
  return Rgba{static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16),
              static_cast<uint8_t>(c >> 24)};
}

inline uint8_t mul255(uint32_t a, uint32_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

struct SurfaceState {
  const tagTexture* texture = nullptr;  // none: the colour alone
  int32_t textureBlend = 4;             // MCE_TEXBLEND_*
  int32_t filterMinify = 0;
  int32_t filterMagnify = 0;
  bool wrap = false;      // texture coordinates repeat (meshes) or stop at the edge (rectangles)
  int32_t blendMode = 0;  // MCE_BLEND_*
  int32_t alphaThreshold = 0;
  bool depthTest = false;
  bool depthWrite = false;
};

// The texel at texture coordinates u, v (0..1 over the stored pixels).
Rgba sampleTexture(const tagTexture& texture, float u, float v, int32_t filter, bool wrap);
Rgba combineTexel(Rgba texel, Rgba color, int32_t textureBlend);
void blendPixel(uint8_t* destination, Rgba source, int32_t blendMode);

// One fragment at pixel x, y (inside the frame) of the given colour, at texture
// coordinates u, v with the filter already chosen, and at depth z.
void shadeFragment(FrameBuffer& frame, int32_t x, int32_t y, Rgba color, float u, float v,
                   int32_t filter, float z, const SurfaceState& surface);

}  // namespace mce
