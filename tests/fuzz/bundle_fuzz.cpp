// Save files come from the device's storage and may be cut short or damaged:
// reading one must never touch memory outside its buffers, and whatever was
// read must save and read back to the very same bytes.
#include "engine/files/Bundle.h"
#include "engine/files/ByteArrayBufferReader.h"
#include "engine/files/ByteArrayBufferWriter.h"
#include "engine/files/FileBufferReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A Bundle read from n bytes serialises to at most n + 2 bytes: every entry
// written back was read whole, and nothing grows on the way.
std::vector<unsigned char> serialized(Bundle& bundle, size_t inputSize) {
  std::vector<unsigned char> block(inputSize + 3);
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block.data(),
                               static_cast<int>(block.size()));
  bundle.serialize(&writer);
  if (writer.getWriteSize() > static_cast<int>(inputSize) + 2) __builtin_trap();
  block.resize(static_cast<size_t>(writer.getWriteSize()));
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 18)) return 0;
  std::vector<unsigned char> input(data, data + size);

  Bundle first;
  ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, input.data(),
                               static_cast<int>(size));
  first.deserialize(&reader);
  const std::vector<unsigned char> once = serialized(first, size);

  Bundle second;
  ByteArrayBufferReader again(ByteArrayBufferReader::eMemoryNotOwned,
                              const_cast<unsigned char*>(once.data()),
                              static_cast<int>(once.size()));
  second.deserialize(&again);
  if (serialized(second, once.size()) != once) __builtin_trap();

  // The same bytes through a file reader, which knows only the file's size.
  if (size > 0) {
    FILE* file = fmemopen(input.data(), size, "rb");
    if (file != nullptr) {
      FileBufferReader fileReader(file, false);
      Bundle fromFile;
      fromFile.deserialize(&fileReader);
      if (serialized(fromFile, size) != once) __builtin_trap();
    }
  }
  return 0;
}
