/*
 * Dumps a save file as text from one open FILE: declaredEntries peeks at the two-byte count, then
 * a Bundle parses the file through a FileBufferReader. The heading gives the number of entries the
 * Bundle holds and adds the declared count when the two differ. printEntry then writes one line
 * per entry, its value formatted by type.
 */
#include "tools/skengine/SaveFilePrinter.h"

#include "engine/files/Bundle.h"
#include "engine/files/FileBufferReader.h"
#include "tools/skengine/PrintText.h"

#include <cstring>

namespace {

// Bytes of an array shown before "...".
const int kPreviewBytes = 16;

int declaredEntries(FILE* file) {
  unsigned char count[2] = {0, 0};
  const std::size_t got = std::fread(count, 1, 2, file);
  // The same FILE goes to the reader next, so the two bytes read here must not stay consumed.
  std::rewind(file);
  if (got < 2) return -1;
  // High byte first and signed: 01 02 gives 258, ff ff gives -1.
  return static_cast<short>((count[0] << 8) | count[1]);
}

void printEntry(const Bundle::BundleData& entry, FILE* out) {
  std::fputs("  ", out);
  printQuoted(out, entry.key.toCharArray(), entry.key.length());
  switch (entry.type) {
    case Bundle::eTypeArray: {
      // An array of 20 bytes shows 16 and then "..."; an empty one shows "0 bytes" with no colon.
      const int shown = entry.arraySize < kPreviewBytes ? entry.arraySize : kPreviewBytes;
      std::fprintf(out, "  array  %d %s", entry.arraySize, entry.arraySize == 1 ? "byte" : "bytes");
      if (shown > 0) std::fputc(':', out);
      for (int i = 0; i < shown; ++i) std::fprintf(out, " %02x", entry.array[i]);
      if (entry.arraySize > shown) std::fputs(" ...", out);
      break;
    }
    case Bundle::eTypeString:
      std::fputs("  string  ", out);
      printQuoted(out, entry.stringValue.toCharArray(), entry.stringValue.length());
      break;
    default: {
      // A number entry holds an integer or a float's bits; the file does not say which.
      float asFloat;
      // Copies the bits instead of converting the number: 1065353216 is 0x3f800000 and prints as
      // float 1.
      std::memcpy(&asFloat, &entry.value, sizeof asFloat);
      std::fprintf(out, "  number  %d  (0x%08x, as float %.9g)", entry.value,
                   static_cast<unsigned>(entry.value), static_cast<double>(asFloat));
      break;
    }
  }
  std::fputc('\n', out);
}

}  // namespace

bool printSaveFile(const char* path, FILE* out) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  const int declared = declaredEntries(file);
  // Save files are stored as they stand.
  FileBufferReader reader(file, false);
  Bundle bundle;
  bundle.deserialize(&reader);

  const int entries = bundle.getEntryCount();
  std::fprintf(out, "%s: save file, %d %s", path, entries, entries == 1 ? "entry" : "entries");
  if (declared != entries) std::fprintf(out, " (the file declares %d)", declared);
  std::fputc('\n', out);
  for (int i = 0; i < entries; ++i) printEntry(*bundle.getEntry(i), out);
  return true;
}
