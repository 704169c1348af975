/*
 * Pins down how the memory-backed reader and writer treat the edges of their block and who frees
 * it. Both move a position through a fixed number of bytes: transfers are cut at the end and seeks
 * are clamped to the block. The memory type given at construction decides ownership, from blocks
 * merely borrowed to reference-counted Memory blocks shared by several buffers.
 */
#include "engine/Memory.h"
#include "engine/files/ByteArrayBufferReader.h"
#include "engine/files/ByteArrayBufferWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

TEST(ByteArrayBuffer, ClassIdsNameTheKind) {
  unsigned char block[4];
  ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, block, 4);
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block, 4);
  // Reader and writer give the same id, so it cannot be used to tell one from the other.
  EXPECT_EQ(reader.getClassID(), 0xFF02);
  EXPECT_EQ(writer.getClassID(), 0xFF02);
}

TEST(ByteArrayBuffer, AFullWriterTakesWhatFitsAndReportsIt) {
  unsigned char block[4] = {0, 0, 0, 0};
  const unsigned char six[6] = {1, 2, 3, 4, 5, 6};
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block, 4);
  EXPECT_EQ(writer.writeBuffer(six, 4), 4);
  EXPECT_TRUE(writer.finish());  // exactly full: nothing was cut
  // Going back to the start lets the same block be overfilled: six bytes are offered, four are
  // taken, and finish turns false.
  writer.seek(IBufferWriter::eSeekSet, 0);
  EXPECT_EQ(writer.writeBuffer(six, 6), 4);
  EXPECT_FALSE(writer.finish());  // two bytes were lost
  // The write size is the current position, not the total of all writes, so it is 4 here and not
  // 8.
  EXPECT_EQ(writer.getWriteSize(), 4);
  EXPECT_EQ(writer.writeBuffer(six, 1), 0);
  EXPECT_EQ(block[3], 4);
  EXPECT_EQ(writer.getOriginPointer(), block);
  EXPECT_EQ(writer.getCurrentPointer(), block + 4);
}

TEST(ByteArrayBuffer, ReaderDeliversWhatIsLeftAndZeroesTheRest) {
  unsigned char block[3] = {0xA1, 0xA2, 0xA3};
  ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, block, 3);
  unsigned char out[5];
  // The 0xCC filling makes it visible that the reader itself clears the part it cannot fill.
  std::memset(out, 0xCC, sizeof out);
  EXPECT_EQ(reader.readBuffer(out, 2), 2);
  // For a reader the size is what is still unread, 3 - 2 = 1, not the size of the block.
  EXPECT_EQ(reader.getBufferSize(), 1);
  std::memset(out, 0xCC, sizeof out);
  // Only one byte is left, so 1 is returned and the other four requested bytes become zero. A
  // caller that ignores the count sees zeros instead of old memory.
  EXPECT_EQ(reader.readBuffer(out, 5), 1);
  const unsigned char expected[5] = {0xA3, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(out, expected, 5), 0);
  EXPECT_EQ(reader.getBufferSize(), 0);
  EXPECT_EQ(reader.getCurrentPointer(), block + 3);
}

TEST(ByteArrayBuffer, SeekMovesInsideTheBlockAndClampsAtItsEdges) {
  struct Case {
    const char* what;
    int startAt;
    int type;
    int offset;
    int result;
    int position;
  };
  // Type 0 moves relative to the position and type 1 from the start. A clamped seek still counts
  // as success: from 2, an offset of -3 would give -1, so the position becomes 0 and the result 0.
  // Any other type returns 1 and leaves the position alone.
  const Case cases[] = {
      {"relative forward", 2, 0, 3, 0, 5},   {"relative back", 6, 0, -4, 0, 2},
      {"absolute", 7, 1, 1, 0, 1},           {"absolute to the end", 0, 1, 8, 0, 8},
      {"past the end", 2, 0, 100, 0, 8},     {"before the start", 2, 0, -3, 0, 0},
      {"absolute negative", 4, 1, -1, 0, 0}, {"absolute past the end", 4, 1, 9, 0, 8},
      {"unknown type", 3, 2, 1, 1, 3},       {"negative type", 3, -1, 1, 1, 3},
  };
  unsigned char block[8] = {};
  for (const Case& c : cases) {
    ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryNotOwned, block, 8);
    ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block, 8);
    reader.seek(IBufferReader::eSeekSet, c.startAt);
    writer.seek(IBufferWriter::eSeekSet, c.startAt);
    // The cast lets the table pass values that the enum does not name, such as 2 and -1.
    EXPECT_EQ(reader.seek(static_cast<IBufferReader::eSeekType>(c.type), c.offset), c.result)
        << c.what;
    EXPECT_EQ(writer.seek(static_cast<IBufferWriter::eSeekType>(c.type), c.offset), c.result)
        << c.what;
    EXPECT_EQ(reader.getCurrentPointer(), block + c.position) << c.what;
    // The same position is seen from both ends: the reader reports the bytes after it, the writer
    // the bytes before it.
    EXPECT_EQ(reader.getBufferSize(), 8 - c.position) << c.what;
    EXPECT_EQ(writer.getCurrentPointer(), block + c.position) << c.what;
    EXPECT_EQ(writer.getWriteSize(), c.position) << c.what;
  }
}

TEST(ByteArrayBuffer, NoBlockOrANegativeSizeHoldsNoBytes) {
  unsigned char block[4] = {1, 2, 3, 4};
  // A negative size counts as 0 even though the block is real, and a null block counts as 0
  // whatever size is claimed.
  ByteArrayBufferReader negative(ByteArrayBufferReader::eMemoryNotOwned, block, -5);
  ByteArrayBufferReader none(ByteArrayBufferReader::eMemoryNotOwned, nullptr, 10);
  unsigned char out[2] = {9, 9};
  EXPECT_EQ(negative.getBufferSize(), 0);
  EXPECT_EQ(negative.readBuffer(out, 2), 0);
  EXPECT_EQ(none.readBuffer(out, 2), 0);
  EXPECT_EQ(none.readBuffer(out, -1), 0);
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, nullptr, 10);
  EXPECT_EQ(writer.writeBuffer(block, 4), 0);
  EXPECT_EQ(writer.getWriteSize(), 0);
}

// The sanitizer's leak and mismatch checks watch these: each owned block must
// be released exactly the way its type says.
TEST(ByteArrayBuffer, OwnedBlocksAreFreedTheWayTheirTypeSays) {
  { ByteArrayBufferReader r(ByteArrayBufferReader::eMemoryMalloc, std::malloc(16), 16); }
  { ByteArrayBufferWriter w(ByteArrayBufferWriter::eMemoryNewArray, new unsigned char[16], 16); }
  { ByteArrayBufferReader r(ByteArrayBufferReader::eMemoryNewArray, new unsigned char[16], 16); }
  { ByteArrayBufferWriter w(ByteArrayBufferWriter::eMemoryMalloc, std::malloc(16), 16); }
  // The sole holder of a Memory block frees it.
  { ByteArrayBufferReader r(ByteArrayBufferReader::eMemoryBlock, Memory::alloc(16), 16); }
}

TEST(ByteArrayBuffer, AMemoryBlockIsHeldWhileBuffersUseItAndFreedByTheLast) {
  void* block = Memory::alloc(8);
  ASSERT_NE(block, nullptr);
  // A fresh block starts with no holders, so this makes the count 1. Each buffer then adds one
  // while it lives, giving 2 with the reader and 3 with the writer.
  Memory::addref(block);  // this test's own hold
  {
    ByteArrayBufferReader reader(ByteArrayBufferReader::eMemoryBlock, block, 8);
    EXPECT_EQ(Memory::getRef(block), 2);
    {
      ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryBlock, block, 8);
      EXPECT_EQ(Memory::getRef(block), 3);
    }
    EXPECT_EQ(Memory::getRef(block), 2);
  }
  // Without the test's own hold the reader would have been the last holder and freed the block on
  // leaving the scope.
  EXPECT_EQ(Memory::getRef(block), 1);
  // The block stays usable; the last holder frees it.
  ByteArrayBufferReader last(ByteArrayBufferReader::eMemoryBlock, block, 8);
  // This must come after the new reader has taken its hold. The count goes from 2 to 1 here, and
  // the reader's destructor drops the last one.
  Memory::release(block);
}

}  // namespace
