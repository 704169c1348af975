/*
 * Reads an open C file front to back: the constructor measures it, then each readBuffer()
 * continues where the last one stopped, undoes the XOR if asked and adds to the count behind
 * getRemaining().
 */
#include "engine/files/FileBufferReader.h"

#include <climits>
#include <cstring>

namespace {

int measure(FILE* file) {
  if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(file);
  // Without this rewind the first read would start at the end and deliver nothing.
  std::fseek(file, 0, SEEK_SET);
  if (end < 0) return 0;
  return end > INT_MAX ? INT_MAX : static_cast<int>(end);
}

}  // namespace

FileBufferReader::FileBufferReader(FILE* file) : FileBufferReader(file, false) {}

FileBufferReader::FileBufferReader(FILE* file, bool unscramble)
    : m_file(file), m_iSize(measure(file)), m_bUnscramble(unscramble), m_iDelivered(0) {}

FileBufferReader::~FileBufferReader() {
  if (m_file != nullptr) std::fclose(m_file);
}

int FileBufferReader::readBuffer(void* dst, int len) {
  if (dst == nullptr || len <= 0) return 0;
  unsigned char* bytes = static_cast<unsigned char*>(dst);
  const std::size_t got =
      m_file != nullptr ? std::fread(bytes, 1, static_cast<std::size_t>(len), m_file) : 0;
  if (m_bUnscramble) {
    // The index restarts at 0 in each call, so a scrambled file read in parts decodes correctly
    // only when every earlier part is a multiple of 256 bytes.
    for (std::size_t i = 0; i < got; ++i) bytes[i] ^= static_cast<unsigned char>(i & 0xFF);
  }
  // A short read leaves nothing undefined behind it.
  std::memset(bytes + got, 0, static_cast<std::size_t>(len) - got);
  m_iDelivered += static_cast<int>(got);
  return static_cast<int>(got);
}
