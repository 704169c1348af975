// The own game record of a frame, byte for byte, from a real hunter, monster
// and partner in the monster tests' world: every field at its offset, the
// fields that go out only with their condition, the one-shot values cleared
// once sent, and who is sent the record.
#include <gtest/gtest.h>

#include "hunt/PlayerState.h"
#include "tests/hunt/net/FakeNetwork.h"
#include "tests/hunt/net/NetBytes.h"
#include "tests/monsters/MonsterTestSupport.h"

namespace {

using nettest::Bytes;
using nettest::hexText;

class CoopSend : public monstertest::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    makeMonster();
    for (int i = 0; i < 40 && monster->getCurrentScriptID() != 47; ++i) frame();
    network.reset(new nettest::FakeNetwork(nullptr, "AA"));
    manager.setManager(network.get());
    // Three devices; this one (slot 0) also runs the computer hunter of
    // slot 3, which no peer owns.
    manager.setPlayer(hunters[0], "AA");
    manager.setPlayer(hunters[1], "BB");
    manager.setPlayer(hunters[2], "CC");
  }

  // The record sent to the peer of slot 1.
  Bytes sentRecord() {
    for (const nettest::SentPacket& p : network->sent) {
      if (p.to == "BB") return p.data;
    }
    return Bytes();
  }
  void send(bool withPartner = true) {
    network->sent.clear();
    manager.sendGameData(hunters[0], monster, 2, 41, 12.5f, withPartner ? hunters[3] : nullptr);
  }

  // A hunter, a monster and a partner in every state the record carries.
  void fillEverything() {
    Player* own = hunters[0];
    own->m_iMaxHp = 150;
    own->setHp(123);
    own->setPoison(true);
    own->setState(PLAYER_STATE_STUN);
    own->m_iStunStars = 4;
    own->getWeapon()->setPartMask(21);
    own->setPosition(12.5f, 0.0f, -30.25f);
    own->setRotateY(135.0f);
    own->setActionTableNumber(2);
    own->setActionIndex(9);
    own->setFrame(3.5f);
    own->m_bHealShare = 1;
    own->m_iHealedAmount = 40;
    own->timeOver();

    monster->m_iPendingDamage = 1234;
    monster->m_iDivisionsLeft = 5;
    monster->m_iPendingPoison = 40;
    monster->m_iPendingParalysis = 55;
    monster->m_iStunPoint = 2;
    monster->m_bNextAction = 1;
    monster->m_iNextAction = 46;
    monster->setScript(5, true);
    monster->setTargetPlayerID(0);
    monster->setTimerSlot(16, 1);  // the counter flag, on this device's hunter
    monster->setPosition(100.0f, 0.0f, -50.0f);
    monster->setRotate(0.0f, 270.0f, 0.0f);
    monster->m_bHoldStarted = 1;
    monster->m_iHoldTimer = 90;
    monster->m_bPoisonStartedHere = 1;
    monster->m_bFlashedHere = 1;
    monster->m_bParalysisStartedHere = 1;
    monster->m_bTrappedHere = 1;
    monster->m_iStunTimer = 30;
    monster->m_iStunLength = 120;
    // Part record 0 (code 1) holds bone 7; record 1 (code 2) bones 1 and 2.
    monster->m_iBonePartDamage[7] = 100;
    monster->m_iBonePartDamage[1] = 7;
    monster->m_iBonePartDamage[2] = 3;
    monster->m_bDying = 1;
    monster->m_bRetarget = 1;  // the idle flag

    Vector3D at = {{20.7f, 1.2f, -8.9f}};
    manager.setSendEffect(SKNetworkManager::MESSAGE_EFFECT_PARALYSIS_TRAP, &at, -1, 3);
    manager.sendSibireWanaBroken();
    manager.m_bLastDamage[1] = 1;
    manager.m_bLastDamage[3] = 1;

    manager.m_iPartnerSlot = 3;
    Player* partner = hunters[3];
    partner->m_iMaxHp = 150;
    partner->setPosition(-7.5f, 0.0f, 33.0f);
    partner->setRotateY(90.0f);
    partner->setActionTableNumber(3);
    partner->setActionIndex(4);
    partner->setFrame(1.25f);
    partner->setHp(77);
    partner->setPoison(true);
    partner->getWeapon()->setPartMask(0x3f);
  }

  std::unique_ptr<nettest::FakeNetwork> network;
  SKNetworkManager manager;
};

// clang-format off
const nettest::RecordBytes kEverything[] = {
  {0, "7b 00 00 00"},                                   // HP 123
  {4, "01 00 00 01"},                                   // poisoned; stunned
  {8, "15 00 00 00"}, {12, "04 00 00 00"},              // mask 21; 4 stars
  {20, "d2 04 00 00"}, {24, "05 00 00 00"},             // damage 1234; 5 divisions
  {28, "28 00 00 00"}, {32, "37 00 00 00"},             // poison 40; paralysis 55
  {36, "02 00 00 00"}, {40, "00 00 00 00"},             // 2 stun points; target 0
  {44, "2e 00 00 00"}, {48, "01"}, {52, "05 00 00 00"}, // action 46; held in script 5
  {56, "01 01 01"},                                     // poison, flash, paralysis here
  {60, "1e 00 00 00"}, {64, "78 00 00 00"},             // stun timer 30 of 120
  {68, "01"}, {72, "5a 00 00 00"},                      // trapped here; hold 90
  {76, "64 00 00 00 0a 00 00 00"},                      // parts 0 and 1: 100, 10
  {108, "01 01 01 01"},                                 // dying, idle, monster, counter
  {112, "00 00 48 41 00 00 00 00 00 00 f2 c1"},         // 12.5, 0, -30.25
  {124, "00 00 07 43"},                                 // heading 135
  {128, "09 00 00 00"}, {132, "02 00 00 00"},           // action 9 of table 2
  {136, "00 00 60 40"}, {140, "0e 00 00 00"},           // frame 3.5; state 14
  {144, "01 00 01 00"}, {148, "18 01 00 00"},           // an effect message; trap broke; 280
  {152, "14 00 00 00 01 00 00 00 f8 ff ff ff"},         // at 20, 1, -8
  {164, "ff ff ff ff"}, {168, "03 00 00 00"},           // value -1, extra 3
  {172, "01"}, {176, "28 00 00 00"},                    // healed 40
  {180, "00 00 c8 42 00 00 00 00 00 00 48 c2"},         // the monster at 100, 0, -50
  {192, "00 00 00 00 00 00 87 43 00 00 00 00"},         // turned 270
  {204, "29 00 00 00"}, {208, "02 00 00 00"},           // 2:41
  {212, "00 00 48 41"},                                 // .12.5
  {216, "01 00 01 00 01"},                              // time over; hunters 1 and 3 hit last
  {224, "03 00 00 00"},                                 // partner slot 3
  {228, "00 00 f0 c0 00 00 04 42 00 00 b4 42"},         // -7.5, 33, heading 90
  {240, "04 00 00 00"}, {244, "03 00 00 00"},           // action 4 of table 3
  {248, "00 00 a0 3f"}, {252, "4d 00 00 00"},           // frame 1.25; HP 77
  {256, "01"}, {260, "3f 00 00 00"},                    // poisoned; mask 63
};
// clang-format on

TEST_F(CoopSend, EveryFieldGoesOutAtItsOffset) {
  fillEverything();
  send();
  const Bytes expected = nettest::recordBlock(kEverything);
  const Bytes sent = sentRecord();
  ASSERT_EQ(sent.size(), expected.size());
  for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], expected[i]) << "offset " << i;
}

TEST_F(CoopSend, OneShotValuesGoOutOnce) {
  fillEverything();
  send();
  EXPECT_EQ(hunters[0]->m_bHealShare, 0);
  EXPECT_EQ(monster->m_bPoisonStartedHere + monster->m_bFlashedHere +
                monster->m_bParalysisStartedHere + monster->m_bTrappedHere,
            0);
  EXPECT_EQ(manager.m_bMessage, 0);
  EXPECT_EQ(manager.m_bTrapBroken, 0);
  send();
  const Bytes again = sentRecord();
  ASSERT_EQ(again.size(), 264u);
  for (int offset : {56, 57, 58, 68, 144, 145, 146, 147, 172}) {
    EXPECT_EQ(again[offset], 0) << "offset " << offset;
  }
  EXPECT_EQ(hexText(Bytes(again.begin() + 148, again.begin() + 172)), hexText(Bytes(24, 0)))
      << "nothing of the message is left";
  EXPECT_EQ(hexText(Bytes(again.begin() + 176, again.begin() + 180)), "00 00 00 00");
  EXPECT_EQ(again[0], 0x7b) << "the rest goes out every frame";
  EXPECT_EQ(again[217 + 3], 1) << "the last-damage flags stay until the hunt resets them";
}

TEST_F(CoopSend, ANewerMessageReplacesAnUnsentOne) {
  Vector3D at = {{5.0f, 0.0f, 5.0f}};
  manager.setSendEffect(200, &at, 7, 9);
  manager.setWoundPos(12, true);
  send();
  Bytes sent = sentRecord();
  EXPECT_EQ(hexText(Bytes(sent.begin() + 144, sent.begin() + 172)),
            "01 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "0c 00 00 00 00 00 00 00")
      << "only the wound of part 12, with its element";
  manager.setWoundPos(3, false);
  manager.setSendEffect(277, &at, 0, 1);
  send();
  sent = sentRecord();
  EXPECT_EQ(hexText(Bytes(sent.begin() + 144, sent.begin() + 172)),
            "01 00 00 00 15 01 00 00 05 00 00 00 00 00 00 00 05 00 00 00 "
            "00 00 00 00 01 00 00 00")
      << "only the power-up effect 277 at 5, 0, 5";
}

TEST_F(CoopSend, FieldsWithAConditionStayZeroWithoutIt) {
  fillEverything();
  hunters[0]->setState(PLAYER_STATE_RUN);  // the stars go out only in a stun
  monster->m_bNextAction = 0;              // the monster's state only with its action
  monster->m_iHoldTimer = 0;               // held only while the hold runs
  monster->setTargetPlayerID(1);           // the counter only on this device's hunter
  send(false);                             // and no partner
  const Bytes sent = sentRecord();
  ASSERT_EQ(sent.size(), 264u);
  EXPECT_EQ(sent[7], 0);
  EXPECT_EQ(hexText(Bytes(sent.begin() + 12, sent.begin() + 16)), "00 00 00 00") << "stars";
  EXPECT_EQ(hexText(Bytes(sent.begin() + 40, sent.begin() + 52)), hexText(Bytes(12, 0)))
      << "target, action and the held byte";
  EXPECT_EQ(hexText(Bytes(sent.begin() + 52, sent.begin() + 56)), "00 00 00 00") << "script";
  EXPECT_EQ(sent[110], 0);
  EXPECT_EQ(sent[111], 0);
  EXPECT_EQ(hexText(Bytes(sent.begin() + 180, sent.begin() + 204)), hexText(Bytes(24, 0)));
  EXPECT_EQ(hexText(Bytes(sent.begin() + 224, sent.end())), hexText(Bytes(40, 0)))
      << "the whole partner block";
}

TEST_F(CoopSend, TheRecordGoesToEveryLivePeerButThisDevice) {
  send();
  ASSERT_EQ(network->sent.size(), 2u);
  EXPECT_EQ(network->sent[0].to, "BB");
  EXPECT_EQ(network->sent[1].to, "CC");
  manager.getPlayerMap(2)->alive = 0;  // dropped
  send();
  ASSERT_EQ(network->sent.size(), 1u);
  EXPECT_EQ(network->sent[0].to, "BB");
  for (const nettest::SentPacket& p : network->sent) {
    EXPECT_EQ(p.channel, 4u);
    EXPECT_EQ(p.mode, INetworkManager::eSendMode_Unreliable);
    EXPECT_EQ(p.data.size(), 264u);
  }
}

}  // namespace
