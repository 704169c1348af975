// The stand-in's PNG output, read back by an independent reader of stored
// deflate blocks (and by libpng where the host has it).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/platform/mce/RasterFixture.h"

#if SK_TEST_HAVE_LIBPNG
#include <png.h>
#endif

namespace {

using namespace mcetest;

// Checks the PNG encoder by decoding what it writes and comparing the pixels with those drawn or
// handed in. encode() runs the encoder and copies its buffer into a vector. readStoredPng() then
// walks the chunks, verifies each CRC with slowCrc(), joins the IDAT data, unpacks the stored
// blocks and strips the filter byte from each row. Its checks are EXPECTs, so a mismatch is
// recorded and reading goes on. Where libpng is available, the large image is also decoded by it.
uint32_t be32(const uint8_t* p) {
  // The top byte is cast first because a uint8_t promotes to signed int, where a value such as
  // 0x89 shifted by 24 would not fit.
  return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// CRC-32 bit by bit, without a table, as the PNG format defines it.
uint32_t slowCrc(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in only for a 1 bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

struct Decoded {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Counts deflate blocks inside the zlib stream, not IDAT chunks, of which exactly one is
  // expected.
  int idatBlocks = 0;
};

// Reads a PNG of stored deflate blocks; any deviation fails the test.
Decoded readStoredPng(const std::vector<uint8_t>& png) {
  Decoded d;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size is tested first so that std::equal never reads past a short file.
  EXPECT_TRUE(png.size() > 8 && std::equal(signature, signature + 8, png.begin()));
  std::vector<uint8_t> z;
  size_t at = 8;
  std::vector<std::string> chunks;
  // 12 bytes is the smallest chunk: length, type and CRC of 4 bytes each, with no data, as in
  // IEND.
  while (at + 12 <= png.size()) {
    uint32_t length = be32(&png[at]);
    std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                     png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    EXPECT_LE(at + 12 + length, png.size());
    // The CRC covers the type and the data but not the length field, hence the start at at + 4 and
    // the size length + 4.
    EXPECT_EQ(be32(&png[at + 8 + length]), slowCrc(&png[at + 4], length + 4)) << type;
    const uint8_t* data = &png[at + 8];
    if (type == "IHDR") {
      d.width = be32(data);
      d.height = be32(data + 4);
      EXPECT_EQ(data[8], 8);  // bits
      EXPECT_EQ(data[9], 6);  // RGBA
      // Compression, filter method and interlace must each be 0; or-ing them tests all three at
      // once.
      EXPECT_EQ(data[10] | data[11] | data[12], 0);
    }
    if (type == "IDAT") z.insert(z.end(), data, data + length);
    chunks.push_back(type);
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  // zlib: header, stored blocks, Adler-32 of the raw bytes.
  EXPECT_GE(z.size(), 6u);
  // The two zlib header bytes, read as one big-endian number, must be a multiple of 31: 0x78 0x01
  // is 30721 = 31 x 991.
  EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);
  EXPECT_EQ(z[0] & 0x0F, 8);
  std::vector<uint8_t> raw;
  size_t p = 2;
  bool last = false;
  // A stored block starts with 5 bytes: the flag byte, then the length and its complement in two
  // bytes each.
  while (!last && p + 5 <= z.size()) {
    last = (z[p] & 1) != 0;
    EXPECT_EQ(z[p] & 6, 0);  // stored
    // Deflate stores these lengths low byte first, unlike the big-endian fields of PNG and the
    // Adler-32 below.
    uint32_t len = z[p + 1] | z[p + 2] << 8, nlen = z[p + 3] | z[p + 4] << 8;
    EXPECT_EQ(len ^ 0xFFFFu, nlen);
    raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p + 5),
               z.begin() + static_cast<std::ptrdiff_t>(p + 5 + len));
    p += 5 + len;
    ++d.idatBlocks;
  }
  // The loop also stops when the data runs out; only a block flagged as final ends the stream
  // properly.
  EXPECT_TRUE(last);
  // Adler-32: a is 1 plus the sum of the bytes, b the sum of the successive values of a, both
  // modulo 65521. The stream stores b in the high half.
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(p + 4, z.size());
  if (p + 4 <= z.size()) {
    EXPECT_EQ(be32(&z[p]), b << 16 | a);
  }
  // Scan lines: filter 0, then the row.
  EXPECT_EQ(raw.size(), static_cast<size_t>(d.height) * (d.width * 4 + 1));
  // The second condition stops at the last complete row, so short data is not read past its end.
  for (uint32_t y = 0; y < d.height && (y + 1) * (d.width * 4 + 1) <= raw.size(); ++y) {
    const uint8_t* line = &raw[y * (d.width * 4 + 1)];
    EXPECT_EQ(line[0], 0);
    d.rgba.insert(d.rgba.end(), line + 1, line + 1 + d.width * 4);
  }
  return d;
}

// The encoder's buffer belongs to the caller and is released with std::free, so it is copied out
// first. A null result with size 0 gives an empty vector.
std::vector<uint8_t> encode(const uint8_t* rgba, int32_t w, int32_t h) {
  size_t size = 0;
  uint8_t* png = mceFrame_encodePng(rgba, w, h, &size);
  std::vector<uint8_t> out(png, png + size);
  std::free(png);
  return out;
}

class MceFramePng : public RasterTest {};

TEST_F(MceFramePng, AFrameIsWrittenAsAReadablePng) {
  makeFrame(3, 2, rgba(10, 20, 30, 255));
  // Covers column 1 over both rows, so each row reads background, red, background.
  mceGraphics3D_drawRect(context_, 1, 0, 1, 2, 0, rgba(200, 0, 0, 255), nullptr, nullptr,
                         MCE_RECT_PLAIN);
  int32_t w = 0, h = 0;
  const uint8_t* pixels = mceFrame_pixels(context_, &w, &h);
  ASSERT_NE(pixels, nullptr);
  Decoded d = readStoredPng(encode(pixels, w, h));
  EXPECT_EQ(d.width, 3u);
  EXPECT_EQ(d.height, 2u);
  const std::vector<uint8_t> expected = {10, 20, 30, 255, 200, 0, 0, 255, 10, 20, 30, 255,
                                         10, 20, 30, 255, 200, 0, 0, 255, 10, 20, 30, 255};
  EXPECT_EQ(d.rgba, expected);

  // The file holds exactly those bytes.
  const std::string path = testing::TempDir() + "mce_frame_test.png";
  ASSERT_EQ(mceFrame_writePng(context_, path.c_str()), MCE_OK);
  // Binary mode matters: text mode could translate the line-ending bytes in the signature.
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> written((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
  EXPECT_EQ(written, encode(pixels, w, h));
  std::remove(path.c_str());
  EXPECT_EQ(mceFrame_writePng(context_, "/nonexistent-folder/x.png"), MCE_ERR_ARGUMENT);
}

// Past 65535 bytes of scan lines the data takes more than one stored block.
TEST_F(MceFramePng, LargeImagesSpanSeveralBlocks) {
  // Each row takes 1 + 200 x 4 = 801 bytes, 80100 in all: one block of 65535 and one of 14565.
  const int32_t w = 200, h = 100;
  std::vector<uint8_t> image(static_cast<size_t>(w * h * 4));
  // i * 7 alone repeats every 256 bytes; i / 13 breaks that, so displaced data would not match.
  // Alpha varies as well.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + i / 13);
  std::vector<uint8_t> png = encode(image.data(), w, h);
  Decoded d = readStoredPng(png);
  EXPECT_EQ(d.idatBlocks, 2);
  EXPECT_EQ(d.rgba, image);
#if SK_TEST_HAVE_LIBPNG
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_memory(&decoded, png.data(), png.size()), 0)
      << decoded.message;
  // The output format is chosen after the header is read and before PNG_IMAGE_SIZE, which depends
  // on it.
  decoded.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> viaLibpng(PNG_IMAGE_SIZE(decoded));
  ASSERT_NE(png_image_finish_read(&decoded, nullptr, viaLibpng.data(), 0, nullptr), 0)
      << decoded.message;
  EXPECT_EQ(viaLibpng, image);
#endif
}

TEST_F(MceFramePng, NoFrameWithoutRasterisingOrASize) {
  // Starts at 1 so that the reset to 0 on refusal can be seen.
  size_t size = 1;
  EXPECT_EQ(mceFrame_encodePng(nullptr, 1, 1, &size), nullptr);
  EXPECT_EQ(size, 0u);
  uint8_t pixel[4] = {};
  EXPECT_EQ(mceFrame_encodePng(pixel, 0, 1, &size), nullptr);
  makeFrame(2, 2, 0);
  // A null context yields the same pixels as context_, and both size outputs may be null.
  EXPECT_EQ(mceFrame_pixels(nullptr, nullptr, nullptr),
            mceFrame_pixels(context_, nullptr, nullptr));
  mceFrame_setRasterEnabled(0);
  int32_t w = 5;
  EXPECT_EQ(mceFrame_pixels(context_, &w, nullptr), nullptr);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(mceFrame_writePng(context_, "unused.png"), MCE_ERR_ARGUMENT);
}

}  // namespace
