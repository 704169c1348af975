/*
 * Checks the byte format that DataOutputStream produces and DataInputStream accepts: big-endian
 * integers, floats as 32-bit fixed point with 16 fraction bits, and strings and files behind a
 * length. Output tests pass a lambda to written() and compare the bytes it hands back. Input tests
 * build an Input over literal bytes and pull values in the order in which they lie there, then ask
 * hasFailed() whether the data was good. One test swaps the memory reader for a real file, and the
 * last one feeds the output side into the input side.
 */
#include "engine/String.h"
#include "engine/files/ByteArrayBufferReader.h"
#include "engine/files/ByteArrayBufferWriter.h"
#include "engine/files/DataInputStream.h"
#include "engine/files/DataOutputStream.h"
#include "engine/files/FileBufferReader.h"
#include "tests/engine/files/FileTestFolders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes through a stream into a 64 KB block and returns the bytes written.
template <typename Write>
Bytes written(Write write) {
  // One block serves all calls: every call starts a new writer at its front, and the result is a
  // copy, so a later call may overwrite the block. Bytes of earlier calls can remain behind the
  // new ones, which is why only getWriteSize() bytes are taken.
  static unsigned char block[65536];
  ByteArrayBufferWriter writer(ByteArrayBufferWriter::eMemoryNotOwned, block, sizeof block);
  DataOutputStream out(&writer);
  write(out);
  return Bytes(block, block + writer.getWriteSize());
}

struct Input {
  // Keeps its own copy of the bytes, so a braced temporary may be passed in. Members are
  // initialized in the order of their declaration: bytes must stay before reader, which takes its
  // address, and reader before in.
  explicit Input(const Bytes& b)
      : bytes(b),
        reader(ByteArrayBufferReader::eMemoryNotOwned, bytes.data(),
               static_cast<int>(bytes.size())),
        in(&reader) {}
  Bytes bytes;
  ByteArrayBufferReader reader;
  DataInputStream in;
};

TEST(DataOutputStream, WritesNumbersMostSignificantByteFirst) {
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeS8(-2); }), (Bytes{0xFE}));
  // -2 is 0xFFFE in two's complement, so the sign fills the high byte, which goes out first.
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeS16(-2); }), (Bytes{0xFF, 0xFE}));
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeS16(0x1234); }), (Bytes{0x12, 0x34}));
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeS32(0x01020304); }), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeS32(-1); }), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(DataOutputStream, WritesFloatsAsFixedPointTruncatedTowardZero) {
  struct Case {
    float value;
    Bytes bytes;
  };
  // The stored integer is value * 65536 with its fraction dropped. -2.75 / 65536 gives -2.75 and
  // then -2, ending in 0xFE; rounding down would give -3 and 0xFD. -1.5 gives -98304, which is
  // 0xFFFE8000.
  const Case cases[] = {
      {2.75f / 65536, {0, 0, 0, 2}},
      {-2.75f / 65536, {0xFF, 0xFF, 0xFF, 0xFE}},
      {-0.5f, {0xFF, 0xFF, 0x80, 0x00}},
      {1.0f, {0x00, 0x01, 0x00, 0x00}},
      {-1.5f, {0xFF, 0xFE, 0x80, 0x00}},
      // Values outside the 32-bit range are held to it; NaN has no value.
      {1e10f, {0x7F, 0xFF, 0xFF, 0xFF}},
      {-1e10f, {0x80, 0x00, 0x00, 0x00}},
      {std::numeric_limits<float>::quiet_NaN(), {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written([&](DataOutputStream& o) { o.writeFloat(c.value); }), c.bytes) << c.value;
  }
}

// A string carries a two-byte length and a file a four-byte one; writeBuffer puts out the bare
// bytes, so its reader must know the count already.
TEST(DataOutputStream, WritesStringsAndFilesWithTheirLength) {
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeString(String("ab")); }),
            (Bytes{0, 2, 'a', 'b'}));
  EXPECT_EQ(written([](DataOutputStream& o) { o.writeString(String()); }), (Bytes{0, 0}));
  const unsigned char data[3] = {7, 8, 9};
  EXPECT_EQ(written([&](DataOutputStream& o) { o.writeFile(data, 3); }),
            (Bytes{0, 0, 0, 3, 7, 8, 9}));
  EXPECT_EQ(written([&](DataOutputStream& o) { o.writeFile(data, 0); }), (Bytes{0, 0, 0, 0}));
  // A null pointer or a negative size is written as a file of length 0 with no content, so the
  // stream stays readable behind it.
  EXPECT_EQ(written([&](DataOutputStream& o) { o.writeFile(nullptr, 5); }), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(written([&](DataOutputStream& o) { o.writeFile(data, -4); }), (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(written([&](DataOutputStream& o) { o.writeBuffer(data, 2); }), (Bytes{7, 8}));
}

TEST(DataOutputStream, ATextTooLongForItsLengthKeepsItsFirst32767Bytes) {
  const std::string longText(40000, 'q');
  const Bytes bytes =
      written([&](DataOutputStream& o) { o.writeString(String(longText.c_str())); });
  // The length is a signed 16-bit number. 40000 would be 0x9C40, which reads back as negative and
  // is refused, so the text is cut at 32767 (0x7FFF) and the stored length matches the bytes that
  // follow.
  ASSERT_EQ(bytes.size(), 2u + 32767u);
  EXPECT_EQ(bytes[0], 0x7F);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(bytes.back(), 'q');
}

TEST(DataInputStream, ReadsNumbersMostSignificantByteFirst) {
  // Splits into FE, FF FE, 80 00, 01 02 03 04 and FF FF 80 00. The last group is -32768, and
  // -32768 / 65536 is -0.5.
  Input input({0xFE, 0xFF, 0xFE, 0x80, 0x00, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0x80, 0x00});
  EXPECT_EQ(input.in.readS8(), -2);
  EXPECT_EQ(input.in.readS16(), -2);
  EXPECT_EQ(input.in.readS16(), -32768);
  EXPECT_EQ(input.in.readS32(), 0x01020304);
  EXPECT_EQ(input.in.readFloat(), -0.5f);
  EXPECT_FALSE(input.in.hasFailed());
}

TEST(DataInputStream, AStringEndsAtItsFirstZeroByteAndConsumesItsWholeLength) {
  // Three strings: length 3 with a, 0, b; length 0; length 1 with z. The b behind the zero is
  // dropped from the text but still consumed, otherwise the next length would start at 0x62.
  Input input({0x00, 0x03, 0x61, 0x00, 0x62, 0x00, 0x00, 0x00, 0x01, 'z'});
  EXPECT_TRUE(input.in.readString() == "a");
  EXPECT_TRUE(input.in.readString() == "");
  EXPECT_TRUE(input.in.readString() == "z");
  EXPECT_EQ(input.reader.getBufferSize(), 0);
  EXPECT_FALSE(input.in.hasFailed());
}

TEST(DataInputStream, RefusesLengthsThatAreNegativeOrLargerThanTheBytesLeft) {
  struct Case {
    const char* what;
    bool file;  // readFile, else readString
    Bytes bytes;
  };
  // Lengths are signed: 0x8000 is -32768 and 0xFFFF is -1. The others are positive but exceed what
  // follows them, such as 5 with four bytes left, or the length field itself is incomplete.
  const Case cases[] = {
      {"negative string length", false, {0x80, 0x00, 'a', 'b'}},
      {"string length -1", false, {0xFF, 0xFF, 'a'}},
      {"string longer than what is left", false, {0x00, 0x05, 'a', 'b', 'c', 'd'}},
      {"string length cut short", false, {0x00}},
      {"negative file length", true, {0xFF, 0xFF, 0xFF, 0xFF, 1, 2}},
      {"file longer than what is left", true, {0x00, 0x00, 0x00, 0x03, 1, 2}},
      // Nothing is allocated for a length the source cannot hold.
      {"file length near 2 GB", true, {0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3}},
      {"file length cut short", true, {0x00, 0x00}},
  };
  for (const Case& c : cases) {
    Input input(c.bytes);
    if (c.file) {
      // Starts at a value no case expects, which shows that a refused read sets the size to 0
      // instead of leaving it alone.
      int size = 99;
      EXPECT_EQ(input.in.readFile(&size), nullptr) << c.what;
      EXPECT_EQ(size, 0) << c.what;
    } else {
      EXPECT_EQ(input.in.readString().length(), 0) << c.what;
    }
    // A refused string looks just like a stored empty one, so hasFailed() is the only way to tell
    // them apart.
    EXPECT_TRUE(input.in.hasFailed()) << c.what;
  }
}

TEST(DataInputStream, ReadsFilesOfTheirStoredLength) {
  Input input({0, 0, 0, 2, 0xAA, 0xBB, 0, 0, 0, 0, 0xCC});
  int size = 0;
  unsigned char* data = input.in.readFile(&size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 2);
  EXPECT_EQ(data[0], 0xAA);
  EXPECT_EQ(data[1], 0xBB);
  // The array belongs to the caller and came from new[].
  delete[] data;
  // Length 0: no array.
  size = 5;
  // Null with size 0 is also what a refused file gives; here the stream has not failed, so the
  // file was simply empty.
  EXPECT_EQ(input.in.readFile(&size), nullptr);
  EXPECT_EQ(size, 0);
  EXPECT_FALSE(input.in.hasFailed());
  // Shows that the empty file used up just its four length bytes. The cast is needed because
  // readS8 yields -52 here, while a plain 0xCC is 204.
  EXPECT_EQ(input.in.readS8(), static_cast<signed char>(0xCC));
}

TEST(DataInputStream, BytesMissingAtTheEndReadAsZerosAndMarkTheStream) {
  Input input({0x12, 0x34});
  // The bytes that exist keep their high places and the missing low ones count as zero: 12 34 00
  // 00.
  EXPECT_EQ(input.in.readS32(), 0x12340000);
  EXPECT_TRUE(input.in.hasFailed());
  EXPECT_EQ(input.in.readS16(), 0);

  Input buffered({5, 6});
  // The array has the four bytes asked for even though two exist, so the caller can index all of
  // it; only hasFailed() tells that half is filler.
  unsigned char* data = buffered.in.readBuffer(4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[0], 5);
  EXPECT_EQ(data[1], 6);
  EXPECT_EQ(data[2], 0);
  EXPECT_EQ(data[3], 0);
  delete[] data;
  EXPECT_TRUE(buffered.in.hasFailed());

  Input into({9});
  unsigned char out[3] = {0xCC, 0xCC, 0xCC};
  // With a caller's buffer the result is the count really delivered, 1 of 3. The 0xCC fill shows
  // that the rest is cleared, not left untouched.
  EXPECT_EQ(into.in.readBuffer(3, out), 1);
  EXPECT_EQ(out[0], 9);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 0);
}

TEST(DataInputStream, AFileReaderRefusesLengthsBeyondTheEndOfTheFile) {
  filetest::FileTestFolders folders;
  const std::string path = folders.saveFolder() + "lengths.bbf";
  // A file of length 2 takes six bytes and the next length four, which leaves the single z for a
  // length of 9.
  ASSERT_TRUE(filetest::writeFile(path, {0, 0, 0, 2, 'x', 'y', 0, 0, 0, 9, 'z'}));
  FileBufferReader reader(std::fopen(path.c_str(), "rb"), false);
  DataInputStream in(&reader);
  int size = 0;
  unsigned char* first = in.readFile(&size);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(size, 2);
  delete[] first;
  EXPECT_EQ(in.readFile(&size), nullptr);  // 9 bytes asked, 1 left
  EXPECT_TRUE(in.hasFailed());
}

TEST(DataStream, ValuesComeBackAsTheyWereWritten) {
  const Bytes bytes = written([](DataOutputStream& o) {
    o.writeS8(-128);
    o.writeS16(-32768);
    // The smallest 32-bit value is written as a difference because 2147483648 does not fit in an
    // int before the minus applies.
    o.writeS32(-2147483647 - 1);
    // 123.25 * 65536 is exactly 8077312, so nothing is truncated and the comparison below can be
    // exact.
    o.writeFloat(123.25f);
    o.writeString(String("\xE7\x8B\xA9\xE3\x82\x8A"));  // UTF-8 kept byte for byte
    const unsigned char blob[2] = {0, 0xFF};
    o.writeFile(blob, 2);
  });
  Input input(bytes);
  EXPECT_EQ(input.in.readS8(), -128);
  EXPECT_EQ(input.in.readS16(), -32768);
  EXPECT_EQ(input.in.readS32(), -2147483647 - 1);
  EXPECT_EQ(input.in.readFloat(), 123.25f);
  EXPECT_TRUE(input.in.readString() == "\xE7\x8B\xA9\xE3\x82\x8A");
  int size = 0;
  unsigned char* blob = input.in.readFile(&size);
  // Has to be a fatal check: blob is indexed next and would be null for a refused file.
  ASSERT_EQ(size, 2);
  EXPECT_EQ(blob[1], 0xFF);
  delete[] blob;
  EXPECT_FALSE(input.in.hasFailed());
  EXPECT_EQ(input.reader.getBufferSize(), 0);
}

}  // namespace
