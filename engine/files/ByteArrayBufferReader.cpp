/*
 * Serves reads from a memory block, tracking a current pointer and a count of bytes left that
 * always move together. ByteBlock does the seeking and the freeing that the memory type asks for.
 */
#include "engine/files/ByteArrayBufferReader.h"

#include "engine/files/ByteBlock.h"

#include <cstring>

ByteArrayBufferReader::ByteArrayBufferReader(eMemoryType type, void* block, int size)
    : m_pOrigin(static_cast<unsigned char*>(block)),
      m_iRemaining(block != nullptr && size > 0 ? size : 0),
      m_iTotal(m_iRemaining),
      m_pCurrent(m_pOrigin),
      m_eMemoryType(type) {
  ByteBlock::take(m_eMemoryType, m_pOrigin);
}

ByteArrayBufferReader::~ByteArrayBufferReader() { ByteBlock::giveBack(m_eMemoryType, m_pOrigin); }

int ByteArrayBufferReader::readBuffer(void* dst, int len) {
  if (dst == nullptr || len <= 0) return 0;
  // With 4 bytes left and len 10, 4 bytes are copied, the other 6 of dst become zero and 4 is
  // returned.
  const int n = len < m_iRemaining ? len : m_iRemaining;
  if (n > 0) std::memcpy(dst, m_pCurrent, static_cast<std::size_t>(n));
  std::memset(static_cast<unsigned char*>(dst) + n, 0, static_cast<std::size_t>(len - n));
  m_pCurrent += n;
  m_iRemaining -= n;
  return n;
}

int ByteArrayBufferReader::seek(eSeekType type, int offset) {
  if (type != eSeekCurrent && type != eSeekSet) return 1;
  ByteBlock::seek(type == eSeekCurrent, offset, m_pOrigin, m_iTotal, &m_pCurrent, &m_iRemaining);
  return 0;
}
