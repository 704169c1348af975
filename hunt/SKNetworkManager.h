#pragma once

#include <cstdint>

#include "engine/String.h"

class EffectManager;
class INetworkManager;
class Monster;
class Player;
class SKActionUI;
struct Vector3D;

// A peer's state in the match's ready exchange.
enum eReadyState : int {
  READY_STATE_NONE = 0,
  READY_STATE_ACKNOWLEDGE = 1,
  READY_STATE_READY = 2,
  READY_STATE_CANCEL = 3,
};

// The co-op messages and the synchronisation of one hunt: the peers' players,
// the standby barrier before the fight and one game record a device and a
// frame. Every hunt makes one; only a co-op hunt uses it. The transport, the
// players and the hunt's HUD and effect pool stay the hunt's.
class SKNetworkManager {
 public:
  SKNetworkManager();
  // Deleted with plain delete: no virtual destructor.
  ~SKNetworkManager();

  SKNetworkManager(const SKNetworkManager&) = delete;
  SKNetworkManager& operator=(const SKNetworkManager&) = delete;

  void setManager(INetworkManager* manager);
  // Pops and deletes every packet waiting on the game-record channel.
  void resetPacket();
  // A new peer record: the id, the player and fresh counters.
  void setPlayer(Player* player, String peerId);
  // Records the own guild card and sends the ready state to every other peer.
  void sendAllReadyState(String ownId, eReadyState state);
  // Sends the own standby mark; true once every partner's has arrived.
  bool isStandBy(bool ready);
  // Takes in the frame's pending packets.
  void update();
  // Applies the partners' last records to the monster, the players and the
  // clock.
  void updateGameData(Monster* monster, Player* own, int* minutes, int* seconds, float* hundredths,
                      Player* partner);
  // Sends the own record of the frame.
  void sendGameData(Player* own, Monster* monster, int minutes, int seconds, float hundredths,
                    Player* partner);
  // Reports the bone a hit of the own hunter landed on, and whether the hit
  // built up a status.
  void setWoundPos(int bone, bool ailment);
  // Reports that the paralysis trap holding the monster broke.
  void sendSibireWanaBroken();

  // Queues an effect message of the next record (a newer one replaces an
  // unsent one).
  void setSendEffect(int id, Vector3D* position, int value, int extra);

  SKActionUI* m_actionUI = nullptr;          // set by the hunt
  EffectManager* m_effectManager = nullptr;  // set by the hunt
  uint8_t m_bLastDamage[4] = {};             // set for the player whose hit was last
  // The computer hunter whose figure goes out with the own record, or -1.
  int32_t m_iPartnerSlot = -1;
};
