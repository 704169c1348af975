/*
 * Copies writes into a fixed memory block, moving the current pointer and the room left together.
 * ByteBlock handles seeking and ownership, and a flag remembers any write that did not fit.
 */
#include "engine/files/ByteArrayBufferWriter.h"

#include "engine/files/ByteBlock.h"

#include <cstring>

ByteArrayBufferWriter::ByteArrayBufferWriter(eMemoryType type, void* block, int size)
    : m_pOrigin(static_cast<unsigned char*>(block)),
      m_iRemaining(block != nullptr && size > 0 ? size : 0),
      m_iTotal(m_iRemaining),
      m_pCurrent(m_pOrigin),
      m_eMemoryType(type),
      m_bCutShort(false) {
  ByteBlock::take(m_eMemoryType, m_pOrigin);
}

ByteArrayBufferWriter::~ByteArrayBufferWriter() { ByteBlock::giveBack(m_eMemoryType, m_pOrigin); }

int ByteArrayBufferWriter::writeBuffer(const void* src, int len) {
  if (len <= 0) return 0;
  if (src == nullptr) {
    m_bCutShort = true;
    return 0;
  }
  const int n = len < m_iRemaining ? len : m_iRemaining;
  // With 4 bytes of room and len 10, 4 bytes are stored and the flag is set. Seeking back does not
  // clear it.
  if (n < len) m_bCutShort = true;
  if (n > 0) std::memcpy(m_pCurrent, src, static_cast<std::size_t>(n));
  m_pCurrent += n;
  m_iRemaining -= n;
  return n;
}

int ByteArrayBufferWriter::seek(eSeekType type, int offset) {
  if (type != eSeekCurrent && type != eSeekSet) return 1;
  ByteBlock::seek(type == eSeekCurrent, offset, m_pOrigin, m_iTotal, &m_pCurrent, &m_iRemaining);
  return 0;
}
