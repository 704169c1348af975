// Two and three devices through the match's exchanges over the fake link:
// the ready handshake until everyone is ready, the host's stage and list,
// the standby barrier with a silent peer and a peer that is not ready yet;
// and the lobby's hostile packets, each of which must leave every device
// exactly as it was.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hunt/Player.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/hunt/net/NetSnapshot.h"

namespace {

using nettest::FakeLink;
using nettest::hex;
using nettest::hexText;
using nettest::NetDevice;
using nettest::snapshot;
using MatchPlayer = AdHocMatchDataManager::MatchPlayer;

// Two devices whose game lists both hold A (slot 0) and B (slot 1).
struct Pair {
  // The link is declared before the devices because both take its address when they are built.
  // Members are destroyed in reverse order, so it also outlives them.
  FakeLink link;
  NetDevice a{&link, "AA:01", 0};
  NetDevice b{&link, "BB:02", 1};
  // The names must be set before the loop, since each device's own card is filled from its statics
  // there.
  Pair() {
    a.statics.myName = "Ann";
    b.statics.myName = "Bo";
    for (NetDevice* d : {&a, &b}) {
      d->addGamePlayer("AA:01");
      d->addGamePlayer("BB:02");
      // Each device's own card, as the connecting screen fills it: a card
      // out of range (rank 0) would be dropped by the other side.
      d->run([&] {
        // Each device fills only the entry that carries its own id. The other entry stays blank
        // until that player's ready state arrives, which is what lets the tests see a card being
        // received.
        AdHocMatchDataManager::setMyselfGuildCard(
            AdHocMatchDataManager::getGamePlayer(String(d->id().c_str())));
      });
    }
  }
  // Both helpers go through run so that the manager works on this device's statics, not on those
  // of the other device in the same process.
  bool receive(NetDevice& d) {
    return d.run([&] { return d.manager.receiveReadyState(String(d.id().c_str())); });
  }
  void sendAll(NetDevice& d, eReadyState state) {
    d.run([&] { d.manager.sendAllReadyState(String(d.id().c_str()), state); });
  }
};

// The exchange runs once in each direction: a ready state goes out, the receiver stores it and
// answers, and the answer marks the receiver as acknowledged on the sender's side. Both directions
// have to finish before the two lists agree.
TEST(CoopMatch, TheReadyHandshakeEndsWithEveryoneReadyAndAcknowledged) {
  Pair p;
  p.sendAll(p.a, READY_STATE_READY);
  // A's own card was filled from its progress before it went out.
  EXPECT_TRUE(p.a.gamePlayer("AA:01")->playerName == "Ann");
  EXPECT_EQ(p.a.gamePlayer("AA:01")->hunterRank, 1);

  EXPECT_TRUE(p.receive(p.b));
  EXPECT_TRUE(p.b.gamePlayer("AA:01")->playerName == "Ann");
  EXPECT_EQ(p.b.gamePlayer("AA:01")->readyState, READY_STATE_READY);
  ASSERT_EQ(p.b.net.sent.size(), 1u);  // the acknowledgement
  EXPECT_EQ(p.b.net.sent[0].to, "AA:01");

  // B's answer counts as a received packet, but it only confirms delivery. B has not declared
  // itself ready yet, so A's entry for it stays at NONE.
  EXPECT_TRUE(p.receive(p.a));
  EXPECT_EQ(p.a.gamePlayer("BB:02")->acknowledged, 1);
  EXPECT_EQ(p.a.gamePlayer("BB:02")->readyState, READY_STATE_NONE);
  EXPECT_EQ(p.a.net.sent.size(), 1u);  // an acknowledgement is not answered

  p.sendAll(p.b, READY_STATE_READY);
  EXPECT_TRUE(p.receive(p.a));
  EXPECT_TRUE(p.receive(p.b));
  // Both queues are empty by now, so another receive reports false. If acknowledgements were
  // themselves answered, the two devices would keep each other busy and this would be true.
  EXPECT_FALSE(p.receive(p.a));
  EXPECT_FALSE(p.receive(p.b));

  for (NetDevice* d : {&p.a, &p.b}) {
    // Each device is checked through its entry for the other one, as its own entry says nothing
    // about what crossed the link.
    const MatchPlayer* other = d->gamePlayer(d == &p.a ? "BB:02" : "AA:01");
    EXPECT_EQ(other->readyState, READY_STATE_READY) << d->id();
    EXPECT_EQ(other->acknowledged, 1) << d->id();
  }
  EXPECT_TRUE(p.a.gamePlayer("BB:02")->playerName == "Bo");
  EXPECT_EQ(p.a.net.queued() + p.b.net.queued(), 0);
}

// CANCEL is sticky: a READY that comes after it is ignored, and only NONE clears it. The sequence
// 3, 2, 0 therefore leaves A's entry for B at 3, 3 and then 0.
TEST(CoopMatch, ACancelStandsAgainstALaterReadyAndIsSentBack) {
  Pair p;
  p.sendAll(p.b, READY_STATE_CANCEL);
  p.receive(p.a);
  EXPECT_EQ(p.a.gamePlayer("BB:02")->readyState, READY_STATE_CANCEL);
  p.sendAll(p.b, READY_STATE_READY);
  p.receive(p.a);
  EXPECT_EQ(p.a.gamePlayer("BB:02")->readyState, READY_STATE_CANCEL) << "2 does not undo 3";
  p.sendAll(p.b, READY_STATE_NONE);
  p.receive(p.a);
  EXPECT_EQ(p.a.gamePlayer("BB:02")->readyState, READY_STATE_NONE) << "0 is stored";

  // To a player recorded as cancelled, every state goes out as 3.
  p.a.gamePlayer("BB:02")->readyState = READY_STATE_CANCEL;
  // A has answered B's earlier states, so those packets are cleared to leave just the one sent
  // next.
  p.a.net.sent.clear();
  p.sendAll(p.a, READY_STATE_READY);
  ASSERT_EQ(p.a.net.sent.size(), 1u);
  // The state is the last field of the packet, four bytes with the highest first. READY was asked
  // for, yet the bytes hold 3, the value of CANCEL.
  EXPECT_EQ(
      hexText(std::vector<uint8_t>(p.a.net.sent[0].data.end() - 4, p.a.net.sent[0].data.end())),
      "00 00 00 03");
}

TEST(CoopMatch, AStateOutsideTheFourIsAnsweredButNotStored) {
  Pair p;
  // Starting from READY makes both mistakes visible: storing the 7, or falling back to NONE.
  p.b.gamePlayer("AA:01")->readyState = READY_STATE_READY;
  p.a.run([&] { p.a.manager.sendReadyState("BB:02", "AA:01", static_cast<eReadyState>(7)); });
  p.receive(p.b);
  EXPECT_EQ(p.b.gamePlayer("AA:01")->readyState, READY_STATE_READY);
  ASSERT_EQ(p.b.net.sent.size(), 1u);
  EXPECT_EQ(p.b.net.sent[0].to, "AA:01");
}

// The receiver and the player the state is about must both be in the sender's game list. The three
// calls break the first condition, the second, and both with empty ids.
TEST(CoopMatch, ReadyStatesForPlayersMissingFromTheGameListSendNothing) {
  Pair p;
  p.a.run([&] {
    p.a.manager.sendReadyState("CC:03", "AA:01", READY_STATE_READY);
    p.a.manager.sendReadyState("BB:02", "CC:03", READY_STATE_READY);
    p.a.manager.sendReadyState("", "", READY_STATE_READY);
  });
  EXPECT_TRUE(p.a.net.sent.empty());
  NetDevice alone(&p.link, "ZZ:09", 0);
  alone.run([&] { alone.manager.sendAllReadyState("ZZ:09", READY_STATE_READY); });
  EXPECT_TRUE(alone.net.sent.empty()) << "an empty game list";
}

TEST(CoopMatch, TheHostsStageAndListReachAJoiner) {
  FakeLink link;
  NetDevice host(&link, "AA:01", 0);
  NetDevice joiner(&link, "BB:02", 1);
  host.statics.battleMonsterID = 21;
  host.statics.battleFieldID = 8;
  host.statics.battleLevel = 5;
  // The joiner takes a stage or list only from the peer chosen as host, so this must be set before
  // it receives either.
  joiner.statics.hostPeerId = "AA:01";
  MatchPlayer* own = host.addGamePlayer("AA:01");
  own->sessionCode = "0";
  own->playerName = "Ann";
  own->weaponId = 162;
  own->armorId = 26;
  MatchPlayer* bo = host.addGamePlayer("BB:02");
  bo->sessionCode = "00";
  bo->playerName = "Bo";
  host.manager.setRetry(true);
  host.run([&] {
    host.manager.sendStage();
    host.manager.sendPlayerList();
  });
  EXPECT_TRUE(joiner.run([&] { return joiner.manager.receiveStage(); }));
  // The retry flag is checked before the list is read, which shows that the stage packet carried
  // it.
  EXPECT_TRUE(joiner.manager.isRetry());
  EXPECT_TRUE(joiner.run([&] { return joiner.manager.receivePlayerList(); }));
  EXPECT_EQ(joiner.statics.battleMonsterID, 21);
  EXPECT_EQ(joiner.statics.battleFieldID, 8);
  EXPECT_EQ(joiner.statics.battleLevel, 5);
  EXPECT_EQ(joiner.statics.battlePlayerNum, 2);
  ASSERT_EQ(joiner.statics.gamePlayerList.size(), 2u);
  EXPECT_EQ(nettest::describe(*joiner.statics.gamePlayerList.front()),
            "AA:01 4 0  0 Ann 00 162 26 ready 0 ack 0 0 0 0 0 0 0-0-0 0:0");
  EXPECT_EQ(nettest::describe(*joiner.statics.gamePlayerList.back()),
            "BB:02 4 00  0 Bo 00 0 0 ready 0 ack 0 0 0 0 0 0 0-0-0 0:0");
}

// ---- The standby barrier ----

// Devices that each know every slot's player and peer id.
struct Hunt {
  // Link, devices and players are declared in this order so that destruction runs backwards:
  // players first, then the devices on the link, then the link.
  FakeLink link;
  std::vector<std::unique_ptr<NetDevice>> devices;
  // One flat list holds count players for each device, so with three devices the player of device
  // 1 for slot 2 is at index 1 * 3 + 2 = 5. The managers are given raw pointers, and holding each
  // player by unique_ptr keeps its address fixed while the vector grows.
  std::vector<std::unique_ptr<Player>> players;  // per device, per slot
  explicit Hunt(int count) {
    for (int i = 0; i < count; ++i) {
      devices.emplace_back(new NetDevice(&link, std::string("P") + char('0' + i), i));
    }
    // This needs a second loop because every device registers the ids of all slots, so all the
    // devices must exist first.
    for (auto& d : devices) {
      for (int slot = 0; slot < count; ++slot) {
        players.emplace_back(new Player(WEAPON_TYPE_CLAYMORE));
        players.back()->setVisible(true);  // as its initialize leaves it
        d->manager.setPlayer(players.back().get(), String(devices[slot]->id().c_str()));
      }
    }
  }
  NetDevice& operator[](int i) { return *devices[static_cast<size_t>(i)]; }
  // One call is one frame of waiting at the barrier for that device, so the tests count time by
  // the number of calls.
  bool standBy(int i, bool ready) {
    return (*this)[i].run([&] { return (*this)[i].manager.isStandBy(ready); });
  }
};

TEST(CoopMatch, StandbyPassesOnceTheOthersAreReadyAndDropsASilentPeer) {
  Hunt h(3);
  h[0].net.unplugged = true;  // slot 0 never reaches anyone
  int frame = 0;
  bool passed1 = false, passed2 = false;
  // Both results are overwritten each frame, so the loop ends only when devices 1 and 2 pass in
  // the same frame. They pass at index 1000 and the increment then makes frame 1001. The bound of
  // 1100 stops a barrier that never opens from hanging the test.
  for (; frame < 1100 && !(passed1 && passed2); ++frame) {
    h.standBy(0, true);
    passed1 = h.standBy(1, true);
    passed2 = h.standBy(2, true);
  }
  // 1000 frames of counting down, the drop on frame 1001.
  EXPECT_EQ(frame, 1001);
  for (int d = 1; d <= 2; ++d) {
    SKNetworkManager::SPlayerMap* silent = h[d].manager.getPlayerMap(0);
    EXPECT_EQ(silent->alive, 0);
    EXPECT_FALSE(silent->player->isVisible());
    // The drop must hit the silent slot alone, so the peer that kept sending is still visible.
    EXPECT_TRUE(h[d].manager.getPlayerMap(d == 1 ? 2 : 1)->player->isVisible());
    EXPECT_EQ(h[d].manager.isMonsterHost(), d == 1) << "slot 1 is the first live slot now";
  }
  // Slot 0 heard the others all along (only its own sends are lost).
  EXPECT_TRUE(h.standBy(0, true));
}

TEST(CoopMatch, APeerThatIsNotReadyKeepsRestartingItsCount) {
  Hunt h(2);
  // 1500 frames is well past the 1000 after which a silent peer is dropped, so B can survive only
  // if its not-ready marks restart the count.
  for (int frame = 0; frame < 1500; ++frame) {
    EXPECT_FALSE(h.standBy(0, true)) << frame;
    h.standBy(1, false);
  }
  // Waiting at the barrier must not use up the separate count of live frames that the hunt itself
  // relies on.
  EXPECT_EQ(h[0].manager.getPlayerMap(1)->alive, SKNetworkManager::kAliveFrames);
  EXPECT_TRUE(h[0].manager.getPlayerMap(1)->player->isVisible());
  h.standBy(1, true);
  // B's mark is already queued, but this call checks the barrier before reading it. The next call
  // is the first that can pass.
  EXPECT_FALSE(h.standBy(0, true)) << "the mark is read after the count";
  EXPECT_TRUE(h.standBy(0, true));
  EXPECT_TRUE(h.standBy(1, true));
}

// With no other slot to wait for, the barrier passes even though the device's own ready argument
// is false.
TEST(CoopMatch, AloneAtStandbyPassesAtOnce) {
  Hunt h(1);
  EXPECT_TRUE(h.standBy(0, false));
}

// ---- Hostile packets of the match ----

TEST(CoopMatch, HostilePacketsLeaveTheMatchAsItWas) {
  // A well-formed stage: monster 12, field 4, level 3 and a fourth value, each in four bytes with
  // the highest first. The bad stages below are cut short or have one value changed.
  const char* const stage = "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01";
  // A card is a name with a two-byte length in front, then weapon 5, armour 3, rank 2, title 7 and
  // the remaining numbers. The closing state is left out so that a case can append it or send the
  // card without it.
  const std::string card =
      "00 03 41 6e 6e 00 00 00 05 00 00 00 03 00 00 00 02 00 00 00 07 "
      "00 00 00 01 00 00 00 02 00 00 0e 10 00 00 07 e8 00 00 00 06 "
      "00 00 00 0f 00 00 00 0d 00 00 00 2d";
  // One player of a list: peer id "AA:01", session code "0" and name "Ann", each with a two-byte
  // length in front, then weapon 5 and armour 3.
  const std::string entry = "00 05 41 41 3a 30 31 00 01 30 00 03 41 6e 6e 00 00 00 05 00 00 00 03";
  // The channel decides which receiver gets the bytes: 0 is the ready state, 1 the stage, 2 the
  // player list and 3 the standby mark.
  struct Case {
    const char* sender;
    unsigned int channel;
    std::string bytes;
    const char* what;
  };
  // Cases that are wrong in one respect are otherwise complete, so a refusal points to that check.
  // The list of five carries all five entries, for instance, and so fails on its count and not on
  // its length.
  const Case cases[] = {
      {"CC:03", 1, stage, "a stage from a peer that is not the chosen host"},
      {"BB:02", 1, stage, "a stage from the device itself"},
      {"AA:01", 1, "00 00 00 0c 00 00 00 04 00 00 00 03", "a stage that ends early"},
      {"AA:01", 1, "", "an empty stage"},
      {"AA:01", 1, "00 00 00 1a 00 00 00 04 00 00 00 03 00 00 00 01", "monster 26"},
      {"AA:01", 1, "ff ff ff ff 00 00 00 04 00 00 00 03 00 00 00 01", "monster -1"},
      {"AA:01", 1, "00 00 00 0c 00 00 00 09 00 00 00 03 00 00 00 01", "field 9"},
      {"AA:01", 1, "00 00 00 0c 00 00 00 04 00 00 00 06 00 00 00 01", "level 6"},
      {"CC:03", 2, "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01 " + entry,
       "a list from a peer that is not the chosen host"},
      {"AA:01", 2, "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 00", "a list of no players"},
      {"AA:01", 2,
       "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 05 " + entry + " " + entry + " " + entry +
           " " + entry + " " + entry,
       "a list of five players"},
      {"AA:01", 2, "00 00 00 0c 00 00 00 04 00 00 00 03 ff ff ff ff " + entry,
       "a list of -1 players"},
      {"AA:01", 2, "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 02 " + entry,
       "a list that ends after its first player"},
      {"AA:01", 2, "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01 00 05 41 41",
       "a list whose peer id ends early"},
      {"AA:01", 2, "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01 7f ff 41 41",
       "a list whose peer id claims 32767 bytes"},
      {"AA:01", 2, "00 00 00 1a 00 00 00 04 00 00 00 03 00 00 00 01 " + entry,
       "a list for monster 26"},
      {"CC:03", 0, card + " 00 00 00 02", "a ready state from a peer not in the game list"},
      {"AA:01", 0, card, "a ready state without its state"},
      {"AA:01", 0, "00 03 41 6e", "a ready state whose name ends early"},
      {"AA:01", 0, "", "an empty ready state"},
      {"CC:03", 3, "01", "a standby mark from an unknown peer"},
      {"BB:02", 3, "01", "a standby mark under the device's own id"},
      {"AA:01", 3, "", "an empty standby mark"},
  };
  // Every case gets a new link and joiner, so nothing left by one packet can hide or cause a
  // change in the next.
  for (const Case& c : cases) {
    FakeLink link;
    NetDevice joiner(&link, "BB:02", 1);
    joiner.statics.hostPeerId = "AA:01";
    // These values differ from those in the packets (monster 3 against 12, field 1 against 4,
    // level 0 against 3), so even a partly stored packet changes the snapshot.
    joiner.statics.battleMonsterID = 3;
    joiner.statics.battleFieldID = 1;
    joiner.statics.battleLevel = 0;
    joiner.statics.battleStageNum = 2;
    joiner.statics.battlePlayerNum = 2;
    joiner.addGamePlayer("AA:01")->readyState = READY_STATE_READY;
    joiner.addGamePlayer("BB:02");
    Player host(WEAPON_TYPE_SWORD), own(WEAPON_TYPE_SWORD);
    joiner.manager.setPlayer(&host, "AA:01");
    joiner.manager.setPlayer(&own, "BB:02");
    const std::string before = snapshot(joiner);

    // The bytes are queued directly under the chosen sender id, which allows packets that no
    // device's own send would produce.
    joiner.net.queue(c.sender, c.channel, hex(c.bytes));
    joiner.run([&] {
      if (c.channel == 0) {
        EXPECT_FALSE(joiner.manager.receiveReadyState("BB:02")) << c.what;
      } else if (c.channel == 1) {
        EXPECT_FALSE(joiner.manager.receiveStage()) << c.what;
      } else if (c.channel == 2) {
        EXPECT_FALSE(joiner.manager.receivePlayerList()) << c.what;
      }
    });
    if (c.channel == 3) {
      // The mark is read in the frame after the count; the count goes on.
      joiner.run([&] { joiner.manager.isStandBy(true); });
      EXPECT_EQ(joiner.manager.getPlayerMap(0)->standbySeen, 0) << c.what;
      // Calling isStandBy lowers the peer's count and sends this device's own mark. Both are
      // normal effects of the call, so they are undone before the comparison with the snapshot.
      joiner.manager.getPlayerMap(0)->standby = SKNetworkManager::kStandbyFrames;
      joiner.net.sent.clear();
    }
    EXPECT_EQ(snapshot(joiner), before) << c.what;
    // A refused packet must still leave the queue, or it would block the ones behind it.
    EXPECT_EQ(joiner.net.queued(), 0) << c.what << ": the packet was taken";
    EXPECT_TRUE(joiner.net.sent.empty()) << c.what << ": and not answered";
  }
}

TEST(CoopMatch, AReadyStateWithAValueOutOfRangeIsDroppedWholeAndUnanswered) {
  Pair p;
  MatchPlayer* ann = p.b.gamePlayer("AA:01");
  // These three are in range and differ from the packet's values, so taking over any of them would
  // show.
  ann->weaponId = 10;
  ann->armorId = 11;
  ann->hunterRank = 3;
  // Weapon 163, armour -1 and rank 8 are outside: nothing of it is taken.
  p.b.net.queue("AA:01", 0,
                hex("00 03 41 6e 6e 00 00 00 a3 ff ff ff ff 00 00 00 08 00 00 00 07 "
                    "00 00 00 01 00 00 00 02 00 00 0e 10 00 00 07 e8 00 00 00 06 "
                    "00 00 00 0f 00 00 00 0d 00 00 00 2d 00 00 00 02"));
  p.receive(p.b);
  EXPECT_EQ(ann->weaponId, 10);
  EXPECT_EQ(ann->armorId, 11);
  EXPECT_EQ(ann->hunterRank, 3);
  // Title 7, the name and the state 2 were acceptable by themselves. They stay at their starting
  // values because one bad field rejects the whole card.
  EXPECT_EQ(ann->titleId, 0);
  EXPECT_EQ(ann->playerName, "");
  EXPECT_EQ(ann->readyState, READY_STATE_NONE);
  EXPECT_TRUE(p.b.net.sent.empty()) << "not answered";
}

TEST(CoopMatch, APeersLongNameIsCutToEightCharacters) {
  Pair p;
  MatchPlayer* ann = p.b.gamePlayer("AA:01");
  // "ABCDEFGHIJ", weapon 1, armour 2, rank 1, title 0, levels 0, times 0.
  p.b.net.queue("AA:01", 0,
                hex("00 0a 41 42 43 44 45 46 47 48 49 4a 00 00 00 01 00 00 00 02 00 00 00 01 "
                    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  p.receive(p.b);
  EXPECT_EQ(ann->playerName, "ABCDEFGH");
  // This shows that all ten name bytes were read before the cut. Had reading stopped after eight,
  // the weapon would have been built from "49 4a 00 00" instead of 1.
  EXPECT_EQ(ann->weaponId, 1);
}

}  // namespace
