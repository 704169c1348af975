/*
 * Stands in for the network behind the manager interface, so that roster and screens can run
 * without devices. A test writes events into the public queues and counters, runs an update or a
 * frame, and then reads what the code did from the log and the list of sent payloads. The fields
 * keep their contents until they are popped, taken or cleared, so leftovers carry over to the next
 * step of the same test.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/net/IAdHocNetworkManager.h"

// A recording, scripted ad-hoc session for the roster and the match
// screens: every call is logged as a line ("createSession(id,name,mode)"),
// and the events the screens pop come from queues the test fills.
class FakeSession : public IAdHocNetworkManager {
 public:
  // A scripted incoming message. Its type is not stored here because it is the key of the map that
  // holds the queues.
  struct Packet {
    std::string from;
    std::vector<unsigned char> bytes;
  };

  bool sendPacketToAll(unsigned int type, void* data, unsigned int length, eSendMode mode,
                       INetworkError** error = nullptr) override;
  bool sendPacket(unsigned int type, String peerId, void* data, unsigned int length, eSendMode mode,
                  INetworkError** error = nullptr) override;
  bool popReceivePacketResult(unsigned int type, INetworkPacket** packet = nullptr) override;
  bool popChangePeerStateResult(NetworkPeer** peer = nullptr) override;
  bool popMatchFailedResult(INetworkError** error = nullptr) override;
  void quitMatch() override { log.push_back("quitMatch"); }

  bool createSession(String sessionId, String displayName, eSessionMode mode) override;
  void destroySession() override { log.push_back("destroySession"); }
  String getLocalPeerId() override { return localPeerId.c_str(); }
  String getLocalDisplayName() override { return ""; }
  void setSessionAvailable(bool available) override;
  // The calls with empty bodies here leave no line, so a test cannot tell from the log whether
  // they were made.
  void setDisconnectTimeout(double) override {}
  double getDisconnectTimeout() override { return 0.0; }
  String getDisplayName(String peerId) override;
  void disconnectPeer(String) override {}
  void disconnectAllPeers() override {}
  bool popReceiveConnectionRequestResult(String* peerId = nullptr) override;
  void queryConnectToPeer(String peerId, double timeout) override;
  bool popConnectToPeerFailedResult(String* peerId = nullptr,
                                    INetworkError** error = nullptr) override;
  void cancelConnectToPeer(String) override {}
  bool acceptConnectionFromPeer(String peerId, INetworkError** error = nullptr) override;
  void denyConnectionFromPeer(String peerId) override;
  void clearReceivePacketQueue() override { log.push_back("clearReceivePacketQueue"); }
  bool popUserCancelResult(int* code = nullptr) override;

  // The log so far, emptied.
  std::vector<std::string> take();

  std::string localPeerId = "ME:00";
  std::map<std::string, std::string> displayNames;
  // Peer id and new state, delivered in the order they were queued.
  std::deque<std::pair<std::string, int>> peerReports;
  std::deque<std::string> connectFailures;
  // Failures and cancels carry no data here, so a count of pending ones is enough.
  int matchFailures = 0;
  int userCancels = 0;
  std::deque<std::string> connectionRequests;
  // One queue per message type, so order is kept within a type but not between types.
  std::map<unsigned int, std::deque<Packet>> received;
  std::vector<std::string> log;
  // What was sent, channel and bytes, in order.
  std::vector<std::pair<unsigned int, std::vector<unsigned char>>> sent;
};
