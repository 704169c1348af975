// Each kind's gestures fed through the real touch manager (display type 0):
// the action they start or queue, what the start does to the hunter, the
// parameter record and the code; the hammer's charge release live and in
// replay; the lance kinds' guard and guard attack; the bow's arrows.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/TouchManager.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "tests/weapons/KindAccess.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "weapons/kinds/Bow.h"

namespace {

using weapontest::WeaponTest;

// Indexed directly by the eWeaponType value, as in kKindNames[r.kind], so the order must follow
// the enum and the table must grow with it. The names go only into SCOPED_TRACE messages: a wrong
// order would not fail a test but would blame the wrong kind.
const char* const kKindNames[] = {"Claymore", "Sword",    "Bow",     "Hammer",
                                  "Lance",    "GunLance", "TwoSword"};

enum Gesture { TAP, H_FLICK, V_FLICK, PRESS, BUTTON, TWO_TAPS };

class KindGestures : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    record().gestureMask = 3;
  }

  // The gesture, ending in the loop of its decision.
  void give(Gesture g) {
    switch (g) {
      case TAP:
        press(240, 160, 2);
        break;
      case H_FLICK:
        // Each flick moves along one axis only, 40 to the right here and 30 downwards in the next
        // case, so the direction it is judged by is never in doubt.
        stroke(100, 160, 140, 160, 3);
        break;
      case V_FLICK:
        stroke(240, 100, 240, 130, 3);
        break;
      case PRESS:
        // Start and end are the same point, so the finger rests instead of stroking. It is still
        // down when give() returns, and the caller has to lift it with settle().
        hold({{240, 160, 240, 160, 8, 0}});
        break;
      case BUTTON:
        // The point (40, 280) lies on the weapon button. The finger stays down after the one
        // frame, which is why settle() also ends a touch at this place.
        begin(40, 280);
        frame();
        break;
      case TWO_TAPS:
        lift({{200, 160, 200, 160, 2, 0}, {280, 160, 280, 160, 3, 1}});
        break;
    }
  }
  // Every finger up and every trail gone.
  void settle() {
    // Both places finger 0 may have been left at get an end, whichever gesture came before. Only
    // finger 0 is lifted here, so a test that puts down other fingers must end them itself. The 25
    // frames then let the trails run out; without them the next row could still see the last
    // gesture.
    end(240, 160, 0);
    end(40, 280, 0);
    for (int k = 0; k < 25; ++k) frame();
  }
};

// Every row goes through the same steps: write the hunter's record, give one gesture, call
// checkTouch() once, then compare the record. The rows share one fixture, so a row has to set each
// value it depends on and clear the screen at its end.
TEST_F(KindGestures, EachKindsGesturesStartOrQueueTheirActions) {
  struct Row {
    eWeaponType kind;
    Gesture gesture;
    // The count chooses the blow when a tap starts from idle. For the lance, idle with count 0
    // starts action 0 and leaves 1, count 1 starts action 1 and leaves 2, and count 2 starts
    // action 2 and leaves 3.
    int current, count;  // before: -1 idle (state stop), else attacking
    bool skill, cancelOpen, cancelReserve;
    int next;  // the hunter's next action before
    // After: the code, the current and next action, the attack count, the
    // armour word, counter and knock-flying flags, the animation shown (-1
    // unchecked), the skill.
    int code, nowCurrent, nowNext, nowCount, armor;
    bool counter, flying;
    int animation;
    bool nowSkill;
    const char* why;
  };
  // This code means that a gesture was decided on, not that it had an effect. The great sword's
  // tap during action 0 with reserve closed still returns it, although current stays 0 and next
  // stays -1.
  constexpr int A = Weapon::TOUCH_CODE_ATTACK;
  // No decision at all: each row that expects this code also expects the current action, the next
  // action and the attack count to be what they were before.
  constexpr int N = Weapon::TOUCH_CODE_NONE;
  constexpr eWeaponType CL = WEAPON_TYPE_CLAYMORE, SW = WEAPON_TYPE_SWORD, BO = WEAPON_TYPE_BOW,
                        HA = WEAPON_TYPE_HAMMER, LA = WEAPON_TYPE_LANCE, GL = WEAPON_TYPE_GUNLANCE,
                        TS = WEAPON_TYPE_TWOSWORD;
  // clang-format off
  const Row rows[] = {
      {CL, TAP,     -1, 0, false, false, false, -1,  A, 0, -1, 1, 1, false, false, 9, false, "idle tap: the first blow, armour 1, animation 9"},
      {CL, TAP,      0, 1, false, false, true,  -1,  A, 0, 3, 1, 0, false, false, -1, false, "a tap queues the combo's next blow while reserve is open"},
      {CL, TAP,      0, 1, false, false, false, -1,  A, 0, -1, 1, 0, false, false, -1, false, "dropped while reserve is closed"},
      {CL, TAP,      6, 2, false, false, true,  -1,  A, 6, 15, 2, 0, false, false, -1, false, "a tap during 6 gives 15"},
      {CL, TAP,      7, 3, false, false, true,  -1,  N, 7, -1, 3, 0, false, false, -1, false, "no tap during 7"},
      {CL, V_FLICK, -1, 0, false, false, false, -1,  A, 7, -1, 3, 2, true, true, -1, false, "the vertical skill when standing: 7"},
      {CL, V_FLICK,  1, 1, false, false, true,  -1,  A, 1, 14, 1, 0, false, false, -1, false, "after 1 the vertical flick queues 14"},
      {CL, H_FLICK, -1, 0, false, false, false, -1,  A, 0, -1, 1, 1, false, false, 9, false, "no flick skill: a horizontal flick taps"},
      {CL, PRESS,   -1, 0, false, false, false, -1,  A, 8, -1, 0, 0, false, false, -1, false, "a press charges"},
      {CL, PRESS,   -1, 3, false, false, false, -1,  A, 19, -1, 1, 0, false, false, -1, false, "a press at count 3 gives 19"},
      {CL, BUTTON,  -1, 0, false, false, false, -1,  A, 9, -1, 4, 0, false, false, -1, true, "the button idle: skill 9"},
      {CL, BUTTON,   0, 1, false, false, false, -1,  A, 16, -1, 1, 0, false, false, -1, false, "forced 16 after 0"},
      {CL, BUTTON,   2, 3, false, false, false, -1,  A, 17, -1, 3, 0, false, false, -1, false, "forced 17 after 2"},
      {CL, BUTTON,   7, 3, false, false, false, -1,  N, 7, -1, 3, 0, false, false, -1, false, "ignored during 7 without cancel open"},
      {CL, BUTTON,   7, 3, false, true,  false, -1,  A, 9, -1, 4, 0, false, false, -1, true, "during 7 only with cancel open"},
      {HA, TAP,     -1, 0, false, false, false, -1,  A, 0, -1, 1, 0, false, false, -1, false, "the hammer's first blow"},
      {HA, TAP,      1, 1, false, false, true,  -1,  A, 1, 1, 1, 0, false, false, -1, false, "queued even when equal to the current action"},
      {HA, TAP,     -1, 2, false, false, false, -1,  A, 2, -1, 3, 0, true, true, -1, false, "the third blow knocks flying"},
      {HA, TAP,      0, 1, false, false, true,  16,  A, 0, 16, 1, 0, false, false, -1, false, "a next action of 16 keeps the decision out"},
      {HA, H_FLICK, -1, 1, false, false, false, -1,  A, 3, -1, 0, 0, true, false, -1, false, "the horizontal skill: 3"},
      {HA, H_FLICK,  3, 0, false, false, true,  -1,  N, 3, -1, 0, 0, false, false, -1, false, "no flick during 3"},
      {HA, V_FLICK, -1, 0, false, false, false, -1,  A, 0, -1, 1, 0, false, false, -1, false, "a vertical flick taps"},
      {HA, PRESS,   -1, 0, false, false, false, -1,  A, 8, -1, 0, 0, false, false, -1, false, "a press charges"},
      {HA, BUTTON,   3, 0, false, false, false, -1,  N, 3, -1, 0, 0, false, false, -1, false, "ignored during 3 without cancel open"},
      {HA, BUTTON,  -1, 0, false, false, false, -1,  A, 5, -1, 4, 0, false, false, -1, true, "the skill"},
      {LA, TAP,     -1, 0, false, false, false, -1,  A, 0, -1, 1, 0, false, false, 16, false, "the lance's first thrust, animation 16"},
      {LA, TAP,     -1, 1, false, false, false, -1,  A, 1, -1, 2, 0, false, false, 25, false, "the second, animation 25"},
      {LA, TAP,     -1, 2, false, false, false, -1,  A, 2, -1, 3, 0, false, false, 17, false, "the third, animation 17"},
      {LA, H_FLICK, -1, 0, false, false, false, -1,  A, 4, -1, 0, 0, true, false, 4, false, "the horizontal skill: 4"},
      {LA, V_FLICK, -1, 0, false, false, false, -1,  A, 3, -1, 3, 0, true, true, 3, false, "the vertical skill: 3"},
      {LA, V_FLICK,  4, 0, false, false, true,  -1,  N, 4, -1, 0, 0, false, false, -1, false, "no vertical skill after 4"},
      {LA, TAP,      5, 3, true,  false, false, -1,  A, 6, -1, 3, 0, false, false, -1, true, "in skill mode a tap thrusts 6 at once"},
      {LA, TAP,      6, 3, true,  false, true,  -1,  N, 6, -1, 3, 0, false, false, -1, true, "nothing after 6"},
      {LA, BUTTON,  -1, 0, false, false, false, -1,  A, 5, -1, 3, 0, false, false, 5, true, "the skill, animation 5"},
      {LA, BUTTON,   4, 0, false, false, false, -1,  N, 4, -1, 0, 0, false, false, -1, false, "ignored during 4 without cancel open"},
      {GL, TAP,     -1, 0, false, false, false, -1,  A, 0, -1, 1, 0, false, false, -1, false, "the gunlance's first blow"},
      {GL, TAP,      0, 1, false, false, true,  0,   A, 0, 0, 1, 0, false, false, -1, false, "a next action of 0 keeps the decision out"},
      {GL, TAP,      0, 1, false, false, true,  -1,  A, 0, 1, 1, 0, false, false, -1, false, "else queued"},
      {GL, H_FLICK, -1, 0, false, false, false, -1,  A, 4, -1, 0, 0, true, false, -1, false, "the horizontal skill: 4"},
      {GL, BUTTON,  -1, 0, false, false, false, -1,  A, 5, -1, 3, 0, false, false, -1, true, "the skill"},
      {SW, TAP,     -1, 0, false, false, false, -1,  A, 0, -1, 1, 0, false, false, -1, false, "the sword's first cut"},
      {SW, TAP,     -1, 3, false, false, false, -1,  A, 5, -1, 4, 0, false, false, -1, false, "the fourth"},
      {SW, TAP,      3, 4, false, false, true,  -1,  A, 3, 0, 4, 0, false, false, -1, false, "after 3 a tap gives 0"},
      {SW, TAP,     -1, 4, false, false, false, -1,  N, -1, -1, 4, 0, false, false, -1, false, "past the combo's end no action"},
      {SW, H_FLICK, -1, 0, false, false, false, -1,  A, 3, -1, 4, 0, true, false, -1, false, "the horizontal skill: 3"},
      {SW, V_FLICK, -1, 0, false, false, false, -1,  A, 2, -1, 4, 0, true, true, -1, false, "the vertical skill: 2"},
      {SW, V_FLICK,  2, 4, false, false, true,  -1,  N, 2, -1, 4, 0, false, false, -1, false, "no vertical skill during 2"},
      {SW, BUTTON,  -1, 0, false, false, false, -1,  A, 6, -1, 4, 0, false, false, -1, true, "the skill"},
      {SW, BUTTON,   2, 4, false, false, false, -1,  N, 2, -1, 4, 0, false, false, -1, false, "ignored during 2 without cancel open"},
      {SW, TAP,     -1, 0, true,  false, false, -1,  N, -1, -1, 0, 0, false, false, -1, true, "nothing in skill mode"},
      {SW, TWO_TAPS, -1, 0, false, false, false, -1, N, -1, -1, 0, 0, false, false, -1, false, "two touches: only a forced decision"},
      {TS, TAP,     -1, 3, false, false, false, -1,  A, 3, -1, 4, 0, false, false, -1, false, "the dual swords' fourth cut"},
      {TS, TAP,     -1, 4, false, false, false, -1,  N, -1, -1, 4, 0, false, false, -1, false, "past the combo's end no action"},
      {TS, H_FLICK, -1, 0, false, false, false, -1,  A, 4, -1, 0, 0, true, false, -1, false, "the horizontal skill: 4"},
      {TS, H_FLICK,  5, 4, false, false, true,  -1,  N, 5, -1, 4, 0, false, false, -1, false, "no flick during 5"},
      {TS, BUTTON,  -1, 0, false, false, false, -1,  A, 6, -1, 4, 0, false, false, -1, true, "the demon mode"},
      {TS, BUTTON,   4, 0, false, false, false, -1,  N, 4, -1, 0, 0, false, false, -1, false, "ignored during 4 without cancel open"},
      {BO, TAP,     -1, 0, false, false, false, -1,  A, 0, -1, 1, 0, false, false, -1, false, "a shot"},
      {BO, V_FLICK, -1, 0, false, false, false, -1,  A, 2, -1, 1, 0, false, false, 16, false, "the vertical draw: 2, animation 16"},
      {BO, PRESS,   -1, 0, false, false, false, -1,  A, 4, -1, 1, 0, false, false, -1, false, "a press draws 4"},
      {BO, BUTTON,  -1, 0, false, false, false, -1,  A, 5, -1, 1, 0, false, false, -1, true, "the skill shot when idle"},
      {BO, BUTTON,   0, 1, false, false, false, -1,  N, 0, -1, 1, 0, false, false, -1, false, "the button only when idle"},
      {BO, TAP,      2, 1, false, false, true,  -1,  A, 2, 0, 1, 0, false, false, -1, false, "queued while reserve is open"},
      {BO, TAP,     -1, 0, true,  false, false, -1,  N, -1, -1, 0, 0, false, false, -1, true, "nothing in skill mode"},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(kKindNames[r.kind]) + ": " + r.why);
    Weapon* w = useKind(r.kind);
    // The record is filled in after useKind(), so nothing the change of weapon may do to it can
    // undo the row's starting point.
    record().gestureMask = 3;
    // With the gauge full in every row, a button that is refused is refused for the current
    // action, the cancel window or the kind's own rule, and not for lack of gauge.
    record().gaugeFull = true;
    // The state follows from the action so that the two cannot contradict each other: -1 gives the
    // stop state, and 0 or more gives the attack state.
    record().state = r.current < 0 ? PLAYER_STATE_STOP : PLAYER_STATE_ATTACK;
    record().currentAction = r.current;
    record().nextAction = r.next;
    record().attackCount = r.count;
    record().skill = r.skill;
    // Both counters start from a value other than 0. The tap check further down expects 0, and
    // would pass without any clearing if they began there.
    record().actionTime = 9;
    hunter->m_iActionFrame2 = 9;
    KindAccess::cancelOpen(w) = r.cancelOpen;
    KindAccess::cancelReserve(w) = r.cancelReserve;
    // Cleared for each row, because an earlier row that started a skill leaves it at 1 and the
    // check below must see only what this row did.
    hud.m_iWeaponPressPhase = 0;
    give(r.gesture);
    EXPECT_EQ(w->checkTouch(), r.code);
    EXPECT_EQ(record().currentAction, r.nowCurrent);
    EXPECT_EQ(record().nextAction, r.nowNext);
    EXPECT_EQ(record().attackCount, r.nowCount);
    EXPECT_EQ(record().armor, r.armor);
    EXPECT_EQ(static_cast<bool>(record().counter), r.counter);
    EXPECT_EQ(static_cast<bool>(record().huttobasiAttack), r.flying);
    EXPECT_EQ(static_cast<bool>(record().skill), r.nowSkill);
    if (r.animation >= 0) EXPECT_EQ(hunter->getActionIndex(), r.animation);
    // A changed current action means that the gesture started a swing at once. Queued and dropped
    // gestures keep the current action, so for them neither the state nor the action time is
    // checked here.
    if (r.nowCurrent != r.current) {
      EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
      EXPECT_EQ(w->getActionTime(), 0) << "a fresh swing";
    }
    if (r.code == A) {
      EXPECT_EQ(w->getCodeRecord()[0], A);
      // The parameter record holds the action that was picked, started or queued. A great sword
      // tap during 0 keeps current at 0 and queues 3, so 3 is expected. A dropped tap leaves -1
      // and is skipped. Rows that began with a next action, such as the hammer's 16, are skipped
      // too, since that number was there before the gesture.
      const int chosen = r.nowCurrent != r.current ? r.nowCurrent : r.nowNext;
      if (chosen >= 0 && r.next < 0) EXPECT_EQ(w->getParamRecord()[0], chosen) << "the action";
    }
    // The clearing belongs to the tap itself and not to the action it leads to. The sword's tap at
    // count 4 starts nothing and returns no code, yet both counters must still be 0. Taps in skill
    // mode are left out.
    const bool taps = r.gesture == TAP && (r.kind == SW || r.kind == TS) && !r.skill;
    if (taps) EXPECT_EQ(record().actionTime, 0) << "a tap clears the action frames";
    if (taps) EXPECT_EQ(hunter->m_iActionFrame2, 0) << "and the second action frames";
    // The button is marked only when this row turned the skill on. A lance row that begins in
    // skill mode expects 0, and so does the dual swords' button, although it turns the skill flag
    // on as well.
    const bool marked = r.nowSkill && !r.skill && r.kind != TS;
    EXPECT_EQ(hud.m_iWeaponPressPhase, marked ? 1 : 0) << "the HUD's weapon button";
    settle();
  }
}

TEST_F(KindGestures, ThePressAtCountThreeAndTheChargeKeepOut) {
  // The great sword charging takes no gesture; a computer hunter with two
  // fingers down goes on.
  Weapon* w = useKind(WEAPON_TYPE_CLAYMORE);
  record().state = PLAYER_STATE_ATTACK;
  record().currentAction = 8;
  // The flag is set by hand next to action 8, so that the refusal can be tested without playing a
  // whole press first.
  KindAccess::charging(w) = true;
  give(TAP);
  // checkTouch_attack() is called directly here and answers 0 or 1 for its own decision, where
  // checkTouch() returns one of the touch codes.
  EXPECT_EQ(w->checkTouch_attack(), 0) << "nothing while charging";
  settle();
  // The charge has to be over before the two-finger check. Otherwise that check would get its 0
  // from the charge and prove nothing about the fingers.
  KindAccess::charging(w) = false;
  record().state = PLAYER_STATE_STOP;
  record().currentAction = -1;
  give(TWO_TAPS);
  EXPECT_EQ(w->checkTouch_attack(), 0) << "two touches: a hunter of the screen stops here";
  // No frame passes and no finger changes between the two calls, so the computer flag alone turns
  // the answer from 0 to 1.
  record().cpu = true;
  EXPECT_EQ(w->checkTouch_attack(), 1) << "a computer hunter goes on (and always taps)";
  EXPECT_EQ(record().currentAction, 0);
  settle();
}

// ---- The hammer's charge ----

class HammerCharge : public KindGestures {
 protected:
  // The hammer charging in action 8, its level as given.
  Weapon* charging(int level) {
    Weapon* w = useKind(WEAPON_TYPE_HAMMER);
    // The charge and the two release swings, each long enough not to end.
    ByteDataControl*& script = KindAccess::kindScript(w);
    // The reference is bound to the weapon's own pointer, so the assignment below installs the new
    // table in the weapon. With a plain pointer copy the weapon would keep pointing at the table
    // deleted here. The swap comes before startAttack(), so the attack begins on the new script.
    delete script;
    script = scriptTable(
        "9000 8 0 0 0 0 0 0\n1001 10 0 0 0 0 0 0\n0 90 0 90 15 0 0 0\n"
        "9000 22 0 0 0 0 0 0\n1001 10 0 0 0 0 0 0\n0 90 0 90 16 0 0 0\n"
        "9000 23 0 0 0 0 0 0\n1001 10 0 0 0 0 0 0\n0 90 0 90 17 0 0 0\n"
        "9999 0 0 0 0 0 0 0\n");
    // The attack is started first and the charge flags and level are written after it, so that
    // whatever a start resets cannot wipe them out.
    w->startAttack(static_cast<ePlayerAction>(8));
    KindAccess::charging(w) = true;
    KindAccess::chargeHold(w) = true;
    KindAccess::level(w) = level;
    return w;
  }
};

TEST_F(HammerCharge, ReleasesWhenEveryFingerIsUpIntoTheSwingOfItsLevel) {
  // Level 1 is the odd one out: it releases into 23 and leaves the attack count at 0. Levels 0 and
  // 2 both release into 22 and leave it at 1.
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    Weapon* w = charging(level);
    // The first motion_attack() runs with a finger resting on the field and must change nothing.
    // This shows that the release waits for the fingers and does not come simply from the attack
    // being stepped.
    hold({{240, 160, 240, 160, 2, 0}});
    w->motion_attack();
    EXPECT_EQ(record().currentAction, 8) << "a finger is down";
    EXPECT_TRUE(w->isCharge());
    // The lifted finger needs a frame() to pass through the touch manager before motion_attack()
    // looks at the fingers again.
    end(240, 160, 0);
    frame();
    w->motion_attack();
    const int released = level == 1 ? 23 : 22;
    EXPECT_EQ(record().currentAction, released);
    EXPECT_EQ(record().attackCount, level == 1 ? 0 : 1);
    EXPECT_FALSE(w->isCharge());
    EXPECT_FALSE(w->isChargeHold());
    EXPECT_EQ(w->getLevel(), level) << "the level outlives the swing";
    EXPECT_EQ(w->getParamRecord()[0], Weapon::kChargeEndParam) << "the mark of the release";
    settle();
  }
}

// No finger is down at the first step and one is down at the second, the opposite of what a live
// release needs. Only the parameter record can therefore explain both results.
TEST_F(HammerCharge, InAReplayReleasesExactlyOnTheMarkedFrame) {
  Weapon* w = charging(1);
  hunter->m_bReplay = 1;
  w->getCodeRecord()[0] = Weapon::TOUCH_CODE_ATTACK;
  w->motion_attack();
  EXPECT_EQ(record().currentAction, 8) << "no mark: the charge holds, whatever the fingers";
  // The mark is combined with a smaller parameter, so playback has to recognise it inside a larger
  // number. A plain comparison with kChargeEndParam would miss this frame.
  w->getParamRecord()[0] = Weapon::kChargeEndParam + 3;  // the mark over a parameter
  hold({{240, 160, 240, 160, 2, 0}});
  w->motion_attack();
  EXPECT_EQ(record().currentAction, 23) << "the mark releases though a finger is down";
  EXPECT_EQ(w->getLevel(), 1);
  // A live release writes the bare mark into this slot. The added 3 must survive here, which shows
  // that playback reads the record without recording over it.
  EXPECT_EQ(w->getParamRecord()[0], Weapon::kChargeEndParam + 3) << "playback writes nothing";
  settle();
}

TEST_F(HammerCharge, RunningWhileChargingAndStoppingReleaseIt) {
  Weapon* w = charging(1);
  // Running ends the hold but not the charge: the level is still there for stop() to release by.
  w->run(90.0f);
  EXPECT_EQ(record().state, PLAYER_STATE_RUN) << "the hammer runs while charging";
  EXPECT_FALSE(w->isChargeHold());
  // A frame other than 0 is set on purpose. The 0 expected after stop() can then only come from
  // the release swing starting, not from a value left over.
  w->setAnimationFrame(5.0f);
  w->stop();
  EXPECT_EQ(record().currentAction, 23) << "stop() releases by the level";
  EXPECT_EQ(w->getLevel(), 1);
  EXPECT_EQ(w->getAnimationFrame(), 0.0f) << "the frame stays the swing's, not the charge start";
}

// ---- The great sword's charge ----

TEST_F(KindGestures, TheGreatSwordsHoldEndsByItselfAtItsTopLevel) {
  // Action 8 charges at frame 2 (the charge row) and holds the script.
  Weapon* w = useKind(WEAPON_TYPE_CLAYMORE);
  ByteDataControl*& script = KindAccess::kindScript(w);
  delete script;
  // The pose row of action 8 runs to 40, and the row under 1016 carries frame 2, where the charge
  // begins. The hold is therefore not on from the start, which the loop below has to allow for.
  script = scriptTable(
      "9000 8 0 0 0 0 0 0\n"
      "1001 10 0 0 0 0 0 0\n"
      "0 40 0 40 9 0 0 0\n"
      "1016 0 0 0 0 0 0 0\n"
      "2 0 0 0 0 0 0 0\n"
      "9999 0 0 0 0 0 0 0\n");
  hold({{240, 160, 240, 160, 8, 0}});
  EXPECT_EQ(w->checkTouch(), Weapon::TOUCH_CODE_ATTACK);
  // This stops the test at once if the press did not start the charge, since the loop below would
  // otherwise step some other action and count nothing useful.
  ASSERT_EQ(record().currentAction, 8);
  int heldFrames = 0;
  // The hold begins a few steps after the attack, so heldFrames == 0 keeps the loop going until it
  // has been seen once. After that the loop leaves as soon as the hold drops. The limit of 60 ends
  // the test even if the hold never starts or never stops.
  for (int k = 0; k < 60 && (w->isChargeHold() || heldFrames == 0); ++k) {
    w->motion();
    w->motion_attack();
    // Counted after motion_attack(), so the step in which the hold ends is not included.
    if (w->isChargeHold()) ++heldFrames;
    frame();  // the finger stays down
  }
  EXPECT_FALSE(w->isChargeHold()) << "the hold ended with the finger still down";
  EXPECT_EQ(w->getLevel(), 1) << "at the top level";
  // Only a lower bound: a hold that broke off early fails here, while one that never ended fails
  // the check of isChargeHold() above.
  EXPECT_GE(heldFrames, 29);
  settle();
}

// ---- The lance kinds' guard ----

TEST_F(KindGestures, TheLanceGuardsWithAFingerOnTheWeaponAreaAndStrikesPerNewFinger) {
  // Both kinds go through the same steps and differ only in the number of the guard attack, 7 for
  // the lance and 6 for the gunlance.
  for (eWeaponType kind : {WEAPON_TYPE_LANCE, WEAPON_TYPE_GUNLANCE}) {
    SCOPED_TRACE(kKindNames[kind]);
    const int guardAttack = kind == WEAPON_TYPE_LANCE ? 7 : 6;
    Weapon* w = useKind(kind);
    // One finger resting on the weapon button, one on the field: two down.
    hold({{40, 280, 40, 280, 2, 0}, {240, 160, 240, 160, 2, 1}});
    EXPECT_EQ(w->checkTouch(), Weapon::TOUCH_CODE_GUARD);
    EXPECT_EQ(record().state, PLAYER_STATE_GUARD);
    EXPECT_EQ(hunter->getActionIndex(), 8);
    // A new finger while the guard is still rising does not strike.
    begin(300, 100, 2);
    frame();
    frame();
    EXPECT_EQ(w->checkTouch(), Weapon::TOUCH_CODE_GUARD);
    EXPECT_EQ(record().state, PLAYER_STATE_GUARD);
    // Raised: every finger put down in this frame strikes once.
    KindAccess::guardRaised(w) = true;
    // A fourth finger with its own number is needed. Fingers 0 to 2 have been down since earlier
    // frames and do not count as new, so they cannot cause the strike.
    begin(320, 120, 3);
    frame();
    frame();
    EXPECT_EQ(w->checkTouch(), Weapon::TOUCH_CODE_GUARD);
    EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
    EXPECT_EQ(record().currentAction, guardAttack);
    EXPECT_EQ(record().nextAction, w->getActionNumber_guard()) << "the guard comes back";
    // The 1 in the parameter record marks a guard attack under the guard code. checkReplay_guard()
    // strikes from this same value in the replay test further down.
    EXPECT_EQ(w->getParamRecord()[0], 1);
    EXPECT_EQ(w->getCodeRecord()[0], Weapon::TOUCH_CODE_GUARD);
    EXPECT_FALSE(w->checkCondition_guard()) << "no guard during the guard attack";
    EXPECT_EQ(w->checkCondition_autoGuard(), 1) << "but it blocks by itself";
    EXPECT_EQ(w->checkAutoGuard(), 0) << "and for free";
    // Four fingers are down and settle() would lift only finger 0, so each one is ended here. The
    // 25 frames clear the trails before the second kind begins with an empty screen.
    for (int id = 0; id < 4; ++id) end(100, 100, id);
    for (int k = 0; k < 25; ++k) frame();
  }
}

TEST_F(KindGestures, OneFingerHoldsTheGuardButNotJustAfterAnAutoGuardFromRunning) {
  Weapon* w = useKind(WEAPON_TYPE_LANCE);
  hold({{240, 160, 240, 160, 2, 0}});
  EXPECT_EQ(w->checkTouch_guard(), 0) << "one finger raises nothing";
  // The finger has not moved since the check above; only the state differs. Raising the guard
  // takes more than one finger, while keeping it up takes just one.
  record().state = PLAYER_STATE_GUARD;
  EXPECT_EQ(w->checkTouch_guard(), 1) << "one finger holds a guard";
  hunter->m_bAutoGuardFromRun = 1;
  record().actionTime = 4;
  // This call changes what it reads: it refuses the guard and clears the flag. The same question
  // asked again with the same finger and action time gets 1, so calling it twice in one frame
  // would lose the refusal.
  EXPECT_EQ(w->checkTouch_guard(), 0) << "the owner's first frames after an auto guard";
  EXPECT_EQ(hunter->m_bAutoGuardFromRun, 0) << "cleared on that frame";
  EXPECT_EQ(w->checkTouch_guard(), 1);
  settle();
  EXPECT_EQ(w->checkTouch_guard(), 0) << "no finger";
}

TEST_F(KindGestures, TheLanceKindsGuardPermissionAndAutoGuardByState) {
  struct Row {
    eWeaponType kind;
    int state, action, skillPoints;
    bool guard;
    // The two answers are separate. Running with 0 skill points gives condition 0 but auto guard
    // 1, and the guard attack with 0 points gives condition 1 and auto guard 0. One cannot be
    // worked out from the other.
    int autoCondition, autoGuard;
    const char* why;
  };
  // clang-format off
  const Row rows[] = {
      {WEAPON_TYPE_LANCE, PLAYER_STATE_STOP, -1, 2,    true,  1, 1, "standing"},
      {WEAPON_TYPE_LANCE, PLAYER_STATE_RUN, -1, 0,     true,  0, 1, "running without skill points"},
      {WEAPON_TYPE_LANCE, PLAYER_STATE_GUARD, -1, 2,   true,  0, 0, "guarding: no auto guard"},
      {WEAPON_TYPE_LANCE, PLAYER_STATE_ATTACK, 2, 2,   true,  1, 1, "a combo thrust"},
      {WEAPON_TYPE_LANCE, PLAYER_STATE_ATTACK, 3, 2,   false, 0, 1, "a blocked action"},
      {WEAPON_TYPE_LANCE, PLAYER_STATE_ATTACK, 7, 0,   false, 1, 0, "the guard attack blocks always"},
      {WEAPON_TYPE_LANCE, PLAYER_STATE_DAMAGE, -1, 2,  false, 0, 0, "hurt"},
      {WEAPON_TYPE_GUNLANCE, PLAYER_STATE_ATTACK, 7, 2, true, 1, 1, "7 is not the gunlance's"},
      {WEAPON_TYPE_GUNLANCE, PLAYER_STATE_ATTACK, 6, 0, false, 1, 0, "its guard attack is 6"},
      {WEAPON_TYPE_GUNLANCE, PLAYER_STATE_ATTACK, 5, 2, false, 0, 1, "the skill is blocked"},
  };
  // clang-format on
  for (const Row& r : rows) {
    // No gesture is given in these rows, so nothing has to be settled between them; state, action
    // and skill points are the whole input.
    SCOPED_TRACE(r.why);
    Weapon* w = useKind(r.kind);
    record().state = r.state;
    record().currentAction = r.action;
    record().skillPoint = r.skillPoints;
    EXPECT_EQ(w->checkCondition_guard(), r.guard);
    EXPECT_EQ(w->checkCondition_autoGuard(), r.autoCondition);
    EXPECT_EQ(w->checkAutoGuard(), r.autoGuard);
  }
}

TEST_F(KindGestures, TheGuardAttackReplaysFromItsRecord) {
  Weapon* w = useKind(WEAPON_TYPE_GUNLANCE);
  hunter->m_bReplay = 1;
  w->checkReplay_guard();
  EXPECT_EQ(record().state, PLAYER_STATE_GUARD) << "not guarding: the guard rises";
  // The first call already raised the guard, so this one meets a guarding hunter with no mark in
  // the record and must not strike.
  w->checkReplay_guard();
  EXPECT_EQ(record().state, PLAYER_STATE_GUARD) << "guarding without the mark: nothing";
  // The same mark that the live guard attack records. The test does not set guardRaised here,
  // unlike the live one: the record decides when to strike.
  w->getParamRecord()[0] = 1;
  w->checkReplay_guard();
  EXPECT_EQ(record().currentAction, 6);
}

// ---- The bow's arrows ----

// The visible effects of the pool that fly forward (the arrows).
std::vector<Effect*> arrowsOf(EffectManager& pool) {
  std::vector<Effect*> out;
  // The result is in the order of the pool's slots, not in the order of firing, so the first entry
  // is a known arrow only while there is just one. The pointers still belong to the pool.
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    Effect* e = pool.getEffect(i);
    if (e != nullptr && e->isVisible() && e->m_bForward != 0) out.push_back(e);
  }
  return out;
}

TEST_F(KindGestures, TheBowsArrowRowsFireOnIntegerCrossingsIntoThePool) {
  Bow* bow = static_cast<Bow*>(useKind(WEAPON_TYPE_BOW));
  bow->setPower2(7);
  bow->setSharpness(70);  // rank 4
  bow->setElement2(Weapon::ELEMENT2_ICE);
  hunter->setPosition(10.0f, 0.0f, 20.0f);
  bow->startAttack(static_cast<ePlayerAction>(1));
  EXPECT_TRUE(bow->isDrawArrow()) << "a draw nocks the arrow";
  hunter->setMovementRotate(30.0f);
  // Set after startAttack(), so that a start cannot have cleared it already. The check below then
  // proves that firing the arrow ended the running attack.
  hunter->setRunAttack(true);
  MotionScriptParam rows[3];
  // start, speed, heading, jump and gravity (tenths), power, through
  motion.setArrowParam(&rows[0], 2.5f, 6.0f, 10.0f, 5.0f, -2.0f, 80.0f, 0);
  motion.setArrowParam(&rows[1], 3.0f, 4.0f, -10.0f, 5.0f, -2.0f, 60.0f, 1);
  motion.setArrowParam(&rows[2], 3.7f, 4.0f, 0.0f, 5.0f, -2.0f, 60.0f, 0);

  // Frames are compared as whole numbers. The step from 1.8 to 2.2 passes 2, and the row at 2.5
  // counts as 2, so it fires although the animation has not reached 2.5. The rows at 3.0 and 3.7
  // count as 3 and wait.
  bow->setPrevAnimationFrame(1.8f);
  bow->setAnimationFrame(2.2f);
  bow->scriptArrow(rows, 3);
  std::vector<Effect*> arrows = arrowsOf(effects);
  ASSERT_EQ(arrows.size(), 1u) << "2.5 fires in the step that passes 2";
  Effect* a = arrows[0];
  EXPECT_EQ(a->getPositionX(), 10.0f);
  // The hunter stands at height 0, so the arrow starts 9.5 above the feet, with x and z taken over
  // unchanged.
  EXPECT_EQ(a->getPositionY(), 9.5f);
  EXPECT_EQ(a->getPositionZ(), 20.0f);
  EXPECT_EQ(a->m_fForwardSpeed, 6.0f);
  EXPECT_EQ(a->m_fHeading, 40.0f) << "the hunter's rotation plus the row's";
  EXPECT_EQ(a->m_fJumpSpeed, 0.5f);
  EXPECT_EQ(a->m_fJumpGravity, -0.2f);
  EXPECT_EQ(a->m_bRemoveOnLanding, 1);
  EXPECT_EQ(a->m_monster, &monster);
  EXPECT_EQ(a->m_bHitMonster, 1);
  EXPECT_EQ(a->m_iHitSphere, 0);
  EXPECT_EQ(a->m_fPower2, 80.0f);
  EXPECT_EQ(a->m_eElement, Weapon::ELEMENT2_ICE);
  EXPECT_EQ(a->m_iElementPower, 7);
  EXPECT_EQ(a->m_iAreaTime[0], 3);
  EXPECT_EQ(a->m_iAreaTime[1], 6);
  EXPECT_EQ(a->m_iAreaTime[2], 9);
  EXPECT_EQ(a->m_player, hunter.get());
  EXPECT_EQ(a->m_fCriticalRate, 20.0f) << "the hunter's 5 times sharpness rank 4";
  EXPECT_EQ(a->m_iDeleteTime, 50);
  EXPECT_FALSE(a->isThrough());
  EXPECT_EQ(a->getAnimationSpeed(), 0.2f);
  EXPECT_FALSE(record().runAttack);
  EXPECT_FALSE(bow->isDrawArrow()) << "the nocked arrow has left the hand";

  // The step from 2.2 to 3.1 passes 3, so both remaining rows fire together. The first arrow is
  // still in the pool, which makes three and not two.
  bow->setPrevAnimationFrame(2.2f);
  bow->setAnimationFrame(3.1f);
  bow->scriptArrow(rows, 3);
  arrows = arrowsOf(effects);
  ASSERT_EQ(arrows.size(), 3u) << "3.0 and 3.7 share the integer 3: one step";
  // The arrows are counted instead of picked by index, because their slots say nothing about which
  // row fired them.
  int through = 0;
  for (Effect* e : arrows) through += e->isThrough() ? 1 : 0;
  EXPECT_EQ(through, 1) << "the row with integer 1 above 0 passes through";

  // The row at 3.7 lies between 3.1 and 3.9, but both frames have the whole part 3. If the raw
  // values were compared, this arrow would be fired a second time.
  bow->setPrevAnimationFrame(3.1f);
  bow->setAnimationFrame(3.9f);
  bow->scriptArrow(rows, 3);
  EXPECT_EQ(arrowsOf(effects).size(), 3u) << "nothing crossed";
}

TEST_F(KindGestures, AFullPoolFiresNoArrowAndTouchesNothing) {
  Bow* bow = static_cast<Bow*>(useKind(WEAPON_TYPE_BOW));
  Vector3D at{0, 0, 0};
  // Effects are created until the pool returns null, so every slot is taken. The loops below can
  // then use getEffect(i) without a null check.
  while (effects.createEffect(&at, 1, -1, 0) != nullptr) {
  }
  float powers[EffectManager::kEffectCount];
  for (int i = 0; i < EffectManager::kEffectCount; ++i) powers[i] = effects.getEffect(i)->m_fPower2;
  bow->startAttack(static_cast<ePlayerAction>(1));
  Vector3D start{1, 2, 3};
  // First the shot is called directly, then through a script row. Both paths must cope with
  // getting no effect from the pool.
  EXPECT_EQ(bow->shootArrow(&start, 5.0f, 0.0f, 1.0f, -1.0f, 99.0f), nullptr);
  EXPECT_TRUE(bow->isDrawArrow()) << "no arrow left the hand";
  MotionScriptParam row;
  // The row asks for power 99 and for passing through. An arrow written over an effect already in
  // use would show up as a changed power or a through flag in the loop below.
  motion.setArrowParam(&row, 1.0f, 6.0f, 0.0f, 5.0f, -2.0f, 99.0f, 1);
  bow->setPrevAnimationFrame(0.0f);
  bow->setAnimationFrame(1.0f);
  bow->scriptArrow(&row, 1);
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    EXPECT_EQ(effects.getEffect(i)->m_fPower2, powers[i]) << i;
    EXPECT_FALSE(effects.getEffect(i)->isThrough()) << i;
  }
}

TEST_F(KindGestures, TheBowsShotsFireAtTheirLevels) {
  struct Row {
    int action, level, shotLevel;
    bool skill;
    const char* why;
  };
  const Row rows[] = {{3, 1, 1, false, "a plain shot at the charge's level"},
                      {5, 0, 3, true, "the skill shot at level 3"},
                      {6, 0, 3, false, "shot 6 at level 3"},
                      {7, 1, 3, false, "shot 7 at level 3"},
                      {4, 1, 0, false, "a draw swings: the level goes"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    Weapon* w = useKind(WEAPON_TYPE_BOW);
    // A queued action is left in place so that the -1 expected afterwards shows that starting an
    // attack empties the queue.
    record().nextAction = 3;
    // The level is written before startAttack() because the start uses it or replaces it. Action 3
    // keeps the 1, draw 4 drops it to 0, and actions 5 to 7 set 3 whatever it was.
    KindAccess::level(w) = r.level;
    w->startAttack(static_cast<ePlayerAction>(r.action));
    EXPECT_EQ(w->getLevel(), r.shotLevel);
    EXPECT_EQ(static_cast<bool>(record().skill), r.skill);
    EXPECT_EQ(record().currentAction, r.action);
    EXPECT_EQ(record().nextAction, -1);
    EXPECT_EQ(record().attackCount, 1);
    EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);
  }
}

TEST_F(KindGestures, ABowHuntReplaysItsAttacks) {
  Weapon* w = useKind(WEAPON_TYPE_BOW);
  hunter->m_bReplay = 1;
  w->getParamRecord()[0] = 4;
  w->checkReplay_attack();
  EXPECT_EQ(record().currentAction, 4) << "idle: the recorded draw starts";
  // The record still holds 4, as it does when a recorded value stays in place. The current action
  // is not queued behind itself, so the draw is not repeated.
  w->checkReplay_attack();
  EXPECT_EQ(record().nextAction, -1) << "the current action again: nothing";
  // A different action, so the check for the current one no longer stops it. Now only the closed
  // reserve can be the reason that nothing is queued.
  w->getParamRecord()[0] = 0;
  w->checkReplay_attack();
  EXPECT_EQ(record().nextAction, -1) << "cancel reserve closed: dropped";
  KindAccess::cancelReserve(w) = true;
  w->checkReplay_attack();
  EXPECT_EQ(record().nextAction, 0) << "queued while cancel reserve is open";
}

}  // namespace

namespace {

// ---- The frame of an attack ----

TEST_F(KindGestures, OnlyTheGreatSwordHammerAndLanceStepTheirScriptDuringHitStop) {
  struct Row {
    eWeaponType kind;
    bool stepsInHitStop;
  };
  const Row rows[] = {{WEAPON_TYPE_CLAYMORE, true},  {WEAPON_TYPE_HAMMER, true},
                      {WEAPON_TYPE_LANCE, true},     {WEAPON_TYPE_SWORD, false},
                      {WEAPON_TYPE_TWOSWORD, false}, {WEAPON_TYPE_GUNLANCE, false},
                      {WEAPON_TYPE_BOW, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(kKindNames[r.kind]);
    Weapon* w = useKind(r.kind);
    // Action 1's pose ended long ago: a script step ends the attack.
    ByteDataControl*& script = KindAccess::kindScript(w);
    delete script;
    script = scriptTable(
        "9000 1 0 0 0 0 0 0\n1001 10 0 0 0 0 0 0\n0 2 0 20 5 0 0 0\n9999 0 0 0 0 0 0 0\n");
    w->startAttack(static_cast<ePlayerAction>(1));
    // The pose of action 1 ends at 2 and the frame is put at 10, so a single script step is enough
    // to end the attack. The state then tells whether that step ran.
    w->setAnimationFrame(10.0f);
    w->setActionTime(6);
    KindAccess::hitStop(w) = true;
    // With 2 left, the first motion_attack() counts down to 1 and the weapon is still in hit stop.
    // The second uses up the last one and carries on as a normal frame, taking the action time
    // from 6 to 7.
    KindAccess::hitStopTime(w) = 2;
    w->motion_attack();
    EXPECT_EQ(KindAccess::hitStopTime(w), 1);
    EXPECT_TRUE(w->isHitStop());
    EXPECT_EQ(w->getActionTime(), 6) << "the action time stands still in hit stop";
    EXPECT_EQ(record().state, r.stepsInHitStop ? PLAYER_STATE_STOP : PLAYER_STATE_ATTACK)
        << "the script's step ends the attack only where it runs";
    if (r.kind == WEAPON_TYPE_BOW) EXPECT_TRUE(record().releaseAttack);
    // The great sword, hammer and lance have already ended their attack in the first call, so only
    // the other kinds still have something to show in a second one.
    if (!r.stepsInHitStop) {
      w->motion_attack();
      EXPECT_FALSE(w->isHitStop()) << "the hit stop ran out";
      EXPECT_EQ(w->getActionTime(), 7) << "and the frames count again";
      EXPECT_EQ(record().state, PLAYER_STATE_STOP) << "the step runs again";
    }
  }
}

TEST_F(KindGestures, TheGunlanceGoesBackToItsTableOutsideTheAttack) {
  Weapon* w = useKind(WEAPON_TYPE_GUNLANCE);
  hunter->setActionTableNumber(KindAccess::actionTable2(w));  // left by the fall
  // The state decides whether the table is put back. The same call keeps the second table while
  // attacking and restores the first one once the hunter is hurt.
  record().state = PLAYER_STATE_ATTACK;
  w->motion();
  EXPECT_EQ(hunter->m_iActionTableNumber, KindAccess::actionTable2(w)) << "attacking: kept";
  record().state = PLAYER_STATE_DAMAGE;
  record().skill = true;
  w->motion();
  EXPECT_EQ(hunter->m_iActionTableNumber, KindAccess::actionTable1(w));
  EXPECT_FALSE(record().skill) << "and the skill ends";
}

TEST_F(KindGestures, TheUncalledAttackOperationsStartOrQueue) {
  struct Row {
    eWeaponType kind;
    int current, next;
    bool cancel;
    int action, nowCurrent, nowNext;
    const char* why;
  };
  // clang-format off
  const Row rows[] = {
      {WEAPON_TYPE_SWORD, -1, -1, false, 1, 1, -1, "idle: at once"},
      {WEAPON_TYPE_SWORD, 0, -1, false, 1, 0, 1, "attacking, cancel closed: queued"},
      {WEAPON_TYPE_SWORD, 0, -1, true, 1, 1, -1, "cancel open: at once"},
      {WEAPON_TYPE_SWORD, 1, -1, true, 1, 1, -1, "the current action: nothing"},
      {WEAPON_TYPE_SWORD, -1, 16, false, 1, -1, 16, "next action 16: nothing"},
      {WEAPON_TYPE_HAMMER, -1, -1, false, 2, 2, -1, "idle: at once"},
      {WEAPON_TYPE_HAMMER, 0, -1, false, 0, 0, 0, "attacking: queued, even the current one"},
      {WEAPON_TYPE_BOW, -1, -1, false, 0, 0, -1, "idle: a shot"},
      {WEAPON_TYPE_BOW, 0, -1, false, 2, 0, 2, "attacking, cancel closed: queued"},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(kKindNames[r.kind]) + ": " + r.why);
    Weapon* w = useKind(r.kind);
    // What separates an idle row from an attacking one here is the current action, -1 or not; the
    // rows do not write the state themselves.
    record().currentAction = r.current;
    record().nextAction = r.next;
    // The sword's and bow's cancel window: animation and time.
    hunter->setActionIndex(r.kind == WEAPON_TYPE_BOW ? 15 : 4);
    w->setActionTime(r.cancel ? 40 : 0);
    w->attack(static_cast<ePlayerAction>(r.action));
    EXPECT_EQ(record().currentAction, r.nowCurrent);
    EXPECT_EQ(record().nextAction, r.nowNext);
  }
}

}  // namespace
