#pragma once

#include "engine/files/IBufferReader.h"

// Reads a block of bytes in memory: how the co-op messages are parsed.
class ByteArrayBufferReader : public IBufferReader {
 public:
  static const int kClassID = 0xFF02;

  // Who frees the block when the buffer is destroyed.
  enum eMemoryType {
    eMemoryNotOwned = 0,  // left alone (every buffer of the system is made so)
    eMemoryBlock = 1,     // a Memory block: referenced while held, freed by its last holder
    eMemoryMalloc = 2,    // freed with free()
    eMemoryNewArray = 3,  // freed with delete[] (an unsigned char array)
  };

  // A null block or a negative size gives a buffer of no bytes.
  ByteArrayBufferReader(eMemoryType type, void* block, int size);
  ~ByteArrayBufferReader() override;

  ByteArrayBufferReader(const ByteArrayBufferReader&) = delete;
  ByteArrayBufferReader& operator=(const ByteArrayBufferReader&) = delete;

  int getClassID() const override { return kClassID; }
  // Moves the smaller of len and the bytes left; the rest of dst is zeroed.
  int readBuffer(void* dst, int len) override;
  // eSeekCurrent moves by offset, eSeekSet to offset from the origin; the
  // position is held inside the block (0 to its size). Returns 0, or 1 for
  // an unknown type, which changes nothing.
  int seek(eSeekType type, int offset) override;
  // The bytes left to read.
  int getBufferSize() override { return m_iRemaining; }
  virtual unsigned char* getCurrentPointer() { return m_pCurrent; }
  virtual unsigned char* getOriginPointer() { return m_pOrigin; }

 private:
  unsigned char* m_pOrigin;
  int m_iRemaining;
  int m_iTotal;
  unsigned char* m_pCurrent;
  eMemoryType m_eMemoryType;
};
