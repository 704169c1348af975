// The match's messages: the stage the host chose (channel 1), the players'
// ready states with their guild cards (channel 0) and the final player list
// (channel 2), all big-endian streams.
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/files/ByteArrayBufferReader.h"
#include "engine/files/ByteArrayBufferWriter.h"
#include "engine/files/DataInputStream.h"
#include "engine/files/DataOutputStream.h"
#include "engine/net/INetworkManager.h"
#include "engine/net/INetworkPacket.h"
#include "hunt/SKNetworkManager.h"

namespace {

using MatchPlayer = AdHocMatchDataManager::MatchPlayer;

// The count itself is not sent: both devices must agree on it, since the receiver takes exactly
// this many integers between the sender's name and its state. Changing it on one side alone would
// make the state be read from the wrong place.
constexpr int kGuildCardValues = 12;

// The twelve guild-card values in message order, each with the range a
// received one must lie in to be taken (the lobby and the hunt index their
// tables with them).
struct GuildCardField {
  // A pointer to member lets one table drive the writing, the checking and the storing of the
  // card. The order of the rows is therefore the message format. Rows 0 and 1 are also used by
  // number in receivePlayerList to check weaponId and armorId, so they have to stay first.
  int32_t MatchPlayer::*field;
  int32_t least;
  int32_t most;
};

// clang-format off
const GuildCardField kGuildCard[kGuildCardValues] = {
  {&MatchPlayer::weaponId,         0, PlayerDataManager::kWeaponCount - 1},
  {&MatchPlayer::armorId,          0, PlayerDataManager::kArmorCount - 1},
  {&MatchPlayer::hunterRank,       1, AdHocMatchDataManager::kMaxHunterRank},
  {&MatchPlayer::titleId,          0, PlayerDataManager::kOrderCount - 1},
  {&MatchPlayer::weaponLevel,      0, 4},
  {&MatchPlayer::armorLevel,       0, 4},
  {&MatchPlayer::playTime,         0, PlayerDataManager::kPlayTimeCap},
  {&MatchPlayer::lastUpdateYear,   0, 9999},
  {&MatchPlayer::lastUpdateMonth,  0, 12},
  {&MatchPlayer::lastUpdateDay,    0, 31},
  {&MatchPlayer::lastUpdateHour,   0, 23},
  {&MatchPlayer::lastUpdateMinute, 0, 59},
};
// clang-format on

bool inRange(int32_t value, int32_t least, int32_t most) { return value >= least && value <= most; }

// A stage as the battle globals take it.
bool validStage(int32_t monster, int32_t field, int32_t level) {
  return inRange(monster, 0, PlayerDataManager::kStageCount - 1) && inRange(field, 0, 8) &&
         inRange(level, 0, PlayerDataManager::kLevelCount - 1);
}

// A received payload, read as a stream; hasFailed() once it ended early.
class PacketReader {
 public:
  // An empty payload is given to the reader as null with length 0, so the first read fails instead
  // of touching the packet's data. The memory is not owned, so the packet must outlive the last
  // read made here.
  explicit PacketReader(INetworkPacket* packet)
      : m_reader(ByteArrayBufferReader::eMemoryNotOwned,
                 packet->getPacketLength() > 0 ? packet->getPacketData() : nullptr,
                 packet->getPacketLength() > 0 ? packet->getPacketLength() : 0),
        m_in(&m_reader) {}
  DataInputStream& in() { return m_in; }

 private:
  // Declared before the stream because members are built in this order and the stream is handed
  // this reader's address.
  ByteArrayBufferReader m_reader;
  DataInputStream m_in;
};

// A message being built, in the stream block.
class MessageWriter {
 public:
  MessageWriter()
      : m_writer(ByteArrayBufferWriter::eMemoryNotOwned, m_block, sizeof m_block),
        m_out(&m_writer) {}
  DataOutputStream& out() { return m_out; }
  const unsigned char* data() const { return m_block; }
  int length() { return m_writer.getWriteSize(); }
  // A message that did not fit is not sent: a peer would drop it anyway.
  bool whole() { return m_writer.finish(); }

 private:
  // The block lives inside the object, so what data() returns is valid only while the
  // MessageWriter is; every sender here keeps it as a local until its send call has returned.
  unsigned char m_block[SKNetworkManager::kStreamBufferSize];
  ByteArrayBufferWriter m_writer;
  DataOutputStream m_out;
};

// Stage and list come only from the host this device chose to join.
bool fromChosenHost(INetworkPacket* packet) {
  // The length test matters when no host ID is set: without it, a packet whose own ID is empty
  // would equal the empty host ID and be accepted.
  return packet != nullptr && AdHocMatchDataManager::m_hostPeerId.length() > 0 &&
         packet->getPeerId() == AdHocMatchDataManager::m_hostPeerId;
}

}  // namespace

// ---- Stage (channel 1) ----

void SKNetworkManager::sendStage() {
  MessageWriter message;
  message.out().writeS32(PlayerDataManager::m_iBattleMonsterID);
  message.out().writeS32(PlayerDataManager::m_iBattleFieldID);
  message.out().writeS32(PlayerDataManager::m_iBattleLevel);
  // Any nonzero retry flag travels as 1, the one value that receiveStage takes as set.
  message.out().writeS32(m_iRetryFlag != 0 ? 1 : 0);
  if (message.whole()) sendToAll(CHANNEL_STAGE, message.data(), message.length());
}

bool SKNetworkManager::receiveStage() {
  if (m_manager == nullptr) return false;
  bool arrived = false;
  INetworkPacket* packet = nullptr;
  // The queue is drained on every call, so if several valid stages are waiting, the last one read
  // wins. Each popped packet is deleted here, refused ones included.
  while (m_manager->popReceivePacketResult(CHANNEL_STAGE, &packet)) {
    if (fromChosenHost(packet)) {
      PacketReader reader(packet);
      const int32_t monster = reader.in().readS32();
      const int32_t field = reader.in().readS32();
      const int32_t level = reader.in().readS32();
      const int32_t retry = reader.in().readS32();
      // The failure flag is tested once after all four reads, so a payload of, say, three integers
      // changes none of the globals.
      if (!reader.in().hasFailed() && validStage(monster, field, level)) {
        PlayerDataManager::m_iBattleMonsterID = monster;
        PlayerDataManager::m_iBattleFieldID = field;
        PlayerDataManager::m_iBattleLevel = level;
        PlayerDataManager::m_iBattleStageNum = 0;
        m_iRetryFlag = retry == 1 ? 1 : 0;
        arrived = true;
      }
    }
    delete packet;
    packet = nullptr;
  }
  return arrived;
}

// ---- Ready states (channel 0) ----

void SKNetworkManager::sendReadyState(String to, String from, eReadyState state) {
  // Both ends must be in the player list: the recipient's entry decides which state goes out, the
  // sender's supplies the name and card.
  MatchPlayer* recipient = AdHocMatchDataManager::getGamePlayer(to);
  MatchPlayer* sender = AdHocMatchDataManager::getGamePlayer(from);
  if (recipient == nullptr || sender == nullptr) return;
  int32_t sent = state;
  // A recipient recorded here as cancelled is told so, whatever state the caller passed.
  if (recipient->readyState == READY_STATE_CANCEL) {
    sent = READY_STATE_CANCEL;
  } else if (sent > READY_STATE_CANCEL) {
    sent = -1;
  }
  MessageWriter message;
  message.out().writeString(sender->playerName);
  for (const GuildCardField& value : kGuildCard) message.out().writeS32(sender->*value.field);
  message.out().writeS32(sent);
  if (message.whole()) sendTo(CHANNEL_READY_STATE, to, message.data(), message.length());
}

bool SKNetworkManager::receiveReadyState(String ownPeerId) {
  if (m_manager == nullptr) return false;
  bool arrived = false;
  INetworkPacket* packet = nullptr;
  while (m_manager->popReceivePacketResult(CHANNEL_READY_STATE, &packet)) {
    const String peerId = packet != nullptr ? packet->getPeerId() : String();
    // A null packet, this device's own message and one from a peer outside the player list all
    // give null here, and are deleted without an answer.
    MatchPlayer* sender = packet != nullptr && !(peerId == ownPeerId)
                              ? AdHocMatchDataManager::getGamePlayer(peerId)
                              : nullptr;
    if (sender != nullptr) {
      PacketReader reader(packet);
      const String name = reader.in().readString();
      int32_t values[kGuildCardValues];
      for (int32_t& value : values) value = reader.in().readS32();
      const int32_t state = reader.in().readS32();
      // One value out of range drops the message whole, unanswered: the
      // lobby and the hunt index their tables with them.
      bool valid = !reader.in().hasFailed();
      // The loop ends at the first bad value: a month of 13, at index 8, leaves the day, hour and
      // minute unchecked and nothing is stored.
      for (int i = 0; valid && i < kGuildCardValues; ++i) {
        valid = inRange(values[i], kGuildCard[i].least, kGuildCard[i].most);
      }
      if (valid) {
        arrived = true;
        sender->playerName = AdHocMatchDataManager::cutPeerName(name);
        for (int i = 0; i < kGuildCardValues; ++i) sender->*kGuildCard[i].field = values[i];
        if (state == READY_STATE_ACKNOWLEDGE) {
          sender->acknowledged = 1;
        } else {
          if (state == READY_STATE_NONE || state == READY_STATE_CANCEL) {
            // These two states are always taken, while READY is ignored once the peer has
            // cancelled. A cancelled peer must therefore send NONE before its READY counts again.
            sender->readyState = state;
          } else if (state == READY_STATE_READY && sender->readyState != READY_STATE_CANCEL) {
            sender->readyState = state;
          }
          // The reply comes after the state is stored because sendReadyState looks at that entry.
          // When a cancelled peer sends NONE, its entry is already cleared and the acknowledgement
          // goes out; replying earlier would send CANCEL instead.
          sendReadyState(peerId, ownPeerId, READY_STATE_ACKNOWLEDGE);
        }
      }
    }
    delete packet;
    packet = nullptr;
  }
  return arrived;
}

void SKNetworkManager::sendAllReadyState(String ownPeerId, eReadyState state) {
  // Done before the loop because sendReadyState copies the card from this device's own list entry.
  AdHocMatchDataManager::setMyselfGuildCard(AdHocMatchDataManager::getGamePlayer(ownPeerId));
  for (MatchPlayer* player : AdHocMatchDataManager::m_gamePlayerList) {
    if (player == nullptr || player->peerId == ownPeerId) continue;
    // Sent to one peer at a time, not with sendToAll, since the state that goes out depends on the
    // recipient's entry.
    sendReadyState(player->peerId, ownPeerId, state);
  }
}

// ---- Player list (channel 2) ----

void SKNetworkManager::sendPlayerList() {
  MessageWriter message;
  message.out().writeS32(PlayerDataManager::m_iBattleMonsterID);
  message.out().writeS32(PlayerDataManager::m_iBattleFieldID);
  message.out().writeS32(PlayerDataManager::m_iBattleLevel);
  message.out().writeS32(static_cast<int32_t>(AdHocMatchDataManager::m_gamePlayerList.size()));
  for (MatchPlayer* player : AdHocMatchDataManager::m_gamePlayerList) {
    // A null entry is written as a default one, so the number of records still matches the count
    // sent before them.
    const MatchPlayer none;
    const MatchPlayer& p = player != nullptr ? *player : none;
    message.out().writeString(p.peerId);
    message.out().writeString(p.sessionCode);
    message.out().writeString(p.playerName);
    message.out().writeS32(p.weaponId);
    message.out().writeS32(p.armorId);
  }
  if (message.whole()) sendToAll(CHANNEL_PLAYER_LIST, message.data(), message.length());
}

bool SKNetworkManager::receivePlayerList() {
  if (m_manager == nullptr) return false;
  INetworkPacket* packet = nullptr;
  while (m_manager->popReceivePacketResult(CHANNEL_PLAYER_LIST, &packet)) {
    if (!fromChosenHost(packet)) {
      delete packet;
      packet = nullptr;
      continue;
    }
    // The whole list is read before any of it is taken.
    PacketReader reader(packet);
    DataInputStream& in = reader.in();
    const int32_t monster = in.readS32();
    const int32_t field = in.readS32();
    const int32_t level = in.readS32();
    const int32_t count = in.readS32();
    MatchPlayer entries[kMaxPlayers];
    // Checked before the loop because the count comes from the packet and indexes a fixed array; a
    // bad count reads no entries at all.
    const bool countValid = inRange(count, 1, kMaxPlayers);
    bool valuesValid = true;
    for (int i = 0; countValid && i < count; ++i) {
      entries[i].peerId = in.readString();
      entries[i].sessionCode = in.readString();
      entries[i].playerName = AdHocMatchDataManager::cutPeerName(in.readString());
      entries[i].weaponId = in.readS32();
      entries[i].armorId = in.readS32();
      valuesValid = valuesValid &&
                    inRange(entries[i].weaponId, kGuildCard[0].least, kGuildCard[0].most) &&
                    inRange(entries[i].armorId, kGuildCard[1].least, kGuildCard[1].most);
    }
    // A list with any value out of range is dropped whole.
    const bool whole =
        countValid && valuesValid && !in.hasFailed() && validStage(monster, field, level);
    // Only now may the packet go: the reader points into its memory, and the last use of the
    // stream was the test above.
    delete packet;
    packet = nullptr;
    if (!whole) continue;

    PlayerDataManager::m_iBattleMonsterID = monster;
    PlayerDataManager::m_iBattleFieldID = field;
    PlayerDataManager::m_iBattleLevel = level;
    PlayerDataManager::m_iBattleStageNum = 0;
    PlayerDataManager::m_iBattlePlayerNum = count;
    for (int i = 0; i < count; ++i) {
      MatchPlayer* player = new (std::nothrow) MatchPlayer(entries[i]);
      if (player == nullptr) continue;
      player->peerState = 4;  // connected
      AdHocMatchDataManager::addGamePlayer(player);
    }
    // Stops at the first whole list, so later packets stay queued for another call.
    return true;
  }
  return false;
}
