// The 3D engine library reads every model through this stream with whatever
// sequence of calls the file's contents lead it to: no sequence may read
// outside the data. The first bytes of the input choose the calls, the rest
// is the data.
#include "engine/files/MemIstream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const size_t opCount = data[0] % 32;
  if (size < 1 + opCount) return 0;
  const uint8_t* ops = data + 1;
  // The data gets its own allocation so that any read past it is caught.
  std::vector<uint8_t> bytes(data + 1 + opCount, data + size);
  mceIstream s;
  MemIstream_initialize(&s, bytes.data(), static_cast<int32_t>(bytes.size()));
  const uint8_t* const end = s.end;
  uint8_t sink[256];
  for (size_t i = 0; i < opCount; ++i) {
    const uint8_t op = ops[i];
    const int32_t count =
        static_cast<int32_t>(op >> 3) * 9 - 8;  // -8 to 271: some too many, some negative
    switch (op & 7) {
      case 0:
        s.ops->readInt8(&s);
        break;
      case 1:
        s.ops->readInt16(&s);
        break;
      case 2:
        s.ops->readInt32(&s);
        break;
      case 3:
        s.ops->read(&s, sink, count < 256 ? count : 256);
        break;
      case 4:
        s.ops->skip(&s, count);
        break;
      case 5:
        s.ops->error(&s);
        break;
      case 6:
        s.ops->readInt32Again(&s);
        break;
      case 7: {
        char* text = s.ops->readText(&s);
        if (text == nullptr) __builtin_trap();
        std::free(text);
        break;
      }
    }
    if (s.current > end || s.end != end) __builtin_trap();
  }
  return 0;
}
