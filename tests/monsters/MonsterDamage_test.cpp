// The damage a weapon sphere deals: the formula in single precision, the
// struck bone and the sweep, hit zones, bounces, drinks, what a hit feeds
// and the draws it makes.
#include "tests/hunt/doubles/WeaponAnswers.h"
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

// Strikes a freshly made monster with weapon spheres and reads back what damage() left behind:
// pending damage, part and flinch counters, ailments, the hunter's state, damage numbers and the
// count of random draws. SetUp() has to run a frame before the first blow, because the blows are
// aimed at bone spheres that the frame puts in place. The monster remembers the last sphere's
// centre from one call to the next and sweeps from there, so tests that mean a new swing clear
// m_prevWeaponCentre first. Most sums rest on one blow: power 100 on the body's cut zone of 45
// deals 9.
class MonsterDamage : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    makeMonster();
    // One frame places the bone spheres on the figure at the origin.
    frame();
    // Type 0 is the plain case; types 2 and 4 would let a paralysing build through, as the ailment
    // test shows.
    hunters[0]->setAttackType(0);
  }
  // A cut of the local hunter at a point, radius 1, power 100.
  int cut(const Vector3D& at, int power = 100, int hitNumber = 1, bool last = false,
          Weapon::eElement kind = Weapon::ELEMENT_CUT,
          Weapon::eElement2 element = Weapon::ELEMENT2_NONE, int power2 = 0) {
    return monster->damage(hunters[0], weaponSphere(at.x, at.y, at.z, 1.0f), kind, power, element,
                           power2, 0.0f, hitNumber, last);
  }
  // A slot counts as live while its life is above 0, so the whole array is walked rather than a
  // counter read.
  int livePopups() {
    int live = 0;
    for (const Monster::DamagePopup& popup : monster->m_popups) live += popup.life > 0 ? 1 : 0;
    return live;
  }
};

// ---- The formula ----

TEST_F(MonsterDamage, TheFormulaRoundsEveryStepInSinglePrecision) {
  // A fifth of the power over the divisor, times the zone, plus a tenth of power2 times the
  // element zone in percent, and the sum rounded up. For 100 on zone 45 with divisor 100 that is
  // 20 / 100 x 45 = 9. The first rows sit where double precision or a fused multiply-add would
  // give another whole number, so regrouping the arithmetic shows up here.
  struct Case {
    int power, zone, power2, elementZone, divisor;
    bool extra;
    int expected;
    const char* what;
  } cases[] = {
      {150, 100, 0, 0, 100, false, 31,
       "30 / 100 rounds up to 0.3000000119: x 100 is above 30 (double: 30)"},
      {70, 100, 0, 0, 100, false, 14, "14 / 100 x 100 rounds back to 14 (double: 15)"},
      {150, 50, 100, 10, 100, false, 16,
       "15.00000095 + 1 rounds to 16 before the ceiling (fused: 17)"},
      {100, 45, 0, 0, 100, false, 9, "20 / 100 x 45 = 9"},
      {100, 45, 0, 0, 100, true, 5, "extra mode: the divisor 200, 4.5 up to 5"},
      {100, 45, 0, 0, 40, true, 8, "extra mode: 2 x 40 raised to 120: 7.5 up to 8"},
      {100, 45, 0, 0, 0, false, 900, "a divisor of 0 counts as 1"},
      {100, 45, 0, 0, -50, false, 900, "and so does a negative one"},
      {0, 45, 200, 50, 100, false, 10, "the element term alone: 20 x 0.5"},
  };
  for (const Case& c : cases) {
    monster->m_iDefenceDivisor = c.divisor;
    // Extra mode doubles the divisor and keeps it at 120 or more: 40 becomes 80, then 120, and 20
    // / 120 x 45 = 7.5 rounds up to 8.
    monster->setExtraMode(c.extra);
    EXPECT_EQ(monster->calculationDamage(c.power, c.zone, c.power2, c.elementZone), c.expected)
        << c.what;
  }
}

TEST_F(MonsterDamage, AHugeHitSaturatesInsteadOfOverflowing) {
  // 400000000 x 2000000000 is far past the int range, and converting such a float to int is
  // undefined in C++, so the limit has to be applied before the conversion.
  monster->m_iDefenceDivisor = 1;
  EXPECT_EQ(monster->calculationDamage(2000000000, 2000000000, 0, 0), INT32_MAX);
}

// ---- Hits ----

TEST_F(MonsterDamage, ATableOfHandWorkedHits) {
  struct Case {
    int bone;
    Weapon::eElement kind;
    bool extra, skill, armoured;
    int power;
    int expectedDamage;
    const char* what;
  } cases[] = {
      {2, Weapon::ELEMENT_CUT, false, false, false, 100, 9, "body cut zone 45: 9"},
      {2, Weapon::ELEMENT_CUT, true, false, false, 100, 3,
       "extra: zone 22, divisor 200: ceil(2.2)"},
      {kHeadBone, Weapon::ELEMENT_IMPACT, false, false, false, 100, 14, "head impact 70"},
      {kHeadBone, Weapon::ELEMENT_CUT_OR_IMPACT, false, false, false, 100, 14,
       "the better zone, 70"},
      {1, Weapon::ELEMENT_SHOT, false, false, false, 100, 10, "body shot zone 50"},
      {1, Weapon::ELEMENT_FIXED, false, false, false, 100, 20, "fixed 100"},
      {1, Weapon::ELEMENT_FIXED_75, true, false, false, 100, 4,
       "fixed 75: 38, not halved; ceil(3.8)"},
      {1, static_cast<Weapon::eElement>(9), false, false, false, 100, 20, "any other kind: 100"},
      {2, Weapon::ELEMENT_CUT, false, true, false, 100, 20, "skill mode: zone 100"},
      {2, Weapon::ELEMENT_CUT, false, true, true, 100, 0, "the armour wins over skill mode"},
      {2, Weapon::ELEMENT_CUT, false, false, false, -1, 0, "a negative power deals nothing"},
  };
  for (const Case& c : cases) {
    monster->setExtraMode(c.extra);
    hunters[0]->m_bSkill = c.skill ? 1 : 0;
    monster->m_bArmored[c.bone] = c.armoured ? 1 : 0;
    // Pending damage adds up over blows, so it starts from 0 for each case.
    monster->m_iPendingDamage = 0;
    // Without this the blow would be swept from the last case's bone to this one and could strike
    // a bone on the way.
    monster->m_prevWeaponCentre = nullptr;
    const int hit = cut(bonePoint(c.bone), c.power, 1, false, c.kind);
    // The result says that a bone was struck, not that it was hurt: the armoured and the
    // negative-power rows expect 1 here and a damage of 0.
    EXPECT_EQ(hit, 1) << c.what;
    EXPECT_EQ(monster->m_iLastHitBone, c.bone) << c.what;
    EXPECT_EQ(monster->m_iPendingDamage, c.expectedDamage) << c.what;
    monster->m_bArmored[c.bone] = 0;
    hunters[0]->m_bSkill = 0;
    // A blow that bounces leaves the hunter in its recoil, which must not carry over into the next
    // case.
    hunters[0]->setState(PLAYER_STATE_STOP);
  }
}

TEST_F(MonsterDamage, ALaterBoneWinsATie) {
  // Bones 1 (0, 10, -6) and 2 (0, 10, -2) are both 2 away.
  EXPECT_EQ(cut({{0.0f, 10.0f, -4.0f}}), 1);
  // The search has to take a bone that is as near as the best one so far; asking for a strictly
  // nearer one would leave bone 1 here.
  EXPECT_EQ(monster->m_iLastHitBone, 2);
  EXPECT_EQ(monster->m_iLastHitPartCode, 2);
}

TEST_F(MonsterDamage, TheSweepFindsBoneZeroBetweenTwoTestsExceptForShots) {
  // The monster stands on its ground height of 1: the root at (0, 1, 0).
  EXPECT_EQ(cut({{0.0f, 1.0f, -10.0f}}), 0) << "nothing near the first test";
  // From (0, 1, -10) to (0, 1, 10): twenty spheres of radius 1, one of them
  // 0.48 from the root, whose sphere has radius 0.
  EXPECT_EQ(cut({{0.0f, 1.0f, 10.0f}}), 1);
  EXPECT_EQ(monster->m_iLastHitBone, 0);

  // Forgets the centre at z 10, so the two shots repeat the same path from a clean start and
  // differ from the cuts in their kind alone.
  monster->m_prevWeaponCentre = nullptr;
  EXPECT_EQ(cut({{0.0f, 1.0f, -10.0f}}, 100, 1, false, Weapon::ELEMENT_SHOT), 0);
  EXPECT_EQ(cut({{0.0f, 1.0f, 10.0f}}, 100, 1, false, Weapon::ELEMENT_SHOT), 0)
      << "shots are not swept";
}

// The spheres split the way into one gap more than their number: 10000 / 1025 = 9.76, half of
// which is the 4.88 below. The cap bounds the work for a far jump at the price of missing what
// lies between.
TEST_F(MonsterDamage, TheSweepStopsAt1024Spheres) {
  EXPECT_EQ(cut({{0.0f, 1.0f, -5000.0f}}), 0);
  // 10000 apart with radius 1: capped at 1024 spheres, 9.76 apart, the two
  // nearest the root 4.88 from it (10000 would have put one 0.5 from it).
  EXPECT_EQ(cut({{0.0f, 1.0f, 5000.0f}}), 0);
  EXPECT_FLOAT_EQ(monster->m_prevWeaponCentre->z, 5000.0f) << "a miss moves the previous centre";
}

TEST_F(MonsterDamage, AMissOnTheLastTestOfARowResetsTheChain) {
  // Values other than the reset ones are planted in each field, so that the checks at the end can
  // tell a reset from a field nobody touched.
  monster->m_iLastAttackSerial = 3;
  monster->m_iLastAttackType = 1;
  monster->m_bLastCombo = 1;
  monster->m_iFollowUpTimer = 20;
  hunters[0]->m_iHitCount = 7;
  EXPECT_EQ(cut({{0.0f, 100.0f, 0.0f}}, 100, 4, true), 0);
  EXPECT_EQ(hunters[0]->m_iHitCount, 7) << "a later hit number keeps it";
  EXPECT_EQ(cut({{0.0f, 100.0f, 0.0f}}, 100, 3, false), 0);
  EXPECT_EQ(hunters[0]->m_iHitCount, 7) << "not the row's last test";
  // Both conditions hold for the first time: the last test of the row and a hit number of 3, where
  // 4 was too late.
  EXPECT_EQ(cut({{0.0f, 100.0f, 0.0f}}, 100, 3, true), 0);
  EXPECT_EQ(hunters[0]->m_iHitCount, 0);
  EXPECT_EQ(monster->m_iLastAttackSerial, 0);
  // -1 stands for no attack, because 0 is a real attack type.
  EXPECT_EQ(monster->m_iLastAttackType, -1);
  EXPECT_EQ(monster->m_bLastCombo, 0);
  EXPECT_EQ(monster->m_iFollowUpTimer, 0);
}

TEST_F(MonsterDamage, NoDamageWhileLockedAndNothingForANullSphere) {
  monster->m_bNoDamage = 1;
  EXPECT_EQ(cut(bonePoint(2)), 0);
  // Unlocked again, so the 0 that follows comes from the null sphere and not from the lock.
  monster->m_bNoDamage = 0;
  EXPECT_EQ(monster->damage(hunters[0], nullptr, Weapon::ELEMENT_CUT, 100, Weapon::ELEMENT2_NONE, 0,
                            0.0f, 1, false),
            0);
}

// ---- What a hit feeds ----

TEST_F(MonsterDamage, AHitFeedsPendingDamageRageThePartAndTheFlinch) {
  monster->m_fFlinchMultiplier = 1.5f;
  cut(bonePoint(2));
  EXPECT_EQ(monster->m_iPendingDamage, 9);
  EXPECT_EQ(monster->m_iRage, 9);
  EXPECT_EQ(monster->m_iBonePartDamage[2], 9);
  EXPECT_EQ(monster->m_iFlinch[2], 13) << "int(0 + 9 x 1.5)";
  EXPECT_EQ(monster->m_iLastAttackSerial, 1);
  EXPECT_EQ(hunters[0]->m_iHitCount, 1);
  EXPECT_EQ(monster->m_iFollowUpTimer, 50);

  monster->m_bEnraged = 1;
  // With both set, the second blow leaves rage at 9 and the flinch at 13; by the same sum a free
  // monster's flinch would reach int(13 + 13.5) = 26.
  monster->m_iHoldTimer = 3;
  cut(bonePoint(2), 100, 2);
  EXPECT_EQ(monster->m_iRage, 9) << "no rage while enraged";
  EXPECT_EQ(monster->m_iFlinch[2], 13) << "no flinch while held";
  EXPECT_EQ(hunters[0]->m_iHitCount, 2) << "a later hit of the attack continues";
}

TEST_F(MonsterDamage, ATrainingLessonsHitsFeedNothing) {
  hunters[0]->m_bTrainingLesson = 1;
  // The blow still counts as a hit for the caller, though none of it is stored.
  EXPECT_EQ(cut(bonePoint(2)), 1);
  EXPECT_EQ(monster->m_iPendingDamage, 0);
  EXPECT_EQ(monster->m_iBonePartDamage[2], 0);
}

TEST_F(MonsterDamage, TheTailOfAKindWithATailTakesPartDamageFromCutsOnly) {
  monster->m_bTail = 1;
  cut(bonePoint(10), 100, 1, false, Weapon::ELEMENT_IMPACT);
  EXPECT_EQ(monster->m_iBonePartDamage[10], 0);
  EXPECT_EQ(monster->m_iPendingDamage, 6) << "impact zone 30: ceil(6.0)";
  // The cut adds 20 / 100 x 50 = 10 to a counter the impact left at 0, while the impact's 6 did go
  // into the pending damage.
  cut(bonePoint(10), 100, 2);
  EXPECT_EQ(monster->m_iBonePartDamage[10], 10) << "cut zone 50";
}

TEST_F(MonsterDamage, TheCommand38WindowScalesTheDamage) {
  // The timer holds the window open and the value is a percentage. The scaling comes after the
  // formula has rounded up to 9, and 4.5 is then cut down, not rounded up again.
  monster->command38Timer() = 5;
  monster->command38Value() = 50;
  cut(bonePoint(2));
  EXPECT_EQ(monster->m_iPendingDamage, 4) << "int(9 x 0.5)";
}

TEST_F(MonsterDamage, DrinksMultiplyTheLocalHuntersDamage) {
  PlayerDataManager::setEquipDrink(3, true);
  cut(bonePoint(2));
  EXPECT_EQ(monster->m_iPendingDamage, 22) << "int(9 x 2.5)";
  // Drink 3 stays on: the blow deals 9 x 2 = 18, so the two factors are neither multiplied nor
  // added.
  PlayerDataManager::setEquipDrink(0, true);
  cut(bonePoint(2), 100, 2);
  EXPECT_EQ(monster->m_iPendingDamage, 22 + 18) << "drink 0 alone counts when both are on";
  hunters[0]->m_bReplay = 1;
  cut(bonePoint(2), 100, 3);
  EXPECT_EQ(monster->m_iPendingDamage, 22 + 18 + 9) << "a replay hunter keeps its damage";
}

TEST_F(MonsterDamage, PoisonAndParalysisBuildUp) {
  // A tenth of power2 builds up with each hit: 250 gives 25, and 400 gives 40 further down.
  cut(bonePoint(2), 100, 1, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_POISON, 250);
  EXPECT_EQ(monster->m_iPendingPoison, 25);
  monster->m_iPoisonTimer = 10;
  cut(bonePoint(2), 100, 2, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_POISON, 250);
  EXPECT_EQ(monster->m_iPendingPoison, 25) << "not while poisoned";
  monster->m_iPoisonTimer = 0;
  // The build-up is set and not added to: 25 becomes 120, not 145.
  cut(bonePoint(2), 100, 3, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_POISON, -1);
  EXPECT_EQ(monster->m_iPendingPoison, 120) << "a negative power2 sets the threshold";

  cut(bonePoint(2), 100, 4, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_PARALYSIS, 400);
  EXPECT_EQ(monster->m_iPendingParalysis, 40);
  // A build that would paralyse (applied 120 + 40 >= 150) is dropped unless
  // the hit ends the division or comes from an attack of type 2 or 4.
  monster->m_iAppliedParalysis = 120;
  cut(bonePoint(2), 100, 5, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_PARALYSIS, 400);
  EXPECT_EQ(monster->m_iPendingParalysis, 40);
  // The same blow as the one just dropped, now with an exempt type, so its 40 is added to the 40
  // already pending.
  hunters[0]->setAttackType(4);
  cut(bonePoint(2), 100, 6, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_PARALYSIS, 400);
  EXPECT_EQ(monster->m_iPendingParalysis, 80);
}

TEST_F(MonsterDamage, TheBreakGuardKeepsAHitFromBreakingAPartWhileTheMonsterGoesDown) {
  // Record 1 (code 2): 400 a break. Bones 1 and 2 hold 205 and 190, the
  // hunt's sum 395; a hit of 9 on bone 2 would make 404.
  monster->m_iBonePartDamage[1] = 205;
  monster->m_iBonePartDamage[2] = 190;
  // Has to agree with the two bones, 205 + 190, since the guard works from this sum: 400 - 395 - 1
  // leaves room for 4 of the blow's 9, and bone 2 ends at 194.
  monster->m_iPartDamage[1] = 395;
  monster->m_iNextAction = 46;
  cut(bonePoint(2));
  EXPECT_EQ(monster->m_iBonePartDamage[2], 190 - 395 + 400 - 1);
  EXPECT_EQ(monster->getPartDestroy(1), 399) << "one short of the break";

  monster->m_iNextAction = 0;
  // Back to 190 with bone 1 still at 205: the unguarded blow brings the part to 205 + 199 = 404,
  // past the 400 of a break.
  monster->m_iBonePartDamage[2] = 190;
  cut(bonePoint(2), 100, 2);
  EXPECT_EQ(monster->m_iBonePartDamage[2], 199) << "no guard: the hit may break";
}

TEST_F(MonsterDamage, AHeadBlowOfACharge) {
  // Level 1 makes the blow a charged one, which is what brings the stagger.
  hunters[0]->getWeapon()->setLevel(1);
  cut(bonePoint(kHeadBone), 100, 1, false, Weapon::ELEMENT_IMPACT);
  EXPECT_EQ(monster->m_iStunPoint, 1);
  EXPECT_EQ(monster->m_iStunDecayTimer, 525);
  EXPECT_EQ(monster->m_iNextAction, 48) << "a charged hit staggers";
  // The second blow is as good as the first, so the unchanged stun point comes from this flag.
  monster->m_bStunnedOnce = 1;
  cut(bonePoint(kHeadBone), 100, 2, false, Weapon::ELEMENT_IMPACT);
  EXPECT_EQ(monster->m_iStunPoint, 1) << "not once stunned";
}

TEST_F(MonsterDamage, ACounterHitSetsTestFlag2) {
  monster->setSlot(23, 10);
  hunters[0]->setCounter(true);
  cut(bonePoint(2));
  EXPECT_EQ(monster->testFlag2(), 1);
}

// ---- Bounces ----

TEST_F(MonsterDamage, AHardQuestHalvesBouncesForTheNoBounceSkill) {
  PlayerDataManager::m_iBattleMonsterID = 12;
  // Armour alone would turn the zone to 0, as in the table of hits. While the window timer runs
  // the bone keeps its cut zone of 45 and the blow deals 9, but it still bounces.
  monster->m_bArmored[2] = 1;
  monster->m_iArmorWindowTimer = 5;  // the zone stands
  hunters[0]->m_bArmorSkill[13] = 1;
  cut(bonePoint(2));
  EXPECT_EQ(monster->m_iPendingDamage, 4) << "9 / 2";
  EXPECT_EQ(hunters[0]->getState(), PLAYER_STATE_STOP) << "the skill keeps the blade";
  hunters[0]->m_bArmorSkill[13] = 0;
  monster->m_iArmorWindowTimer = 5;  // the first blow closed the window
  cut(bonePoint(2), 100, 2);
  EXPECT_EQ(monster->m_iPendingDamage, 4 + 9);
  EXPECT_EQ(hunters[0]->getState(), PLAYER_STATE_KEN_HAJIKARE) << "the recoil";
  EXPECT_EQ(hunters[0]->m_iHitCount, 0) << "and the chain is reset";
}

TEST_F(MonsterDamage, AWeakHitOfAStarterWeaponBounces) {
  // The tail's impact zone of 30 with weapon 0 (index 0 below 5 + 1).
  cut(bonePoint(10), 100, 1, false, Weapon::ELEMENT_IMPACT);
  EXPECT_EQ(hunters[0]->getState(), PLAYER_STATE_KEN_HAJIKARE);
  // Ends the recoil of the first blow, or the check after the second would read the old state.
  hunters[0]->setState(PLAYER_STATE_STOP);
  monster->m_bNoBounce = 1;
  cut(bonePoint(10), 100, 2, false, Weapon::ELEMENT_IMPACT);
  EXPECT_EQ(hunters[0]->getState(), PLAYER_STATE_STOP);
}

// ---- Damage numbers ----

TEST_F(MonsterDamage, TheLocalHuntersHitShowsANumberOverTheSphere) {
  cut(bonePoint(2));
  ASSERT_EQ(livePopups(), 1);
  const Monster::DamagePopup& popup = monster->m_popups[0];
  EXPECT_EQ(popup.value, 9);
  EXPECT_EQ(popup.life, 255);
  EXPECT_EQ(popup.kind, 0);
  EXPECT_FLOAT_EQ(popup.size, 3.5f);
  EXPECT_FLOAT_EQ(popup.targetSize, 1.75f);
  // The sphere stands on the bone's centre, so the two projections differ
  // by nothing: the popup sits on the projected point, in whole pixels.
  Vector3D projected = {};
  // The expected place is worked out with the same camera calls, so the test does not depend on
  // where the camera stands.
  Vector3D point = bonePoint(2);
  camera.projection(&point, &projected);
  Vector3D pixel = {};
  Common::getPixelPosition(&projected, &pixel);
  // The fraction is cut off, not rounded, so a popup left on a fractional pixel would fail here.
  EXPECT_FLOAT_EQ(popup.x, static_cast<float>(static_cast<int>(pixel.x)));
  EXPECT_FLOAT_EQ(popup.y, static_cast<float>(static_cast<int>(pixel.y)));
  EXPECT_FLOAT_EQ(popup.offset, 0.0f);
}

TEST_F(MonsterDamage, NoNumberForZoneZeroOtherHuntersOrDuringACut) {
  monster->m_bArmored[2] = 1;
  cut(bonePoint(2), -1);
  EXPECT_EQ(livePopups(), 0) << "an armoured bone: zone 0";
  // Each obstacle is removed before the next is tried, so that a single reason accounts for each
  // missing number.
  monster->m_bArmored[2] = 0;
  placeHunter(1, 0.0f, 30.0f);
  // Called directly, because cut() strikes for hunter 0; the sphere stands on bone 2, so the blow
  // itself would land.
  monster->damage(hunters[1], weaponSphere(0, 10, -2, 1), Weapon::ELEMENT_CUT, 100,
                  Weapon::ELEMENT2_NONE, 0, 0.0f, 1, false);
  EXPECT_EQ(livePopups(), 0) << "not the local hunter";
  monster->counterFrames() = 5;
  cut(bonePoint(2));
  EXPECT_EQ(livePopups(), 0) << "a camera cut runs";
}

TEST_F(MonsterDamage, The46thNumberIsNotShownButItsDamageCounts) {
  // The popups have 45 slots and none frees up without a frame in between, so the last blow finds
  // no room while its 9 still joins the pending damage.
  for (int i = 1; i <= 46; ++i) cut(bonePoint(2), 100, i);
  EXPECT_EQ(livePopups(), 45);
  EXPECT_EQ(monster->m_iPendingDamage, 46 * 9);
}

// ---- Draws ----

TEST_F(MonsterDamage, EveryHitDrawsWhereThePartsPutItUsedOrNot) {
  // The numbers come from one seeded sequence, so a draw added or left out moves all later ones.
  // That is why draws whose result goes unused are counted too.
  int before = drawsSoFar();
  cut(bonePoint(2));
  // 1 unused + the normal burst (1 + 2 extras for a great sword) + 4 drops.
  EXPECT_EQ(drawsSoFar(), before + 8);

  before = drawsSoFar();
  hunters[0]->m_bTrainingLesson = 1;
  monster->m_bArmored[2] = 1;
  // The second draw after this point decides the ailment, so it is read before the blow: a
  // multiple of 3 brings the burst and a third draw.
  const int position = positionOfDraw(before, 2);
  cut(bonePoint(2), 100, 2, false, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_PARALYSIS, 100);
  // 1 unused, the ailment draw, then a bounce: no burst draw, no blood; the
  // paralysis burst only with the ailment.
  const bool ailment = drawNumber(position) % 3 == 0;
  EXPECT_EQ(drawsSoFar(), before + 2 + (ailment ? 1 : 0));

  before = drawsSoFar();
  monster->m_prevWeaponCentre = nullptr;  // a new swing: no sweep from the last hit
  EXPECT_EQ(cut({{0.0f, 100.0f, 0.0f}}), 0);
  EXPECT_EQ(drawsSoFar(), before) << "a miss draws nothing";
}

// Except for the bursts the count is the same, 1 unused and 4 for the blood. The burst makes the
// difference: 3 for the great sword's cut, 4 for a shot, 1 for a charged head blow or a computer
// hunter; an element adds its own draws to the cut's 3.
TEST_F(MonsterDamage, EachBurstDrawsItsOwnNumbers) {
  struct Case {
    int bone;
    Weapon::eElement kind;
    Weapon::eElement2 element;
    int level;
    bool cpu;
    int draws;
    const char* what;
  } cases[] = {
      {2, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_NONE, 0, false, 8,
       "1 unused, the normal burst 1 + 2, blood 4"},
      {2, Weapon::ELEMENT_SHOT, Weapon::ELEMENT2_NONE, 0, false, 9, "a shot's burst 1 + 3"},
      {kHeadBone, Weapon::ELEMENT_IMPACT, Weapon::ELEMENT2_NONE, 1, false, 6,
       "a charged head blow: 1, then 1 for its burst and 4 for the blood"},
      {2, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_FIRE, 0, false, 9, "fire's burst: one turn"},
      {2, Weapon::ELEMENT_CUT, static_cast<Weapon::eElement2>(3), 0, false, 10,
       "element 3's burst: one turn and one of its own"},
      {2, Weapon::ELEMENT_CUT, Weapon::ELEMENT2_NONE, 0, true, 6, "a computer hunter: no extras"},
  };
  for (const Case& c : cases) {
    Player* hunter = hunters[c.cpu ? 1 : 0];
    hunter->setCpu(c.cpu);
    hunter->setAttackType(0);
    hunter->getWeapon()->setLevel(c.level);
    monster->m_prevWeaponCentre = nullptr;
    const int before = drawsSoFar();
    Vector3D at = bonePoint(c.bone);
    EXPECT_EQ(monster->damage(hunter, weaponSphere(at.x, at.y, at.z, 1.0f), c.kind, 100, c.element,
                              0, 0.0f, 1, false),
              1)
        << c.what;
    EXPECT_EQ(drawsSoFar(), before + c.draws) << c.what;
    // Back to uncharged, since the hunters are shared by the cases.
    hunter->getWeapon()->setLevel(0);
  }
}

TEST_F(MonsterDamage, APeersBoneWithoutASphereMakesNoEffect) {
  const int before = drawsSoFar();
  int visible = 0;
  for (int i = 0; i < 100; ++i) visible += effects->m_effect[i]->isVisible() ? 1 : 0;
  // Bone numbers that come from a peer may lie outside the figure, at either end: 40 and -1 must
  // be turned away before a sphere is looked up, with no effect made and nothing drawn.
  monster->createNetworkEffect(40);  // the figure has 30 bones
  monster->elementHitEffect(40, Weapon::ELEMENT2_FIRE, 1.47f, 17.15f, 1.47f, 0.0f, false);
  monster->createNetworkEffect(-1);
  int after = 0;
  for (int i = 0; i < 100; ++i) after += effects->m_effect[i]->isVisible() ? 1 : 0;
  EXPECT_EQ(after, visible);
  EXPECT_EQ(drawsSoFar(), before);
  monster->createNetworkEffect(2);
  after = 0;
  for (int i = 0; i < 100; ++i) after += effects->m_effect[i]->isVisible() ? 1 : 0;
  EXPECT_EQ(after, visible + 1) << "a peer's wound on a bone of ours: the spray";
}

TEST_F(MonsterDamage, AFullPoolStillDrawsForTheEffects) {
  // createEffect() gives null once no slot is free, which ends the loop with the pool full.
  while (effects->createEffect(monster->getPosition(), 62, -1, 26) != nullptr) {
  }
  const int before = drawsSoFar();
  cut(bonePoint(2));
  // As many as with room in the pool: the draws may not depend on whether an effect could be made,
  // or a full pool would shift the sequence for all that follows.
  EXPECT_EQ(drawsSoFar(), before + 8);
}

}  // namespace
}  // namespace monstertest
