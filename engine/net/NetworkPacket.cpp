/*
 * Copies a received frame and points the payload into that copy, so the packet outlives the buffer
 * it came from.
 */
#include "engine/net/NetworkPacket.h"

#include <cstring>
#include <new>

#include "engine/net/NetworkFrame.h"

NetworkPacket::NetworkPacket(String peerId, const unsigned char* frame, unsigned int size) {
  m_peerId = peerId;
  if (frame == nullptr || size < NetworkFrame::kHeaderSize) return;
  m_pFrame = new (std::nothrow) unsigned char[size];
  if (m_pFrame == nullptr) return;
  std::memcpy(m_pFrame, frame, size);
  m_uType = NetworkFrame::readType(m_pFrame);
  // Points inside m_pFrame, so the destructor frees m_pFrame alone; a 10-byte frame leaves 6
  // payload bytes.
  m_pData = m_pFrame + NetworkFrame::kHeaderSize;
  m_iLength = static_cast<int32_t>(size - NetworkFrame::kHeaderSize);
}

NetworkPacket::~NetworkPacket() { delete[] m_pFrame; }
