#pragma once

#include "engine/String.h"
#include "engine/net/INetworkManager.h"

// The session side of an ad-hoc (device to device) transport: opening a
// session as host or joiner, the peers' names, connection requests and
// attempts, and their failures.
class IAdHocNetworkManager : public INetworkManager {
 public:
  // The role of this device in the session; handed to the host as it is.
  enum eSessionMode {
    eSessionMode_Host = 0,  // opens a match that others join
    eSessionMode_Join = 1,  // looks for a match to join
  };

  ~IAdHocNetworkManager() override {}

  // Opens this device's session, advertising the display name to the peers.
  // True when the session could be opened.
  virtual bool createSession(String sessionId, String displayName, eSessionMode mode) = 0;
  // Disconnects and forgets every pending event of the session.
  virtual void destroySession() = 0;
  virtual String getLocalPeerId() = 0;
  virtual String getLocalDisplayName() = 0;
  // Whether the open session accepts and shows itself to further peers.
  virtual void setSessionAvailable(bool available) = 0;
  virtual void setDisconnectTimeout(double seconds) = 0;
  virtual double getDisconnectTimeout() = 0;
  // The display name that peer advertises; empty when unknown.
  virtual String getDisplayName(String peerId) = 0;
  virtual void disconnectPeer(String peerId) = 0;
  virtual void disconnectAllPeers() = 0;
  // Takes the next request of a joiner to connect; *peerId is the joiner.
  virtual bool popReceiveConnectionRequestResult(String* peerId = nullptr) = 0;
  // Asks to connect to the host of a match.
  virtual void queryConnectToPeer(String peerId, double timeout) = 0;
  // Takes the next failed connection attempt; *peerId is the peer it aimed at.
  virtual bool popConnectToPeerFailedResult(String* peerId = nullptr,
                                            INetworkError** error = nullptr) = 0;
  virtual void cancelConnectToPeer(String peerId) = 0;
  virtual bool acceptConnectionFromPeer(String peerId, INetworkError** error = nullptr) = 0;
  virtual void denyConnectionFromPeer(String peerId) = 0;
  // Drops every received packet still queued.
  virtual void clearReceivePacketQueue() = 0;
  // Takes the next cancel by the user on the host's side; *code is the
  // host's cancel code.
  virtual bool popUserCancelResult(int* code = nullptr) = 0;
};
