#pragma once

#include "engine/files/IBufferWriter.h"

#include <cstdio>

// Writes an open file. Made by the file system over a temporary file beside
// the real one, it replaces the real file only when the writer is deleted and
// every byte has reached the disk: an interrupted or failed save leaves the
// previous file whole.
class FileBufferWriter : public IBufferWriter {
 public:
  static const int kClassID = 0xFF01;
  // Longest path the writer keeps for its temporary and final file.
  static const int kMaxPath = 300;

  // Takes over the open file (closed by the destructor), written in place.
  explicit FileBufferWriter(FILE* file);
  // Takes over `file`, open on `temporaryPath`; the destructor renames that
  // file over `finalPath`, or removes it when anything failed.
  FileBufferWriter(FILE* file, const char* temporaryPath, const char* finalPath);
  ~FileBufferWriter() override;

  FileBufferWriter(const FileBufferWriter&) = delete;
  FileBufferWriter& operator=(const FileBufferWriter&) = delete;

  int getClassID() override { return kClassID; }
  // Returns len: the stream above does not look at failures; they are kept
  // and decide whether the new file replaces the old one.
  int writeBuffer(const void* src, int len) override;
  int seek(eSeekType type, int offset) override { return 1; }

 private:
  FILE* m_file;
  bool m_bFailed;
  char m_temporaryPath[kMaxPath];
  char m_finalPath[kMaxPath];
};
