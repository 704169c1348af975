#pragma once

#include "engine/files/IBufferWriter.h"

#include <cstdio>

// Writes an open file. Made by the file system over a temporary file beside
// the real one, it replaces the real file only in finish(), once every byte
// has reached the disk: a failed, interrupted or abandoned save leaves the
// previous file whole and no temporary file behind.
class FileBufferWriter : public IBufferWriter {
 public:
  static const int kClassID = 0xFF01;
  // Longest path the writer keeps for its temporary and final file.
  static const int kMaxPath = 300;

  // Takes over the open file (closed by finish() or the destructor), written
  // in place.
  explicit FileBufferWriter(FILE* file);
  // Takes over `file`, open on `temporaryPath`; finish() renames that file
  // over `finalPath`. It is removed instead when anything failed, and when
  // the writer is deleted unfinished.
  FileBufferWriter(FILE* file, const char* temporaryPath, const char* finalPath);
  ~FileBufferWriter() override;

  FileBufferWriter(const FileBufferWriter&) = delete;
  FileBufferWriter& operator=(const FileBufferWriter&) = delete;

  int getClassID() override { return kClassID; }
  // Returns len: the stream above does not look at failures; a short write
  // is kept and makes finish() fail.
  int writeBuffer(const void* src, int len) override;
  int seek(eSeekType type, int offset) override { return 1; }
  // Flushes and closes the file (synced to the disk first when it is to
  // replace another) and puts it in place. False when a write, the flush, the
  // sync, the close or the rename failed; the file it was to replace is then
  // untouched. Nothing can be written after it.
  bool finish() override;

 private:
  FILE* m_file;
  bool m_bFailed;
  bool m_bFinished;
  char m_temporaryPath[kMaxPath];
  char m_finalPath[kMaxPath];
};
