// The co-op manager's peer map, the monster host, the queued message and the
// sends every channel shares. It stands on the framework alone (the match
// screens ship it); what touches a hunter lives with the hunt's files.
#include "hunt/SKNetworkManager.h"

#include <cstddef>
#include <cstring>

#include "data/PlayerDataManager.h"
#include "engine/graphics/Vector3D.h"
#include "engine/net/INetworkManager.h"
#include "engine/net/INetworkPacket.h"

SKNetworkManager::SKNetworkManager() { m_playerMap.reserve(kMaxPlayers); }

SKNetworkManager::~SKNetworkManager() {}

void SKNetworkManager::setPlayer(Player* player, String peerId) {
  if (static_cast<int>(m_playerMap.size()) >= kMaxPlayers) return;
  SPlayerMap entry;
  entry.peerId = peerId;
  entry.player = player;
  m_playerMap.push_back(entry);
  resetFlgLastDamage();
}

SKNetworkManager::SPlayerMap* SKNetworkManager::getPlayerMap(int i) {
  if (i < 0 || i >= static_cast<int>(m_playerMap.size())) return nullptr;
  return &m_playerMap[static_cast<size_t>(i)];
}

void SKNetworkManager::choiceMonsterHost() {
  for (size_t i = 0; i < m_playerMap.size(); ++i) {
    if (m_playerMap[i].alive > 0) {
      m_bMonsterHost = static_cast<int>(i) == PlayerDataManager::m_iBattlePlayerID ? 1 : 0;
      return;
    }
  }
}

int SKNetworkManager::findSlot(const String& peerId) const {
  for (size_t i = 0; i < m_playerMap.size(); ++i) {
    if (m_playerMap[i].peerId == peerId) return static_cast<int>(i);
  }
  return -1;
}

int SKNetworkManager::liveSenderSlot(const String& peerId) const {
  const int slot = findSlot(peerId);
  if (slot < 0 || slot == PlayerDataManager::m_iBattlePlayerID) return -1;
  if (m_playerMap[static_cast<size_t>(slot)].alive <= 0) return -1;
  return slot;
}


void SKNetworkManager::setSendEffect(int id, Vector3D* position, int value, int extra) {
  m_bMessage = 1;
  m_iMessageKind = MESSAGE_EFFECT;
  m_iEffectId = id;
  // Truncated toward zero, as the peers expect; a position that no int
  // holds goes out as 0.
  const auto truncated = [](float v) -> int32_t {
    return v > -2147483648.0f && v < 2147483648.0f ? static_cast<int32_t>(v) : 0;
  };
  m_iEffectX = position != nullptr ? truncated(position->x) : 0;
  m_iEffectY = position != nullptr ? truncated(position->y) : 0;
  m_iEffectZ = position != nullptr ? truncated(position->z) : 0;
  m_iMessageValue = value;
  m_iMessageExtra = extra;
  m_bWoundElement = 0;
}

void SKNetworkManager::setWoundPos(int part, bool elementEffect) {
  m_bMessage = 1;
  m_iMessageKind = MESSAGE_WOUND;
  // Nothing of an unsent effect message goes out with the wound.
  m_iEffectId = 0;
  m_iEffectX = m_iEffectY = m_iEffectZ = 0;
  m_iMessageExtra = 0;
  m_iMessageValue = part;
  m_bWoundElement = elementEffect ? 1 : 0;
}

void SKNetworkManager::sendSibireWanaBroken() { m_bTrapBroken = 1; }

void SKNetworkManager::resetPacket() {
  if (m_manager == nullptr) return;
  INetworkPacket* packet = nullptr;
  while (m_manager->popReceivePacketResult(CHANNEL_GAME_DATA, &packet)) {
    delete packet;
    packet = nullptr;
  }
}

void SKNetworkManager::resetFlgLastDamage() { std::memset(m_bLastDamage, 0, sizeof m_bLastDamage); }

// Sends are not retried and their errors not read: no error object is asked
// for, so a failed send leaves nothing behind.
bool SKNetworkManager::sendToAll(eChannel channel, const void* data, int length) {
  if (m_manager == nullptr || length < 0) return false;
  return m_manager->sendPacketToAll(channel, const_cast<void*>(data),
                                    static_cast<unsigned int>(length),
                                    INetworkManager::eSendMode_Reliable, nullptr);
}

bool SKNetworkManager::sendTo(eChannel channel, const String& peerId, const void* data,
                              int length) {
  if (m_manager == nullptr || length < 0) return false;
  const INetworkManager::eSendMode mode = channel == CHANNEL_GAME_DATA
                                              ? INetworkManager::eSendMode_Unreliable
                                              : INetworkManager::eSendMode_Reliable;
  return m_manager->sendPacket(channel, peerId, const_cast<void*>(data),
                               static_cast<unsigned int>(length), mode, nullptr);
}
