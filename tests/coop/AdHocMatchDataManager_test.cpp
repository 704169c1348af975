// The match roster's part that the co-op messages stand on: the game list,
// its lookups, the own guild card from the saved progress, and a fresh
// roster that releases every record once.
#include <gtest/gtest.h>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"

namespace {

using Roster = AdHocMatchDataManager;
using MatchPlayer = AdHocMatchDataManager::MatchPlayer;
using PDM = PlayerDataManager;

// The roster and the saved progress are static state shared by the whole test program, so both are
// reset before and after each test. The reset in TearDown also releases the records a test left in
// the lists, which is why the tests add records with new and don't delete them.
class MatchRoster : public ::testing::Test {
 protected:
  void SetUp() override {
    PDM::initialize();
    Roster::initialize();
  }
  void TearDown() override {
    Roster::initialize();
    PDM::initialize();
  }

  // Makes a heap record with only its id filled in. The caller must put it in one of the roster's
  // lists, since only the roster's initialize releases it.
  static MatchPlayer* record(const char* peerId) {
    MatchPlayer* p = new MatchPlayer();
    p->peerId = peerId;
    return p;
  }
};

TEST_F(MatchRoster, ANewRecordIsEmpty) {
  const MatchPlayer p;
  // Lengths are not negative, so a sum of 0 proves that each string is empty.
  EXPECT_EQ(
      p.peerId.length() + p.sessionCode.length() + p.atPosition.length() + p.playerName.length(),
      0);
  // The numbers are compared one by one because in a sum a negative value could cancel a positive
  // one.
  const int32_t numbers[] = {
      p.peerState,       p.weaponId,      p.armorId,        p.readyState,      p.hunterRank,
      p.titleId,         p.weaponLevel,   p.armorLevel,     p.playTime,        p.lastUpdateYear,
      p.lastUpdateMonth, p.lastUpdateDay, p.lastUpdateHour, p.lastUpdateMinute};
  for (int32_t n : numbers) EXPECT_EQ(n, 0);
  EXPECT_EQ(p.extraQuest + p.accepted + p.connectFailed + p.acknowledged, 0);
}

// Only ready state 2 passes: the states 2, 3, 2, 0, 2 leave the first, third and fifth entries, in
// that order.
TEST_F(MatchRoster, TheHuntsPlayersAreTheReadyOnesInGameListOrder) {
  struct Entry {
    const char* id;
    const char* name;
    int weapon, armor, readyState;
  };
  // clang-format off
  const Entry entries[] = {
      {"AA:01", "Al", 27,  3, 2},
      {"BB:02", "Bo", 54,  5, 3},  // cancelled: not in the hunt
      {"CC:03", "Cy", 81,  7, 2},
      {"DD:04", "Di", 0,   0, 0},  // never answered
      {"EE:05", "Ed", 162, 26, 2},
  };
  // clang-format on
  for (const Entry& e : entries) {
    MatchPlayer* p = record(e.id);
    p->playerName = e.name;
    p->weaponId = e.weapon;
    p->armorId = e.armor;
    p->readyState = e.readyState;
    Roster::addGamePlayer(p);
  }
  std::list<StateAction::NetworkPlayer*> players = Roster::getStateActionPlayerList();
  // This has to stop the test on a mismatch, as the loop below would read past the three entries
  // of ready if the list were longer.
  ASSERT_EQ(players.size(), 3u);
  const Entry* ready[] = {&entries[0], &entries[2], &entries[4]};
  int k = 0;
  for (StateAction::NetworkPlayer* p : players) {
    EXPECT_EQ(p->m_sPeerId, ready[k]->id);
    EXPECT_EQ(p->m_sName, ready[k]->name);
    EXPECT_EQ(p->m_iWeapon, ready[k]->weapon);
    EXPECT_EQ(p->m_iArmor, ready[k]->armor);
    ++k;
    delete p;  // the caller's: new records, not the roster's
  }
  EXPECT_EQ(Roster::m_gamePlayerList.size(), 5u) << "the game list is left as it was";
}

// Adding does not reject an id that is already listed: both AA:01 records stay, and the lookup
// returns the earlier one.
TEST_F(MatchRoster, TheGameListKeepsItsOrderAndFindsTheFirstOfAnId) {
  MatchPlayer* a = record("AA:01");
  MatchPlayer* b = record("BB:02");
  MatchPlayer* again = record("AA:01");
  Roster::addGamePlayer(a);
  Roster::addGamePlayer(b);
  Roster::addGamePlayer(again);
  ASSERT_EQ(Roster::m_gamePlayerList.size(), 3u);
  EXPECT_EQ(Roster::m_gamePlayerList.front(), a);
  EXPECT_EQ(Roster::m_gamePlayerList.back(), again);
  EXPECT_EQ(Roster::getGamePlayer("AA:01"), a);
  EXPECT_EQ(Roster::getGamePlayer("BB:02"), b);
  EXPECT_EQ(Roster::getGamePlayer("aa:01"), nullptr) << "ids compare bytewise";
  // A mere prefix of a stored id is no match, and an empty id finds nothing either.
  EXPECT_EQ(Roster::getGamePlayer("AA:0"), nullptr);
  EXPECT_EQ(Roster::getGamePlayer(""), nullptr);
}

// A record in both lists is released once (the sanitizers see a second
// release or a leak).
TEST_F(MatchRoster, InitializeReleasesEveryRecordOnceAndClearsTheFlags) {
  MatchPlayer* shared = record("AA:01");
  Roster::m_matchPlayerList.push_back(shared);
  Roster::m_matchPlayerList.push_back(record("CC:03"));
  Roster::addGamePlayer(shared);
  Roster::addGamePlayer(record("BB:02"));
  // Every flag starts as true, so the false values checked below can only come from initialize.
  Roster::m_isHost = Roster::m_isOK = Roster::m_isMatchFailed = true;
  Roster::m_isUserCancelled = Roster::m_isRetry = true;
  Roster::m_hostPeerId = "AA:01";
  Roster::initialize();
  EXPECT_TRUE(Roster::m_matchPlayerList.empty());
  EXPECT_TRUE(Roster::m_gamePlayerList.empty());
  EXPECT_FALSE(Roster::m_isHost || Roster::m_isOK || Roster::m_isMatchFailed ||
               Roster::m_isUserCancelled || Roster::m_isRetry);
  EXPECT_EQ(Roster::m_hostPeerId.length(), 0);
  EXPECT_EQ(Roster::getGamePlayer("AA:01"), nullptr);
}

TEST_F(MatchRoster, TheOwnGuildCardComesFromTheProgress) {
  PDM::m_sMyName = "Hana";
  PDM::m_iEquipWeapon = 30;
  PDM::m_iEquipArmor = 4;
  PDM::m_iEquipOrder = 12;
  // Levels are stored per item id, so the 3 and the 2 expected on the card show that it looks them
  // up by the equipped ids 30 and 4.
  PDM::setHaveWeapon(30, 3);
  PDM::setHaveArmor(4, 2);
  PDM::m_iTotalPlayTime = 7200;
  PDM::m_iLastUpdataYear = 2023;
  PDM::m_iLastUpdataMonth = 11;
  PDM::m_iLastUpdataDay = 2;
  PDM::m_iLastUpdataHour = 21;
  PDM::m_iLastUpdataMin = 7;
  // Levels 0 and 1 are cleared and level 2 is not, so the count stops at two and the rank is 1 + 2
  // = 3. How often a level was cleared makes no difference.
  PDM::setLevelClearNum(0, 4);
  PDM::setLevelClearNum(1, 1);
  PDM::setLevelClearNum(3, 9);  // after a level never cleared: not counted
  MatchPlayer p;
  p.peerId = "AA:01";
  p.readyState = 2;
  Roster::setMyselfGuildCard(&p);
  EXPECT_EQ(p.hunterRank, 3);
  EXPECT_TRUE(p.playerName == "Hana");
  EXPECT_EQ(p.weaponId, 30);
  EXPECT_EQ(p.armorId, 4);
  EXPECT_EQ(p.titleId, 12);
  EXPECT_EQ(p.weaponLevel, 3);
  EXPECT_EQ(p.armorLevel, 2);
  EXPECT_EQ(p.playTime, 7200);
  EXPECT_EQ(p.lastUpdateYear, 2023);
  EXPECT_EQ(p.lastUpdateMonth, 11);
  EXPECT_EQ(p.lastUpdateDay, 2);
  EXPECT_EQ(p.lastUpdateHour, 21);
  EXPECT_EQ(p.lastUpdateMinute, 7);
  EXPECT_TRUE(p.peerId == "AA:01") << "the rest of the record stays";
  EXPECT_EQ(p.readyState, 2);
  // A null record must be tolerated; the check is simply that the call returns.
  Roster::setMyselfGuildCard(nullptr);
}

// The rank is 1 plus the number of cleared levels before the first gap, so six levels give ranks 1
// to 7.
TEST_F(MatchRoster, TheHunterRankCountsClearedLevelsInARowUpToSeven) {
  struct Case {
    int cleared[6];
    int rank;
    const char* what;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, 1, "nothing cleared"},
      {{1, 0, 5, 5, 5, 5}, 2, "level 0 only, then a gap"},
      {{1, 1, 1, 1, 1, 0}, 6, "levels 0 to 4"},
      {{1, 1, 1, 1, 1, 1}, 7, "every level"},
      {{0, 1, 1, 1, 1, 1}, 1, "level 0 never cleared"},
  };
  for (const Case& c : cases) {
    // Each case writes every level, so nothing carries over from the one before. The cleared array
    // has six entries, so kLevelCount must not exceed 6.
    for (int level = 0; level < PDM::kLevelCount; ++level) {
      PDM::setLevelClearNum(level, c.cleared[level]);
    }
    MatchPlayer p;
    Roster::setMyselfGuildCard(&p);
    EXPECT_EQ(p.hunterRank, c.rank) << c.what;
  }
}

TEST_F(MatchRoster, AnEmptyNameStaysEmptyOnTheGuildCard) {
  PDM::m_sMyName = "";
  MatchPlayer p;
  // An old name is set first to show that an empty name overwrites it instead of being skipped.
  p.playerName = "old";
  Roster::setMyselfGuildCard(&p);
  EXPECT_EQ(p.playerName.length(), 0);
}

// Constructing an instance resets the static roster, so making one in mid-session drops the game
// list and releases its records.
TEST_F(MatchRoster, AnInstanceOnlyInitializes) {
  Roster::addGamePlayer(record("AA:01"));
  Roster::m_isMatchFailed = true;
  Roster* roster = new Roster();
  EXPECT_TRUE(Roster::m_gamePlayerList.empty());
  EXPECT_FALSE(Roster::m_isMatchFailed);
  delete roster;
}

}  // namespace
