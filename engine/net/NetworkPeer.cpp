/*
 * Keeps a peer's id and state; host state 3 becomes 4, while -1 or 5 becomes 0.
 */
#include "engine/net/NetworkPeer.h"

NetworkPeer::NetworkPeer(String peerId, int32_t state) : m_peerId(peerId), m_iState(state) {}

NetworkPeer::~NetworkPeer() {}

int32_t NetworkPeer::stateFromHost(int32_t hostState) {
  return hostState >= 0 && hostState <= 4 ? hostState + 1 : kStateUnknown;
}
