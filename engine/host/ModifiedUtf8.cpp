#include "engine/host/ModifiedUtf8.h"

#include <cstdint>

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at text, or 0 when the bytes
// there are malformed (overlong forms, stray continuations, cut sequences,
// values past U+10FFFF). Three-byte surrogate halves count as well-formed:
// the host's own texts carry supplementary characters that way.
size_t sequenceLength(const unsigned char* text, uint32_t* codePoint) {
  const unsigned char lead = text[0];
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  }
  size_t length;
  uint32_t value;
  uint32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    if (!isContinuation(text[i])) return 0;  // the terminator ends here too
    value = (value << 6) | (text[i] & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF) return 0;
  *codePoint = value;
  return length;
}

char* putThreeBytes(char* out, uint32_t value) {
  *out++ = static_cast<char>(0xE0 | (value >> 12));
  *out++ = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
  *out++ = static_cast<char>(0x80 | (value & 0x3F));
  return out;
}

}  // namespace

bool isModifiedUtf8(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  while (*bytes != 0) {
    uint32_t codePoint;
    const size_t length = sequenceLength(bytes, &codePoint);
    if (length == 0 || length == 4) return false;
    bytes += length;
  }
  return true;
}

size_t toModifiedUtf8(const char* text, char* out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  char* start = out;
  while (*bytes != 0) {
    uint32_t codePoint;
    const size_t length = sequenceLength(bytes, &codePoint);
    if (length == 0) {
      out = putThreeBytes(out, 0xFFFD);
      ++bytes;
    } else if (length == 4) {
      const uint32_t offset = codePoint - 0x10000;
      out = putThreeBytes(out, 0xD800 | (offset >> 10));
      out = putThreeBytes(out, 0xDC00 | (offset & 0x3FF));
      bytes += 4;
    } else {
      for (size_t i = 0; i < length; ++i) *out++ = static_cast<char>(bytes[i]);
      bytes += length;
    }
  }
  *out = 0;
  return static_cast<size_t>(out - start);
}
