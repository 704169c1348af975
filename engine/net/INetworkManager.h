#pragma once

#include "engine/String.h"

class INetworkError;
class INetworkPacket;
class NetworkPeer;

// A packet transport between this device and its partners: payloads sent on
// numbered channels, received packets taken channel by channel, and the
// events of the session. The co-op code polls every pop once a frame until
// it returns false; no operation waits.
//
// Objects handed out through the out-pointers (packets, peers, errors) are
// new and become the caller's to delete. Every out-pointer may be null when
// the caller does not want the object; the event is taken all the same.
class INetworkManager {
 public:
  // How a packet should travel. The Bluetooth link has one way only, so
  // transports over it accept the mode and ignore it.
  enum eSendMode {
    eSendMode_Reliable = 0,
    eSendMode_Unreliable = 1,
  };

  virtual ~INetworkManager() {}

  // Sends `length` bytes of `data` on channel `type` to every connected peer.
  // False when nothing was sent; *error then tells why.
  virtual bool sendPacketToAll(unsigned int type, void* data, unsigned int length, eSendMode mode,
                               INetworkError** error = nullptr) = 0;
  // Sends to the given peer; a transport that can only reach all peers at
  // once sends to every connected peer.
  virtual bool sendPacket(unsigned int type, String peerId, void* data, unsigned int length,
                          eSendMode mode, INetworkError** error = nullptr) = 0;
  // Takes the oldest received packet of channel `type`; packets of other
  // channels stay queued in their order. False when none is queued.
  virtual bool popReceivePacketResult(unsigned int type, INetworkPacket** packet = nullptr) = 0;
  // Takes the next peer state change.
  virtual bool popChangePeerStateResult(NetworkPeer** peer = nullptr) = 0;
  // Takes the next failure of the match.
  virtual bool popMatchFailedResult(INetworkError** error = nullptr) = 0;
  // Leaves the match and closes the session.
  virtual void quitMatch() = 0;
};
