/*
 * Sets up a texture's storage and converts source pixels into it. allocate makes a zeroed buffer
 * that storeRow then fills row by row through convertRow, while adopt takes over a finished buffer
 * in one step. Palette formats stay at one index byte per pixel and the others widen to four
 * bytes, so source and stored pixel sizes differ.
 */
#include "platform/mce/Texture.h"

namespace mce {
namespace {

// The largest int16_t, because width and height are kept in that type. Even a full-size buffer,
// 32767 * 32767 * 4 bytes, fits a 32-bit size_t.
constexpr int32_t kMaxSide = 32767;

// The top bits are repeated in the freed low bits so that the range stretches to both ends: 31
// becomes 248 | 7 = 255, 16 becomes 132, and 0 stays 0.
uint8_t expand5(uint32_t v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); }
uint8_t expand6(uint32_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }
uint8_t expand4(uint32_t v) { return static_cast<uint8_t>((v << 4) | v); }

}  // namespace
}  // namespace mce

int32_t tagTexture::bytesPerPixel(int32_t pixelFormat) {
  switch (pixelFormat) {
    case MCE_PIXEL_RGB565:
    case MCE_PIXEL_RGBA4444:
      return 2;
    case MCE_PIXEL_RGBA8888:
      return 4;
    case MCE_PIXEL_RGB888:
      return 3;
    case MCE_PIXEL_PALETTE8:
      return 1;
    default:
      // 0 doubles as the mark of an unknown format, which allocate and adopt rely on to refuse it.
      return 0;
  }
}

bool tagTexture::allocate(int32_t format, int32_t w, int32_t h, int32_t sw, int32_t sh) {
  // All checks come before the first assignment, so a refused call leaves the texture unchanged.
  if (bytesPerPixel(format) == 0) return false;
  if (w < 1 || h < 1 || w > mce::kMaxSide || h > mce::kMaxSide) return false;
  if (sw < 1 || sh < 1 || sw > mce::kMaxSide || sh > mce::kMaxSide) return false;
  pixelFormat = format;
  width = static_cast<int16_t>(w);
  height = static_cast<int16_t>(h);
  storedWidth = sw;
  storedHeight = sh;
  size_t count = static_cast<size_t>(sw) * static_cast<size_t>(sh);
  pixels.assign(format == MCE_PIXEL_PALETTE8 ? count : count * 4, 0);
  return true;
}

bool tagTexture::adopt(int32_t format, int32_t w, int32_t h, int32_t sw, int32_t sh,
                       std::vector<uint8_t>&& p) {
  if (bytesPerPixel(format) == 0) return false;
  if (w < 1 || h < 1 || w > mce::kMaxSide || h > mce::kMaxSide) return false;
  if (sw < 1 || sh < 1 || sw > mce::kMaxSide || sh > mce::kMaxSide) return false;
  size_t expected = static_cast<size_t>(sw) * static_cast<size_t>(sh) *
                    static_cast<size_t>(storedBytesPerPixel(format));
  // The size must match the stored layout, not the source one: a 4 by 2 RGB565 texture needs 32
  // bytes here, not 16. On refusal the caller's vector keeps its contents.
  if (p.size() != expected) return false;
  pixelFormat = format;
  width = static_cast<int16_t>(w);
  height = static_cast<int16_t>(h);
  storedWidth = sw;
  storedHeight = sh;
  pixels = static_cast<std::vector<uint8_t>&&>(p);
  return true;
}

void tagTexture::storeRow(int32_t x, int32_t y, int32_t count, const uint8_t* s) {
  // Nothing is range-checked: sizes and format must be set already, and x + count must stay within
  // storedWidth. With storedWidth 8, column 2 of row 1 is pixel 10, byte 40 in a four-byte layout.
  size_t first = static_cast<size_t>(y) * static_cast<size_t>(storedWidth) + static_cast<size_t>(x);
  convertRow(pixelFormat, s, count,
             &pixels[first * static_cast<size_t>(storedBytesPerPixel(pixelFormat))]);
}

void tagTexture::convertRow(int32_t format, const uint8_t* s, int32_t count, uint8_t* d) {
  if (format == MCE_PIXEL_PALETTE8) {
    for (int32_t i = 0; i < count; ++i) d[i] = s[i];
    return;
  }
  // The destination advances 4 bytes per pixel here, while each case advances the source by its
  // own pixel size.
  for (int32_t i = 0; i < count; ++i, d += 4) {
    switch (format) {
      case MCE_PIXEL_RGBA8888:
        d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = s[3];
        s += 4;
        break;
      case MCE_PIXEL_RGB888:
        d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
        s += 3;
        break;
      case MCE_PIXEL_RGB565: {
        uint32_t v = s[0] | static_cast<uint32_t>(s[1]) << 8;  // little-endian 16-bit word
        d[0] = mce::expand5(v >> 11), d[1] = mce::expand6((v >> 5) & 63),
        d[2] = mce::expand5(v & 31);
        d[3] = 255;
        s += 2;
        break;
      }
      case MCE_PIXEL_RGBA4444: {
        uint32_t v = s[0] | static_cast<uint32_t>(s[1]) << 8;
        // Red sits in the top four bits and alpha in the lowest: 0x8F0C gives 136, 255, 0, 204.
        d[0] = mce::expand4(v >> 12), d[1] = mce::expand4((v >> 8) & 15);
        d[2] = mce::expand4((v >> 4) & 15), d[3] = mce::expand4(v & 15);
        s += 2;
        break;
      }
      default:
        return;
    }
  }
}
