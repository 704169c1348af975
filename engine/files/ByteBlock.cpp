/*
 * Holds the ownership and seek rules for the byte-array reader and writer. Each take needs one
 * matching giveBack.
 */
#include "engine/files/ByteBlock.h"

#include "engine/Memory.h"

#include <cstdlib>

namespace ByteBlock {

void take(int memoryType, void* block) {
  if (block != nullptr && memoryType == 1) Memory::addref(block);
}

void giveBack(int memoryType, void* block) {
  if (block == nullptr) return;
  switch (memoryType) {
    case 1:
      // Only the last holder frees the block; a count still above zero means that another buffer
      // uses it.
      if (Memory::release(block) <= 0) Memory::free(block);
      break;
    case 2:
      std::free(block);
      break;
    case 3:
      delete[] static_cast<unsigned char*>(block);
      break;
    default:
      break;
  }
}

int seekPosition(bool fromCurrent, int current, int offset, int total) {
  // The sum is made in 64 bits, since position 100 plus offset 2147483647 would overflow an int
  // before the clamping.
  const long long position = (fromCurrent ? static_cast<long long>(current) : 0LL) + offset;
  if (position < 0) return 0;
  if (position > total) return total;
  return static_cast<int>(position);
}

void seek(bool fromCurrent, int offset, unsigned char* origin, int total, unsigned char** current,
          int* remaining) {
  const int position =
      seekPosition(fromCurrent, static_cast<int>(*current - origin), offset, total);
  *current = origin + position;
  *remaining = total - position;
}

}  // namespace ByteBlock
