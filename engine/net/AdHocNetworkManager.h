#pragma once

#include <cstdint>
#include <list>

#include "engine/String.h"
#include "engine/net/IAdHocNetworkManager.h"

class INetworkError;
class INetworkPacket;
class NetworkPeer;

// The native face of the host's Bluetooth link. The host owns the link and
// queues its events (received frames, peer state changes, connection
// requests, failed connections, match failures, user cancels); this manager
// frames outgoing packets for the host and turns the host's queued records
// into packets, peers and errors when the co-op code polls for them.
//
// There is one instance per process (getInstance). Everything runs on the
// engine thread inside an entry call, as every host call must.
class AdHocNetworkManager : public IAdHocNetworkManager {
 public:
  // The one instance, made on first use; none when it cannot be allocated.
  static AdHocNetworkManager* getInstance();
  // The instance while it exists, else none.
  static AdHocNetworkManager* current;

  // Closes the session and clears current.
  ~AdHocNetworkManager() override;

  AdHocNetworkManager(const AdHocNetworkManager&) = delete;
  AdHocNetworkManager& operator=(const AdHocNetworkManager&) = delete;

  // Both send one frame to every connected peer: the link has no addressed
  // sends, so the peer id and the mode are not used. A payload longer than a
  // frame can carry fails with code 4098 "PacketBufferOverflow" and nothing
  // is sent; a send the host refuses fails with code -1 and the host's text.
  bool sendPacketToAll(unsigned int type, void* data, unsigned int length, eSendMode mode,
                       INetworkError** error = nullptr) override;
  bool sendPacket(unsigned int type, String peerId, void* data, unsigned int length, eSendMode mode,
                  INetworkError** error = nullptr) override;
  // Walks the host's queue of received frames from the oldest and takes the
  // first of the channel. Frames too short to hold a channel are dropped
  // from the host's queue on the way and never handed out.
  bool popReceivePacketResult(unsigned int type, INetworkPacket** packet = nullptr) override;
  bool popChangePeerStateResult(NetworkPeer** peer = nullptr) override;
  // The error carries code -1 and the host's message.
  bool popMatchFailedResult(INetworkError** error = nullptr) override;
  void quitMatch() override;

  // The display name is what joiners see; the session id is not used.
  bool createSession(String sessionId, String displayName, eSessionMode mode) override;
  void destroySession() override;
  String getLocalPeerId() override;
  String getLocalDisplayName() override;
  void setSessionAvailable(bool available) override;
  // The host keeps its own time-outs: the setting is not kept and reads 0.
  void setDisconnectTimeout(double seconds) override;
  double getDisconnectTimeout() override;
  String getDisplayName(String peerId) override;
  // The link is one whole: either disconnects every peer.
  void disconnectPeer(String peerId) override;
  void disconnectAllPeers() override;
  bool popReceiveConnectionRequestResult(String* peerId = nullptr) override;
  // The host times connection attempts itself; the time-out is not used.
  void queryConnectToPeer(String peerId, double timeout) override;
  // The host reports the peer only; *error is left as it was.
  bool popConnectToPeerFailedResult(String* peerId = nullptr,
                                    INetworkError** error = nullptr) override;
  // The host accepts, refuses and cancels connections itself: these do
  // nothing (accepting always succeeds).
  void cancelConnectToPeer(String peerId) override;
  bool acceptConnectionFromPeer(String peerId, INetworkError** error = nullptr) override;
  void denyConnectionFromPeer(String peerId) override;
  void clearReceivePacketQueue() override;
  bool popUserCancelResult(int* code = nullptr) override;

  // Hand a received frame or a peer state change to the instance's own
  // lists, for a host that pushes events instead of queueing them. The
  // host of this platform queues them, so nothing reads these lists; they
  // are emptied with the session. Frames shorter than their channel header
  // are dropped; without an instance both do nothing.
  static void setReceiveDataResult(const char* peerId, const unsigned char* frame,
                                   unsigned int size);
  static void setChangeStateResult(const char* peerId, int state);

  // Base64 of the text's bytes, standard alphabet with "=" padding.
  static String encodeBase64(String text);
  // The bytes of a Base64 text. Nothing is checked: decoding stops at the
  // first "=", characters outside the alphabet count as zero bits, and a
  // last group of one character gives nothing.
  static String decodeBase64(String text);

 private:
  AdHocNetworkManager();

  // Empties the six lists, deleting what they own.
  void clearLists();

  std::list<INetworkPacket*> m_receivedPackets;
  std::list<NetworkPeer*> m_peerStates;
  std::list<String> m_connectionRequests;
  std::list<String> m_connectFailures;
  std::list<INetworkError*> m_connectErrors;
  std::list<INetworkError*> m_matchErrors;
};
