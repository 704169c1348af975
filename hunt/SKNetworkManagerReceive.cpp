// Taking in the frame's game records (channel 4), before they are applied:
// each counts only as a whole record from a known, live peer other than this
// device, and becomes that slot's last record.
#include <cstddef>
#include <cstring>

#include "engine/net/INetworkManager.h"
#include "engine/net/INetworkPacket.h"
#include "hunt/SKNetworkManager.h"

// Drains the queued records, decodes each accepted one and stores it in the sender's m_playerMap
// entry. The raw bytes are overwritten by every accepted record, while the pending flags are only
// raised here, so an event from an earlier record survives a later one in the same call. The
// counter flag is worked out last from the stored bytes, even when there is no manager.
void SKNetworkManager::update() {
  if (m_manager != nullptr) {
    INetworkPacket* packet = nullptr;
    while (m_manager->popReceivePacketResult(CHANNEL_GAME_DATA, &packet)) {
      // read() uses fixed offsets up to byte 263 without checking bounds, so the length must match
      // before decoding. A failed test gives -1, and the packet is then just deleted.
      const int slot = packet != nullptr && packet->getPacketLength() == kRecordSize &&
                               packet->getPacketData() != nullptr
                           ? liveSenderSlot(packet->getPeerId())
                           : -1;
      if (slot >= 0) {
        const uint8_t* bytes = static_cast<const uint8_t*>(packet->getPacketData());
        SGameRecord record;
        record.read(bytes);
        if (record.carriesMonster) {
          std::memcpy(m_hostRecord, bytes, kRecordSize);
          m_bHostRecordNew = 1;
        }
        SPlayerMap& entry = m_playerMap[static_cast<size_t>(slot)];
        entry.alive = kAliveFrames;
        choiceMonsterHost();
        std::memcpy(entry.record, bytes, kRecordSize);
        entry.newRecord = 1;
        entry.hasData = 1;
        if (record.healed) {
          entry.healPending = 1;
          entry.healAmount = record.healAmount;
        }
        if (record.message) {
          entry.messageKind = record.messageKind;
          entry.effectId = record.effectId;
          entry.x = record.effectPosition[0];
          entry.y = record.effectPosition[1];
          entry.z = record.effectPosition[2];
          entry.value = record.value;
          entry.extra = record.extra;
          entry.woundElement = record.woundElement;
          entry.messagePending = 1;
        }
        if (record.trapBroken) entry.trapBrokenPending = 1;
        // Marks accumulate: a 1 followed by a 0 stays 1, and any nonzero byte counts as 1.
        for (int k = 0; k < 4; ++k) entry.lastDamage[k] |= record.lastDamage[k] != 0 ? 1 : 0;
        // partnerBlock takes integer words, so floats go in as bit patterns: 1.0f becomes
        // 0x3F800000, not 1.
        const auto bits = [](float value) {
          int32_t word;
          std::memcpy(&word, &value, sizeof word);
          return word;
        };
        entry.partnerBlock[0] = record.partnerSlot;
        entry.partnerBlock[1] = bits(record.partnerX);
        entry.partnerBlock[2] = bits(record.partnerZ);
        entry.partnerBlock[3] = bits(record.partnerHeading);
        entry.partnerBlock[4] = record.partnerActionIndex;
        entry.partnerBlock[5] = record.partnerActionTable;
        entry.partnerBlock[6] = bits(record.partnerFrame);
      }
      // The popped packet belongs to this loop, so refused ones are deleted too.
      delete packet;
      packet = nullptr;
    }
  }
  uint8_t reports = 0;
  for (const SPlayerMap& entry : m_playerMap) {
    // Byte 111 is where SGameRecord::write() puts reportsCounter.
    if (entry.hasData && entry.record[111] != 0) reports = 1;
  }
  m_bReportsCounter = reports;
}
