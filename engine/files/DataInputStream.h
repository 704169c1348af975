#pragma once

#include "engine/String.h"

class IBufferReader;

// Reads big-endian values from a reader (which stays the caller's).
//
// Reading never goes past what the source holds: bytes the source cannot
// deliver read as zeros, and a length prefix that is negative or larger than
// what is left is refused (nothing is allocated for it). Either marks the
// stream as failed for good, so a parser can stop at the first damage.
class DataInputStream {
 public:
  explicit DataInputStream(IBufferReader* reader);
  virtual ~DataInputStream();

  DataInputStream(const DataInputStream&) = delete;
  DataInputStream& operator=(const DataInputStream&) = delete;

  virtual signed char readS8();
  virtual short readS16();
  virtual int readS32();
  // 16.16 fixed point: readS32() / 65536.
  virtual float readFloat();
  // A 16-bit byte length, then the bytes; the text ends at its first zero
  // byte. The empty text when the length is refused.
  virtual String readString();
  // A 32-bit length N (stored in *size), then N bytes in a new array that the
  // caller deletes with delete[]; none when N is 0 or refused (*size is then 0).
  virtual unsigned char* readFile(int* size);
  // A new array of size bytes (delete[]), filled by one read.
  virtual unsigned char* readBuffer(int size);
  // One read into dst; returns what the reader delivered.
  virtual int readBuffer(int size, void* dst);

  // True once a read came up short or a length was refused.
  bool hasFailed() const { return m_bFailed; }

 private:
  // Fills n bytes (the missing ones zeroed); false when the source ran short.
  bool fill(void* dst, int n);
  // Whether n more bytes may be asked for: not negative, and not more than
  // the source is known to hold. A refusal fails the stream.
  bool accept(int n);

  IBufferReader* m_reader;
  bool m_bFailed;
};
