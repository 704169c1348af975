// A texture: its pixel format, the size the engine measures it in, and the
// pixels it stores (possibly fewer, stretched over that size when drawn).
// Paletted textures keep their indices and palette, so a palette change shows
// at the next draw; every other format is kept as r, g, b, a bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mce/Object.h"

struct tagTexture final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_TEXTURE;

  tagTexture() : mce::Object(kClass) {}

  // Sets the format and sizes and makes room for the stored pixels (all 0).
  // False for a format the library does not know or a size out of range.
  bool allocate(int32_t pixelFormat, int32_t width, int32_t height, int32_t storedWidth,
                int32_t storedHeight);

  // Takes pixels already in the stored layout (index bytes or r, g, b, a
  // bytes, rows from the top); false when the sizes do not match them.
  bool adopt(int32_t pixelFormat, int32_t width, int32_t height, int32_t storedWidth,
             int32_t storedHeight, std::vector<uint8_t>&& storedPixels);

  // Converts one row of source pixels in the texture's file format (for
  // paletted textures: index bytes) into stored row y from column x.
  void storeRow(int32_t x, int32_t y, int32_t count, const uint8_t* source);
  // The same conversion into any destination of the stored layout.
  static void convertRow(int32_t pixelFormat, const uint8_t* source, int32_t count,
                         uint8_t* destination);
  static int32_t storedBytesPerPixel(int32_t pixelFormat) {
    return pixelFormat == MCE_PIXEL_PALETTE8 ? 1 : 4;
  }

  // The texel at stored pixel x, y as r | g << 8 | b << 16 | a << 24.
  uint32_t texel(int32_t x, int32_t y) const {
    size_t i = static_cast<size_t>(y) * static_cast<size_t>(storedWidth) + static_cast<size_t>(x);
    if (pixelFormat == MCE_PIXEL_PALETTE8) {
      const uint8_t* p = &palette[pixels[i] * 4u];
      return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    const uint8_t* p = &pixels[i * 4];
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
  }

  static int32_t bytesPerPixel(int32_t pixelFormat);

  int32_t pixelFormat = 0;
  int16_t width = 0;  // the size the engine sees
  int16_t height = 0;
  int32_t storedWidth = 0;
  int32_t storedHeight = 0;
  std::vector<uint8_t> pixels;  // index bytes, or r, g, b, a bytes
  uint8_t palette[MCE_PALETTE_BYTES] = {};
};

// A loaded texture file: its textures are its children, texture 0 first.
struct tagTextureTable final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_TEXTURE_TABLE;
  tagTextureTable() : mce::Object(kClass) {}

  tagTexture* texture(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= children().size()) return nullptr;
    return static_cast<tagTexture*>(children()[static_cast<size_t>(index)]);
  }
};
