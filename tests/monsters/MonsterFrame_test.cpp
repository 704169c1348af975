// The monster's frame: the action cycle through the hunt's hand-over, the
// retarget, lost divisions and the defeat, queueing, the push back, the
// hand-overs to the hunter, the camera rows and the attack spheres.
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

class MonsterFrame : public MonsterTest {
 protected:
  // Runs frames until the opening has run out and the idle script started.
  void untilIdle() {
    for (int i = 0; i < 40 && monster->getCurrentScriptID() != 47; ++i) frame();
    ASSERT_EQ(monster->getCurrentScriptID(), 47);
  }
};

// ---- The action cycle ----

TEST_F(MonsterFrame, TheOpeningRunsOutIntoIdleThenTheChoiceAndTheHuntStartsIt) {
  makeMonster();
  // The opening of length 10 lasts to frame ((10 + 1) x 199 - 1) / 100 = 21;
  // initialize ran frame 0, so it runs out in the 21st frame.
  frames(20);
  EXPECT_EQ(monster->getCurrentScriptID(), 36);
  const int before = drawsSoFar();
  frame();
  EXPECT_EQ(monster->getCurrentScriptID(), 47) << "idle starts script 47 at once";
  EXPECT_EQ(monster->m_bRetarget, 1) << "the idle flag";
  EXPECT_EQ(monster->speed(), 100) << "the first idle takes column 5";
  EXPECT_FLOAT_EQ(monster->reg(1).x, 1.0f);
  EXPECT_EQ(drawsSoFar(), before + 1) << "setScript(47)";

  // Next frame: the hunt answers the idle flag; the monster retargets (one
  // hunter up: a draw % 1) and chooses (one draw) from the far zone.
  frame();
  EXPECT_EQ(monster->m_bActionEnd, 1);
  EXPECT_EQ(monster->m_bNextAction, 1);
  const int choice =
      drawNumber(before + 5);  // after the code's, two checks' and the retarget's draws
  EXPECT_EQ(monster->m_iNextAction, choice % 100 <= 70 ? 50 : 53);
  EXPECT_EQ(drawsSoFar(), before + 3);

  // The frame after: the hunt starts it (one draw) and ends the action end.
  const int queued = monster->m_iNextAction;
  frame();
  EXPECT_EQ(monster->getCurrentScriptID(), queued);
  EXPECT_EQ(monster->m_bNextAction, 0);
  EXPECT_EQ(monster->m_bRetarget, 0);
  EXPECT_EQ(monster->m_bActionEnd, 0);
  EXPECT_EQ(drawsSoFar(), before + 4);
}

TEST_F(MonsterFrame, WithNoHunterUpAnIdleMonsterQueuesIdleAndKeepsItsTarget) {
  makeMonster();
  untilIdle();
  frame();  // the action end: a choice queued and started
  frame();
  hunters[0]->setVisible(false);
  monster->setScript(0, true);  // the action stops: idle, nothing starts
  const int before = drawsSoFar();
  frame();
  EXPECT_EQ(monster->getCurrentScriptID(), 0);
  EXPECT_EQ(monster->m_bRetarget, 1);
  frame();  // the action end: no draw for a target, 47 queued instead of a choice
  EXPECT_EQ(monster->m_bNoHunterUp, 1);
  EXPECT_EQ(monster->m_iNextAction, 47);
  EXPECT_EQ(monster->m_bNextAction, 1);
  EXPECT_EQ(monster->m_iTargetIndex, 0);
  EXPECT_EQ(drawsSoFar(), before);
  frame();
  EXPECT_EQ(monster->getCurrentScriptID(), 47) << "the hunt started it";
  EXPECT_EQ(drawsSoFar(), before + 1);
}

// ---- The target ----

TEST_F(MonsterFrame, TheRetargetDrawsAmongTheVisibleCountUntilAHunterIsFit) {
  makeMonster();
  placeHunter(1, 30.0f, 0.0f);
  hunters[0]->setState(PLAYER_STATE_DIE);  // fainted: never the target
  monster->m_bActionEnd = 1;
  const int before = drawsSoFar();
  monster->messageTimer() = 5;
  monster->topLevel() = 1;
  monster->motion();
  EXPECT_EQ(monster->m_iTargetIndex, 1);
  EXPECT_EQ(monster->getTargetPlayerID(), 1);
  EXPECT_FLOAT_EQ(monster->m_targetPosition->x, 30.0f);
  EXPECT_EQ(monster->messageTimer(), 0);
  EXPECT_EQ(monster->topLevel(), 0);
  // Two visible: draws % 2 until one lands on slot 1, then the choice.
  int draws = 0;
  int position = before + 1;  // the code's draws and the check's
  int slot;
  do {
    slot = drawNumber(++position) % 2;
    ++draws;
  } while (slot != 1);
  EXPECT_EQ(drawsSoFar(), before + draws + 1);
  EXPECT_EQ(monster->m_bTargetRedrawn, draws > 1 ? 1 : 0);
}

TEST_F(MonsterFrame, ARetargetThatCouldNeverEndDrawsNothing) {
  makeMonster();
  // Slots 2 and 3 visible and up, so the draws would land on 0 and 1 only,
  // both fainted.
  placeHunter(2, 30.0f, 0.0f);
  placeHunter(3, -30.0f, 0.0f);
  hunters[0]->setState(PLAYER_STATE_DIE);
  hunters[0]->setVisible(false);
  hunters[1]->setState(PLAYER_STATE_TIME_OVER);
  monster->m_iTargetIndex = 0;
  monster->m_bActionEnd = 1;
  monster->m_bNextAction = 1;  // no choice either
  const int before = drawsSoFar();
  monster->motion();
  EXPECT_EQ(monster->m_iTargetIndex, 0);
  EXPECT_EQ(drawsSoFar(), before);
}

// ---- Divisions and the defeat ----

TEST_F(MonsterFrame, DamageReachingTheDivisionSizeLosesADivision) {
  makeMonster();
  untilIdle();
  huntlog::clear();
  monster->m_iPendingDamage = 450;
  monster->m_iPoisonDamage = 50;
  frame();
  EXPECT_EQ(monster->m_iDivisionsLeft, 6);
  EXPECT_EQ(monster->m_iPendingDamage, 0);
  EXPECT_EQ(monster->m_iPoisonDamage, 0);
  EXPECT_EQ(monster->m_iNextAction, 46);
  EXPECT_EQ(monster->m_iFollowUpTimer, 13) << "14, counted down at the frame's end";
  EXPECT_TRUE(hudEffectAt(0, 270, 12)) << "the division burst at 6 x 16 + 174";
  EXPECT_EQ(animationsStarted(3), 1);

  monster->m_iPendingDamage = 499;
  frame();
  EXPECT_EQ(monster->m_iDivisionsLeft, 6) << "one short";
}

TEST_F(MonsterFrame, WithNoDivisionLeftTheDefeatStartsTheDeath) {
  makeMonster();
  untilIdle();
  monster->m_iDivisionsLeft = 0;
  monster->m_iPendingDamage = 500;
  monster->m_iPoisonTimer = 30;
  monster->m_iRageTimer = 30;
  hunters[0]->setAttackType(2);
  frame();
  EXPECT_EQ(monster->m_bDying, 1);
  EXPECT_EQ(monster->m_bDefeated, 1);
  EXPECT_EQ(monster->getCurrentScriptID(), 4);
  EXPECT_EQ(monster->m_iNextAction, 4);
  EXPECT_EQ(monster->speed(), 200);
  EXPECT_EQ(monster->m_iPoisonTimer, 0);
  EXPECT_EQ(monster->m_iRageTimer, 0);
  EXPECT_EQ(hunters[0]->m_bHuntCleared, 1);
  EXPECT_TRUE(hunters[0]->isInvincible());
  EXPECT_EQ(PlayerDataManager::m_iXSlashFinishCount, 1);
  EXPECT_EQ(PlayerDataManager::m_iFSlashFinishCount, 0);
  // Defeated: nothing queues any more.
  monster->changeNextAction(46);
  EXPECT_EQ(monster->m_iNextAction, 4);
}

TEST_F(MonsterFrame, ADefeatInTheAirFallsFirstAndDiesOnceDown) {
  makeMonster();
  untilIdle();
  monster->m_iDivisionsLeft = 0;
  monster->m_iPendingDamage = 500;
  monster->setPosition(0.0f, 20.0f, 0.0f);
  monster->workPosition().y = 20.0f;
  handOverBeforeHunters();
  handOverBeforeMonster();
  monster->motion();
  EXPECT_EQ(monster->getCurrentScriptID(), 10);
  EXPECT_FLOAT_EQ(monster->reg(6).x, -1.0f);
  EXPECT_EQ(monster->m_bDefeated, 0);
}

TEST_F(MonsterFrame, WhileCoopHoldsTheDefeatBackTheMonsterOnlyDies) {
  makeMonster();
  untilIdle();
  monster->m_iDivisionsLeft = 0;
  monster->m_iAppliedDamage = 500;
  monster->m_bDefeatAllowed = 0;
  monster->motion();
  EXPECT_EQ(monster->m_bDying, 1);
  EXPECT_EQ(monster->m_bDefeated, 0);
  EXPECT_EQ(monster->getCurrentScriptID(), 47);
  monster->motion();  // dying without leave: nothing at all
  EXPECT_EQ(monster->m_bDefeated, 0);
}

TEST_F(MonsterFrame, APeersLostDivisionCostsOneAndQueuesTheStagger) {
  makeMonster();
  huntlog::clear();
  monster->m_iPendingDamage = 120;
  monster->lifeDec();
  EXPECT_EQ(monster->m_iDivisionsLeft, 6);
  EXPECT_EQ(monster->m_iPendingDamage, 0);
  EXPECT_EQ(monster->m_iNextAction, 46);
  monster->m_iDivisionsLeft = 0;
  monster->lifeDec();
  EXPECT_EQ(monster->m_iDivisionsLeft, 0);
}

// ---- Queueing ----

TEST_F(MonsterFrame, QueueingFollowsTheTutorialTheActionTimerAndTheTail) {
  makeMonster(true);
  huntlog::clear();
  PlayerDataManager::m_bTutorialFlag = true;
  PlayerDataManager::m_iBattlePlayerWeapon[0] = 0;
  monster->changeNextAction(50);
  EXPECT_EQ(monster->m_bNextAction, 0) << "the tutorial before a weapon is chosen";
  PlayerDataManager::m_iBattlePlayerWeapon[0] = 27;
  monster->changeNextAction(50);
  EXPECT_EQ(monster->m_iNextAction, 50);
  PlayerDataManager::m_bTutorialFlag = false;

  monster->m_iActionTimer = 3;
  monster->changeNextAction(46);
  EXPECT_EQ(monster->m_iNextAction, 50) << "46 waits for the action timer";
  monster->m_iActionTimer = 0;
  monster->messageTimer() = 9;
  monster->m_bRoarDone = 1;
  monster->setSlot(16, 1);
  monster->changeNextAction(46);
  EXPECT_EQ(monster->m_iNextAction, 46);
  EXPECT_EQ(monster->messageTimer(), 0);
  EXPECT_EQ(monster->m_bRoarDone, 0);
  EXPECT_EQ(monster->timerSlot(16), 0);

  monster->changeNextAction(13);
  for (int bone : kFixtureTailBones) EXPECT_EQ(monster->m_iBoneIndex[bone], -1) << bone;
  EXPECT_EQ(monster->m_iBoneIndex[8], 8);
  EXPECT_TRUE(ui.m_bLine) << "the edge lines";
  EXPECT_EQ(ui.m_iLineFrame, 15);
  EXPECT_EQ(ui.m_iLineKind, 1);
}

TEST_F(MonsterFrame, KnockBackPushesAwayFromTheTargetOverSpeedFrames) {
  makeMonster();
  monster->reg(34).x = 90.0f;  // the target stands at heading 270
  monster->setSpeedPercent(199);
  monster->knockBack();
  // n = (198 x 3) / 100 = 5: 600 x 100 / 5 thousandths a frame along heading 90.
  EXPECT_EQ(monster->moveTimer(), 5);
  EXPECT_NEAR(monster->velocity().x, 12000.0f, 0.01f);
  EXPECT_NEAR(monster->velocity().z, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(monster->velocity().y, 0.0f);

  monster->velocity() = Vector3D{};
  monster->setMoveTimer(0);
  monster->setSpeedPercent(34);  // (33 x 3) / 100 = 0
  monster->m_iKnockBackEffect = 574;
  monster->knockBack();
  EXPECT_EQ(monster->moveTimer(), 0) << "no frame of push";
  EXPECT_FLOAT_EQ(monster->velocity().x, 0.0f);
  int started = 0;
  for (int i = 0; i < 100; ++i) {
    started += effects->m_effect[i]->isVisible() && effects->m_effect[i]->m_iFigureNumber == 94;
  }
  EXPECT_EQ(started, 1) << "its effect still starts";
}

// ---- Hand-overs and the camera rows ----

TEST_F(MonsterFrame, TimerSlotsHandTheHunterInvincibilityImmunitiesAndAStepIn) {
  makeMonster();
  untilIdle();
  monster->setSlot(3, 12);
  monster->setSlot(25, 30);
  monster->setSlot(26, 40);
  monster->setSlot(24, 5);
  hunters[0]->setState(PLAYER_STATE_ATTACK);
  handOverBeforeMonster();
  monster->motion();
  EXPECT_TRUE(hunters[0]->isInvincible());
  EXPECT_EQ(monster->timerSlot(3), 0);
  EXPECT_EQ(hunters[0]->m_bTremorImmune, 1);
  EXPECT_EQ(hunters[0]->m_iTremorImmuneFrames, 30);
  EXPECT_EQ(hunters[0]->m_bRoarImmune, 1);
  EXPECT_EQ(hunters[0]->m_iRoarImmuneFrames, 40);
  EXPECT_EQ(monster->timerSlot(25), 0);
  EXPECT_EQ(monster->timerSlot(26), 0);
  EXPECT_EQ(monster->m_iNextAction, 45);
}

TEST_F(MonsterFrame, ACameraRowOfOwnValuesTurnsTheCutCameraAboutTheMonster) {
  makeMonster();
  untilIdle();
  hunters[0]->setStop(true);
  monster->counterParam() = 0;
  monster->counterTotal() = 4;
  monster->counterFrames() = 4;
  camera.m_fFieldOfView = 50.0f;
  monster->motion();
  EXPECT_EQ(camera.getMotionType(), 7);
  EXPECT_EQ(monster->counterFrames(), 3);
  EXPECT_FLOAT_EQ(monster->m_fCameraValues[0], 10.0f);
  EXPECT_FLOAT_EQ(monster->m_fCameraValues[4], 5.0f);
  EXPECT_TRUE(hunters[0]->isStop()) << "held while the cut runs";
  frames(3);
  EXPECT_EQ(monster->counterFrames(), 0);
  EXPECT_FLOAT_EQ(camera.m_fFieldOfView, 50.0f) << "with the field of view it had before the cut";
  frame();
  EXPECT_FALSE(hunters[0]->isStop()) << "released once the cut is over";
}

TEST_F(MonsterFrame, ACameraRowWithoutValuesTakesTheCamerasOwnOnTheFirstFrame) {
  makeMonster();
  untilIdle();
  monster->counterParam() = 1;
  monster->counterTotal() = 3;
  monster->counterFrames() = 3;
  monster->motion();
  EXPECT_FLOAT_EQ(monster->m_fCameraValues[0], 0.0f) << "the eye's x as it was";
  EXPECT_FLOAT_EQ(monster->m_fCameraValues[2], -100.0f);
  EXPECT_FLOAT_EQ(monster->m_fCameraValues[4], 10.0f) << "the look-at's y";
}

// ---- Attack spheres ----

class MonsterAttack : public MonsterFrame {
 protected:
  void SetUp() override {
    MonsterFrame::SetUp();
    makeMonster();
    untilIdle();
    Player* hunter = hunters[0];
    hunter->setHp(1000);
    hunter->m_iMaxHp = 1000;
    hunter->m_iDefence = 100;
    // The head bone (5) stands at (0, 14, 14); the hunter's body sphere of
    // radius 3 at (0, 12, 18) is 4.5 away, within 6 + 3.
    *hunter->getSphere(0)->m_center = Vector3D{{0.0f, 12.0f, 18.0f}};
    hunter->setPosition(0.0f, 0.0f, 18.0f);
  }
  // One attack of the head with hit value E and power F.
  void attack(int e, int f, int g = 10) {
    monster->hitE() = e;
    monster->hitF() = f;
    monster->hitG() = g;
    monster->attackB() = 100;
    monster->hitLanded() = 0;
    monster->boneAttackTimer(kHeadBone) = 3;
    monster->motion();
  }
};

TEST_F(MonsterAttack, APlainBlowHurtsOnceAnAttack) {
  attack(0, 30);
  EXPECT_EQ(hunters[0]->getHp(), 970) << "30 x 100 / 100";
  EXPECT_EQ(monster->hitLanded(), 1);
  EXPECT_EQ(monster->boneAttackTimer(kHeadBone), 2);
  hunters[0]->setState(PLAYER_STATE_STOP);
  hunters[0]->m_bInvincible = 0;
  monster->motion();
  EXPECT_EQ(hunters[0]->getHp(), 970) << "one hit per attack";
}

TEST_F(MonsterAttack, HitValuesOneToEightCarryTheirElements) {
  hunters[0]->m_iParalysisLimit = 100000;  // element 4 builds the hunter's paralysis
  hunters[0]->m_iResist[4] = 50;
  hunters[0]->m_iResist[3] = 20;
  attack(3, 40);  // value 3: element 4
  EXPECT_EQ(hunters[0]->getHp(), 980) << "40 less half";
  hunters[0]->setState(PLAYER_STATE_STOP);
  hunters[0]->m_bInvincible = 0;
  attack(4, 40);  // value 4: element 3
  EXPECT_EQ(hunters[0]->getHp(), 980 - 32);
}

TEST_F(MonsterAttack, TheAttackMultiplierRaisesThePowerAndValue31Burns) {
  monster->m_fAttackMultiplier = 2.0f;
  attack(31, 30);
  EXPECT_EQ(hunters[0]->getHp(), 940);
  EXPECT_EQ(monster->m_bBurn, 1);
  EXPECT_TRUE(hunters[0]->m_bBurn);
}

TEST_F(MonsterAttack, ARoarReachesTheHunterOnceAndHurtsNobody) {
  attack(13, 30);
  EXPECT_EQ(hunters[0]->getState(), PLAYER_STATE_MIMIHUSAGI);
  EXPECT_EQ(monster->m_bRoarDone, 1);
  EXPECT_EQ(monster->testFlag1(), 0);
  EXPECT_EQ(monster->screenWordWindow(), 0);
  EXPECT_EQ(hunters[0]->getHp(), 1000);
}

TEST_F(MonsterAttack, ATrainingLessonsAttacksDealNothing) {
  hunters[0]->m_bTrainingLesson = 1;
  attack(0, 30);
  EXPECT_EQ(hunters[0]->getHp(), 1000);
}

}  // namespace
}  // namespace monstertest
