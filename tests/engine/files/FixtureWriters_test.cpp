// The fixture writers are how every file test builds its files, so their
// output is checked here against bytes worked out by hand.
#include "tools/fixtures/BundleFixture.h"
#include "tools/fixtures/DatTableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(FixtureWriters, TablesAreWrittenColumnsFirstThenRowsBigEndian) {
  Bytes bytes;
  std::string error;
  ASSERT_TRUE(buildDatTable("# two columns\ncolumns s2 u1\n-2 7\n5 0x80\n", &bytes, &error))
      << error;
  // 02 is the column count, then each column gives a type and a width: 00 02 for s2, 01 01 for u1.
  // The rows follow without separators: FF FE 07, then 00 05 80.
  EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0x02, 0x01, 0x01, 0xFF, 0xFE, 0x07, 0x00, 0x05, 0x80}));
  ASSERT_TRUE(buildDatTable("columns t4 9:1\n\"a\\x01\" 3\nraw 01 02*2\n", &bytes, &error))
      << error;
  // 9:1 puts type 9 and width 1 into the header as given. The text is padded with zeros to its
  // four bytes, and the raw line adds 01 02 02, which need not fill a five-byte row.
  EXPECT_EQ(bytes, (Bytes{0x02, 0x02, 0x04, 0x09, 0x01, 'a', 0x01, 0, 0, 3, 0x01, 0x02, 0x02}));
}

TEST(FixtureWriters, TableFilesAreScrambledByPosition) {
  Bytes bytes;
  std::string error;
  ASSERT_TRUE(buildDatFile("columns u1\n0\n0\n", &bytes, &error)) << error;
  // The plain table is 01 01 01 00 00. Each byte is XORed with its offset in the file, header
  // included.
  EXPECT_EQ(bytes, (Bytes{0x01 ^ 0, 0x01 ^ 1, 0x01 ^ 2, 0x00 ^ 3, 0x00 ^ 4}));
}

TEST(FixtureWriters, TableDescriptionsWithMistakesAreRefusedWithTheLine) {
  const char* bad[] = {
      "1 2\n",              // rows before columns
      "columns s1\n256\n",  // does not fit in a byte
      "columns s1\n-129\n",
      "columns u1 u1\n1\n",  // too few values
      "columns t2\nabc\n",   // text too long
      "columns x4\n",        // unknown type
      "columns s1\n\"unterminated\n",
      "columns s1\nraw 1\n",
  };
  for (const char* description : bad) {
    Bytes bytes;
    std::string error;
    EXPECT_FALSE(buildDatTable(description, &bytes, &error)) << description;
    EXPECT_NE(error.find("line"), std::string::npos) << description << ": " << error;
  }
}

TEST(FixtureWriters, BundlesAreWrittenInTheSaveFormat) {
  Bytes bytes;
  std::string error;
  ASSERT_TRUE(buildBundleFile(
      "int a 1\nfloat f 1.5\nstring \"s k\" hi\narray r 0a*2\ntype 9 t -1\n", &bytes, &error))
      << error;
  // An entry count, then for each entry a name behind a two-byte length, a four-byte type and the
  // value. The int and the float both have type 0, so the type does not tell them apart; 1.5 is
  // stored as its IEEE bits 3F C0 00 00, not as fixed point. The string has type 2 and a two-byte
  // length, the array type 1 and a four-byte length.
  const Bytes expected = {
      0x00, 0x05, 0x00, 0x01, 'a',  0,    0,    0,   0,    0,    0,    0,    1,    0x00, 0x01, 'f',
      0,    0,    0,    0,    0x3F, 0xC0, 0,    0,   0x00, 0x03, 's',  ' ',  'k',  0,    0,    0,
      2,    0x00, 0x02, 'h',  'i',  0x00, 0x01, 'r', 0,    0,    0,    1,    0,    0,    0,    2,
      0x0A, 0x0A, 0x00, 0x01, 't',  0,    0,    0,   9,    0xFF, 0xFF, 0xFF, 0xFF,
  };
  EXPECT_EQ(bytes, expected);
  // The count can be forced to a value that does not match the entries, and loose bytes are read
  // as hex, which lets tests build broken files.
  ASSERT_TRUE(buildBundleFile("count -1\nbytes 12\n", &bytes, &error)) << error;
  EXPECT_EQ(bytes, (Bytes{0xFF, 0xFF, 0x12}));
  EXPECT_FALSE(buildBundleFile("int a\n", &bytes, &error));
  EXPECT_FALSE(buildBundleFile("number a 1\n", &bytes, &error));
  // 4294967296 is 2^32, one more than 32 bits can hold.
  EXPECT_FALSE(buildBundleFile("int a 4294967296\n", &bytes, &error));
}

}  // namespace
