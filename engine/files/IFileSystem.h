#pragma once

#include "engine/String.h"

class IBufferReader;
class IBufferWriter;

// Opens the system's files by relative name. Both operations yield none when
// the file cannot be opened; the caller deletes what it gets.
class IFileSystem {
 public:
  virtual ~IFileSystem() {}
  virtual IBufferReader* createBufferReader(const String& name, bool unscramble) = 0;
  virtual IBufferWriter* createBufferWriter(const String& name) = 0;
};
