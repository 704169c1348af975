// The weapon's touch side against the real touch manager and its trails,
// touches entering through the host's entries on a 480 x 320 display
// (display type 0): the recognisers with their thresholds, the two-finger
// escape and guard, the run by drag, the item and weapon buttons, and the
// one decision of a frame with its code in the record.
//
// Timing: a finger that reports touching for n loops and is then lifted
// leaves a trail of n points whose touch frame is n + 1 in the loop where it
// is released (release frame 0); a finger still down after n loops of
// logging has a trail of touch frame n.
#include <gtest/gtest.h>

#include "engine/input/TouchManager.h"
#include "hunt/Effect.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/weapons/WeaponTestEnvironment.h"

namespace {

using weapontest::Lines;
using weapontest::WeaponTest;

// Drives the weapon's touch recognisers with finger paths and checks each answer beside what it
// wrote into the hunter's record. A test lays or lifts fingers with hold, lift, stroke or press,
// then asks a recogniser about the trails as they stand. Trails age only when frame() runs, so the
// place of each frame() call is part of what is tested, and extra calls between table rows make
// old trails too old to match. The earlier tests take recognisers singly, while later ones go
// mostly through checkTouch, which settles on one decision and leaves its code and parameter in
// slot 0 of two records. A recogniser can change the hunter's state, so tests set the state again
// wherever the next answer depends on it.
class WeaponTouch : public WeaponTest {};

// ---- The tap ----

TEST_F(WeaponTouch, ATapIsShortStillAndOffTheHud) {
  struct Case {
    int x0, y0, x1, y1, points;
    int expected;
    const char* what;
  };
  // The rows sit on both sides of each limit. stroke lifts the finger, which adds one to the touch
  // frame: 8 points give 9 and still tap, 9 points give 10 and do not. Movement must stay under 16
  // pixels, so 215 - 200 = 15 passes and 216 - 200 = 16 fails.
  const Case cases[] = {
      {240, 160, 240, 160, 8, 1, "down nine frames"},
      {240, 160, 240, 160, 9, 0, "down ten frames is no tap"},
      {200, 160, 215, 160, 3, 1, "moved 15"},
      {200, 160, 216, 160, 3, 0, "moved exactly 16 is no tap"},
      {400, 290, 400, 290, 2, 0, "ends on the item buttons"},
      {50, 20, 50, 20, 2, 0, "ends on the menu button"},
      {80, 240, 80, 240, 2, 0, "ends on the weapon button's corner (edges count)"},
      {81, 240, 81, 240, 2, 1, "just beside the weapon button"},
  };
  for (const Case& c : cases) {
    stroke(c.x0, c.y0, c.x1, c.y1, c.points);
    EXPECT_EQ(weapon->checkTouch_attack_once(), c.expected) << c.what;
    // One loop takes the trail from release frame 0 to 1, which is enough to end the tap. This
    // keeps one touch from starting two attacks, and it also leaves no live tap for the next row.
    frame();
    EXPECT_EQ(weapon->checkTouch_attack_once(), 0) << c.what << ": only in the loop of the release";
  }
}

TEST_F(WeaponTouch, AComputerHunterAlwaysTapsAndNeverFlicks) {
  record().cpu = true;
  // No finger has touched the display yet, so this answer comes from the cpu flag alone.
  EXPECT_EQ(weapon->checkTouch_attack_once(), 1);
  // A stroke of 100 pixels with touch frame 4 is within the length and time of a flick, so the 0
  // that follows comes from the cpu flag and not from a poor gesture.
  stroke(100, 160, 200, 160, 3);
  EXPECT_EQ(weapon->checkTouch_attack_slide(), 0);
}

// ---- The press ----

TEST_F(WeaponTouch, APressIsHeldMoreThanSixFramesNearWhereItBegan) {
  struct Case {
    int x0, y0, x1, y1, points;
    int expected;
    const char* what;
  };
  // hold leaves the finger down, so the touch frame equals the number of points, without the extra
  // one that a lift adds: 7 is the first value above six. The distance must stay under 10, so 249
  // - 240 = 9 passes and 250 - 240 = 10 fails.
  const Case cases[] = {
      {240, 160, 240, 160, 7, 1, "seven frames down"},
      {240, 160, 240, 160, 6, 0, "six frames is not enough"},
      {240, 160, 249, 160, 7, 1, "the latest point 9 from the start"},
      {240, 160, 250, 160, 7, 0, "the latest point 10 away: the finger has moved off"},
      {400, 290, 400, 290, 7, 0, "on the item buttons"},
  };
  for (const Case& c : cases) {
    hold({{c.x0, c.y0, c.x1, c.y1, c.points, 0}});
    EXPECT_EQ(weapon->checkTouch_attack_press(), c.expected) << c.what;
    // The finger has to be lifted before the next row puts it down again. The first loop handles
    // the release of the point and the second releases its trail, so no held trail is left over.
    end(c.x1, c.y1);
    frame();
    frame();
  }
}

// ---- Flicks and long swipes ----

TEST_F(WeaponTouch, FlicksAndLongSwipesByMaskSkillAndTheKindsFlickSkill) {
  // The answers are 0 for nothing, 1 for a horizontal skill gesture, 2 for a vertical one and 3
  // for a plain flick. In the mask, 1 allows vertical gestures and 2 horizontal ones, so mask 1
  // turns a horizontal flick down and mask 3 allows both.
  struct Case {
    bool held;  // a long swipe with the finger still down, else a flick
    int x0, y0, x1, y1, points;
    int mask, skillPoints;
    bool flickSkill;
    int expected;
    const char* what;
  };
  // A flick must be longer than 20 pixels, so 121 - 100 = 21 passes, and its touch frame may be 6
  // but not 7. The flick skill matters only to horizontal gestures: a vertical one answers 2
  // without it. A flick that lacks the means for a skill falls back to 3, but a long swipe has no
  // plain form and answers 0.
  const Case cases[] = {
      {false, 100, 160, 121, 160, 3, 3, 6, false, 3, "a horizontal flick without flick skill"},
      {false, 100, 160, 121, 160, 3, 3, 6, true, 1, "a horizontal skill flick"},
      {false, 100, 160, 121, 160, 3, 3, 0, true, 3, "no skill points: a plain flick"},
      {false, 100, 160, 121, 160, 3, 1, 6, true, 0, "the horizontal bit cleared"},
      {false, 100, 160, 120, 160, 3, 3, 6, true, 0, "20 is too short"},
      {false, 240, 100, 240, 121, 3, 3, 6, false, 2, "a vertical skill flick"},
      {false, 240, 100, 240, 121, 3, 3, 0, false, 3, "vertical, no skill points"},
      {false, 240, 100, 240, 121, 3, 2, 6, false, 0, "the vertical bit cleared"},
      {false, 100, 100, 130, 130, 3, 3, 6, true, 1, "dx equal to dy counts as horizontal"},
      {false, 100, 100, 125, 130, 3, 3, 6, true, 2, "dy above dx is vertical"},
      {false, 100, 160, 140, 160, 5, 3, 6, true, 1, "five points, six frames down"},
      {false, 100, 160, 140, 160, 6, 3, 6, true, 0, "seven frames down is no flick"},
      {false, 200, 200, 360, 290, 3, 3, 6, true, 0, "ends on the item buttons"},
      {true, 60, 160, 370, 160, 5, 3, 6, true, 1, "a horizontal long swipe, flick skill"},
      {true, 60, 160, 370, 160, 5, 3, 6, false, 0, "a horizontal long swipe without it"},
      {true, 60, 160, 360, 160, 5, 3, 6, true, 0, "300 is too short"},
      {true, 240, 40, 240, 260, 5, 3, 6, false, 2, "a vertical long swipe"},
      {true, 240, 40, 240, 260, 5, 3, 0, false, 0, "a long swipe needs skill points"},
      {true, 240, 40, 240, 260, 20, 3, 6, false, 0, "down 20 frames is too long"},
  };
  for (const Case& c : cases) {
    // Mask, skill points and flick skill are all set again for each row, because the same hunter
    // and weapon serve the whole table and would otherwise keep the previous row's values.
    record().gestureMask = c.mask;
    record().skillPoint = c.skillPoints;
    weapon->setFlickSkill(c.flickSkill);
    if (c.held) {
      hold({{c.x0, c.y0, c.x1, c.y1, c.points, 0}});
      // The long swipe is judged while the finger is down, so the question must come before end().
      // The flick branch below asks only after stroke has lifted the finger.
      EXPECT_EQ(weapon->checkTouch_attack_slide(), c.expected) << c.what;
      end(c.x1, c.y1);
      frame();
      frame();
    } else {
      stroke(c.x0, c.y0, c.x1, c.y1, c.points);
      EXPECT_EQ(weapon->checkTouch_attack_slide(), c.expected) << c.what;
    }
    for (int k = 0; k < 3; ++k) frame();
  }
}

// ---- Escape ----

TEST_F(WeaponTouch, TwoFingersSwipingTheSameWayOrOneSwipingBesideAStillOneEscape) {
  // The 16 pixels that rule out a tap are enough for a swipe: 116 - 100 = 16 counts and 115 - 100
  // = 15 does not. The direction field means something only in rows that expect an escape.
  struct Case {
    std::vector<Finger> fingers;
    int expected;
    int direction;
    const char* what;
  };
  // Right and down are direction 1 (from 180 degrees), left and up 0.
  const Case cases[] = {
      {{{100, 100, 140, 100, 3, 0}, {100, 200, 140, 200, 3, 1}}, 1, 1, "two swipes right"},
      {{{300, 100, 260, 100, 3, 0}, {300, 200, 260, 200, 3, 1}}, 1, 0, "two swipes left"},
      {{{200, 100, 200, 60, 3, 0}, {300, 100, 300, 60, 3, 1}}, 1, 0, "two swipes up"},
      {{{200, 60, 200, 100, 3, 0}, {300, 60, 300, 100, 3, 1}}, 1, 1, "two swipes down"},
      {{{100, 100, 140, 100, 3, 0}, {300, 200, 300, 200, 3, 1}},
       1,
       1,
       "a swipe and a still finger"},
      {{{100, 100, 140, 100, 3, 0}, {300, 200, 260, 200, 3, 1}}, 0, 0, "opposite swipes"},
      {{{100, 100, 115, 100, 3, 0}, {300, 200, 300, 200, 3, 1}}, 0, 0, "a swipe of 15 is none"},
      {{{100, 100, 116, 100, 3, 0}, {300, 200, 300, 200, 3, 1}}, 1, 1, "a swipe of 16"},
      {{{100, 100, 140, 100, 3, 0}}, 0, 0, "one swipe alone"},
  };
  for (const Case& c : cases) {
    // A recognised escape leaves the hunter in the escape state, so each row starts again from
    // standing.
    record().state = PLAYER_STATE_STOP;
    // No direction has the value -1, so a match further down proves that this row wrote it.
    // Without the reset, two neighbouring rows with the same direction could pass on the older
    // value.
    record().escapeDirection = -1;
    huntlog::clear();
    lift(c.fingers);
    EXPECT_EQ(weapon->checkTouch_escape(), c.expected) << c.what;
    if (c.expected == 1) {
      EXPECT_EQ(record().escapeDirection, c.direction) << c.what;
      // The direction is kept twice, in the hunter's record and as the decision's parameter, and
      // the two must agree.
      EXPECT_EQ(weapon->getParamRecord()[0], c.direction) << c.what;
      EXPECT_EQ(record().state, PLAYER_STATE_ESCAPE) << c.what;
    }
    // A lifted trail still counts for an escape at release frame 1. Three loops take it from 0 to
    // 3, so a finger from this row cannot pair with one from the next.
    for (int k = 0; k < 3; ++k) frame();
  }
}

TEST_F(WeaponTouch, HeldFingersCountOnlyWhenNoLiftedOneDid) {
  // Two fingers down more than three frames, swiping left.
  hold({{300, 100, 260, 100, 4, 0}, {300, 200, 260, 200, 4, 1}});
  EXPECT_EQ(weapon->checkTouch_escape(), 1);
  EXPECT_EQ(record().escapeDirection, 0);
  end(260, 100, 0);
  end(260, 200, 1);
  // The lifted trails must grow too old to count before the second pair goes down. Otherwise the 0
  // expected below could turn into an escape made by the first pair.
  for (int k = 0; k < 6; ++k) frame();
  // Held three frames is not enough.
  hold({{300, 100, 260, 100, 3, 2}, {300, 200, 260, 200, 3, 3}});
  EXPECT_EQ(weapon->checkTouch_escape(), 0);
}

TEST_F(WeaponTouch, ATrailLiftedTwoLoopsAgoNoLongerCounts) {
  lift({{100, 100, 140, 100, 3, 0}, {100, 200, 140, 200, 3, 1}});
  // lift ends with the trails at release frame 0. This loop makes it 1, the last value that
  // counts, and the next makes it 2.
  frame();
  EXPECT_EQ(weapon->checkTouch_escape(), 1) << "release frame 1 still counts";
  frame();
  // The first check started an escape, so the hunter is put back to standing. The 0 that follows
  // then comes from the age of the trails and not from an escape already under way.
  record().state = PLAYER_STATE_STOP;
  EXPECT_EQ(weapon->checkTouch_escape(), 0) << "release frame 2";
}

TEST_F(WeaponTouch, AnAttackWaitsForItsEscapeWindowUnlessTheRequestIsSet) {
  // Three results are kept apart: the gesture is recognised in every row, requested tells whether
  // the weapon noted the wish to escape, and escapes tells whether the roll began at once. With
  // skill set, the request is noted but no roll begins.
  struct Case {
    int state, attackType;
    bool skill, counterChance, onlyInWindows;
    bool requested, escapes;
    const char* what;
  };
  const Case cases[] = {
      {PLAYER_STATE_STOP, -1, false, false, false, true, true, "standing"},
      {PLAYER_STATE_ATTACK, 0, false, false, false, true, true, "a plain attack asks at once"},
      {PLAYER_STATE_ATTACK, 1, false, false, false, false, false, "a skill attack waits"},
      {PLAYER_STATE_ATTACK, 0, false, false, true, false, false, "a kind that escapes in windows"},
      {PLAYER_STATE_STOP, -1, true, false, false, true, false, "not in skill mode"},
      {PLAYER_STATE_STOP, -1, false, true, false, true, true,
       "the counter chance rolls (into the escape attack)"},
  };
  for (const Case& c : cases) {
    record().state = c.state;
    record().attackType = c.attackType;
    record().skill = c.skill;
    record().counterChance = c.counterChance;
    weapon->setEscapeOnlyInWindows(c.onlyInWindows);
    // The weapon keeps its request from one row to the next, so it is cleared here. Otherwise the
    // rows that expect no request would see the one left by an earlier row.
    weapon->setEscapeRequested(false);
    lift({{100, 100, 140, 100, 3, 0}, {100, 200, 140, 200, 3, 1}});
    // The answer is 1 even where no roll starts, so a caller cannot take it as proof that the
    // hunter is escaping.
    EXPECT_EQ(weapon->checkTouch_escape(), 1) << c.what;
    EXPECT_EQ(weapon->isEscapeRequested(), c.requested) << c.what;
    EXPECT_EQ(record().state == PLAYER_STATE_ESCAPE, c.escapes) << c.what;
    for (int k = 0; k < 3; ++k) frame();
  }
}

// ---- Guard and run ----

TEST_F(WeaponTouch, TwoFingersOffTheHudRaiseTheGuard) {
  hold({{200, 100, 200, 100, 2, 0}, {400, 290, 400, 290, 2, 1}});
  EXPECT_EQ(weapon->checkTouch_guard(), 0) << "the second finger is on the item buttons";
  // A third finger, off the HUD, makes the pair with the first one. It has been down for a single
  // loop, so the guard asks for no holding time.
  begin(300, 150, 2);
  frame();
  // The guard time starts from a value other than zero to show that entering the guard adds one to
  // it, 4 to 5, and does not start it over.
  record().guardTime = 4;
  EXPECT_EQ(weapon->checkTouch_guard(), 1);
  EXPECT_EQ(record().state, PLAYER_STATE_GUARD);
  EXPECT_EQ(record().guardTime, 5);
  EXPECT_EQ(weapon->getAnimationFrame(), 0.0f);
  EXPECT_FALSE(weapon->isGuardRaised());
  EXPECT_EQ(hunter->getActionIndex(), weapon->animationGuard);
  // Already guarding, or a kind that cannot: the answer without the guard.
  record().state = PLAYER_STATE_RUN;
  weapon->setCanGuard(false);
  // The answer reports the two fingers, not the guard: it stays 1 while the state stays at
  // running.
  EXPECT_EQ(weapon->checkTouch_guard(), 1);
  EXPECT_EQ(record().state, PLAYER_STATE_RUN);
}

TEST_F(WeaponTouch, ADragRunsAlongTheCameraHeadingPlusTheDragAngle) {
  // The camera looks along +z: heading 0. A drag to the right is 270
  // degrees (angles take y upwards), upwards 0.
  hold({{240, 160, 251, 160, 3, 0}});
  // The drag is 251 - 240 = 11 pixels, just over the 10 that a run needs. The heading is 0 and the
  // drag angle 270, so the movement angle is 0 + 270 = 270.
  EXPECT_EQ(weapon->checkTouch_run(), 1);
  EXPECT_EQ(record().state, PLAYER_STATE_RUN);
  EXPECT_EQ(record().movementRotate, 270.0f);
  EXPECT_EQ(hunter->getActionIndex(), weapon->animationRun) << "running with the kind's animation";

  // The camera turned: heading 90 (looking along +x), drag up: 90 + 0.
  *camera.m_eye = Vector3D{-100.0f, 30.0f, 0.0f};
  *camera.m_lookAt = Vector3D{0.0f, 30.0f, 0.0f};
  record().state = PLAYER_STATE_STOP;
  // The drag is measured from where the finger went down, (240, 160), and not from its last point,
  // (251, 160). Only so is the move to (240, 140) straight up, with angle 0. From the last point
  // it would be a slant, and the sum would not be 90.
  moveTo(240, 140);
  frame();
  EXPECT_EQ(weapon->checkTouch_run(), 1);
  EXPECT_EQ(record().movementRotate, 90.0f);
}

TEST_F(WeaponTouch, ARunNeedsMoreThanTenAndNoSecondFingerOffTheHud) {
  hold({{240, 160, 250, 160, 3, 0}});
  EXPECT_EQ(weapon->checkTouch_run(), 0) << "moved exactly 10";
  moveTo(251, 160);
  begin(400, 290, 1);  // on the item buttons: no matter
  frame();
  EXPECT_EQ(weapon->checkTouch_run(), 1);
  begin(100, 100, 2);  // off the HUD: no run
  frame();
  EXPECT_EQ(weapon->checkTouch_run(), 0);
}

TEST_F(WeaponTouch, AnOpenItemMenuKeepsItsSideFromRunning) {
  hud.openItemMenu();
  // The drag of 345 - 330 = 15 pixels is long enough to run, so the refusal is due to the open
  // menu.
  hold({{330, 100, 345, 100, 3, 0}});
  EXPECT_EQ(weapon->checkTouch_run(), 0);
  // The finger began at x 330, on the menu's side, yet it may run once it reaches 300. The side is
  // judged by the latest point, not by the first.
  moveTo(300, 100);
  frame();
  EXPECT_EQ(weapon->checkTouch_run(), 1) << "x 320 or less";
  hud.closeItemMenu();
}

// ---- Counts ----

TEST_F(WeaponTouch, TouchCountsTakeTheHudAndRecentLiftsIntoAccount) {
  hold({{100, 100, 100, 100, 2, 0}, {400, 290, 400, 290, 2, 1}});
  // The two counts differ on purpose in this test: checkTouch_count takes every finger that is
  // down, wherever it is, while checkTouchCount leaves out fingers on the HUD but adds those
  // lifted a moment ago.
  EXPECT_EQ(weapon->checkTouch_count(), 2);
  EXPECT_EQ(weapon->checkTouchCount(), 1) << "the finger on the item buttons does not count";
  end(100, 100, 0);
  frame();  // the point's release: not down any more, its trail not yet released
  EXPECT_EQ(weapon->checkTouch_count(), 1);
  // For this one loop the lifted finger is in neither count, since its point is up but its trail
  // has not been released. The count therefore goes 1, 0, 1 over a lift, and code that reads it
  // must not take the first 0 as final.
  EXPECT_EQ(weapon->checkTouchCount(), 0);
  frame();  // release frame 0
  EXPECT_EQ(weapon->checkTouchCount(), 1);
  frame();
  frame();  // release frame 2
  EXPECT_EQ(weapon->checkTouchCount(), 1);
  frame();  // release frame 3
  EXPECT_EQ(weapon->checkTouchCount(), 0);
}

TEST_F(WeaponTouch, MultiTouchHoldsUntilEveryFingerIsUpAndNoneWasJustLifted) {
  hold({{100, 100, 100, 100, 2, 0}, {200, 100, 200, 100, 2, 1}});
  // checkMultiTouch brings the flag up to date and isMultiTouch only reads it, so each reading
  // here follows a fresh check.
  weapon->checkMultiTouch();
  EXPECT_TRUE(weapon->isMultiTouch());
  end(100, 100, 0);
  frame();
  weapon->checkMultiTouch();
  EXPECT_TRUE(weapon->isMultiTouch()) << "one finger is still down";
  end(200, 100, 1);
  frame();
  frame();  // the first trail is released a loop before the second
  weapon->checkMultiTouch();
  EXPECT_TRUE(weapon->isMultiTouch()) << "a trail was released in this loop";
  // The trails now stand at release frames 2 and 1, or at least past 0, and no finger is down, so
  // the next check can clear the flag.
  frame();
  weapon->checkMultiTouch();
  EXPECT_FALSE(weapon->isMultiTouch());
}

// ---- The weapon button ----

TEST_F(WeaponTouch, TheWeaponButtonAnswersByGaugeSkillAndHud) {
  // The answer has three values: 1 for a press that is accepted, -1 for a press on the button that
  // is refused, and 0 when no finger has just gone down on it.
  struct Case {
    bool gaugeFull, skill, erased, skillButton;
    int expected;
    const char* what;
  };
  const Case cases[] = {
      {true, false, false, false, 1, "ready"},
      {false, false, false, false, -1, "the gauge is not full"},
      {true, true, false, false, -1, "the skill runs already"},
      {true, false, true, false, -1, "the HUD is erased"},
      {true, false, true, true, 1, "erased, but the skill button is on"},
  };
  for (const Case& c : cases) {
    record().gaugeFull = c.gaugeFull;
    record().skill = c.skill;
    hud.m_bErase = c.erased;
    hud.m_bSkillButton = c.skillButton;
    begin(40, 280);
    frame();
    EXPECT_EQ(weapon->checkTouch_weapon(), c.expected) << c.what;
    frame();
    EXPECT_EQ(weapon->checkTouch_weapon(), 0) << c.what << ": only the loop it went down";
    // The button answers only in the loop a finger goes down, so the finger must be lifted and
    // released before the next row can press again.
    end(40, 280);
    frame();
    frame();
  }
  // The last row left a full gauge and the skill button on, and a press at x 40 was accepted that
  // way. The 0 here is therefore due to the position alone, one pixel past the button's edge at
  // 80.
  begin(81, 280);
  frame();
  EXPECT_EQ(weapon->checkTouch_weapon(), 0) << "beside the button";
}

// ---- The item buttons ----

class WeaponItemButtons : public WeaponTouch {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since the items and the hunter used below do not exist
    // before it. An overriding SetUp does not call it by itself.
    WeaponTouch::SetUp();
    // Slot 0 is the left button and slot 1 the right, and each holds an item's number. The counts
    // below are above zero because a button whose item has run out starts nothing.
    hud.m_iItemButton[0] = 2;
    hud.m_iItemButton[1] = 8;
    items[2]->m_iCount = 3;
    items[8]->m_iCount = 1;
    record().haveItem = true;
  }
  // A finger goes down on (x, y); the decision of that loop.
  int pressAt(int x, int y) {
    begin(x, y);
    frame();
    huntlog::clear();
    // The decision is taken while the finger is still down, in its first loop. The lift and the
    // two loops after it only clear the touch for the next call.
    const int code = weapon->checkTouch();
    end(x, y);
    frame();
    frame();
    return code;
  }
};

TEST_F(WeaponItemButtons, TheLeftButtonStartsItsItem) {
  EXPECT_EQ(pressAt(388, 288), Weapon::TOUCH_CODE_ITEM);
  EXPECT_EQ(record().state, PLAYER_STATE_ITEM);
  EXPECT_EQ(record().currentAction, 2);
  EXPECT_EQ(hunter->getActionIndex(), 27);
  EXPECT_EQ(weapon->getCodeRecord()[0], Weapon::TOUCH_CODE_ITEM);
  // The parameter is the button's index, 0 for the left, and not the item's number, which goes
  // into currentAction as 2.
  EXPECT_EQ(weapon->getParamRecord()[0], 0);
}

TEST_F(WeaponItemButtons, TheButtonsEdgesAndTheRightButton) {
  struct Case {
    int x, y;
    int code;
    int param;
    const char* what;
  };
  // The edges belong to the button: the left one covers x 360 to 416 and y 260 to 316, so x 418
  // falls in the gap and y 259 just above.
  const Case cases[] = {
      {360, 260, Weapon::TOUCH_CODE_ITEM, 0, "the left button's top left corner"},
      {416, 316, Weapon::TOUCH_CODE_ITEM, 0, "its bottom right corner"},
      {420, 300, Weapon::TOUCH_CODE_ITEM, 1, "the right button"},
      {418, 300, Weapon::TOUCH_CODE_NONE, -1, "between the buttons"},
      {388, 259, Weapon::TOUCH_CODE_NONE, -1, "above them"},
  };
  for (const Case& c : cases) {
    // A press that works leaves the hunter in the item state, where no further item may start, so
    // every row begins from standing.
    record().state = PLAYER_STATE_STOP;
    // The value 99 is no button index, so finding 0 or 1 afterwards proves that this press
    // recorded it.
    weapon->getParamRecord()[0] = 99;
    EXPECT_EQ(pressAt(c.x, c.y), c.code) << c.what;
    if (c.param >= 0) {
      EXPECT_EQ(weapon->getParamRecord()[0], c.param) << c.what;
    }
  }
}

TEST_F(WeaponItemButtons, ARefusalForCountOrStateIsStillTheItemDecision) {
  items[2]->m_iCount = 0;
  weapon->getParamRecord()[0] = 99;
  EXPECT_EQ(pressAt(388, 288), Weapon::TOUCH_CODE_ITEM);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP) << "nothing to use";
  EXPECT_EQ(weapon->getParamRecord()[0], 0) << "the button is recorded all the same";

  // The count is restored so that only the state can refuse the second press. checkCondition_item
  // allows the knocked-back state, which is why the decision is still the item one although no
  // item starts.
  items[2]->m_iCount = 3;
  record().state = PLAYER_STATE_DAMAGE;
  EXPECT_EQ(pressAt(420, 288), Weapon::TOUCH_CODE_ITEM);
  EXPECT_EQ(record().state, PLAYER_STATE_DAMAGE) << "not while knocked back";
  EXPECT_EQ(weapon->getParamRecord()[0], 1);
}

TEST_F(WeaponItemButtons, APlacedTrapRefusesTheTrapAndTheDecisionGoesOn) {
  Vector3D at = {0, 0, 0};
  Effect* trap = effects.createEffect(&at, -1, -1, -1);
  ASSERT_NE(trap, nullptr);
  trap->m_bSibireWana = 1;  // a shock trap stands
  // The hunter runs so that going on past the refused trap can be seen: the stop rule applies to a
  // running hunter but not to a standing one, who would give no decision.
  record().state = PLAYER_STATE_RUN;
  // Item 8 (the shock trap) on the right button: refused, so the frame
  // goes on to the stop rule of a running hunter.
  EXPECT_EQ(pressAt(440, 288), Weapon::TOUCH_CODE_STOP);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
}

TEST_F(WeaponItemButtons, AnErasedHudTakesNoItem) {
  hud.m_bErase = true;
  EXPECT_EQ(pressAt(388, 288), Weapon::TOUCH_CODE_NONE);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
}

// ---- The decision of the frame ----

TEST_F(WeaponTouch, OneDecisionAFrameInTheOrderOfPriority) {
  // A tap while standing: an attack (the test kind's tap action 0).
  press(240, 160, 2);
  EXPECT_EQ(weapon->checkTouch(), Weapon::TOUCH_CODE_ATTACK);
  EXPECT_EQ(weapon->getCodeRecord()[0], Weapon::TOUCH_CODE_ATTACK);
  EXPECT_EQ(weapon->getParamRecord()[0], 0);
  EXPECT_EQ(record().state, PLAYER_STATE_ATTACK);

  // Running with no finger down: the stop rule.
  record().state = PLAYER_STATE_RUN;
  // This loop ages the tap past release frame 0. Without it the tap would still count and could
  // win over the stop rule.
  frame();
  EXPECT_EQ(weapon->checkTouch(), Weapon::TOUCH_CODE_STOP);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);

  // Standing with no finger down: no decision, nothing recorded.
  weapon->getCodeRecord()[0] = 9;
  EXPECT_EQ(weapon->checkTouch(), Weapon::TOUCH_CODE_NONE);
  EXPECT_EQ(weapon->getCodeRecord()[0], 9);

  // A two-finger swipe while attacking goes before the attack.
  record().state = PLAYER_STATE_ATTACK;
  // A plain attack, type 0, lets an escape begin at once. The two swipes are also long and quick
  // enough for flicks, so the order of the checks matters here.
  record().attackType = 0;
  lift({{100, 100, 140, 100, 3, 0}, {100, 200, 140, 200, 3, 1}});
  EXPECT_EQ(weapon->checkTouch(), Weapon::TOUCH_CODE_ESCAPE);
}

TEST_F(WeaponTouch, HeldStillOnlyTheStopRuleRuns) {
  record().stop = true;
  press(240, 160, 2);
  EXPECT_EQ(weapon->checkTouch(), Weapon::TOUCH_CODE_NONE) << "standing: the tap is ignored";
  // The stop rule ends a guard through its own closing state, while a running hunter goes straight
  // to standing.
  record().state = PLAYER_STATE_GUARD;
  EXPECT_EQ(weapon->checkTouch(), Weapon::TOUCH_CODE_STOP);
  EXPECT_EQ(record().state, PLAYER_STATE_END_GUARD);
  EXPECT_EQ(weapon->getCodeRecord()[0], Weapon::TOUCH_CODE_STOP);
}

TEST_F(WeaponTouch, TheConditionsOfEachDecisionByState) {
  struct Case {
    int state;
    bool item, skill, escape, attack, run, stop;
  };
  // clang-format off
  const Case cases[] = {
      {PLAYER_STATE_STOP,      true,  true,  true,  true,  true,  false},
      {PLAYER_STATE_RUN,       true,  true,  true,  true,  true,  true},
      {PLAYER_STATE_GUARD,     false, false, true,  false, true,  true},
      {PLAYER_STATE_ESCAPE,    false, false, false, false, false, false},
      {PLAYER_STATE_ATTACK,    false, true,  true,  true,  true,  false},
      {PLAYER_STATE_DAMAGE,    true,  false, false, false, false, false},
      {PLAYER_STATE_ITEM,      false, false, false, false, false, false},
      {PLAYER_STATE_SLEEP,     false, false, false, false, false, false},
      {PLAYER_STATE_END_GUARD, false, false, true,  false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    record().state = c.state;
    EXPECT_EQ(weapon->checkCondition_item(), c.item) << c.state;
    EXPECT_EQ(weapon->checkCondition_skill(), c.skill) << c.state;
    EXPECT_EQ(weapon->checkCondition_escape(), c.escape) << c.state;
    EXPECT_EQ(weapon->checkCondition_attack(), c.attack) << c.state;
    EXPECT_EQ(weapon->checkCondition_run(), c.run) << c.state;
    EXPECT_EQ(weapon->checkCondition_stop(), c.stop) << c.state;
  }
  // The exceptions: running into an attack, knocked back while drawing,
  // charging, and no item left.
  record().state = PLAYER_STATE_RUN;
  record().runAttack = true;
  EXPECT_FALSE(weapon->checkCondition_item());
  record().state = PLAYER_STATE_SLEEP;
  EXPECT_TRUE(weapon->checkCondition_attack()) << "the running attack allows it anywhere";
  // The flag must be cleared before the next check. While it is set an attack is allowed in any
  // state, which would hide whether the drawing animation allows it by itself.
  record().runAttack = false;
  record().state = PLAYER_STATE_DAMAGE;
  hunter->setActionIndex(weapon->animationUse);
  EXPECT_TRUE(weapon->checkCondition_attack());
  record().state = PLAYER_STATE_RUN;
  weapon->setCharge(true);
  EXPECT_FALSE(weapon->checkCondition_run());
  weapon->setRunWhileCharging(true);
  EXPECT_TRUE(weapon->checkCondition_run());
  // The hunter is running with runAttack cleared, which the table lists as allowing an item, so
  // the refusal comes from the count of zero alone.
  record().itemCount = 0;
  EXPECT_FALSE(weapon->checkCondition_item());
}

}  // namespace
