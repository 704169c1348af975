/*
 * Turns the state of a NetDevice into labelled text. snapshot() writes the device's statics and
 * roster, then the manager's own fields, then the entries of its player map, using describe() for
 * a roster record and hexText() for raw blocks. Texts taken before and after a call compare as
 * plain strings, and the labels show which field moved. The statics are read from the device's own
 * copy, so snapshot() belongs outside that device's run(): inside it the copy holds the
 * swapped-out globals.
 */
#pragma once

// Everything a co-op manager and its device keep, as one text, so that a
// test can demand that a packet changed nothing at all.
#include <sstream>
#include <string>

#include "hunt/Player.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/hunt/net/NetDevice.h"

namespace nettest {

inline std::string describe(const AdHocMatchDataManager::MatchPlayer& p) {
  std::ostringstream s;
  // The int() casts make byte-sized fields print as numbers, where a stream would write a raw
  // character.
  s << p.peerId.toCharArray() << " " << p.peerState << " " << p.sessionCode.toCharArray() << " "
    << p.atPosition.toCharArray() << " " << int(p.extraQuest) << " " << p.playerName.toCharArray()
    << " " << int(p.accepted) << int(p.connectFailed) << " " << p.weaponId << " " << p.armorId
    << " ready " << p.readyState << " ack " << int(p.acknowledged) << " " << p.hunterRank << " "
    << p.titleId << " " << p.weaponLevel << " " << p.armorLevel << " " << p.playTime << " "
    << p.lastUpdateYear << "-" << p.lastUpdateMonth << "-" << p.lastUpdateDay << " "
    << p.lastUpdateHour << ":" << p.lastUpdateMinute;
  return s.str();
}

inline std::string snapshot(NetDevice& device) {
  std::ostringstream s;
  const DeviceStatics& st = device.statics;
  s << "slot " << st.battlePlayerID << " stage " << st.battleMonsterID << "/" << st.battleFieldID
    << "/" << st.battleLevel << "/" << st.battleStageNum << " players " << st.battlePlayerNum
    << "\n";
  for (const auto* p : st.gamePlayerList) s << "  game " << describe(*p) << "\n";
  SKNetworkManager& m = device.manager;
  s << "retry " << m.m_iRetryFlag << " host " << int(m.m_bMonsterHost) << " counter "
    << int(m.m_bReportsCounter) << " clock " << m.m_iClockSyncCount << " partner "
    << m.m_iPartnerSlot << " lastDamage " << int(m.m_bLastDamage[0]) << int(m.m_bLastDamage[1])
    << int(m.m_bLastDamage[2]) << int(m.m_bLastDamage[3]) << "\n";
  s << "message " << int(m.m_bMessage) << " " << int(m.m_iMessageKind) << " " << m.m_iEffectId
    << " " << m.m_iEffectX << "," << m.m_iEffectY << "," << m.m_iEffectZ << " " << m.m_iMessageValue
    << " " << m.m_iMessageExtra << " " << int(m.m_bWoundElement) << " trap " << int(m.m_bTrapBroken)
    << "\n";
  // The block is dumped over its whole size, so a change in a byte that no named field covers
  // shows as well.
  s << "hostRecord " << int(m.m_bHostRecordNew) << " "
    << hexText(std::vector<uint8_t>(m.m_hostRecord, m.m_hostRecord + sizeof m.m_hostRecord))
    << "\n";
  for (const SKNetworkManager::SPlayerMap& e : m.m_playerMap) {
    // Visibility prints 1 or 0, and -1 for an entry without a player, which keeps the null pointer
    // from being followed and tells the two apart.
    s << "  peer " << e.peerId.toCharArray() << " alive " << e.alive << " standby " << e.standby
      << " seen " << int(e.standbySeen) << " new " << int(e.newRecord) << " data " << int(e.hasData)
      << " heal " << int(e.healPending) << "/" << e.healAmount << " msg " << int(e.messagePending)
      << "/" << int(e.messageKind) << "/" << e.effectId << "/" << e.x << "," << e.y << "," << e.z
      << "/" << e.value << "/" << e.extra << "/" << int(e.woundElement) << " trap "
      << int(e.trapBrokenPending) << " lastDamage " << int(e.lastDamage[0]) << int(e.lastDamage[1])
      << int(e.lastDamage[2]) << int(e.lastDamage[3]) << " visible "
      << (e.player != nullptr ? (e.player->isVisible() ? 1 : 0) : -1) << "\n    "
      << hexText(std::vector<uint8_t>(e.record, e.record + sizeof e.record)) << "\n    partner";
    for (int v : e.partnerBlock) s << " " << v;
    s << "\n";
  }
  return s.str();
}

}  // namespace nettest
