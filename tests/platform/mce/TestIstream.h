/*
 * Serves little-endian reads from a caller's bytes through an operation table. initIstream points
 * the record at the bytes without copying them, so they must outlive the stream. The reads that
 * advance go through need, and once one asks for more than is left, the error flag stays set and
 * later reads give zero without moving.
 */
#pragma once

// An in-memory input stream for the 3D engine stand-in's tests and fuzz
// target, filled and read exactly as the engine's own stream is: the record
// holds the operation table, the read position, the end and the error flag.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/mce/mce_istream.h"

namespace mcetest {

inline bool need(mceIstream* s, int32_t count) {
  if (s->error != 0) return false;
  // With 3 bytes left, a request for 4 sets the error and consumes nothing, while a request for 3
  // passes.
  if (count < 0 || s->end - s->current < count) {
    s->error = 1;
    return false;
  }
  return true;
}

inline int8_t readInt8(mceIstream* s) {
  if (!need(s, 1)) return 0;
  return static_cast<int8_t>(*s->current++);
}

inline int16_t readInt16(mceIstream* s) {
  if (!need(s, 2)) return 0;
  uint16_t v = static_cast<uint16_t>(s->current[0] | s->current[1] << 8);
  s->current += 2;
  return static_cast<int16_t>(v);
}

inline int32_t readInt32(mceIstream* s) {
  if (!need(s, 4)) return 0;
  uint32_t v = s->current[0] | s->current[1] << 8 | s->current[2] << 16 | static_cast<uint32_t>(s->current[3]) << 24;
  s->current += 4;
  return static_cast<int32_t>(v);
}

inline int32_t read(mceIstream* s, void* dst, int32_t count) {
  if (!need(s, count)) return 0;
  std::memcpy(dst, s->current, static_cast<size_t>(count));
  s->current += count;
  return count;
}

inline int32_t skip(mceIstream* s, int32_t count) {
  if (!need(s, count)) return 0;
  s->current += count;
  return count;
}

inline uint8_t error(mceIstream* s) { return s->error; }

// The caller releases the result with free. Past the end readInt8 gives 0, so text without a
// terminator ends there with the error flag set.
inline char* readText(mceIstream* s) {
  size_t capacity = 40, length = 0;
  char* buffer = static_cast<char*>(std::calloc(capacity, 1));
  if (buffer == nullptr) return nullptr;
  for (;;) {
    char c = static_cast<char>(readInt8(s));
    // Room is made before the store: a text of 40 characters grows the buffer to 80 when its
    // terminator arrives.
    if (length == capacity) {
      char* grown = static_cast<char*>(std::realloc(buffer, capacity + 40));
      if (grown == nullptr) {
        std::free(buffer);
        return nullptr;
      }
      std::memset(grown + capacity, 0, 40);
      buffer = grown;
      capacity += 40;
    }
    buffer[length++] = c;
    if (c == 0) return buffer;
  }
}

inline const mceIstreamOps* istreamOps() {
  static const mceIstreamOps ops = {readInt8, readInt16, readInt32, read, skip, error, readInt32, readText};
  return &ops;
}

inline void initIstream(mceIstream* s, const void* data, size_t size) {
  s->ops = istreamOps();
  s->current = static_cast<const uint8_t*>(data);
  s->end = s->current + size;
  s->error = 0;
}

}  // namespace mcetest
