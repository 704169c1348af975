// The roster's intake of the session's events (peer states, failed
// connections, match failures, user cancels), its failure rules, its
// lookups and counts, and the session display names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coop/AdHocMatchDataManager.h"
#include "data/PlayerDataManager.h"
#include "tests/coop/FakeSession.h"

namespace {

using Roster = AdHocMatchDataManager;
using MatchPlayer = AdHocMatchDataManager::MatchPlayer;
using PDM = PlayerDataManager;
using Lines = std::vector<std::string>;

// The roster and the player data are static, so they outlive a test. Resetting both before and
// after each one keeps records, roles and names from leaking into the next.
class RosterUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    PDM::initialize();
    Roster::initialize();
    // A display name is a session code and a player name joined by an at-sign. Tests that need
    // other names replace the whole map.
    session.displayNames = {{"AA", "1c052@Anna"}, {"BB", "00@Bo"}, {"HH", "1c052@Host"}};
  }
  void TearDown() override {
    Roster::initialize();
    PDM::initialize();
  }
  // The match list as "id:state".
  static Lines matchList() {
    // The lines follow the list's own order, so comparing them checks which records exist, their
    // states and the order they were made in.
    Lines out;
    for (const MatchPlayer* p : Roster::m_matchPlayerList) {
      out.push_back(std::string(p->peerId.toCharArray()) + ":" + std::to_string(p->peerState));
    }
    return out;
  }
  FakeSession session;
};

// One script of peer reports with the role and chosen host it runs under, then the match list and
// failure flag expected after a single update. An empty host id means that no host has been
// chosen.
struct ReportCase {
  const char* reason;
  bool host;
  const char* hostPeerId;
  std::vector<std::pair<std::string, int>> reports;
  Lines expected;
  bool failed;
};

TEST_F(RosterUpdate, PeerReportSequences) {
  // clang-format off
  const ReportCase cases[] = {
    {"a first report makes a record in the list", false, "", {{"AA", 4}}, {"AA:4"}, false},
    {"a peer gone at its first report is made and removed at once", false, "", {{"AA", 5}}, {}, false},
    {"two reports of one peer: one record, the second state wins", false, "", {{"AA", 1}, {"AA", 4}}, {"AA:4"}, false},
    {"a report after a removal makes a new record", false, "", {{"AA", 2}, {"AA", 4}}, {"AA:4"}, false},
    {"the order of first reports is kept", false, "", {{"BB", 4}, {"AA", 3}, {"BB", 1}}, {"BB:1", "AA:3"}, false},
    {"a joiner's chosen host gone fails the match at that report", false, "HH", {{"HH", 4}, {"HH", 5}}, {}, true},
    {"a joiner's chosen host seen gone at first sight fails too", false, "HH", {{"HH", 5}}, {}, true},
    {"another peer gone does not fail a joiner", false, "HH", {{"HH", 4}, {"AA", 5}}, {"HH:4"}, false},
    {"a joiner's host refusing (2) is not gone (5)", false, "HH", {{"HH", 4}, {"HH", 2}}, {}, false},
    {"a host with nobody accepted never fails on departures", true, "", {{"AA", 4}, {"AA", 5}}, {}, false},
    {"peer states 0, 1 and 3 are only stored", false, "", {{"AA", 0}, {"BB", 3}}, {"AA:0", "BB:3"}, false},
  };
  // clang-format on
  for (const ReportCase& c : cases) {
    // The reset has to come before the role and host id are set, because it clears both along with
    // the last case's records.
    Roster::initialize();
    Roster::m_isHost = c.host;
    Roster::m_hostPeerId = c.hostPeerId;
    // All of a case's reports are queued before the one update. {AA,1} then {AA,4} therefore
    // checks that a single call works through the queue in order and ends at AA:4.
    for (const auto& r : c.reports) session.peerReports.push_back(r);
    EXPECT_TRUE(Roster::update(&session)) << c.reason;
    EXPECT_EQ(matchList(), c.expected) << c.reason;
    EXPECT_EQ(Roster::m_isMatchFailed, c.failed) << c.reason;
    // Nothing may be left for a later frame, even when a report has removed a record or failed the
    // match.
    EXPECT_TRUE(session.peerReports.empty()) << c.reason;
  }
}

TEST_F(RosterUpdate, ARecordSplitsTheDisplayNameAtTheFirstAtSign) {
  // In "1c052@An@na" the first at-sign is at index 5, so five characters form the code and "An@na"
  // is the name. "@" alone splits at 0 into two empty parts, while a missing at-sign leaves the
  // code empty and the position at -1.
  session.displayNames = {{"AA", "1c052@An@na"}, {"BB", "Solo"}, {"CC", "@"}, {"DD", ""}};
  for (const char* id : {"AA", "BB", "CC", "DD"}) session.peerReports.push_back({id, 4});
  Roster::update(&session);
  // The position is kept as text in the record, which is why the expected values are strings such
  // as "5" and "-1".
  struct Row {
    const char* id;
    const char* code;
    const char* at;
    const char* name;
  };
  // clang-format off
  const Row rows[] = {
    {"AA", "1c052", "5",  "An@na"},  // only the first at-sign splits
    {"BB", "",      "-1", "Solo"},   // no at-sign: the whole name
    {"CC", "",      "0",  ""},
    {"DD", "",      "-1", ""},       // the session knows no name
  };
  // clang-format on
  for (const Row& r : rows) {
    const MatchPlayer* p = Roster::getMatchPlayer(String(r.id));
    ASSERT_NE(p, nullptr) << r.id;
    EXPECT_EQ(p->sessionCode, r.code) << r.id;
    EXPECT_EQ(p->atPosition, r.at) << r.id;
    EXPECT_EQ(p->playerName, r.name) << r.id;
    // The four fields are summed so that one check covers the zeros a new record starts with.
    EXPECT_EQ(p->accepted + p->connectFailed + p->readyState + p->extraQuest, 0) << r.id;
  }
}

TEST_F(RosterUpdate, APeersNameIsCutToEightCharactersOnACharacterBoundary) {
  // After the at-sign AA has eleven letters and loses three. BB has four three-byte characters and
  // seven letters, so eight characters come to 12 + 4 = 16 bytes, and a cut at eight bytes would
  // split the third character. CC has exactly eight and stays whole. BB's literal is broken before
  // "abcdefg" because the letters a to f would otherwise be read as part of the last hex escape.
  session.displayNames = {{"AA", "00@ABCDEFGHIJK"},
                          {"BB",
                           "00@\xE3\x83\x8F\xE3\x83\xB3\xE3\x82\xBF\xE3\x83\xBC"
                           "abcdefg"},
                          {"CC", "12345678"}};
  for (const char* id : {"AA", "BB", "CC"}) session.peerReports.push_back({id, 4});
  Roster::update(&session);
  EXPECT_EQ(Roster::getMatchPlayer(String("AA"))->playerName, "ABCDEFGH");
  // Four three-byte characters and four letters: eight characters.
  EXPECT_EQ(Roster::getMatchPlayer(String("BB"))->playerName,
            "\xE3\x83\x8F\xE3\x83\xB3\xE3\x82\xBF\xE3\x83\xBC"
            "abcd");
  EXPECT_EQ(Roster::getMatchPlayer(String("CC"))->playerName, "12345678");
}

TEST_F(RosterUpdate, AHostFailsOnlyWhenEveryAcceptedJoinerIsGone) {
  Roster::m_isHost = true;
  session.peerReports = {{"AA", 4}, {"BB", 4}, {"CC", 4}};
  Roster::update(&session);
  // Peer reports do not set the accepted mark, so the test sets it by hand. CC stays unaccepted,
  // which makes its departure irrelevant to the failure rule.
  Roster::getMatchPlayer(String("AA"))->accepted = 1;
  Roster::getMatchPlayer(String("BB"))->accepted = 1;
  session.peerReports = {{"AA", 5}, {"CC", 5}};
  Roster::update(&session);
  EXPECT_FALSE(Roster::m_isMatchFailed) << "BB is still there";
  // State 2 removes BB's record just as 5 would, but it does not count as a departure. The match
  // stands although no accepted joiner is left in the list.
  session.peerReports = {{"BB", 2}};
  Roster::update(&session);
  EXPECT_FALSE(Roster::m_isMatchFailed) << "a refusal is not a departure";
  EXPECT_EQ(Roster::getMatchPlayer(String("BB")), nullptr);

  // The same two accepted joiners again, this time both leaving with state 5, so that the last
  // report differs from the first half only in its state.
  Roster::initialize();
  Roster::m_isHost = true;
  session.peerReports = {{"AA", 4}, {"BB", 4}};
  Roster::update(&session);
  Roster::getMatchPlayer(String("AA"))->accepted = 1;
  Roster::getMatchPlayer(String("BB"))->accepted = 1;
  session.peerReports = {{"AA", 5}};
  Roster::update(&session);
  EXPECT_FALSE(Roster::m_isMatchFailed);
  // This one report both removes BB's record and fails the match, so BB's accepted mark has to
  // count at the moment it leaves.
  session.peerReports = {{"BB", 5}};
  Roster::update(&session);
  EXPECT_TRUE(Roster::m_isMatchFailed) << "the second accepted joiner gone";
}

TEST_F(RosterUpdate, TheOtherDrainsSetTheirFlags) {
  // A joiner: a failed connection marks the record and fails the match.
  session.peerReports = {{"AA", 4}};
  // Both events go into the same update. The mark can land only because peer reports are drained
  // before connection failures, so AA's record already exists.
  session.connectFailures = {"AA"};
  EXPECT_TRUE(Roster::update(&session));
  EXPECT_EQ(Roster::getMatchPlayer(String("AA"))->connectFailed, 1);
  EXPECT_TRUE(Roster::m_isMatchFailed);

  // A host: the mark only.
  Roster::initialize();
  Roster::m_isHost = true;
  session.peerReports = {{"AA", 4}};
  // ZZ has no record. On a host such a failure is consumed without making a record, failing the
  // match or hiding the mark on AA.
  session.connectFailures = {"AA", "ZZ"};
  EXPECT_TRUE(Roster::update(&session));
  EXPECT_EQ(Roster::getMatchPlayer(String("AA"))->connectFailed, 1);
  EXPECT_FALSE(Roster::m_isMatchFailed);

  // A joiner's failure for a peer it never saw sets only the flag.
  Roster::initialize();
  session.connectFailures = {"ZZ"};
  EXPECT_TRUE(Roster::update(&session));
  EXPECT_TRUE(Roster::m_matchPlayerList.empty());
  EXPECT_TRUE(Roster::m_isMatchFailed);

  Roster::initialize();
  // Two failures are pending but the flag is a plain yes or no, so a single update has to take
  // both off the queue.
  session.matchFailures = 2;
  EXPECT_TRUE(Roster::update(&session));
  EXPECT_TRUE(Roster::m_isMatchFailed);
  EXPECT_FALSE(Roster::m_isUserCancelled);
  EXPECT_EQ(session.matchFailures, 0) << "every event is drained";

  Roster::initialize();
  // A cancel has its own flag, so a screen can tell the user's choice from a failure.
  session.userCancels = 1;
  EXPECT_TRUE(Roster::update(&session));
  EXPECT_TRUE(Roster::m_isUserCancelled);
  EXPECT_FALSE(Roster::m_isMatchFailed);

  // The cancel above is already consumed. The return value says whether this call took an event,
  // not whether a flag is still set.
  EXPECT_FALSE(Roster::update(&session)) << "nothing pending";
  EXPECT_FALSE(Roster::update(nullptr)) << "no session";
}

TEST_F(RosterUpdate, ARecordTheGameListHoldsOutlivesTheMatchList) {
  Roster::m_isHost = true;
  session.peerReports = {{"AA", 4}, {"BB", 4}};
  Roster::update(&session);
  // The pointer is kept so that the later lookup can prove that the game list holds this very
  // record and not a copy.
  MatchPlayer* a = Roster::getMatchPlayer(String("AA"));
  Roster::addGamePlayer(a);
  // Both peers leave the match list, but AA's record survives because the game list still holds
  // it. Its state is set to 5 before the removal, so a game player can be seen to have gone.
  session.peerReports = {{"AA", 5}, {"BB", 5}};
  Roster::update(&session);
  EXPECT_TRUE(Roster::m_matchPlayerList.empty());
  ASSERT_EQ(Roster::getGamePlayer(String("AA")), a);
  EXPECT_EQ(a->peerState, 5) << "still readable (ASan would see a freed record)";
  // A peer in both lists is released once by initialize (no double free).
  session.peerReports = {{"BB", 4}};
  Roster::update(&session);
  Roster::addGamePlayer(Roster::getMatchPlayer(String("BB")));
  // BB is in both lists here, so the release has to recognise a shared record instead of deleting
  // once per list.
  Roster::initialize();
  EXPECT_TRUE(Roster::m_gamePlayerList.empty());
  // And records left at the end of the test program are released at exit.
  session.peerReports = {{"AA", 4}};
  Roster::update(&session);
}

TEST_F(RosterUpdate, LookupsAndCounts) {
  // BB is accepted but only in state 1, while AA and HH are connected and not accepted. The two
  // counts, 2 and 1, therefore cannot be mistaken for each other.
  session.peerReports = {{"AA", 4}, {"BB", 1}, {"HH", 4}};
  Roster::update(&session);
  Roster::getMatchPlayer(String("BB"))->accepted = 1;
  EXPECT_EQ(Roster::getMatchPlayer(0)->peerId, "AA");
  EXPECT_EQ(Roster::getMatchPlayer(2)->peerId, "HH");
  // With three records the valid indexes are 0 to 2. An index outside them gives null, as an
  // unknown id does, so callers must check the result.
  EXPECT_EQ(Roster::getMatchPlayer(3), nullptr) << "the list's length";
  EXPECT_EQ(Roster::getMatchPlayer(-1), nullptr);
  EXPECT_EQ(Roster::getMatchPlayer(String("ZZ")), nullptr);
  EXPECT_EQ(Roster::getMatchPlayerConnectedCount(), 2);
  EXPECT_EQ(Roster::getMatchPlayerSelectedCount(), 1);
}

// Makes a record and hands it to the game list. The roster releases it at the next initialize, so
// a caller must neither delete the pointer nor keep it past that call.
MatchPlayer* gamePlayer(const char* id, int peerState, int readyState) {
  MatchPlayer* p = new MatchPlayer();
  p->peerId = id;
  p->peerState = peerState;
  p->readyState = readyState;
  Roster::addGamePlayer(p);
  return p;
}

TEST_F(RosterUpdate, CancelAndSilenceOverTheGameList) {
  // The rows fit two rules. All have cancelled when at most one player is still in peer state 4
  // with a ready state other than 3: {4,2}, {4,3}, {5,2} leaves one, {4,1}, {4,2} leaves two.
  // Somebody is silent when a player in peer state 4 has ready state 0. An empty list satisfies
  // the first rule and not the second.
  struct Row {
    const char* reason;
    std::vector<std::pair<int, int>> players;  // peer state, ready state
    bool allCancel;
    bool noneResponse;
  };
  // clang-format off
  const Row rows[] = {
    {"only this device",                        {{4, 0}},                 true,  true},
    {"the others cancelled or gone",            {{4, 2}, {4, 3}, {5, 2}}, true,  false},
    {"two connected players stay",              {{4, 1}, {4, 2}},         false, false},
    {"a connected player has said nothing",     {{4, 2}, {4, 0}},         false, true},
    {"a silent player who is gone is no hold",  {{4, 2}, {2, 0}},         true,  false},
    {"an empty game list",                      {},                       true,  false},
  };
  // clang-format on
  for (const Row& r : rows) {
    Roster::initialize();
    int n = 0;
    // The running number gives each player of a row its own peer id.
    for (const auto& p : r.players) gamePlayer(std::to_string(n++).c_str(), p.first, p.second);
    EXPECT_EQ(Roster::isAllPlayerCancel(), r.allCancel) << r.reason;
    EXPECT_EQ(Roster::isNoneResponsePlayer(), r.noneResponse) << r.reason;
  }
}

TEST_F(RosterUpdate, SessionDisplayNames) {
  // The host's code is major version, minor version, quest and player count. Here 1 gives "1", 12
  // gives "c", quest 5 gives "05" and two players give "2", so "1c052". Extra mode adds 26 to the
  // quest: 5 + 26 = 31 gives "1c312".
  PDM::m_iMajorVersion = 1;
  PDM::m_iMinorVersion = 12;
  PDM::m_iBattleMonsterID = 5;
  PDM::m_iBattlePlayerNum = 2;
  PDM::m_sMyName = "A";
  PDM::m_bExtraMode = false;
  EXPECT_EQ(Roster::getHostDisplayName(), "1c052@A");
  PDM::m_bExtraMode = true;
  EXPECT_EQ(Roster::getHostDisplayName(), "1c312@A") << "extra quests from 26";
  // Version digits run on past z into capitals: 0-9, a-z for 10 to 35, then A for 36, so 40 is
  // "E". Extra mode is still on, which makes quest 25 into 51 and the whole code "E0514".
  PDM::m_iMajorVersion = 40;
  PDM::m_iMinorVersion = 0;
  PDM::m_iBattleMonsterID = 25;
  PDM::m_iBattlePlayerNum = 4;
  EXPECT_EQ(Roster::getHostDisplayName(), "E0514@A");
  EXPECT_EQ(Roster::getJoinDisplayName(), "00@A");
  PDM::m_sMyName = "";
  EXPECT_EQ(Roster::getJoinDisplayName(), "00@noname");
  EXPECT_EQ(Roster::getHostDisplayName(), "E0514@noname");

  MatchPlayer own;
  Roster::setMyselfGuildCard(&own);
  EXPECT_EQ(own.playerName, "") << "the guild card keeps the empty name";

  // The last argument is the host role: false opens the session in mode 1, true in mode 0. Both
  // calls then make the session available, and the null session adds no line, so four lines are
  // expected.
  Roster::openSession(&session, Roster::getJoinDisplayName(), false);
  Roster::openSession(&session, "1c052@A", true);
  Roster::openSession(nullptr, "00@A", false);
  EXPECT_EQ(session.take(),
            (Lines{"createSession(iPhoneSkarnhold,00@noname,1)", "setSessionAvailable(true)",
                   "createSession(iPhoneSkarnhold,1c052@A,0)", "setSessionAvailable(true)"}));
}

}  // namespace
