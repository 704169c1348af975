/*
 * Checks the header that Memory keeps for each block, holding its size and flags, and the
 * reference count kept with the block. The calls take a data pointer and find the header from it;
 * a pointer four bytes further on is also accepted, while others count as no block and give null
 * or 0. Blocks are freed explicitly, whatever their count.
 */
#include "engine/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

TEST(Memory, AllocGivesZeroedDataWithItsSize) {
  unsigned char* data = static_cast<unsigned char*>(Memory::alloc(64));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % alignof(std::max_align_t), 0u);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(data[i], 0) << i;
  EXPECT_EQ(Memory::getSize(data), 64u);
  EXPECT_EQ(Memory::getRef(data), 0);
  Memory::Header* header = Memory::seekHeader(data);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->size, 64u);
  EXPECT_EQ(header->flags, 0u);
  Memory::free(data);

  void* empty = Memory::alloc(0);
  // A request for no bytes still gives a real block with a header, which has to be freed.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Memory::getSize(empty), 0u);
  Memory::free(empty);
}

// A new block starts at 0 and release returns the count that is left. Reaching 0 does not free the
// block: it can still be queried, and free is a separate call.
TEST(Memory, ReferenceCounting) {
  void* data = Memory::alloc(8);
  Memory::addref(data);
  Memory::addref(data);
  EXPECT_EQ(Memory::getRef(data), 2);
  EXPECT_EQ(Memory::release(data), 1);
  EXPECT_EQ(Memory::release(data), 0);
  EXPECT_EQ(Memory::getRef(data), 0);
  Memory::free(data);
}

TEST(Memory, PointerAdvancedByOneWordLowersTheSizeOnce) {
  unsigned char* data = static_cast<unsigned char*>(Memory::alloc(20));
  unsigned char* advanced = data + 4;
  Memory::Header* header = Memory::seekHeader(advanced);
  ASSERT_EQ(header, Memory::seekHeader(data));
  // The first look through the advanced pointer takes the skipped word off the size, 20 - 4 = 16,
  // and sets the flag. The flag keeps later looks from subtracting again, which would give 12.
  EXPECT_EQ(header->size, 16u);
  EXPECT_EQ(header->flags & Memory::kAdvancedFlag, Memory::kAdvancedFlag);
  // Seen again: nothing changes.
  EXPECT_EQ(Memory::getSize(advanced), 16u);
  EXPECT_EQ(Memory::getSize(data), 16u);
  Memory::addref(advanced);
  EXPECT_EQ(Memory::getRef(data), 1);
  EXPECT_EQ(Memory::release(advanced), 0);
  // Freeing through the advanced pointer frees the whole block (the leak
  // checker of the sanitizer build would report anything left).
  Memory::free(advanced);
}

TEST(Memory, OtherPointersAreNoBlocks) {
  unsigned char onStack[32] = {};
  unsigned char* plain = static_cast<unsigned char*>(std::malloc(32));
  unsigned char* block = static_cast<unsigned char*>(Memory::alloc(32));
  // Covers stack memory, a plain malloc block, and places in or just before a real block that are
  // neither its start nor four bytes in.
  void* notBlocks[] = {onStack,   onStack + 4, onStack + 31, plain,
                       plain + 4, block + 8,   block - 4,    block + 1};
  for (void* p : notBlocks) {
    EXPECT_EQ(Memory::seekHeader(p), nullptr);
    EXPECT_EQ(Memory::getSize(p), 0u);
    EXPECT_EQ(Memory::getRef(p), 0);
    EXPECT_EQ(Memory::release(p), 0);
    // Must write nothing: the zero bytes on the stack and the block's count of 0 are checked after
    // the loop.
    Memory::addref(p);
  }
  for (unsigned char byte : onStack) ASSERT_EQ(byte, 0);
  EXPECT_EQ(Memory::getRef(block), 0);
  EXPECT_EQ(Memory::seekHeader(nullptr), nullptr);
  Memory::free(nullptr);
  Memory::free(plain);  // a plain allocation is freed as one
  Memory::free(block);
  // A freed block is no longer recognised.
  EXPECT_EQ(Memory::seekHeader(block), nullptr);
}

TEST(Memory, TinyBlockHasNoAdvancedPointer) {
  // With fewer than four data bytes there is no word to step over.
  void* data = Memory::alloc(2);
  EXPECT_EQ(Memory::seekHeader(static_cast<unsigned char*>(data) + 4), nullptr);
  EXPECT_EQ(Memory::getSize(data), 2u);
  Memory::free(data);
}
