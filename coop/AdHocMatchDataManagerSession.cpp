// The session display names every device advertises, and the opening of
// the session under one.
#include <cstdio>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/net/IAdHocNetworkManager.h"

namespace {

// Extra quests are advertised after the 26 normal ones.
constexpr int kExtraQuestOffset = 26;

String hunterName() {
  return PlayerDataManager::m_sMyName.length() > 0 ? PlayerDataManager::m_sMyName
                                                   : String("noname");
}

}  // namespace

String AdHocMatchDataManager::getHostDisplayName() {
  const int quest = PlayerDataManager::m_iBattleMonsterID +
                    (PlayerDataManager::m_bExtraMode ? kExtraQuestOffset : 0);
  char code[32];
  std::snprintf(code, sizeof code, "%c%c%02d%d",
                PlayerDataManager::getCharVer(PlayerDataManager::m_iMajorVersion),
                PlayerDataManager::getCharVer(PlayerDataManager::m_iMinorVersion), quest,
                PlayerDataManager::m_iBattlePlayerNum);
  return String(code) + "@" + hunterName();
}

String AdHocMatchDataManager::getJoinDisplayName() { return String("00@") + hunterName(); }

void AdHocMatchDataManager::openSession(IAdHocNetworkManager* session, String displayName,
                                        bool host) {
  if (session == nullptr) return;
  session->createSession(
      kSessionId, displayName,
      host ? IAdHocNetworkManager::eSessionMode_Host : IAdHocNetworkManager::eSessionMode_Join);
  session->setSessionAvailable(true);
}

String AdHocMatchDataManager::cutPeerName(const String& name) {
  const char* bytes = name.toCharArray();
  int characters = 0;
  for (int i = 0; i < name.length(); ++i) {
    // A character starts at every byte that is not a continuation byte.
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
      if (characters == kMaxPeerNameChars) return name.substring(0, i);
      ++characters;
    }
  }
  return name;
}
