#pragma once

// A transport for several devices in one process: each device has a
// FakeNetwork on one shared FakeLink. A send is recorded (channel, the peer
// it was addressed to or "*", the payload) and handed to the other devices'
// queues under the sender's id; an addressed send reaches that peer alone.
// Tests also queue packets of their own under any sender id, and can keep a
// device's sends from the others (a silent or unplugged peer).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/String.h"
#include "engine/net/INetworkManager.h"
#include "engine/net/INetworkPacket.h"

namespace nettest {

using Bytes = std::vector<uint8_t>;

struct SentPacket {
  unsigned int channel;
  std::string to;  // "*" for a send to all
  Bytes data;
  INetworkManager::eSendMode mode;
};

// A received packet as the transport hands it out.
class FakePacket : public INetworkPacket {
 public:
  FakePacket(const std::string& peerId, unsigned int channel, const Bytes& data) : m_bytes(data) {
    m_peerId = String(peerId.c_str());
    m_uType = channel;
    m_iLength = static_cast<int32_t>(m_bytes.size());
    m_pData = m_bytes.empty() ? nullptr : m_bytes.data();
  }

 private:
  Bytes m_bytes;
};

class FakeLink;

class FakeNetwork : public INetworkManager {
 public:
  FakeNetwork(FakeLink* link, const std::string& id);
  ~FakeNetwork() override;

  bool sendPacketToAll(unsigned int type, void* data, unsigned int length, eSendMode mode,
                       INetworkError** error = nullptr) override;
  bool sendPacket(unsigned int type, String peerId, void* data, unsigned int length, eSendMode mode,
                  INetworkError** error = nullptr) override;
  bool popReceivePacketResult(unsigned int type, INetworkPacket** packet = nullptr) override;
  bool popChangePeerStateResult(NetworkPeer** peer = nullptr) override { return false; }
  bool popMatchFailedResult(INetworkError** error = nullptr) override { return false; }
  void quitMatch() override {}

  // A packet from `sender` waiting to be taken.
  void queue(const std::string& sender, unsigned int channel, const Bytes& data) {
    m_inbox.push_back({sender, channel, data});
  }
  int queued(unsigned int channel) const;
  int queued() const { return static_cast<int>(m_inbox.size()); }

  const std::string& id() const { return m_id; }
  std::vector<SentPacket> sent;  // everything this device sent, in order
  bool unplugged = false;        // sends are recorded but reach nobody
  int errorPointersGiven = 0;    // sends that asked for an error object

 private:
  struct Queued {
    std::string sender;
    unsigned int channel;
    Bytes data;
  };
  friend class FakeLink;

  FakeLink* m_link;
  std::string m_id;
  std::deque<Queued> m_inbox;
};

class FakeLink {
 public:
  void join(FakeNetwork* network) { m_members.push_back(network); }
  void leave(FakeNetwork* network);
  void deliver(FakeNetwork* from, const std::string& to, unsigned int channel, const Bytes& data);

 private:
  std::vector<FakeNetwork*> m_members;
};

}  // namespace nettest
