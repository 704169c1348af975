// The match roster's lists, its initialisation and the own guild card.
#include "coop/AdHocMatchDataManager.h"

#include <algorithm>
#include <new>
#include <vector>

#include "data/PlayerDataManager.h"

// A peer the host picks is held by both lists as one object, so a change made through either list
// shows in the other.
std::list<AdHocMatchDataManager::MatchPlayer*> AdHocMatchDataManager::m_matchPlayerList;
std::list<AdHocMatchDataManager::MatchPlayer*> AdHocMatchDataManager::m_gamePlayerList;
bool AdHocMatchDataManager::m_isHost = false;
bool AdHocMatchDataManager::m_isOK = false;
bool AdHocMatchDataManager::m_isMatchFailed = false;
bool AdHocMatchDataManager::m_isUserCancelled = false;
bool AdHocMatchDataManager::m_isRetry = false;
String AdHocMatchDataManager::m_hostPeerId;

namespace {

// Every record either list holds, each once, with both lists emptied.
void releaseRecords() {
  using MatchPlayer = AdHocMatchDataManager::MatchPlayer;
  // Both lists may point at the same record, so the pointers are pooled and trimmed to one each
  // before deleting; without that a shared record would be deleted twice. With A and B in the
  // match list and H and A in the game list, the pool holds A, B, H, A and the deletes run for A,
  // B and H.
  std::vector<MatchPlayer*> held(AdHocMatchDataManager::m_matchPlayerList.begin(),
                                 AdHocMatchDataManager::m_matchPlayerList.end());
  held.insert(held.end(), AdHocMatchDataManager::m_gamePlayerList.begin(),
              AdHocMatchDataManager::m_gamePlayerList.end());
  // unique drops only neighbouring repeats, so equal pointers must be sorted together first.
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  // Emptied before the deletes, so neither list ever holds a pointer to a released record.
  AdHocMatchDataManager::m_matchPlayerList.clear();
  AdHocMatchDataManager::m_gamePlayerList.clear();
  for (MatchPlayer* player : held) delete player;
}

// Defined after the lists, so destroyed before them: the records a match
// left behind are released when the program ends.
struct RecordsAtExit {
  ~RecordsAtExit() { releaseRecords(); }
} recordsAtExit;

}  // namespace

AdHocMatchDataManager::AdHocMatchDataManager() { initialize(); }

AdHocMatchDataManager::~AdHocMatchDataManager() {}

void AdHocMatchDataManager::initialize() {
  // The role and the host's peer id are wiped along with the flags, so a caller sets them after
  // this call, not before.
  m_isHost = false;
  m_isOK = false;
  m_isMatchFailed = false;
  m_isUserCancelled = false;
  m_isRetry = false;
  // A record in both lists is released once.
  releaseRecords();
  m_hostPeerId = String("");
}

void AdHocMatchDataManager::addGamePlayer(MatchPlayer* player) {
  // A null is stored as it comes; the loops over this list test each entry for it.
  m_gamePlayerList.push_back(player);
}

AdHocMatchDataManager::MatchPlayer* AdHocMatchDataManager::getGamePlayer(String peerId) {
  for (MatchPlayer* player : m_gamePlayerList) {
    if (player != nullptr && player->peerId == peerId) return player;
  }
  return nullptr;
}

std::list<StateAction::NetworkPlayer*> AdHocMatchDataManager::getStateActionPlayerList() {
  std::list<StateAction::NetworkPlayer*> players;
  for (const MatchPlayer* player : m_gamePlayerList) {
    // Players who have not answered, have only acknowledged or have cancelled stay out of the
    // hunt.
    if (player == nullptr || player->readyState != 2) continue;
    StateAction::NetworkPlayer* record = new (std::nothrow) StateAction::NetworkPlayer();
    if (record == nullptr) continue;
    record->m_sPeerId = player->peerId;
    record->m_sName = player->playerName;
    record->m_iWeapon = player->weaponId;
    record->m_iArmor = player->armorId;
    players.push_back(record);
  }
  return players;
}

void AdHocMatchDataManager::setMyselfGuildCard(MatchPlayer* player) {
  // A joiner passes the result of getGamePlayer straight in, which is null when the host's list
  // lacks this device.
  if (player == nullptr) return;
  // One rank for each level cleared in a row from level 0.
  int rank = 1;
  for (int level = 0; level < PlayerDataManager::kLevelCount && rank < kMaxHunterRank; ++level) {
    // The first gap ends the count: with levels 0, 1 and 3 cleared the rank goes from 1 to 3 and
    // stops at level 2, so level 3 adds nothing.
    if (PlayerDataManager::getLevelClearNum(level) == 0) break;
    ++rank;
  }
  player->hunterRank = rank;
  player->playerName = PlayerDataManager::m_sMyName;
  player->weaponId = PlayerDataManager::m_iEquipWeapon;
  player->armorId = PlayerDataManager::m_iEquipArmor;
  player->titleId = PlayerDataManager::m_iEquipOrder;
  // Both levels are looked up by the ids copied just above, so the ids have to be set first.
  player->weaponLevel = PlayerDataManager::getHaveWeapon(player->weaponId);
  player->armorLevel = PlayerDataManager::getHaveArmor(player->armorId);
  player->playTime = PlayerDataManager::m_iTotalPlayTime;
  player->lastUpdateYear = PlayerDataManager::m_iLastUpdataYear;
  player->lastUpdateMonth = PlayerDataManager::m_iLastUpdataMonth;
  player->lastUpdateDay = PlayerDataManager::m_iLastUpdataDay;
  player->lastUpdateHour = PlayerDataManager::m_iLastUpdataHour;
  player->lastUpdateMinute = PlayerDataManager::m_iLastUpdataMin;
}
