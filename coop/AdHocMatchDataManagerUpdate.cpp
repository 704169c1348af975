// The match roster's intake of the session's events and its lookups.
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "engine/net/NetworkPeer.h"

using MatchPlayer = AdHocMatchDataManager::MatchPlayer;

namespace {

// A record for a peer seen for the first time: its display name split at
// the first at-sign (none: no code, the whole name, position -1).
MatchPlayer* makeRecord(IAdHocNetworkManager* session, const String& peerId, int32_t state) {
  MatchPlayer* player = new (std::nothrow) MatchPlayer();
  if (player == nullptr) return nullptr;
  player->peerId = peerId;
  player->peerState = state;
  const String name = session->getDisplayName(peerId);
  const int at = name.indexOf('@', 0);
  // Only the first at-sign splits, so later ones stay in the name: "1a053@Ann" gives code "1a053",
  // name "Ann" and position "5".
  if (at < 0) {
    player->playerName = AdHocMatchDataManager::cutPeerName(name);
    player->atPosition = String(-1);
  } else {
    player->sessionCode = name.substring(0, at);
    player->playerName = AdHocMatchDataManager::cutPeerName(name.substring(at + 1));
    player->atPosition = String(at);
  }
  return player;
}

bool inGameList(const MatchPlayer* player) {
  // Compares addresses, not peer ids: the question is whether the game list holds this very
  // object, which decides if it may be deleted.
  for (const MatchPlayer* held : AdHocMatchDataManager::m_gamePlayerList) {
    if (held == player) return true;
  }
  return false;
}

// Whether the match failed with this report taken in (the record is still
// in the match list with its new state).
void applyFailureRules() {
  // A host's match fails once no accepted peer is left. With two accepted, the first to reach
  // state 5 gives 2 accepted and 1 gone, and the match goes on; that record then leaves the list,
  // so the second gives 1 and 1 and the match fails.
  if (AdHocMatchDataManager::m_isHost) {
    int accepted = 0;
    int gone = 0;
    for (const MatchPlayer* player : AdHocMatchDataManager::m_matchPlayerList) {
      if (player == nullptr || player->accepted == 0) continue;
      ++accepted;
      if (player->peerState == AdHocMatchDataManager::kPeerGone) ++gone;
    }
    // Without the zero test a host that has accepted nobody would fail at its first report, as 0
    // equals 0.
    if (accepted != 0 && accepted == gone) AdHocMatchDataManager::m_isMatchFailed = true;
    return;
  }
  // A joiner depends on its chosen host alone; other peers may come and go without effect.
  const MatchPlayer* host =
      AdHocMatchDataManager::getMatchPlayer(AdHocMatchDataManager::m_hostPeerId);
  if (host != nullptr && host->peerState == AdHocMatchDataManager::kPeerGone) {
    AdHocMatchDataManager::m_isMatchFailed = true;
  }
}

void takePeerReport(IAdHocNetworkManager* session, const NetworkPeer& report) {
  MatchPlayer* player = AdHocMatchDataManager::getMatchPlayer(report.m_peerId);
  if (player == nullptr) {
    player = makeRecord(session, report.m_peerId, report.m_iState);
    // Without memory for a record the report is dropped and the failure rules do not run for it.
    if (player == nullptr) return;
    AdHocMatchDataManager::m_matchPlayerList.push_back(player);
  }
  // A known record takes its new state before the rules run, since they count states from the
  // list.
  player->peerState = report.m_iState;
  applyFailureRules();
  // Removal has to follow the failure rules, or the peer that just left would be missing from
  // their count.
  if (report.m_iState == AdHocMatchDataManager::kPeerGoneRefused ||
      report.m_iState == AdHocMatchDataManager::kPeerGone) {
    AdHocMatchDataManager::m_matchPlayerList.remove(player);
    // A record still in the game list lives on with its gone state, so the checks on connected
    // players pass over it; initialize releases it later.
    if (!inGameList(player)) delete player;
  }
}

}  // namespace

bool AdHocMatchDataManager::update(IAdHocNetworkManager* session) {
  if (session == nullptr) return false;
  bool any = false;
  NetworkPeer* report = nullptr;
  while (session->popChangePeerStateResult(&report)) {
    // The report is only read here; the record copies what it needs, because the report is deleted
    // straight after.
    if (report != nullptr) takePeerReport(session, *report);
    delete report;
    report = nullptr;
    any = true;
  }
  String failedPeer;
  // Peer states are drained first, so a failure can find the record that a report of the same
  // frame has just made.
  while (session->popConnectToPeerFailedResult(&failedPeer)) {
    if (MatchPlayer* player = getMatchPlayer(failedPeer)) player->connectFailed = 1;
    // A joiner's match ends with any failed connection, while a host only marks the peer and
    // carries on with the others.
    if (!m_isHost) m_isMatchFailed = true;
    failedPeer = String();
    any = true;
  }
  while (session->popMatchFailedResult()) {
    m_isMatchFailed = true;
    any = true;
  }
  while (session->popUserCancelResult()) {
    m_isUserCancelled = true;
    any = true;
  }
  return any;
}

MatchPlayer* AdHocMatchDataManager::getMatchPlayer(String peerId) {
  for (MatchPlayer* player : m_matchPlayerList) {
    if (player != nullptr && player->peerId == peerId) return player;
  }
  return nullptr;
}

MatchPlayer* AdHocMatchDataManager::getMatchPlayer(int n) {
  if (n < 0) return nullptr;
  for (MatchPlayer* player : m_matchPlayerList) {
    // The test reads n before lowering it: for n = 1 the first entry sees 1 and the second sees 0
    // and is returned. A null entry takes up a position too.
    if (n-- == 0) return player;
  }
  return nullptr;
}

int AdHocMatchDataManager::getMatchPlayerConnectedCount() {
  int count = 0;
  for (const MatchPlayer* player : m_matchPlayerList) {
    if (player != nullptr && player->peerState == kPeerConnected) ++count;
  }
  return count;
}

int AdHocMatchDataManager::getMatchPlayerSelectedCount() {
  int count = 0;
  for (const MatchPlayer* player : m_matchPlayerList) {
    if (player != nullptr && player->accepted != 0) ++count;
  }
  return count;
}

bool AdHocMatchDataManager::isNoneResponsePlayer() {
  for (const MatchPlayer* player : m_gamePlayerList) {
    if (player != nullptr && player->peerState == kPeerConnected && player->readyState == 0) {
      return true;
    }
  }
  return false;
}

bool AdHocMatchDataManager::isAllPlayerCancel() {
  // This device counts as staying while its own record is connected and not cancelled, so with one
  // peer who cancels or leaves, staying is 1 and the answer is true. An empty game list gives true
  // as well.
  int staying = 0;
  for (const MatchPlayer* player : m_gamePlayerList) {
    if (player != nullptr && player->peerState == kPeerConnected && player->readyState != 3) {
      ++staying;
    }
  }
  return staying <= 1;
}
