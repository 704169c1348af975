#pragma once

#include <cstdint>
#include <vector>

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

// The co-op messages and the synchronisation of one hunt: the stage the host
// chose, the players' ready states and guild cards, the final player list,
// the standby barrier before the fight and one game record a device and a
// frame. The match screens make one for the stage, ready and list exchanges;
// every hunt makes its own, and only a co-op hunt uses it. The transport, the
// players and the hunt's HUD and effect pool stay their owners'; the peer
// map is the manager's.
//
// There is no server: every device runs the whole hunt, is authoritative for
// its own hunter and its own share of the monster's damage and build-ups,
// and the first live slot (the monster host) decides when the monster's
// idle phase ends.
//
// The channels, as the peers read them (the layouts must never change):
//   0 ready state  big-endian: name, 12 guild-card S32, S32 state; to one peer
//   1 stage        big-endian: S32 monster, field, level, retry (1 or 0)
//   2 player list  big-endian: S32 monster, field, level, count, then per
//                  player: peer id, session code, name, S32 weapon, armour
//   3 standby      one byte: 1 ready, 0 not yet
//   4 game record  kRecordSize bytes, little-endian, zero-filled (SGameRecord)
// Strings are a 16-bit length and the bytes.
//
// Nothing a peer sends is trusted: packets come only from the senders the
// exchange expects (the chosen host for stage and list, the game list for
// ready states, a known live peer other than this device for records), a
// payload that ends early is dropped whole before anything applies, a record
// of another size is dropped, and every received value is range-checked
// before use (one out of range is not applied).
class SKNetworkManager final {
 public:
  static constexpr int kMaxPlayers = 4;
  static constexpr int kRecordSize = 264;
  // Streams are built in a block of this size (far more than a frame).
  static constexpr int kStreamBufferSize = 4096;
  // Frames of silence before a peer is dropped, and of waiting at standby.
  static constexpr int kAliveFrames = 100;
  static constexpr int kStandbyFrames = 1000;
  // The clock is compared once every this many applied records.
  static constexpr int kClockSyncRecords = 60;
  static constexpr int kPartnerBlockInts = 7;  // record offsets 224 to 251

  enum eChannel : unsigned int {
    CHANNEL_READY_STATE = 0,
    CHANNEL_STAGE = 1,
    CHANNEL_PLAYER_LIST = 2,
    CHANNEL_STANDBY = 3,
    CHANNEL_GAME_DATA = 4,
  };
  // The kinds of the one message a record carries.
  enum eMessageKind : int {
    MESSAGE_EFFECT = 0,
    MESSAGE_WOUND = 1,
  };
  // The effects a message makes on the other devices.
  enum eMessageEffect : int {
    MESSAGE_EFFECT_THROWN_ITEM = -1,
    MESSAGE_EFFECT_REVIVAL = 200,
    MESSAGE_EFFECT_POWER_UP = 277,
    MESSAGE_EFFECT_PARALYSIS_TRAP = 280,
    MESSAGE_EFFECT_TRAP_281 = 281,
  };

  // One frame's game record, as the table of offsets lays it out. write
  // zero-fills the kRecordSize bytes and writes every field at its offset,
  // little-endian, one by one (never a copy of this struct, whose layout is
  // the compiler's); read is its inverse and takes every field as it stands.
  // Whether a value may be used is the reader's check.
  struct SGameRecord {
    int32_t hp = 0;                    // 0
    uint8_t poisoned = 0;              // 4
    uint8_t paralysed = 0;             // 5: state 11
    uint8_t asleep = 0;                // 6: state 12
    uint8_t stunned = 0;               // 7: state 14
    int32_t weaponMask = 0;            // 8: hidden mesh parts 0 to 5 of the weapon
    int32_t stunStars = 0;             // 12: only while stunned
    int32_t pendingDamage = 0;         // 20
    int32_t divisionsLeft = 0;         // 24
    int32_t pendingPoison = 0;         // 28
    int32_t pendingParalysis = 0;      // 32
    int32_t stunPoints = 0;            // 36
    int32_t targetPlayerId = 0;        // 40: only with carriesMonster
    int32_t queuedAction = 0;          // 44: only with carriesMonster
    uint8_t held = 0;                  // 48
    int32_t scriptNumber = 0;          // 52: only with held
    uint8_t poisonStartedHere = 0;     // 56
    uint8_t flashedHere = 0;           // 57
    uint8_t paralysisStartedHere = 0;  // 58
    int32_t stunTimer = 0;             // 60
    int32_t stunLength = 0;            // 64
    uint8_t trappedHere = 0;           // 68
    int32_t holdTimer = 0;             // 72
    int32_t partDamage[8] = {};        // 76
    uint8_t dying = 0;                 // 108
    uint8_t idle = 0;                  // 109
    uint8_t carriesMonster = 0;        // 110: the sender's monster has a queued action
    uint8_t reportsCounter = 0;        // 111
    float position[3] = {};            // 112
    float heading = 0.0f;              // 124
    int32_t actionIndex = 0;           // 128
    int32_t actionTable = 0;           // 132
    float frame = 0.0f;                // 136
    int32_t state = 0;                 // 140: ePlayerState
    uint8_t message = 0;               // 144
    uint8_t messageKind = 0;           // 145: eMessageKind
    uint8_t trapBroken = 0;            // 146
    uint8_t woundElement = 0;          // 147
    int32_t effectId = 0;              // 148
    int32_t effectPosition[3] = {};    // 152: truncated
    int32_t value = 0;                 // 164: the effect's start value, or the wounded part
    int32_t extra = 0;                 // 168
    uint8_t healed = 0;                // 172
    int32_t healAmount = 0;            // 176
    float monsterPosition[3] = {};     // 180: only with carriesMonster
    float monsterRotation[3] = {};     // 192
    int32_t seconds = 0;               // 204
    int32_t minutes = 0;               // 208
    float hundredths = 0.0f;           // 212
    uint8_t timeOver = 0;              // 216
    uint8_t lastDamage[4] = {};        // 217
    int32_t partnerSlot = 0;           // 224
    float partnerX = 0.0f;             // 228
    float partnerZ = 0.0f;             // 232
    float partnerHeading = 0.0f;       // 236
    int32_t partnerActionIndex = 0;    // 240
    int32_t partnerActionTable = 0;    // 244
    float partnerFrame = 0.0f;         // 248
    int32_t partnerHp = 0;             // 252
    uint8_t partnerPoisoned = 0;       // 256
    int32_t partnerWeaponMask = 0;     // 260

    void write(uint8_t* out) const;  // out holds kRecordSize bytes
    void read(const uint8_t* in);    // in holds kRecordSize bytes
  };

  // One hunt slot: its peer, its player and what that peer last sent.
  // Copies copy every field.
  struct SPlayerMap {
    String peerId;
    Player* player = nullptr;
    int32_t alive = kAliveFrames;      // frames of silence left
    int32_t standby = kStandbyFrames;  // frames left to say ready at standby
    uint8_t standbySeen = 0;
    uint8_t newRecord = 0;
    uint8_t hasData = 0;
    uint8_t healPending = 0;
    int32_t healAmount = 0;
    uint8_t messagePending = 0;
    uint8_t messageKind = 0;
    uint8_t trapBrokenPending = 0;
    uint8_t woundElement = 0;
    int32_t effectId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t extra = 0;
    int32_t value = 0;
    uint8_t lastDamage[4] = {};
    uint8_t record[kRecordSize] = {};
    // The record's partner block (offsets 224 to 251); the partner is
    // applied from the record itself, so this copy is only kept.
    int32_t partnerBlock[kPartnerBlockInts] = {};
  };

  // No transport, no peers, no pending message, no partner.
  SKNetworkManager();
  // Frees the peer map. Deleted with plain delete: no virtual destructor.
  ~SKNetworkManager();

  SKNetworkManager(const SKNetworkManager&) = delete;
  SKNetworkManager& operator=(const SKNetworkManager&) = delete;

  void setManager(INetworkManager* manager) { m_manager = manager; }
  INetworkManager* getManager() const { return m_manager; }
  // Appends the next hunt slot's entry (the hunt adds them in slot order,
  // before the fight), with fresh counters, and clears the last-damage
  // flags. The map holds kMaxPlayers entries at most; more are refused.
  void setPlayer(Player* player, String peerId);
  // The first live slot is the monster host; none alive changes nothing.
  virtual void choiceMonsterHost();

  // ---- The match: stage, ready states, player list (channels 0 to 2) ----

  // The battle monster, field and level and the retry flag, to all.
  void sendStage();
  // Every queued stage from the chosen host into the battle globals (stage
  // number 0, the retry flag set by a 1); true when one arrived.
  bool receiveStage();
  // The from player's name and guild card and the state, to the to peer
  // alone: 3 when the to player has cancelled, -1 for a state above 3.
  // Nothing is sent unless both are in the game list.
  void sendReadyState(String to, String from, eReadyState state);
  // Every queued ready state from the game list: the sender's name, guild
  // card and state taken in, and every state but an acknowledgement
  // answered with one. False when nothing arrived.
  bool receiveReadyState(String ownPeerId);
  // Records the own guild card and sends the ready state to every other
  // player of the game list.
  void sendAllReadyState(String ownPeerId, eReadyState state);
  // The battle monster, field and level and the game list, to all.
  virtual void sendPlayerList();
  // The first queued list from the chosen host into the battle globals and
  // the game list (one new record per player); false when none arrived.
  virtual bool receivePlayerList();

  // ---- The hunt (channels 3 and 4) ----

  // Sends the own standby mark; true once every other slot has said it is
  // ready or has been dropped (a slot that stays silent is dropped after
  // kStandbyFrames calls; a 0 restarts its count).
  bool isStandBy(bool ready);
  // Takes in the frame's records, before they are applied.
  void update();
  // Applies the peers' new records to the players, the monster and the
  // clock, drops a peer silent for kAliveFrames frames, and writes the
  // shared damage, build-ups and part damage into the monster.
  void updateGameData(Monster* monster, Player* own, int* minutes, int* seconds, float* hundredths,
                      Player* partner);
  // Builds the own record of the frame and sends it to every live peer;
  // the partner may be none.
  void sendGameData(Player* own, Monster* monster, int minutes, int seconds, float hundredths,
                    Player* partner);
  // Queues the one message of the next record; a newer message replaces an
  // unsent one. An effect message (the position truncated to integers):
  void setSendEffect(int id, Vector3D* position, int value, int extra);
  // A wound message: the part struck and whether its element shows.
  void setWoundPos(int part, bool elementEffect);
  // The next record says a paralysis trap broke (apart from the message).
  void sendSibireWanaBroken();
  // Discards every queued record.
  void resetPacket();
  void resetFlgLastDamage();

  // ---- What the hunt and the tests read ----

  int getPlayerCount() const { return static_cast<int>(m_playerMap.size()); }
  // The entry of slot i, none outside.
  SPlayerMap* getPlayerMap(int i);
  bool isMonsterHost() const { return m_bMonsterHost != 0; }
  bool isReportsCounter() const { return m_bReportsCounter != 0; }
  bool isRetry() const { return m_iRetryFlag != 0; }
  void setRetry(bool retry) { m_iRetryFlag = retry ? 1 : 0; }

  // ---- Fields in declared order ----

  INetworkManager* m_manager = nullptr;      // not owned
  std::vector<SPlayerMap> m_playerMap;       // entry i is hunt slot i
  SKActionUI* m_actionUI = nullptr;          // set by the hunt (trap icons)
  EffectManager* m_effectManager = nullptr;  // set by the hunt (partner traps)
  // The latest record that carried the monster's state, and whether it has
  // yet to be applied.
  uint8_t m_hostRecord[kRecordSize] = {};
  uint8_t m_bHostRecordNew = 0;
  uint8_t m_bReportsCounter = 0;  // some peer's monster counters it
  // The one message of the next record.
  uint8_t m_bMessage = 0;
  uint8_t m_iMessageKind = 0;
  uint8_t m_bTrapBroken = 0;
  uint8_t m_bWoundElement = 0;
  int32_t m_iEffectId = 0;
  int32_t m_iEffectX = 0;
  int32_t m_iEffectY = 0;
  int32_t m_iEffectZ = 0;
  int32_t m_iMessageValue = 0;
  int32_t m_iMessageExtra = 0;
  uint8_t m_bMonsterHost = 0;     // this device decides the monster's idle phase
  uint8_t m_bLastDamage[4] = {};  // set for the hunter whose hit was the last
  int32_t m_iClockSyncCount = kClockSyncRecords;
  // The computer hunter whose figure goes out with the own record, or -1.
  int32_t m_iPartnerSlot = -1;
  int32_t m_iRetryFlag = 0;  // the stage's retry flag

 private:
  // The index of the entry whose peer id is the sender, or -1.
  int findSlot(const String& peerId) const;
  // A record may count: a known slot other than this device's, not dropped.
  int liveSenderSlot(const String& peerId) const;
  // Drops slot i: silent from now on, its player hidden, the host re-chosen.
  void dropPeer(int i);
  bool sendToAll(eChannel channel, const void* data, int length);
  // The steps of applying one new record (updateGameData).
  void applyPartner(const SGameRecord& record, Player* partner);
  void applyRecord(const SGameRecord& record, Player* player);
  void applyMonsterEvents(const SGameRecord& record, Monster* monster);
  void applyMessage(const SPlayerMap& entry, int slot, Monster* monster);
  void breakPartnerTrap(Player* player);
  void takeHostRecord(Monster* monster);
  // The own record of the frame (sendGameData); the one-shot values are
  // cleared as they are copied.
  void fillRecord(SGameRecord* record, Player* own, Monster* monster, int minutes, int seconds,
                  float hundredths, Player* partner);
  bool sendTo(eChannel channel, const String& peerId, const void* data, int length);
};
