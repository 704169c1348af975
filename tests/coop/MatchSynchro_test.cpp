// Connecting and data synchronisation on one device with a scripted
// session: the host's game list and the list it sends (byte for byte), the
// joiner's list from its chosen host only, the stage on the first frame and
// every sixth, the ready exchange and its acknowledged check, Cancel's
// ready state 3, every other player cancelled, and the failures.
#include <gtest/gtest.h>

#include "coop/StateAdHocMatchConnecting.h"
#include "coop/StateAdHocMatchDataSynchro.h"
#include "coop/StateAdHocMatchError.h"
#include "tests/coop/CoopTestEnvironment.h"
#include "tests/hunt/net/NetBytes.h"

namespace {

using Roster = AdHocMatchDataManager;
using Lines = std::vector<std::string>;
using Bytes = std::vector<unsigned char>;

// Turns spaced hex text into the byte type the fake session stores, so packets can be written out
// in full and compared.
Bytes bytes(const char* text) {
  const std::vector<uint8_t> b = nettest::hex(text);
  return Bytes(b.begin(), b.end());
}

// A ready state from the joiner "Jo": weapon 0, armour 0, rank 1, the rest
// 0, then the state.
Bytes readyFromJo(int state) {
  // The name comes first as a 16-bit length and its bytes (00 02, then 4a 6f for Jo). Weapon,
  // armour and rank follow as big-endian 32-bit numbers. The state is the final byte, which is why
  // the tests look at back().
  Bytes b = bytes(
      "00 02 4a 6f 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  b.push_back(static_cast<unsigned char>(state));
  return b;
}

// Plays either side of a session on one device: packets from the other side are put into
// fake.received by channel, and what this side sends is read from fake.sent.
class MatchSynchro : public cooptest::CoopScreenTest {
 protected:
  void SetUp() override {
    cooptest::CoopScreenTest::SetUp();
    PlayerDataManager::m_sMyName = "Al";
    // These values return in the expected packets: weapon 27 is 1b there, and the monster, field
    // and level open both the game list and the stage.
    PlayerDataManager::m_iEquipWeapon = 27;
    PlayerDataManager::m_iEquipArmor = 3;
    PlayerDataManager::m_iBattleMonsterID = 5;
    PlayerDataManager::m_iBattleFieldID = 2;
    PlayerDataManager::m_iBattleLevel = 1;
    // Also the limit for the host's game list, itself included.
    PlayerDataManager::m_iBattlePlayerNum = 2;
    fake.displayNames = {{"JJ", "00@Jo"}, {"HH", "1c052@Hal"}, {"XX", "00@Xa"}};
  }
  // A host whose joiner JJ is connected, through its connecting frame.
  void hostToSynchro() {
    Roster::m_isHost = true;
    fake.peerReports = {{"JJ", 4}};
    Roster::update(&fake);
    show((new StateAdHocMatchConnecting())->initialize());
    // Log and sent packets are emptied just before the one connecting frame, so a test sees what
    // that frame alone did.
    sessionLog();
    fake.sent.clear();
    frame();
  }
  // Hands over the packets sent since the last call, each with its channel, and leaves the fake
  // empty. Channel 2 carries the game list, 1 the stage and 0 the ready states.
  std::vector<std::pair<unsigned int, Bytes>> takeSent() {
    std::vector<std::pair<unsigned int, Bytes>> out;
    out.swap(fake.sent);
    return out;
  }
};

TEST_F(MatchSynchro, TheHostsConnectingFrameBuildsAndSendsTheGameList) {
  hostToSynchro();
  ASSERT_EQ(Roster::m_gamePlayerList.size(), 2u);
  const Roster::MatchPlayer* own = Roster::m_gamePlayerList.front();
  EXPECT_EQ(own->peerId, "ME:00");
  EXPECT_EQ(own->sessionCode, "0");
  EXPECT_EQ(own->peerState, 4);
  EXPECT_EQ(own->hunterRank, 1);
  // Both lists hold the same object, so a change made through one is seen through the other.
  EXPECT_EQ(Roster::m_gamePlayerList.back(), Roster::getMatchPlayer(String("JJ")))
      << "shared with the match list";
  const auto sent = takeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, 2u);
  // Four 32-bit numbers lead: monster 5, field 2, level 1 and two players. Each player follows
  // with id, session code and name, each as a 16-bit length and its bytes, then weapon and armour.
  // The host's own entry reads ME:00, 0, Al, 27, 3; the joiner's equipment is still 0.
  EXPECT_EQ(sent[0].second,
            bytes("00 00 00 05 00 00 00 02 00 00 00 01 00 00 00 02 "
                  "00 05 4d 45 3a 30 30 00 01 30 00 02 41 6c 00 00 00 1b 00 00 00 03 "
                  "00 02 4a 4a 00 02 30 30 00 02 4a 6f 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(nextClass(), 42);
}

TEST_F(MatchSynchro, TheHostsGameListHoldsNoMoreThanTheHunt) {
  Roster::m_isHost = true;
  // JJ and XX are both in state 4, but the host and one peer already fill a hunt of two, so the
  // first reported gets the place.
  fake.peerReports = {{"JJ", 4}, {"XX", 4}, {"HH", 1}};
  Roster::update(&fake);
  show((new StateAdHocMatchConnecting())->initialize());
  frame();
  ASSERT_EQ(Roster::m_gamePlayerList.size(), 2u) << "two hunters: the host and the first peer";
  EXPECT_EQ(Roster::m_gamePlayerList.back()->peerId, "JJ");
}

TEST_F(MatchSynchro, AJoinerTakesTheListFromItsChosenHostOnly) {
  Roster::m_hostPeerId = "HH";
  fake.localPeerId = "JJ";
  fake.peerReports = {{"HH", 4}};
  Roster::update(&fake);
  show((new StateAdHocMatchConnecting())->initialize());
  // Same layout as the host sends: monster 7, field 3, level 1, two players, then Hal and the
  // joiner itself under the name Jo.
  const Bytes list = bytes(
      "00 00 00 07 00 00 00 03 00 00 00 01 00 00 00 02 "
      "00 02 48 48 00 01 30 00 03 48 61 6c 00 00 00 01 00 00 00 02 "
      "00 02 4a 4a 00 02 30 30 00 02 4a 6f 00 00 00 00 00 00 00 00");
  // The same bytes as the accepted list below, so the sender is the one thing that differs.
  fake.received[2].push_back({"XX", list});
  sessionLog();
  frame();
  EXPECT_EQ(nextClass(), 41) << "a list from another address is dropped";
  EXPECT_TRUE(Roster::m_gamePlayerList.empty());
  fake.received[2].push_back({"HH", list});
  frame();
  EXPECT_EQ(nextClass(), 42);
  EXPECT_EQ(PlayerDataManager::m_iBattleMonsterID, 7);
  ASSERT_NE(Roster::getGamePlayer(String("JJ")), nullptr);
  // The list called this player Jo; the joiner's own data replaces that.
  EXPECT_EQ(Roster::getGamePlayer(String("JJ"))->playerName, "Al") << "its own card filled";
  // The log covers both frames, so the dropped list caused no session call.
  EXPECT_EQ(sessionLog(), Lines{"setSessionAvailable(false)"});
}

TEST_F(MatchSynchro, TheHostSendsTheStageEverySixthFrameAndMovesOnOnceAnswered) {
  hostToSynchro();
  RunningDraw();  // the switch to the synchronisation
  std::vector<int> stageFrames;
  // Thirteen frames take in three sends, which shows the interval twice: 1 to 7 and 7 to 13.
  for (int f = 1; f <= 13; ++f) {
    frame();
    for (const auto& s : takeSent()) {
      if (s.first == 1) {
        stageFrames.push_back(f);
        EXPECT_EQ(s.second, bytes("00 00 00 05 00 00 00 02 00 00 00 01 00 00 00 00"));
      }
    }
  }
  EXPECT_EQ(stageFrames, (std::vector<int>{1, 7, 13}));
  EXPECT_EQ(nextClass(), 42);
  // The joiner's ready state 0: answered with 1, and then 0 to all.
  fake.received[4].push_back({"JJ", bytes("00")});  // a finished hunt's record
  fake.received[0].push_back({"JJ", readyFromJo(0)});
  sessionLog();
  frame();
  EXPECT_TRUE(fake.received[4].empty()) << "channel 4 drained";
  // Both answers go out in the frame that reads JJ's state, and their order matters: the
  // acknowledgement 1 first, then the host's own 0.
  EXPECT_EQ(sessionLog(), (Lines{"sendPacket(0,JJ)", "sendPacket(0,JJ)"}));
  const auto sent = takeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].second.back(), 1) << "the acknowledgement";
  EXPECT_EQ(sent[1].second.back(), 0) << "then ready state 0 to all";
  EXPECT_EQ(nextClass(), 21) << "the equipment screen";
}

// State 2 alone leaves the screen at 42; the following 1 completes the exchange. The retry flag
// then chooses between class 21 and class 24.
TEST_F(MatchSynchro, AReadyPlayerMustAcknowledgeAgain) {
  struct Row {
    const char* reason;
    bool retry;
    std::vector<int> states;  // what JJ sends, frame after frame
    int next;
  };
  const Row rows[] = {
      {"a ready 2 holds the exchange until acknowledged", false, {2}, 42},
      {"then its acknowledgement lets everyone go", false, {2, 1}, 21},
      {"a replay goes to the lobby", true, {2, 1}, 24},
  };
  for (const Row& r : rows) {
    Roster::initialize();
    // Set after initialize, so the row's value is the one in force when the host connects.
    Roster::m_isRetry = r.retry;
    hostToSynchro();
    RunningDraw();
    frame();
    for (int state : r.states) {
      fake.received[0].push_back({"JJ", readyFromJo(state)});
      frame();
    }
    EXPECT_EQ(nextClass(), r.next) << r.reason;
  }
}

TEST_F(MatchSynchro, CancelSendsReadyStateThreeOnceAndClosesFourFramesLater) {
  hostToSynchro();
  RunningDraw();
  frames(6);  // the start animation: taps count from the normal state
  takeSent();
  touchBegin(240, 204);
  frame();
  // During the press just the stage may go out on channel 1; the cancel waits for the release.
  for (const auto& s : takeSent()) EXPECT_EQ(s.first, 1u) << "a touch alone does not decide here";
  touchEnd(240, 204);
  sessionLog();
  frame();
  const auto sent = takeSent();
  int cancels = 0;
  // The release frame may also hold a stage packet, so the channel is checked along with the final
  // byte.
  for (const auto& s : sent) cancels += s.first == 0 && s.second.back() == 3;
  EXPECT_EQ(cancels, 1);
  // Three frames after the release the screen is still open; the fourth names class 37 and closes
  // the session.
  frames(3);
  EXPECT_EQ(nextClass(), 42);
  for (const auto& s : takeSent()) EXPECT_NE(s.second.back(), 3) << "sent once";
  frame();
  EXPECT_EQ(nextClass(), 37);
  EXPECT_EQ(sessionLog().back(), "destroySession");
}

TEST_F(MatchSynchro, EveryOtherPlayerCancelledOrAFailureEndsInTheError) {
  hostToSynchro();
  RunningDraw();
  frame();
  // JJ is the sole other player, so this one cancel means that everybody else has cancelled.
  fake.received[0].push_back({"JJ", readyFromJo(3)});
  frame();
  frame();
  EXPECT_EQ(nextClass(), 43);
  RunningDraw();

  Roster::initialize();
  hostToSynchro();
  RunningDraw();
  // One reported failure is enough to name the error screen in the next frame.
  fake.matchFailures = 1;
  frame();
  EXPECT_EQ(nextClass(), 43);
}

TEST_F(MatchSynchro, SuspendCancelsClosesAndReturnsToTheEntry) {
  hostToSynchro();
  RunningDraw();
  frame();
  takeSent();
  sessionLog();
  static_cast<IStateBase*>(current())->suspend();
  const auto sent = takeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].second.back(), 3);
  // The cancel has to go out first, as it needs the session that is destroyed next.
  EXPECT_EQ(sessionLog(), (Lines{"sendPacket(0,JJ)", "destroySession"}));
  EXPECT_EQ(nextClass(), 37);
  RunningDraw();
}

TEST_F(MatchSynchro, TheErrorsOkClosesTheSessionOnTheFifthFrame) {
  show((new StateAdHocMatchError())->initialize());
  frames(6);
  sessionLog();
  // The tap is the first frame, so three more make four with the error still open, and the next
  // one is the fifth.
  tapDialogButton();
  frames(3);
  EXPECT_EQ(nextClass(), 43);
  frame();
  EXPECT_EQ(nextClass(), 37);
  EXPECT_EQ(sessionLog(), Lines{"destroySession"});
}

}  // namespace
