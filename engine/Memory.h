#pragma once

#include <cstdint>

// Raw heap blocks that carry their data size and a reference count in a
// header in front of the data. Callers hold the data pointer; the static
// operations find the header from it. A pointer that is not a block's data
// pointer is recognised as such and never read through.
//
// A data pointer advanced by one 32-bit word (a block whose first word is a
// prefix the reader has stepped over) is still recognised: the first time
// it is seen the block's size is lowered by 4 so that it describes the
// shorter data, once.
class Memory {
 public:
  struct Header {
    uint32_t size;     // of the data, in bytes
    int32_t refCount;  // 0 after alloc
    uint32_t flags;    // bit 0: the size was lowered for an advanced pointer
  };

  // size zero-filled bytes in a new block, count 0; null when out of memory.
  static void* alloc(unsigned int size);
  // The block's data size, or 0 for a pointer that is no block.
  static unsigned int getSize(void* p);
  static void addref(void* p);
  // The count after the decrement (0 for a pointer that is no block).
  static int release(void* p);
  static int getRef(void* p);
  // Frees the whole block; any other non-null pointer is freed as a plain
  // malloc allocation. Null is ignored.
  static void free(void* p);
  // The header of the block p belongs to, or null when p is no block.
  static Header* seekHeader(void* p);

  static constexpr uint32_t kAdvancedFlag = 1u;
};
