// The hunter's frame and its entry operations: the order of motion's
// steps (the driver only while the fight is on, the state read again after
// motion_attack, the resets after the handler, the teammate's path), every
// timer of the frame with values worked out by hand, the push-out from the
// monster's body, the turn, and the operations that switch into a state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "tests/hunt/HuntSceneSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using testsupport::expectVector;
using Lines = std::vector<std::string>;

// Drives the hunter through motion() and checks its state, the weapon double's call log, the sound
// cues and the live effects. Most tests plant a value directly and then run a counted number of
// frames, so an expected value belongs to an exact number of motion() calls. An added or removed
// frame shifts the checks that follow it in the same test.
class PlayerFrame : public huntscene::HunterTest {
 protected:
  // Returns a reference to the script of the fixture hunter's own weapon, so a hook assigned
  // through it acts on that weapon in the next frame. A test that makes a second player has to go
  // through that player's getWeapon() instead.
  weapondouble::Script& weapon() { return weapondouble::of(hunter->getWeapon()); }
  // The weapon calls of the frames.
  Lines frames(int count) {
    // Clearing first keeps the calls made by the test's setup out of the result. The prefix filter
    // then drops log lines of other kinds, so a comparison with one exact list is possible.
    clearLogs();
    for (int i = 0; i < count; ++i) hunter->motion();
    return huntlog::starting(huntlog::take(), "weapon ");
  }
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) hunter->motion();
  }
};

// ---- The order of the frame ----

TEST_F(PlayerFrame, TheDriverTheHandlerTheWeaponAndTheReplayRecordInOrder) {
  // This flag stands for the running fight: with it set, the frame asks the driver (checkTouch or
  // checkCpu) and advances the replay record.
  monster.m_bSlot30Flag = 1;
  hunter->setState(PLAYER_STATE_ATTACK);
  // The attack ends in this frame: the guard runs in the same frame.
  weapon().onHandler = [this](Weapon*, const std::string& name) {
    // The hook changes the state in the middle of the frame. motion_guard can follow in the same
    // list only if motion() reads the state again after motion_attack; with a state read once it
    // would come a frame later.
    if (name == "motion_attack") hunter->setState(PLAYER_STATE_GUARD);
  };
  EXPECT_EQ(frames(1), (Lines{"weapon checkTouch", "weapon motion_attack", "weapon motion_guard",
                              "weapon motion"}));
  EXPECT_EQ(hunter->getWeapon()->getReplayFrame(), 1) << "the replay record moved on, last";
  weapon().onHandler = nullptr;

  // The state is still GUARD from the frame before and the hook is gone, so the one difference
  // left is the driver: checkCpu takes the place of checkTouch.
  hunter->setCpu(true);
  EXPECT_EQ(frames(1), (Lines{"weapon checkCpu", "weapon motion_guard", "weapon motion"}));
  EXPECT_EQ(hunter->getWeapon()->getReplayFrame(), 2);
}

TEST_F(PlayerFrame, WithoutTheBattleFlagNoGestureIsReadAndNothingRecorded) {
  monster.m_bSlot30Flag = 0;
  hunter->turn();
  hunter->setMovementRotate(90.0f);
  hunter->poison(40);
  // A single frame gives all three results: no driver call in the list, 36 of the 90 degrees
  // turned, and the poison count down from 40 to 39. Turning and ailments therefore must not
  // depend on the fight flag.
  EXPECT_EQ(frames(1), (Lines{"weapon motion_stop", "weapon motion"}));
  EXPECT_EQ(hunter->getWeapon()->getReplayFrame(), 0) << "no record without the fight";
  EXPECT_EQ(hunter->getRotateY(), 36.0f) << "it turns";
  EXPECT_EQ(hunter->m_iPoisonFrames, 39) << "its ailments tick";
}

TEST_F(PlayerFrame, AnInvisibleHunterOnlyAdvancesTheReplayRecord) {
  // Hiding the hunter clears its shadow members, so the pointer has to be taken beforehand to
  // check the effect itself.
  Effect* shadow = hunter->m_shadow[0];
  hunter->setVisible(false);
  EXPECT_FALSE(shadow->isVisible()) << "the shadows go with it";
  monster.m_bSlot30Flag = 1;
  // Even "weapon motion", which the other frames here log, is missing for a hidden hunter. The
  // replay record goes from 0 to 1 with the fight on and stays at 1 with it off.
  EXPECT_TRUE(frames(1).empty());
  EXPECT_EQ(hunter->getWeapon()->getReplayFrame(), 1) << "only the replay record moves";
  monster.m_bSlot30Flag = 0;
  EXPECT_TRUE(frames(1).empty());
  EXPECT_EQ(hunter->getWeapon()->getReplayFrame(), 1);
}

TEST_F(PlayerFrame, ATeammateRunsNoDriverAndNoHandler) {
  monster.m_bSlot30Flag = 1;
  hunter->setTeammate(true);
  hunter->setState(PLAYER_STATE_PARALISYS);
  // Planted so that a frame that cleared the mask would show. A co-op hunter's frame resets the
  // same mask to 0; a teammate's has to leave it as it was.
  hunter->getWeapon()->setPartMask(0x3F);
  EXPECT_EQ(frames(1), (Lines{"weapon motion"}));
  EXPECT_EQ(hunter->getWeapon()->getReplayFrame(), 1);
  EXPECT_EQ(hunter->getWeapon()->getPartMask(), 0x3F) << "received, not sent";
  // Its ailment effects follow its received state.
  ASSERT_NE(hunter->m_paralysisEffect, nullptr);
  EXPECT_EQ(hunter->m_paralysisEffect->getPositionY(), 4.0f);
  frame();
  // The member becomes null once the state changes, so this copy is the one way left to see that
  // the old effect was hidden and not merely forgotten.
  Effect* paralysis = hunter->m_paralysisEffect;
  hunter->setState(PLAYER_STATE_STUN);
  frame();
  EXPECT_FALSE(paralysis->isVisible());
  EXPECT_EQ(hunter->m_paralysisEffect, nullptr);
  ASSERT_NE(hunter->m_stunEffect, nullptr);
  EXPECT_EQ(hunter->m_stunEffect->getPositionY(), 20.0f);
  hunter->setState(PLAYER_STATE_SLEEP);
  frame();
  EXPECT_EQ(hunter->m_stunEffect, nullptr);
  ASSERT_NE(hunter->m_sleepEffect, nullptr);
  EXPECT_EQ(hunter->m_sleepEffect->getPositionY(), 12.0f);
  // The poison counts down and shows every 18th frame; it takes no HP.
  hunter->setState(PLAYER_STATE_STOP);
  hunter->setPoison(true);
  // One frame takes the count from 19 to 18, a multiple of 18, so the poison effect appears at
  // once. The same frame removes the sleep effect because the state is now STOP: one gone and one
  // new leave the number of live effects equal.
  hunter->m_iPoisonFrames = 19;
  const size_t before = liveEffects().size();
  frame();
  EXPECT_EQ(hunter->m_iPoisonFrames, 18);
  EXPECT_EQ(liveEffects().size(), before) << "the sleep effect went, the poison came";
  // For the hunter's own poison the same count would cost 5 HP.
  EXPECT_EQ(hunter->getHp(), 150);
}

TEST_F(PlayerFrame, ACoopHunterSendsItsWeaponsPartMask) {
  hunter->setNet(true);
  hunter->getWeapon()->setPartMask(0x3F);
  EXPECT_EQ(frames(1), (Lines{"weapon motion_stop", "weapon motion"}));
  // The frame leaves 0 where the test put 0x3F, so a part mask holds for one frame and has to be
  // set again to be sent again.
  EXPECT_EQ(hunter->getWeapon()->getPartMask(), 0) << "sent: no part of the model is hidden";
}

TEST_F(PlayerFrame, TheResetsAfterTheHandler) {
  // Only the guard frames and the two action numbers need a column. The combo, attack count,
  // attack type and cancel chain are kept in ATTACK and reset in the other states listed, so the
  // loop works them out from the state.
  struct ResetCase {
    ePlayerState state;
    bool guardKept, actionsKept;
  };
  const ResetCase cases[] = {
      {PLAYER_STATE_ATTACK, false, true},  // the attack keeps all but the guard frames
      {PLAYER_STATE_GUARD, true, false},
      {PLAYER_STATE_DAMAGE, false, true},
      {PLAYER_STATE_ITEM, false, true},
      {PLAYER_STATE_UNUSED, false, false},  // state 15: nothing runs, the resets still do
  };
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.state);
    hunter->setState(c.state);
    // Everything is planted again for each case, since the frame of the case before has cleared
    // part of it. The values differ from the reset values 0 and -1, so a reset that did not happen
    // shows.
    hunter->setGuardTime(5);
    hunter->startCombo();
    hunter->m_iAttackCount = 3;
    hunter->setAttackType(2);
    hunter->m_bCancelChain = 1;
    hunter->setNextAction(20);
    hunter->setCurrentAction(21);
    const Lines calls = frames(1);
    EXPECT_EQ(hunter->getGuardTime(), c.guardKept ? 5 : 0);
    const bool attack = c.state == PLAYER_STATE_ATTACK;
    EXPECT_EQ(hunter->isCombo(), attack);
    EXPECT_EQ(hunter->m_iAttackCount, attack ? 3 : 0);
    EXPECT_EQ(hunter->getAttackType(), attack ? 2 : -1);
    EXPECT_EQ(hunter->m_bCancelChain, attack ? 1 : 0);
    EXPECT_EQ(hunter->getNextAction(), c.actionsKept ? 20 : -1);
    EXPECT_EQ(hunter->getCurrentAction(), c.actionsKept ? 21 : -1);
    if (c.state == PLAYER_STATE_UNUSED) {
      // The resets are not part of a state's handler: with no handler called, they still run, and
      // the weapon's motion follows as usual.
      EXPECT_EQ(calls, (Lines{"weapon motion"}));
    }
  }
}

TEST_F(PlayerFrame, TheChargeGlowGoesWithTheWeaponsChargeOutsideTheAttack) {
  hunter->getWeapon()->setCharge(true);
  hunter->setState(PLAYER_STATE_RUN);
  // The glow is created on the 15th charge() call, so fewer calls would leave nothing to follow.
  // The weapon's charge flag, set above, is what keeps the glow alive through the next frame in a
  // state other than ATTACK.
  for (int i = 0; i < 15; ++i) hunter->charge(false);
  Effect* glow = hunter->getChargeEffect();
  ASSERT_NE(glow, nullptr);
  hunter->setPosition(7, 0, -3);
  frame();
  EXPECT_EQ(glow->getPositionX(), 7.0f) << "it follows x and z";
  EXPECT_EQ(glow->getPositionZ(), -3.0f);
  EXPECT_EQ(glow->getPositionY(), 8.0f);
  hunter->getWeapon()->setCharge(false);
  frame();
  // Dropping the flag removes the glow in the next frame: the effect is hidden and the hunter's
  // pointer cleared, so no later frame moves an effect the hunter has given up.
  EXPECT_FALSE(glow->isVisible());
  EXPECT_EQ(hunter->getChargeEffect(), nullptr);
}

// ---- The timers ----

TEST_F(PlayerFrame, TheSkillGaugeFillsTenAFrameAndDrainsTwoWhenFull) {
  // First frame: 985 + 10 = 995, and the points fall from 30 to 20. Second frame: 995 + 10 is held
  // at 1000, and the drain of 2 leaves 998. The points go to 0 and not to 10, because filling the
  // gauge discards what is left.
  hunter->m_iGauge = 985;
  hunter->addCounterPoint(30);
  frame();
  EXPECT_EQ(hunter->m_iGauge, 995);
  EXPECT_EQ(hunter->m_iCounterPoint, 20);
  // Empties the log so that the two hud lines checked below come from the frame in which the gauge
  // fills.
  clearLogs();
  frame();
  EXPECT_EQ(hunter->m_iGauge, 998) << "held at the maximum, then drained in the same frame";
  EXPECT_TRUE(hunter->m_bGaugeFull);
  EXPECT_EQ(hunter->m_iCounterPoint, 0) << "the rest is dropped";
  EXPECT_EQ(hunter->m_iGaugeStock, 10);
  EXPECT_EQ(takeHud(), (Lines{"hud animation 10", "hud animation 14"}));
  ASSERT_EQ(sound.cues.size(), 1u);
  EXPECT_EQ(sound.cues[0].slot, 49);
  EXPECT_EQ(sound.cues[0].value, 300);
  // Counter points while full are lost; the gauge drains 2 a frame.
  hunter->addCounterPoint(5);
  EXPECT_EQ(hunter->m_iCounterPoint, 0);
  frame();
  EXPECT_EQ(hunter->m_iGauge, 996);

  // Empty, the stock counts down with the ending marker; used up, the gauge
  // is no longer full.
  hunter->m_iGauge = 2;
  hunter->m_iGaugeStock = 2;
  frame();
  EXPECT_EQ(hunter->m_iGauge, 0);
  EXPECT_FALSE(hunter->m_bGaugeEnding);
  frame();
  EXPECT_EQ(hunter->m_iGaugeStock, 1);
  EXPECT_TRUE(hunter->m_bGaugeEnding);
  EXPECT_TRUE(hunter->m_bGaugeFull);
  frame();
  EXPECT_EQ(hunter->m_iGaugeStock, 0);
  EXPECT_FALSE(hunter->m_bGaugeFull);
}

TEST_F(PlayerFrame, TheFullGaugeKeepsInATrainingLessonAndWhileFainted) {
  // The passes test the two conditions apart: a lesson while standing, then a faint outside a
  // lesson. Either one alone has to hold the gauge at 1000, where a normal frame would leave 998.
  for (bool training : {true, false}) {
    hunter->m_bTrainingLesson = training;
    hunter->setState(training ? PLAYER_STATE_STOP : PLAYER_STATE_DIE);
    hunter->m_iGauge = 1000;
    hunter->m_bGaugeFull = 1;
    frame();
    EXPECT_EQ(hunter->m_iGauge, 1000) << training;
  }
}

TEST_F(PlayerFrame, StunPointsDecayExceptWhileKnockedBackOrStunned) {
  // A state, the stun points before the frame, and the points after it. The row with 1 shows the
  // decay ending at 0, and the row with 0 shows that it does not go negative.
  struct StunCase {
    ePlayerState state;
    int points, after;
  };
  const StunCase cases[] = {
      {PLAYER_STATE_STOP, 50, 49}, {PLAYER_STATE_GUARD, 1, 0},    {PLAYER_STATE_DAMAGE, 50, 50},
      {PLAYER_STATE_STUN, 50, 50}, {PLAYER_STATE_STOP, 100, 100},  // at the maximum they stay
      {PLAYER_STATE_STOP, 0, 0},
  };
  for (const StunCase& c : cases) {
    SCOPED_TRACE(c.state);
    hunter->setState(c.state);
    hunter->m_iStunPoint = c.points;
    frame();
    EXPECT_EQ(hunter->getStunPoint(), c.after);
  }
}

TEST_F(PlayerFrame, PoisonTakesFiveHpOnEvery18thFrame) {
  hunter->poison(40);
  // The count runs 39, 38, 37, and none of these is a multiple of 18. The fourth frame reaches 36,
  // which is, and takes the first 5 HP.
  frame(3);
  EXPECT_EQ(hunter->getHp(), 150);
  frame();  // the count reaches 36
  EXPECT_EQ(hunter->getHp(), 145);
  EXPECT_EQ(hunter->getAddHpPoint(), 4) << "5, with no hold: drained by 1 in the same frame";
  EXPECT_EQ(hunter->getTotalDamage(), 5);
  const std::vector<Effect*> live = liveEffects();
  // The two shadows were created with the hunter and come first in the list, so index 2 is the
  // first effect a test adds.
  ASSERT_EQ(live.size(), 3u) << "the shadows and the poison";
  EXPECT_TRUE(live[2]->isFront());
  EXPECT_EQ(live[2]->getPositionY(), 12.0f);
  frame(18);  // 18
  EXPECT_EQ(hunter->getHp(), 140);
  frame(18);  // 0
  EXPECT_EQ(hunter->getHp(), 135);
  // Count 0 is a multiple of 18 and still costs 5 HP, so the poison has to outlast that frame. It
  // ends in the next one, below 0, with no further damage: 150 - 3 * 5 = 135.
  EXPECT_TRUE(hunter->isPoison());
  frame();  // below 0: the poison ends
  EXPECT_FALSE(hunter->isPoison());
  EXPECT_EQ(hunter->getHp(), 135);
}

TEST_F(PlayerFrame, PoisonAtTheEndOfTheHpFaints) {
  hunter->setHp(5);
  // With 18 the count first reaches a multiple of 18 at 0, on the 18th frame, and that hit takes
  // the last 5 HP. Fainting ends the poison in the same frame, where a surviving hunter would keep
  // it for one more.
  hunter->poison(18);
  frame(18);
  EXPECT_EQ(hunter->getHp(), 0);
  EXPECT_EQ(hunter->getAddHpPoint(), 0);
  EXPECT_FALSE(hunter->isPoison());
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DIE);
}

TEST_F(PlayerFrame, TerrainDamageLessTheFireResistanceEachPeriod) {
  // The resistance of 5 is taken off once, when the damage starts, and the stored 7 is applied on
  // frames 3 and 6: 150, 143, 136.
  hunter->startTikeiDamage(12, 3);  // 12 - 5 = 7 every 3 frames
  EXPECT_EQ(hunter->m_iTikeiDamage, 7);
  frame(2);
  EXPECT_EQ(hunter->getHp(), 150);
  frame();
  EXPECT_EQ(hunter->getHp(), 143);
  frame(3);
  EXPECT_EQ(hunter->getHp(), 136);
  EXPECT_EQ(hunter->getTotalDamage(), 14);
  hunter->endTikeiDamage();
  frame(3);
  EXPECT_EQ(hunter->getHp(), 136);
  hunter->startTikeiDamage(3, 2);
  EXPECT_EQ(hunter->m_iTikeiDamage, 0) << "not below 0";
  // 200 - 5 = 195 is more than the 136 HP left, so the HP is held at 0. A period of 1 hits in the
  // very next frame, and the faint switches the terrain damage off.
  hunter->startTikeiDamage(200, 1);
  frame();
  EXPECT_EQ(hunter->getHp(), 0);
  EXPECT_FALSE(hunter->m_bTikeiDamage);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DIE);
}

TEST_F(PlayerFrame, TheGaugesRedPartHoldsThenDrains) {
  // The wait is used up first: 20 frames leave 55 untouched and the 21st takes off 1.
  hunter->m_iAddHpPoint = 55;
  hunter->m_iAddHpWait = 20;
  frame(20);
  EXPECT_EQ(hunter->getAddHpPoint(), 55);
  frame();
  EXPECT_EQ(hunter->getAddHpPoint(), 54);
  // After a revival it drains 20 a frame and the fast drain then ends.
  hunter->m_iAddHpPoint = -45;
  hunter->m_iAddHpWait = 0;
  hunter->m_bFastGaugeDrain = 1;
  frame(2);
  EXPECT_EQ(hunter->getAddHpPoint(), -5);
  EXPECT_TRUE(hunter->m_bFastGaugeDrain);
  frame();
  EXPECT_EQ(hunter->getAddHpPoint(), 0);
  EXPECT_FALSE(hunter->m_bFastGaugeDrain);
}

TEST_F(PlayerFrame, TimersOfInvincibilityImmunityStrengthAndRating) {
  // The lengths are staggered so that the timers run out in different frames: roar after 1, tremor
  // and nintai after 2, invincibility after 3. A timer that counted for another would end in the
  // wrong frame.
  hunter->invincible(3);
  hunter->m_bTremorImmune = 1;
  hunter->m_iTremorImmuneFrames = 2;
  hunter->m_bRoarImmune = 1;
  hunter->m_iRoarImmuneFrames = 1;
  hunter->nintai(2);
  hunter->noValuation();
  frame();
  EXPECT_FALSE(hunter->m_bRoarImmune);
  EXPECT_TRUE(hunter->m_bTremorImmune);
  frame();
  EXPECT_FALSE(hunter->m_bTremorImmune);
  EXPECT_FALSE(hunter->isNintai());
  EXPECT_TRUE(hunter->isInvincible());
  frame();
  EXPECT_FALSE(hunter->isInvincible());
  // The three frames above already count towards the 21, so 17 more make 20, the last frame in
  // which the flag is still set.
  frame(17);
  EXPECT_TRUE(hunter->m_bNoValuation) << "20 frames of 21";
  frame();
  EXPECT_FALSE(hunter->m_bNoValuation);
}

TEST_F(PlayerFrame, BurningRaisesAFlameFromTheBackEvery4thFrame) {
  hunter->burn(30);
  // 30 becomes 28, a multiple of 4, so a flame is raised. The next multiple is 24, four frames on,
  // and by then the flame is set up differently: full alpha and no action table.
  frame(2);  // 28: the early flame
  std::vector<Effect*> live = liveEffects();
  ASSERT_EQ(live.size(), 3u);
  Effect* early = live[2];
  EXPECT_EQ(early->getAlpha(), 0.5f);
  EXPECT_TRUE(early->m_bHaveAction);
  EXPECT_EQ(early->m_iDeleteTime, 20);
  EXPECT_TRUE(early->m_bRise);
  EXPECT_EQ(early->m_fRiseSpeed, 1.0f);
  EXPECT_TRUE(early->m_bAlphaDown);
  EXPECT_EQ(early->m_fAlphaDownSpeed, 0.1f);
  expectVector(*early->getPosition(), 0, 14, -2);  // bone 8, on the back
  frame(4);                                        // 24: the late flame, without an action table
  live = liveEffects();
  // The early flame is still live four frames later, so the late one is the fourth entry, after
  // the two shadows and the early flame.
  ASSERT_EQ(live.size(), 4u);
  EXPECT_EQ(live[3]->getAlpha(), 1.0f);
  EXPECT_FALSE(live[3]->m_bHaveAction);
  frame(24);
  EXPECT_FALSE(hunter->m_bBurn) << "ended at 0";
}

TEST_F(PlayerFrame, TheJudgeDisplayRisesWaitsAndLeaves) {
  hunter->drawJudge();
  frame(11);  // the position passes 0 at 20
  EXPECT_EQ(hunter->m_iJudgePhase, 1);
  EXPECT_EQ(hunter->getJudgeAlpha(), 220);
  EXPECT_EQ(hunter->getJudgePos(), 20);
  EXPECT_EQ(hunter->getJudgeHeight(), 4);
  // The display holds still during the wait. It then leaves by 20 a frame: 20 + 9 * 20 = 200,
  // which still counts as shown, and the tenth step passes 200 and ends it. The alpha falls
  // alongside, 220 - 10 * 20 = 20.
  frame(40);
  EXPECT_EQ(hunter->m_iJudgePhase, 2);
  EXPECT_EQ(hunter->getJudgePos(), 20);
  frame(9);
  EXPECT_TRUE(hunter->isDrawJudge());
  EXPECT_EQ(hunter->getJudgePos(), 200);
  frame();
  EXPECT_FALSE(hunter->isDrawJudge()) << "past 200";
  EXPECT_EQ(hunter->getJudgeAlpha(), 20);
}

TEST_F(PlayerFrame, BlinkingCountsUpToThePeriodAndBack) {
  hunter->m_bBlink = 1;
  // The direction flips in the same frame in which the count reaches either end, so a full cycle
  // takes 40 frames and the count stays within 0 to 20.
  frame(20);
  EXPECT_EQ(hunter->m_iBlinkCount, 20);
  EXPECT_FALSE(hunter->m_bBlinkRising);
  frame(20);
  EXPECT_EQ(hunter->m_iBlinkCount, 0);
  EXPECT_TRUE(hunter->m_bBlinkRising);
}

TEST_F(PlayerFrame, AnErasedInterfaceFadesTwentyAFrame) {
  hunter->eraseInterface();
  // Both alphas lose 20 a frame from different heights: the background 100 - 5 * 20 = 0, the
  // interface 255 - 100 = 155. Eight more frames would give 155 - 160 = -5, which is held at 0.
  frame(5);
  EXPECT_EQ(hunter->getInterfaceBgAlpha(), 0);
  EXPECT_EQ(hunter->getInterfaceAlpha(), 155);
  frame(8);
  EXPECT_EQ(hunter->getInterfaceAlpha(), 0);
  // Showing the interface again does not fade: both alphas are back at their full values without a
  // frame being run.
  hunter->showInterface();
  EXPECT_EQ(hunter->getInterfaceAlpha(), 255);
  EXPECT_EQ(hunter->getInterfaceBgAlpha(), 100);
}

TEST_F(PlayerFrame, TheShadowsStandUnderTheFeet) {
  hunter->setPosition(10, 0, 0);
  frame();
  // The shadows take x from the feet, 2 to either side of the hunter: 10 - 2 = 8 and 10 + 2 = 12.
  expectVector(*hunter->m_shadow[0]->getPosition(), 8, 0.1f, 0);   // bone 3
  expectVector(*hunter->m_shadow[1]->getPosition(), 12, 0.1f, 0);  // bone 6
}

// A hidden effect goes back to the pool after its next pass and is handed
// out again: the shadows of a hidden hunter (a teammate of a single hunt)
// became a swing's trail or a hit's flash, which the hunt's draw then put
// back under the hidden hunter's feet, far from where they were made.
TEST_F(PlayerFrame, AHiddenHuntersShadowsGoBackToThePoolAndFreshOnesComeWithIt) {
  // Copies are needed because setVisible(false) sets both members to null, while the effects live
  // on in the pool until its next pass.
  Effect* left = hunter->m_shadow[0];
  Effect* right = hunter->m_shadow[1];
  hunter->setVisible(false);
  EXPECT_FALSE(left->isVisible());
  EXPECT_FALSE(right->isVisible());
  EXPECT_EQ(hunter->m_shadow[0], nullptr) << "no longer the hunter's";
  EXPECT_EQ(hunter->m_shadow[1], nullptr);
  // Hiding alone does not free a slot. Without this pass createEffect could not hand out the left
  // shadow's slot, and the case under test would not arise.
  pool.motion();  // both released
  Vector3D at = {50.0f, 8.0f, -20.0f};
  Effect* trail = pool.createEffect(&at, 46, 40, 26);
  ASSERT_EQ(trail, left) << "the lowest free slot: the left shadow's";
  hunter->setPosition(10, 0, 0);
  // Both shadow members are null here, so this must neither move an effect nor fail. A stale
  // pointer would drag the trail to x = 8.
  hunter->updateShadow();  // as the hunt's draw does for every hunter
  expectVector(*trail->getPosition(), 50.0f, 8.0f, -20.0f);

  // Shown again: two shadows from the pool at its feet, the trail left alone.
  hunter->setVisible(true);
  ASSERT_NE(hunter->m_shadow[0], nullptr);
  ASSERT_NE(hunter->m_shadow[1], nullptr);
  // The new pair is compared with the trail alone. The right shadow's slot is free again as well,
  // so a new shadow may well reuse it.
  EXPECT_NE(hunter->m_shadow[0], trail);
  EXPECT_NE(hunter->m_shadow[1], trail);
  EXPECT_TRUE(hunter->m_shadow[0]->isVisible());
  EXPECT_EQ(hunter->m_shadow[0]->getScale()->x, 2.0f);
  EXPECT_EQ(hunter->m_shadow[1]->getBlendMode(), MCFigure::eBlendModeAlpha);
  frame();
  expectVector(*hunter->m_shadow[0]->getPosition(), 8, 0.1f, 0);   // bone 3
  expectVector(*hunter->m_shadow[1]->getPosition(), 12, 0.1f, 0);  // bone 6
  expectVector(*trail->getPosition(), 50.0f, 8.0f, -20.0f);

  // Shown while shown: the same two.
  Effect* kept = hunter->m_shadow[0];
  // A second call must not create another pair: the first would stay in the pool with no pointer
  // left to move or hide it.
  hunter->setVisible(true);
  EXPECT_EQ(hunter->m_shadow[0], kept);
}

TEST_F(PlayerFrame, AfterimagesEverySixthFrameOfACombo) {
  hunter->setState(PLAYER_STATE_ATTACK);  // any other state ends the combo
  hunter->startCombo();
  frame(5);
  EXPECT_FALSE(hunter->m_zanzou[0].m_bActive);
  // The sixth frame both creates the record and uses up its wait of 1, so it is already fading but
  // still at alpha 1. The first 0.1 comes off in the seventh.
  frame();
  EXPECT_TRUE(hunter->m_zanzou[0].m_bActive);
  EXPECT_TRUE(hunter->m_zanzou[0].m_bFade) << "its one frame of wait is over";
  EXPECT_EQ(hunter->m_zanzou[0].m_fAlpha, 1.0f);
  frame();
  EXPECT_EQ(hunter->m_zanzou[0].m_fAlpha, 1.0f - 0.1f);
  hunter->endCombo();
  EXPECT_FALSE(hunter->m_zanzou[0].m_bActive) << "endCombo clears them";
}

TEST_F(PlayerFrame, CreateZanzouPlacesEachRecordFurtherBehind) {
  // Facing +x, behind is -x, so the records stand at x = -5, -10, -15, -20 and -25. Each call
  // takes the next free record and copies the heading and frame of the moment.
  hunter->setRotateY(90.0f);  // facing +x
  hunter->setFrame(3.0f);
  for (int i = 0; i < 5; ++i) hunter->createZanzou(0.8f, 0.2f);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Zanzou& z = hunter->m_zanzou[i];
    EXPECT_TRUE(z.m_bActive);
    EXPECT_FALSE(z.m_bFade);
    EXPECT_NEAR(z.m_fX, -5.0f * (i + 1), 1e-4f);
    EXPECT_NEAR(z.m_fZ, 0.0f, 1e-4f);
    EXPECT_EQ(z.m_fAlpha, 0.8f);
    EXPECT_EQ(z.m_fAlphaStep, 0.2f);
    EXPECT_EQ(z.m_fRotate, 90.0f);
    EXPECT_EQ(z.m_fFrame, 3.0f);
    EXPECT_EQ(z.m_iWait, 1);
  }
  EXPECT_EQ(hunter->getWeapon()->getZanzouColor(0), 0);
  EXPECT_EQ(hunter->getWeapon()->getZanzouColor(2), 100);
  // A sixth while five are active is dropped.
  hunter->m_bSkill = 1;
  hunter->createZanzou(1.0f, 0.1f);
  EXPECT_EQ(hunter->m_zanzou[4].m_fAlpha, 0.8f);
  EXPECT_EQ(hunter->getWeapon()->getZanzouColor(0), 0) << "nothing at all";
  // Freeing a record in the middle shows that the search takes a gap and does not just append at
  // the end.
  hunter->m_zanzou[2].m_bActive = 0;
  hunter->createZanzou(1.0f, 0.1f);
  EXPECT_EQ(hunter->m_zanzou[2].m_fAlpha, 1.0f);
  EXPECT_EQ(hunter->getWeapon()->getZanzouColor(0), 255) << "red in skill mode";
  EXPECT_EQ(hunter->getWeapon()->getZanzouColor(2), 0);
}

TEST_F(PlayerFrame, TimeOverStopsAStandingHunter) {
  hunter->timeOver();
  // The end of time is remembered while the hunter is knocked back. The later frame in RUN acts on
  // it without a second timeOver().
  hunter->setState(PLAYER_STATE_DAMAGE);
  frame();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DAMAGE);
  hunter->setState(PLAYER_STATE_RUN);
  frame();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_TIME_OVER);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_TIME_OVER);
}

// ---- Push-out and turning ----

TEST_F(PlayerFrame, ThePushOutKeepsTheHunterOutOfTheBodyCircle) {
  // The circle: 10 ahead of the monster (heading 0, so at z = 10), radius 15
  // or 40.
  monster.m_fBodyCenterOffset = 10.0f;
  struct PushCase {
    const char* what;
    float radius, z, after;
  };
  // With the centre at z = 10, z = 20 is 10 away and 5 inside radius 15, so the hunter is put 16
  // from the centre, at 26. At radius 40, z = 12 is 38 inside, and the move is cut to 21 from the
  // centre: 31. At z = 30 it is exactly 20 inside, which still gets 40 + 1: 51.
  const PushCase cases[] = {
      {"inside: put at radius + 1", 15, 20, 26},
      {"on the circle: not moved", 15, 25, 25},
      {"outside: not moved", 15, 30, 30},
      {"more than 20 inside: put at 21", 40, 12, 31},
      {"exactly 20 inside: radius + 1", 40, 30, 51},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.what);
    hunter->setPosition(0, 2, c.z);
    hunter->checkMerikomi(c.radius);
    EXPECT_NEAR(hunter->getPositionZ(), c.after, 1e-4f);
    EXPECT_NEAR(hunter->getPositionX(), 0.0f, 1e-4f);
    EXPECT_EQ(hunter->getPositionY(), 2.0f);
  }
  monster.m_bPushOut = 0;
  hunter->setPosition(0, 0, 20);
  hunter->checkMerikomi(15);
  EXPECT_EQ(hunter->getPositionZ(), 20.0f) << "push-out switched off";
  // The frame pushes out by the monster's body radius.
  monster.m_bPushOut = 1;
  monster.m_fBodyRadius = 15.0f;
  frame();
  EXPECT_NEAR(hunter->getPositionZ(), 26.0f, 1e-4f);
}

TEST_F(PlayerFrame, TurningTakesTheShorterWayAtMost36DegreesAFrame) {
  struct TurnCase {
    float from, to;
    std::vector<float> steps;
  };
  // From 10 to 350 is 20 degrees back through 0, done in one step. From 0 to 200 the shorter way
  // is 160 back: four steps of 36 reach 216 and the last covers 16. From 300 to 20 it is 80
  // forward, and 336 + 36 = 372 wraps to 12.
  const TurnCase cases[] = {
      {0, 100, {36, 72, 100}},
      {10, 350, {350}},
      {0, 200, {324, 288, 252, 216, 200}},
      {300, 20, {336, 12, 20}},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.from);
    hunter->setRotateY(c.from);
    hunter->setMovementRotate(c.to);
    for (float step : c.steps) {
      hunter->turn();
      EXPECT_EQ(hunter->getRotateY(), step);
    }
  }
}

// ---- Entry operations ----

TEST_F(PlayerFrame, StopRunAndEscape) {
  // Leftovers of an attack, planted so that the resets made by stop() can be seen.
  hunter->setAttackType(3);
  hunter->setTouchTime(9);
  hunter->m_iAttackCount = 2;
  hunter->stop();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STOP);
  EXPECT_EQ(hunter->getAttackType(), -1);
  EXPECT_EQ(hunter->getTouchTime(), 0);
  EXPECT_EQ(hunter->m_iAttackCount, 0);
  EXPECT_EQ(hunter->getActionIndex(), weapon().animationStop);

  hunter->run(5);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_RUN);
  EXPECT_EQ(hunter->getSpeed(), 1.5f);
  EXPECT_EQ(hunter->getActionIndex(), 5);
  hunter->run(6);
  EXPECT_EQ(hunter->getActionIndex(), 5) << "already running";

  // The monster straight ahead (+z): the rolls by direction.
  monster.setPosition(0, 0, 50);
  // Offsets from the heading to the monster, which is 0 here: direction 0 rolls at +90, 1 at -90
  // (270), 2 towards the monster and 3 away from it.
  const float headings[4] = {90, 270, 0, 180};
  for (int direction = 0; direction < 4; ++direction) {
    SCOPED_TRACE(direction);
    hunter->m_iEscapeDirection = direction;
    // Set again in each pass, because escape() clears it.
    hunter->m_bRunAttack = 1;
    hunter->escape();
    EXPECT_EQ(hunter->getMovementRotate(), headings[direction]);
    EXPECT_EQ(hunter->getState(), PLAYER_STATE_ESCAPE);
    EXPECT_TRUE(hunter->isStartEscape());
    EXPECT_EQ(hunter->getActionIndex(), weapon().animationEscape);
    EXPECT_EQ(hunter->getAnimationSpeed(), weapon().escapeSpeed);
    EXPECT_EQ(hunter->getSpeed(), 3.0f);
    EXPECT_FALSE(hunter->isRunAttack());
  }
}

TEST_F(PlayerFrame, TheBowsSwingsAndShots) {
  monster.setPosition(50, 0, 0);  // heading 90
  hunter->m_bRunAttack = 1;
  hunter->setChargeTime(7);
  // Any value but -1 would do; it shows that the swing resets the weapon's stored frame.
  hunter->getWeapon()->setPrevAnimationFrame(4.0f);
  clearLogs();
  hunter->swingBow(1);
  EXPECT_EQ(hunter->getWeapon()->getPrevAnimationFrame(), -1.0f) << "the weapon's swing";
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_ATTACK);
  EXPECT_EQ(hunter->getActionIndex(), weapon().animationAttack2);
  EXPECT_EQ(weapon().lastUse, 1) << "in hand";
  EXPECT_EQ(hunter->getCurrentAction(), 1);
  EXPECT_EQ(hunter->getMovementRotate(), 90.0f);
  EXPECT_EQ(hunter->getChargeTime(), 0);
  EXPECT_FALSE(hunter->isRunAttack());
  hunter->swingBow(2);
  EXPECT_EQ(hunter->getActionIndex(), weapon().animationAttack3);

  hunter->shootArrow(0, 2);
  EXPECT_EQ(hunter->getWeapon()->getLevel(), 2);
  EXPECT_EQ(hunter->getSpeed(), 2.0f);
  EXPECT_EQ(hunter->m_iAttackCount, 1);
  EXPECT_EQ(hunter->getActionIndex(), weapon().animationAttack);
}

TEST_F(PlayerFrame, ChargingGlowsFromThe15thFrameAndTopsAtThe30th) {
  Player* bow = makePlayer(WEAPON_TYPE_BOW, 1);
  bow->initialize();
  monster.setPosition(20, 0, 30);
  // Drops the cues of the setup so that the glow's own cue is at index 0.
  sound.cues.clear();
  for (int i = 0; i < 14; ++i) bow->charge(false);
  EXPECT_EQ(bow->getChargeEffect(), nullptr);
  bow->charge(false);
  Effect* glow = bow->getChargeEffect();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->m_bLoop);
  EXPECT_EQ(glow->getScale()->x, 5.0f);
  EXPECT_EQ(glow->getAnimationSpeed(), 0.6f);
  ASSERT_EQ(sound.cues.size(), 1u);
  EXPECT_EQ(sound.cues[0].slot, 41);
  EXPECT_EQ(sound.cues[0].value, 200);
  // These bring the total to 30 calls, where the second level starts: the same glow effect changes
  // its animation, a second cue sounds and the aim marker appears at the monster's x and z, at
  // height 10.
  for (int i = 0; i < 15; ++i) bow->charge(true);
  EXPECT_EQ(glow->getActionIndex(), 1) << "the second animation";
  EXPECT_FALSE(glow->m_bLoop) << "released: no more looping";
  EXPECT_EQ(bow->getWeapon()->getLevel(), 1);
  ASSERT_EQ(sound.cues.size(), 2u);
  EXPECT_EQ(sound.cues[1].slot, 42);
  ASSERT_NE(bow->m_aimEffect, nullptr);
  expectVector(*bow->m_aimEffect->getPosition(), 20, 10, 30);
  EXPECT_TRUE(bow->m_aimEffect->isFront());
  // The marker follows the monster while the weapon charges.
  bow->getWeapon()->setCharge(true);
  monster.setPosition(-5, 0, 8);
  bow->motion();
  EXPECT_EQ(bow->m_aimEffect->getPositionX(), -5.0f);
  EXPECT_EQ(bow->m_aimEffect->getPositionZ(), 8.0f);
  bow->getWeapon()->setCharge(false);
  Effect* aim = bow->m_aimEffect;
  bow->motion();
  EXPECT_FALSE(aim->isVisible());
  EXPECT_EQ(bow->m_aimEffect, nullptr);
}

TEST_F(PlayerFrame, TheSkillEmptiesTheGaugeAndTheBladeBounces) {
  hunter->m_iGauge = 1000;
  hunter->m_bGaugeFull = 1;
  hunter->m_iGaugeStock = 10;
  // One call has to clear all three parts of the gauge. A full flag or a stock left behind would
  // let the countdown go on with an empty gauge.
  hunter->startSkill();
  EXPECT_TRUE(hunter->isSkill());
  EXPECT_TRUE(hunter->m_bZanzou);
  EXPECT_EQ(hunter->m_iGauge, 0);
  EXPECT_FALSE(hunter->m_bGaugeFull);
  EXPECT_EQ(hunter->m_iGaugeStock, 0);
  ASSERT_EQ(sound.cues.size(), 2u);
  EXPECT_EQ(sound.cues[0].slot, 40);
  EXPECT_EQ(sound.cues[1].slot, 48);
  EXPECT_EQ(sound.cues[1].value, 300);

  clearLogs();
  hunter->kenHajikare();
  EXPECT_NE(hunter->getState(), PLAYER_STATE_KEN_HAJIKARE) << "not in skill mode";
  // Skill mode has to end first, or it would refuse the bounce by itself and the armour skill
  // would go untested. With both gone, the third try goes through.
  hunter->endSkill();
  hunter->m_bArmorSkill[ARMOR_SKILL_NO_BOUNCE] = 1;
  hunter->kenHajikare();
  EXPECT_NE(hunter->getState(), PLAYER_STATE_KEN_HAJIKARE) << "not with armour skill 13";
  EXPECT_FALSE(hunter->getWeapon()->isKenHajikare());
  hunter->m_bArmorSkill[ARMOR_SKILL_NO_BOUNCE] = 0;
  hunter->kenHajikare();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_KEN_HAJIKARE);
  EXPECT_TRUE(hunter->getWeapon()->isKenHajikare()) << "the weapon's bounce waits for its step";
}

TEST_F(PlayerFrame, TheCounterModeAndItsJudge) {
  hunter->startCounterMode();
  EXPECT_TRUE(hunter->m_bCounterMode);
  // Being in counter mode is not enough: the touch counts only once startCounterJudge() has opened
  // the window.
  hunter->checkTouch_counterMode();
  EXPECT_FALSE(hunter->isSuccess()) << "the window is closed";
  hunter->startCounterJudge();
  hunter->checkTouch_counterMode();
  EXPECT_TRUE(hunter->isSuccess());
  EXPECT_TRUE(hunter->isDrawJudge());
  for (int mark : hunter->m_iJudgeMark) EXPECT_EQ(mark, 1);
  // Erased here so that endCounterMode() has something to undo. After a success it also puts the
  // hunter back to standing, with the HP still at 150.
  hunter->eraseInterface();
  hunter->endCounterMode();
  EXPECT_FALSE(hunter->m_bCounterMode);
  EXPECT_FALSE(hunter->m_bEraseInterface);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STOP);
  EXPECT_EQ(hunter->getActionIndex(), 7);
  EXPECT_EQ(hunter->getHp(), 150);
}

TEST_F(PlayerFrame, AMissedCounterKnocksTheHunterDownFor50Hp) {
  monster.setPosition(0, 0, -40);  // heading 180
  hunter->startCounterMode();
  hunter->startCounterJudge();
  // No touch was checked while the window was open, so the success flag is unset and ending the
  // mode counts as a miss.
  hunter->endCounterMode();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DAMAGE);
  EXPECT_EQ(hunter->getDamageType(), 3);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_BLOWN_AWAY);
  EXPECT_EQ(hunter->getFrame(), 2.0f);
  EXPECT_EQ(hunter->getSpeed(), 3.0f);
  EXPECT_EQ(hunter->getMovementRotate(), 180.0f);
  EXPECT_EQ(hunter->getHp(), 100);
  // The whole 50 is still there because no frame has run: the drain belongs to motion() and waits
  // the 20 frames set here.
  EXPECT_EQ(hunter->getAddHpPoint(), 50);
  EXPECT_EQ(hunter->getStunPoint(), 50);
  EXPECT_EQ(hunter->m_iAddHpWait, 20);
  EXPECT_TRUE(hunter->isDrawJudge());
  const std::vector<Effect*> live = liveEffects();
  ASSERT_EQ(live.size(), 3u);
  EXPECT_EQ(live[2]->getBlendMode(), MCFigure::eBlendModeAdd);
  EXPECT_EQ(live[2]->getScale()->x, 3.0f);
  EXPECT_EQ(live[2]->getPositionY(), 5.0f);
  // At the end of the HP it faints.
  hunter->setHp(40);
  hunter->setState(PLAYER_STATE_STOP);
  hunter->endCounterMode();
  EXPECT_EQ(hunter->getHp(), 0);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DIE);
}

TEST_F(PlayerFrame, TheMudSplashesFiveOnACircle) {
  Vector3D at = {0, 1, 0};
  hunter->createEffectB_mud(&at);
  const std::vector<Effect*> live = liveEffects();
  // Two shadows and five splashes, so the splashes start at index 2. Their headings are 360 / 5 =
  // 72 degrees apart, from 0 to 288, and each starts 5 away from the given point.
  ASSERT_EQ(live.size(), 7u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Effect* mud = live[2 + i];
    EXPECT_EQ(mud->m_fHeading, 72.0f * i);
    EXPECT_EQ(mud->m_fForwardSpeed, 2.0f);
    EXPECT_TRUE(mud->m_bAlphaDown);
    EXPECT_EQ(mud->getAlpha(), 0.5f);
    EXPECT_EQ(mud->getScale()->x, 2.0f);
    EXPECT_NEAR(mud->getPosition()->getLength(&at), 5.0f, 1e-4f);
  }
}

}  // namespace
