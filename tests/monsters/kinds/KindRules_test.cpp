// The rules single kinds add to the frame pattern: burrowing, armour from
// the script, the flash that finds a burrowed monster, the ground height
// fix, Sorvexo's body by height, Quillbeak's tutorial retreat, Sparkmane's
// item effect, the fire elders' aura, Furyape's rage lock and Abyssmaw's
// stars and push-out.
#include "hunt/Player.h"
#include "monsters/kinds/Emberqueen.h"
#include "monsters/kinds/Quillbeak.h"
#include "tests/monsters/kinds/KindTestSupport.h"

namespace monstertest {
namespace {

// Each test makes a monster by its id with makeKind(), sets the state one rule depends on, runs
// the world for a frame or calls the monster's motion() directly, and reads the resulting fields.
// Most tests walk a table whose rows sit on both sides of a limit, and several add a kind without
// the rule as a control. kind() is the monster made last, so a pose or timer set on it must follow
// makeKind(). State that a frame works out, such as the burrowed flag, is stale until a frame has
// run after the pose changed.
class KindRules : public KindTest {
 protected:
  // Held at a height: timer slot 8 keeps the landing off, slot 2 the fall.
  void holdAt(float y) {
    kind()->setPosition(kind()->getPositionX(), y, kind()->getPositionZ());
    // Slots count down once a frame, so 1000 far outlasts the few frames a case runs, and the
    // height set above is still there when the rule reads it.
    kind()->setTimerSlot(8, 1000);
    kind()->setTimerSlot(2, 1000);
  }
  Player* local() { return hunters[0]; }
};

// ---- Burrowing ----

TEST_F(KindRules, TheBurrowedFlagIsThePositionBelowTheKindsDepth) {
  struct Case {
    int id;
    float y;
    bool burrowed;
    const char* why;
  };
  // The comparison is strict and each kind has its own depth: Frostmane at -3.0 is not below -5
  // and stays unburrowed, at -5.5 it is. Twinhorn at 0.0 equals its depth of 0 and so does not
  // count.
  const Case cases[] = {
      {2, -3.0f, true, "Shellwarden: depth 0"},
      {10, -0.5f, true, "Shellmarshal"},
      {11, -0.1f, true, "Spikehorn"},
      {16, 0.0f, false, "Twinhorn at 0 exactly is above ground"},
      {13, -1.0f, true, "Roarclaw"},
      {6, -3.0f, false, "Frostmane: depth -5"},
      {6, -5.5f, true, ""},
      {23, -4.9f, false, "Abyssmaw: depth -5"},
      {23, -5.1f, true, ""},
      {1, -10.0f, false, "Grubmaw does not burrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    makeKind(c.id);
    holdAt(c.y);
    frame();
    EXPECT_EQ(kind()->m_bBurrowed != 0, c.burrowed);
    // 2.0 lies above all the depths in the table, so a row that was burrowed must lose the flag
    // again.
    holdAt(2.0f);
    frame();
    EXPECT_EQ(kind()->m_bBurrowed, 0) << "recomputed every frame";
  }
}

// ---- Armour ----

TEST_F(KindRules, TheArmouredKindsHardenEverySphereWhileTimerSlot5Runs) {
  for (int id : {1, 2, 6, 10, 3}) {
    SCOPED_TRACE(id);
    const bool armoured = id != 3;  // Palewyrm has no such rule
    Monster* monster = makeKind(id);
    // 10 is still 9 after the frame's countdown, so the slot is running whenever in the frame the
    // rule looks at it.
    monster->setTimerSlot(5, 10);
    frame();
    for (int bone : {0, 5, 19, 39}) EXPECT_EQ(monster->m_bArmored[bone] != 0, armoured) << bone;
    monster->setTimerSlot(5, 1);  // counted down to 0 in the frame
    frame();
    for (int bone : {0, 5, 19, 39}) EXPECT_EQ(monster->m_bArmored[bone], 0) << bone;
  }
}

// ---- A flash under ground ----

TEST_F(KindRules, AFlashFindsABurrowedSpikehornOrRoarclawAndPushesItDown) {
  for (int id : {11, 13}) {
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    holdAt(-10.0f);
    frame();
    ASSERT_TRUE(monster->m_bBurrowed);
    // The flash goes off at the monster's own position, so distance cannot be the reason if it
    // fails to take effect.
    Vector3D at = *monster->getPosition();
    EXPECT_EQ(monster->flashDamage(&at, 1000.0f), 1);
    EXPECT_TRUE(monster->m_bFlashed);
    // Clears the 1000 that holdAt() left, so the 4 read below comes from the flash rule and not
    // from the hold.
    monster->setTimerSlot(8, 0);
    frame();
    EXPECT_FLOAT_EQ(monster->getPositionY(), -200.0f);
    EXPECT_EQ(monster->getTimerSlot(8), 4) << "5 set before the frame, counted once in it";
    EXPECT_FALSE(monster->m_bFlashed);
    EXPECT_NE(monster->getCurrentScriptID(), 19) << "no daze";
  }
}

TEST_F(KindRules, AFlashOnABurrowedTwinhornIsOnlyTaken) {
  Monster* twinhorn = makeKind(16);
  holdAt(-10.0f);
  frame();
  Vector3D at = *twinhorn->getPosition();
  twinhorn->flashDamage(&at, 1000.0f);
  frame();
  EXPECT_FLOAT_EQ(twinhorn->getPositionY(), -10.0f);
  EXPECT_FALSE(twinhorn->m_bFlashed);
  EXPECT_NE(twinhorn->getCurrentScriptID(), 19);
  // Above ground the flash dazes it as the base does.
  holdAt(1.0f);
  // This frame has to come before the second flash: it recomputes the burrowed flag, which still
  // holds the result for -10.
  frame();
  // The point is a copy taken while burrowed, at y = -10. The monster now stands at 1, about 11
  // above it, and the flash still reaches.
  twinhorn->flashDamage(&at, 1000.0f);
  frame();
  EXPECT_EQ(twinhorn->getCurrentScriptID(), 19);
}

// ---- The ground height fix ----

TEST_F(KindRules, TheHighStandingKindsLiftAPositionOfExactly1To15) {
  struct Case {
    int id;
    float y, after;
    const char* why;
  };
  const Case cases[] = {
      {1, 1.0f, 1.5f, "Grubmaw"},
      {6, 1.0f, 1.5f, "Frostmane"},
      {22, 1.0f, 1.5f, "Furyape"},
      {1, 1.0001f, 1.0001f, "only exactly 1.0"},
      {23, 1.0f, 1.0f, "Abyssmaw stands high too, but has no fix"},
      {0, 1.0f, 1.0f, "Quillbeak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    makeKind(c.id);
    // The hold matters here: a fall or landing in the frame would move the height too, and the fix
    // could not be told apart from it.
    holdAt(c.y);
    frame();
    EXPECT_EQ(kind()->getPositionY(), c.after);
  }
}

// ---- Sorvexo's body ----

TEST_F(KindRules, SorvexosBodyCircleShrinksWithItsHeight) {
  // Row 1 columns 128 and 129 are 40 and 140: on the ground 4.0 and 14.0;
  // 50 above it 40 / 20 = 2.0 and 140 / (50 / 5.5 + 10), about 7.333.
  for (int id : {15, 17, 25}) {
    // Three ids share the shrinking body; the kind made after the loop is the control that lacks
    // it.
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    holdAt(1.0f);
    frame();
    EXPECT_FLOAT_EQ(monster->m_fBodyCenterOffset, 4.0f);
    EXPECT_FLOAT_EQ(monster->m_fBodyRadius, 14.0f);
    holdAt(51.0f);
    frame();
    EXPECT_FLOAT_EQ(monster->m_fBodyCenterOffset, 2.0f);
    // The expected value is cut to four decimals: 50 / 5.5 + 10 is 19.0909, and 140 / 19.0909 is
    // 7.33333. That is too far from 7.3333 for a float equality, hence the tolerance.
    EXPECT_NEAR(monster->m_fBodyRadius, 7.3333f, 1e-4f);
  }
  Monster* sorvexa = makeKind(7);
  holdAt(51.0f);
  frame();
  EXPECT_FLOAT_EQ(sorvexa->m_fBodyRadius, 14.0f) << "Sorvexa keeps its body";
}

// ---- Quillbeak's tutorial retreat ----

TEST_F(KindRules, QuillbeakRetreatsOnceInTheTutorialLowOnLifeBetweenActionsAndClose) {
  struct Case {
    int id;
    bool tutorial;
    int applied;  // damage on the last division: 2035 - 1500 - applied is left
    float hunterZ;
    bool actionEnd;
    bool retreats;
    const char* why;
  };
  // The tutorial's life is 2035 (its status table), 3 divisions of 500.
  const Case cases[] = {
      {0, true, 200, -60.0f, true, true, "335 of 2035 (16 percent) left, 60 from its target"},
      {0, true, 50, -60.0f, true, false, "485 left: 23 percent"},
      {0, true, 200, -66.0f, true, false, "66 from its target"},
      {0, true, 200, -60.0f, false, false, "in the middle of an action"},
      {0, false, 200, -60.0f, true, false, "after the tutorial: never armed"},
      {5, true, 200, -60.0f, true, false, "QuillbeakAsyu never arms it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Set before the monster is made and runs its first frame, so that the arming sees the row's
    // tutorial state.
    PlayerDataManager::m_bFinishFirstTutorial = !c.tutorial;
    Monster* monster = makeKind(c.id);
    frame();
    placeHunter(0, 0.0f, c.hunterZ);
    monster->m_iTargetIndex = 0;
    // Must follow the placing of the hunter and the choice of target 0, or the distance would be
    // measured to an older target.
    monster->setTargetVec();
    monster->m_iDivisionsLeft = 0;
    monster->m_iPendingDamage = c.applied;
    monster->m_bActionEnd = c.actionEnd ? 1 : 0;
    monster->m_bRetarget = 0;
    handOverBeforeMonster();
    monster->motion();
    // The number alone is not enough, since it can remain from an earlier request; the flag says
    // that one is pending.
    EXPECT_EQ(monster->m_bNextAction && monster->m_iNextAction == 114, c.retreats)
        << monster->m_iNextAction;
    // The member is read only on rows that retreat, and the one such row has id 0, a Quillbeak.
    Quillbeak* quillbeak = static_cast<Quillbeak*>(monster);
    if (c.retreats) {
      EXPECT_EQ(quillbeak->m_bTutorialRetreatArmed, 0) << "spent";
      // Restores the conditions that led to the retreat, leaving the spent arming as the
      // difference. The action number is not cleared, so the check below passes only if motion()
      // writes another action over 114.
      monster->m_bNextAction = 0;
      monster->m_bActionEnd = 1;
      handOverBeforeMonster();
      monster->motion();
      EXPECT_NE(monster->m_iNextAction, 114) << "once";
    }
  }
}

// ---- Sparkmane's item effect ----

TEST_F(KindRules, SparkmaneAnswersTheLeftItemButtonBetweenActionsWithEffect1) {
  struct Case {
    bool actionEnd;
    int phase, side;
    bool effect;
    const char* why;
  };
  const Case cases[] = {
      {true, 1, 0, true, "the left button pressed between actions"},
      {true, 1, 1, false, "the right button"},
      {true, 0, 0, false, "no press"},
      {false, 2, 0, false, "in the middle of an action"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Monster* sparkmane = makeKind(18);
    frame();
    ui.m_iItemPressPhase = c.phase;
    ui.m_iItemPressSide = c.side;
    // Position and figure B are taken before motion(), which may change both; the effect must
    // carry the values from the moment of the press.
    const Vector3D work = *sparkmane->getWorkPosition();
    GameFigure* figureB = sparkmane->getFigureB();
    sparkmane->m_bActionEnd = c.actionEnd ? 1 : 0;
    sparkmane->m_bRetarget = 0;
    sparkmane->motion();
    const std::vector<Effect*> found = spawned(1);
    ASSERT_EQ(found.size(), c.effect ? 1u : 0u);
    if (!c.effect) continue;
    EXPECT_EQ(found[0]->getPositionX(), work.x) << "at the working position";
    EXPECT_EQ(found[0]->getPositionZ(), work.z);
    EXPECT_EQ(found[0]->m_iTargetBone, -1);
    EXPECT_EQ(found[0]->getFigureA(), sparkmane);
    EXPECT_EQ(found[0]->getFigureB(), figureB);
  }
  ui.m_iItemPressPhase = 0;
}

// ---- The fire elders' aura ----

TEST_F(KindRules, TheFireEldersBurnTheLocalHunterWithin120) {
  struct Case {
    int id;
    float distance;
    int amount;  // 0: no terrain damage
    const char* why;
  };
  const Case cases[] = {
      {21, 100.0f, 5, "Emberking: 5 every 40 frames from the first frame"},
      {21, 120.0f, 5, "120 is inside"},
      {21, 120.1f, 0, "120.1 is outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    makeKind(c.id);
    placeHunter(0, 0.0f, -c.distance);
    // Ends a burn that an earlier row may have left, so the flag read after the frame belongs to
    // this row's distance.
    local()->endTikeiDamage();
    frame();
    EXPECT_EQ(local()->m_bTikeiDamage != 0, c.amount > 0);
    if (c.amount > 0) {
      EXPECT_EQ(local()->m_iTikeiDamage, c.amount);
      EXPECT_EQ(local()->m_iTikeiPeriod, 40);
    }
  }
  // A hunter leaving the aura loses its burn; a running one is not restarted.
  makeKind(21);
  placeHunter(0, 0.0f, -100.0f);
  frame();
  // 7 serves as a marker: starting the burn again would overwrite it, so finding it unchanged
  // shows that the running burn was left alone.
  local()->m_iTikeiCount = 7;
  frame();
  EXPECT_EQ(local()->m_iTikeiCount, 7) << "not restarted";
  placeHunter(0, 0.0f, -130.0f);
  frame();
  EXPECT_FALSE(local()->m_bTikeiDamage);
}

TEST_F(KindRules, EmberqueensAuraWaitsForItsFirst60Frames) {
  Emberqueen* queen = static_cast<Emberqueen*>(makeKind(19));
  EXPECT_EQ(queen->m_iAuraDelay, 60) << "from its construction";
  // 50 is well inside the aura, which leaves the delay as the one thing holding the burn back.
  // After 59 frames it has gone from 60 to 1.
  placeHunter(0, 0.0f, -50.0f);
  frames(59);
  EXPECT_EQ(queen->m_iAuraDelay, 1);
  EXPECT_FALSE(local()->m_bTikeiDamage);
  frame();  // the 60th: the delay reaches 0 in the pre-step and the aura starts
  EXPECT_EQ(queen->m_iAuraDelay, 0);
  ASSERT_TRUE(local()->m_bTikeiDamage);
  EXPECT_EQ(local()->m_iTikeiDamage, 20);
  EXPECT_EQ(local()->m_iTikeiPeriod, 40);
  frames(10);
  EXPECT_EQ(queen->m_iAuraDelay, 0) << "stays at 0";
}

TEST_F(KindRules, TheAuraIsBlockedByTheMonstersStatesAndItsFirstBreak) {
  struct Case {
    const char* why;
    void (*block)(Monster*);
  };
  const Case cases[] = {
      {"poisoned", [](Monster* m) { m->m_iPoisonTimer = 50; }},
      {"stunned", [](Monster* m) { m->m_iStunTimer = 50; }},
      {"held", [](Monster* m) { m->m_iHoldTimer = 50; }},
      {"a hold's message", [](Monster* m) { m->setMessageTimer(50); }},
      {"the special animation", [](Monster* m) { m->setActionIndex(m->m_iSpecialAnimation); }},
      {"mesh part 0 hidden",
       [](Monster* m) { m->setIndexBufferDrawFlagFromID(0, Figure::kDrawFlagHide, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new monster for each row keeps one row's blocking state out of the next.
    Monster* king = makeKind(21);
    placeHunter(0, 0.0f, -50.0f);
    frame();
    // The burn must be running before the block is applied, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(local()->m_bTikeiDamage);
    c.block(king);
    king->motion();  // the aura is tested before the base's frame
    EXPECT_FALSE(local()->m_bTikeiDamage);
  }
  // The first break (event 11 hides mesh part 0) switches it off for good.
  Monster* king = makeKind(21);
  placeHunter(0, 0.0f, -50.0f);
  frame();
  king->m_iBreakEvent = 11;
  frame();
  // The further 30 frames, with the hunter still at 50, show that the aura does not come back once
  // the break has been handled.
  frames(30);
  EXPECT_FALSE(local()->m_bTikeiDamage);
}

TEST_F(KindRules, AFireElderAnswersTheLocalHuntersSkillBetweenActionsWithAction75) {
  for (int id : {19, 21}) {
    SCOPED_TRACE(id);
    Monster* elder = makeKind(id);
    frame();
    local()->m_bSkill = 1;
    elder->m_bActionEnd = 1;
    // With both flags set the monster is due to choose a new behaviour, which could replace the
    // answer to the skill. Clearing m_bActionEnd is how the rule prevents that and keeps 75.
    elder->m_bRetarget = 1;
    elder->motion();
    EXPECT_TRUE(elder->m_bNextAction);
    EXPECT_EQ(elder->m_iNextAction, 75);
    EXPECT_EQ(elder->m_bActionEnd, 0) << "no behaviour choice over it";
    // Cleared so that the next elder's first frame does not already see a skill in use.
    local()->m_bSkill = 0;
  }
}

// ---- Furyape's rage lock ----

TEST_F(KindRules, FuryapesArmBrokenOutsideARageLocksItsRage) {
  // Part 7 starts hidden: the rage comes as the base makes it.
  Monster* ape = makeKind(22);
  frame();
  ape->m_iRage = 600;  // row 0 column 191 is 500
  ape->m_bActionEnd = 1;
  ape->motion();
  EXPECT_TRUE(ape->m_bEnraged);

  // Broken while calm (event 13 shows part 7): the rage never comes.
  ape = makeKind(22);
  ape->m_iBreakEvent = 13;
  frame();
  // Speed 77 and flinch multiplier 3.0 are deliberately wrong values: reading 100 and 1.0
  // afterwards proves that the lock resets them, not merely that they were never changed.
  ape->setSpeed(77);
  ape->m_fFlinchMultiplier = 3.0f;
  ape->m_iRage = 600;
  ape->m_bActionEnd = 1;
  ape->motion();
  EXPECT_FALSE(ape->m_bEnraged);
  EXPECT_EQ(ape->m_iRage, 0);
  EXPECT_EQ(ape->m_iRageTimer, 0);
  EXPECT_EQ(ape->m_fFlinchMultiplier, 1.0f);
  EXPECT_EQ(ape->m_fAttackMultiplier, 1.0f);
  EXPECT_EQ(ape->getSpeed(), 100) << "row 0 column 5";

  // Broken while enraged (part 8 shows instead): it still rages.
  ape = makeKind(22);
  // The rage must be on before the frame that handles the break, because that state decides which
  // part is shown and so whether the lock applies.
  ape->m_bEnraged = 1;
  ape->m_iRageTimer = 5;
  ape->m_iBreakEvent = 13;
  frame();
  // Switched off again so that the flag checked at the end can only come from a new rage, started
  // by 600 passing the limit of 500.
  ape->m_bEnraged = 0;
  ape->m_iRage = 600;
  ape->m_bActionEnd = 1;
  ape->motion();
  EXPECT_TRUE(ape->m_bEnraged);
}

// ---- Abyssmaw ----

TEST_F(KindRules, AbyssmawsStunStarsStandHigherAndLarger) {
  for (int id : {23, 22}) {
    SCOPED_TRACE(id);
    Monster* monster = makeKind(id);
    frame();
    monster->m_iStunPoint = 3;
    frame();
    ASSERT_NE(monster->m_stunEffect, nullptr);
    // The head's height is read after the same frame that placed the stars, so the offsets of 25
    // and 10 compare matching positions.
    const float head = monster->getBoneSphere(monster->m_iHeadBone)->m_center->y;
    const bool abyssmaw = id == 23;
    EXPECT_FLOAT_EQ(monster->m_stunEffect->getPositionY(), head + (abyssmaw ? 25.0f : 10.0f));
    EXPECT_FLOAT_EQ(monster->m_stunEffect->getScale()->x, abyssmaw ? 12.0f : 8.0f);
  }
}

TEST_F(KindRules, OnlyAbyssmawPushesTheLocalHunterOutOfItsBody) {
  // Bones 4, 12, 20, 28 and 36 stand at x = 3.5, z = 0, attack radius 3: a
  // hunter 2 in front of them is put 4 from them, in front.
  struct Case {
    int id, slot18;
    float z;
    const char* why;
  };
  const Case cases[] = {
      {23, 0, -4.0f, "Abyssmaw"},
      {23, 20, -2.0f, "not while timer slot 18 runs"},
      {6, 0, -2.0f, "no other kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    makeKind(c.id);
    frame();
    // Placed after the frame, which could already have pushed the hunter out. Sharing x = 3.5 with
    // the bones makes the push run straight along z, from -2 to -4, with x unchanged.
    placeHunter(0, 3.5f, -2.0f);
    kind()->setTimerSlot(18, c.slot18);
    kind()->motion();
    EXPECT_NEAR(local()->getPositionX(), 3.5f, 1e-4f);
    EXPECT_NEAR(local()->getPositionZ(), c.z, 1e-4f);
    EXPECT_EQ(local()->getPositionY(), 0.0f) << "its height kept";
  }
}

}  // namespace
}  // namespace monstertest
