#pragma once

#include <cstdint>

#include "engine/String.h"

// One packet received on a channel: who sent it and its payload. The getters
// read the fields that the concrete packet fills; whoever takes a packet from
// a transport deletes it.
class INetworkPacket {
 public:
  virtual ~INetworkPacket();

  // The sender's peer id (on the Bluetooth link its address), as a copy.
  virtual String getPeerId() const;
  // The payload; it lives as long as the packet.
  virtual void* getPacketData() const;
  // The payload's size in bytes.
  virtual int getPacketLength() const;
  // The channel the packet came on.
  virtual unsigned int getPacketType() const;

 protected:
  INetworkPacket();

  String m_peerId;
  void* m_pData = nullptr;
  int32_t m_iLength = 0;
  uint32_t m_uType = 0;
};
