/*
 * Turns a block of RGBA pixels into a complete PNG held in memory. encodePng first lays out the
 * scan lines, then wraps them in a zlib stream, and last writes the signature and chunks through
 * putChunk, which adds each length and CRC. Nothing is compressed, so the output is slightly
 * larger than the pixels.
 */
#include "platform/mce/Png.h"

namespace mce {
namespace {

// The length field of a stored block has 16 bits.
constexpr size_t kMaxStoredBlock = 65535;

const uint32_t* crcTable() {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // Runs one byte value through eight shifts of the bit-reversed CRC-32 polynomial, so that
      // crc32 can take a whole byte per step.
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    ready = true;
  }
  return table;
}

void putBE32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  putBE32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so it starts here.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBE32(out, crc32(&out[start], out.size() - start));
}

}  // namespace

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc) {
  const uint32_t* table = crcTable();
  // Inverting on entry and again on exit lets a caller pass an earlier result as crc to continue
  // over more data.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler) {
  uint32_t a = adler & 0xFFFFu, b = adler >> 16;
  for (size_t i = 0; i < size; ++i) {
    // Reducing at every byte keeps both sums below 65521. The single byte 0x61 with the default
    // start gives a = b = 0x62, hence 0x00620062.
    a = (a + data[i]) % 65521u;
    b = (b + a) % 65521u;
  }
  return b << 16 | a;
}

bool encodePng(const uint8_t* rgba, int32_t width, int32_t height, std::vector<uint8_t>* out) {
  if (rgba == nullptr || out == nullptr || width < 1 || height < 1 || width > 0x7FFFFFF ||
      height > 0x7FFFFFF) {
    return false;
  }
  // The raw scan lines: a filter byte (0, none) before each row.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    const uint8_t* row = rgba + rowBytes * static_cast<size_t>(y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // A zlib stream of stored blocks.
  std::vector<uint8_t> z;
  // Five bytes of header for each full block; the 16 cover the last block's header, the two
  // opening bytes and the checksum.
  z.reserve(raw.size() + raw.size() / kMaxStoredBlock * 5 + 16);
  z.push_back(0x78);
  // Read as one big-endian number, the two opening bytes must be a multiple of 31: 0x7801 is 31 x
  // 991.
  z.push_back(0x01);
  size_t offset = 0;
  do {
    size_t length = raw.size() - offset < kMaxStoredBlock ? raw.size() - offset : kMaxStoredBlock;
    bool last = offset + length == raw.size();
    // The length and its complement follow low byte first, unlike PNG's own numbers. A 1 x 1 image
    // has 5 raw bytes, so its block starts 01 05 00 FA FF.
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(length));
    z.push_back(static_cast<uint8_t>(length >> 8));
    z.push_back(static_cast<uint8_t>(~length));
    z.push_back(static_cast<uint8_t>(~length >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
             raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
    offset += length;
  } while (offset < raw.size());
  putBE32(z, adler32(raw.data(), raw.size()));

  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out->assign(kSignature, kSignature + 8);
  std::vector<uint8_t> header;
  putBE32(header, static_cast<uint32_t>(width));
  putBE32(header, static_cast<uint32_t>(height));
  header.push_back(8);  // bits per channel
  header.push_back(6);  // RGBA
  header.push_back(0);  // deflate
  header.push_back(0);  // filter method
  header.push_back(0);  // no interlace
  putChunk(*out, "IHDR", header);
  putChunk(*out, "IDAT", z);
  putChunk(*out, "IEND", std::vector<uint8_t>());
  return true;
}

}  // namespace mce
