// Taking in the game records before they are applied: what a record from a
// peer leaves in its slot, the monster-host record, the one-shot events, and
// the records that must not count (wrong size, unknown or own sender, a
// dropped peer).
#include <gtest/gtest.h>

#include "hunt/Player.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/hunt/net/NetSnapshot.h"

namespace {

using nettest::Bytes;
using nettest::FakeLink;
using nettest::hexText;
using nettest::NetDevice;
using nettest::snapshot;
using Record = SKNetworkManager::SGameRecord;

// Serialises a record with its own write() into a buffer of exactly kRecordSize bytes. The tests
// use the result both as the queued payload and as the expected bytes.
Bytes bytesOf(const Record& r) {
  Bytes out(SKNetworkManager::kRecordSize);
  r.write(out.data());
  return out;
}

// This device holds slot 1 of three; slot 0 is "AA", slot 2 "CC".
struct Receiver {
  // Members are built in this order and destroyed in reverse, so the link exists before the device
  // is given its address and outlives it.
  FakeLink link;
  NetDevice device{&link, "BB", 1};
  Player p0{WEAPON_TYPE_SWORD}, p1{WEAPON_TYPE_SWORD}, p2{WEAPON_TYPE_SWORD};
  // The order of the calls matters: the tests rely on "AA", "BB" and "CC" landing in slots 0, 1
  // and 2.
  Receiver() {
    device.manager.setPlayer(&p0, "AA");
    device.manager.setPlayer(&p1, "BB");
    device.manager.setPlayer(&p2, "CC");
  }
  // The manager's update goes through device.run so that it works on this device's own copy of the
  // statics.
  void update() {
    device.run([&] { device.manager.update(); });
  }
  // Gives the live entry, not a copy, so a test can set a field before an update and a held
  // reference shows what later updates change.
  SKNetworkManager::SPlayerMap& slot(int i) { return *device.manager.getPlayerMap(i); }
};

TEST(CoopReceive, ARecordBecomesItsSlotsLastRecordWithItsEvents) {
  Receiver r;
  // Set by hand so that the kAliveFrames check below shows the record refreshing the count.
  r.slot(2).alive = 40;
  Record rec;
  rec.hp = 300;
  rec.healed = 1;
  rec.healAmount = 25;
  rec.message = 1;
  rec.messageKind = SKNetworkManager::MESSAGE_EFFECT;
  rec.effectId = 280;
  rec.effectPosition[0] = 12;
  rec.effectPosition[1] = -3;
  rec.effectPosition[2] = 40;
  rec.value = -1;
  rec.extra = 2;
  rec.trapBroken = 1;
  rec.lastDamage[3] = 1;
  rec.partnerSlot = 3;
  rec.partnerX = 1.5f;
  rec.partnerFrame = 2.25f;
  // The 4 is the channel game records travel on. Queuing alone changes no slot; the record is
  // taken in by the update.
  r.device.net.queue("CC", 4, bytesOf(rec));
  r.update();

  SKNetworkManager::SPlayerMap& e = r.slot(2);
  EXPECT_EQ(e.alive, SKNetworkManager::kAliveFrames);
  EXPECT_EQ(e.newRecord, 1);
  EXPECT_EQ(e.hasData, 1);
  EXPECT_EQ(hexText(Bytes(e.record, e.record + SKNetworkManager::kRecordSize)),
            hexText(bytesOf(rec)));
  EXPECT_EQ(e.healPending, 1);
  EXPECT_EQ(e.healAmount, 25);
  EXPECT_EQ(e.messagePending, 1);
  EXPECT_EQ(e.messageKind, 0);
  EXPECT_EQ(e.effectId, 280);
  EXPECT_EQ(e.x, 12);
  EXPECT_EQ(e.y, -3);
  EXPECT_EQ(e.z, 40);
  EXPECT_EQ(e.value, -1);
  EXPECT_EQ(e.extra, 2);
  EXPECT_EQ(e.trapBrokenPending, 1);
  EXPECT_EQ(e.lastDamage[3], 1);
  // The kept partner block: the slot, then x, z, heading, action index,
  // action table and frame as their words (1.5 is 0x3fc00000, 2.25
  // 0x40100000).
  const int32_t partner[7] = {3, 0x3fc00000, 0, 0, 0, 0, 0x40100000};
  // Comparing whole words makes the float check exact to the bit. The four zeros are fields the
  // record left at their defaults.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(e.partnerBlock[i], partner[i]) << i;
  EXPECT_EQ(r.device.manager.m_bHostRecordNew, 0) << "no monster in it";
  EXPECT_EQ(r.slot(0).newRecord, 0);

  // A later record without events leaves the pending ones; the flags of
  // the last hit stay ORed in.
  Record quiet;
  quiet.lastDamage[0] = 1;
  r.device.net.queue("CC", 4, bytesOf(quiet));
  r.update();
  EXPECT_EQ(e.healPending, 1);
  EXPECT_EQ(e.messagePending, 1);
  EXPECT_EQ(e.lastDamage[0], 1);
  EXPECT_EQ(e.lastDamage[3], 1);
}

TEST(CoopReceive, ARecordWithTheMonstersStateIsTheHostRecordAndRechoosesTheHost) {
  Receiver r;
  // Sets the starting point: with slot 0 still alive, this device is not the host.
  r.device.run([&] { r.device.manager.choiceMonsterHost(); });
  EXPECT_FALSE(r.device.manager.isMonsterHost());
  // Nothing below calls choiceMonsterHost() again, so the new choice has to come from the update
  // that takes in the record.
  r.slot(0).alive = 0;  // slot 0 dropped: this device (slot 1) is first alive
  Record rec;
  rec.carriesMonster = 1;
  rec.queuedAction = 46;
  // The sender is slot 2, yet slot 1 ends up as host: the choice follows the first live slot, not
  // whoever sent the monster's state.
  r.device.net.queue("CC", 4, bytesOf(rec));
  r.update();
  EXPECT_EQ(r.device.manager.m_bHostRecordNew, 1);
  EXPECT_EQ(hexText(Bytes(r.device.manager.m_hostRecord,
                          r.device.manager.m_hostRecord + SKNetworkManager::kRecordSize)),
            hexText(bytesOf(rec)));
  EXPECT_TRUE(r.device.manager.isMonsterHost());
}

TEST(CoopReceive, TheCounterReportIsTheOrOfEverySlotWithData) {
  Receiver r;
  Record counter;
  counter.reportsCounter = 1;
  r.device.net.queue("AA", 4, bytesOf(counter));
  r.update();
  EXPECT_TRUE(r.device.manager.isReportsCounter());
  // A record without the flag replaces only CC's own data, so the OR is still 1 from AA and 0 from
  // CC.
  r.device.net.queue("CC", 4, bytesOf(Record()));
  r.update();
  EXPECT_TRUE(r.device.manager.isReportsCounter()) << "AA's last record still says so";
  // AA's newer record overwrites its earlier one, leaving 0 OR 0.
  r.device.net.queue("AA", 4, bytesOf(Record()));
  r.update();
  EXPECT_FALSE(r.device.manager.isReportsCounter());
}

TEST(CoopReceive, RecordsThatMustNotCountChangeNothing) {
  // Sets monster, heal and counter fields together, so a record wrongly accepted would show in the
  // slot, the host record or the counter report.
  Record monster;
  monster.carriesMonster = 1;
  monster.healed = 1;
  monster.healAmount = 10;
  monster.reportsCounter = 1;
  const Bytes whole = bytesOf(monster);
  struct Case {
    const char* sender;
    Bytes bytes;
    bool dropSlot2;
    const char* what;
  };
  const Case cases[] = {
      {"ZZ", whole, false, "an unknown sender (the monster's state is not taken either)"},
      {"BB", whole, false, "this device's own id"},
      {"", whole, false, "no sender id"},
      {"CC", whole, true, "a peer that has been dropped"},
      {"CC", Bytes(whole.begin(), whole.end() - 1), false, "263 bytes"},
      {"CC",
       [&] {
         Bytes b = whole;
         b.push_back(0);
         return b;
       }(),
       false, "265 bytes"},
      {"CC", Bytes(), false, "no bytes"},
      {"CC", Bytes(whole.begin(), whole.begin() + 111), false, "a record cut before offset 111"},
  };
  // Each case gets a fresh receiver, so one case cannot hide or cause a difference in the next.
  for (const Case& c : cases) {
    Receiver r;
    if (c.dropSlot2) r.slot(2).alive = 0;
    // Taken after the drop, so that clearing alive is not itself counted as a change.
    const std::string before = snapshot(r.device);
    r.device.net.queue(c.sender, 4, c.bytes);
    r.update();
    EXPECT_EQ(snapshot(r.device), before) << c.what;
    // A refused record must still leave the queue; otherwise it would be waiting again at the next
    // update.
    EXPECT_EQ(r.device.net.queued(), 0) << c.what;
  }
}

TEST(CoopReceive, ResetPacketDiscardsOnlyTheQueuedRecords) {
  Receiver r;
  r.device.net.queue("AA", 4, bytesOf(Record()));
  // A packet on another channel, from the same sender as a game record, shows that the discard
  // goes by channel and not by peer.
  r.device.net.queue("AA", 3, nettest::hex("01"));
  r.device.net.queue("CC", 4, bytesOf(Record()));
  r.device.manager.resetPacket();
  EXPECT_EQ(r.device.net.queued(4), 0);
  EXPECT_EQ(r.device.net.queued(3), 1);
  // The records were thrown away, not applied: slot 0 has no data although AA had one queued.
  EXPECT_EQ(r.slot(0).hasData, 0);
}

}  // namespace
