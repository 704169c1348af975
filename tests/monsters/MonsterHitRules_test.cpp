// The rules of a hit that depend on how the hunter attacked: counters,
// charged hits, rapid hits, thrown items, knock-flying blows, weak strikes,
// the armour window and the hunter's hit count.
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

// Deals single blows straight through Monster::damage and reads back what each one leaves on the
// monster, the hunter and the interface. SetUp makes a monster, runs one frame and gives the local
// hunter a plain attack of type 0; each test then changes the attack type, a timer or a flag
// before it calls blow. Since blow runs no frame, queued actions stay queued, timers stand at
// their starting values and the pending damage of several blows adds up.
class MonsterHitRules : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    makeMonster();
    frame();
    hunters[0]->setAttackType(0);
    // The rapid hit tests count against this goal: a critical hit doubles at 10, and the flash
    // already starts at 9.
    hunters[0]->m_iRapidHitGoal = 10;
    huntlog::clear();
  }
  // A blow of the local hunter on the bone's centre.
  int blow(int bone, int power, int hitNumber = 1, float critical = 0.0f,
           Weapon::eElement kind = Weapon::ELEMENT_CUT) {
    // The weapon sphere is centred on the bone's own point, so the blow lands on the bone the test
    // names wherever the pose has put it.
    Vector3D at = bonePoint(bone);
    return monster->damage(hunters[0], weaponSphere(at.x, at.y, at.z, 1.0f), kind, power,
                           Weapon::ELEMENT2_NONE, 0, critical, hitNumber, false);
  }
  bool shown(int slot) { return animationsStarted(slot) > 0; }
};

// 444 on the body's cut zone of 45: ceil(0.888 x 45) = ceil(39.96) = 40.
constexpr int kForty = 444;

// The attack length of 10 is what puts the monster inside its attack; without it the same type 1
// blow deals the plain 40, as the next test shows.
TEST_F(MonsterHitRules, ACounterStrikeInsideTheAttackDealsTwoAndAHalfTimes) {
  hunters[0]->setAttackType(1);
  monster->attackLength() = 10;
  blow(2, kForty);
  EXPECT_EQ(monster->m_iPendingDamage, 100) << "int(40 x 2.5)";
  EXPECT_EQ(monster->m_popups[0].kind, 2) << "a red number";
  EXPECT_EQ(monster->m_popups[0].value, 100);
  EXPECT_EQ(monster->m_iNextAction, 49);
  EXPECT_EQ(monster->m_iShortTimer[1], 100);
  EXPECT_EQ(hunters[0]->m_iCounterPoint, 300) << "30 % of the gauge maximum of 1000";
  EXPECT_TRUE(shown(0));
}

// The damage stays at 40 and the gauge gains 100 of 1000. Slot 16 changes only the number's kind
// from 1 to 2 here, and it is set between the blows so that both kinds show up in one popup list.
TEST_F(MonsterHitRules, OutsideTheAttackACounterGivesATenthAndItsKindByTheCounterFlag) {
  hunters[0]->setAttackType(1);
  blow(2, kForty);
  EXPECT_EQ(monster->m_iPendingDamage, 40);
  EXPECT_EQ(hunters[0]->m_iCounterPoint, 100);
  EXPECT_EQ(monster->m_popups[0].kind, 1);
  monster->setSlot(16, 1);
  blow(2, kForty, 2);
  EXPECT_EQ(monster->m_popups[1].kind, 2);
}

// The attack type stays 0, so the weapon's level alone makes this a charged hit. Its gauge gain is
// 50 of 1000, half of what a counter outside the attack gives.
TEST_F(MonsterHitRules, AChargedHitStaggersAndCountsStrong) {
  hunters[0]->getWeapon()->setLevel(1);
  blow(2, kForty);
  EXPECT_EQ(monster->m_iNextAction, 48);
  EXPECT_EQ(hunters[0]->m_iCounterPoint, 50);
  EXPECT_EQ(monster->m_popups[0].kind, 1) << "yellow";
  EXPECT_TRUE(shown(1));
}

TEST_F(MonsterHitRules, ACriticalRapidHitDoublesOnlyOnceTheGoalIsReached) {
  hunters[0]->setAttackType(3);
  blow(2, kForty, 1, 100.0f);  // every draw is at most 100: critical
  EXPECT_EQ(hunters[0]->m_iRapidHitCount, 1) << "a new attack's first hit";
  EXPECT_EQ(monster->m_iPendingDamage, 40);
  EXPECT_EQ(monster->m_popups[0].kind, 0);
  // With 8 stored, the critical later hit adds 2 and reaches the goal of 10 exactly. The doubling
  // takes the new count into account, so this very hit already deals 80.
  hunters[0]->m_iRapidHitCount = 8;
  blow(2, kForty, 2, 100.0f);
  EXPECT_EQ(hunters[0]->m_iRapidHitCount, 10) << "a later hit grows by 2";
  EXPECT_EQ(monster->m_iPendingDamage, 40 + 80);
  EXPECT_EQ(monster->m_popups[1].kind, 1);
  EXPECT_EQ(monster->m_iNextAction, 48);
  EXPECT_EQ(monster->m_iShortTimer[0], 50);
  EXPECT_EQ(ui.m_iComboFlashLevel, 255);
  EXPECT_EQ(ui.m_iComboFlashStep, 30);
  EXPECT_EQ(hunters[0]->m_iCounterPoint, 50);
}

// A hit that is not critical is compared as the stored count plus 1, but the sum is thrown away.
// From 7 it gives 8, short of 9; from 8 it gives 9, which flashes. Both blows deal the plain 40,
// hence 80 in total.
TEST_F(MonsterHitRules, ARapidHitThatIsNotCriticalOnlyFlashesNearTheGoal) {
  hunters[0]->setAttackType(3);
  hunters[0]->m_iRapidHitCount = 7;
  blow(2, kForty, 2, -1.0f);  // no draw is at most -1
  EXPECT_EQ(hunters[0]->m_iRapidHitCount, 7) << "not stored";
  EXPECT_EQ(ui.m_iComboFlashLevel, 0) << "8 would not reach 9";
  hunters[0]->m_iRapidHitCount = 8;
  blow(2, kForty, 3, -1.0f);
  EXPECT_EQ(ui.m_iComboFlashLevel, 255) << "9 reaches the goal less one";
  EXPECT_EQ(monster->m_iPendingDamage, 80);
}

// Type 4 also starts the short follow-up of 14 frames; the other attack types tried in this file
// start 50.
TEST_F(MonsterHitRules, AThrownItemSendsTheMonsterDown) {
  hunters[0]->setAttackType(4);
  blow(2, kForty);
  EXPECT_EQ(monster->m_iNextAction, 46);
  EXPECT_TRUE(shown(3));
  EXPECT_EQ(monster->m_iFollowUpTimer, 14);
}

TEST_F(MonsterHitRules, AKnockFlyingBlowSendsAFreeMonsterDown) {
  hunters[0]->setHuttobasiAttack(true);
  blow(2, kForty);
  EXPECT_EQ(monster->m_iNextAction, 46);
  EXPECT_EQ(hunters[0]->m_iCounterPoint, 50);
  monster->m_bBurrowed = 1;
  // The first blow left 46 queued, so the action is cleared to let the second blow show whether it
  // queues anything.
  monster->m_iNextAction = 0;
  blow(2, kForty, 2);
  EXPECT_EQ(monster->m_iNextAction, 0) << "a burrowed monster stays";
}

// A held monster needs the trap effect, the trapped flag and a running hold timer together. The
// blow releases all of the hold and pushes the monster back in place of queueing 46; the push
// lasts (199 - 1) x 3 / 100 = 5 frames in whole numbers.
TEST_F(MonsterHitRules, AKnockFlyingBlowOnAHeldMonsterBreaksTheTrapAndKnocksBack) {
  Effect* trap = effects->createEffect(monster->getPosition(), 62, -1, 26);
  ASSERT_NE(trap, nullptr);
  trap->setTrap(true);
  monster->m_holdingTrap = trap;
  monster->m_bTrapped = 1;
  monster->m_iHoldTimer = 50;
  hunters[0]->setHuttobasiAttack(true);
  blow(2, kForty);
  EXPECT_EQ(monster->m_holdingTrap, nullptr);
  EXPECT_EQ(monster->m_bTrapped, 0);
  EXPECT_FALSE(trap->m_bTrap) << "broken";
  EXPECT_EQ(monster->moveTimer(), 5) << "knocked back at speed 199";
  EXPECT_NE(monster->m_iNextAction, 46);
}

// Slot 28 holds the weak strike window open and the weak code 2 matches the body bones. The list
// counts records from 1, so entry 2 means record 1, the body itself. The impact zone is worked out
// from the cut zone already raised: 45 becomes 67, and 67 x 1.5 gives 100. The multiplier then
// falls back to 1, so it is spent by one break.
TEST_F(MonsterHitRules, AWeakStrikeBreaksTheWeakPartAndWeakensTheListedZones) {
  monster->setSlot(28, 20);
  monster->m_iWeakPartCode = 2;
  monster->m_iWeakList[0] = 2;
  monster->m_fWeakMultiplier = 1.5f;
  hunters[0]->setAttackType(1);
  blow(2, kForty);
  EXPECT_EQ(monster->m_iCutZone[1], 67) << "int(45 x 1.5)";
  EXPECT_EQ(monster->m_iImpactZone[1], 100) << "int(67 x 1.5)";
  EXPECT_EQ(monster->m_iShotZone[4], 100);
  // The blow met bone 2, yet bone 3 loses a break too: the bones of one part share the count and
  // must go down together.
  EXPECT_EQ(monster->m_iBoneBreaksLeft[3], 1);
  EXPECT_EQ(monster->m_iPartBreaksLeft[1], 1);
  EXPECT_EQ(monster->m_iBreaksMade, 1);
  EXPECT_EQ(monster->m_iBreakCount[1], 1) << "the count of the record's number";
  EXPECT_EQ(monster->m_iBreakEvent, 12);
  EXPECT_FLOAT_EQ(monster->m_fWeakMultiplier, 1.0f);
  EXPECT_EQ(monster->m_iNextAction, 49);
}

// Only the bones' counters are emptied, while the part's own counter is left alone, so it is the
// bones' counters that decide whether a weak strike may break.
TEST_F(MonsterHitRules, AWeakStrikeWithoutBreaksLeftOnlyQueuesTheReaction) {
  monster->setSlot(28, 20);
  monster->m_iWeakPartCode = 2;
  monster->m_iWeakList[0] = 2;
  monster->m_iWeakReaction = 44;
  for (int bone = 1; bone <= 4; ++bone) monster->m_iBoneBreaksLeft[bone] = 0;
  hunters[0]->setAttackType(2);
  blow(2, kForty);
  EXPECT_EQ(monster->m_iNextAction, 44);
  EXPECT_EQ(monster->m_iBreaksMade, 0);
  EXPECT_EQ(monster->m_iCutZone[1], 45);
}

// A weak strike counts its break under the record's number, not under the bit of its code. Record
// 7 lies past the last counter, so the break is made and the part's counter drops, but no entry of
// m_iBreakCount may change.
TEST_F(MonsterHitRules, AWeakStrikeOnRecordSevenRaisesNoBreakCount) {
  for (int bone = 21; bone <= 22; ++bone) monster->m_iBonePartCode[bone] = 16;
  monster->m_iPartCode[7] = 16;
  monster->m_iPartBreaksLeft[7] = 1;
  monster->m_iBoneBreaksLeft[21] = 1;
  monster->setSlot(28, 20);
  monster->m_iWeakPartCode = 16;
  hunters[0]->setAttackType(1);
  blow(21, kForty);
  EXPECT_EQ(monster->m_iBreaksMade, 1);
  EXPECT_EQ(monster->m_iPartBreaksLeft[7], 0);
  for (int i = 0; i < Monster::kBreakCodes; ++i) EXPECT_EQ(monster->m_iBreakCount[i], 0) << i;
}

// A plain type 0 blow is enough to queue 49, and it closes the window at once from 8 to 0 instead
// of letting it count down.
TEST_F(MonsterHitRules, TheArmourWindowAnswersAnyBlowWithTheWeakReaction) {
  monster->m_iArmorWindowTimer = 8;
  blow(2, kForty);
  EXPECT_EQ(monster->m_iNextAction, 49);
  EXPECT_EQ(monster->m_iArmorWindowTimer, 0);
}

TEST_F(MonsterHitRules, TheHitCountRestartsOrContinues) {
  struct Case {
    // The last serial and type describe the blow before this one. A last serial of 3 lies above
    // the hit numbers used, so those rows cannot continue by the hit number and must rely on their
    // own condition.
    int hitNumber, lastSerial, lastType, type;
    bool combo;
    int shortTimer0, current;
    int count;
    const char* what;
  } cases[] = {
      {1, 0, -1, 0, false, 0, 47, 1, "a new attack's first hit restarts"},
      {2, 1, 0, 0, false, 0, 47, 6, "a later hit continues"},
      {1, 3, 0, 0, true, 0, 47, 6, "a combo continues"},
      {2, 3, 1, 2, false, 0, 47, 6, "a type 2 after a type 1 continues"},
      {1, 3, 0, 2, false, 20, 47, 6, "after a stagger a skill attack continues"},
      {2, 3, 0, 0, false, 20, 47, 1, "after a stagger a plain repeat restarts"},
      {2, 3, 0, 0, false, 0, 19, 6, "a dazed monster continues"},
      {2, 3, 0, 0, false, 0, 47, 1, "otherwise restart"},
  };
  // The count starts at 5 for each row, so 6 means the chain went on and 1 means it began anew. A
  // blow changes the monster's chain state, so all inputs are set again before the next one.
  for (const Case& c : cases) {
    hunters[0]->m_iHitCount = 5;
    hunters[0]->setAttackType(c.type);
    hunters[0]->m_bCombo = c.combo ? 1 : 0;
    monster->m_iLastAttackSerial = c.lastSerial;
    monster->m_iLastAttackType = c.lastType;
    monster->m_iShortTimer[0] = c.shortTimer0;
    monster->setScript(c.current, true);
    blow(2, 100, c.hitNumber);
    EXPECT_EQ(hunters[0]->m_iHitCount, c.count) << c.what;
    EXPECT_EQ(monster->m_iFollowUpTimer, c.type == 4 ? 14 : 50) << c.what;
  }
}

TEST_F(MonsterHitRules, TheFollowUpRunsOutIntoANewChain) {
  blow(2, 100);
  EXPECT_EQ(monster->m_iFollowUpTimer, 50);
  // One motion takes one off the follow-up timer, so 50 calls end it exactly. The serial 0 and
  // type -1 left behind are those of the first row above, from which the next first hit counts 1.
  for (int i = 0; i < 50; ++i) monster->motion();
  EXPECT_EQ(monster->m_iFollowUpTimer, 0);
  EXPECT_EQ(hunters[0]->m_iHitCount, 0);
  EXPECT_EQ(monster->m_iLastAttackSerial, 0);
  EXPECT_EQ(monster->m_iLastAttackType, -1);
}

}  // namespace
}  // namespace monstertest
