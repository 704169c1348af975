// Applying peers' records in the monster tests' world: a record moves its
// hunter and the partner a peer runs, heals this device's hunter, brings the
// monster events and the message, sums every device's share of the monster,
// compares the clock every 60 records, and a peer that goes silent is
// dropped. Records are built from their bytes, as a peer sends them.
#include <cmath>

#include "tests/hunt/net/CoopWorldTest.h"

namespace {

using nettest::Bytes;
using nettest::kTrapScript;
using nettest::Record;
using CoopApply = nettest::CoopWorldTest;

// clang-format off
// A peer's hunter as slot 1 sends it: HP 90, poisoned, stunned with 3
// stars, at (-4, 0, 16.5) heading 225, action 6 of table 2 at frame 2.5,
// state 14, a mask with a bit beyond the six parts, out of time, the last
// hit on hunter 2.
const nettest::RecordBytes kStunnedPeer[] = {
  {0, "5a 00 00 00"}, {4, "01 00 00 01"}, {8, "7f 00 00 00"}, {12, "03 00 00 00"},
  {24, "07 00 00 00"}, {109, "01"},
  {112, "00 00 80 c0 00 00 00 00 00 00 84 41"},  // -4, 0, 16.5
  {124, "00 00 61 43"},                          // 225
  {128, "06 00 00 00"}, {132, "02 00 00 00"}, {136, "00 00 20 40"},  // 6, 2, 2.5
  {140, "0e 00 00 00"}, {216, "01 00 00 01 00"},
};
// clang-format on

TEST_F(CoopApply, ARecordMovesItsPeersHunter) {
  // The block is fixed bytes with a 7 at offset 24, so unlike peerRecord() it cannot follow the
  // monster's division count. This stops the test at once if the world's count ever changes.
  ASSERT_EQ(monster->m_iDivisionsLeft, 7);
  receive("BB", nettest::recordBlock(kStunnedPeer));
  apply();
  Player* peer = hunters[1];
  EXPECT_EQ(peer->getHp(), 90);
  EXPECT_TRUE(peer->isPoison());
  EXPECT_EQ(peer->getState(), PLAYER_STATE_STUN);
  EXPECT_EQ(peer->m_iStunStars, 3);
  // The record's mask is 0x7f, seven bits set; keeping the low six gives 0x3f.
  EXPECT_EQ(peer->getWeapon()->getPartMask(), 0x3f) << "cut to the six parts";
  EXPECT_EQ(peer->getPositionX(), -4.0f);
  EXPECT_EQ(peer->getPositionY(), 0.0f);
  EXPECT_EQ(peer->getPositionZ(), 16.5f);
  EXPECT_EQ(peer->getRotateY(), 225.0f);
  EXPECT_EQ(peer->m_iActionTableNumber, 2);
  EXPECT_EQ(peer->getActionIndex(), 6);
  EXPECT_EQ(peer->getFrame(), 2.5f) << "the frame after the action, which resets it";
  EXPECT_EQ(peer->m_bTimeOver, 1);
  // The five bytes at offset 216 are the time-over mark and then one last-hit mark for each
  // hunter, so the 1 at offset 219 belongs to hunter 2.
  EXPECT_EQ(manager.m_bLastDamage[2], 1);
  // The record is marked as used, so a later frame without a packet does not take it for a new
  // one.
  EXPECT_EQ(manager.getPlayerMap(1)->newRecord, 0);
  EXPECT_EQ(hunters[2]->getHp(), 150) << "slot 2 sent nothing";
}

// An ailment flag sets a state first, and the state word then overwrites it if it names a known
// state. A word out of range therefore leaves the flag's state standing, as with paralysed and 99,
// while paralysed with a valid RUN ends in RUN.
TEST_F(CoopApply, TheAilmentFlagsGiveAProvisionalStateTheStateWordReplaces) {
  struct Case {
    uint8_t paralysed, asleep, stunned;
    int32_t state;
    int expected;
    const char* what;
  };
  const Case cases[] = {
      {1, 0, 0, 99, PLAYER_STATE_PARALISYS, "paralysed; the word 99 is out of range"},
      {0, 1, 0, -1, PLAYER_STATE_SLEEP, "asleep; -1 is out of range"},
      {0, 0, 1, 20, PLAYER_STATE_STUN, "stunned; 20 is out of range"},
      {1, 0, 0, PLAYER_STATE_RUN, PLAYER_STATE_RUN, "the word replaces it"},
      {0, 0, 0, PLAYER_STATE_END_GUARD, PLAYER_STATE_END_GUARD, "the last state"},
  };
  for (const Case& c : cases) {
    // Put back to STOP, so that the state left by the case before cannot satisfy this one.
    hunters[1]->setState(PLAYER_STATE_STOP);
    Record r = peerRecord();
    r.paralysed = c.paralysed;
    r.asleep = c.asleep;
    r.stunned = c.stunned;
    r.state = c.state;
    receive("BB", r);
    apply();
    EXPECT_EQ(hunters[1]->getState(), c.expected) << c.what;
  }
}

TEST_F(CoopApply, ThePartnerBlockMovesThePartnerThisDeviceShows) {
  Record r = peerRecord();
  r.partnerSlot = 3;
  r.partnerX = 7.25f;
  r.partnerZ = -2.0f;
  r.partnerHeading = 45.0f;
  r.partnerActionIndex = 5;
  r.partnerActionTable = 101;  // out of range: table 0
  r.partnerFrame = 6.0f;
  r.partnerHp = 60;
  r.partnerPoisoned = 1;
  r.partnerWeaponMask = 0x41;
  // A table other than 0 to begin with, so that the 0 expected below shows that the bad 101 was
  // replaced and not that the table was left alone.
  hunters[3]->setActionTableNumber(4);
  receive("BB", r);
  apply(hunters[3]);
  Player* partner = hunters[3];
  EXPECT_EQ(partner->getPositionX(), 7.25f);
  EXPECT_EQ(partner->getPositionZ(), -2.0f);
  EXPECT_EQ(partner->getRotateY(), 45.0f);
  EXPECT_EQ(partner->m_iActionTableNumber, 0);
  EXPECT_EQ(partner->getActionIndex(), 5);
  EXPECT_EQ(partner->getFrame(), 6.0f);
  EXPECT_EQ(partner->getHp(), 60);
  EXPECT_TRUE(partner->isPoison());
  // 0x41 has bits 0 and 6 set; bit 6 lies beyond the six parts, which leaves 0x01.
  EXPECT_EQ(partner->getWeapon()->getPartMask(), 0x01);

  // No partner to show, or a slot outside 1 to 3: nothing moves.
  for (int slot : {0, 4, -1}) {
    r.partnerSlot = slot;
    // A new value, so that a wrongly accepted slot would show as 10 instead of the 60 from the
    // first record.
    r.partnerHp = 10;
    receive("BB", r);
    apply(hunters[3]);
    EXPECT_EQ(partner->getHp(), 60) << slot;
  }
  // Slot 2 is within range, so the null partner is the one thing left that stops the block.
  r.partnerSlot = 2;
  receive("BB", r);
  apply(nullptr);
  EXPECT_EQ(partner->getHp(), 60) << "no partner given";
}

// A heal is added and capped at the maximum of 150, so 140 and 30 give 150. An amount outside 0 to
// 150 is refused whole and not cut down: 151 leaves the hunter at 100.
TEST_F(CoopApply, AHealFromAPeerHealsThisDevicesHunterUnlessItFainted) {
  struct Case {
    int state, hp, amount, expected;
    const char* what;
  };
  const Case cases[] = {
      {PLAYER_STATE_STOP, 100, 30, 130, "healed"},
      {PLAYER_STATE_STOP, 140, 30, 150, "up to the maximum"},
      {PLAYER_STATE_DIE, 0, 30, 0, "fainted: no heal"},
      {PLAYER_STATE_STOP, 100, 151, 100, "more than a maximum: not taken"},
      {PLAYER_STATE_STOP, 100, -5, 100, "negative: not taken"},
  };
  for (const Case& c : cases) {
    hunters[0]->setState(static_cast<ePlayerState>(c.state));
    hunters[0]->setHp(c.hp);
    Record r = peerRecord();
    r.healed = 1;
    r.healAmount = c.amount;
    receive("CC", r);
    apply();
    EXPECT_EQ(hunters[0]->getHp(), c.expected) << c.what;
    // The pending mark goes down even when the heal was refused, so that it cannot land in a later
    // frame, for instance after the hunter is revived.
    EXPECT_EQ(manager.getPlayerMap(2)->healPending, 0) << c.what;
  }
}

TEST_F(CoopApply, TheMonsterTakesEveryDevicesShare) {
  // This device's own shares, which the sums below start from.
  monster->m_iPendingDamage = 100;
  monster->m_iPendingPoison = 7;
  monster->m_iPendingParalysis = 3;
  monster->m_iBonePartDamage[7] = 11;  // part record 0
  monster->m_bDying = 1;
  Record b = peerRecord();
  b.pendingDamage = 200;
  b.pendingPoison = 20;
  b.pendingParalysis = 30;
  b.partDamage[0] = 40;
  b.partDamage[3] = 5;
  b.dying = 1;
  Record c = peerRecord();
  c.pendingDamage = 50;
  c.pendingPoison = -9;  // a negative share is not taken
  c.partDamage[0] = 1;
  c.dying = 0;
  receive("BB", b);
  receive("CC", c);
  apply();
  // 100 here, 200 from slot 1 and 50 from slot 2.
  EXPECT_EQ(monster->m_iAppliedDamage, 350);
  // 7 here and 20 from slot 1; the -9 is left out, where adding it would have given 18.
  EXPECT_EQ(monster->m_iAppliedPoison, 27);
  EXPECT_EQ(monster->m_iAppliedParalysis, 33);
  // 11 from this device's bone 7, 40 from slot 1 and 1 from slot 2.
  EXPECT_EQ(monster->m_iPartDamage[0], 52);
  EXPECT_EQ(monster->m_iPartDamage[3], 5);
  EXPECT_EQ(monster->m_bDefeatAllowed, 0) << "slot 2's monster is not dying yet";

  // A later frame without records still counts their last shares.
  c.dying = 1;
  // Slot 1 sends nothing this time. Its 200 comes from the record kept for it, so the total is 350
  // again and not 150, and its dying mark still counts towards the agreement.
  receive("CC", c);
  apply();
  EXPECT_EQ(monster->m_iAppliedDamage, 350);
  EXPECT_EQ(monster->m_bDefeatAllowed, 1);

  // Shares near the top of an int: the sum stops there.
  b.pendingDamage = 0x7fffff00;
  c.pendingDamage = 0x7fffff00;
  receive("BB", b);
  receive("CC", c);
  apply();
  // One such share and the own 100 still fit in an int; adding the second would overflow into a
  // negative number, so the sum is held at the largest int.
  EXPECT_EQ(monster->m_iAppliedDamage, 0x7fffffff);
}

TEST_F(CoopApply, APeerInALowerDivisionCostsOneAndADroppedOnesDamageIsNotAdded) {
  monster->m_iPendingDamage = 0;
  Record c = peerRecord();
  c.divisionsLeft = 6;  // one below this device's 7
  c.pendingDamage = 80;
  receive("CC", c);
  apply();
  EXPECT_EQ(monster->m_iDivisionsLeft, 6);
  EXPECT_EQ(monster->m_iAppliedDamage, 80) << "a live peer's damage counts";
  receive("CC", c);
  apply();
  // The peer's 6 now equals the count here. Sending the same record again must not cost another
  // division, or a monster would lose one with each packet.
  EXPECT_EQ(monster->m_iDivisionsLeft, 6) << "level now: no second loss";

  // Dropped: its damage counts only while it stands at this device's
  // division.
  manager.getPlayerMap(2)->alive = 0;
  // No new record here: the peer's last one says division 6, which is also this monster's, so its
  // 80 still counts.
  apply();
  EXPECT_EQ(monster->m_iAppliedDamage, 80);
  // Now the dropped peer's 6 no longer matches, so its damage belongs to a division this monster
  // has left and the sum falls to 0.
  monster->m_iDivisionsLeft = 5;
  apply();
  EXPECT_EQ(monster->m_iAppliedDamage, 0);
  EXPECT_EQ(monster->m_iDivisionsLeft, 5) << "a higher count costs nothing";
}

// The count moves by one step and does not jump to the peer's value: 1 here and 3 there give 2.
// From 0 a step needs a peer value of 1 or 2, so a 3 is refused, and a lower or negative value
// takes nothing away.
TEST_F(CoopApply, StunPointsAddOneWhenThePeerHasMore) {
  struct Case {
    int local, peer, expected;
    const char* what;
  };
  const Case cases[] = {
      {0, 1, 1, "from none, below 3"},
      {0, 3, 0, "from none, 3 is not taken"},
      {1, 3, 2, "from some, one more"},
      {2, 2, 2, "the same"},
      {2, 1, 2, "fewer"},
      {0, -4, 0, "negative"},
  };
  for (const Case& c : cases) {
    monster->m_iStunPoint = c.local;
    Record r = peerRecord();
    r.stunPoints = c.peer;
    receive("BB", r);
    apply();
    EXPECT_EQ(monster->m_iStunPoint, c.expected) << c.what;
  }
}

TEST_F(CoopApply, MonsterEventsOfAPeer) {
  // Poison started there: reported here, unless poisoned already.
  Record r = peerRecord();
  // Marks that the ailment began on the peer's device, which is how one start becomes known to the
  // others.
  r.poisonStartedHere = 1;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->m_bPeerPoison, 1);
  // Lowered by hand, so that the 0 checked below shows that the second record did not raise it
  // again.
  monster->m_bPeerPoison = 0;
  monster->m_bPoisoned = 1;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->m_bPeerPoison, 0);

  // Paralysis started there: reported here, the own start forgotten.
  r = peerRecord();
  r.paralysisStartedHere = 1;
  // Raised first, so that its clearing by the peer's start can be seen.
  monster->m_bParalysisStartedHere = 1;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->m_bPeerParalysis, 1);
  EXPECT_EQ(monster->m_bParalysisStartedHere, 0);

  // Trapped there: held here for the frames it sends.
  r = peerRecord();
  r.trappedHere = 1;
  r.holdTimer = 120;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->m_iHoldTimer, 120);
  EXPECT_EQ(monster->m_bTrapped, 1);
  EXPECT_EQ(monster->m_bHoldStarted, 1);

  // Flashed there while held: dazed here and marked held.
  monster->m_bHoldStarted = 0;
  // A flash is refused while the monster is dazed, so the timer has to be 0 for this one to be
  // taken.
  monster->m_iStunTimer = 0;
  r = peerRecord();
  r.flashedHere = 1;
  r.held = 1;
  r.stunTimer = 40;
  r.stunLength = 90;  // the flash length of the table: the plain daze
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->m_bFlashed, 1);
  EXPECT_EQ(monster->m_fFlashStunFactor, 1.0f);
  EXPECT_EQ(monster->m_bHoldStarted, 1);
}

// A peer's held monster pulls this one into the same script, unless it is held here too or the
// peer's hold comes with a flash. The world starts in script 47, so reaching 27 can only come from
// the record.
TEST_F(CoopApply, AHeldMonsterThereSwitchesToItsScriptHere) {
  monster->m_bHoldStarted = 0;
  Record r = peerRecord();
  r.held = 1;
  r.scriptNumber = 27;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->getCurrentScriptID(), 27);
  EXPECT_EQ(monster->getTimerSlot(16), 1);
  EXPECT_EQ(monster->m_bHoldStarted, 1);

  // Already in that script: only the counter flag.
  monster->m_bHoldStarted = 0;
  // Cleared together with the hold mark, so that the checks below tell which of the two this
  // record sets again.
  monster->setTimerSlot(16, 0);
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->getCurrentScriptID(), 27);
  EXPECT_EQ(monster->getTimerSlot(16), 1);
  EXPECT_EQ(monster->m_bHoldStarted, 0);

  // Held here already, or flashed there: nothing.
  monster->setScript(47, true);
  monster->m_bHoldStarted = 1;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->getCurrentScriptID(), 47);
  monster->m_bHoldStarted = 0;
  r.flashedHere = 1;
  // With the flash refused and the hold mark down, the record's flash flag is the one reason left
  // for the script to stay at 47.
  monster->m_iStunTimer = 5;  // the flash itself is refused while dazed
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->getCurrentScriptID(), 47);
}

TEST_F(CoopApply, AWoundMakesTheNetworkHitEffectAndItsElement) {
  // The world has effects of its own, so the test counts differences and not totals.
  const int before = visibleEffects();
  manager.setWoundPos(5, false);  // the message, as a peer's record carries it
  Record r = peerRecord();
  r.message = 1;
  r.messageKind = SKNetworkManager::MESSAGE_WOUND;
  r.value = 5;
  receive("BB", r);
  apply();
  const int spray = visibleEffects() - before;
  EXPECT_EQ(spray, 1) << "the spray at bone 5";
  // The record says just that the wound had an element; which one is read from the weapon of the
  // peer's hunter as this device holds it.
  hunters[1]->setWeaponElement(Weapon::ELEMENT2_FIRE);
  r.woundElement = 1;
  receive("BB", r);
  apply();
  // Two records make two sprays, which is 2; anything above that has to come from the fire burst.
  EXPECT_GT(visibleEffects() - before, 2 * spray) << "the spray and the fire burst";
  const int after = visibleEffects();
  // Bone numbers outside the monster's bones. The element flag is still set in the record, so this
  // shows that neither the spray nor the burst is made.
  for (int bone : {45, -1, 1000}) {
    r.value = bone;
    receive("BB", r);
    apply();
    EXPECT_EQ(visibleEffects(), after) << "bone " << bone;
  }
}

TEST_F(CoopApply, EffectMessagesMakeTheirEffectsAndTrapIcons) {
  struct Case {
    int id;
    bool made, icon, partnerTrap;
    const char* what;
  };
  const Case cases[] = {
      {280, true, true, true, "a paralysis trap: a partner trap, with its icon"},
      {281, true, true, false, "trap 281, with its icon"},
      {277, true, false, false, "a power-up"},
      {200, false, false, false, "the revival (its script is not in this world)"},
      {999, false, false, false, "any other id makes nothing"},
  };
  for (const Case& c : cases) {
    // Hides the icon left by the case before, which would otherwise pass for this one's.
    ui.initTrapIcon();
    const int before = visibleEffects();
    Record r = peerRecord();
    r.message = 1;
    r.messageKind = SKNetworkManager::MESSAGE_EFFECT;
    r.effectId = c.id;
    r.effectPosition[0] = 30;
    r.effectPosition[1] = 0;
    r.effectPosition[2] = -12;
    r.value = -1;
    // The number the partner trap is filed under; the search below finds the trap by it.
    r.extra = 6;
    receive("BB", r);
    apply();
    EXPECT_EQ(visibleEffects() - before, c.made ? 1 : 0) << c.what;
    // The icon index is the sender's slot, 1 for "BB", so each hunter's trap has a place of its
    // own on the map.
    EXPECT_EQ(ui.m_trapIcons[1].shown, c.icon) << c.what;
    if (c.icon) {
      EXPECT_EQ(ui.m_trapIcons[1].x, 30.0f);
      EXPECT_EQ(ui.m_trapIcons[1].z, -12.0f);
    }
    if (c.partnerTrap) {
      const int found = effects->searchDummySibireWana(6);
      ASSERT_GE(found, 0) << c.what;
      Effect* trap = effects->getEffect(found);
      EXPECT_EQ(trap->getPositionX(), 30.0f);
      EXPECT_EQ(trap->getPositionZ(), -12.0f);
    }
  }
}

TEST_F(CoopApply, AThrownItemFliesFromThePeersHunterAndFlashesWithoutDamage) {
  hunters[1]->setPosition(10.0f, 0.0f, 20.0f);
  hunters[1]->setRotateY(0.0f);
  const int before = visibleEffects();
  Record r = peerRecord();
  r.message = 1;
  r.effectId = SKNetworkManager::MESSAGE_EFFECT_THROWN_ITEM;
  // The position is repeated in the record because applying a record moves its hunter. Without it
  // the throw would start from wherever the record put the hunter and not from (10, 0, 20).
  r.position[0] = 10.0f;
  r.position[2] = 20.0f;
  receive("BB", r);
  apply();
  ASSERT_EQ(visibleEffects() - before, 1);
  Effect* thrown = nullptr;
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    Effect* e = effects->getEffect(i);
    // The flash mark picks the thrown item out from the world's own visible effects.
    if (e->isVisible() && e->m_bFlash) thrown = e;
  }
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->m_bFlashNoDamage, 1);
  EXPECT_EQ(thrown->m_bJump, 1);
  EXPECT_EQ(thrown->m_iDeleteTime, 16);
  EXPECT_EQ(thrown->getPositionY(), 9.0f);
  // Heading 0 points along z, so x stays 10 and z becomes 20 + 8 = 28. The tolerance leaves room
  // for rounding in the turn.
  EXPECT_NEAR(thrown->getPositionX(), 10.0f, 1e-4f);
  EXPECT_NEAR(thrown->getPositionZ(), 28.0f, 1e-4f) << "8 ahead along heading 0";
}

TEST_F(CoopApply, APeersTrapBreakBreaksThePartnerTrapShownForIt) {
  Record r = peerRecord();
  r.message = 1;
  r.effectId = SKNetworkManager::MESSAGE_EFFECT_PARALYSIS_TRAP;
  r.value = -1;
  r.extra = 1;  // the trap of slot 1's hunter
  receive("BB", r);
  apply();
  const int found = effects->searchDummySibireWana(1);
  ASSERT_GE(found, 0);
  Effect* trap = effects->getEffect(found);
  // Checked before the break is sent, so that the trap script seen below has to come from the
  // trapBroken flag.
  EXPECT_NE(trap->getCurrentScriptID(), kTrapScript);
  // A fresh record without the message, or a second trap would be made along with the break.
  r = peerRecord();
  r.trapBroken = 1;
  receive("BB", r);
  apply();
  EXPECT_EQ(trap->getCurrentScriptID(), kTrapScript);
  EXPECT_EQ(manager.getPlayerMap(1)->trapBrokenPending, 0);
}

// The clocks are compared by time left: 2:30:00 here is 15000 hundredths and the peer's 2:29:50 is
// 14950, so the peer's is taken. Nothing in this test ticks the clock, so a change can only come
// from a record.
TEST_F(CoopApply, TheClockTakesThePeersEvery60RecordsWhenItShowsLessTimeLeft) {
  Record r = peerRecord();
  r.minutes = 2;
  r.seconds = 29;
  r.hundredths = 50.0f;
  for (int i = 0; i < 59; ++i) {
    receive("BB", r);
    apply();
  }
  EXPECT_EQ(seconds, 30) << "59 records: not yet";
  receive("BB", r);
  apply();
  EXPECT_EQ(minutes, 2);
  EXPECT_EQ(seconds, 29);
  EXPECT_EQ(hundredths, 50.0f);

  // More time left there: kept; a clock of no seconds and no hundredths
  // is not compared; out-of-range values are not taken.
  const struct {
    int minutes, seconds;
    float hundredths;
    const char* what;
  } others[] = {
      {2, 40, 0.0f, "more time left"},    {0, 0, 0.0f, "an unset clock"},
      {0, 60, 0.0f, "60 seconds"},        {0, 10, 100.0f, "100 hundredths"},
      {-1, 10, 0.0f, "negative minutes"}, {0, 10, NAN, "hundredths not a number"},
  };
  // Apart from the first, these clocks show less time than the 2:29:50 held here and would win the
  // comparison if they were not turned away beforehand.
  for (const auto& o : others) {
    r.minutes = o.minutes;
    r.seconds = o.seconds;
    r.hundredths = o.hundredths;
    // Sixty records in a row hold exactly one comparison, wherever the count stands, so each row
    // is really tried once.
    for (int i = 0; i < 60; ++i) {
      receive("BB", r);
      apply();
    }
    EXPECT_EQ(seconds, 29) << o.what;
    EXPECT_EQ(hundredths, 50.0f) << o.what;
  }
}

TEST_F(CoopApply, ASilentPeerIsDroppedAfter100FramesWhileSomeoneHunts) {
  // Both peers are heard once, so that the silence of "BB" is counted from a known frame.
  receive("BB", peerRecord());
  receive("CC", peerRecord());
  apply();
  for (int frame = 1; frame < 100; ++frame) {
    // "CC" keeps sending, so that it stays alive and the hunt still has someone with hit points in
    // it.
    receive("CC", peerRecord());
    apply();
  }
  // After 99 silent frames one is left; the next silent frame takes it to 0 and hides the hunter.
  EXPECT_EQ(manager.getPlayerMap(1)->alive, 1);
  EXPECT_TRUE(hunters[1]->isVisible());
  receive("CC", peerRecord());
  apply();
  EXPECT_EQ(manager.getPlayerMap(1)->alive, 0);
  EXPECT_FALSE(hunters[1]->isVisible());
  // Dropped: its records no longer count.
  Record late = peerRecord();
  late.hp = 10;
  receive("BB", late);
  apply();
  EXPECT_EQ(hunters[1]->getHp(), 150);
  // The late packet was taken off the queue and thrown away, so a dropped peer that still sends
  // cannot fill the inbox.
  EXPECT_EQ(network->queued(), 0);
}

TEST_F(CoopApply, NobodyHuntingOrAClearedMonsterDropsNoOne) {
  // Everyone out of hit points: the silence counts nothing.
  for (Player* hunter : hunters) hunter->setHp(0);
  // peerRecord() carries 150 hit points, which would bring the hunter back to life here and start
  // the silence count.
  Record fainted = peerRecord();
  fainted.hp = 0;
  receive("BB", fainted);
  apply();
  // More than the 100 frames that drop a silent peer while someone hunts, yet the count has not
  // moved from its full value.
  for (int frame = 0; frame < 150; ++frame) apply();
  EXPECT_EQ(manager.getPlayerMap(1)->alive, SKNetworkManager::kAliveFrames);

  // After the clear a dropped peer has left the match: cancelled.
  auto* bb = new AdHocMatchDataManager::MatchPlayer();
  bb->peerId = "BB";
  bb->readyState = READY_STATE_READY;
  // The roster owns the entry from here on, so the test does not delete it.
  AdHocMatchDataManager::addGamePlayer(bb);
  manager.getPlayerMap(1)->alive = 0;
  monster->m_bDefeated = 1;
  apply();
  EXPECT_EQ(bb->readyState, READY_STATE_CANCEL);
}

// ---- After the records: the monster's next action ----

TEST_F(CoopApply, AQueuedActionStartsHereFirst) {
  // No record is queued in this test: the action waiting on this device starts from apply() alone.
  monster->m_bNextAction = 1;
  monster->m_iNextAction = 5;
  monster->m_bRetarget = 1;
  monster->m_bActionEnd = 1;
  apply();
  EXPECT_EQ(monster->getCurrentScriptID(), 5);
  EXPECT_EQ(monster->m_bNextAction, 0);
  EXPECT_EQ(monster->m_bRetarget, 0);
  EXPECT_EQ(monster->m_bActionEnd, 0);
}

TEST_F(CoopApply, APeersCounterStartsOneHereUnlessItTargetsThisDevicesHunter) {
  Record r = peerRecord();
  r.reportsCounter = 1;
  for (int target : {1, 0}) {
    // Cleared for each target, or the 1 left by the first pass would make the second one fail.
    monster->setTimerSlot(16, 0);
    monster->setTargetPlayerID(target);
    receive("BB", r);
    apply();
    EXPECT_TRUE(manager.isReportsCounter());
    // The peer's report is noted in both passes. The counter starts for target 1, but not for
    // target 0, which is this device's own hunter.
    EXPECT_EQ(monster->getTimerSlot(16), target == 0 ? 0 : 1) << target;
  }
}

// The phase ends when this monster and those of the live peers are all idle in the same frame. The
// host then writes 1 into the action-end flag, and 0 while someone is busy; a device that is not
// the host leaves the flag as it was but still drops the hold mark.
TEST_F(CoopApply, TheMonsterHostEndsTheIdlePhaseOnlyWhenEveryoneAgrees) {
  struct Case {
    bool localIdle, bIdle, cIdle, cSilent, host;
    uint8_t actionEnd;
    bool unheld;
    const char* what;
  };
  // An agreed idle phase also ends the hold mark, on every device.
  const Case cases[] = {
      {true, true, true, false, true, 1, true, "all idle"},
      {false, true, true, false, true, 0, false, "this device's monster is busy"},
      {true, false, true, false, true, 0, false, "a peer's monster is busy"},
      {true, true, true, true, true, 0, false, "a live peer was silent"},
      {true, true, true, false, false, 7, true, "not the host: the flag left alone"},
  };
  for (const Case& c : cases) {
    // Taking the life out of this device's own entry is what makes it stop being the host.
    manager.getPlayerMap(0)->alive = c.host ? SKNetworkManager::kAliveFrames : 0;
    monster->m_bRetarget = c.localIdle;
    // Neither 0 nor 1, so that a flag left alone can be told from one that was written.
    monster->m_bActionEnd = 7;
    monster->m_bHoldStarted = 1;
    Record b = peerRecord();
    b.idle = c.bIdle;
    receive("BB", b);
    // The last record of "CC" said idle, but an old answer does not count as agreement: a live
    // peer has to be heard in this very frame.
    if (!c.cSilent) {
      Record cr = peerRecord();
      cr.idle = c.cIdle;
      receive("CC", cr);
    }
    apply();
    EXPECT_EQ(manager.isMonsterHost(), c.host) << c.what;
    EXPECT_EQ(monster->m_bActionEnd, c.actionEnd) << c.what;
    EXPECT_EQ(monster->m_bHoldStarted, c.unheld ? 0 : 1) << c.what;
    // Gives "CC" its full count again, so that the frame it stayed silent does not carry into the
    // next case.
    manager.getPlayerMap(2)->alive = SKNetworkManager::kAliveFrames;
  }
}

TEST_F(CoopApply, TheMonsterHostsRecordPutsTheMonsterInItsAction) {
  // Down before the record, so that the check below shows the host's record raising it.
  monster->m_bSlot30Flag = 0;
  monster->m_bNextAction = 0;
  Record r = peerRecord();
  r.carriesMonster = 1;
  r.targetPlayerId = 2;
  r.queuedAction = 5;
  r.monsterPosition[0] = 15.0f;
  r.monsterPosition[1] = 0.5f;
  r.monsterPosition[2] = -25.0f;
  r.monsterRotation[1] = 200.0f;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->m_bSlot30Flag, 1);
  EXPECT_EQ(monster->getTargetPlayerID(), 2);
  EXPECT_EQ(monster->getCurrentScriptID(), 5);
  EXPECT_EQ(monster->getPositionX(), 15.0f);
  EXPECT_EQ(monster->getPositionY(), 0.5f);
  EXPECT_EQ(monster->getPositionZ(), -25.0f);
  EXPECT_EQ(monster->getRotateY(), 200.0f);
  EXPECT_EQ(monster->m_bRetarget, 0);
  // The host's record is used up once applied, so it cannot put the monster back into this place
  // in a later frame.
  EXPECT_EQ(manager.m_bHostRecordNew, 0);

  // Values out of range are not taken; the rest is.
  r.targetPlayerId = 4;
  // A valid action next to the bad values: its start shows that the fields are judged one by one
  // and the record is not refused as a whole. Target 4 is beyond the four slots 0 to 3.
  r.queuedAction = 6;
  r.monsterPosition[0] = INFINITY;
  r.monsterRotation[1] = NAN;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->getTargetPlayerID(), 2);
  EXPECT_EQ(monster->getCurrentScriptID(), 6);
  EXPECT_EQ(monster->getPositionX(), 15.0f);
  EXPECT_EQ(monster->getRotateY(), 200.0f);

  // A cleared monster takes none.
  monster->m_bDefeated = 1;
  // A valid action again, so that the defeat is the one reason for the script to stay at 6.
  r.queuedAction = 7;
  receive("BB", r);
  apply();
  EXPECT_EQ(monster->getCurrentScriptID(), 6);
}

}  // namespace
