#pragma once

#include <cstdint>

#include "engine/String.h"

// One peer state change reported by the link: which peer, and its new state.
//
// States, as the co-op screens read them: 1 to 5 are the host's states 0 to
// 4 moved up by one (4 connected; 2 and 5 gone); 0 stands for any state the
// host is not known to report.
class NetworkPeer {
 public:
  static const int32_t kStateUnknown = 0;

  NetworkPeer(String peerId, int32_t state);
  virtual ~NetworkPeer();

  // The state kept for a state number as the host reports it.
  static int32_t stateFromHost(int32_t hostState);

  String m_peerId;
  int32_t m_iState;
};
