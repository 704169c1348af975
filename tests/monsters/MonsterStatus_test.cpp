// The status states of the frame's three paths: poison and its ticks,
// paralysis, the stun and its stars, rage, flashes, traps, bombs and flinches.
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

// The tests set the monster's pending values or timers by hand and then run a frame, so each state
// can be reached without fighting for it.
class MonsterStatus : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    makeMonster();
    // The opening is played until script 47 runs. The limit of 40 frames keeps a script that never
    // gets there from hanging the test.
    for (int i = 0; i < 40 && monster->getCurrentScriptID() != 47; ++i) frame();
    // The log is emptied so that the opening's entries do not count among those a test causes.
    huntlog::clear();
  }
  // Only numbers with life left are listed, in slot order, so one that has faded no longer shows
  // up.
  std::vector<int> popupValues() {
    std::vector<int> values;
    for (const Monster::DamagePopup& popup : monster->m_popups) {
      if (popup.life > 0) values.push_back(popup.value);
    }
    return values;
  }
};

// ---- Poison ----

TEST_F(MonsterStatus, PoisonOfLength100TicksFourTimes) {
  // 120 points are enough to start the poison. Its timer is set to 100 and counted down within the
  // same frame, so it reads 99 afterwards, and the points are used up.
  monster->m_iPendingPoison = 120;
  frame();
  EXPECT_EQ(monster->m_bPoisoned, 1);
  EXPECT_EQ(monster->m_bPoisonStartedHere, 1);
  EXPECT_EQ(monster->m_iPoisonTimer, 99);
  EXPECT_EQ(monster->m_iPendingPoison, 0);
  frames(99);
  // Ticks at 96, 72, 48 and 24, each 45 / 10.
  EXPECT_EQ(monster->m_iPoisonDamage, 16);
  EXPECT_EQ(monster->m_iPoisonTimer, 0);
  EXPECT_EQ(monster->m_bPoisoned, 1);
  frame();
  EXPECT_EQ(monster->m_bPoisoned, 0) << "ends on the frame after its last";
  EXPECT_EQ(monster->m_iPoisonDamage, 16);
}

TEST_F(MonsterStatus, APoisonTickStopsOneShortOfTheDivisionAndShowsWhatItAdded) {
  monster->m_iPendingPoison = 120;
  // 498 of the division's 500 are taken by this damage, and poison may bring the total to 499 at
  // most. Poison alone therefore cannot cost the monster a division.
  monster->m_iPendingDamage = 498;
  frames(5);  // the first tick at 96: 4 wanted, room for 1
  EXPECT_EQ(monster->m_iPoisonDamage, 1);
  EXPECT_EQ(monster->m_iDivisionsLeft, 7);
  EXPECT_EQ(popupValues(), std::vector<int>{1});
  frames(24);  // the next at 72, whose number shows 0 (the first has faded)
  EXPECT_EQ(monster->m_iPoisonDamage, 1) << "no room left";
  // A tick without room still puts up its number, with the 0 it really added and not the 4 it
  // wanted.
  EXPECT_EQ(popupValues(), std::vector<int>{0});
}

TEST_F(MonsterStatus, PoisonWithoutDamageNeverStarts) {
  // The table is read when a monster is made, so the one from SetUp has to be replaced before the
  // new value counts.
  status.at(0, monster_tables::kPoisonDamage) = 0;
  writeTables();
  remakeMonster();
  monster->m_iPendingPoison = 500;
  frame();
  EXPECT_EQ(monster->m_bPoisoned, 0);
}

// ---- Paralysis and holds ----

TEST_F(MonsterStatus, ParalysisQueues16AndHoldsForColumn10) {
  monster->m_iPendingParalysis = 150;
  frame();
  EXPECT_EQ(monster->m_iNextAction, 16);
  // The full 96 is still there after the frame that starts the hold, unlike the poison's timer,
  // which loses one in its first frame.
  EXPECT_EQ(monster->m_iHoldTimer, 96);
  EXPECT_EQ(monster->m_bHoldStarted, 1);
  EXPECT_EQ(monster->m_bParalysisStartedHere, 1);
  EXPECT_EQ(monster->m_iPendingParalysis, 0);
  ASSERT_NE(monster->m_paralysisEffect, nullptr);
  EXPECT_TRUE(monster->m_paralysisEffect->m_bLoop);
  EXPECT_FLOAT_EQ(monster->m_paralysisEffect->getBaseScale(), 1.5f);
  frame();  // the hunt starts 16: its first frames push the monster back
  EXPECT_EQ(monster->getCurrentScriptID(), 16);
  EXPECT_GT(monster->moveTimer(), 0);
  EXPECT_EQ(monster->m_iHoldTimer, 95) << "the held path counts it down";
}

TEST_F(MonsterStatus, AHoldEndsWithScript40AndBreaksItsTrap) {
  Effect* trap = effects->createEffect(monster->getPosition(), 62, -1, 26);
  trap->setTrap(true);
  monster->m_holdingTrap = trap;
  monster->m_bTrapped = 1;
  // The hold is on its last frame, so the next frame has to run the whole release: script 40, the
  // trap and the gathered values.
  monster->m_iHoldTimer = 1;
  monster->m_iFlinch[2] = 40;
  monster->m_iPendingParalysis = 20;
  frame();
  EXPECT_EQ(monster->m_iHoldTimer, 0);
  EXPECT_EQ(monster->getCurrentScriptID(), 40);
  // The pointer is dropped along with the trap's own flag, so the monster no longer refers to a
  // trap that has been used up.
  EXPECT_EQ(monster->m_holdingTrap, nullptr);
  EXPECT_EQ(monster->m_bTrapped, 0);
  EXPECT_FALSE(trap->m_bTrap);
  // Flinch and paralysis gathered during the hold are thrown away, so they cannot set off a
  // reaction or another hold straight after the release.
  EXPECT_EQ(monster->m_iFlinch[2], 0);
  EXPECT_EQ(monster->m_iPendingParalysis, 0);
}

TEST_F(MonsterStatus, AThirdStunPointWhileHeldStartsTheStunAndEndsTheHold) {
  monster->m_iHoldTimer = 50;
  monster->m_iStunPoint = 3;
  frame();
  EXPECT_EQ(monster->getCurrentScriptID(), 19);
  // An interrupted hold is left at -1, not at the 0 of one that ran out, and the stun's script 19
  // starts in place of script 40.
  EXPECT_EQ(monster->m_iHoldTimer, -1);
  EXPECT_EQ(monster->m_iStunLength, 120);
  EXPECT_EQ(monster->m_iStunTimer, 120);
  EXPECT_EQ(monster->m_bStunnedOnce, 1);
  EXPECT_EQ(monster->m_iNextAction, 19);
  ASSERT_NE(monster->m_stunEffect, nullptr);
  EXPECT_EQ(monster->m_stunEffect->m_iFigureNumber, 42);
  EXPECT_EQ(monster->moveTimer(), 1) << "pushed back for (99 x 3) / 100 = 2 frames, one spent";
}

TEST_F(MonsterStatus, TheStunRunsOutIntoScript42AndForgetsItsPoints) {
  monster->m_iStunPoint = 3;
  frame();
  ASSERT_EQ(monster->m_iStunTimer, 120);
  // The frame that starts the stun does not count it down, so it takes 120 more frames to reach 0.
  // After 119 of them one is left.
  frames(119);
  EXPECT_EQ(monster->m_iStunTimer, 1);
  frame();
  EXPECT_EQ(monster->m_iStunTimer, 0);
  EXPECT_EQ(monster->getCurrentScriptID(), 42);
  EXPECT_EQ(monster->m_iStunPoint, 0);
  EXPECT_EQ(monster->m_stunEffect, nullptr);
}

TEST_F(MonsterStatus, TheStarsCountTheStunDown) {
  monster->m_iStunPoint = 3;
  frame();
  // The share is an integer division, so a started step counts in full: 6 x 119 / 120 is 5, plus 1
  // gives 6. The 1 keeps a star up to the stun's last frame.
  EXPECT_EQ(monster->m_iStunStars, 7) << "6 x 120 / 120 + 1 on the stun's first frame";
  frame();
  EXPECT_EQ(monster->m_iStunStars, 6) << "6 x 119 / 120 + 1";
  frames(99);
  EXPECT_EQ(monster->m_iStunStars, 2) << "6 x 20 / 120 + 1";
}

TEST_F(MonsterStatus, AStunOfNoLengthShowsFiveStars) {
  monster->m_iStunPoint = 3;
  frame();
  // The length is the divisor of the star count, so 0 needs its own answer, which is a fixed five.
  monster->m_iStunLength = 0;
  frame();
  EXPECT_EQ(monster->m_iStunStars, 5);
}

TEST_F(MonsterStatus, StunPointsFadeOneAtATime) {
  monster->addStunPoint();
  monster->addStunPoint();
  EXPECT_EQ(monster->m_iStunPoint, 2);
  // Setting the timer to 1 brings on the fading in one frame instead of 525. The timer then starts
  // over, so points go one for each full run.
  monster->m_iStunDecayTimer = 1;
  frame();
  EXPECT_EQ(monster->m_iStunPoint, 1);
  EXPECT_EQ(monster->m_iStunDecayTimer, 525);
  EXPECT_EQ(animationsStarted(3), 0);
  // Four points have been given in all, but one has faded, so only the last of these two makes
  // three and starts the animation.
  monster->addStunPoint();
  monster->addStunPoint();
  EXPECT_EQ(animationsStarted(3), 1) << "the third point";
}

// ---- Rage ----

TEST_F(MonsterStatus, RageStartsAtAnActionEndAndEndsAtTheNextAfterItsTime) {
  monster->m_iRage = 900;
  monster->m_bActionEnd = 0;
  // Motion is called alone here, without the rest of a frame, so the action end flag set by the
  // test decides what happens.
  monster->motion();
  EXPECT_EQ(monster->m_bEnraged, 0) << "waits for an action end";
  monster->m_bActionEnd = 1;
  monster->motion();
  EXPECT_EQ(monster->m_bEnraged, 1);
  // The gathered rage is used up when the state starts, so it has to be built up again before the
  // next one.
  EXPECT_EQ(monster->m_iRage, 0);
  EXPECT_EQ(monster->m_iNextAction, 3);
  EXPECT_EQ(monster->speed(), 90);
  EXPECT_FLOAT_EQ(monster->m_fAttackMultiplier, 2.0f);
  EXPECT_FLOAT_EQ(monster->m_fFlinchMultiplier, 1.0f);
  EXPECT_EQ(monster->m_iRageTimer, 599);
  // Both conditions are needed to leave the rage, the timer at 0 and an action's end, so no action
  // is cut short by the return to normal speed.
  monster->m_iRageTimer = 0;
  monster->m_bActionEnd = 0;
  monster->motion();
  EXPECT_EQ(monster->m_bEnraged, 1) << "the time is out, the action has not ended";
  monster->m_bActionEnd = 1;
  monster->motion();
  EXPECT_EQ(monster->m_bEnraged, 0);
  EXPECT_FLOAT_EQ(monster->m_fAttackMultiplier, 1.0f);
  EXPECT_EQ(monster->speed(), 100);
}

TEST_F(MonsterStatus, RagePercentsDivideAsIntegers) {
  // The percent is divided by 100 before it becomes a float, so 150 gives 1 and not 1.5. The table
  // can raise the attack only in whole steps.
  status.at(0, monster_tables::kRageAttackPercent) = 150;
  writeTables();
  remakeMonster();
  monster->m_iRage = 900;
  monster->m_bActionEnd = 1;
  monster->m_bNextAction = 0;
  monster->motion();
  EXPECT_FLOAT_EQ(monster->m_fAttackMultiplier, 1.0f) << "150 / 100";
}

// ---- Flashes ----

TEST_F(MonsterStatus, AFlashDazesTheMonsterForColumn13) {
  // The flash lies 50 away along z, outside the first radius of 40 and inside the second of 1000.
  Vector3D flash = {{0.0f, 0.0f, 50.0f}};
  EXPECT_EQ(monster->flashDamage(&flash, 40.0f), 0) << "too far";
  EXPECT_EQ(monster->flashDamage(&flash, 1000.0f), 1);
  EXPECT_EQ(monster->m_bFlashedHere, 1);
  frame();
  EXPECT_EQ(monster->getCurrentScriptID(), 19);
  EXPECT_EQ(monster->m_iStunTimer, 90);
  // The flag is used up as soon as the daze starts, so one flash cannot start a second daze.
  EXPECT_EQ(monster->m_bFlashed, 0);
  EXPECT_NE(monster->m_stunEffect, nullptr);
}

TEST_F(MonsterStatus, APeersFlashOfAnotherLengthStretchesTheDaze) {
  monster->createStunEffect(0, 30, false);
  EXPECT_EQ(monster->m_bFlashed, 1);
  EXPECT_FLOAT_EQ(monster->m_fFlashStunFactor, 4.3f);
  // 90 x 4.3 is 387, the length of the daze itself. The message, the line and the attack window
  // last 80 frames longer than that.
  EXPECT_EQ(monster->messageTimer(), 467) << "int(90 x 4.3 + 80)";
  EXPECT_EQ(monster->attackWindow(), 467);
  EXPECT_TRUE(ui.m_bLine);
  EXPECT_EQ(ui.m_iLineFrame, 467);
  EXPECT_EQ(ui.m_iLineKind, 4);
  EXPECT_TRUE(ui.m_bMessage);
  EXPECT_EQ(ui.m_iMessage, 1);
  EXPECT_EQ(ui.m_iMessageFrame, 467);
  frame();
  EXPECT_EQ(monster->m_iStunTimer, 387) << "int(90 x 4.3)";
}

// ---- Traps and bombs ----

TEST_F(MonsterStatus, ATrapCatchesARunningMonsterAndASecondReplacesIt) {
  Effect* first = effects->createEffect(monster->getPosition(), 62, -1, 26);
  Effect* second = effects->createEffect(monster->getPosition(), 62, -1, 26);
  first->setTrap(true);
  // The trap lies right at the monster's position, so only the missing script can be the reason
  // for the 0.
  monster->setScript(0, true);
  EXPECT_EQ(monster->wanaDamage(first, 20.0f), 0) << "no script runs";
  monster->setScript(47, true);
  EXPECT_EQ(monster->wanaDamage(first, 20.0f), 1);
  EXPECT_EQ(monster->m_iNextAction, 27);
  EXPECT_EQ(monster->m_holdingTrap, first);
  EXPECT_EQ(monster->m_iHoldTimer, 200);
  EXPECT_EQ(monster->m_bTrappedHere, 1);
  // The queued action is cleared and the hold is brought down to 12, so the checks can tell a hold
  // that was renewed from one that was left alone, and see that no action was queued.
  monster->m_bNextAction = 0;
  monster->m_iNextAction = 0;
  monster->m_iHoldTimer = 12;
  EXPECT_EQ(monster->wanaDamage(second, 20.0f), 1);
  EXPECT_EQ(monster->m_holdingTrap, second);
  EXPECT_FALSE(first->m_bTrap) << "the first one broke";
  EXPECT_EQ(monster->m_iHoldTimer, 200);
  EXPECT_EQ(monster->m_bNextAction, 0) << "no new 27";
}

TEST_F(MonsterStatus, ATrapMissesAMonsterInTheAir) {
  Effect* trap = effects->createEffect(monster->getPosition(), 62, -1, 26);
  // The trap stays on the ground where the monster stood, and the radius of 20 would still reach
  // it at 3.5, so it is the height that rules the catch out.
  monster->setPosition(0.0f, 3.5f, 0.0f);
  EXPECT_EQ(monster->wanaDamage(trap, 20.0f), 0);
}

TEST_F(MonsterStatus, ABombAddsDamageShowsItsNumberAndQueuesItsReaction) {
  // The bomb is 10 away, between the two radii of 5 and 15.
  Vector3D bomb = {{0.0f, 0.0f, 10.0f}};
  EXPECT_EQ(monster->bakudanDamage(&bomb, 5.0f, 80), 0) << "out of reach";
  EXPECT_EQ(monster->bakudanDamage(&bomb, 15.0f, 80), 1);
  // The damage waits as pending until the next frame, but its number is put up at once.
  EXPECT_EQ(monster->m_iPendingDamage, 80);
  EXPECT_EQ(popupValues(), std::vector<int>{80});
  EXPECT_EQ(monster->m_iBombReaction, 48);
  frame();
  EXPECT_EQ(monster->m_iNextAction, 48);
  // The reaction goes back to its resting value 5 once it has been queued, so the same bomb does
  // not make the monster react again.
  EXPECT_EQ(monster->m_iBombReaction, 5);
  EXPECT_EQ(monster->m_bBombHit, 0);
}

// ---- Flinches ----

TEST_F(MonsterStatus, AFlinchOfAPartQueuesItsActionAndClearsTheAccumulators) {
  monster->m_iFlinch[1] = 300;
  monster->m_iFlinch[2] = 199;
  frame();
  EXPECT_EQ(monster->m_iFlinchHpLeft[1], 1);
  EXPECT_NE(monster->m_iNextAction, 48);
  // At 199 the part had one point left and nothing was queued. The two hundredth point brings on
  // its action, and the other accumulator's 300 is cleared with it.
  monster->m_iFlinch[2] = 200;
  frame();
  EXPECT_EQ(monster->m_iNextAction, 48);
  EXPECT_EQ(monster->m_iFlinch[1], 0);
  EXPECT_EQ(monster->m_iFlinch[2], 0);
}

TEST_F(MonsterStatus, TheWeakenedFlagFollowsTheLifeLeft) {
  // With no divisions left, all seven of 500 count as lost. The pending damage is taken in within
  // the same frame, so the flag already follows the life after it.
  monster->m_iDivisionsLeft = 0;
  monster->m_iPendingDamage = 100;  // 4000 - 3500 - 100 = 400
  frame();
  EXPECT_EQ(monster->m_bWeakened, 1);
}

}  // namespace
}  // namespace monstertest
