// The fake transport of the co-op tests (see FakeNetwork.h).
#include "tests/hunt/net/FakeNetwork.h"

#include <algorithm>

namespace nettest {

// A null link makes a lone transport: its sends are recorded but reach nobody, and its inbox fills
// through queue() alone.
FakeNetwork::FakeNetwork(FakeLink* link, const std::string& id) : m_link(link), m_id(id) {
  if (m_link != nullptr) m_link->join(this);
}

FakeNetwork::~FakeNetwork() {
  // The link holds plain pointers, so a transport has to take itself off before it dies, and the
  // link has to outlive its members.
  if (m_link != nullptr) m_link->leave(this);
}

bool FakeNetwork::sendPacketToAll(unsigned int type, void* data, unsigned int length,
                                  eSendMode mode, INetworkError** error) {
  if (error != nullptr) ++errorPointersGiven;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  Bytes payload(bytes, bytes + length);
  sent.push_back({type, "*", payload, mode});
  if (m_link != nullptr && !unplugged) m_link->deliver(this, "*", type, payload);
  return true;
}

bool FakeNetwork::sendPacket(unsigned int type, String peerId, void* data, unsigned int length,
                             eSendMode mode, INetworkError** error) {
  if (error != nullptr) ++errorPointersGiven;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  Bytes payload(bytes, bytes + length);
  const std::string to = peerId.toCharArray();
  sent.push_back({type, to, payload, mode});
  if (m_link != nullptr && !unplugged) m_link->deliver(this, to, type, payload);
  return true;
}

bool FakeNetwork::popReceivePacketResult(unsigned int type, INetworkPacket** packet) {
  // Takes the oldest packet of the channel and leaves the others in their order: from channels 2,
  // 1, 1 a request for 1 leaves 2, 1.
  for (auto it = m_inbox.begin(); it != m_inbox.end(); ++it) {
    if (it->channel != type) continue;
    // Built before the erase, which ends the entry's life. The receiver has to free the packet;
    // with a null pointer the entry is dropped unseen.
    if (packet != nullptr) *packet = new FakePacket(it->sender, it->channel, it->data);
    m_inbox.erase(it);
    return true;
  }
  return false;
}

int FakeNetwork::queued(unsigned int channel) const {
  return static_cast<int>(std::count_if(m_inbox.begin(), m_inbox.end(),
                                        [&](const Queued& q) { return q.channel == channel; }));
}

void FakeLink::leave(FakeNetwork* network) {
  m_members.erase(std::remove(m_members.begin(), m_members.end(), network), m_members.end());
}

void FakeLink::deliver(FakeNetwork* from, const std::string& to, unsigned int channel,
                       const Bytes& data) {
  for (FakeNetwork* member : m_members) {
    // A device gets nothing back from its own sends, even one addressed to its own id. An id that
    // matches no member loses the packet, though the send still returns true.
    if (member == from) continue;
    if (to != "*" && member->id() != to) continue;
    member->queue(from->id(), channel, data);
  }
}

}  // namespace nettest
