/*
 * Turns one candidate pixel into a change of the frame. shadeFragment samples the texture if there
 * is one, combines the texel with the colour, applies the alpha and depth tests, and only then
 * blends and writes depth. The sampling, combining and blending steps keep no state, and
 * blendPixel is also usable alone where no texture or tests are wanted.
 */
#include "platform/mce/Shading.h"

#include <algorithm>
#include <cmath>

#include "platform/mce/Texture.h"

namespace mce {
namespace {

// A texel index from a coordinate already scaled to texels; non-finite
// coordinates read texel 0.
int32_t texelIndex(double x, int32_t size, bool wrap) {
  if (!std::isfinite(x)) x = 0.0;
  double f = std::floor(x);
  if (wrap) {
    // fmod keeps the sign of its first operand, so negative indices need one size added: with size
    // 4, index -1 gives -1 and then 3, while index 4 gives 0.
    double m = std::fmod(f, static_cast<double>(size));
    if (m < 0) m += size;
    return static_cast<int32_t>(m);
  }
  if (f < 0) return 0;
  // Coordinate 1.0 scales to exactly size, one past the last texel, and is held at the edge here.
  if (f >= size) return size - 1;
  return static_cast<int32_t>(f);
}

uint8_t channel(uint32_t texel, int shift) { return static_cast<uint8_t>(texel >> shift); }

}  // namespace

Rgba sampleTexture(const tagTexture& t, float u, float v, int32_t filter, bool wrap) {
  const int32_t w = t.storedWidth, h = t.storedHeight;
  double x = static_cast<double>(u) * w, y = static_cast<double>(v) * h;
  if (filter != MCE_FILTER_LINEAR)
    return unpackColor(t.texel(texelIndex(x, w, wrap), texelIndex(y, h, wrap)));
  // Bilinear, texel centres at half-integers.
  x -= 0.5;
  // After the half-texel shift the floor names the left or upper neighbour and the remainder is
  // the weight of the other. With 4 texels, u 0.5 becomes 1.5: texels 1 and 2, half each.
  y -= 0.5;
  // Cleared before the weights are taken, since texelIndex would repair only the indices and leave
  // ax or ay as NaN.
  if (!std::isfinite(x)) x = 0.0;
  if (!std::isfinite(y)) y = 0.0;
  double fx = std::floor(x), fy = std::floor(y);
  double ax = x - fx, ay = y - fy;
  int32_t x0 = texelIndex(fx, w, wrap), x1 = texelIndex(fx + 1.0, w, wrap);
  int32_t y0 = texelIndex(fy, h, wrap), y1 = texelIndex(fy + 1.0, h, wrap);
  uint32_t t00 = t.texel(x0, y0), t10 = t.texel(x1, y0), t01 = t.texel(x0, y1),
           t11 = t.texel(x1, y1);
  uint8_t out[4];
  for (int c = 0; c < 4; ++c) {
    int shift = 8 * c;
    double top = channel(t00, shift) * (1.0 - ax) + channel(t10, shift) * ax;
    double bottom = channel(t01, shift) * (1.0 - ax) + channel(t11, shift) * ax;
    double value = top * (1.0 - ay) + bottom * ay;
    out[c] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, std::floor(value + 0.5))));
  }
  return Rgba{out[0], out[1], out[2], out[3]};
}

Rgba combineTexel(Rgba t, Rgba c, int32_t mode) {
  switch (mode) {
    case MCE_TEXBLEND_REPLACE:
      return t;
    // The texel's alpha slides from the colour to the texel, and the colour's own alpha is kept.
    // Colour 100, texel 200 and texel alpha 128 give (100 * 127 + 200 * 128 + 127) / 255 = 150.
    case MCE_TEXBLEND_DECAL: {
      auto mix = [&](uint8_t cc, uint8_t tc) {
        return static_cast<uint8_t>((cc * (255u - t.a) + tc * static_cast<uint32_t>(t.a) + 127) /
                                    255);
      };
      return Rgba{mix(c.r, t.r), mix(c.g, t.g), mix(c.b, t.b), c.a};
    }
    case MCE_TEXBLEND_ADD: {
      auto add = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::min(255, x + y)); };
      return Rgba{add(t.r, c.r), add(t.g, c.g), add(t.b, c.b), mul255(t.a, c.a)};
    }
    // Unlisted modes multiply; 255 is neutral because mul255(x, 255) gives x back.
    default:
      return Rgba{mul255(t.r, c.r), mul255(t.g, c.g), mul255(t.b, c.b), mul255(t.a, c.a)};
  }
}

void blendPixel(uint8_t* d, Rgba s, int32_t mode) {
  const uint32_t a = s.a;
  const uint8_t src[3] = {s.r, s.g, s.b};
  if (mode == MCE_BLEND_NONE) {
    d[0] = s.r, d[1] = s.g, d[2] = s.b, d[3] = s.a;
    return;
  }
  for (int c = 0; c < 3; ++c) {
    uint32_t dc = d[c];
    switch (mode) {
      case MCE_BLEND_ADD:
        d[c] = static_cast<uint8_t>(std::min<uint32_t>(255, dc + mul255(src[c], a)));
        break;
      case MCE_BLEND_MULTIPLY:
        // The source is faded towards white as alpha falls, so alpha 0 yields the factor 255 and
        // leaves the destination as it was. The factor cannot pass 255, as the first term is at
        // most a.
        d[c] = mul255(dc, mul255(src[c], a) + (255 - a));
        break;
      case MCE_BLEND_SUBTRACT: {
        uint32_t sub = mul255(src[c], a);
        d[c] = static_cast<uint8_t>(dc > sub ? dc - sub : 0);
        break;
      }
      default:  // MCE_BLEND_ALPHA and any number the library does not know
        d[c] = static_cast<uint8_t>((src[c] * a + dc * (255 - a) + 127) / 255);
        break;
    }
  }
  // Coverage accumulates for every mode but MCE_BLEND_NONE. The second term is at most 255 - a, so
  // the sum fits a byte: 128 over 255 gives 128 + 127.
  d[3] = static_cast<uint8_t>(a + mul255(d[3], 255 - a));
}

void shadeFragment(FrameBuffer& frame, int32_t x, int32_t y, Rgba color, float u, float v,
                   int32_t filter, float z, const SurfaceState& s) {
  Rgba out = color;
  if (s.texture != nullptr)
    out = combineTexel(sampleTexture(*s.texture, u, v, filter, s.wrap), color, s.textureBlend);
  // Alpha equal to the threshold is dropped too, so threshold 0 removes fully transparent
  // fragments. Leaving before the depth write keeps such holes from hiding what is drawn later.
  if (static_cast<int32_t>(out.a) <= s.alphaThreshold) return;
  // Strictly nearer wins: an equal depth keeps the earlier fragment, and a NaN depth fails.
  if (s.depthTest && !(z < frame.depthAt(x, y))) return;
  blendPixel(frame.pixel(x, y), out, s.blendMode);
  if (s.depthWrite) frame.depth(x, y) = z;
}

}  // namespace mce
