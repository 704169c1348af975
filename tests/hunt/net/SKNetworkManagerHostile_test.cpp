// A hostile peer: records whose values are out of range, and packets from
// senders that must not count. Each case starts from a peer whose last
// record already holds its hunter's and monster's state, so that a record
// that only repeats it changes nothing; the case changes one value, and the
// whole state of the device (its hunters, the monster, the clock, the
// effects, the HUD's trap icons, what the manager keeps) must come out as it
// was.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "tests/hunt/net/CoopWorldTest.h"
#include "tests/hunt/net/NetSnapshot.h"

namespace {

using nettest::Bytes;
using nettest::Record;

// The lowest int has no positive counterpart: negating it overflows, so a check that flips the
// sign first could go wrong on it.
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
// Each ordered comparison with NaN is false, so a check of the form "below the minimum or above
// the maximum" lets it through. Infinity does fail such a check, provided there is one.
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Holds the pieces that both tests share. SetUp gives the hunters a state worth losing, neutral()
// builds the record that repeats it for slot 1, and state() writes the device out as text, to be
// compared before and after a bad record.
class CoopHostile : public nettest::CoopWorldTest {
 protected:
  // The base SetUp must run first, as the hunters and the monster used here come from it. Hunter 1
  // gets a place, a heading, a stun and stars, so that a value wrongly reset to 0 shows up in the
  // text.
  void SetUp() override {
    CoopWorldTest::SetUp();
    monster->m_bSlot30Flag = 1;
    hunters[1]->setPosition(4.0f, 0.0f, -9.0f);
    hunters[1]->setRotateY(30.0f);
    hunters[1]->setState(PLAYER_STATE_STUN);
    hunters[1]->m_iStunStars = 3;
    // Under the maximum of 150, so that a change of HP can be seen in either direction.
    hunters[3]->setHp(100);
  }

  // The record of slot 1 that repeats what this device already holds.
  Record neutral() {
    // Starts with all fields at 0, so the record carries no message, heal, trap or damage unless a
    // case adds one. The values are read from the device at the time of the call, so a record
    // built earlier may no longer be neutral.
    Record r;
    Player* p = hunters[1];
    r.hp = p->getHp();
    // These two are written by hand and must match the stun and the 3 stars of SetUp; a change
    // there has to be repeated here.
    r.stunned = 1;
    r.stunStars = 3;
    r.position[0] = p->getPositionX();
    r.position[1] = p->getPositionY();
    r.position[2] = p->getPositionZ();
    r.heading = p->getRotateY();
    r.actionIndex = p->getActionIndex();
    r.actionTable = p->m_iActionTableNumber;
    r.frame = p->getFrame();
    r.state = p->getState();
    // The monster's values and the clock are copied too: left at 0 they could differ from what the
    // device holds, and the record would no longer be a plain repeat.
    r.divisionsLeft = monster->m_iDivisionsLeft;
    r.stunPoints = monster->m_iStunPoint;
    r.idle = monster->m_bRetarget;
    r.minutes = minutes;
    r.seconds = seconds;
    r.hundredths = hundredths;
    return r;
  }

  // One string for the whole device, a line or so for each part, so that a failed comparison
  // prints which part changed. A value left out here is not checked by either test, so new state
  // that a peer can change belongs in it.
  std::string state() {
    std::ostringstream s;
    for (int i = 0; i < 4; ++i) {
      Player* p = hunters[i];
      // A hunter may have no weapon; the mask is then printed as -1.
      Weapon* w = p->getWeapon();
      s << "hunter " << i << " hp " << p->getHp() << " poison " << p->isPoison() << " state "
        << p->getState() << " stars " << p->m_iStunStars << " at " << p->getPositionX() << ","
        << p->getPositionY() << "," << p->getPositionZ() << " turn " << p->getRotateY()
        << " action " << p->m_iActionTableNumber << "/" << p->getActionIndex() << "/"
        << p->getFrame() << " mask " << (w != nullptr ? w->getPartMask() : -1) << " over "
        << int(p->m_bTimeOver) << " visible " << p->isVisible() << "\n";
    }
    Monster* m = monster;
    // Applied and pending amounts are printed apart, so damage that was taken in but has not yet
    // reached the monster still shows.
    s << "monster applied " << m->m_iAppliedDamage << "/" << m->m_iAppliedPoison << "/"
      << m->m_iAppliedParalysis << " pending " << m->m_iPendingDamage << " divisions "
      << m->m_iDivisionsLeft << " stun " << m->m_iStunPoint << "/" << m->m_iStunTimer << " hold "
      << m->m_iHoldTimer << "/" << int(m->m_bHoldStarted) << "/" << int(m->m_bTrapped)
      << " flashed " << int(m->m_bFlashed) << " peer " << int(m->m_bPeerPoison)
      << int(m->m_bPeerParalysis) << " script " << m->getCurrentScriptID() << " target "
      << m->getTargetPlayerID() << " at " << m->getPositionX() << "," << m->getPositionZ()
      << " turn " << m->getRotateY() << " allowed " << int(m->m_bDefeatAllowed) << " parts";
    for (int k = 0; k < 8; ++k) s << " " << m->m_iPartDamage[k];
    s << " queued " << int(m->m_bNextAction) << " end " << int(m->m_bActionEnd) << "\n";
    s << "clock " << minutes << ":" << seconds << "." << hundredths << "\n";
    // Effects are counted, not listed: one launched by mistake raises the number by 1.
    int shown = 0;
    for (int i = 0; i < EffectManager::kEffectCount; ++i)
      shown += effects->getEffect(i)->isVisible();
    s << "effects " << shown << " icons";
    for (const auto& icon : ui.m_trapIcons) s << " " << icon.shown;
    s << "\nhost " << int(manager.m_bMonsterHost) << " counter " << int(manager.m_bReportsCounter)
      << " lastDamage " << int(manager.m_bLastDamage[0]) << int(manager.m_bLastDamage[1])
      << int(manager.m_bLastDamage[2]) << int(manager.m_bLastDamage[3]) << "\n";
    // The pending flags show a heal or message that was accepted but not yet carried out. The
    // alive count is printed as well, which is why the same peers must send before both snapshots.
    for (int i = 0; i < manager.getPlayerCount(); ++i) {
      const SKNetworkManager::SPlayerMap* e = manager.getPlayerMap(i);
      s << "slot " << i << " alive " << e->alive << " new " << int(e->newRecord) << " pending "
        << int(e->healPending) << int(e->messagePending) << int(e->trapBrokenPending) << "\n";
    }
    return s.str();
  }
};

// Each row edits a neutral record, so whatever differs afterwards comes from the edited fields.
// The rows run one after another on the same device, with a new snapshot for each.
TEST_F(CoopHostile, ValuesOutOfRangeAreNotApplied) {
  struct Case {
    // Edits the record in place; it is handed a fresh neutral one for each row.
    std::function<void(Record&)> change;
    const char* what;
  };
  // Many values sit just past a limit, such as HP 151 over a maximum of 150. An action table out
  // of range is not refused but becomes 0, which the hunter already has, so the text stays the
  // same. The mask 0xffffffc0 has its six low bits clear and so names no part in bits 0 to 5.
  const Case cases[] = {
      {[](Record& r) { r.hp = -1; }, "HP below 0"},
      {[](Record& r) { r.hp = 151; }, "HP above the hunter's maximum"},
      {[](Record& r) { r.hp = kIntMin; }, "HP at the bottom of an int"},
      {[](Record& r) { r.state = 20; }, "state 20"},
      {[](Record& r) { r.state = -1; }, "state -1"},
      {[](Record& r) { r.stunStars = 7; }, "seven stun stars"},
      {[](Record& r) { r.stunStars = -1; }, "negative stun stars"},
      {[](Record& r) { r.position[0] = kNan; }, "a position that is not a number"},
      {[](Record& r) { r.position[2] = -kInf; }, "an infinite position"},
      {[](Record& r) { r.heading = kInf; }, "an infinite heading"},
      {[](Record& r) { r.frame = kNan; }, "a frame that is not a number"},
      {[](Record& r) { r.actionTable = 101; }, "action table 101 (falls back to 0)"},
      {[](Record& r) { r.actionTable = -3; }, "action table -3 (falls back to 0)"},
      {[](Record& r) { r.weaponMask = static_cast<int32_t>(0xffffffc0); }, "mask bits above 5"},
      {[](Record& r) { r.pendingDamage = -100; }, "negative damage"},
      {[](Record& r) { r.pendingPoison = kIntMin; }, "negative poison build-up"},
      {[](Record& r) { r.pendingParalysis = -1; }, "negative paralysis build-up"},
      {[](Record& r) { r.partDamage[4] = -7; }, "negative part damage"},
      {[](Record& r) { r.divisionsLeft = -1; }, "negative divisions"},
      {[](Record& r) { r.stunPoints = -3; }, "negative stun points"},
      {[](Record& r) {
         // The flag has to go with the bad number: neutral() leaves it 0, and the record would
         // then report no trap at all. The flash, hold and heal rows below set theirs for the same
         // reason.
         r.trappedHere = 1;
         r.holdTimer = -1;
       },
       "a trap of negative frames"},
      {[](Record& r) {
         r.flashedHere = 1;
         r.stunTimer = -5;
       },
       "a flash with a negative timer"},
      {[](Record& r) {
         r.flashedHere = 1;
         r.stunLength = kIntMin;
       },
       "a flash of negative length"},
      {[](Record& r) {
         r.held = 1;
         r.scriptNumber = -2;
       },
       "a hold in script -2"},
      {[](Record& r) {
         r.carriesMonster = 1;
         r.targetPlayerId = 4;
         r.queuedAction = -1;
       },
       "the monster's state with target 4 and action -1"},
      {[](Record& r) {
         // Target, action, position and rotation are all bad at once, so none of them may be taken
         // on the strength of another.
         r.carriesMonster = 1;
         r.targetPlayerId = -1;
         r.queuedAction = kIntMin;
         r.monsterPosition[0] = kNan;
         r.monsterRotation[1] = kInf;
       },
       "the monster's state, all of it out of range"},
      {[](Record& r) {
         // With kind 1 the value is the bone of a wound; with kind 0 it is the bone at which the
         // effect in effectId is aimed. 45 and -1 lie on either side of the valid bones.
         r.message = 1;
         r.messageKind = 1;
         r.value = 45;
         r.woundElement = 1;
       },
       "a wound on bone 45"},
      {[](Record& r) {
         r.message = 1;
         r.messageKind = 1;
         r.value = -1;
       },
       "a wound on bone -1"},
      {[](Record& r) {
         r.message = 1;
         r.messageKind = 0;
         r.effectId = 280;
         r.value = 45;
       },
       "a trap aimed at bone 45"},
      {[](Record& r) {
         r.message = 1;
         r.messageKind = 0;
         r.effectId = 277;
         r.value = kIntMin;
       },
       "an effect aimed at bone -2^31"},
      {[](Record& r) {
         // The effect id is the one used by the trap row above, which leaves the kind as the thing
         // that is wrong.
         r.message = 1;
         r.messageKind = 7;
         r.effectId = 280;
       },
       "a message of kind 7"},
      {[](Record& r) {
         r.message = 1;
         r.effectId = 12345;
       },
       "an effect no message names"},
      {[](Record& r) {
         r.healed = 1;
         r.healAmount = -5;
       },
       "a negative heal"},
      {[](Record& r) {
         r.healed = 1;
         r.healAmount = 151;
       },
       "a heal above the maximum"},
      {[](Record& r) {
         // Hunters are numbered 0 to 3, so 4 is one past the end. The HP of 1 would stand out if
         // it reached any of them.
         r.partnerSlot = 4;
         r.partnerHp = 1;
       },
       "partner slot 4"},
      {[](Record& r) {
         r.partnerSlot = -1;
         r.partnerX = 50.0f;
       },
       "partner slot -1"},
      {[](Record& r) {
         // Slot 3 does exist, so the slot check passes and each value has to be turned down by
         // itself.
         r.partnerSlot = 3;
         r.partnerHp = 151;
         r.partnerX = kNan;
         r.partnerZ = kInf;
         r.partnerHeading = kNan;
         r.partnerFrame = -kInf;
         r.partnerActionIndex = -1;
         r.partnerActionTable = 0;
       },
       "a partner whose every value is out of range"},
      {[](Record& r) {
         // Minutes of 0 are valid, so in this row and the next two the seconds or the hundredths
         // are the only part out of range.
         r.seconds = 60;
         r.minutes = 0;
       },
       "a clock of 60 seconds"},
      {[](Record& r) {
         r.hundredths = 100.0f;
         r.minutes = 0;
       },
       "a clock of 100 hundredths"},
      {[](Record& r) {
         r.hundredths = kNan;
         r.minutes = 0;
       },
       "a clock of no number"},
      {[](Record& r) { r.minutes = -1; }, "a clock of -1 minutes"},
      {[](Record& r) { r.minutes = kIntMax; }, "a clock past any hunt"},
      {[](Record& r) { r.trapBroken = 1; }, "a trap break with no trap shown"},
  };
  for (const Case& c : cases) {
    // The peer's state, then the clock due to compare with the next record;
    // slot 2 keeps sending plain records.
    receive("BB", neutral());
    receive("CC", peerRecord());
    apply(hunters[3]);
    // Set after the opening round and not before it, so that the comparison falls on the round
    // with the changed record.
    manager.m_iClockSyncCount = 1;
    // Taken once the opening round has been applied, so what that round changes by itself is
    // already in the text.
    const std::string before = state();
    Record r = neutral();
    c.change(r);
    receive("BB", r);
    receive("CC", peerRecord());
    apply(hunters[3]);
    EXPECT_EQ(state(), before) << c.what;
  }
}

// The values here are in range and would show if they were applied: HP 10, a heal of 50, damage of
// 999. What has to stop them is the sender or the length of the packet.
TEST_F(CoopHostile, RecordsFromSendersThatMustNotCountChangeNothing) {
  Record r = neutral();
  r.hp = 10;
  r.carriesMonster = 1;
  r.queuedAction = 5;
  r.healed = 1;
  r.healAmount = 50;
  r.message = 1;
  r.effectId = 280;
  r.pendingDamage = 999;
  Bytes whole(SKNetworkManager::kRecordSize);
  r.write(whole.data());
  // The last two rows cut the record to 263 and to 20 bytes. The first 20 still hold the HP and
  // the stun stars, so a reader that took fields as they came would already have changed hunter 1.
  const struct {
    const char* sender;
    Bytes bytes;
    bool dropFirst;
    const char* what;
  } cases[] = {
      {"ZZ", whole, false, "an unknown sender"},
      {"AA", whole, false, "this device's own id"},
      {"BB", whole, true, "a peer already dropped"},
      {"BB", Bytes(whole.begin(), whole.end() - 1), false, "a record a byte short"},
      {"BB", Bytes(whole.begin(), whole.begin() + 20), false, "a record cut at 20"},
  };
  for (const auto& c : cases) {
    // Done before the snapshot, so that the drop itself does not count as a difference.
    if (c.dropFirst) manager.getPlayerMap(1)->alive = 0;
    receive("BB", neutral());
    receive("CC", peerRecord());
    apply();
    const std::string before = state();
    hunters[0]->setHp(100);
    // Queued as raw bytes, since a cut packet cannot be expressed as a Record. It goes in ahead of
    // the neutral records of the same round.
    network->queue(c.sender, SKNetworkManager::CHANNEL_GAME_DATA, c.bytes);
    receive("BB", neutral());
    receive("CC", peerRecord());
    apply();
    hunters[0]->setHp(150);
    EXPECT_EQ(state(), before) << c.what;
    // Brings slot 1 back for the next row. Without it the short records would come from a dropped
    // peer, and their length would no longer be what is tested.
    manager.getPlayerMap(1)->alive = SKNetworkManager::kAliveFrames;
  }
}

}  // namespace
