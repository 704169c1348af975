#pragma once

#include "engine/String.h"

class IBufferWriter;

// Writes big-endian values to a writer (which stays the caller's). A writer
// that accepts fewer bytes than offered is not reported.
class DataOutputStream {
 public:
  // Lengths of strings are written as signed 16-bit numbers.
  static const int kMaxStringLength = 0x7FFF;

  explicit DataOutputStream(IBufferWriter* writer);
  virtual ~DataOutputStream();

  DataOutputStream(const DataOutputStream&) = delete;
  DataOutputStream& operator=(const DataOutputStream&) = delete;

  virtual void writeS8(signed char value);
  virtual void writeS16(short value);
  virtual void writeS32(int value);
  // 16.16 fixed point: value x 65536 truncated toward zero (held to the
  // 32-bit range; NaN writes 0).
  virtual void writeFloat(float value);
  // The byte length as 16 bits, then the bytes without terminator. A text
  // longer than kMaxStringLength keeps only its first kMaxStringLength bytes,
  // so the length written always matches the bytes that follow.
  virtual void writeString(const String& value);
  // The size as 32 bits, then the bytes; no data or a negative size write
  // the size 0.
  virtual void writeFile(const void* data, int size);
  virtual void writeBuffer(const void* data, int size);

 private:
  IBufferWriter* m_writer;
};
