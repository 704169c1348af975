/*
 * Plays the far side of an ad-hoc session from data the test has set. The pop methods take one
 * event at a time from the front of a queue or off a counter and return false when none is left,
 * which lets the code under test drain them in a loop. Sending, opening, accepting and denying
 * leave a line in the log instead, and payloads are copied to a separate list. Pops write no line,
 * so polling does not disturb an expected log.
 */
#include "tests/coop/FakeSession.h"

#include <cstring>

#include "engine/net/INetworkPacket.h"
#include "engine/net/NetworkPeer.h"

namespace {

// A received packet with a copy of the payload.
class ScriptedPacket : public INetworkPacket {
 public:
  // The base class's data pointer points into the packet's own copy, so the payload stays valid as
  // long as the packet does, even after the queue entry is gone. An empty payload gives a null
  // pointer and length 0.
  ScriptedPacket(const std::string& from, unsigned int type, const std::vector<unsigned char>& b)
      : m_bytes(b) {
    m_peerId = from.c_str();
    m_pData = m_bytes.empty() ? nullptr : m_bytes.data();
    m_iLength = static_cast<int32_t>(m_bytes.size());
    m_uType = type;
  }

 private:
  std::vector<unsigned char> m_bytes;
};

// An empty String is turned into "" without asking it for its characters.
std::string text(const String& s) { return s.length() > 0 ? s.toCharArray() : ""; }

}  // namespace

bool FakeSession::sendPacketToAll(unsigned int type, void* data, unsigned int length, eSendMode,
                                  INetworkError**) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The bytes are copied at the call, so the caller may reuse its buffer. The log line carries
  // only the type; a test that checks the content reads it here.
  sent.emplace_back(type, std::vector<unsigned char>(bytes, bytes + length));
  log.push_back("sendPacketToAll(" + std::to_string(type) + ")");
  return true;
}

bool FakeSession::sendPacket(unsigned int type, String peerId, void* data, unsigned int length,
                             eSendMode, INetworkError**) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  sent.emplace_back(type, std::vector<unsigned char>(bytes, bytes + length));
  // The receiver appears only in the log line, since the list of sent payloads keeps type and
  // bytes.
  log.push_back("sendPacket(" + std::to_string(type) + "," + text(peerId) + ")");
  return true;
}

bool FakeSession::popReceivePacketResult(unsigned int type, INetworkPacket** packet) {
  // Indexing the map makes an empty queue for a type that was never scripted, so polling it simply
  // reports nothing.
  std::deque<Packet>& queue = received[type];
  if (queue.empty()) return false;
  // The packet is built from the front entry before that entry is popped, and it belongs to the
  // caller. With no place to put it, the event is still consumed.
  if (packet != nullptr)
    *packet = new ScriptedPacket(queue.front().from, type, queue.front().bytes);
  queue.pop_front();
  return true;
}

bool FakeSession::popChangePeerStateResult(NetworkPeer** peer) {
  if (peerReports.empty()) return false;
  // The new peer object is the caller's to delete. It has to be made before the pop destroys the
  // id it is built from.
  if (peer != nullptr)
    *peer = new NetworkPeer(peerReports.front().first.c_str(), peerReports.front().second);
  peerReports.pop_front();
  return true;
}

bool FakeSession::popMatchFailedResult(INetworkError**) {
  if (matchFailures == 0) return false;
  --matchFailures;
  return true;
}

bool FakeSession::createSession(String sessionId, String displayName, eSessionMode mode) {
  log.push_back("createSession(" + text(sessionId) + "," + text(displayName) + "," +
                std::to_string(static_cast<int>(mode)) + ")");
  return true;
}

void FakeSession::setSessionAvailable(bool available) {
  log.push_back(std::string("setSessionAvailable(") + (available ? "true" : "false") + ")");
}

String FakeSession::getDisplayName(String peerId) {
  const auto found = displayNames.find(text(peerId));
  // A peer the test gave no name yields an empty String, not an error.
  return found != displayNames.end() ? String(found->second.c_str()) : String();
}

bool FakeSession::popReceiveConnectionRequestResult(String* peerId) {
  if (connectionRequests.empty()) return false;
  if (peerId != nullptr) *peerId = connectionRequests.front().c_str();
  connectionRequests.pop_front();
  return true;
}

void FakeSession::queryConnectToPeer(String peerId, double timeout) {
  // The timeout is logged without its fraction, so 12.9 would read as 12.
  log.push_back("queryConnectToPeer(" + text(peerId) + "," +
                std::to_string(static_cast<int>(timeout)) + ")");
}

bool FakeSession::popConnectToPeerFailedResult(String* peerId, INetworkError**) {
  if (connectFailures.empty()) return false;
  if (peerId != nullptr) *peerId = connectFailures.front().c_str();
  connectFailures.pop_front();
  return true;
}

bool FakeSession::acceptConnectionFromPeer(String peerId, INetworkError**) {
  log.push_back("acceptConnectionFromPeer(" + text(peerId) + ")");
  return true;
}

void FakeSession::denyConnectionFromPeer(String peerId) {
  log.push_back("denyConnectionFromPeer(" + text(peerId) + ")");
}

bool FakeSession::popUserCancelResult(int*) {
  if (userCancels == 0) return false;
  --userCancels;
  return true;
}

std::vector<std::string> FakeSession::take() {
  std::vector<std::string> lines;
  // Swapping with a new vector returns the lines and empties the log in one step, so the next call
  // shows just what happened in between.
  lines.swap(log);
  return lines;
}
