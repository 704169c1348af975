/*
 * Turns bytes from a reader into big-endian numbers, texts and byte blocks. The number reads and
 * the length-prefixed reads go through fill(), which zeroes undelivered bytes and sets m_bFailed;
 * a length prefix must also pass accept() before its bytes are fetched. Nothing here clears
 * m_bFailed, and a number read after a failure still asks the reader for bytes.
 */
#include "engine/files/DataInputStream.h"

#include "engine/files/IBufferReader.h"
#include "engine/files/WholeFile.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Keys and short texts are read without touching the heap.
constexpr int kShortText = 256;

uint32_t bigEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

DataInputStream::DataInputStream(IBufferReader* reader) : m_reader(reader), m_bFailed(false) {}

DataInputStream::~DataInputStream() {}

bool DataInputStream::fill(void* dst, int n) {
  if (n <= 0) return true;
  const int got = m_reader != nullptr ? m_reader->readBuffer(dst, n) : 0;
  if (got >= n) return true;
  // Whatever the reader did, nothing undefined is left behind.
  const int kept = got > 0 ? got : 0;
  std::memset(static_cast<unsigned char*>(dst) + kept, 0, static_cast<std::size_t>(n - kept));
  m_bFailed = true;
  return false;
}

bool DataInputStream::accept(int n) {
  if (n < 0) {
    m_bFailed = true;
    return false;
  }
  const int left = getReadableSize(m_reader);
  // A negative count from getReadableSize() skips this check; an overlong length is then caught
  // only by fill(), after the buffer was allocated.
  if (left >= 0 && n > left) {
    m_bFailed = true;
    return false;
  }
  return true;
}

signed char DataInputStream::readS8() {
  unsigned char b = 0;
  fill(&b, 1);
  return static_cast<signed char>(b);
}

short DataInputStream::readS16() {
  unsigned char b[2];
  fill(b, 2);
  // Going through uint16_t keeps the sign: bytes FF FE give 0xFFFE, which becomes -2.
  return static_cast<short>(static_cast<uint16_t>(bigEndian(b, 2)));
}

int DataInputStream::readS32() {
  unsigned char b[4];
  fill(b, 4);
  return static_cast<int>(bigEndian(b, 4));
}

// Bytes 00 01 80 00 read as 98304, which gives 1.5.
float DataInputStream::readFloat() { return static_cast<float>(readS32()) / 65536.0f; }

String DataInputStream::readString() {
  const int length = readS16();
  if (m_bFailed || !accept(length)) return String();
  char shortText[kShortText];
  // The terminator needs one byte more, so 255 bytes still fit on the stack and 256 go to the
  // heap.
  char* text = length < kShortText ? shortText : new (std::nothrow) char[length + 1];
  if (text == nullptr) {
    m_bFailed = true;
    return String();
  }
  const bool whole = fill(text, length);
  text[length] = 0;
  String result = whole ? String(text) : String();
  if (text != shortText) delete[] text;
  return result;
}

unsigned char* DataInputStream::readFile(int* size) {
  int ignored;
  if (size == nullptr) size = &ignored;
  *size = 0;
  const int length = readS32();
  // A length of 0 returns null without failing the stream, so hasFailed() tells an empty block
  // from a refused one.
  if (m_bFailed || !accept(length) || length == 0) return nullptr;
  unsigned char* data = new (std::nothrow) unsigned char[length];
  if (data == nullptr) {
    m_bFailed = true;
    return nullptr;
  }
  if (!fill(data, length)) {
    delete[] data;
    return nullptr;
  }
  *size = length;
  return data;
}

// Unlike readFile(), a short read still returns the array, zero-padded; only hasFailed() shows it.
unsigned char* DataInputStream::readBuffer(int size) {
  if (size <= 0) return nullptr;
  unsigned char* data = new (std::nothrow) unsigned char[size];
  if (data == nullptr) {
    m_bFailed = true;
    return nullptr;
  }
  fill(data, size);
  return data;
}

int DataInputStream::readBuffer(int size, void* dst) {
  if (dst == nullptr || size <= 0) return 0;
  const int got = m_reader != nullptr ? m_reader->readBuffer(dst, size) : 0;
  if (got < size) {
    const int kept = got > 0 ? got : 0;
    std::memset(static_cast<unsigned char*>(dst) + kept, 0, static_cast<std::size_t>(size - kept));
    m_bFailed = true;
  }
  return got;
}
