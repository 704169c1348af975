#pragma once

#include "engine/files/IBufferWriter.h"

// Writes into a block of bytes in memory: how the co-op messages are built.
class ByteArrayBufferWriter : public IBufferWriter {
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
  ByteArrayBufferWriter(eMemoryType type, void* block, int size);
  ~ByteArrayBufferWriter() override;

  ByteArrayBufferWriter(const ByteArrayBufferWriter&) = delete;
  ByteArrayBufferWriter& operator=(const ByteArrayBufferWriter&) = delete;

  int getClassID() override { return kClassID; }
  // Takes the smaller of len and the room left, and returns that count.
  int writeBuffer(const void* src, int len) override;
  // As for the reader: the position is held inside the block; 1 for an
  // unknown type, which changes nothing.
  int seek(eSeekType type, int offset) override;
  // True when no write was cut short for want of room.
  bool finish() override { return !m_bCutShort; }
  virtual unsigned char* getCurrentPointer() { return m_pCurrent; }
  // Bytes written: the block size less the room left.
  virtual int getWriteSize() { return m_iTotal - m_iRemaining; }
  virtual unsigned char* getOriginPointer() { return m_pOrigin; }

 private:
  unsigned char* m_pOrigin;
  int m_iRemaining;
  int m_iTotal;
  unsigned char* m_pCurrent;
  eMemoryType m_eMemoryType;
  bool m_bCutShort;
};
