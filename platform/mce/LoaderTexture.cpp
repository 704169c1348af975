// The .mct parser: a texture table holding one texture, which states the size
// the engine sees apart from the size of the pixels it stores.
#include <vector>

#include "platform/mce/Loader.h"
#include "platform/mce/Texture.h"

namespace mce {

// Wraps finished pixels in a texture table; none when memory runs out.
Object* makeTextureTable(int32_t format, int32_t width, int32_t height, int32_t storedWidth,
                         int32_t storedHeight, std::vector<uint8_t>&& pixels,
                         const uint8_t* palette, int32_t* error) {
  tagTextureTable* table = create<tagTextureTable>();
  tagTexture* texture = create<tagTexture>();
  if (table == nullptr || texture == nullptr) {
    release(table);
    release(texture);
    *error = MCE_ERR_MEMORY;
    return nullptr;
  }
  if (!texture->adopt(format, width, height, storedWidth, storedHeight,
                      static_cast<std::vector<uint8_t>&&>(pixels))) {
    release(table);
    release(texture);
    *error = MCE_ERR_FORMAT;
    return nullptr;
  }
  if (palette != nullptr) {
    for (int i = 0; i < MCE_PALETTE_BYTES; ++i) texture->palette[i] = palette[i];
  }
  if (!table->adoptChild(texture)) {
    release(table);
    *error = MCE_ERR_MEMORY;
    return nullptr;
  }
  *error = MCE_OK;
  return table;
}

Object* loadTexture(StreamReader& in, const tagLoaderParam& param, int32_t* error) {
  auto fail = [error](int32_t code) -> Object* {
    *error = code;
    return nullptr;
  };
  const uint16_t version = in.u16();
  const uint16_t format = in.u16();
  const uint16_t width = in.u16(), height = in.u16();
  const uint16_t storedWidth = in.u16(), storedHeight = in.u16();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  if (version != kFormatVersion || tagTexture::bytesPerPixel(format) == 0)
    return fail(MCE_ERR_UNSUPPORTED);
  if (width < 1 || height < 1 || width > 32767 || height > 32767 || storedWidth < 1 ||
      storedHeight < 1) {
    return fail(MCE_ERR_FORMAT);
  }
  if (storedWidth > param.maxTextureSide || storedHeight > param.maxTextureSide)
    return fail(MCE_ERR_LIMIT);

  uint8_t palette[MCE_PALETTE_BYTES];
  if (format == MCE_PIXEL_PALETTE8 && !in.bytes(palette, MCE_PALETTE_BYTES))
    return fail(MCE_ERR_TRUNCATED);

  // Row by row, so that a damaged header cannot make the loader reserve more
  // than the bytes that are really there.
  const int32_t sourceRow = storedWidth * tagTexture::bytesPerPixel(format);
  const size_t storedRow = static_cast<size_t>(storedWidth) *
                           static_cast<size_t>(tagTexture::storedBytesPerPixel(format));
  std::vector<uint8_t> row(static_cast<size_t>(sourceRow));
  std::vector<uint8_t> pixels;
  for (int32_t y = 0; y < storedHeight; ++y) {
    if (!in.bytes(row.data(), sourceRow)) return fail(MCE_ERR_TRUNCATED);
    size_t at = pixels.size();
    pixels.resize(at + storedRow);
    tagTexture::convertRow(format, row.data(), storedWidth, &pixels[at]);
  }
  return makeTextureTable(format, width, height, storedWidth, storedHeight,
                          static_cast<std::vector<uint8_t>&&>(pixels),
                          format == MCE_PIXEL_PALETTE8 ? palette : nullptr, error);
}

}  // namespace mce
