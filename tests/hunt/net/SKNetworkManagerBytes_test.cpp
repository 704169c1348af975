// The co-op channels byte for byte, both ways: what a manager sends for the
// stage, a ready state, the player list and the standby mark, and what a
// manager takes in from exactly those bytes; and the 264-byte game record at
// every offset of its table. The bytes are the peers' contract: each
// expectation is written out from the layout, never from a run.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/hunt/net/NetBytes.h"
#include "tests/hunt/net/NetDevice.h"

namespace {

using nettest::Bytes;
using nettest::FakeLink;
using nettest::hex;
using nettest::hexText;
using nettest::NetDevice;
using MatchPlayer = AdHocMatchDataManager::MatchPlayer;

// ---- Stage (channel 1) ----

TEST(CoopBytes, StageGoesOutAsFourBigEndianWordsToAll) {
  // The three statics and the retry flag make up the whole packet, in this order: monster, field,
  // level, retry. Each is a 4-byte word with the high byte first, so monster 12 goes out as 00 00
  // 00 0c.
  FakeLink link;
  NetDevice host(&link, "HOST", 0);
  host.statics.battleMonsterID = 12;
  host.statics.battleFieldID = 4;
  host.statics.battleLevel = 3;
  // Two sends with only the flag changed between them: the first three words must stay the same
  // and the last must go from 1 to 0, so the flag is read at each send.
  host.manager.setRetry(true);
  host.run([&] { host.manager.sendStage(); });
  host.manager.setRetry(false);
  host.run([&] { host.manager.sendStage(); });

  // An ASSERT rather than an EXPECT, because the lines below index sent[0] and sent[1] and must
  // not run when a packet is absent.
  ASSERT_EQ(host.net.sent.size(), 2u);
  EXPECT_EQ(host.net.sent[0].channel, 1u);
  EXPECT_EQ(host.net.sent[0].to, "*");
  EXPECT_EQ(hexText(host.net.sent[0].data), "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01");
  EXPECT_EQ(hexText(host.net.sent[1].data), "00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 00");
  EXPECT_EQ(host.net.errorPointersGiven, 0);
}

// The packet is queued under the id held in hostPeerId, then taken in by receiveStage. The call
// returns true when it took at least one stage and false on an empty queue, which the last line
// checks.
TEST(CoopBytes, StageFromTheChosenHostSetsTheBattleGlobals) {
  FakeLink link;
  NetDevice joiner(&link, "JOIN", 1);
  joiner.statics.hostPeerId = "HOST";
  // The packet has no word for the stage number. Starting from 5 makes the 0 expected below a
  // reset done by receiveStage, not a value that was 0 all along.
  joiner.statics.battleStageNum = 5;
  joiner.net.queue("HOST", 1, hex("00 00 00 0c 00 00 00 04 00 00 00 03 00 00 00 01"));
  EXPECT_TRUE(joiner.run([&] { return joiner.manager.receiveStage(); }));
  EXPECT_EQ(joiner.statics.battleMonsterID, 12);
  EXPECT_EQ(joiner.statics.battleFieldID, 4);
  EXPECT_EQ(joiner.statics.battleLevel, 3);
  EXPECT_EQ(joiner.statics.battleStageNum, 0);
  EXPECT_TRUE(joiner.manager.isRetry());

  // Every queued stage is taken in turn: the last one holds; only a 1 is a
  // retry.
  joiner.net.queue("HOST", 1, hex("00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 01"));
  // The retry flag is true by now, from the first packet and again from the one queued just
  // before. A last word of 2 must therefore clear it: a test for "not zero" would leave it set, a
  // test for exactly 1 gives false.
  joiner.net.queue("HOST", 1, hex("00 00 00 02 00 00 00 05 00 00 00 00 00 00 00 02"));
  EXPECT_TRUE(joiner.run([&] { return joiner.manager.receiveStage(); }));
  EXPECT_EQ(joiner.statics.battleMonsterID, 2);
  EXPECT_EQ(joiner.statics.battleFieldID, 5);
  EXPECT_FALSE(joiner.manager.isRetry());
  EXPECT_EQ(joiner.net.queued(), 0);
  EXPECT_FALSE(joiner.run([&] { return joiner.manager.receiveStage(); }));
}

// ---- Ready state (channel 0) ----

// The guild card of the tests' sender: Ann, weapon 5, armour 3, rank 2,
// title 7, levels 1 and 2, 3600 s of play, last saved 2024-06-15 13:45.
void fillAnn(MatchPlayer* p) {
  // The fields are set in the order in which they travel, so this list can be read side by side
  // with the bytes of kAnnCard.
  p->playerName = "Ann";
  p->weaponId = 5;
  p->armorId = 3;
  p->hunterRank = 2;
  p->titleId = 7;
  p->weaponLevel = 1;
  p->armorLevel = 2;
  p->playTime = 3600;
  p->lastUpdateYear = 2024;
  p->lastUpdateMonth = 6;
  p->lastUpdateDay = 15;
  p->lastUpdateHour = 13;
  p->lastUpdateMinute = 45;
}

// The name comes first as a 2-byte big-endian length and its characters with no ending zero: 00
// 03, then 41 6e 6e. Twelve 4-byte big-endian words follow in fillAnn's order, for instance 3600
// as 00 00 0e 10 and 2024 as 00 00 07 e8. That makes 5 + 48 = 53 bytes; the tests append the ready
// state as one more word.
const char* const kAnnCard =
    "00 03 41 6e 6e "
    "00 00 00 05 00 00 00 03 00 00 00 02 00 00 00 07 00 00 00 01 00 00 00 02 "
    "00 00 0e 10 00 00 07 e8 00 00 00 06 00 00 00 0f 00 00 00 0d 00 00 00 2d";

// The last word is chosen in a fixed order. If the sender's own list has the recipient at 3, the
// word is 3 whatever was asked for; otherwise a state above 3 becomes -1; otherwise the state goes
// out as given. The card in front of it is the same in each row.
TEST(CoopBytes, ReadyStateCarriesTheSendersNameAndGuildCardToOnePeer) {
  struct Case {
    eReadyState state;
    // What the sending device has on record for BB:02 before the call, not something that BB:02
    // sends.
    int recipientState;
    const char* sentState;
    const char* what;
  };
  // The last row meets both special conditions at once: 9 alone would give ff ff ff ff, but the
  // recipient's 3 wins, which fixes the order of the two checks.
  const Case cases[] = {
      {READY_STATE_READY, 0, "00 00 00 02", "as given"},
      {READY_STATE_NONE, 2, "00 00 00 00", "as given"},
      {READY_STATE_ACKNOWLEDGE, 0, "00 00 00 01", "as given"},
      {READY_STATE_READY, 3, "00 00 00 03", "the recipient has cancelled: 3"},
      {static_cast<eReadyState>(4), 0, "ff ff ff ff", "above 3: -1"},
      {static_cast<eReadyState>(9), 3, "00 00 00 03", "the recipient's cancel comes first"},
  };
  for (const Case& c : cases) {
    // A new link and device for each row, so that sent holds this row's packet alone and a size of
    // 1 also rules out a second one.
    FakeLink link;
    NetDevice a(&link, "AA:01", 0);
    fillAnn(a.addGamePlayer("AA:01"));
    a.addGamePlayer("BB:02")->readyState = c.recipientState;
    // The first id is the recipient, whose recorded state can override the third argument; the
    // second names the player whose card is sent.
    a.run([&] { a.manager.sendReadyState("BB:02", "AA:01", c.state); });
    ASSERT_EQ(a.net.sent.size(), 1u) << c.what;
    EXPECT_EQ(a.net.sent[0].channel, 0u);
    EXPECT_EQ(a.net.sent[0].to, "BB:02");
    EXPECT_EQ(hexText(a.net.sent[0].data), hexText(hex(std::string(kAnnCard) + " " + c.sentState)))
        << c.what;
  }
}

// Receiving does two things in one call: it decodes the card and state into the list entry of the
// sender, and it sends an answer back. Both are checked, the entry first.
TEST(CoopBytes, ReadyStateBytesFillTheSendersRecordAndAreAnswered) {
  FakeLink link;
  NetDevice b(&link, "BB:02", 1);
  fillAnn(b.addGamePlayer("BB:02"));  // b's own card goes out with the answer
  // This entry gets no card here, so the values checked below can only have come out of the
  // packet.
  b.addGamePlayer("AA:01");
  b.net.queue("AA:01", 0, hex(std::string(kAnnCard) + " 00 00 00 02"));
  EXPECT_TRUE(b.run([&] { return b.manager.receiveReadyState("BB:02"); }));

  const MatchPlayer* ann = b.gamePlayer("AA:01");
  EXPECT_TRUE(ann->playerName == "Ann");
  EXPECT_EQ(ann->weaponId, 5);
  EXPECT_EQ(ann->armorId, 3);
  EXPECT_EQ(ann->hunterRank, 2);
  EXPECT_EQ(ann->titleId, 7);
  EXPECT_EQ(ann->weaponLevel, 1);
  EXPECT_EQ(ann->armorLevel, 2);
  EXPECT_EQ(ann->playTime, 3600);
  EXPECT_EQ(ann->lastUpdateYear, 2024);
  EXPECT_EQ(ann->lastUpdateMonth, 6);
  EXPECT_EQ(ann->lastUpdateDay, 15);
  EXPECT_EQ(ann->lastUpdateHour, 13);
  EXPECT_EQ(ann->lastUpdateMinute, 45);
  // The state word 2 is stored as it came, and it does not count as an acknowledgement, so the
  // next field stays 0.
  EXPECT_EQ(ann->readyState, 2);
  EXPECT_EQ(ann->acknowledged, 0);

  // The answer: b's own card and an acknowledgement, to the sender alone.
  ASSERT_EQ(b.net.sent.size(), 1u);
  // The last word of the answer is 1, the same number READY_STATE_ACKNOWLEDGE has when it is sent
  // by hand in the table above.
  EXPECT_EQ(b.net.sent[0].to, "AA:01");
  EXPECT_EQ(hexText(b.net.sent[0].data), hexText(hex(std::string(kAnnCard) + " 00 00 00 01")));
}

// ---- Player list (channel 2) ----

const char* const kTwoPlayerList =
    "00 00 00 09 00 00 00 02 00 00 00 02 00 00 00 02 "
    "00 05 41 41 3a 30 31 00 01 30 00 03 41 6e 6e 00 00 00 05 00 00 00 03 "
    "00 05 42 42 3a 30 32 00 02 30 30 00 02 42 6f 00 00 00 8c 00 00 00 1a";

// The list opens with four words: monster 9, field 2, level 2 and the number of players, 2. Each
// player then has three length-prefixed strings (peer id, session code, name) and two words
// (weapon, armour), in list order. Ann's part is 7 + 3 + 5 + 8 = 23 bytes.
TEST(CoopBytes, PlayerListGoesOutWithEveryGamePlayer) {
  FakeLink link;
  NetDevice host(&link, "AA:01", 0);
  host.statics.battleMonsterID = 9;
  host.statics.battleFieldID = 2;
  host.statics.battleLevel = 2;
  MatchPlayer* own = host.addGamePlayer("AA:01");
  own->sessionCode = "0";
  own->playerName = "Ann";
  own->weaponId = 5;
  own->armorId = 3;
  MatchPlayer* bo = host.addGamePlayer("BB:02");
  bo->sessionCode = "00";
  bo->playerName = "Bo";
  bo->weaponId = 140;
  bo->armorId = 26;
  host.run([&] { host.manager.sendPlayerList(); });
  ASSERT_EQ(host.net.sent.size(), 1u);
  EXPECT_EQ(host.net.sent[0].channel, 2u);
  EXPECT_EQ(host.net.sent[0].to, "*");
  EXPECT_EQ(hexText(host.net.sent[0].data), hexText(hex(kTwoPlayerList)));
}

// The joiner starts with no game players added, so both entries are made from the packet, its own
// (BB:02) included. The battle globals come from the same packet's first words, and
// battlePlayerNum from its count.
TEST(CoopBytes, PlayerListBytesMakeTheGameListAndTheBattleGlobals) {
  FakeLink link;
  NetDevice joiner(&link, "BB:02", 1);
  joiner.statics.hostPeerId = "AA:01";
  // Any value but 0 will do: the list carries no stage number, and the 0 below must be a reset by
  // receivePlayerList.
  joiner.statics.battleStageNum = 3;
  joiner.net.queue("AA:01", 2, hex(kTwoPlayerList));
  EXPECT_TRUE(joiner.run([&] { return joiner.manager.receivePlayerList(); }));
  EXPECT_EQ(joiner.statics.battleMonsterID, 9);
  EXPECT_EQ(joiner.statics.battleFieldID, 2);
  EXPECT_EQ(joiner.statics.battleLevel, 2);
  EXPECT_EQ(joiner.statics.battleStageNum, 0);
  EXPECT_EQ(joiner.statics.battlePlayerNum, 2);
  // Must stop the test on a wrong size, since front() and back() on an empty list are undefined.
  ASSERT_EQ(joiner.statics.gamePlayerList.size(), 2u);
  const MatchPlayer* first = joiner.statics.gamePlayerList.front();
  const MatchPlayer* second = joiner.statics.gamePlayerList.back();
  EXPECT_TRUE(first->peerId == "AA:01");
  EXPECT_TRUE(first->sessionCode == "0");
  EXPECT_TRUE(first->playerName == "Ann");
  EXPECT_EQ(first->weaponId, 5);
  EXPECT_EQ(first->armorId, 3);
  EXPECT_TRUE(second->peerId == "BB:02");
  EXPECT_TRUE(second->sessionCode == "00");
  EXPECT_TRUE(second->playerName == "Bo");
  // 140 travels as 00 00 00 8c. The top bit of that last byte is set, so a reader that widened it
  // as a signed char would get -116 here.
  EXPECT_EQ(second->weaponId, 140);
  EXPECT_EQ(second->armorId, 26);
  // None of these five fields is in the packet. The 4 and the zeros are what receivePlayerList
  // gives to an entry it makes.
  for (const MatchPlayer* p : joiner.statics.gamePlayerList) {
    EXPECT_EQ(p->peerState, 4);
    EXPECT_EQ(p->accepted, 0);
    EXPECT_EQ(p->connectFailed, 0);
    EXPECT_EQ(p->readyState, 0);
    EXPECT_EQ(p->acknowledged, 0);
  }
  EXPECT_FALSE(joiner.run([&] { return joiner.manager.receivePlayerList(); }));
}

// ---- Standby (channel 3) ----

TEST(CoopBytes, StandbyIsOneByteToAll) {
  // Two calls in a single run must give two packets: the later false does not replace the earlier
  // true, and both go out in the order of the calls.
  FakeLink link;
  NetDevice a(&link, "AA:01", 0);
  a.run([&] {
    a.manager.isStandBy(true);
    a.manager.isStandBy(false);
  });
  ASSERT_EQ(a.net.sent.size(), 2u);
  EXPECT_EQ(a.net.sent[0].channel, 3u);
  EXPECT_EQ(a.net.sent[0].to, "*");
  EXPECT_EQ(hexText(a.net.sent[0].data), "01");
  EXPECT_EQ(hexText(a.net.sent[1].data), "00");
}

// ---- The game record (channel 4) ----

// A record with a distinct value at every field, and its bytes by hand:
// integers little-endian, floats as their IEEE-754 bits little-endian.
SKNetworkManager::SGameRecord everyField() {
  // The one-byte fields count up from 0x05 in the order of their offsets, messageKind apart, so a
  // swapped pair shows at once in the bytes.
  SKNetworkManager::SGameRecord r;
  // Four different bytes make the byte order visible: little-endian gives 04 03 02 01.
  r.hp = 0x01020304;
  r.poisoned = 0x05;
  r.paralysed = 0x06;
  r.asleep = 0x07;
  r.stunned = 0x08;
  r.weaponMask = 42;
  r.stunStars = 3;
  r.pendingDamage = 250;
  r.divisionsLeft = 6;
  r.pendingPoison = 0x1234;
  // Only the third byte is set (00 00 01 00), so a field cut to 16 bits would come out as 0.
  r.pendingParalysis = 0x10000;
  r.stunPoints = 2;
  r.targetPlayerId = 1;
  r.queuedAction = 46;
  r.held = 0x09;
  r.scriptNumber = 117;
  r.poisonStartedHere = 0x0a;
  r.flashedHere = 0x0b;
  r.paralysisStartedHere = 0x0c;
  r.stunTimer = 300;
  r.stunLength = 600;
  r.trappedHere = 0x0d;
  r.holdTimer = -1;
  // Eight words in a row from offset 76, part k at 76 + 4k: part 7 is 0x47 at offset 104.
  for (int k = 0; k < 8; ++k) r.partDamage[k] = 0x40 + k;
  r.dying = 0x0e;
  r.idle = 0x0f;
  r.carriesMonster = 0x10;
  r.reportsCounter = 0x11;
  // The floats here are exact in binary, so their bytes can be written out by hand and compared
  // with == after a read. 1.5 is 0x3fc00000, stored as 00 00 c0 3f.
  r.position[0] = 1.5f;
  r.position[1] = -2.0f;
  r.position[2] = 0.25f;
  r.heading = 90.0f;
  r.actionIndex = 7;
  r.actionTable = 2;
  r.frame = 12.5f;
  r.state = 14;
  r.message = 0x12;
  r.messageKind = 0x01;
  r.trapBroken = 0x13;
  r.woundElement = 0x14;
  r.effectId = 280;
  // The effect's position is three integers, unlike the float positions around it. A negative
  // number and the largest int check the sign and the full width: fb ff ff ff and ff ff ff 7f.
  r.effectPosition[0] = -5;
  r.effectPosition[1] = 9;
  r.effectPosition[2] = 0x7fffffff;
  r.value = 44;
  r.extra = 2;
  r.healed = 0x15;
  r.healAmount = 50;
  r.monsterPosition[0] = 10.0f;
  r.monsterPosition[1] = 1.0f;
  r.monsterPosition[2] = -10.0f;
  r.monsterRotation[0] = 0.5f;
  r.monsterRotation[1] = 180.0f;
  r.monsterRotation[2] = -0.5f;
  r.seconds = 59;
  r.minutes = 2;
  r.hundredths = 99.5f;
  r.timeOver = 0x16;
  r.lastDamage[0] = 0x17;
  r.lastDamage[1] = 0x18;
  r.lastDamage[2] = 0x19;
  r.lastDamage[3] = 0x1a;
  r.partnerSlot = 2;
  r.partnerX = 3.0f;
  r.partnerZ = -3.0f;
  r.partnerHeading = 270.0f;
  r.partnerActionIndex = 5;
  r.partnerActionTable = 1;
  r.partnerFrame = 2.25f;
  r.partnerHp = 640;
  r.partnerPoisoned = 0x1b;
  r.partnerWeaponMask = 0x3f;
  return r;
}

// clang-format off
const nettest::RecordBytes kEveryField[] = {
  {0, "04 03 02 01"}, {4, "05 06 07 08"}, {8, "2a 00 00 00"}, {12, "03 00 00 00"},
  {20, "fa 00 00 00"}, {24, "06 00 00 00"}, {28, "34 12 00 00"}, {32, "00 00 01 00"},
  {36, "02 00 00 00"}, {40, "01 00 00 00"}, {44, "2e 00 00 00"}, {48, "09"},
  {52, "75 00 00 00"}, {56, "0a 0b 0c"}, {60, "2c 01 00 00"}, {64, "58 02 00 00"},
  {68, "0d"}, {72, "ff ff ff ff"},
  {76, "40 00 00 00 41 00 00 00 42 00 00 00 43 00 00 00"},
  {92, "44 00 00 00 45 00 00 00 46 00 00 00 47 00 00 00"},
  {108, "0e 0f 10 11"},
  {112, "00 00 c0 3f 00 00 00 c0 00 00 80 3e"},    // 1.5, -2, 0.25
  {124, "00 00 b4 42"},                            // 90
  {128, "07 00 00 00"}, {132, "02 00 00 00"},
  {136, "00 00 48 41"},                            // 12.5
  {140, "0e 00 00 00"}, {144, "12 01 13 14"}, {148, "18 01 00 00"},
  {152, "fb ff ff ff 09 00 00 00 ff ff ff 7f"},
  {164, "2c 00 00 00"}, {168, "02 00 00 00"}, {172, "15"}, {176, "32 00 00 00"},
  {180, "00 00 20 41 00 00 80 3f 00 00 20 c1"},    // 10, 1, -10
  {192, "00 00 00 3f 00 00 34 43 00 00 00 bf"},    // 0.5, 180, -0.5
  {204, "3b 00 00 00"}, {208, "02 00 00 00"},
  {212, "00 00 c7 42"},                            // 99.5
  {216, "16 17 18 19 1a"},
  {224, "02 00 00 00"},
  {228, "00 00 40 40 00 00 40 c0 00 00 87 43"},    // 3, -3, 270
  {240, "05 00 00 00"}, {244, "01 00 00 00"},
  {248, "00 00 10 40"},                            // 2.25
  {252, "80 02 00 00"}, {256, "1b"}, {260, "3f 00 00 00"},
};
// clang-format on

TEST(CoopBytes, TheRecordIsWrittenFieldByFieldAtEveryOffset) {
  const Bytes expected = nettest::recordBlock(kEveryField);
  // Offsets that the table leaves out, such as 16 to 19 and 49 to 51, are expected as 0. A byte
  // that write() skipped would still hold 0xcc.
  Bytes written(SKNetworkManager::kRecordSize, 0xcc);  // the gaps must come out 0
  everyField().write(written.data());
  for (int i = 0; i < SKNetworkManager::kRecordSize; ++i) {
    EXPECT_EQ(written[i], expected[i]) << "offset " << i;
  }
}

// The named checks cover the kinds of field: negative and full-width integers, the ends of arrays,
// single bytes and floats. The second half covers the rest by writing the record out again.
TEST(CoopBytes, TheRecordReadsBackEveryField) {
  const Bytes bytes = nettest::recordBlock(kEveryField);
  SKNetworkManager::SGameRecord r;
  r.read(bytes.data());
  EXPECT_EQ(r.hp, 0x01020304);
  EXPECT_EQ(r.stunned, 0x08);
  EXPECT_EQ(r.holdTimer, -1);
  EXPECT_EQ(r.partDamage[7], 0x47);
  EXPECT_EQ(r.position[1], -2.0f);
  EXPECT_EQ(r.heading, 90.0f);
  EXPECT_EQ(r.effectPosition[0], -5);
  EXPECT_EQ(r.effectPosition[2], 0x7fffffff);
  EXPECT_EQ(r.monsterRotation[2], -0.5f);
  EXPECT_EQ(r.hundredths, 99.5f);
  EXPECT_EQ(r.lastDamage[3], 0x1a);
  EXPECT_EQ(r.partnerHeading, 270.0f);
  EXPECT_EQ(r.partnerWeaponMask, 0x3f);
  // Every other field comes back too: written again, the bytes are the
  // same.
  Bytes again(SKNetworkManager::kRecordSize, 0xcc);
  // The test above already fixes what write() puts at each offset, so a difference here points to
  // read().
  r.write(again.data());
  EXPECT_EQ(hexText(again), hexText(bytes));
}

// A record is zero in each field until it is set, and 0.0f is four zero bytes as well. Tests that
// fill in just a few fields rely on this.
TEST(CoopBytes, AFreshRecordIsAllZero) {
  Bytes written(SKNetworkManager::kRecordSize, 0xcc);
  SKNetworkManager::SGameRecord().write(written.data());
  EXPECT_EQ(written, Bytes(SKNetworkManager::kRecordSize, 0));
}

}  // namespace
