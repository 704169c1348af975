#pragma once

#include "engine/String.h"
#include "engine/net/INetworkPacket.h"

// A packet received over the host's link. It keeps its own copy of the whole
// frame; the payload is the part after the frame's channel header.
class NetworkPacket : public INetworkPacket {
 public:
  // Copies the frame of `size` bytes and reads its channel. A frame shorter
  // than its header carries no packet: such a packet holds no data, length 0
  // and channel 0, and the transport never hands one out. When the copy
  // cannot be allocated the packet holds no data either (getPacketData()
  // yields none).
  NetworkPacket(String peerId, const unsigned char* frame, unsigned int size);
  ~NetworkPacket() override;

  NetworkPacket(const NetworkPacket&) = delete;
  NetworkPacket& operator=(const NetworkPacket&) = delete;

 private:
  unsigned char* m_pFrame = nullptr;
};
