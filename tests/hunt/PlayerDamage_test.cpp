// Blows on a hunter: a table of hits with the HP, state, knockback kind,
// guard class and result worked out by hand from the damage formula, the
// guard's chip, the computer's dodge and the draws each takes, the
// reactions to roar, tremor, wind and lightning, the ailments, the stun
// stars as the stand-in draws them, fainting, revival and healing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "tests/hunt/HuntSceneSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Each blow goes through the hunter's damage() with a scripted weapon, and the tests then read the
// hunter, the effect pool, the HUD log and the cue log. A knocked-back hunter refuses further
// blows, so a second knockback in one test needs a new state or a fresh hunter first.
class PlayerDamage : public huntscene::HunterTest {
 protected:
  // The player table of these tests has guard rows for the sword only: a
  // lance hunter takes the sword's levels (20, 60) and chip factors.
  void lanceGuardsLikeTheSword() {
    // Impacts below 20 are guard class 0, 20 to 59 class 1 and 60 upwards class 2; the chip
    // factors below follow the same order. These belong to the current hunter and weapon, so call
    // this after each freshHunter that makes a lance hunter.
    hunter->getWeapon()->setGuardLevel(0, 20);
    hunter->getWeapon()->setGuardLevel(1, 60);
    hunter->m_fGuardFactor[0] = 0.5f;
    hunter->m_fGuardFactor[1] = 0.3f;
    hunter->m_fGuardFactor[2] = 0.1f;
  }
  // A blow of the sphere at the hunter's hips.
  int hit(int power, int impact, Weapon::eElement2 element = Weapon::ELEMENT2_NONE, int buildUp = 0,
          int frames = 0, float direction = 90.0f) {
    // Centre 2 from the hips, well within the 3.5 + 2 at which the blow and the body sphere meet,
    // so a result of 0 from this helper comes from a refusal, a dodge or a damage of 0 and not
    // from a miss.
    Sphere blow(2.0f);
    *blow.m_center = Vector3D{0, 8, 2};
    return hunter->damage(&blow, power, direction, impact, 0, element, buildUp, frames);
  }
};

// A fresh hunter has 150 HP and defence 90. Result 0 means nothing was taken, 1 a hit and 2 a blow
// held by the guard; a guard that holds at impact 0 and a chip that faints also answer 1.
TEST_F(PlayerDamage, ATableOfHits) {
  struct HitCase {
    const char* what;
    std::function<void(Player&)> prepare;
    int power, impact;
    Weapon::eElement2 element;
    int buildUp;
    int result, hp, state, damageType, guardType;  // -1: not checked
  };
  using P = Player&;
  // The ice row fixes where the truncation falls: 55.56 x 0.92 = 51.1 gives 51, while cutting to
  // 55 first would give 50.6 and so 50. The guard's chip is cut as well: 55 x 0.3 = 16.5 takes 16
  // HP.
  const HitCase cases[] = {
      {"50 x 100 / 90 = 55.6: 55; impact 30 falls (kind 2)", nullptr, 50, 30, Weapon::ELEMENT2_NONE,
       0, 1, 95, PLAYER_STATE_DAMAGE, 2, -1},
      {"impact 10: kind 1", nullptr, 50, 10, Weapon::ELEMENT2_NONE, 0, 1, 95, 5, 1, -1},
      {"impact 70: blown away", nullptr, 50, 70, Weapon::ELEMENT2_NONE, 0, 1, 95, 5, 3, -1},
      {"fire: 55.6 x 95 / 100 = 52.8: 52, always blown away", nullptr, 50, 10,
       Weapon::ELEMENT2_FIRE, 0, 1, 98, 5, 3, -1},
      {"ice takes resistance index 3 (armour column 8): 55.6 x 92 / 100 = 51", nullptr, 50, 30,
       Weapon::ELEMENT2_ICE, 0, 1, 99, 5, 2, -1},
      {"element 6 and above have no resistance", nullptr, 50, 30, Weapon::ELEMENT2_POISON, 0, 1, 95,
       5, 2, -1},
      {"impact 0: no knockback, no HP", nullptr, 50, 0, Weapon::ELEMENT2_NONE, 0, 1, 150,
       PLAYER_STATE_STOP, 0, -1},
      {"a damage of 0: result 0", nullptr, 0, 30, Weapon::ELEMENT2_NONE, 0, 0, 150, 0, 0, -1},
      {"unguardable (-1) through a guard: 90 x 100 / 90 = 100",
       [](P p) { p.setState(PLAYER_STATE_GUARD); }, 90, -1, Weapon::ELEMENT2_NONE, 0, 1, 50, 5, 3,
       -1},
      {"guarded, class 1 (20 to 59): chip 55 x 0.3 = 16",
       [](P p) { p.setState(PLAYER_STATE_GUARD); }, 50, 30, Weapon::ELEMENT2_NONE, 0, 2, 134,
       PLAYER_STATE_GUARD_HAJIKARE, 0, 1},
      {"guarded, class 0 (below 20): chip 55 x 0.5 = 27",
       [](P p) { p.setState(PLAYER_STATE_GUARD); }, 50, 5, Weapon::ELEMENT2_NONE, 0, 2, 123, 17, 0,
       0},
      {"guarded, class 2 (60 and up): chip 55 x 0.1 = 5",
       [](P p) { p.setState(PLAYER_STATE_GUARD); }, 50, 80, Weapon::ELEMENT2_NONE, 0, 2, 145, 17, 0,
       2},
      {"guarded, impact 0: result 1 and the guard holds",
       [](P p) { p.setState(PLAYER_STATE_GUARD); }, 50, 0, Weapon::ELEMENT2_NONE, 0, 1, 150,
       PLAYER_STATE_GUARD, 0, -1},
      {"a chip that faints: result 1",
       [](P p) {
         // The chip of 16 is more than the 10 HP left, so the guard does not save the hunter: HP
         // stops at 0 and the result is 1 in place of 2. The guard class has been worked out by
         // then.
         p.setState(PLAYER_STATE_GUARD);
         p.setHp(10);
       },
       50, 30, Weapon::ELEMENT2_NONE, 0, 1, 0, PLAYER_STATE_DIE, 0, 1},
      {"refused in state 5", [](P p) { p.setState(PLAYER_STATE_DAMAGE); }, 50, 30,
       Weapon::ELEMENT2_NONE, 0, 0, 150, 5, 0, -1},
      {"refused when fainted", [](P p) { p.setState(PLAYER_STATE_DIE); }, 50, 30,
       Weapon::ELEMENT2_NONE, 0, 0, 150, 10, 0, -1},
      {"refused in state 13", [](P p) { p.setState(PLAYER_STATE_TIME_OVER); }, 50, 30,
       Weapon::ELEMENT2_NONE, 0, 0, 150, 13, 0, -1},
      {"refused while guard knocked back", [](P p) { p.setState(PLAYER_STATE_GUARD_HAJIKARE); }, 50,
       30, Weapon::ELEMENT2_NONE, 0, 0, 150, 17, 0, -1},
      {"refused while invincible", [](P p) { p.invincible(5); }, 50, 30, Weapon::ELEMENT2_NONE, 0,
       0, 150, 0, 0, -1},
      {"refused in skill mode", [](P p) { p.m_bSkill = 1; }, 50, 30, Weapon::ELEMENT2_NONE, 0, 0,
       150, 0, 0, -1},
      {"the armour word takes HP without a knockback", [](P p) { p.m_iArmor = 2; }, 50, 30,
       Weapon::ELEMENT2_NONE, 0, 1, 95, PLAYER_STATE_STOP, 0, -1},
      {"a defence of 0 counts as 1: 1 x 100 = 100", [](P p) { p.m_iDefence = 0; }, 1, 30,
       Weapon::ELEMENT2_NONE, 0, 1, 50, 5, 2, -1},
      {"training: no HP lost", [](P p) { p.m_bTrainingLesson = 1; }, 50, 30, Weapon::ELEMENT2_NONE,
       0, 1, 150, 5, 2, -1},
      {"guts at exactly a quarter (38 of 150) keeps 1 HP",
       [](P p) {
         // A quarter of 150 is 37.5, so 38 still qualifies. The 55 damage would otherwise faint
         // the hunter; guts leaves 1 HP and the knockback plays as usual.
         p.m_bArmorSkill[ARMOR_SKILL_GUTS] = 1;
         p.setHp(38);
       },
       50, 30, Weapon::ELEMENT2_NONE, 0, 1, 1, 5, 2, -1},
      {"guts below a quarter (37) does not",
       [](P p) {
         // 37 is under 37.5, so the same blow faints the hunter. HP stops at 0 and does not go to
         // -18, and the knockback kind is set although the state is that of fainting.
         p.m_bArmorSkill[ARMOR_SKILL_GUTS] = 1;
         p.setHp(37);
       },
       50, 30, Weapon::ELEMENT2_NONE, 0, 1, 0, PLAYER_STATE_DIE, 2, -1},
      {"sleep builds up with impact 0 and costs no HP", nullptr, 50, 0, Weapon::ELEMENT2_SLEEP, 30,
       1, 150, PLAYER_STATE_SLEEP, 0, -1},
      {"a paralysing hit that paralyses does not knock back", nullptr, 50, 30,
       Weapon::ELEMENT2_PARALYSIS, 40, 1, 150, PLAYER_STATE_PARALISYS, 0, -1},
      {"thunder paralyses too", nullptr, 50, 30, Weapon::ELEMENT2_THUNDER, 40, 1, 150, 11, 0, -1},
      {"below the threshold it only builds up", nullptr, 50, 30, Weapon::ELEMENT2_PARALYSIS, 39, 1,
       95, 5, 2, -1},
  };
  // Reads the fixture's hunter at the time of the call, so it follows each freshHunter. The 100
  // frames passed with every blow give a length to an ailment that takes hold and change nothing
  // for the other rows.
  auto checkHit = [&](const HitCase& c) {
    EXPECT_EQ(hit(c.power, c.impact, c.element, c.buildUp, 100), c.result);
    EXPECT_EQ(hunter->getHp(), c.hp);
    EXPECT_EQ(hunter->getState(), c.state);
    // A row with -1 leaves the field out, for cases where the value says nothing about the
    // behaviour in question.
    if (c.damageType >= 0) {
      EXPECT_EQ(hunter->getDamageType(), c.damageType);
    }
    if (c.guardType >= 0) {
      EXPECT_EQ(hunter->getGuardType(), c.guardType);
    }
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Must come before the row's own preparation, since it replaces the hunter. Without it the
    // state left by one row, such as 5 or 10, would make the next blow refused.
    freshHunter();
    // Rows without preparation hold an empty std::function, and calling one throws.
    if (c.prepare) c.prepare(*hunter);
    checkHit(c);
  }
  // The weapon's auto guard (a lance's) guards in any state.
  SCOPED_TRACE("the weapon's auto guard guards in any state");
  freshHunter(WEAPON_TYPE_LANCE);
  lanceGuardsLikeTheSword();
  // The hunter is standing, not guarding, yet the outcome equals the sword's class 1 row: chip 16,
  // 134 HP left and state 17.
  weapondouble::of(hunter->getWeapon()).autoGuardCondition = 1;
  checkHit(HitCase{"", nullptr, 50, 30, Weapon::ELEMENT2_NONE, 0, 2, 134, 17, 0, 1});
}

TEST_F(PlayerDamage, AHitMissesWhenTheBodySphereDoesNotMeetIt) {
  Sphere far(2.0f);
  *far.m_center = Vector3D{0, 8, 7.6f};  // 7.6 from the hips: more than 3.5 + 2
  EXPECT_EQ(hunter->damage(&far, 50, 0, 30, 0, Weapon::ELEMENT2_NONE, 0, 0), 0);
  *far.m_center = Vector3D{0, 8, 5.5f};  // touching counts
  // The distance 5.5 equals the sum of the radii, 3.5 + 2, so the comparison has to include
  // equality.
  EXPECT_EQ(hunter->damage(&far, 50, 0, 30, 0, Weapon::ELEMENT2_NONE, 0, 0), 1);
  EXPECT_EQ(hunter->damage(nullptr, 50, 0, 30, 0, Weapon::ELEMENT2_NONE, 0, 0), 0);
}

TEST_F(PlayerDamage, TheDamageFormulaRoundsAsWritten) {
  // power x 100 / defence in single precision, x (100 - resistance) / 100
  // in double, truncated: with defence 70 and water (6), 77 gives
  // 110 x 94 / 100 = 103.4: 103.
  hunter->m_iDefence = 70;
  // Well above the usual maximum of 150, so that the full 103 shows in what is left and nothing is
  // cut off at 0.
  hunter->setHp(1000);
  EXPECT_EQ(hit(77, 30, Weapon::ELEMENT2_WATER), 1);
  EXPECT_EQ(hunter->getHp(), 897);
  EXPECT_EQ(hunter->getTotalDamage(), 103);
  // A loss is kept as a positive number here and a gain as a negative one, as the healing test
  // shows. The wait of 20 comes with losses; healing sets it to 0.
  EXPECT_EQ(hunter->getAddHpPoint(), 103);
  EXPECT_EQ(hunter->getStunPoint(), 103);
  EXPECT_EQ(hunter->m_iAddHpWait, 20);
}

TEST_F(PlayerDamage, AKnockbackOfKind3BlowsAwayAndKinds1And2Fall) {
  // Impact 80 gives kind 3. The hunter flies along the blow's heading turned by half a circle: 30
  // + 180 = 210.
  hit(50, 80, Weapon::ELEMENT2_NONE, 0, 0, 30.0f);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_BLOWN_AWAY);
  EXPECT_EQ(hunter->getFrame(), 2.0f);
  EXPECT_EQ(hunter->getSpeed(), 3.0f);
  EXPECT_EQ(hunter->getCurrentAction(), 12);
  EXPECT_EQ(hunter->getMovementRotate(), 210.0f) << "the blow's heading + 180";
  EXPECT_EQ(hunter->getRotateY(), 210.0f);
  EXPECT_FALSE(hunter->m_bUntouched);

  freshHunter();
  hunter->m_bArmorSkill[ARMOR_SKILL_FAST_RECOVERY] = 1;
  // Impact 30 gives kind 2, a fall with the slower speed 2. The heading wraps at 360: 300 + 180 =
  // 480, which is 120. The armour skill set above picks the second of the weapon's two recovery
  // actions.
  hit(50, 30, Weapon::ELEMENT2_NONE, 0, 0, 300.0f);
  weapondouble::Script& weapon = weapondouble::of(hunter->getWeapon());
  EXPECT_EQ(hunter->getActionIndex(), weapon.animationSirimoti);
  EXPECT_EQ(hunter->getCurrentAction(), weapon.actionSirimoti2) << "armour skill 14";
  EXPECT_EQ(hunter->getSpeed(), 2.0f);
  EXPECT_EQ(hunter->getMovementRotate(), 120.0f);
  // Step and animation frame start from 0, so the recovery action runs from its beginning and not
  // from where an interrupted attack stood.
  EXPECT_EQ(hunter->getWeapon()->getActionStep(), 0);
  EXPECT_EQ(hunter->getWeapon()->getAnimationFrame(), 0.0f);
}

TEST_F(PlayerDamage, TheArmourWordOf1IsUsedUpByTheNextHitAndAnUnguardableOne) {
  hunter->m_iArmor = 1;
  hit(50, 30);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STOP) << "no knockback under the armour word";
  EXPECT_EQ(hunter->m_iArmor, 0) << "used up";
  hunter->m_iArmor = 1;
  // The armour word spares the hunter the knockback but not the damage, so the HP are filled up
  // again before the next blow.
  hunter->setHp(150);
  hit(50, -1);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DAMAGE) << "an unguardable hit clears it first";
  hunter->m_iArmor = 2;
  // The unguardable blow left the hunter in the damage state, where the next one would be refused
  // before the armour word came into play.
  hunter->setState(PLAYER_STATE_STOP);
  hit(50, 30);
  EXPECT_EQ(hunter->m_iArmor, 2) << "another value stays";
}

// The draws are taken whether or not an effect can be made. If a full pool skipped them, the
// random sequence, and with it everything drawn later, would depend on how many effects happen to
// be alive.
TEST_F(PlayerDamage, Damage2DrawsThreeNumbersEvenWithAFullPool) {
  hit(50, 30);
  EXPECT_EQ(drawsSoFar(), 3);
  // The flash and the two sparks, in front, at the hips' height 5 above the
  // hunter's feet.
  const std::vector<Effect*> live = liveEffects();
  // An assertion, because the indices below rely on it: the shadows are 0 and 1, the flash 2 and
  // the sparks 3 and 4, in the order they were made.
  ASSERT_EQ(live.size(), 5u) << "the two shadows, the flash and two sparks";
  Effect* flash = live[2];
  EXPECT_EQ(flash->m_iAlphaDownStartTime, 0);
  EXPECT_TRUE(flash->m_bAlphaDown);
  EXPECT_EQ(flash->m_fAlphaDownSpeed, 0.1f);
  EXPECT_EQ(flash->getScale()->x, 31.0f);
  EXPECT_TRUE(flash->isFront());
  EXPECT_EQ(flash->getPositionY(), 5.0f);
  EXPECT_EQ(live[3]->m_iStartTime, 0);
  EXPECT_EQ(live[4]->m_iStartTime, 2);
  EXPECT_EQ(live[3]->getScale()->x, 26.5f);
  // The rolls: (r1 % 90) - 45, then + 45 + (r2 & 45), + 45 + (r3 & 45).
  Random reference(kSeed);
  // A second generator with the scene's seed repeats the three numbers the hit drew. Each
  // declarator is finished before the next begins, so r1, r2 and r3 keep the order of the draws.
  const int r1 = reference.nextS32(), r2 = reference.nextS32(), r3 = reference.nextS32();
  const float roll = static_cast<float>(r1 % 90 - 45);
  EXPECT_EQ(flash->getRotateZ(), roll);
  // The & 45 is a bit mask, not a remainder: r2 = 50 gives 32, and the result stays between 0 and
  // 45 even for a negative number. With a roll of 10 this spark stands at 10 + 45 + 32 = 87; the
  // next one turns on from there.
  EXPECT_EQ(live[3]->getRotateZ(), roll + 45.0f + static_cast<float>(r2 & 45));
  EXPECT_EQ(live[4]->getRotateZ(),
            roll + 45.0f + static_cast<float>(r2 & 45) + 45.0f + static_cast<float>(r3 & 45));

  // A full pool: no flash, and still three draws.
  while (pool.createEffect(nullptr, -1, -1, -1) != nullptr) {
  }
  // The first blow left the hunter knocked back; without this the second would be refused and draw
  // nothing.
  hunter->setState(PLAYER_STATE_STOP);
  hit(50, 30);
  EXPECT_EQ(drawsSoFar(), 6);
}

// The dodge answers 0 like a miss and costs no HP, but it moves the random sequence on by one and
// puts the hunter into the escape state.
TEST_F(PlayerDamage, AComputerHunterStandingOrRunningDodgesWithOneDraw) {
  hunter->setCpu(true);
  for (ePlayerState state : {PLAYER_STATE_STOP, PLAYER_STATE_RUN}) {
    SCOPED_TRACE(state);
    hunter->setState(state);
    // A copy of the generator, so looking ahead does not disturb the real one. After the dodge
    // both are asked for their next number, and equal answers prove that the dodge took exactly
    // one.
    Random ahead = random;  // the number the dodge will draw
    const int32_t value = ahead.nextS32();
    EXPECT_EQ(hit(50, 30), 0);
    EXPECT_EQ(random.nextS32(), ahead.nextS32()) << "exactly one draw";
    EXPECT_EQ(hunter->getState(), PLAYER_STATE_ESCAPE);
    // The lowest bit of the drawn number picks the side: an odd one, such as 7, gives direction 0
    // and an even one gives 1.
    EXPECT_EQ(hunter->m_iEscapeDirection, (value & 1) == 1 ? 0 : 1);
    EXPECT_EQ(hunter->getHp(), 150);
    EXPECT_EQ(hunter->getSpeed(), 3.0f);
  }
  // A computer hunter whose weapon cannot guard is hit through its guard.
  hunter->setState(PLAYER_STATE_GUARD);
  // Guarding is not one of the states a computer hunter dodges from, so the blow arrives, and with
  // a weapon that cannot guard it counts as a full hit.
  weapondouble::of(hunter->getWeapon()).canGuard = false;
  // The script's value has to be handed on to the weapon before the blow; setting the field comes
  // first.
  weapondouble::apply(hunter->getWeapon());
  EXPECT_EQ(hit(50, 30), 1);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DAMAGE);
}

TEST_F(PlayerDamage, AnAutoGuardSpendsASkillPointAndShowsIt) {
  freshHunter(WEAPON_TYPE_LANCE);  // the kind that guards by itself
  lanceGuardsLikeTheSword();
  weapondouble::Script& weapon = weapondouble::of(hunter->getWeapon());
  // The condition lets the weapon guard in a state that is not the guard state. The table's lance
  // row sets this one alone; here the second switch is set as well.
  weapon.autoGuardCondition = 1;
  weapon.autoGuard = 1;
  hunter->setSkillPoint(4);
  // Running, so that the hunter remembers having guarded out of a run as well as having guarded by
  // itself.
  hunter->setState(PLAYER_STATE_RUN);
  // Impact 5 is below 20, so this is class 0, whose guard motion is checked further down.
  EXPECT_EQ(hit(50, 5), 2);
  EXPECT_EQ(hunter->getSkillPoint(), 3);
  EXPECT_EQ(takeHud(), (Lines{"hud effect 1 218 308"}));
  EXPECT_TRUE(hunter->m_bAutoGuardFromRun);
  EXPECT_TRUE(hunter->m_bAutoGuarded);
  EXPECT_EQ(hunter->getActionIndex(), weapon.animationGuard) << "class 0 plays the guard only then";
  ASSERT_EQ(sound.cues.size(), 1u);
  EXPECT_EQ(sound.cues[0].slot, 51);
  EXPECT_EQ(sound.cues[0].value, 50);
}

TEST_F(PlayerDamage, TheGuardTurnsBackAndSparks) {
  hunter->setState(PLAYER_STATE_GUARD);
  // The hunter is pushed back along the opposite heading: 250 + 180 = 430, which is 70. Impact 30
  // is class 1, and its own knocked-back animation plays.
  hit(50, 30, Weapon::ELEMENT2_NONE, 0, 0, 250.0f);
  EXPECT_EQ(hunter->getMovementRotate(), 70.0f);
  EXPECT_EQ(hunter->getSpeed(), 2.0f);
  EXPECT_EQ(hunter->getActionIndex(), weapondouble::of(hunter->getWeapon()).animationHajikare1);
  EXPECT_EQ(weapondouble::of(hunter->getWeapon()).lastUse, 0) << "only the bow keeps it in hand";
  EXPECT_TRUE(hunter->m_bGuardBroken);
  const std::vector<Effect*> live = liveEffects();
  // The two shadows every scene starts with, and the guard's spark as the third.
  ASSERT_EQ(live.size(), 3u);
  EXPECT_TRUE(live[2]->isFigureFlagEnable(2));
  EXPECT_EQ(live[2]->getPositionY(), 5.0f);
  // A guarded blow also runs through the gauge, with the chip of 16 and not the full 55.
  EXPECT_EQ(hunter->getAddHpPoint(), 16);
  EXPECT_EQ(hunter->m_iAddHpWait, 20);
}

TEST_F(PlayerDamage, Damage2CostsASkillPointClosesTheWordsAndShakesTheGauge) {
  // The word window is opened first so that its closing by the hit can be seen.
  monster.setScreenWordWindow(1);
  hunter->setSkillPoint(2);
  hit(50, 30);
  EXPECT_EQ(hunter->getSkillPoint(), 1);
  EXPECT_EQ(monster.getScreenWordWindow(), 0);
  EXPECT_EQ(takeHud(), (Lines{"hud gauge shake 12"}));
  ASSERT_EQ(sound.cues.size(), 1u);
  EXPECT_EQ(sound.cues[0].slot, 43);
  EXPECT_EQ(sound.cues[0].value, 70);
  // With no point left the hit still lands and the count stays at 0. The state is set back below
  // because the first hit left the hunter refusing blows.
  hunter->setSkillPoint(0);
  hunter->setState(PLAYER_STATE_STOP);
  hit(50, 30);
  EXPECT_EQ(hunter->getSkillPoint(), 0) << "never below 0";
}

TEST_F(PlayerDamage, AilmentsBuildUpOnlyWhileTheyCanTakeHold) {
  // Poison while poisoned does not build up; sleep while asleep likewise.
  hit(50, 0, Weapon::ELEMENT2_POISON, 30);
  // The blows in this test have impact 0, so they build up ailments without a knockback and the
  // hunter can take one after another. One blow of 30 is not enough for poison; the next brings
  // the sum to 60 and is.
  EXPECT_EQ(hunter->m_iPoisonPoint, 30);
  ui.m_iPoisonBlinkAlpha = 120;  // as a blink the HUD had running leaves them
  ui.m_bPoisonBlinkDown = true;
  hit(50, 0, Weapon::ELEMENT2_POISON, 30, 200);
  EXPECT_TRUE(hunter->isPoison());
  // The points go back to 0 when the poison takes hold, so the next poisoning has to build up from
  // nothing; the length comes from the blow that tipped it.
  EXPECT_EQ(hunter->m_iPoisonPoint, 0);
  EXPECT_EQ(hunter->m_iPoisonFrames, 200);
  EXPECT_EQ(ui.m_iPoisonBlinkAlpha, 0) << "the HUD's poison blink starts again";
  EXPECT_FALSE(ui.m_bPoisonBlinkDown);
  // While the poison lasts, further build-up is dropped and not saved for later.
  hit(50, 0, Weapon::ELEMENT2_POISON, 30);
  EXPECT_EQ(hunter->m_iPoisonPoint, 0);

  hunter->setState(PLAYER_STATE_SLEEP);
  hit(50, 0, Weapon::ELEMENT2_SLEEP, 25);
  EXPECT_EQ(hunter->m_iSleepPoint, 0);

  // Armour skills keep them off.
  freshHunter();
  // The blows of 60 that follow match the sum that poisoned the hunter above, so it is the skills
  // that keep the ailments off and not a lack of points.
  hunter->m_bArmorSkill[ARMOR_SKILL_NO_POISON] = 1;
  hunter->m_bArmorSkill[ARMOR_SKILL_NO_SLEEP] = 1;
  hunter->m_bArmorSkill[ARMOR_SKILL_NO_PARALYSIS] = 1;
  hit(50, 0, Weapon::ELEMENT2_POISON, 60);
  EXPECT_FALSE(hunter->isPoison());
  hit(50, 0, Weapon::ELEMENT2_SLEEP, 60);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STOP);
  hit(50, 0, Weapon::ELEMENT2_PARALYSIS, 60);
  EXPECT_EQ(hunter->m_iParalysisPoint, 0) << "no build-up at all with skill 19";
}

TEST_F(PlayerDamage, ParalysisAndSleepShowTheirLoopingScriptEffects) {
  hunter->paralisys(90);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_PARALISYS);
  EXPECT_EQ(hunter->m_iParalysisFrames, 90);
  EXPECT_TRUE(hunter->isInvincible());
  EXPECT_EQ(hunter->m_iInvincibleFrames, 10);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_COLLAPSE);
  EXPECT_EQ(hunter->getWeapon()->getStruggleCount(), 0);
  // Kept in a local because ending the paralysis clears the hunter's pointer. The effect itself
  // stays in the pool, so its visibility can still be read afterwards.
  Effect* paralysis = hunter->m_paralysisEffect;
  ASSERT_NE(paralysis, nullptr);
  EXPECT_TRUE(paralysis->m_bScriptLoaded);
  EXPECT_TRUE(paralysis->m_bLoop);
  EXPECT_EQ(paralysis->getPositionY(), 4.0f);
  EXPECT_EQ(paralysis->getScale()->x, 3.0f);
  hunter->endParalisys();
  EXPECT_FALSE(paralysis->isVisible());
  EXPECT_EQ(hunter->m_paralysisEffect, nullptr);

  hunter->sleep(70);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_SLEEP);
  EXPECT_EQ(hunter->m_iSleepFrames, 70);
  ASSERT_NE(hunter->m_sleepEffect, nullptr);
  EXPECT_EQ(hunter->m_sleepEffect->getPositionY(), 12.0f);
  hunter->endSleep();
  EXPECT_EQ(hunter->m_sleepEffect, nullptr);
}

// The three reactions share one shape: 0 when the hunter is out of reach, immune or in a state
// that shuts them out, else 1. A 1 does not mean the hunter was overcome, since a guard that
// blocks also gives it; the state tells the two apart.
TEST_F(PlayerDamage, ReactionsActWithinTheirRadiusAndOutsideTheirStates) {
  struct ReactionCase {
    const char* what;
    std::function<int(Player&, Vector3D*, float)> react;
    std::function<void(Player&)> prepare;
    float distance;
    int result, state;
  };
  // Wrappers giving the three methods one signature, so a single table can hold them.
  const auto roar = [](Player& p, Vector3D* v, float r) { return p.houkou(v, r); };
  const auto tremor = [](Player& p, Vector3D* v, float r) { return p.sindou(v, r); };
  const auto wind = [](Player& p, Vector3D* v, float r) { return p.huuatu(v, r); };
  using P = Player&;
  // The radius of 40 includes its edge: 40 reacts and 40.5 does not. A guard turns a roar and wind
  // pressure into the guard's knockback (state 17), but a tremor goes through it and staggers the
  // hunter (state 8).
  const ReactionCase cases[] = {
      {"a roar within its radius", roar, nullptr, 30, 1, PLAYER_STATE_MIMIHUSAGI},
      {"a roar exactly at its radius", roar, nullptr, 40, 1, 7},
      {"a roar beyond it", roar, nullptr, 40.5f, 0, PLAYER_STATE_STOP},
      {"a guard blocks the roar", roar, [](P p) { p.setState(PLAYER_STATE_GUARD); }, 10, 1,
       PLAYER_STATE_GUARD_HAJIKARE},
      {"roar immunity", roar, [](P p) { p.m_bRoarImmune = 1; }, 10, 0, 0},
      {"armour skill 21", roar, [](P p) { p.m_bArmorSkill[21] = 1; }, 10, 0, 0},
      {"no roar while already covering", roar, [](P p) { p.setState(PLAYER_STATE_MIMIHUSAGI); }, 10,
       0, 7},
      {"a tremor", tremor, nullptr, 10, 1, PLAYER_STATE_HURATUKI},
      {"tremor immunity", tremor, [](P p) { p.m_bTremorImmune = 1; }, 10, 0, 0},
      {"armour skill 22", tremor, [](P p) { p.m_bArmorSkill[22] = 1; }, 10, 0, 0},
      {"no tremor while staggering", tremor, [](P p) { p.setState(PLAYER_STATE_HURATUKI); }, 10, 0,
       8},
      {"a tremor does not stop a guard", tremor, [](P p) { p.setState(PLAYER_STATE_GUARD); }, 10, 1,
       8},
      {"wind pressure", wind, nullptr, 10, 1, PLAYER_STATE_HUUATU},
      {"armour skill 23", wind, [](P p) { p.m_bArmorSkill[23] = 1; }, 10, 0, 0},
      {"a guard blocks the wind", wind, [](P p) { p.setState(PLAYER_STATE_GUARD); }, 10, 1, 17},
      {"no wind while guard knocked back", wind,
       [](P p) { p.setState(PLAYER_STATE_GUARD_HAJIKARE); }, 10, 0, 17},
      {"nothing in skill mode", wind, [](P p) { p.m_bSkill = 1; }, 10, 0, 0},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a hunter who is not already reacting, as a roar is ignored while covering the
    // ears and a tremor while staggering.
    freshHunter();
    if (c.prepare) c.prepare(*hunter);
    Vector3D source = {c.distance, 0, 0};
    EXPECT_EQ(c.react(*hunter, &source, 40.0f), c.result);
    EXPECT_EQ(hunter->getState(), c.state);
  }
}

TEST_F(PlayerDamage, TheReactionsSetTheirMotions) {
  Vector3D source = {10, 0, 0};  // heading 90 (+x) from the hunter
  hunter->houkou(&source, 40);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_EARS);
  EXPECT_EQ(hunter->getWeapon()->getJumpCount(), 2)
      << "from a standing state the frame jump marker becomes 2";
  EXPECT_EQ(hunter->getWeapon()->getActionStep(), 0);

  freshHunter();
  // The same roar on a hunter using an item leaves the jump count at 0, since that state is
  // neither standing nor running.
  hunter->setState(PLAYER_STATE_ITEM);
  hunter->houkou(&source, 40);
  EXPECT_EQ(hunter->getWeapon()->getJumpCount(), 0) << "only from 0 and 1";

  freshHunter();
  hunter->huuatu(&source, 40);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_HUUATU);
  EXPECT_EQ(hunter->getSpeed(), 2.5f);
  // Movement and facing are separate headings: the source lies at 90, the movement takes that
  // value, and the figure is turned by 180 to 270.
  EXPECT_EQ(hunter->getMovementRotate(), 90.0f) << "towards the source";
  EXPECT_EQ(hunter->getRotateY(), 270.0f) << "its back to it";

  freshHunter();
  hunter->sindou(&source, 40);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_STAGGER);
  EXPECT_FALSE(hunter->isRunAttack());
}

TEST_F(PlayerDamage, LightningStrikesWithTheThunderResistance) {
  // 40 x 100 / 90 = 44.4, x (100 - 7) / 100 = 41.3: 41; the hunter faces
  // the monster (at the origin) from (0, 0, -10).
  hunter->setPosition(0, 0, -10);
  // 5 from the hunter at z = -10, inside the radius of 10; the second source, at z = 20, is 30
  // away. Unlike damage(), the caller names the knockback kind, and no impact is passed.
  Vector3D source = {0, 0, -5};
  EXPECT_EQ(hunter->dengeki(&source, 10, 40, Player::DAMAGE_TYPE_FALL, GUARD_TYPE_HAJIKARE1), 1);
  EXPECT_EQ(hunter->getHp(), 109);
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DAMAGE);
  EXPECT_EQ(hunter->getMovementRotate(), 0.0f) << "facing the monster";
  Vector3D far = {0, 0, 20};
  EXPECT_EQ(hunter->dengeki(&far, 10, 40, Player::DAMAGE_TYPE_FALL, GUARD_TYPE_HAJIKARE1), 0);
}

TEST_F(PlayerDamage, FaintingTakesAContinueOnceAndNotAfterTheClear) {
  hunter->die();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DIE);
  EXPECT_EQ(hunter->m_iContinues, 1);
  // Fainting again while fainted changes nothing, so several blows in one frame cannot take
  // several continues.
  hunter->die();
  EXPECT_EQ(hunter->m_iContinues, 1) << "already fainted";
  // Out of the fainted state, or the next call would be ignored for that reason and prove nothing
  // about the cleared hunt.
  hunter->setState(PLAYER_STATE_STOP);
  hunter->m_bHuntCleared = 1;
  hunter->die();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STOP);
  hunter->m_bHuntCleared = 0;
  // At 0 the count stays put and does not go negative, but the hunter still faints: the count
  // limits what is taken, not whether fainting happens.
  hunter->m_iContinues = 0;
  hunter->die();
  EXPECT_EQ(hunter->m_iContinues, 0) << "none left to take";
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_DIE);
}

TEST_F(PlayerDamage, RevivalHealsAndShowsTheMonstersThreeEffects) {
  // The revival effects come from the monster's effect slots, so the three slots are filled before
  // the revival asks for them.
  for (int k = 0; k < 3; ++k) {
    Script::EffectSlot* slot = monster.getEffectSlot(k);
    slot->id = 200 + k;
    slot->figure = -1;
  }
  pool.m_player = hunter;
  hunter->setHp(0);
  hunter->setState(PLAYER_STATE_DIE);
  hunter->m_bDown = 1;
  hunter->setMovementRotate(45.0f);
  // Effects alive before the revival, among them the shadows. New ones follow them in the list, so
  // the checks below start at this index.
  const size_t before = liveEffects().size();
  hunter->revival();
  EXPECT_EQ(hunter->getHp(), 150);
  EXPECT_EQ(hunter->getAddHpPoint(), -149) << "from 1 HP to the maximum";
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_REVIVAL);
  EXPECT_EQ(hunter->m_iInvincibleFrames, 100);
  EXPECT_TRUE(hunter->m_bFastGaugeDrain);
  EXPECT_EQ(hunter->m_iCounterPoint, 500);
  EXPECT_FALSE(hunter->m_bDown);
  EXPECT_EQ(hunter->getActionIndex(), PLAYER_ANIMATION_REVIVAL);
  const std::vector<Effect*> live = liveEffects();
  ASSERT_EQ(live.size(), before + 3);
  // Each new effect is tied to both figures, the hunter as A and the monster as B, and to the
  // monster whose slots it came from.
  for (size_t i = before; i < live.size(); ++i) {
    EXPECT_EQ(live[i]->getFigureA(), hunter);
    EXPECT_EQ(live[i]->getFigureB(), &monster);
    EXPECT_EQ(live[i]->getMonster(), &monster);
  }
}

TEST_F(PlayerDamage, RecoverHpNeverPassesTheMaximum) {
  hunter->setHp(100);
  hunter->recoverHp(30);
  EXPECT_EQ(hunter->getHp(), 130);
  EXPECT_EQ(hunter->getAddHpPoint(), -30);
  // From 130 only 20 fit below the maximum of 150. The gauge gets the 20 actually gained, not the
  // 30 asked for, and it replaces the earlier -30 without adding to it.
  hunter->recoverHp(30);
  EXPECT_EQ(hunter->getHp(), 150);
  EXPECT_EQ(hunter->getAddHpPoint(), -20);
  EXPECT_EQ(hunter->m_iAddHpWait, 0);
}

TEST_F(PlayerDamage, StrengthRaisesThePowerAndShowsThePowerUpEffects) {
  for (int k = 0; k < 2; ++k) {
    Script::EffectSlot* slot = monster.getEffectSlot(k);
    slot->id = 277 + k;
  }
  // An odd power, so that x 1.5 leaves a half and the truncation to 151 shows. It is applied
  // before the strength starts, since the raise works from the weapon's default.
  weapondouble::of(hunter->getWeapon()).defaultPower = 101;
  weapondouble::apply(hunter->getWeapon());
  const size_t before = liveEffects().size();
  hunter->kairiki(3);
  EXPECT_EQ(hunter->getWeapon()->getPower(), 151) << "101 x 1.5 = 151.5";
  EXPECT_EQ(liveEffects().size(), before + 2);
  EXPECT_EQ(hunter->m_bActive, 1) << "the figure flag byte";
  // The strength was given for 3 frames, and each motion() uses up one; after the third it ends
  // and the weapon's power is put back.
  for (int frame = 0; frame < 3; ++frame) hunter->motion();
  EXPECT_FALSE(hunter->isKairiki());
  EXPECT_EQ(hunter->getWeapon()->getPower(), 101) << "back to the default";
}

}  // namespace
