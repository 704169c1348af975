/*
 * Joins the game's packet and session calls to the host's Bluetooth functions. Outgoing data is
 * framed and sent to all peers; incoming frames and events stay in the host's queues until a pop
 * call takes one and turns it into an object for the caller to own. Texts and data from the host
 * are heap copies that must be freed here on every path. The lists inside the manager are filled
 * by the two static push functions alone and emptied when the session is destroyed.
 */
#include "engine/net/AdHocNetworkManager.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/host/SKIF.h"
#include "engine/net/INetworkError.h"
#include "engine/net/INetworkPacket.h"
#include "engine/net/NetworkError.h"
#include "engine/net/NetworkFrame.h"
#include "engine/net/NetworkPacket.h"
#include "engine/net/NetworkPeer.h"

namespace {

// A text the host bridge handed over, as a String; the bridge's heap copy is
// released. None reads as the empty text.
String takeText(char* text) {
  // The String must be built before the free, since the host's text is gone afterwards.
  String kept(text);
  std::free(text);
  return kept;
}

void releaseRecord(btPopData* record) {
  std::free(record->address);
  std::free(record->data);
  // Cleared so that a second release of the same record would free nothing.
  record->address = nullptr;
  record->data = nullptr;
}

}  // namespace

AdHocNetworkManager* AdHocNetworkManager::current = nullptr;

AdHocNetworkManager* AdHocNetworkManager::getInstance() {
  if (current == nullptr) current = new (std::nothrow) AdHocNetworkManager();
  return current;
}

AdHocNetworkManager::AdHocNetworkManager() {}

AdHocNetworkManager::~AdHocNetworkManager() {
  destroySession();
  // Once this is cleared, the static push functions do nothing and getInstance() builds a new
  // manager.
  if (current == this) current = nullptr;
}

// ---- Sending ----

bool AdHocNetworkManager::sendPacketToAll(unsigned int type, void* data, unsigned int length,
                                          eSendMode, INetworkError** error) {
  unsigned char frame[NetworkFrame::kMaxSize];
  const unsigned int size = NetworkFrame::write(type, data, length, frame);
  // A size of 0 means no frame could be built, so the host is never called. The caller may pass no
  // error pointer and still learns of the failure from the return value.
  if (size == 0) {
    if (error != nullptr) {
      *error = new (std::nothrow)
          NetworkError(NetworkError::kCodePacketBufferOverflow, "PacketBufferOverflow");
    }
    return false;
  }
  char* message = nullptr;
  // On success *error is left untouched, so callers should test the return value and not the
  // pointer.
  const bool sent = SKIF::btSend(frame, size, &message) != 0;
  if (!sent && error != nullptr) {
    // A host that could not be reached gives no text: the error is then empty.
    *error = new (std::nothrow) NetworkError(NetworkError::kCodeHostFailure, message);
  }
  std::free(message);
  return sent;
}

bool AdHocNetworkManager::sendPacket(unsigned int type, String, void* data, unsigned int length,
                                     eSendMode mode, INetworkError** error) {
  return sendPacketToAll(type, data, length, mode, error);
}

// ---- Receiving ----

bool AdHocNetworkManager::popReceivePacketResult(unsigned int type, INetworkPacket** packet) {
  // The walk is bracketed by a start and an end call. Every way out of the loop is a break or its
  // natural end, so btEndPopPacket() is reached even when memory runs out.
  SKIF::btStartPopPacket();
  const int count = SKIF::btGetPacketCount();
  int taken = -1;
  // Short frames seen before the one taken; rare, so usually no allocation.
  std::vector<int> shortFrames;
  for (int i = 0; i < count; ++i) {
    btPopData record = {nullptr, 0, nullptr, 0};
    // This fills the record with heap copies but leaves the frame in the queue; only
    // btRemovePacket() takes it out.
    if (!SKIF::btPopPacket(i, &record)) continue;
    if (record.data == nullptr || record.size < static_cast<int32_t>(NetworkFrame::kHeaderSize)) {
      shortFrames.push_back(i);
      releaseRecord(&record);
      continue;
    }
    // The channel is read from the host's copy, so that frames of other
    // channels cost no packet.
    if (NetworkFrame::readType(record.data) != type) {
      releaseRecord(&record);
      continue;
    }
    // Without a packet pointer the matching frame is still removed and true is returned, which
    // lets a caller discard it.
    if (packet != nullptr) {
      NetworkPacket* made = new (std::nothrow) NetworkPacket(
          String(record.address), record.data, static_cast<unsigned int>(record.size));
      if (made == nullptr || made->getPacketData() == nullptr) {
        // Out of memory: the frame stays queued for a later poll.
        delete made;
        releaseRecord(&record);
        // taken is still -1 here, so the call returns false, yet the short frames already seen are
        // removed below.
        break;
      }
      *packet = made;
    }
    releaseRecord(&record);
    taken = i;
    break;
  }
  // From the highest index down, so that each removal leaves the positions
  // of the frames still to be removed as they were in the scan, whether the
  // host closes the gap at once or at the end of the walk.
  if (taken >= 0) SKIF::btRemovePacket(static_cast<unsigned>(taken));
  // The taken frame ended the scan, so its index lies above all the short ones. With short frames
  // at 0 and 2 and a match at 3, the removals run 3, 2, 0.
  for (auto it = shortFrames.rbegin(); it != shortFrames.rend(); ++it) {
    SKIF::btRemovePacket(static_cast<unsigned>(*it));
  }
  SKIF::btEndPopPacket();
  return taken >= 0;
}

// Empties the host's queue only; packets pushed into the manager's own list stay until the session
// is destroyed.
void AdHocNetworkManager::clearReceivePacketQueue() { SKIF::btClearReceivePackeQueue(); }

// ---- Session events ----

bool AdHocNetworkManager::popChangePeerStateResult(NetworkPeer** peer) {
  btPopData record = {nullptr, 0, nullptr, 0};
  if (!SKIF::btPopState(&record)) return false;
  // Address and state are read out before releaseRecord() frees the record's memory.
  String address(record.address);
  const int32_t state = NetworkPeer::stateFromHost(record.state);
  releaseRecord(&record);
  // The event has already left the host's queue, so a caller that passes no pointer consumes it
  // and gets true.
  if (peer == nullptr) return true;
  *peer = new (std::nothrow) NetworkPeer(address, state);
  // Out of memory loses the event rather than handing out none with true.
  return *peer != nullptr;
}

bool AdHocNetworkManager::popMatchFailedResult(INetworkError** error) {
  char* message = nullptr;
  if (!SKIF::btPopMatchError(&message)) return false;
  bool made = true;
  if (error != nullptr) {
    *error = new (std::nothrow) NetworkError(NetworkError::kCodeHostFailure, message);
    // If the error object cannot be allocated the result is false, although the host has already
    // given up the event.
    made = *error != nullptr;
  }
  std::free(message);
  return made;
}

bool AdHocNetworkManager::popReceiveConnectionRequestResult(String* peerId) {
  char* address = nullptr;
  if (!SKIF::btPopRequestMember(&address)) return false;
  // The text is taken over even when the caller wants no id, as otherwise the host's copy would
  // leak.
  String requester = takeText(address);
  if (peerId != nullptr) *peerId = requester;
  return true;
}

bool AdHocNetworkManager::popConnectToPeerFailedResult(String* peerId, INetworkError**) {
  char* address = nullptr;
  if (!SKIF::btPopConnectError(&address)) return false;
  String peer = takeText(address);
  if (peerId != nullptr) *peerId = peer;
  return true;
}

bool AdHocNetworkManager::popUserCancelResult(int* code) {
  int hostCode = 0;
  if (!SKIF::btPopUserCancel(&hostCode)) return false;
  // *code is written only when a cancel was waiting; otherwise the caller's value stands.
  if (code != nullptr) *code = hostCode;
  return true;
}

// ---- Session control ----

bool AdHocNetworkManager::createSession(String, String displayName, eSessionMode mode) {
  return SKIF::btSetup(displayName.toCharArray(), static_cast<int>(mode)) != 0;
}

// Also run by quitMatch() and the destructor, so it has to work with no session open and with
// empty lists.
void AdHocNetworkManager::destroySession() {
  SKIF::btDisconnect();
  clearLists();
}

void AdHocNetworkManager::quitMatch() { destroySession(); }

String AdHocNetworkManager::getLocalPeerId() { return takeText(SKIF::btGetMyAddress()); }

String AdHocNetworkManager::getLocalDisplayName() { return takeText(SKIF::btGetMyName()); }

void AdHocNetworkManager::setSessionAvailable(bool available) {
  SKIF::btSetSessionAvailable(available);
}

void AdHocNetworkManager::setDisconnectTimeout(double) {}

double AdHocNetworkManager::getDisconnectTimeout() { return 0.0; }

String AdHocNetworkManager::getDisplayName(String peerId) {
  return takeText(SKIF::btGetDeviceName(peerId.toCharArray()));
}

// Unlike destroySession(), this leaves the manager's own lists as they are.
void AdHocNetworkManager::disconnectPeer(String) { SKIF::btDisconnect(); }

void AdHocNetworkManager::disconnectAllPeers() { SKIF::btDisconnect(); }

void AdHocNetworkManager::queryConnectToPeer(String peerId, double) {
  // Nothing is returned here; a failed attempt shows up later through
  // popConnectToPeerFailedResult().
  SKIF::btSelectServer(peerId.toCharArray());
}

void AdHocNetworkManager::cancelConnectToPeer(String) {}

bool AdHocNetworkManager::acceptConnectionFromPeer(String, INetworkError**) { return true; }

void AdHocNetworkManager::denyConnectionFromPeer(String) {}

// ---- Pushed events ----

void AdHocNetworkManager::setReceiveDataResult(const char* peerId, const unsigned char* frame,
                                               unsigned int size) {
  if (current == nullptr || frame == nullptr || size < NetworkFrame::kHeaderSize) return;
  NetworkPacket* packet = new (std::nothrow) NetworkPacket(String(peerId), frame, size);
  if (packet == nullptr) return;
  // The packet object can exist without its data when memory runs out; such a packet is deleted
  // here, so the list holds complete ones only.
  if (packet->getPacketData() == nullptr) {
    delete packet;
    return;
  }
  current->m_receivedPackets.push_back(packet);
}

void AdHocNetworkManager::setChangeStateResult(const char* peerId, int state) {
  if (current == nullptr) return;
  NetworkPeer* peer =
      new (std::nothrow) NetworkPeer(String(peerId), NetworkPeer::stateFromHost(state));
  // The list takes ownership, and clearLists() deletes the peer.
  if (peer != nullptr) current->m_peerStates.push_back(peer);
}

void AdHocNetworkManager::clearLists() {
  // The lists hold raw pointers, so the objects are deleted before each clear(); the two lists of
  // String need no such step.
  for (INetworkPacket* packet : m_receivedPackets) delete packet;
  m_receivedPackets.clear();
  for (NetworkPeer* peer : m_peerStates) delete peer;
  m_peerStates.clear();
  m_connectionRequests.clear();
  m_connectFailures.clear();
  for (INetworkError* error : m_connectErrors) delete error;
  m_connectErrors.clear();
  for (INetworkError* error : m_matchErrors) delete error;
  m_matchErrors.clear();
}
