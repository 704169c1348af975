/*
 * Checks the decoding of binary tables into numbers and text addressed by row and column. A table
 * starts with its column count and a type and width byte for each column; rows of fixed width
 * follow, and their number is worked out from the bytes left. Type 0 columns are signed, cells are
 * big-endian, and lookups outside the table answer zero or empty text. Other tests cover who owns
 * the bytes: a table made from a pointer and size copies them, one made from a Memory block takes
 * the block over.
 */
#include "engine/files/ByteDataControl.h"
#include "engine/Memory.h"
#include "engine/String.h"
#include "engine/files/ResourceFileSystem.h"
#include "engine/files/WholeFile.h"
#include "tests/engine/files/FileTestFolders.h"
#include "tools/fixtures/DatTableFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Builds table bytes from text. The columns line gives a letter and a width for each column, s for
// signed, u for unsigned and t for text, and each further line is one row.
Bytes table(const std::string& description) {
  Bytes bytes;
  std::string error;
  EXPECT_TRUE(buildDatTable(description, &bytes, &error)) << error;
  return bytes;
}

TEST(ByteDataControl, DecodesSignedAndUnsignedColumns) {
  // Two columns: signed of 2 bytes and unsigned of 1. After the 5 header bytes, 6 bytes remain for
  // rows of 3, hence two rows. FF FE is -2 in the signed column, while 80 stays 128 in the
  // unsigned one.
  const Bytes bytes = {0x02, 0x00, 0x02, 0x01, 0x01, 0xFF, 0xFE, 0x07, 0x00, 0x05, 0x80};
  ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(t.m_iColumnCount, 2);
  EXPECT_EQ(t.m_iRowCount, 2);
  EXPECT_EQ(t.getNumber(0, 0), -2);
  EXPECT_EQ(t.getNumber(0, 1), 7);
  EXPECT_EQ(t.getNumber(1, 0), 5);
  EXPECT_EQ(t.getNumber(1, 1), 128);
  EXPECT_EQ(t.getColumnType(0), 0);
  EXPECT_EQ(t.getColumnWidth(0), 2);
  EXPECT_EQ(t.getColumnWidth(1), 1);
}

TEST(ByteDataControl, ExtendsTheSignOfSignedCellsByWidthOnly) {
  struct Case {
    int type;
    Bytes cell;
    int value;
  };
  // A narrow signed cell with its top bit set has 2 to the power of its bit width subtracted: 80
  // 00 00 is 8388608 - 16777216 = -8388608. Types other than 0 skip this step. For wider cells the
  // sign comes from the last four bytes, not from the first byte of the cell.
  const Case cases[] = {
      {0, {0xFF}, -1},
      {1, {0xFF}, 255},
      {0, {0x7F}, 127},
      {0, {0x80, 0x00}, -32768},
      {1, {0x80, 0x00}, 32768},
      {0, {0x80, 0x00, 0x00}, -8388608},
      {3, {0x80, 0x00, 0x00}, 8388608},
      // Four bytes fill the 32 bits: the type no longer matters.
      {0, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {1, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {9, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {1, {0x12, 0x34, 0x56, 0x78}, 0x12345678},
      // Wider cells keep their last four bytes.
      {1, {0xAB, 0x00, 0x00, 0x00, 0x02}, 2},
      {0, {0x80, 0xFF, 0xFF, 0xFF, 0xFE}, -2},
      {0, {0x80, 0x00, 0x00, 0x00, 0x00, 0x05}, 5},
      {0, {}, 0},
  };
  for (const Case& c : cases) {
    // A table of one column and one cell: count 1, the type, the width, then the cell itself.
    Bytes bytes = {0x01, static_cast<uint8_t>(c.type), static_cast<uint8_t>(c.cell.size())};
    bytes.insert(bytes.end(), c.cell.begin(), c.cell.end());
    ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
    // With width 0 a row has no bytes, so no rows can be counted, and the lookup below falls
    // outside the table.
    const int expectedRows = c.cell.empty() ? 0 : 1;
    EXPECT_EQ(t.m_iRowCount, expectedRows) << "type " << c.type << ", width " << c.cell.size();
    EXPECT_EQ(t.getNumber(0, 0), c.value) << "type " << c.type << ", width " << c.cell.size();
  }
}

TEST(ByteDataControl, IgnoresATrailingPartialRow) {
  const Bytes bytes = {0x01, 0x01, 0x03, 0, 0, 1, 0, 0, 2, 0xEE};  // 7 bytes of 3-byte rows
  ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(t.m_iRowCount, 2);
  EXPECT_EQ(t.getNumber(1, 0), 2);
  // The odd byte 0xEE must not turn up as a third row; (10 - 3) / 3 gives 2 rows and one byte
  // over.
  EXPECT_EQ(t.getNumber(2, 0), 0);
}

TEST(ByteDataControl, TextCellsEndAtTheirFirstZeroByteOrTheirWidth) {
  const Bytes bytes = {0x02, 0x02, 0x08, 0x01, 0x01, 'A', 'B', 0x00, 'C', 'D', 'E', 'F',
                       'G',  0x09, 'a',  'b',  'c',  'd', 'e', 'f',  'g', 'h', 0x0A};
  ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_EQ(t.m_iRowCount, 2);
  // What follows the zero byte inside the cell, "CDEFG", is padding and is not shown.
  EXPECT_TRUE(t.getString(0, 0) == "AB");
  // A text that fills its 8 bytes has no closing zero. It must stop at the width, or the 0x0A of
  // the next column would be drawn in.
  EXPECT_TRUE(t.getString(1, 0) == "abcdefgh");
  EXPECT_EQ(t.getString(1, 0).length(), 8);
  EXPECT_EQ(t.getNumber(1, 1), 10);
}

TEST(ByteDataControl, LookupsOutsideTheTableGiveZeroOrTheEmptyText) {
  // A table that was never filled must answer just like one asked outside its range.
  ByteDataControl t;
  const Bytes bytes = table("columns s2 t4\n1 abc\n2 de\n");
  ByteDataControl filled(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_EQ(filled.m_iRowCount, 2);
  // Row and column have to be checked separately. In a flat row-by-row index, {0, 2} would land on
  // row 1, column 0, and {1 << 30, 0} times two columns would overflow an int.
  const int outside[][2] = {{-1, 0}, {0, -1}, {0, 2},  {2, 0},
                            {2, 1},  {-1, 1}, {1, 99}, {1 << 30, 0}};
  for (const auto& cell : outside) {
    EXPECT_EQ(filled.getNumber(cell[0], cell[1]), 0) << cell[0] << "," << cell[1];
    EXPECT_EQ(filled.getString(cell[0], cell[1]).length(), 0) << cell[0] << "," << cell[1];
    EXPECT_EQ(t.getNumber(cell[0], cell[1]), 0);
    EXPECT_EQ(t.getString(cell[0], cell[1]).length(), 0);
  }
  EXPECT_TRUE(filled.getString(1, 1) == "de");
}

TEST(ByteDataControl, AFileShorterThanItsOwnHeaderIsAnEmptyTable) {
  // A header needs 1 + 2 * columns bytes: 3 columns need 7 and 2 columns need 5, so the four-byte
  // cases are both too short. The column count is then reported as 0, not as the file's first
  // byte.
  const Bytes cases[] = {{}, {0x03}, {0x03, 0x00, 0x01, 0x00}, {0x02, 0x00, 0x01, 0x00}};
  for (const Bytes& bytes : cases) {
    ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(t.m_iRowCount, 0) << bytes.size();
    EXPECT_EQ(t.m_iColumnCount, 0) << bytes.size();
    EXPECT_EQ(t.getNumber(0, 0), 0);
    EXPECT_EQ(t.getString(0, 0).length(), 0);
  }
  ByteDataControl none(nullptr, 10);
  EXPECT_EQ(none.m_iRowCount, 0);
}

TEST(ByteDataControl, ColumnsWithoutWidthGiveNoRows) {
  const Bytes bytes = {0x02, 0x00, 0x00, 0x01, 0x00, 0x05, 0x06};
  // The row width adds up to 0, so the two trailing bytes must not lead to a division by it. The
  // header was complete, so the column count stays 2.
  ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(t.m_iColumnCount, 2);
  EXPECT_EQ(t.m_iRowCount, 0);
}

TEST(ByteDataControl, SetNumberChangesTheDecodedCellOnlyInsideTheTable) {
  const Bytes bytes = table("columns u1 u1\n1 2\n3 4\n");
  ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
  // The value is kept as a decoded integer, so 1000 survives in a column that is one byte wide in
  // the file.
  t.setNumber(1, 0, 1000);
  t.setNumber(2, 0, 5);
  t.setNumber(-1, 0, 5);
  // Column 2 of row 0 would be row 1, column 0 in a flat index, so the 1000 checked below also
  // shows that this call changed nothing.
  t.setNumber(0, 2, 5);
  EXPECT_EQ(t.getNumber(1, 0), 1000);
  EXPECT_EQ(t.getNumber(0, 0), 1);
  EXPECT_EQ(t.getNumber(0, 1), 2);
  EXPECT_EQ(t.getNumber(1, 1), 4);
}

TEST(ByteDataControl, KeepsItsOwnCopyOfTheBytes) {
  Bytes bytes = table("columns t4 s1\nabcd -3\n");
  ByteDataControl t(bytes.data(), static_cast<int>(bytes.size()));
  // The source is overwritten and then given back, so either a stale pointer or a late decode
  // would show in the text and number below.
  std::fill(bytes.begin(), bytes.end(), 0);
  bytes.clear();
  bytes.shrink_to_fit();
  EXPECT_TRUE(t.getString(0, 0) == "abcd");
  EXPECT_EQ(t.getNumber(0, 1), -3);
}

TEST(ByteDataControl, CopyIsDeepAndKeepsChangedCells) {
  const Bytes bytes = table("columns s2 t3\n-7 xy\n8 z\n");
  ByteDataControl* source = new ByteDataControl(bytes.data(), static_cast<int>(bytes.size()));
  source->setNumber(1, 0, 42);
  ByteDataControl copy;
  copy.copy(source);
  // Deleting the source first makes the checks below depend on the copy's own cells and text. The
  // 42 shows that changed values are copied, not decoded again from the bytes.
  delete source;
  EXPECT_EQ(copy.m_iRowCount, 2);
  EXPECT_EQ(copy.m_iColumnCount, 2);
  EXPECT_EQ(copy.getNumber(0, 0), -7);
  EXPECT_EQ(copy.getNumber(1, 0), 42);
  EXPECT_TRUE(copy.getString(0, 1) == "xy");
  // After release the object is an empty table that can still be asked.
  copy.release();
  EXPECT_EQ(copy.m_iRowCount, 0);
  EXPECT_EQ(copy.getNumber(0, 0), 0);
}

TEST(ByteDataControl, ParsesAMemoryBlockInPlaceAndFreesIt) {
  const Bytes bytes = table("columns u2\n0x0102\n0x0304\n");
  unsigned char* block =
      static_cast<unsigned char*>(Memory::alloc(static_cast<unsigned>(bytes.size())));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, bytes.data(), bytes.size());
  // No size is passed, so it has to come from the Memory block: 7 bytes less 3 of header give two
  // rows of 2. The test does not release the block, since the table takes it over.
  ByteDataControl t(block);
  EXPECT_EQ(t.m_iRowCount, 2);
  EXPECT_EQ(t.getNumber(0, 0), 0x0102);
  EXPECT_EQ(t.getNumber(1, 0), 0x0304);
}

TEST(ByteDataControl, ArraycopyCopiesBytesAndIntegers) {
  const unsigned char src[4] = {1, 2, 3, 4};
  unsigned char dst[5] = {0, 0, 0, 0, 0};
  ByteDataControl::arraycopy(src, 1, dst, 2, 3);
  EXPECT_EQ(dst[1], 0);
  EXPECT_EQ(dst[2], 2);
  EXPECT_EQ(dst[4], 4);
  const int isrc[3] = {-1, -2, -3};
  int idst[3] = {0, 0, 0};
  // The count is in elements, not bytes: two integers go to indexes 1 and 2. Two bytes would have
  // left idst[2] at 0.
  ByteDataControl::arraycopy(isrc, 0, idst, 1, 2);
  EXPECT_EQ(idst[0], 0);
  EXPECT_EQ(idst[2], -2);
}

TEST(ByteDataControl, ATableFileIsReadWholeUnscrambledFromTheResourceFolder) {
  filetest::FileTestFolders folders;
  Bytes file;
  std::string error;
  // Long enough that the scrambling wraps past byte 255.
  std::string description = "columns s2 u1 t6\n";
  for (int r = 0; r < 40; ++r) {
    description += std::to_string(r * 100 - 1000) + " " + std::to_string(r) + " \"row" +
                   std::to_string(r) + "\"\n";
  }
  description += "9999 0 end\n";
  ASSERT_TRUE(buildDatFile(description, &file, &error)) << error;
  // The header takes 7 bytes and each of the 41 rows 2 + 1 + 6 = 9, which makes 376.
  ASSERT_GT(file.size(), 256u);
  ASSERT_TRUE(
      filetest::writeFile(folders.resourceFolder() + "skarnh/script/player/score.dat", file));

  ResourceFileSystem files;
  int size = 0;
  unsigned char* bytes = readWholeFile(&files, "skarnh/script/player/score.dat", &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(size, static_cast<int>(file.size()));
  ByteDataControl t(bytes, size);
  // The array belongs to the caller and was made with new[]. It can go before the cells are read
  // because the table copied it.
  delete[] bytes;
  ASSERT_EQ(t.m_iRowCount, 41);
  for (int r = 0; r < 40; ++r) {
    EXPECT_EQ(t.getNumber(r, 0), r * 100 - 1000) << r;
    EXPECT_EQ(t.getNumber(r, 1), r) << r;
    EXPECT_TRUE(t.getString(r, 2) == ("row" + std::to_string(r)).c_str()) << r;
  }
  // The last row lies well past byte 255, so it comes out right only if the unscrambling wraps as
  // the scrambling did.
  EXPECT_EQ(t.getNumber(40, 0), 9999);
}

}  // namespace
