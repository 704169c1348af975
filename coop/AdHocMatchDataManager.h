#pragma once

#include <cstdint>
#include <list>

#include "engine/String.h"
#include "hunt/StateAction.h"

class IAdHocNetworkManager;

// The roster of one co-op match: every peer the session reports (the match
// list), the players of the hunt with this device among them (the game
// list), this device's role, the failure flags the match screens read and
// the peer id of the host a joiner chose. All of it is static; nothing makes
// an instance.
//
// The roster owns every MatchPlayer. A record may sit in both lists (the
// host's game list points at records of its match list); initialize releases
// each record once and empties both lists.
class AdHocMatchDataManager {
 public:
  // One matched peer, or this device in the game list. A new record has
  // empty texts, every number 0 and every flag off.
  struct MatchPlayer {
    String peerId;          // the session's id of the device; compared bytewise
    int32_t peerState = 0;  // as the session reported it: 4 connected, 2 and 5 gone
    String sessionCode;     // the display name's part before its first at-sign
    String atPosition;      // where that at-sign stands, as decimal text
    uint8_t extraQuest = 0;
    String playerName;          // the hunter's name
    uint8_t accepted = 0;       // this device, as host, accepted the peer
    uint8_t connectFailed = 0;  // connecting to the peer failed
    // The twelve guild-card values of the ready message: weaponId, armorId
    // and hunterRank to lastUpdateMinute.
    int32_t weaponId = 0;
    int32_t armorId = 0;
    int32_t readyState = 0;    // eReadyState: 0 none, 1 acknowledge, 2 ready, 3 cancel
    uint8_t acknowledged = 0;  // the player answered with ready state 1
    int32_t hunterRank = 0;    // 1 to 7
    int32_t titleId = 0;
    int32_t weaponLevel = 0;
    int32_t armorLevel = 0;
    int32_t playTime = 0;
    int32_t lastUpdateYear = 0;
    int32_t lastUpdateMonth = 0;
    int32_t lastUpdateDay = 0;
    int32_t lastUpdateHour = 0;
    int32_t lastUpdateMinute = 0;
  };

  // The hunter rank stops here (levels 0 to 5 all cleared).
  static constexpr int kMaxHunterRank = 7;
  // Peer states the roster acts on.
  static constexpr int32_t kPeerConnected = 4;
  static constexpr int32_t kPeerGoneRefused = 2;
  static constexpr int32_t kPeerGone = 5;
  // A peer's name is shown as the name entry allows one: 8 characters.
  static constexpr int kMaxPeerNameChars = 8;
  // Every device advertises this session id.
  static constexpr const char* kSessionId = "iPhoneSkarnhold";

  // Only initializes the roster; nothing makes one.
  AdHocMatchDataManager();
  virtual ~AdHocMatchDataManager();

  // Clears the flags, releases every record and empties both lists, and
  // forgets the host's peer id. Each visit of the entry screen starts so.
  static void initialize();
  // Drains the session's pending events into the roster, in this order:
  // peer states, failed connections, match failures, user cancels. True
  // when any event came; false without a session.
  static bool update(IAdHocNetworkManager* session);
  // The first match-list record with that peer id, or none.
  static MatchPlayer* getMatchPlayer(String peerId);
  // The match-list record at position n (from 0), or none outside the list.
  static MatchPlayer* getMatchPlayer(int n);
  // Match-list records in peer state 4, and those this host accepted.
  static int getMatchPlayerConnectedCount();
  static int getMatchPlayerSelectedCount();
  // Some connected game-list player has not said anything yet.
  static bool isNoneResponsePlayer();
  // At most one connected game-list player (this device counts) has not
  // cancelled.
  static bool isAllPlayerCancel();

  // The session display names: the host's "%c%c%02d%d@name" (versions,
  // quest number, extra quests from 26, player count) and the joiner's
  // "00@name"; "noname" stands for an empty hunter name.
  static String getHostDisplayName();
  static String getJoinDisplayName();
  // Opens the session under that name as host (mode 0) or joiner (mode 1),
  // then makes it available; nothing without a session.
  static void openSession(IAdHocNetworkManager* session, String displayName, bool host);
  // A name from a peer as display text: at most kMaxPeerNameChars UTF-8
  // characters, cut on a character boundary.
  static String cutPeerName(const String& name);

  // Appends to the game list, which takes the record over.
  static void addGamePlayer(MatchPlayer* player);
  // The first game-list record with that peer id, or none.
  static MatchPlayer* getGamePlayer(String peerId);
  // This device's name and guild card, from the saved progress.
  static void setMyselfGuildCard(MatchPlayer* player);
  // The hunt's players: one new record per game-list player in ready state
  // 2, in game-list order (peer id, name, weapon, armour). The caller owns
  // the list and its records; the hunt's initializeMultiPlay takes them
  // over. A record that cannot be made is left out.
  static std::list<StateAction::NetworkPlayer*> getStateActionPlayerList();

  static std::list<MatchPlayer*> m_matchPlayerList;
  static std::list<MatchPlayer*> m_gamePlayerList;
  static bool m_isHost;
  static bool m_isOK;  // cleared by initialize; nothing else reads it
  static bool m_isMatchFailed;
  static bool m_isUserCancelled;
  static bool m_isRetry;       // the host replays the same quest after a co-op hunt
  static String m_hostPeerId;  // the host this device, as joiner, connects to
};
