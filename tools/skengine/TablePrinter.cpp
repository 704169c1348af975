/*
 * Loads a whole resource into memory, has ByteDataControl read it as a table and prints the result
 * as text. The raw buffer is kept beside the table because the length check and the dump of
 * leftover bytes read it directly. Remarks, such as the heading and the row numbers, follow a "#".
 */
#include "tools/skengine/TablePrinter.h"

#include "engine/files/ByteDataControl.h"
#include "engine/files/FileBufferReader.h"
#include "tools/skengine/PrintText.h"

#include <new>

namespace {

// Type 0 of width 4 prints " s4"; a type without a letter keeps its number, so type 7 of width 2
// prints " 7:2".
void printColumn(int type, int width, FILE* out) {
  switch (type) {
    case 0:
      std::fprintf(out, " s%d", width);
      break;
    case 1:
      std::fprintf(out, " u%d", width);
      break;
    case 2:
      std::fprintf(out, " t%d", width);
      break;
    default:
      std::fprintf(out, " %d:%d", type, width);
      break;
  }
}

}  // namespace

bool printTable(const char* path, FILE* out) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  // Resources are stored scrambled; the engine's reader restores them when
  // the file is read whole in one call, as the engine's loaders do.
  FileBufferReader reader(file, true);
  const int size = reader.getSize();
  // At least one byte is allocated, so an empty file still gets a valid buffer.
  unsigned char* bytes = new (std::nothrow) unsigned char[size > 0 ? size : 1];
  if (bytes == nullptr) return false;
  reader.readBuffer(bytes, size);
  ByteDataControl table(bytes, size);

  const int columns = table.getColumnCount();
  int rowSize = 0;
  for (int j = 0; j < columns; ++j) rowSize += table.getColumnWidth(j);
  // The first byte counts the columns and each takes two bytes of description, so 3 columns put
  // the first row at offset 7. An empty file has no count byte to read, hence the size test.
  const int dataStart = 1 + 2 * (size > 0 ? bytes[0] : 0);
  if (size < 1 || size < dataStart) {
    std::fprintf(out, "# %s: %d bytes, shorter than its column descriptions: an empty table\n",
                 path, size);
    delete[] bytes;
    return true;
  }
  std::fprintf(out, "# %s: %d %s, %d %s of %d %s\ncolumns", path, columns,
               columns == 1 ? "column" : "columns", table.getRowCount(),
               table.getRowCount() == 1 ? "row" : "rows", rowSize, rowSize == 1 ? "byte" : "bytes");
  for (int j = 0; j < columns; ++j)
    printColumn(table.getColumnType(j), table.getColumnWidth(j), out);
  std::fputc('\n', out);

  for (int r = 0; r < table.getRowCount(); ++r) {
    for (int j = 0; j < columns; ++j) {
      if (j > 0) std::fputc(' ', out);
      if (table.getColumnType(j) == ByteDataControl::eColumnText) {
        const String text = table.getString(r, j);
        printQuoted(out, text.toCharArray(), text.length());
      } else {
        std::fprintf(out, "%d", table.getNumber(r, j));
      }
    }
    std::fprintf(out, "  # row %d\n", r);
  }
  // With rows starting at 7, two rows of 5 bytes end at 17; a file of 19 bytes then has its last 2
  // printed as raw.
  const int used = dataStart + table.getRowCount() * rowSize;
  if (used < size) {
    std::fputs("raw", out);
    for (int i = used; i < size; ++i) std::fprintf(out, " %02x", bytes[i]);
    std::fprintf(out, "  # %d %s after the last whole row (ignored by the engine)\n", size - used,
                 size - used == 1 ? "byte" : "bytes");
  }
  delete[] bytes;
  return true;
}
