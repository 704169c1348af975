// The state motions the hunter hands its weapon every frame, the end of an
// attack, the movement step and the built-in animation tables. Every action
// of the two scripts here is one animation window of its own length with a
// step of one frame, so an action of length L ends on its step L + 1.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/TouchManager.h"
#include "hunt/Effect.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/weapons/WeaponTestEnvironment.h"

namespace {

using weapontest::Lines;
using weapontest::WeaponTest;

// Blocks of one animation window each: action a plays animation a for
// `length` frames.
std::string blocks(std::initializer_list<int> actions, int length) {
  std::ostringstream out;
  for (int a : actions) {
    out << "9000 " << a << " 0 0 0 0 0 0\n";
    out << "1001 10 0 0 0 0 0 0\n";
    // The fourth number grows with the length so that the step stays at one frame: action 5 at
    // length 3 gives the row "0 3 0 30 5 0 0 0".
    out << "0 " << length << " 0 " << 10 * length << " " << a << " 0 0 0\n";
  }
  return out.str();
}

// Both scripts below use length 3, so an action ends on the fourth call of its motion, which is
// where the many expected 4s come from. The tests call the motion methods directly, one call
// standing for one frame, and read the outcome from the hunter and its record.
class WeaponMotion : public WeaponTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, as the weapon scripted below belongs to the base fixture.
    WeaponTest::SetUp();
    // The test kind's actions: run 10, run2 11, use 12, knock-backs 13 and
    // 14, falls 15 and 16, escape 18, bounce 19, guard 20, end guard 21,
    // attacks 0, 3, 5 and 7.
    weapon->setKindScript(
        scriptTable(blocks({0, 3, 5, 7, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21}, 3)));
    // The common actions: items 0 to 11, the blown-away fall 12, getting up
    // 14 and 15, reactions 16 to 18, stun 19, paralysis 20, sleep 21,
    // collapse 22, time over 23.
    weapon->setCommonScript(scriptTable(blocks(
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, 3)));
    // Tests start with the weapon drawn; one that needs it sheathed calls keep() itself. The log
    // is cleared last, so nothing written during set-up is left in it.
    weapon->swing();
    huntlog::clear();
  }
  // Runs the motion until `done` holds, at most `limit` frames; the number
  // of frames it took, or 0.
  template <typename Motion, typename Done>
  int framesUntil(Motion motion, Done done, int limit = 20) {
    // The motion runs before the check, so a condition that already holds still counts as frame 1,
    // and 0 can only mean that the limit was reached. Nothing runs after the frame that met the
    // condition, so the caller sees the state exactly as that frame left it.
    for (int k = 1; k <= limit; ++k) {
      motion();
      if (done()) return k;
    }
    return 0;
  }
};

// ---- Standing, running, guarding ----

TEST_F(WeaponMotion, StandingTurnsToTheCamerasLookAt) {
  *camera.m_lookAt = Vector3D{10.0f, 30.0f, 0.0f};
  // The look-at lies along +x, which is 90 degrees where +z is 0. Its height of 30 must not enter
  // the angle.
  weapon->motion_stop();
  EXPECT_EQ(record().movementRotate, 90.0f);
}

TEST_F(WeaponMotion, RunningPlaysTheRunActionAndMovesAtTheHuntersSpeed) {
  record().speed = 2.0f;
  record().movementRotate = 0.0f;
  weapon->motion_run();
  EXPECT_EQ(record().currentAction, weapon->actionRun);
  EXPECT_EQ(hunter->getActionIndex(), weapon->actionRun);
  // Rotation 0 points along +z, so a single frame at speed 2 adds 2 to z.
  EXPECT_FLOAT_EQ(hunter->getPositionZ(), 2.0f);
  // Charging is switched on in the middle of a run: the next frame must change to the second run
  // action without the run being started again.
  weapon->setCharge(true);
  weapon->motion_run();
  EXPECT_EQ(record().currentAction, weapon->actionRun2) << "running while charging";
}

TEST_F(WeaponMotion, TheGuardIsRaisedOnceItsActionEndsAndThenHeld) {
  // 77 is neither the old default nor the expected direction, so the 0 below shows that the guard
  // itself turned the hunter.
  record().movementRotate = 77.0f;
  record().actionTime = 0;
  EXPECT_EQ(framesUntil([&] { weapon->motion_guard(); }, [&] { return weapon->isGuardRaised(); }),
            4);
  EXPECT_EQ(record().movementRotate, 0.0f) << "facing the monster, along +z";
  // Step 0 raises the guard and step 1 holds it. The action time counts on through both: 4 after
  // raising, 5 after one more held frame.
  EXPECT_EQ(weapon->getActionStep(), 1);
  EXPECT_EQ(record().actionTime, 4);
  weapon->motion_guard();
  EXPECT_EQ(record().actionTime, 5) << "the guard frames go on";
  EXPECT_EQ(weapon->getActionStep(), 1);
}

TEST_F(WeaponMotion, EndingTheGuardStopsTheHunter) {
  record().state = PLAYER_STATE_END_GUARD;
  EXPECT_EQ(framesUntil([&] { weapon->motion_endGuard(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);
  // The frame that ends the guard also puts the hunter into the standing animation, with no
  // further call needed.
  EXPECT_EQ(hunter->getActionIndex(), weapon->animationStop);
}

// ---- Rolls and attacks ----

TEST_F(WeaponMotion, ARollEndsInAStandOrInTheEscapeAttack) {
  // An action and attack type of -1 mark the rolls that stand up; those two fields are compared
  // only when the roll ends in an attack.
  struct Case {
    bool counterChance;
    int counterTimer;
    bool flickSkill;
    int state, action, attackType;
    const char* what;
  };
  const Case cases[] = {
      {false, 0, false, PLAYER_STATE_STOP, -1, -1, "a plain roll stands up"},
      {true, 0, true, PLAYER_STATE_ATTACK, 3, 1, "the counter chance: the horizontal cut"},
      {true, 0, false, PLAYER_STATE_ATTACK, 7, 2, "without flick skill: the vertical cut"},
      {true, 5, true, PLAYER_STATE_STOP, -1, -1, "not while the monster's timer 27 runs"},
  };
  // The cases share one hunter, so all that a roll reads or changes is set again here. The skill
  // cost starts true and the escape attack false, so that a change to either can be seen.
  for (const Case& c : cases) {
    record().state = PLAYER_STATE_ESCAPE;
    record().counterChance = c.counterChance;
    record().escapeAttack = false;
    record().skillCost = true;
    record().attackType = -1;
    monster.setTimerSlot(27, c.counterTimer);
    weapon->setFlickSkill(c.flickSkill);
    weapon->swing();
    EXPECT_EQ(framesUntil([&] { weapon->motion_escape(); },
                          [&] { return record().state != PLAYER_STATE_ESCAPE; }),
              4)
        << c.what;
    EXPECT_EQ(record().state, c.state) << c.what;
    // The chance is gone after any roll, also in the last case, where timer slot 27 at 5 kept it
    // from becoming an attack.
    EXPECT_FALSE(record().counterChance) << c.what;
    if (c.state == PLAYER_STATE_ATTACK) {
      EXPECT_EQ(record().currentAction, c.action) << c.what;
      EXPECT_EQ(record().attackType, c.attackType) << c.what;
      EXPECT_TRUE(record().escapeAttack) << c.what;
      EXPECT_FALSE(record().skillCost) << c.what << ": its first skill row is free";
    }
  }
}

// The counter caption can show while the hunter stands: the chance waits for
// a roll, and only a roll's end clears it. The roll gesture must still roll
// (and the roll ends in the escape attack); refused, the hunter could never
// roll again in the hunt.
TEST_F(WeaponMotion, ACounterChanceCaughtStandingRollsIntoTheEscapeAttackOnce) {
  struct Roll {
    int state, action;
    const char* what;
  };
  // The order matters: the chance is set once before the loop, so the second roll tests what the
  // first one left behind.
  const Roll rolls[] = {
      {PLAYER_STATE_ATTACK, 7, "the roll with the chance: the vertical cut"},
      {PLAYER_STATE_STOP, -1, "the next roll, the chance used: it stands up"},
  };
  weapon->setFlickSkill(false);
  monster.setTimerSlot(27, 0);
  record().counterChance = true;
  for (const Roll& roll : rolls) {
    record().state = PLAYER_STATE_STOP;
    record().attackType = -1;
    // Two fingers moving side by side, both 40 to the right, make the roll gesture.
    lift({{100, 100, 140, 100, 3, 0}, {100, 200, 140, 200, 3, 1}});
    // Both checks must stop the test on failure: were the hunter not rolling, the wait below would
    // end on its first frame for the wrong reason.
    ASSERT_EQ(weapon->checkTouch_escape(), 1) << roll.what;
    ASSERT_EQ(record().state, PLAYER_STATE_ESCAPE) << roll.what << ": the gesture rolls";
    EXPECT_EQ(framesUntil([&] { weapon->motion_escape(); },
                          [&] { return record().state != PLAYER_STATE_ESCAPE; }),
              4)
        << roll.what;
    EXPECT_EQ(record().state, roll.state) << roll.what;
    if (roll.action >= 0) EXPECT_EQ(record().currentAction, roll.action) << roll.what;
    EXPECT_FALSE(record().counterChance) << roll.what;
    // A few frames pass between the rolls to keep the two gestures apart.
    for (int k = 0; k < 3; ++k) frame();
  }
}

TEST_F(WeaponMotion, TheBaseAttackMotionFacesTheMonsterForComputersAndEscapeAttacks) {
  struct Case {
    bool cpu, escapeAttack;
    float rotation;
  };
  // Without either flag the hunter keeps its 33 degrees; either flag alone turns it to 0, towards
  // the monster along +z.
  const Case cases[] = {{false, false, 33.0f}, {true, false, 0.0f}, {false, true, 0.0f}};
  for (const Case& c : cases) {
    record().cpu = c.cpu;
    record().escapeAttack = c.escapeAttack;
    record().movementRotate = 33.0f;
    // The qualified name calls the base class's version even where the test weapon's class
    // overrides it.
    weapon->Weapon::motion_attack();
    EXPECT_EQ(record().movementRotate, c.rotation);
  }
}

TEST_F(WeaponMotion, TheEndOfAnAttackChainsGuardsOrStops) {
  // The next action starts once the cancel window is open.
  weapon->actionCombo = 5;
  // The next action equals the combo action set above, and that match is what marks the hit as
  // part of a combo.
  record().nextAction = 5;
  weapon->setCancelOpen(true);
  weapon->setCancelResult(2.0f);
  weapon->endAttack(false);
  EXPECT_EQ(weapon->lastStarted, 5);
  EXPECT_TRUE(record().combo) << "the combo's first action";
  EXPECT_TRUE(record().cancelChain);

  // A next action without the window waits; a finished attack stops.
  record().nextAction = 3;
  // The test does not close the window itself: it relies on the first chain having used it up.
  // Were it still open, action 3 would start and replace the 5 in lastStarted.
  record().cancelChain = false;
  weapon->endAttack(false);
  EXPECT_EQ(weapon->lastStarted, 5) << "no window open: nothing starts";
  // The next action is set again so that one is certainly waiting: even so, a finished attack with
  // no open window goes to the stop state.
  record().nextAction = 3;
  weapon->endAttack(true);
  EXPECT_EQ(record().state, PLAYER_STATE_STOP);
  EXPECT_FALSE(record().cancelChain);

  // The guard as the next action resumes the guard at frame 3.
  record().state = PLAYER_STATE_ATTACK;
  // The guard is the exception to that rule: with it waiting, a finished attack goes to the guard
  // state instead of stopping.
  record().nextAction = weapon->actionGuard;
  weapon->endAttack(true);
  EXPECT_EQ(record().state, PLAYER_STATE_GUARD);
  EXPECT_EQ(weapon->getAnimationFrame(), 3.0f);
}

// ---- Items and damage ----

TEST_F(WeaponMotion, AnItemPlaysItsOwnActionThenDrawsTheWeaponAgain) {
  record().state = PLAYER_STATE_ITEM;
  // Action 2 exists only in the common script, so playing it shows that items are looked up there
  // and not among the kind's own actions.
  record().currentAction = 2;
  // Set beforehand so that the check below proves the item motion clears it.
  record().huttobasiAttack = true;
  weapon->setActionTime(0);
  weapon->setActionStep(0);
  weapon->keep();
  EXPECT_EQ(
      framesUntil([&] { weapon->motion_item(); }, [&] { return weapon->getActionStep() == 1; }), 4);
  EXPECT_FALSE(record().huttobasiAttack);
  EXPECT_TRUE(weapon->isUse()) << "use(false) draws it";
  EXPECT_EQ(weapon->getAnimationFrame(), 0.0f);
  // On the frame that changes the step the hunter still shows the item's pose; the drawing
  // animation follows from the next frame.
  EXPECT_EQ(hunter->getActionIndex(), 2) << "the item's action played";
  EXPECT_EQ(framesUntil([&] { weapon->motion_item(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);
  // The action time is not reset between the steps: 4 frames of the item and 4 of drawing make 8.
  EXPECT_EQ(weapon->getActionTime(), 8);
}

TEST_F(WeaponMotion, ABlownAwayHunterGetsUpDrawsAndStandsInvincible) {
  struct Case {
    bool fastGetUp;
    int stunPoint;
    int getUp;
    ePlayerState end;
    bool drawn;
    const char* what;
  };
  // A stunned hunter staggers, and the stagger sheathes the weapon.
  const Case cases[] = {
      {false, 0, 14, PLAYER_STATE_STOP, true, "the plain get-up"},
      {true, 0, 15, PLAYER_STATE_STOP, true, "armour skill 14 gets up fast"},
      {false, 100, 14, PLAYER_STATE_STUN, false, "full stun points: stunned"},
  };
  // The cases run on one hunter, so the step, the weapon and the invincible frames are put back
  // first. Zero invincible frames make the 20 at the end the motion's own doing.
  for (const Case& c : cases) {
    record().state = PLAYER_STATE_DAMAGE;
    record().damageType = 3;
    record().currentAction = 12;
    record().armorSkill[14] = c.fastGetUp;
    record().stunPoint = c.stunPoint;
    weapon->setActionStep(0);
    weapon->swing();
    hunter->m_iInvincibleFrames = 0;
    std::vector<int> getUps;
    int ended = 0;
    // This loop is written out because it watches two things at once: the action played during
    // step 1, and the frame on which the damage state ends. If 12 frames are not enough, `ended`
    // stays 0 and the check below fails.
    for (int k = 1; k <= 12 && ended == 0; ++k) {
      weapon->motion_damage();
      if (weapon->getActionStep() == 1) getUps.push_back(record().currentAction);
      if (hunter->getState() != PLAYER_STATE_DAMAGE) ended = k;
    }
    // An empty list has to stop the test here, as the next line reads its first entry.
    ASSERT_FALSE(getUps.empty()) << c.what;
    EXPECT_EQ(getUps[0], c.getUp) << c.what;
    EXPECT_NE(ended, 0) << c.what;
    EXPECT_EQ(hunter->getState(), c.end) << c.what;
    EXPECT_EQ(weapon->isUse(), c.drawn) << c.what;
    // The invincible frames are also given to the hunter who goes on to be stunned.
    EXPECT_EQ(hunter->m_iInvincibleFrames, 20) << c.what;
  }
}

TEST_F(WeaponMotion, AFallOfAnotherKindPlaysTheKindsActionAndStands) {
  record().state = PLAYER_STATE_DAMAGE;
  record().damageType = 1;
  // The action comes from the kind's own script. This fall has no separate get-up, so the end of
  // its single action, on frame 4, already stands the hunter up.
  record().currentAction = weapon->actionSirimoti;
  EXPECT_EQ(framesUntil([&] { weapon->motion_damage(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);
  EXPECT_TRUE(hunter->isInvincible());
  EXPECT_EQ(hunter->m_iInvincibleFrames, 20);
}

// ---- Reactions and ailments ----

TEST_F(WeaponMotion, WindRoarAndTremorPlayTheirReactionThenDrawTheWeapon) {
  // 0 wind (common 18), 1 roar (16), 2 tremor (17).
  const int actions[] = {18, 16, 17};
  for (int which = 0; which < 3; ++which) {
    auto react = [&] {
      if (which == 0) {
        weapon->motion_huuatu();
      } else if (which == 1) {
        weapon->motion_mimihusagi();
      } else {
        weapon->motion_huratuki();
      }
    };
    // All three reactions run under the wind's state; what the test follows is the motion that is
    // called, its steps and the stop at the end.
    record().state = PLAYER_STATE_HUUATU;
    weapon->setActionStep(0);
    weapon->swing();
    // The first frame is played by hand so that the reaction's action can be read before drawing
    // replaces it. That is why 3 more frames finish it and not 4.
    react();
    EXPECT_EQ(hunter->getActionIndex(), actions[which]);
    EXPECT_EQ(framesUntil(react, [&] { return weapon->getActionStep() == 1; }), 3);
    EXPECT_EQ(hunter->getActionIndex(), weapon->animationUse) << "the weapon drawn";
    EXPECT_EQ(framesUntil(react, [&] { return record().state == PLAYER_STATE_STOP; }), 4);
  }
}

TEST_F(WeaponMotion, AStunnedHunterWaitsForTheStarsThenGetsUp) {
  record().state = PLAYER_STATE_STUN;
  // The last star, nine of its fifteen frames gone: it goes on the sixth.
  record().stunStars = 1;
  // With 9 of 15 frames gone, six calls bring the count to 15 and take the last star away.
  record().actionTime = 9;
  Effect stars;
  stars.setVisible(true);
  // The hunter is handed the address of a local, so the motion has to let go of it before the test
  // ends; the last two checks confirm that it does.
  hunter->m_stunEffect = &stars;
  weapon->setActionStep(0);
  EXPECT_EQ(
      framesUntil([&] { weapon->motion_stun(); }, [&] { return weapon->getActionStep() == 1; }), 6);
  EXPECT_EQ(hunter->m_stunEffect, &stars) << "the stars stay while the hunter gets up";
  EXPECT_EQ(framesUntil([&] { weapon->motion_stun(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);
  EXPECT_EQ(hunter->m_stunEffect, nullptr);
  EXPECT_FALSE(stars.isVisible());
}

TEST_F(WeaponMotion, SleepLastsItsTimerLessOneFrameForEveryTenPresses) {
  struct Case {
    int struggle;
    int presses;  // fingers pressed on the first frame (touch points 0 and 1)
    int frames;
    const char* what;
  };
  // Sleep lasts 5 frames, and the presses add to the struggle count already there: 9 + 1 and 8 + 2
  // reach ten and leave 4 frames, while 5 + 2 = 7 changes nothing.
  const Case cases[] = {
      {0, 0, 5, "five frames asleep"},
      {9, 1, 4, "the tenth press takes a frame off"},
      {8, 2, 4, "two presses at once make the tenth"},
      {5, 2, 5, "seven presses are not enough"},
  };
  for (const Case& c : cases) {
    record().state = PLAYER_STATE_SLEEP;
    record().sleepTime = 5;
    weapon->setActionStep(0);
    weapon->setStruggleCount(c.struggle);
    Effect bubbles;
    bubbles.setVisible(true);
    hunter->m_sleepEffect = &bubbles;
    // The fingers go down before frame(), so that the first sleep motion finds them newly pressed.
    for (int i = 0; i < c.presses; ++i) begin(100 + 50 * i, 100, i);
    frame();
    int frames = 0;
    for (int k = 1; k <= 10 && frames == 0; ++k) {
      weapon->motion_sleep();
      // The fingers are lifted after the first frame, so the presses belong to that frame alone.
      if (k == 1) {
        for (int i = 0; i < c.presses; ++i) end(100 + 50 * i, 100, i);
      }
      frame();
      // The motion drops the bubbles when the sleep is over, so the cleared pointer gives the
      // number of frames slept.
      if (hunter->m_sleepEffect == nullptr) frames = k;
    }
    EXPECT_FALSE(bubbles.isVisible()) << c.what;
    EXPECT_EQ(frames, c.frames) << c.what;
    EXPECT_EQ(weapon->getActionStep(), 1) << c.what;
    EXPECT_EQ(weapon->getAnimationFrame(), 0.0f) << c.what;
    // Frames without touches separate the cases, so one case's fingers do not reach the next.
    for (int k = 0; k < 4; ++k) frame();
  }
}

TEST_F(WeaponMotion, AParalysedHunterStrugglesItsOwnTimerAndGetsUp) {
  record().state = PLAYER_STATE_PARALISYS;
  // The timer of 2 drops by one a call: the first call leaves 1, the second ends the paralysis.
  // The sparks are attached between the two, so it is the ending call that must hide and release
  // them.
  record().paralisysTime = 2;
  weapon->setActionStep(0);
  weapon->motion_paralisys();
  EXPECT_EQ(hunter->getActionIndex(), 20);
  EXPECT_EQ(record().paralisysTime, 1);
  Effect sparks;
  sparks.setVisible(true);
  hunter->m_paralysisEffect = &sparks;
  weapon->motion_paralisys();
  EXPECT_EQ(hunter->m_paralysisEffect, nullptr);
  EXPECT_FALSE(sparks.isVisible());
  EXPECT_EQ(framesUntil([&] { weapon->motion_paralisys(); },
                        [&] { return weapon->getActionStep() == 2; }),
            4)
      << "getting up (common 14)";
  // The paralysis goes through three steps: held at 0, getting up at 1 and, here at 2, the last 4
  // frames before the hunter stands.
  EXPECT_EQ(framesUntil([&] { weapon->motion_paralisys(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);
}

TEST_F(WeaponMotion, RevivalFaintAndTimeOver) {
  record().state = PLAYER_STATE_REVIVAL;
  weapon->setActionStep(0);
  // Two stages of 4 frames each make the 8.
  EXPECT_EQ(framesUntil([&] { weapon->motion_revival(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            8)
      << "getting up, then drawing the weapon";
  // The state is left as it is for these two: a single call is enough to show which common action
  // they play.
  weapon->motion_die();
  EXPECT_EQ(hunter->getActionIndex(), 22);
  weapon->motion_timeOver();
  EXPECT_EQ(hunter->getActionIndex(), 23);
}

// ---- Knock-backs ----

TEST_F(WeaponMotion, AGuardKnockBackEndsByItsClass) {
  record().state = PLAYER_STATE_GUARD_HAJIKARE;
  // Class 1 returns to the guard when its action ends, class 2 drops the guard and stops, and
  // class 0 holds the guard for a fixed time instead of an action's length.
  record().guardType = 1;
  EXPECT_EQ(framesUntil([&] { weapon->motion_guardHajikare(); },
                        [&] { return record().state == PLAYER_STATE_GUARD; }),
            4);
  EXPECT_EQ(hunter->getActionIndex(), weapon->actionGuardHajikare1);

  record().state = PLAYER_STATE_GUARD_HAJIKARE;
  record().guardType = 2;
  weapon->swing();
  EXPECT_EQ(framesUntil([&] { weapon->motion_guardHajikare(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);

  record().state = PLAYER_STATE_GUARD_HAJIKARE;
  record().guardType = 0;
  weapon->swing();
  // The limit is raised to 30 because the default of 20 equals the expected count; a hold that
  // lasted slightly too long then reports its real length instead of 0.
  EXPECT_EQ(framesUntil([&] { weapon->motion_guardHajikare(); },
                        [&] { return record().state == PLAYER_STATE_GUARD; }, 30),
            20)
      << "a light knock-back holds the guard action 20 frames";
}

TEST_F(WeaponMotion, ABouncedBladePlaysItsActionAndStands) {
  record().state = PLAYER_STATE_KEN_HAJIKARE;
  EXPECT_EQ(framesUntil([&] { weapon->motion_kenHajikare(); },
                        [&] { return record().state == PLAYER_STATE_STOP; }),
            4);
  EXPECT_EQ(hunter->getActionIndex(), weapon->animationStop);
}

// ---- Movement ----

TEST_F(WeaponMotion, MovingBackwardsKeepsFacingForwards) {
  record().movementRotate = 90.0f;  // along +x
  weapon->move(4.0f);
  // A small tolerance is needed, since the sine and cosine of 90 degrees are not exact in floating
  // point.
  EXPECT_NEAR(hunter->getPositionX(), 4.0f, 1e-5f);
  EXPECT_NEAR(record().movementRotate, 90.0f, 1e-3f);
  // Moving back by 2 takes x from 4 to 2. A rotation taken from the direction of travel would now
  // be 270.
  weapon->move(-2.0f);
  EXPECT_NEAR(hunter->getPositionX(), 2.0f, 1e-5f);
  EXPECT_NEAR(record().movementRotate, 90.0f, 1e-3f) << "not turned round";
  hunter->setPosition(0.0f, 7.0f, 0.0f);
  weapon->move(1.0f);
  EXPECT_EQ(hunter->getPositionY(), 7.0f) << "the height is kept";
}

TEST_F(WeaponMotion, AMoveRecordsTheRotationOfLiveHunterZero) {
  struct Case {
    bool replay, stop, down;
    int number;
    bool recorded;
    const char* what;
  };
  const Case cases[] = {
      {false, false, false, 0, true, "live hunter 0"},
      {true, false, false, 0, false, "playing back"},
      {false, true, false, 0, false, "held still"},
      {false, false, true, 0, false, "down"},
  };
  for (const Case& c : cases) {
    // -1 marks the slot as unwritten. All cases use slot 0, because nothing here advances the
    // recording to the next frame; a move that records replaces the mark with 45.
    weapon->getRotateRecord()[0] = -1.0f;
    hunter->m_bReplay = c.replay;
    record().stop = c.stop;
    hunter->m_bDown = c.down;
    record().movementRotate = 45.0f;
    weapon->move(1.0f);
    EXPECT_EQ(weapon->getRotateRecord()[0], c.recorded ? 45.0f : -1.0f) << c.what;
  }
}

TEST_F(WeaponMotion, ARunFramesRotationIsTheRunsNotTheMovesAfterIt) {
  record().state = PLAYER_STATE_STOP;
  weapon->run(123.25f);
  EXPECT_EQ(weapon->getRotateRecord()[0], 123.25f);
  // The rotation differs from the run's, so a move that overwrote slot 0 would show as 10.
  record().movementRotate = 10.0f;
  weapon->move(1.0f);
  EXPECT_EQ(weapon->getRotateRecord()[0], 123.25f) << "the run's own rotation stays";
  // This closes the frame: the recording moves on to slot 1, which the following move is free to
  // fill.
  weapon->updateReplayData_rotate();
  weapon->move(1.0f);
  EXPECT_NE(weapon->getRotateRecord()[1], 123.25f) << "the next frame records its moves";
}

// ---- Built-in animations ----

TEST_F(WeaponMotion, TheBuiltInTablesPoseTheHunterAndStepInDoublePrecision) {
  enum Table { kDrink, kPut, kPut2, kThrow, kHuttobi, kHuttobi2 };
  struct Case {
    Table table;
    float frame;
    int action;
    float pose;
    const char* what;
  };
  // A row reads start, length, first pose, last pose, and the pose is interpolated between them.
  // Drink at 5.5 in row (5, 2, 3, 3.9) is a quarter through: 3 + 0.25 * 0.9 = 3.225. A frame on a
  // boundary belongs to the row that starts there: the huttobi2 row from 5 has length 4, yet frame
  // 9 uses the row from 9.
  const Case cases[] = {
      {kDrink, 5.5f, 21, 3.225f, "drink row (5, 2, 3, 3.9)"},
      {kPut, 8.0f, 23, 4.0f, "put row (8, 3, 4, 5)"},
      {kPut2, 26.0f, 11, 8.2f, "put2 row (25, 5, 8, 9)"},
      {kThrow, 1.0f, 22, 0.5f, "throw row (0, 4, 0, 2)"},
      {kHuttobi, 23.0f, 30, 7.0f, "huttobi's last row is action 30"},
      {kHuttobi, 22.0f, 27, 9.85f, "huttobi row (21, 2, 9.7, 10)"},
      {kHuttobi2, 9.0f, 7, 3.0f, "huttobi2's row (9, 1, 3, 2.9): action 7"},
      {kHuttobi2, 5.0f, 30, 7.0f, "huttobi2 row (5, 4, 7, 8)"},
  };
  auto play = [&](Table table) {
    switch (table) {
      case kDrink:
        return weapon->playAnimation_drink();
      case kPut:
        return weapon->playAnimation_put();
      case kPut2:
        return weapon->playAnimation_put2();
      case kThrow:
        return weapon->playAnimation_throw();
      case kHuttobi:
        return weapon->playAnimation_huttobi();
      case kHuttobi2:
        return weapon->playAnimation_huttobi2();
    }
    // The enumerators all return above; -1 matches neither 0 for playing nor 1 for finished, so a
    // table added without its case would fail the check.
    return -1;
  };
  for (const Case& c : cases) {
    weapon->setAnimationFrame(c.frame);
    EXPECT_EQ(play(c.table), 0) << c.what;
    EXPECT_EQ(hunter->getActionIndex(), c.action) << c.what;
    EXPECT_NEAR(hunter->getFrame(), c.pose, 1e-5f) << c.what;
    // The sum is made in double and rounded to float once. Adding 0.6f in float can differ in the
    // last bit, and the comparison is exact.
    EXPECT_EQ(weapon->getAnimationFrame(), static_cast<float>(c.frame + 0.6)) << c.what;
  }
  // Past its last row the drink table returns 1, and the hunter's frame is then 9.
  weapon->setAnimationFrame(17.0f);
  EXPECT_EQ(weapon->playAnimation_drink(), 1) << "past the last row";
  EXPECT_EQ(hunter->getFrame(), 9.0f);
}

}  // namespace
