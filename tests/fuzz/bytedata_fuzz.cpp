// Tables are resource files: a damaged one must give a table whose every
// lookup stays inside it.
#include "engine/String.h"
#include "engine/files/ByteDataControl.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > (1 << 20)) return 0;
  ByteDataControl table(data, static_cast<int>(size));
  const int rows = table.m_iRowCount;
  const int columns = table.m_iColumnCount;
  if (rows < 0 || columns < 0 || columns > 255) __builtin_trap();
  long long checksum = 0;
  // Every cell, and one step outside the table on each side.
  const int lastRow = rows < 64 ? rows : 64;
  for (int r = -1; r <= lastRow; ++r) {
    for (int c = -1; c <= columns; ++c) {
      checksum += table.getNumber(r, c);
      const String text = table.getString(r, c);
      checksum += text.length();
      if (text.length() > table.getColumnWidth(c)) __builtin_trap();
    }
  }
  table.setNumber(rows, 0, 1);
  table.setNumber(0, columns, 1);
  if (table.getNumber(rows, 0) != 0 || table.getNumber(-1, 0) != 0) __builtin_trap();

  ByteDataControl copy;
  copy.copy(&table);
  if (copy.m_iRowCount != rows || copy.m_iColumnCount != columns) __builtin_trap();
  if (rows > 0 && columns > 0 &&
      copy.getNumber(rows - 1, columns - 1) != table.getNumber(rows - 1, columns - 1)) {
    __builtin_trap();
  }
  return checksum == 0x7FFFFFFFFFFFFFFFLL ? 1 : 0;
}
