// The standby barrier before the fight (channel 3): every device says once a
// frame whether it is ready, and the fight starts when every other slot has
// said so or has been dropped for its silence.
#include <cstddef>

#include "data/PlayerDataManager.h"
#include "engine/net/INetworkManager.h"
#include "engine/net/INetworkPacket.h"
#include "hunt/SKNetworkManager.h"

bool SKNetworkManager::isStandBy(bool ready) {
  const uint8_t mark = ready ? 1 : 0;
  sendToAll(CHANNEL_STANDBY, &mark, 1);

  bool waiting = false;
  for (size_t i = 0; i < m_playerMap.size(); ++i) {
    SPlayerMap& entry = m_playerMap[i];
    if (static_cast<int>(i) == PlayerDataManager::m_iBattlePlayerID || entry.standbySeen) continue;
    if (entry.standby < 1) {
      dropPeer(static_cast<int>(i));
    } else {
      --entry.standby;
      waiting = true;
    }
  }
  if (!waiting) return true;

  if (m_manager == nullptr) return false;
  INetworkPacket* packet = nullptr;
  while (m_manager->popReceivePacketResult(CHANNEL_STANDBY, &packet)) {
    // A dropped slot stays dropped: its marks would only hold the barrier.
    const int slot = packet != nullptr && packet->getPacketLength() >= 1
                         ? liveSenderSlot(packet->getPeerId())
                         : -1;
    if (slot >= 0) {
      SPlayerMap& entry = m_playerMap[static_cast<size_t>(slot)];
      if (static_cast<const uint8_t*>(packet->getPacketData())[0] != 0) {
        entry.standbySeen = 1;
      } else {
        entry.standby = kStandbyFrames;
      }
    }
    delete packet;
    packet = nullptr;
  }
  return false;
}
