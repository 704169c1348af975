// The .bmp parser: uncompressed Windows bitmaps (core, info and the later
// headers), 1, 4 and 8 bits with a palette (kept paletted, so the
// transparent-colour rule works on them), 16, 24 and 32 bits plain or with
// bit-field masks. Rows are stored bottom-up unless the height is negative.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/mce/Loader.h"
#include "platform/mce/Texture.h"

namespace mce {
namespace {

constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;
constexpr int32_t kFileHeaderBytes = 14;

// One channel from a pixel word by its mask, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  // Finds the lowest set bit and the length of the run of ones above it: 0x03E0 gives shift 5 and
  // bits 5. An empty mask returns early because the first loop would find no bit to stop at.
  explicit Channel(uint32_t m) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1u) == 0) ++shift;
    while (shift + bits < 32 && ((mask >> (shift + bits)) & 1u) != 0) ++bits;
  }
  // Scales with rounding to the nearest: 16 in a 5-bit channel gives (16 * 255 + 15) / 31 = 132.
  // The product is 64 bits wide because a mask may cover the whole word. A channel without a mask
  // yields the absent value.
  uint8_t extract(uint32_t word, uint8_t absent) const {
    if (bits == 0) return absent;
    uint32_t v = (word & mask) >> shift;
    uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
    return static_cast<uint8_t>((static_cast<uint64_t>(v) * 255u + max / 2) / max);
  }
};

}  // namespace

Object* loadBitmap(StreamReader& in, const tagLoaderParam& param, int32_t* error) {
  auto fail = [error](int32_t code) -> Object* {
    *error = code;
    return nullptr;
  };
  in.u32();  // file size: not to be trusted, the stream's end tells
  in.u32();  // reserved
  const uint32_t pixelOffset = in.u32();
  const uint32_t headerSize = in.u32();
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);
  // Counts bytes from the start of the file, with the magic number already read by the caller: 14
  // for the file header and 4 for the header size. Every later read must advance it, since the
  // palette room and the gap before the pixels are derived from it.
  int64_t position = kFileHeaderBytes + 4;

  int32_t width, height;
  uint16_t planes, bpp;
  uint32_t compression = kCompressionNone, colorsUsed = 0;
  uint32_t masks[4] = {0, 0, 0, 0};
  bool hasMasks = false;
  const bool core = headerSize == 12;
  // This short header has unsigned 16-bit sizes, so its rows are always bottom-up, and it has no
  // compression or colour count.
  if (core) {
    width = in.u16();
    height = in.u16();
    planes = in.u16();
    bpp = in.u16();
    position += 8;
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
             headerSize == 124) {
    width = in.i32();
    height = in.i32();
    planes = in.u16();
    bpp = in.u16();
    compression = in.u32();
    in.u32();  // image size
    in.i32();  // resolution
    in.i32();
    colorsUsed = in.u32();
    in.u32();  // important colours
    position += 36;
    if (headerSize >= 52) {
      for (int i = 0; i < (headerSize >= 56 ? 4 : 3); ++i) masks[i] = in.u32();
      position += headerSize >= 56 ? 16 : 12;
    }
    // Skips what the longer headers hold after the masks. A 124-byte header ends at 138 and
    // position is 70 here, so 68 bytes go; for 40, 52 and 56 bytes nothing is left.
    const int64_t rest = static_cast<int64_t>(headerSize) + kFileHeaderBytes - position;
    if (rest > 0 && !in.skip(static_cast<int32_t>(rest))) return fail(MCE_ERR_TRUNCATED);
    position += rest > 0 ? rest : 0;
    // With the 40-byte header the masks follow the header instead of lying in it. There are three,
    // so the alpha mask stays zero and the pixels come out opaque.
    if (headerSize == 40 && compression == kCompressionBitFields) {
      for (int i = 0; i < 3; ++i) masks[i] = in.u32();
      position += 12;
    }
    hasMasks = compression == kCompressionBitFields;
  } else {
    return fail(in.failed() ? MCE_ERR_TRUNCATED : MCE_ERR_UNSUPPORTED);
  }
  if (in.failed()) return fail(MCE_ERR_TRUNCATED);

  const bool topDown = height < 0;
  // Widened before negating, because the lowest 32-bit height has no positive counterpart.
  const int64_t rows = topDown ? -static_cast<int64_t>(height) : height;
  if (planes != 1) return fail(MCE_ERR_FORMAT);
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return fail(MCE_ERR_UNSUPPORTED);
  if (compression != kCompressionNone &&
      !(compression == kCompressionBitFields && (bpp == 16 || bpp == 32))) {
    return fail(MCE_ERR_UNSUPPORTED);
  }
  if (width < 1 || rows < 1) return fail(MCE_ERR_FORMAT);
  // Bounding both sides here keeps the row count within 32 bits and limits the row buffers sized
  // further down.
  if (width > param.maxTextureSide || rows > param.maxTextureSide) return fail(MCE_ERR_LIMIT);
  const int32_t rowCount = static_cast<int32_t>(rows);

  // Palette: entries beyond those the file gives stay transparent black.
  const bool paletted = bpp <= 8;
  uint8_t palette[MCE_PALETTE_BYTES] = {};
  if (paletted) {
    const uint32_t full = 1u << bpp;
    const int entryBytes = core ? 3 : 4;
    // Writers disagree on how long palettes are (core headers give no count);
    // the pixels' offset bounds what can be palette.
    const int64_t room =
        static_cast<int64_t>(pixelOffset) > position ? (pixelOffset - position) / entryBytes : 0;
    // A count of zero means a full palette, and a larger one is cut to it. With 8 bits, position
    // 54 and pixels at 118, the room is 64 / 4 = 16, so 16 entries are read instead of 256.
    uint32_t entries = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
    if (room < entries) entries = static_cast<uint32_t>(room);
    for (uint32_t i = 0; i < entries; ++i) {
      uint8_t bgr[4] = {0, 0, 0, 0};
      if (!in.bytes(bgr, entryBytes)) return fail(MCE_ERR_TRUNCATED);
      // The file stores blue, green, red; a fourth byte is read but ignored, and each entry given
      // is opaque.
      palette[4 * i] = bgr[2], palette[4 * i + 1] = bgr[1], palette[4 * i + 2] = bgr[0],
                  palette[4 * i + 3] = 255;
    }
    position += static_cast<int64_t>(entries) * entryBytes;
  }
  // The stream is only read forwards here, so pixels cannot start inside what has already been
  // consumed.
  if (static_cast<int64_t>(pixelOffset) < position) return fail(MCE_ERR_FORMAT);
  const int64_t gap = static_cast<int64_t>(pixelOffset) - position;
  // The gap is checked before it is narrowed to the 32-bit count that skip gets.
  if (gap > 0x7FFFFFFF || !in.skip(static_cast<int32_t>(gap))) return fail(MCE_ERR_TRUNCATED);

  if (!hasMasks) {
    // The plain layouts: 5-5-5 for 16 bits; 32 bits carry no alpha. Masks a
    // later header holds anyway describe nothing here.
    masks[3] = 0;
    if (bpp == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (bpp == 32) masks[0] = 0x00FF0000, masks[1] = 0x0000FF00, masks[2] = 0x000000FF;
  }
  // Built only once the default masks are in place, since a Channel works out its shift and width
  // when constructed.
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);

  const int32_t format = paletted    ? MCE_PIXEL_PALETTE8
                         : bpp == 24 ? MCE_PIXEL_RGB888
                                     : MCE_PIXEL_RGBA8888;
  const size_t storedRow =
      static_cast<size_t>(width) * static_cast<size_t>(tagTexture::storedBytesPerPixel(format));
  // File rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 = 4
  // words, or 16 bytes.
  const int64_t rowBytes = ((static_cast<int64_t>(width) * bpp + 31) / 32) * 4;
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  std::vector<uint8_t> pixels;
  for (int32_t r = 0; r < rowCount; ++r) {
    // The picture grows only after a row has been read, so a header claiming more rows than the
    // file has ends in an error, not in a large reservation.
    if (!in.bytes(row.data(), static_cast<int32_t>(rowBytes))) return fail(MCE_ERR_TRUNCATED);
    size_t at = pixels.size();
    pixels.resize(at + storedRow);
    uint8_t* d = &pixels[at];
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t* s = row.data();
      if (paletted) {
        const int32_t bit = x * bpp;
        const uint8_t byte = s[bit / 8];
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 2 starts at bit 8 and
        // takes byte 1 shifted by 4, and x = 3 takes the same byte shifted by 0. Each index is
        // stored in a byte of its own.
        d[x] = static_cast<uint8_t>((byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1u));
        continue;
      }
      uint8_t* p = d + 4 * x;
      if (bpp == 24) {
        p[0] = s[3 * x + 2], p[1] = s[3 * x + 1], p[2] = s[3 * x], p[3] = 255;
        continue;
      }
      // Assembled byte by byte as little-endian, so the result does not depend on the host's byte
      // order.
      uint32_t word = bpp == 16 ? (s[2 * x] | static_cast<uint32_t>(s[2 * x + 1]) << 8)
                                : (s[4 * x] | static_cast<uint32_t>(s[4 * x + 1]) << 8 |
                                   static_cast<uint32_t>(s[4 * x + 2]) << 16 |
                                   static_cast<uint32_t>(s[4 * x + 3]) << 24);
      p[0] = red.extract(word, 0), p[1] = green.extract(word, 0), p[2] = blue.extract(word, 0);
      p[3] = alpha.extract(word, 255);
    }
  }
  if (!topDown) {
    // Bottom-up in the file; the texture keeps its top row first.
    for (int32_t top = 0, bottom = rowCount - 1; top < bottom; ++top, --bottom) {
      // Swaps rows from both ends inwards; with an odd count the middle row stays where it is.
      std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * storedRow),
                       pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * storedRow),
                       pixels.begin() + static_cast<std::ptrdiff_t>(bottom * storedRow));
    }
  }
  return makeTextureTable(format, width, rowCount, width, rowCount,
                          static_cast<std::vector<uint8_t>&&>(pixels), paletted ? palette : nullptr,
                          error);
}

}  // namespace mce
