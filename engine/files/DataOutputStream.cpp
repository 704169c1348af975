/*
 * Encodes numbers, texts and byte blocks in the big-endian layout that DataInputStream reads back.
 * Each write method ends in writeBuffer(), the one place that uses m_writer, so without a writer
 * the calls do nothing.
 */
#include "engine/files/DataOutputStream.h"

#include "engine/files/IBufferWriter.h"

#include <cstdint>

namespace {

// Fills from the last byte backwards: 0x1234 in 2 bytes puts 0x34 in p[1], then 0x12 in p[0].
void putBigEndian(unsigned char* p, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) {
    p[i] = static_cast<unsigned char>(value & 0xFF);
    value >>= 8;
  }
}

}  // namespace

DataOutputStream::DataOutputStream(IBufferWriter* writer) : m_writer(writer) {}

DataOutputStream::~DataOutputStream() {}

void DataOutputStream::writeS8(signed char value) {
  const unsigned char b = static_cast<unsigned char>(value);
  writeBuffer(&b, 1);
}

void DataOutputStream::writeS16(short value) {
  unsigned char b[2];
  putBigEndian(b, static_cast<uint16_t>(value), 2);
  writeBuffer(b, 2);
}

void DataOutputStream::writeS32(int value) {
  unsigned char b[4];
  putBigEndian(b, static_cast<uint32_t>(value), 4);
  writeBuffer(b, 4);
}

void DataOutputStream::writeFloat(float value) {
  const float scaled = value * 65536.0f;
  int fixed;
  // Only NaN differs from itself. These tests keep NaN and out-of-range values from the cast,
  // which is undefined for them: 40000.0 scales to 2621440000 and is held at INT32_MAX.
  if (!(scaled == scaled)) {
    fixed = 0;
  } else if (scaled >= 2147483648.0f) {
    fixed = INT32_MAX;
  } else if (scaled <= -2147483648.0f) {
    fixed = INT32_MIN;
  } else {
    fixed = static_cast<int>(scaled);  // truncation toward zero
  }
  writeS32(fixed);
}

void DataOutputStream::writeString(const String& value) {
  int length = value.length();
  if (length > kMaxStringLength) length = kMaxStringLength;
  writeS16(static_cast<short>(length));
  writeBuffer(value.toCharArray(), length);
}

void DataOutputStream::writeFile(const void* data, int size) {
  if (data == nullptr || size < 0) size = 0;
  writeS32(size);
  if (size != 0) writeBuffer(data, size);
}

void DataOutputStream::writeBuffer(const void* data, int size) {
  if (m_writer != nullptr && data != nullptr && size > 0) m_writer->writeBuffer(data, size);
}
