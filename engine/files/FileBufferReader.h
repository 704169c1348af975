#pragma once

#include "engine/files/IBufferReader.h"

#include <cstdio>

// Reads an open file from its start. Resource files are stored scrambled;
// with the unscramble flag on, every read restores the plain bytes.
class FileBufferReader : public IBufferReader {
 public:
  static const int kClassID = 0xFF01;

  // Takes over the open file (closed by the destructor) and measures it.
  explicit FileBufferReader(FILE* file);
  FileBufferReader(FILE* file, bool unscramble);
  ~FileBufferReader() override;

  FileBufferReader(const FileBufferReader&) = delete;
  FileBufferReader& operator=(const FileBufferReader&) = delete;

  int getClassID() const override { return kClassID; }
  // Byte i of one call, counted from 0 at the first byte of that call, is
  // unscrambled with the low eight bits of i: loaders read a resource whole in
  // one call, so i is the byte's position in the file modulo 256.
  int readBuffer(void* dst, int len) override;
  int seek(eSeekType type, int offset) override { return 1; }
  int getBufferSize() override { return -1; }

  // The size of the file in bytes, as measured when the reader was made: how
  // every loader sizes its buffer.
  int getSize() const { return m_iSize; }
  // Bytes not yet delivered by readBuffer.
  int getRemaining() const { return m_iDelivered < m_iSize ? m_iSize - m_iDelivered : 0; }

 private:
  FILE* m_file;
  int m_iSize;
  bool m_bUnscramble;
  int m_iDelivered;
};
