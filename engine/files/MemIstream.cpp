#include "engine/files/MemIstream.h"

#include <cstdlib>
#include <cstring>

namespace {

// The text buffer of slot 7 starts at this size and grows by it when full.
constexpr std::size_t kTextChunk = 40;

// Tests for `count` bytes before anything moves; a stream that lacks them
// enters its error state for good.
bool take(mceIstream* s, int32_t count) {
  if (s->error) return false;
  if (count < 0 || s->end - s->current < count) {
    s->error = 1;
    return false;
  }
  return true;
}

uint32_t littleEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

int8_t readInt8(mceIstream* s) {
  if (!take(s, 1)) return 0;
  return static_cast<int8_t>(*s->current++);
}

int16_t readInt16(mceIstream* s) {
  if (!take(s, 2)) return 0;
  const uint32_t v = littleEndian(s->current, 2);
  s->current += 2;
  return static_cast<int16_t>(static_cast<uint16_t>(v));
}

int32_t readInt32(mceIstream* s) {
  if (!take(s, 4)) return 0;
  const uint32_t v = littleEndian(s->current, 4);
  s->current += 4;
  return static_cast<int32_t>(v);
}

int32_t read(mceIstream* s, void* dst, int32_t count) {
  if (count > 0 && dst == nullptr) count = -1;  // nowhere to put the bytes: a failed read
  if (!take(s, count)) return 0;
  if (count > 0) std::memcpy(dst, s->current, static_cast<std::size_t>(count));
  s->current += count;
  return count;
}

int32_t skip(mceIstream* s, int32_t count) {
  if (!take(s, count)) return 0;
  s->current += count;
  return count;
}

uint8_t error(mceIstream* s) { return s->error; }

// The end of the data reads as a zero byte through slot 0, so the loop always
// ends; a stream already in error yields an empty text.
char* readText(mceIstream* s) {
  std::size_t capacity = kTextChunk;
  char* text = static_cast<char*>(std::calloc(capacity, 1));
  if (text == nullptr) return nullptr;
  std::size_t stored = 0;
  for (;;) {
    const char c = static_cast<char>(readInt8(s));
    text[stored++] = c;
    if (c == 0) return text;
    if (stored == capacity) {
      char* grown = static_cast<char*>(std::realloc(text, capacity + kTextChunk));
      if (grown == nullptr) {
        std::free(text);
        return nullptr;
      }
      std::memset(grown + capacity, 0, kTextChunk);
      text = grown;
      capacity += kTextChunk;
    }
  }
}

const mceIstreamOps kMemIstreamOps = {readInt8, readInt16, readInt32, read,
                                      skip,     error,     readInt32, readText};

}  // namespace

extern "C" void MemIstream_initialize(mceIstream* stream, const void* data, int32_t size) {
  if (stream == nullptr) return;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || size < 0) size = 0;
  stream->ops = &kMemIstreamOps;
  stream->current = bytes;
  stream->end = bytes + size;
  stream->error = 0;
}
