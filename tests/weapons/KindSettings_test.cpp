// The seven kinds' tables: the settings each writes at initialize, its
// constant answers, and its cancel, cancel reserve and hit windows at their
// edges; the reaction motions frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Figure.h"
#include "hunt/Player.h"
#include "tests/weapons/KindAccess.h"
#include "tests/weapons/WeaponTestEnvironment.h"

namespace {

using weapontest::WeaponTest;

// Indexed by the numeric value of eWeaponType, both by the loops that cast 0 to 6 and by the rows
// that name a kind, so the order has to follow that enum. The settings table and the constants
// table use the same order. A name out of place would fail no check; it would only label a failure
// with the wrong kind.
const char* const kKindNames[] = {"Claymore", "Sword",    "Bow",     "Hammer",
                                  "Lance",    "GunLance", "TwoSword"};

// Adds nothing to WeaponTest, which supplies useKind and hunter; the separate class only gives
// these tests a suite of their own. The tests share one pattern: useKind gives the weapon, the
// test writes the action, frame, step or time straight into the hunter and the weapon, and then
// asks the weapon one question, without running whole frames.
class KindTables : public WeaponTest {};

// ---- Settings ----

TEST_F(KindTables, EachKindWritesItsSettingsAtInitialize) {
  // The rows fill this by position, so the field order here is the column order of the table
  // below.
  struct Row {
    int cpuBound;
    // Six flags stand side by side, so two swapped columns would still compile and show up only as
    // failing checks.
    bool canGuard, flickSkill, runWhileCharging, chargeStopsAtTop, drift, escapeOnlyInWindows;
    Weapon::eElement element;
    // A sphere2 of -1 stands for no second sphere number; of the seven rows only the last has one,
    // 23.
    int maxLevel, sphere, sphere2;
    float sphereSize;
  };
  // clang-format off
  const Row rows[] = {
      {3, true,  false, false, true,  true,  true,  Weapon::ELEMENT_CUT,           1, 14, -1, 10.0f},
      {4, true,  true,  false, false, false, false, Weapon::ELEMENT_CUT,           0, 14, -1, 10.0f},
      {0, false, false, true,  false, false, false, Weapon::ELEMENT_CUT,           1, 21, -1,  8.0f},
      {3, false, true,  true,  false, false, false, Weapon::ELEMENT_IMPACT,        2, 14, -1, 20.0f},
      {3, true,  true,  false, false, false, false, Weapon::ELEMENT_CUT_OR_IMPACT, 0, 14, -1, 10.0f},
      {3, true,  true,  false, false, false, false, Weapon::ELEMENT_CUT_OR_IMPACT, 0, 14, -1, 10.0f},
      {4, false, true,  false, false, false, false, Weapon::ELEMENT_CUT,           0, 14, 23,  5.0f},
  };
  // clang-format on
  for (int kind = 0; kind < 7; ++kind) {
    // Adds the kind's name to each failure inside the loop. The checks are EXPECT and not ASSERT,
    // so a mismatch in one kind does not keep the remaining kinds from being checked.
    SCOPED_TRACE(kKindNames[kind]);
    Weapon* w = useKind(static_cast<eWeaponType>(kind));
    const Row& r = rows[kind];
    EXPECT_EQ(KindAccess::cpuAttackBound(w), r.cpuBound);
    EXPECT_EQ(w->isCanGuard(), r.canGuard);
    EXPECT_EQ(w->isFlickSkill(), r.flickSkill);
    EXPECT_EQ(KindAccess::runWhileCharging(w), r.runWhileCharging);
    EXPECT_EQ(KindAccess::chargeStopsAtTop(w), r.chargeStopsAtTop);
    EXPECT_EQ(KindAccess::drift(w), r.drift);
    EXPECT_EQ(KindAccess::escapeOnlyInWindows(w), r.escapeOnlyInWindows);
    EXPECT_EQ(w->getElement(), r.element);
    // This answer, the escape speed, figure flag 4 and the use flag are the same for all seven
    // kinds, so they are written out here and have no column in the table.
    EXPECT_EQ(w->getElement2(), Weapon::ELEMENT2_NONE);
    EXPECT_EQ(w->getMaxLevel(), r.maxLevel);
    EXPECT_EQ(w->getSphereNumber(), r.sphere);
    EXPECT_EQ(w->getSphereNumber2(), r.sphere2);
    EXPECT_EQ(w->getSphereSize(), r.sphereSize);
    // The exact comparison holds because both sides are the float nearest to 0.3; the double 0.3
    // would not compare equal.
    EXPECT_EQ(w->getEscapeAnimationSpeed(), 0.3f);
    EXPECT_TRUE(w->isFigureFlagEnable(4));
    // Compared with the weapon's own first action table and not with a literal, so the check holds
    // whatever number that table has.
    EXPECT_EQ(KindAccess::zanzouTable(w), KindAccess::actionTable1(w)) << "the afterimage table";
    // Looks at the sphere itself, since the getter above could be right while the size never
    // reached it. For the bow, sphere 21 must have radius 8. The pointer is used without a check,
    // so a missing sphere would crash the test instead of failing it.
    EXPECT_EQ(w->getHitSphere(r.sphere)->m_fRadius, r.sphereSize) << "the sized sphere";
    EXPECT_TRUE(w->isUse());
  }
}

// ---- Constant answers ----

TEST_F(KindTables, EachKindAnswersItsConstants) {
  using Query = int (Weapon::*)();
  // The position in this list is the column in rows and the index in names, so a new query has to
  // go into the same place in all three. For example, entry 15 is getChargeAttackNumber, and
  // column 15 of the hammer's row holds 22.
  const Query queries[] = {
      &Weapon::getActionNumber_run,
      &Weapon::getActionNumber_run2,
      &Weapon::getActionNumber_use,
      &Weapon::getActionNumber_guardHajikare1,
      &Weapon::getActionNumber_guardHajikare2,
      &Weapon::getActionNumber_sirimoti,
      &Weapon::getActionNumber_sirimoti2,
      &Weapon::getActionNumber_hirumi,
      &Weapon::getActionNumber_escape,
      &Weapon::getActionNumber_kenHajikare,
      &Weapon::getActionNumber_guard,
      &Weapon::getActionNumber_endGuard,
      &Weapon::getStartComboAcionNumber,
      &Weapon::getYokogiriNumber,
      &Weapon::getTategiriNumber,
      &Weapon::getChargeAttackNumber,
      &Weapon::getAnimation_run,
      &Weapon::getAnimation_run2,
      &Weapon::getAnimation_escape,
      &Weapon::getAnimation_guard,
      &Weapon::getAnimation_stop,
      &Weapon::getAnimation_use,
      &Weapon::getAnimation_drink,
      &Weapon::getAnimation_attack,
      &Weapon::getAnimation_attack2,
      &Weapon::getAnimation_attack3,
      &Weapon::getAnimation_attack4,
      &Weapon::getAnimation_attack5,
      &Weapon::getAnimation_hajikare1,
      &Weapon::getAnimation_hajikare2,
      &Weapon::getAnimation_sirimoti,
      &Weapon::getStopTime,
  };
  // Used only in failure messages; a wrong order here would blame the wrong query without failing
  // anything.
  const char* names[] = {
      "run",           "run2",         "use",          "guardHajikare1", "guardHajikare2",
      "sirimoti",      "sirimoti2",    "hirumi",       "escape",         "kenHajikare",
      "guard",         "endGuard",     "startCombo",   "yokogiri",       "tategiri",
      "chargeAttack",  "anim run",     "anim run2",    "anim escape",    "anim guard",
      "anim stop",     "anim use",     "anim drink",   "anim attack",    "anim attack2",
      "anim attack3",  "anim attack4", "anim attack5", "anim hajikare1", "anim hajikare2",
      "anim sirimoti", "stop time"};
  // The hammer idle (its combo start is 0 only during action 3) at level 0.
  // clang-format off
  const int rows[7][32] = {
      {20, -1, 23, 21, 22, 24, 25, 26, 27, 28, 29, 30, 15, 6,  7, -1, 7,  0, 0, 13, 7, 6, 21, 9,  11, 12, 0,  0, 14, 15, 1,  12},
      {11, -1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 0,  3, -1, -1, 0,  0, 1,  9, 0, 2,  0, 4,   5,  3, 7,  6, 21, 22, 14, 0},
      {8,   9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, -1, 1,  2,  0, 7, 10, 0, 20, 7, 6,  0, 9,  15, 16, 12, 0, 21, 22, 0,  12},
      {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, -1, 3, -1, 22, 7,  8, 0, 22, 7, 6,  0, 15, 25, 0,  19, 0, 23, 24, 0,  5},
      {8,  -1,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0,  4, -1, -1, 0,  0, 0,  8, 7, 6,  0, 0,   0,  0, 0,  0, 19, 20, 0,  0},
      {7,  -1,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 0,  4, -1, -1, 7,  0, 0,  8, 7, 0,  0, 0,   0,  0, 0,  0, 19, 20, 0,  0},
      {7,  -1,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 0,  4, -1, -1, 0,  0, 1, 18, 0, 0,  0, 0,   0,  0, 0,  0,  0,  0, 0,  0},
  };
  // clang-format on
  for (int kind = 0; kind < 7; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    Weapon* w = useKind(static_cast<eWeaponType>(kind));
    // The bound is written out and has to grow with the three lists: a 33rd query would otherwise
    // go unchecked. A row with fewer than 32 numbers still compiles, because C++ fills the rest
    // with 0.
    for (int q = 0; q < 32; ++q) EXPECT_EQ((w->*queries[q])(), rows[kind][q]) << names[q];
  }
}

// The constants table can hold only one answer per query, so the two hammer answers that depend on
// state are followed through their other values here.
TEST_F(KindTables, TheHammersComboStartAndChargeAttackFollowItsState) {
  Weapon* w = useKind(WEAPON_TYPE_HAMMER);
  hunter->setCurrentAction(3);
  EXPECT_EQ(w->getStartComboAcionNumber(), 0) << "only while action 3 runs";
  hunter->setCurrentAction(2);
  EXPECT_EQ(w->getStartComboAcionNumber(), -1);
  // Level 1 alone differs, and level 2 goes back to 22, so checking just the lowest and highest
  // level would miss the 23.
  const int byLevel[3] = {22, 23, 22};
  for (int level = 0; level < 3; ++level) {
    w->setLevel(level);
    EXPECT_EQ(w->getChargeAttackNumber(), byLevel[level]) << level;
  }
}

// ---- Windows ----

TEST_F(KindTables, TheWindowsOpenAndCloseAtTheirEdges) {
  // The first five fields are the state to set up, the next three the expected answers, and why is
  // the text shown on failure.
  struct Row {
    eWeaponType kind;
    // The action goes to the hunter's current action and the animation to its action index. They
    // are separate columns because a window may depend on either: the great sword's cancel goes by
    // the animation, its hit by the action.
    int action, animation, step, time;
    bool cancel, reserve;
    // An int and not a bool, because checkCondition_hit is compared as a number, 0 or 1.
    int hit;
    const char* why;
  };
  // clang-format off
  const Row rows[] = {
      {WEAPON_TYPE_CLAYMORE, 0, 9, 0, 27,   false, true,  1, "animation 9 cancels from 28"},
      {WEAPON_TYPE_CLAYMORE, 0, 9, 0, 28,   true,  true,  1, "both hit ends of action 0 held"},
      {WEAPON_TYPE_CLAYMORE, 0, 9, 0, 29,   true,  true,  0, "past action 0's hit"},
      {WEAPON_TYPE_CLAYMORE, 0, 9, 0, 17,   false, true,  0, "action 0 hits from 18"},
      {WEAPON_TYPE_CLAYMORE, 0, 9, 0, 18,   false, true,  1, "action 0 hits from 18"},
      {WEAPON_TYPE_CLAYMORE, 1, 11, 0, 15,  false, false, 1, "reserve from 16"},
      {WEAPON_TYPE_CLAYMORE, 1, 11, 0, 23,  false, true,  1, "action 1 hits 6 to 23"},
      {WEAPON_TYPE_CLAYMORE, 1, 11, 0, 24,  false, true,  0, "action 1 hits 6 to 23"},
      {WEAPON_TYPE_CLAYMORE, 2, 12, 0, 30,  false, true,  0, "animation 12 cancels from 31"},
      {WEAPON_TYPE_CLAYMORE, 2, 12, 0, 31,  true,  true,  0, "animation 12 cancels from 31"},
      {WEAPON_TYPE_CLAYMORE, 2, 12, 0, 8,   false, false, 1, "action 2 hits 8 to 22"},
      {WEAPON_TYPE_CLAYMORE, 7, 13, 0, 40,  false, false, 0, "other animations and actions"},
      {WEAPON_TYPE_HAMMER, 0, 15, 0, 20,    false, false, 0, "15 cancels from 21, hits 13 to 18"},
      {WEAPON_TYPE_HAMMER, 0, 15, 0, 18,    false, false, 1, "15 hits 13 to 18"},
      {WEAPON_TYPE_HAMMER, 0, 15, 0, 21,    true,  false, 0, "15 cancels from 21"},
      {WEAPON_TYPE_HAMMER, 0, 15, 0, 12,    false, false, 0, "15 hits from 13"},
      {WEAPON_TYPE_HAMMER, 0, 17, 0, 21,    true,  false, 0, "17 cancels from 21"},
      {WEAPON_TYPE_HAMMER, 1, 25, 0, 10,    false, false, 1, "25 cancels and reserves from 11"},
      {WEAPON_TYPE_HAMMER, 1, 25, 0, 11,    true,  true,  1, "25 hits 8 to 15"},
      {WEAPON_TYPE_HAMMER, 1, 25, 0, 16,    true,  true,  0, "25 hits 8 to 15"},
      {WEAPON_TYPE_HAMMER, 2, 19, 0, 11,    true,  false, 1, "19 cancels from 11, never reserves"},
      {WEAPON_TYPE_HAMMER, 3, 0, 0, 13,     false, false, 1, "the base's third attack (0) hits 13 to 18"},
      {WEAPON_TYPE_HAMMER, 3, 0, 0, 19,     false, false, 0, "the base's third attack (0) hits 13 to 18"},
      {WEAPON_TYPE_LANCE, 0, 0, 0, 10,      false, false, 1, "actions 0 to 3 cancel from 11"},
      {WEAPON_TYPE_LANCE, 3, 3, 0, 11,      true,  true,  0, "hits 4 to 10"},
      {WEAPON_TYPE_LANCE, 5, 5, 0, 4,       false, false, 1, "the skill hits 4 to 10"},
      {WEAPON_TYPE_LANCE, 6, 4, 0, 10,      false, false, 1, "the skill thrust hits 4 to 10"},
      {WEAPON_TYPE_LANCE, 4, 4, 0, 11,      false, false, 0, "action 4 hits from 12"},
      {WEAPON_TYPE_LANCE, 4, 4, 0, 12,      false, false, 1, "action 4 hits from 12"},
      {WEAPON_TYPE_LANCE, 7, 2, 0, 11,      false, true,  0, "the guard attack never hits by window"},
      {WEAPON_TYPE_GUNLANCE, 2, 2, 0, 10,   false, false, 0, "cancels from 11; the base's reserve and hit"},
      {WEAPON_TYPE_GUNLANCE, 2, 2, 0, 11,   true,  false, 0, "cancels from 11; the base's reserve and hit"},
      {WEAPON_TYPE_GUNLANCE, 4, 2, 0, 30,   false, false, 0, "action 4 never cancels"},
      {WEAPON_TYPE_SWORD, 0, 4, 0, 10,      false, false, 0, "action 0 cancels and reserves from 11"},
      {WEAPON_TYPE_SWORD, 0, 4, 0, 16,      true,  true,  1, "action 0 hits 16 to 18"},
      {WEAPON_TYPE_SWORD, 0, 4, 0, 19,      true,  true,  0, "action 0 hits 16 to 18"},
      {WEAPON_TYPE_SWORD, 1, 5, 0, 8,       false, false, 0, "action 1 reserves from 9"},
      {WEAPON_TYPE_SWORD, 1, 5, 0, 9,       false, true,  0, "action 1 hits from 10"},
      {WEAPON_TYPE_SWORD, 1, 5, 0, 15,      true,  true,  1, "action 1 hits 10 to 15"},
      {WEAPON_TYPE_SWORD, 2, 3, 0, 15,      false, true,  0, "action 2 cancels from 16"},
      {WEAPON_TYPE_SWORD, 2, 3, 0, 33,      true,  true,  1, "action 2 hits 27 to 33"},
      {WEAPON_TYPE_SWORD, 2, 3, 0, 34,      true,  true,  0, "action 2 hits 27 to 33"},
      {WEAPON_TYPE_SWORD, 4, 7, 0, 9,       false, false, 0, "action 4 in step 0 hits from 10"},
      {WEAPON_TYPE_SWORD, 4, 7, 0, 10,      false, false, 1, "action 4 in step 0 hits from 10"},
      {WEAPON_TYPE_SWORD, 4, 7, 1, 29,      true,  true,  0, "action 4 in step 1 hits from 30"},
      {WEAPON_TYPE_SWORD, 4, 7, 1, 30,      true,  true,  1, "action 4 in step 1 hits from 30"},
      {WEAPON_TYPE_SWORD, 4, 7, 2, 40,      true,  true,  0, "action 4 in another step never"},
      {WEAPON_TYPE_SWORD, 5, 6, 0, 40,      false, false, 0, "action 5: no window"},
      {WEAPON_TYPE_TWOSWORD, 0, 0, 0, 6,    false, false, 0, "actions 0 to 4 open at 7"},
      {WEAPON_TYPE_TWOSWORD, 4, 0, 0, 7,    true,  true,  0, "actions 0 to 4 open at 7"},
      {WEAPON_TYPE_TWOSWORD, 5, 0, 0, 30,   false, false, 0, "action 5 opens nothing"},
      {WEAPON_TYPE_BOW, 1, 15, 0, 7,        false, false, 0, "draws hit 8 to 15"},
      {WEAPON_TYPE_BOW, 1, 15, 0, 11,       false, true,  1, "reserve from 11"},
      {WEAPON_TYPE_BOW, 2, 16, 0, 15,       false, true,  1, "draws hit 8 to 15"},
      {WEAPON_TYPE_BOW, 2, 16, 0, 19,       true,  true,  0, "cancel from 19"},
      {WEAPON_TYPE_BOW, 0, 9, 0, 30,        false, false, 0, "the shot's animation opens nothing"},
  };
  // clang-format on
  eWeaponType made = static_cast<eWeaponType>(-1);
  // Null only until the first row: made starts at -1, which equals no row's kind, so the first
  // pass always fetches a weapon before w is used.
  Weapon* w = nullptr;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(kKindNames[r.kind]) + ": " + r.why);
    // Consecutive rows of one kind share a weapon. This works because everything a row depends on
    // is written again below; a new input column would have to be set there too.
    if (r.kind != made) {
      w = useKind(r.kind);
      made = r.kind;
    }
    // All four values are set for every row, even where a window ignores some of them. Otherwise
    // the step 2 left by one sword row would still be there for the action 5 row that follows.
    hunter->setCurrentAction(r.action);
    hunter->setActionIndex(r.animation);
    w->setActionStep(r.step);
    w->setActionTime(r.time);
    // The edges belong to the windows. With the great sword's animation 9 and action 0, time 27
    // gives no cancel but a hit, 28 gives both, and 29 gives the cancel alone.
    EXPECT_EQ(w->checkCondition_cancel(), r.cancel) << "time " << r.time;
    EXPECT_EQ(w->checkCondition_cancelReserve(), r.reserve) << "time " << r.time;
    // Asking for the hit can change the hunter: in the sword's action 3 a true answer also sets
    // the animation speed. That action is absent from the table and has its own test below.
    EXPECT_EQ(w->checkCondition_hit(), r.hit) << "time " << r.time;
  }
}

// Here checkCondition_hit is more than a query, so a caller that asks once more also writes the
// speed once more.
TEST_F(KindTables, TheSwordsShieldBashSlowsTheHunterWithEveryHitAnswer) {
  Weapon* w = useKind(WEAPON_TYPE_SWORD);
  hunter->setCurrentAction(3);
  // A known speed other than 0.3 is needed first, or the check at time 17 could not tell an
  // untouched speed from a written one.
  hunter->setAnimationSpeed(1.0f);
  w->setActionTime(17);
  EXPECT_EQ(w->checkCondition_hit(), 0);
  EXPECT_EQ(hunter->getAnimationSpeed(), 1.0f) << "no true answer, no change";
  w->setActionTime(18);
  EXPECT_EQ(w->checkCondition_hit(), 1);
  EXPECT_EQ(hunter->getAnimationSpeed(), 0.3f);
  // Put back so that the next true answer has to write 0.3 itself; the value left from time 18
  // would pass on its own.
  hunter->setAnimationSpeed(1.0f);
  w->setActionTime(90);
  EXPECT_EQ(w->checkCondition_hit(), 1) << "open to the end";
  EXPECT_EQ(hunter->getAnimationSpeed(), 0.3f);
}

// Level changes the power of action 0 by factors of 1, 1.5, 2 and 3, and level 4 gives 0. Action 1
// takes three quarters at level 0, while actions 2 and 7 give the plain power even at levels 3 and
// 1.
TEST_F(KindTables, TheGreatSwordsPowerByAction) {
  Weapon* w = useKind(WEAPON_TYPE_CLAYMORE);
  // An odd power makes lost fractions visible: 101 x 1.5 is 151.5, which whole-number arithmetic
  // would cut to 151. The expected products are exact in float, so they can be compared without a
  // tolerance.
  w->setPower(101);
  struct Row {
    int action, level;
    float power;
  };
  const Row rows[] = {{0, 0, 101.0f}, {0, 1, 151.5f}, {0, 2, 202.0f}, {0, 3, 303.0f},
                      {0, 4, 0.0f},   {1, 0, 75.75f}, {2, 3, 101.0f}, {7, 1, 101.0f}};
  for (const Row& r : rows) {
    hunter->setCurrentAction(r.action);
    // Written straight into the field and not through setLevel; the rows go up to level 4,
    // although this kind's getMaxLevel is 1.
    KindAccess::level(w) = r.level;
    EXPECT_EQ(w->calcPower(), r.power) << "action " << r.action << " level " << r.level;
  }
}

// ---- Reaction motions ----

// The frames a motion shows step by step (the owner's frame and action
// index after each call), and the results.
struct Step {
  float frame;
  int action;
  // 0 while the motion is still running and 1 once it has ended; all the steps listed below stay
  // within their motions.
  int result;
};

TEST_F(KindTables, TheReactionMotionsGiveTheirFramesStepByStep) {
  struct Case {
    eWeaponType kind;
    int motion;  // 0 hajikare1, 1 hajikare2, 2 sirimoti, 3 use, 4 guard(false), 5 guard(true)
    // One entry per call, in order. Each call shows the current frame and then moves the weapon's
    // frame on, so entry i depends on all the calls before it.
    std::vector<Step> steps;
    const char* why;
  };
  // Weapon frames 0, 0.7, 1.4 ... (knock-backs) or 0, 0.6, 1.2 ... (the rest);
  // the owner shows from + (frame - start) / length x (to - from).
  const Case cases[] = {
      {WEAPON_TYPE_CLAYMORE,
       0,
       {{0.0f, 14, 0}, {0.14f, 14, 0}, {0.28f, 14, 0}},
       "the light knock-back: (0, 5, 0, 1)"},
      {WEAPON_TYPE_SWORD,
       0,
       {{0.0f, 11, 0}, {0.35f, 11, 0}, {0.7f, 11, 0}, {1.15f, 11, 0}},
       "the sword's: (0, 2, 0, 1), (2, 2, 1, 4)"},
      {WEAPON_TYPE_LANCE,
       2,
       {{0.0f, 1, 0}, {0.3f, 1, 0}, {0.6f, 1, 0}, {0.9f, 1, 0}},
       "the fall's first segment: (0, 2, 0, 1)"},
      {WEAPON_TYPE_SWORD,
       3,
       {{1.0f, 2, 0}, {1.6f, 2, 0}, {2.2f, 2, 0}, {2.8f, 2, 0}, {3.4f, 2, 0}},
       "the sword's item use (0, 3, 1, 4)"},
      {WEAPON_TYPE_LANCE,
       5,
       {{0.0f, 8, 0}, {0.24f, 8, 0}},
       "the lance's guard, flag true: (0, 5, 0, 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kKindNames[c.kind]) + ": " + c.why);
    Weapon* w = useKind(c.kind);
    // Set once, before the steps. Inside the loop it would show the first frame again and again.
    w->setAnimationFrame(0.0f);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Starts at a value no step expects, so a branch that forgot to set it would fail the check.
      int result = -1;
      switch (c.motion) {
        case 0:
          w->playAnimation_hajikare1();
          // The knock-backs give no result to check here, so 0 is filled in to match the steps.
          result = 0;
          break;
        case 1:
          w->playAnimation_hajikare2();
          result = 0;
          break;
        case 2:
          result = w->playAnimation_sirimoti();
          break;
        case 3:
          result = w->playAnimation_use();
          break;
        case 4:
          result = w->playAnimation_guard(false);
          break;
        default:
          result = w->playAnimation_guard(true);
          break;
      }
      // Worked through for the sword's knock-back: the weapon frames are 0, 0.7, 1.4 and 2.1. The
      // first three lie in (0, 2, 0, 1) and show 0, 0.35 and 0.7; 2.1 lies in (2, 2, 1, 4) and
      // shows 1 + 0.1 / 2 x 3 = 1.15. The tolerance absorbs the float rounding that builds up over
      // the repeated additions.
      EXPECT_NEAR(hunter->getFrame(), c.steps[i].frame, 1e-5f) << "step " << i;
      EXPECT_EQ(hunter->getActionIndex(), c.steps[i].action) << "step " << i;
      EXPECT_EQ(result, c.steps[i].result) << "step " << i;
    }
  }
}

// Once past their last segment the motions differ: the knock-backs and the fall keep adding to the
// weapon's frame, while the guard leaves it alone. Code that reads the frame after the end has to
// allow for both.
TEST_F(KindTables, AFinishedMotionShowsItsLastFrameAndTheGuardStandsStill) {
  Weapon* sword = useKind(WEAPON_TYPE_SWORD);
  sword->setAnimationFrame(23.0f);
  sword->playAnimation_hajikare2();
  EXPECT_EQ(hunter->getFrame(), 7.0f) << "past the sword's hard knock-back: its last to-frame";
  EXPECT_EQ(sword->getAnimationFrame(), 23.7f) << "the knock-backs step on regardless";

  Weapon* claymore = useKind(WEAPON_TYPE_CLAYMORE);
  // Chosen just short of the end at 5: the first call still runs and moves the frame to about 5.4,
  // so the second call is the first to find the motion over.
  claymore->setAnimationFrame(4.8f);
  EXPECT_EQ(claymore->playAnimation_guard(true), 0) << "frame 4.8 lies in (0, 5)";
  // Repeats the sum as the weapon does it, added in double and then rounded to float; a sum made
  // wholly in float could differ in the last bit.
  EXPECT_EQ(claymore->getAnimationFrame(), static_cast<float>(4.8f + 0.6));
  EXPECT_EQ(claymore->playAnimation_guard(true), 1);
  EXPECT_EQ(hunter->getFrame(), 0.0f) << "the guard motion with flag true ends on frame 0";
  // Read back and not written as a number, since only the standstill between the second and third
  // call matters.
  const float ended = claymore->getAnimationFrame();
  EXPECT_EQ(claymore->playAnimation_guard(true), 1);
  EXPECT_EQ(claymore->getAnimationFrame(), ended) << "an ended guard motion stays on its frame";

  // The fall switches to its second animation at 5; the gunlance plays it
  // from its second table.
  Weapon* gunlance = useKind(WEAPON_TYPE_GUNLANCE);
  // Inside the second segment: 1.5 past its start of 5, half of its length of 3, so the owner
  // shows 1 + 0.5 x 0.1 = 1.05.
  gunlance->setAnimationFrame(6.5f);
  EXPECT_EQ(gunlance->playAnimation_sirimoti(), 0);
  EXPECT_EQ(hunter->getActionIndex(), 2);
  EXPECT_NEAR(hunter->getFrame(), 1.05f, 1e-5f) << "(5, 3, 1, 1.1) at 6.5";
  // The table number is read from the hunter, because the motion has to select the table there as
  // well as the animation index.
  EXPECT_EQ(hunter->m_iActionTableNumber, KindAccess::actionTable2(gunlance));
  Weapon* twoSword = useKind(WEAPON_TYPE_TWOSWORD);
  // Far beyond the fall's end, so the frame shown is the held last one and the result is 1.
  twoSword->setAnimationFrame(20.0f);
  EXPECT_EQ(twoSword->playAnimation_sirimoti(), 1);
  EXPECT_EQ(hunter->getFrame(), 4.0f) << "past the fall: its last to-frame";
  EXPECT_EQ(twoSword->getAnimationFrame(), static_cast<float>(20.0 + 0.6)) << "grown in double";
}

}  // namespace
