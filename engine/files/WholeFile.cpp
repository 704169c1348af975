/*
 * Loads one file into a heap array, sizing it from what the reader says is left before reading. A
 * null result means failure; an empty file still gives a one-byte array holding zero.
 */
#include "engine/files/WholeFile.h"

#include "engine/files/FileBufferReader.h"
#include "engine/files/IFileSystem.h"

#include <cstddef>
#include <new>

int getReadableSize(IBufferReader* reader) {
  if (reader == nullptr) return 0;
  // A file reader reports its unread part; other kinds answer through getBufferSize, where any
  // negative size becomes -1.
  if (FileBufferReader* file = dynamic_cast<FileBufferReader*>(reader)) return file->getRemaining();
  const int size = reader->getBufferSize();
  return size >= 0 ? size : -1;
}

unsigned char* readWholeFile(IFileSystem* fileSystem, const String& name, int* size) {
  // Set first, so every failing return leaves the size at 0.
  if (size != nullptr) *size = 0;
  if (fileSystem == nullptr) return nullptr;
  IBufferReader* reader = fileSystem->createBufferReader(name, true);
  if (reader == nullptr) return nullptr;
  const int length = getReadableSize(reader);
  unsigned char* bytes =
      length >= 0 ? new (std::nothrow) unsigned char[static_cast<std::size_t>(length) + 1]
                  : nullptr;
  if (bytes != nullptr) {
    // The reader zeroes whatever the file did not deliver.
    reader->readBuffer(bytes, length);
    bytes[length] = 0;
    if (size != nullptr) *size = length;
  }
  delete reader;
  return bytes;
}
