/*
 * Decodes a table of bytes into an array of integer cells, stored row after row. The bytes open
 * with a column count and a type and width byte for each column; rows of fixed size follow. Both
 * loading constructors put the bytes in m_pData and then call parse, which builds the column
 * tables and the cells. The raw bytes stay held because getString reads text straight from them,
 * while setNumber changes only the decoded cells. release frees everything, for the destructor and
 * for copy.
 */
#include "engine/files/ByteDataControl.h"

#include "engine/Memory.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// The cell table must stay addressable with a 32-bit int index.
constexpr long long kMaxCells = 0x7FFFFFFF / static_cast<long long>(sizeof(int));

// Reads the cell with its highest byte first, so the bytes 01 02 give 258.
int decodeCell(const unsigned char* cell, int width, bool isSigned) {
  // A cell wider than four bytes keeps its last four.
  const int start = width > 4 ? width - 4 : 0;
  uint32_t v = 0;
  for (int i = start; i < width; ++i) v = (v << 8) | cell[i];
  // Sign extension for cells of one to three bytes: the single byte 0xFE is 254, less 256 gives
  // -2. Four bytes need no step, as the cast already yields the sign.
  if (isSigned && width > 0 && width < 4 && (cell[0] & 0x80)) v -= uint32_t(1) << (8 * width);
  return static_cast<int>(v);
}

}  // namespace

ByteDataControl::ByteDataControl() { clearFields(); }

ByteDataControl::ByteDataControl(const unsigned char* bytes, int size) {
  clearFields();
  if (bytes == nullptr || size <= 0) return;
  m_pData = new (std::nothrow) unsigned char[size];
  if (m_pData == nullptr) return;
  std::memcpy(m_pData, bytes, static_cast<std::size_t>(size));
  m_iDataSize = size;
  parse();
}

// Takes over the block: release later hands it to Memory::free, so the caller must not free it as
// well.
ByteDataControl::ByteDataControl(unsigned char* block) {
  clearFields();
  if (block == nullptr) return;
  m_pData = block;
  m_bDataIsMemoryBlock = true;
  const long long size = static_cast<long long>(Memory::getSize(block));
  m_iDataSize = size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(size);
  parse();
}

ByteDataControl::~ByteDataControl() { release(); }

void ByteDataControl::clearFields() {
  m_pData = nullptr;
  m_pColumnTypes = nullptr;
  m_pCells = nullptr;
  m_iRowCount = 0;
  m_iColumnCount = 0;
  m_iRowSize = 0;
  m_pColumnOffsets = nullptr;
  m_iDataStart = 0;
  m_iDataSize = 0;
  m_bDataIsMemoryBlock = false;
}

// Clearing the fields at the end makes a second release harmless, which matters because the
// destructor may follow a release made in copy.
void ByteDataControl::release() {
  if (m_bDataIsMemoryBlock) {
    Memory::free(m_pData);
  } else {
    delete[] m_pData;
  }
  delete[] m_pColumnTypes;
  delete[] m_pCells;
  delete[] m_pColumnOffsets;
  clearFields();
}

void ByteDataControl::parse() {
  if (m_iDataSize < 1) return;
  const int columns = m_pData[0];
  // One count byte plus two bytes for each column: with 3 columns the rows start at byte 7.
  const int dataStart = 1 + 2 * columns;
  // A file shorter than its own column descriptions is no table at all.
  if (m_iDataSize < dataStart) return;

  // The extra element gives the offsets a closing entry, so a column's width is always the next
  // offset less its own.
  m_pColumnTypes = new (std::nothrow) int[columns + 1];
  m_pColumnOffsets = new (std::nothrow) int[columns + 1];
  if (m_pColumnTypes == nullptr || m_pColumnOffsets == nullptr) {
    delete[] m_pColumnTypes;
    delete[] m_pColumnOffsets;
    m_pColumnTypes = nullptr;
    m_pColumnOffsets = nullptr;
    return;
  }
  m_pColumnOffsets[0] = 0;
  // Offsets are running sums of the widths: widths 1, 2 and 4 give 0, 1, 3 and 7, and the last is
  // the row size.
  for (int j = 0; j < columns; ++j) {
    m_pColumnTypes[j] = m_pData[1 + 2 * j];
    m_pColumnOffsets[j + 1] = m_pColumnOffsets[j] + m_pData[2 + 2 * j];
  }
  m_iColumnCount = columns;
  m_iRowSize = m_pColumnOffsets[columns];
  m_iDataStart = dataStart;

  // The division drops an incomplete last row: 20 bytes of rows at 7 bytes each give 2 rows. A row
  // size of 0 gives no rows and avoids dividing by zero.
  int rows = m_iRowSize > 0 ? (m_iDataSize - dataStart) / m_iRowSize : 0;
  if (static_cast<long long>(rows) * columns > kMaxCells) rows = 0;
  if (rows == 0) return;
  // The cells start at zero, so text columns, which the loop below skips, hold 0.
  m_pCells = new (std::nothrow) int[static_cast<std::size_t>(rows) * columns]();
  if (m_pCells == nullptr) return;
  // Set only once the cells exist, because the bounds checks in setNumber and getString rely on
  // this count.
  m_iRowCount = rows;

  for (int r = 0; r < rows; ++r) {
    const unsigned char* row = m_pData + dataStart + static_cast<std::size_t>(r) * m_iRowSize;
    int* cells = m_pCells + static_cast<std::size_t>(r) * columns;
    for (int j = 0; j < columns; ++j) {
      const int type = m_pColumnTypes[j];
      if (type == eColumnText) continue;
      cells[j] = decodeCell(row + m_pColumnOffsets[j],
                            m_pColumnOffsets[j + 1] - m_pColumnOffsets[j], type == eColumnSigned);
    }
  }
}

void ByteDataControl::setNumber(int row, int column, int value) {
  if (row < 0 || row >= m_iRowCount || column < 0 || column >= m_iColumnCount) return;
  m_pCells[row * m_iColumnCount + column] = value;
}

String ByteDataControl::getString(int row, int column) const {
  if (row < 0 || row >= m_iRowCount || column < 0 || column >= m_iColumnCount) return String();
  const int width = m_pColumnOffsets[column + 1] - m_pColumnOffsets[column];
  const char* cell = reinterpret_cast<const char*>(m_pData) + m_iDataStart +
                     static_cast<std::size_t>(row) * m_iRowSize + m_pColumnOffsets[column];
  // Text ends at the first zero byte or fills the whole cell: in a width of 8, two letters and a
  // zero give length 2.
  const void* zero = std::memchr(cell, 0, static_cast<std::size_t>(width));
  const int length =
      zero != nullptr ? static_cast<int>(static_cast<const char*>(zero) - cell) : width;
  return String(cell, 0, length);
}

int ByteDataControl::getColumnType(int column) const {
  if (column < 0 || column >= m_iColumnCount) return 0;
  return m_pColumnTypes[column];
}

int ByteDataControl::getColumnWidth(int column) const {
  if (column < 0 || column >= m_iColumnCount) return 0;
  return m_pColumnOffsets[column + 1] - m_pColumnOffsets[column];
}

void ByteDataControl::copy(const ByteDataControl* other) {
  // This check must come before release, which would otherwise free the very bytes to be copied.
  if (other == this) return;
  release();
  if (other == nullptr || other->m_pData == nullptr) return;
  // The copy lives in a new[] array even when the source held a Memory block; release has reset
  // the flag, so delete[] will free it.
  m_pData = new (std::nothrow) unsigned char[other->m_iDataSize];
  if (m_pData == nullptr) return;
  arraycopy(other->m_pData, 0, m_pData, 0, other->m_iDataSize);
  m_iDataSize = other->m_iDataSize;
  if (other->m_pColumnTypes == nullptr) return;
  // Re-decoding the copied bytes would lose values set with setNumber, so the
  // decoded tables are copied as they are.
  const int columns = other->m_iColumnCount;
  const std::size_t cellCount = static_cast<std::size_t>(other->m_iRowCount) * columns;
  m_pColumnTypes = new (std::nothrow) int[columns + 1];
  m_pColumnOffsets = new (std::nothrow) int[columns + 1];
  m_pCells = cellCount > 0 ? new (std::nothrow) int[cellCount] : nullptr;
  if (m_pColumnTypes == nullptr || m_pColumnOffsets == nullptr ||
      (cellCount > 0 && m_pCells == nullptr)) {
    release();
    return;
  }
  arraycopy(other->m_pColumnTypes, 0, m_pColumnTypes, 0, columns + 1);
  arraycopy(other->m_pColumnOffsets, 0, m_pColumnOffsets, 0, columns + 1);
  if (cellCount > 0) arraycopy(other->m_pCells, 0, m_pCells, 0, static_cast<int>(cellCount));
  m_iRowCount = other->m_iRowCount;
  m_iColumnCount = columns;
  m_iRowSize = other->m_iRowSize;
  m_iDataStart = other->m_iDataStart;
}

void ByteDataControl::arraycopy(const unsigned char* src, int srcPos, unsigned char* dst,
                                int dstPos, int count) {
  if (src == nullptr || dst == nullptr || count <= 0) return;
  std::memmove(dst + dstPos, src + srcPos, static_cast<std::size_t>(count));
}

void ByteDataControl::arraycopy(const int* src, int srcPos, int* dst, int dstPos, int count) {
  if (src == nullptr || dst == nullptr || count <= 0) return;
  std::memmove(dst + dstPos, src + srcPos, static_cast<std::size_t>(count) * sizeof(int));
}
