// Searching: a host accepting joiners up to the player count and moving on
// when exactly enough are connected, a joiner moving on at the first peer,
// the failures and the user cancel first, Cancel in the fifth frame, and the
// time-out on the 1001st frame beating every successor of its frame.
#include <gtest/gtest.h>

#include "coop/StateAdHocMatchSearching.h"
#include "tests/coop/CoopTestEnvironment.h"

namespace {

using Roster = AdHocMatchDataManager;
using Lines = std::vector<std::string>;

// Drives the searching screen frame by frame, with events scripted between the frames.
class MatchSearching : public cooptest::CoopScreenTest {
 protected:
  StateAdHocMatchSearching* start(bool host, int players) {
    // Role and player count are set before the screen is made, so it never runs a frame with the
    // values of an earlier row.
    Roster::m_isHost = host;
    PlayerDataManager::m_iBattlePlayerNum = players;
    auto* searching = new StateAdHocMatchSearching();
    show(searching->initialize());
    return searching;
  }
};

TEST_F(MatchSearching, AHostAcceptsUpToThePlayerCount) {
  // A game for n players has room for n - 1 joiners, so two hunters accept one request and four
  // accept three. Requests beyond that are denied in the same frame.
  struct Row {
    const char* reason;
    int players;
    std::vector<std::string> known;     // connected before the requests
    std::vector<std::string> requests;  // in one frame
    Lines calls;
  };
  // clang-format off
  const Row rows[] = {
    {"two hunters: the first accepted, the second denied", 2, {"AA", "BB"}, {"AA", "BB"},
     {"acceptConnectionFromPeer(AA)", "denyConnectionFromPeer(BB)"}},
    {"four hunters: three accepted, the fourth denied", 4, {"AA", "BB", "CC", "DD"}, {"AA", "BB", "CC", "DD"},
     {"acceptConnectionFromPeer(AA)", "acceptConnectionFromPeer(BB)", "acceptConnectionFromPeer(CC)",
      "denyConnectionFromPeer(DD)"}},
    {"an unknown requester is accepted, and counts for nothing", 2, {}, {"ZZ", "YY"},
     {"acceptConnectionFromPeer(ZZ)", "acceptConnectionFromPeer(YY)"}},
  };
  // clang-format on
  for (const Row& r : rows) {
    Roster::initialize();
    // Called for each row, this replaces the previous row's screen. The roster was emptied first
    // so that its peers do not count.
    start(true, r.players);
    // Peers in state 1 (seen, not connected) so that nobody moves on.
    for (const std::string& id : r.known) fake.peerReports.push_back({id, 1});
    for (const std::string& id : r.requests) fake.connectionRequests.push_back(id);
    sessionLog();
    // Peer reports and requests arrive in the same frame. The reports are taken first, so a known
    // requester has a record to mark as accepted. ZZ and YY have none, nothing is marked, and the
    // second still finds room.
    frame();
    EXPECT_EQ(sessionLog(), r.calls) << r.reason;
    EXPECT_EQ(nextClass(), 38) << r.reason;
  }
}

TEST_F(MatchSearching, AHostMovesOnWhenExactlyEnoughAreConnected) {
  // Three hunters need exactly two connected joiners. One is too few, AA, BB and CC are too many,
  // and CC's departure brings the count to two. The host then stops offering the session and moves
  // on.
  start(true, 3);
  fake.peerReports = {{"AA", 4}};
  frame();
  EXPECT_EQ(nextClass(), 38) << "one joiner of two";
  fake.peerReports = {{"BB", 4}, {"CC", 4}};
  frame();
  EXPECT_EQ(nextClass(), 38) << "three joiners for three hunters is not two";
  fake.peerReports = {{"CC", 5}};
  sessionLog();
  frame();
  EXPECT_EQ(sessionLog(), Lines{"setSessionAvailable(false)"});
  EXPECT_EQ(nextClass(), 41) << "the connecting step";
}

TEST_F(MatchSearching, AJoinerMovesOnAtTheFirstPeerThatStays) {
  start(false, 2);
  // Both peers are made and removed within one update, so the list is empty again when the screen
  // looks at it.
  fake.peerReports = {{"AA", 5}, {"BB", 2}};
  frame();
  EXPECT_EQ(nextClass(), 38) << "peers that left at once";
  // State 1 is enough for a joiner, who only needs a peer to list, whereas the host waits for
  // state 4.
  fake.peerReports = {{"HH", 1}};
  fake.displayNames = {{"HH", "1c052@Host"}};
  frame();
  EXPECT_EQ(nextClass(), 45) << "the host list";
}

TEST_F(MatchSearching, FailuresAndCancelsComeBeforeRequests) {
  struct Row {
    const char* reason;
    int matchFailures, userCancels;
    int next;
    Lines calls;
  };
  const Row rows[] = {
      {"a match failure: the error screen, the session left open", 1, 0, 43, {}},
      {"a user cancel: the session closed, the entry", 0, 1, 37, {"destroySession"}},
      {"both: the failure wins", 1, 1, 43, {}},
  };
  for (const Row& r : rows) {
    Roster::initialize();
    start(true, 2);
    // The events are set after the start, so the one frame below meets all of them together and
    // shows which comes first.
    fake.matchFailures = r.matchFailures;
    fake.userCancels = r.userCancels;
    fake.connectionRequests = {"AA"};
    sessionLog();
    frame();
    EXPECT_EQ(nextClass(), r.next) << r.reason;
    EXPECT_EQ(sessionLog(), r.calls) << r.reason << ": no request handled";
    // The request was never popped, so it has to be cleared or it would still be queued in the
    // next row.
    fake.connectionRequests.clear();
  }
}

TEST_F(MatchSearching, CancelTakesEffectOnTheFifthFrameCountingTheTap) {
  start(false, 2);
  frames(5);
  sound().take();
  tapDialogButton();
  EXPECT_EQ(sound().take(), Lines{"playSE(9, 0)"}) << "one tap decides";
  // The tap took the first frame and these are the second to fourth, so the frame after the check
  // is the fifth.
  frames(3);
  EXPECT_EQ(nextClass(), 38);
  sessionLog();
  frame();
  EXPECT_EQ(sessionLog(), Lines{"destroySession"});
  EXPECT_EQ(nextClass(), 37);
}

TEST_F(MatchSearching, TheTimeOutFiresOnThe1001stFrame) {
  start(false, 2);
  frames(1000);
  EXPECT_EQ(nextClass(), 38);
  frame();
  EXPECT_EQ(nextClass(), 43) << "Other devices not found.";
}

TEST_F(MatchSearching, TheTimeOutBeatsACancelInItsFrame) {
  StateAdHocMatchSearching* searching = start(false, 2);
  // 996 frames, the tap and three more make 1000, when the timer stands at 0. The next frame is
  // both the fifth of Cancel and the 1001st of the search, so both name a successor and the
  // time-out's must win.
  frames(996);
  tapDialogButton();  // frame 997: decided; Cancel acts on frame 1001
  frames(3);
  EXPECT_EQ(searching->m_iTimeOut, 0);
  frame();
  EXPECT_EQ(nextClass(), 43) << "the entry made by Cancel is replaced (and deleted: ASan)";
}

TEST_F(MatchSearching, WithoutASessionTheSearchTimesOut) {
  // Has to come before the start, because a state copies the session when it is constructed.
  cooptest::session() = nullptr;
  start(true, 2);
  // Without a session nothing can arrive, but the timer still runs, so even a host reaches the
  // error screen.
  frames(1001);
  EXPECT_EQ(nextClass(), 43);
  EXPECT_TRUE(fake.log.empty());
}

}  // namespace
