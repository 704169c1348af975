#pragma once

#include "engine/String.h"

// A ".dat" table: a column count, a type and a width per column, then
// fixed-width rows to the end of the file. Number cells are decoded once when
// the table is built, so a lookup is one array access; text cells are cut out
// of the kept bytes when asked for.
//
// Column types: 0 signed integer, 2 text, any other value unsigned integer.
// Number cells are big-endian and 1 to 4 bytes wide (a wider one keeps its
// last four bytes). The table gives no meaning to any value; lookups outside
// it give 0 or the empty text and writes outside it are ignored.
class ByteDataControl {
 public:
  enum eColumnType {
    eColumnSigned = 0,
    eColumnText = 2,
  };

  // An empty table.
  ByteDataControl();
  // Parses a copy of size bytes (a whole file image); the caller keeps its
  // buffer. No bytes give an empty table, and so does a file shorter than its
  // own column descriptions.
  ByteDataControl(const unsigned char* bytes, int size);
  // Takes over a Memory block (freed with the table) and parses it in place;
  // its size comes from the block's header.
  explicit ByteDataControl(unsigned char* block);
  ~ByteDataControl();

  ByteDataControl(const ByteDataControl&) = delete;
  ByteDataControl& operator=(const ByteDataControl&) = delete;

  int getNumber(int row, int column) const {
    if (row < 0 || row >= m_iRowCount || column < 0 || column >= m_iColumnCount) return 0;
    return m_pCells[row * m_iColumnCount + column];
  }
  // Overwrites the decoded number (the file's bytes stay as they were).
  void setNumber(int row, int column, int value);
  // The bytes of the cell up to its first zero byte or its end.
  String getString(int row, int column) const;

  int getRowCount() const { return m_iRowCount; }
  int getColumnCount() const { return m_iColumnCount; }
  // The type and the width in bytes of a column (0 outside the table).
  int getColumnType(int column) const;
  int getColumnWidth(int column) const;

  // Frees everything; the table is then empty.
  void release();
  // Makes this table a deep copy of another.
  void copy(const ByteDataControl* other);

  static void arraycopy(const unsigned char* src, int srcPos, unsigned char* dst, int dstPos,
                        int count);
  static void arraycopy(const int* src, int srcPos, int* dst, int dstPos, int count);

 private:
  void clearFields();
  // Decodes m_pData (m_iDataSize bytes) into the column tables and cells.
  void parse();

  unsigned char* m_pData;
  int* m_pColumnTypes;
  int* m_pCells;

 public:
  // Read directly by the users of the tables.
  int m_iRowCount;
  int m_iColumnCount;

 private:
  int m_iRowSize;
  int* m_pColumnOffsets;  // m_iColumnCount + 1 entries; the last is the row size
  int m_iDataStart;       // where the first row begins
  int m_iDataSize;        // bytes in m_pData
  bool m_bDataIsMemoryBlock;
};
