// Little-endian reading through the engine's input stream, by its operation
// table only (the loader never looks at the stream's pointers). Once the
// stream runs out every read yields 0 and failed() stays true.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/mce/mce_istream.h"

namespace mce {

class StreamReader {
 public:
  explicit StreamReader(mceIstream* stream) : s_(stream) {}

  bool failed() const { return s_->ops->error(s_) != 0; }

  int8_t i8() { return s_->ops->readInt8(s_); }
  uint8_t u8() { return static_cast<uint8_t>(s_->ops->readInt8(s_)); }
  int16_t i16() { return s_->ops->readInt16(s_); }
  uint16_t u16() { return static_cast<uint16_t>(s_->ops->readInt16(s_)); }
  int32_t i32() { return s_->ops->readInt32(s_); }
  uint32_t u32() { return static_cast<uint32_t>(s_->ops->readInt32(s_)); }
  float f32() {
    uint32_t bits = u32();
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
  }
  // False when the bytes were not all there.
  bool bytes(void* destination, int32_t count) {
    if (count <= 0) return !failed();
    return s_->ops->read(s_, destination, count) == count && !failed();
  }
  bool skip(int32_t count) {
    if (count <= 0) return !failed();
    return s_->ops->skip(s_, count) == count && !failed();
  }
  // A zero-terminated text on the heap (release with free), or none.
  char* text() { return s_->ops->readText(s_); }

 private:
  mceIstream* s_;
};

}  // namespace mce
