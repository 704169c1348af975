#include "engine/files/MemIstream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Stream {
  explicit Stream(const std::vector<uint8_t>& bytes) : data(bytes) {
    MemIstream_initialize(&s, data.data(), static_cast<int32_t>(data.size()));
  }
  std::vector<uint8_t> data;
  mceIstream s;
  const mceIstreamOps& ops() const { return *s.ops; }
  std::size_t position() const { return static_cast<std::size_t>(s.current - data.data()); }
};

TEST(MemIstream, InitializeFillsTheRecordOverTheCallersBytes) {
  const uint8_t bytes[5] = {1, 2, 3, 4, 5};
  mceIstream a;
  mceIstream b;
  std::memset(&a, 0xCD, sizeof a);
  MemIstream_initialize(&a, bytes, 5);
  MemIstream_initialize(&b, bytes + 1, 2);
  EXPECT_EQ(a.current, bytes);
  EXPECT_EQ(a.end, bytes + 5);
  EXPECT_EQ(a.error, 0);
  // One operation table shared by every stream.
  ASSERT_NE(a.ops, nullptr);
  EXPECT_EQ(a.ops, b.ops);
  EXPECT_EQ(b.end, bytes + 3);
}

TEST(MemIstream, ReadsLittleEndianValuesInSlotOrder) {
  Stream st({0xFF, 0x02, 0x01, 0xFF, 0xFE, 0x04, 0x03, 0x02, 0x01, 0x78, 0x56, 0x34, 0x12, 0xAA,
             0xBB, 0xCC, 0xDD});
  EXPECT_EQ(st.ops().readInt8(&st.s), -1);                // slot 0: FF
  EXPECT_EQ(st.ops().readInt16(&st.s), 0x0102);           // slot 1: 02 01
  EXPECT_EQ(st.ops().readInt16(&st.s), -257);             // FF FE -> 0xFEFF
  EXPECT_EQ(st.ops().readInt32(&st.s), 0x01020304);       // slot 2: 04 03 02 01
  EXPECT_EQ(st.ops().readInt32Again(&st.s), 0x12345678);  // slot 6: as slot 2
  EXPECT_EQ(st.ops().skip(&st.s, 2), 2);                  // slot 4: AA BB
  uint8_t out[2] = {0, 0};
  EXPECT_EQ(st.ops().read(&st.s, out, 2), 2);  // slot 3: CC DD
  EXPECT_EQ(out[0], 0xCC);
  EXPECT_EQ(out[1], 0xDD);
  EXPECT_EQ(st.ops().error(&st.s), 0);  // slot 5
  EXPECT_EQ(st.position(), st.data.size());
}

TEST(MemIstream, AReadThatLacksBytesSetsTheFlagAndEveryLaterReadYieldsZero) {
  Stream st({0x11, 0x22, 0x33});
  EXPECT_EQ(st.ops().readInt32(&st.s), 0);
  EXPECT_EQ(st.ops().error(&st.s), 1);
  EXPECT_EQ(st.position(), 0u);
  // Bytes are left, but the stream stays in error.
  EXPECT_EQ(st.ops().readInt8(&st.s), 0);
  EXPECT_EQ(st.ops().readInt16(&st.s), 0);
  EXPECT_EQ(st.ops().skip(&st.s, 1), 0);
  EXPECT_EQ(st.position(), 0u);
}

TEST(MemIstream, CopyingOrSkippingTooManyBytesMovesNothing) {
  struct Case {
    const char* what;
    bool copy;
    int32_t count;
  };
  const Case cases[] = {{"copy past the end", true, 4},
                        {"skip past the end", false, 4},
                        {"negative copy", true, -1},
                        {"negative skip", false, -1}};
  for (const Case& c : cases) {
    Stream st({1, 2, 3});
    uint8_t out[4] = {9, 9, 9, 9};
    const int32_t got = c.copy ? st.ops().read(&st.s, out, c.count) : st.ops().skip(&st.s, c.count);
    EXPECT_EQ(got, 0) << c.what;
    EXPECT_EQ(st.ops().error(&st.s), 1) << c.what;
    EXPECT_EQ(st.position(), 0u) << c.what;
    EXPECT_EQ(out[0], 9) << c.what;
  }
  // Exactly the bytes left is fine, and so is a count of 0 at the end.
  Stream st({1, 2, 3});
  uint8_t out[3];
  EXPECT_EQ(st.ops().read(&st.s, out, 3), 3);
  EXPECT_EQ(st.ops().read(&st.s, out, 0), 0);
  EXPECT_EQ(st.ops().error(&st.s), 0);
}

TEST(MemIstream, ReadsZeroTerminatedTextsOfEveryLengthAroundTheGrowthSteps) {
  // The buffer starts at 40 bytes and grows by 40: a text of 39 characters
  // fills it exactly with its zero, 40 needs one growth, 45 one, 80 two.
  for (int length : {0, 1, 38, 39, 40, 41, 45, 79, 80, 81, 200}) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < length; ++i) bytes.push_back(static_cast<uint8_t>('a' + i % 26));
    bytes.push_back(0);
    bytes.push_back('Z');  // the next read starts here
    Stream st(bytes);
    char* text = st.ops().readText(&st.s);
    ASSERT_NE(text, nullptr) << length;
    EXPECT_EQ(std::string(text), std::string(bytes.begin(), bytes.begin() + length)) << length;
    std::free(text);
    EXPECT_EQ(st.ops().error(&st.s), 0) << length;
    EXPECT_EQ(st.ops().readInt8(&st.s), 'Z') << length;
  }
}

TEST(MemIstream, TextRunningIntoTheEndStopsThereAndSetsTheFlag) {
  Stream st({'a', 'b', 'c'});
  char* text = st.ops().readText(&st.s);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "abc");
  std::free(text);
  EXPECT_EQ(st.ops().error(&st.s), 1);
  // In error, a text read is empty (still a buffer to free).
  char* empty = st.ops().readText(&st.s);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
  std::free(empty);
}

TEST(MemIstream, AStreamWithoutBytesFailsItsFirstRead) {
  mceIstream s;
  MemIstream_initialize(&s, nullptr, 16);
  EXPECT_EQ(s.current, s.end);
  EXPECT_EQ(s.ops->readInt8(&s), 0);
  EXPECT_EQ(s.ops->error(&s), 1);
  const uint8_t byte = 7;
  MemIstream_initialize(&s, &byte, -3);
  EXPECT_EQ(s.current, s.end);
}

}  // namespace
