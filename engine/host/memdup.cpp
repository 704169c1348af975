/*
 * Copies a byte range into a fresh heap block.
 */
#include "engine/host/memdup.h"

#include <cstdlib>
#include <cstring>

void* memdup(const void* source, size_t size) {
  // malloc(0) may return null, which would look like memory running out.
  void* block = std::malloc(size > 0 ? size : 1);
  if (block != nullptr && size > 0) std::memcpy(block, source, size);
  return block;
}
