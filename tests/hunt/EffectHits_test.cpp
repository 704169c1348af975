// An effect's script path and its hits: scripted attacks on the real
// hunter (exact HP and state by the kind's element, the roll that dodges,
// teammates that never decide, the armed bones and the swept test between
// two spheres), roars, tremors and wind, the script's traps and bombs, the
// hunter's own attack on the monster and the monster hit, with the
// arguments the recording monster takes (tests/hunt/RecordingMonster.h), and
// the traps on the real monster's wanaDamage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/DataBaseManager.h"
#include "engine/Sphere.h"
#include "tests/hunt/EffectTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using effecttest::EffectTest;
using testsupport::expectVector;
using Lines = std::vector<std::string>;

// Script 37 of 30 frames: rows that act at frame 0 (start 0, a duration of
// 20 so the attack runs 20 frames), then script 4 (a kind-23 hit's script)
// of 2 frames.
std::string attackScript(const std::string& rows) {
  const int count = static_cast<int>(std::count(rows.begin(), rows.end(), '\n'));
  return "37 30 " + std::to_string(count) + " 0 0 0\n" + rows + "4 2 0 0 0 0\n";
}

class EffectHits : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    monster.setPosition(0, 0, -20);  // the owner, due -z of the hunter
  }
  // A monster's effect at the position whose script arms the rows.
  Effect* attack(const std::string& rows, Vector3D at) {
    return scripted(attackScript(rows), at, &monster, hunter);
  }
  Lines monsterLines() { return huntlog::starting(huntlog::take(), "monster "); }
  Lines uiLines() { return takeHud(); }
  // What the monster's wanaDamage asks for before a trap holds it, besides
  // the trap's reach and the ground: a trap length (status row 0 column 14,
  // 200 frames here) and a running script (script 60 of 9 frames). Its hold
  // timer and holding trap then tell whether a trap caught it.
  void makeTrappable() {
    std::string columns = "columns";
    std::string row;
    for (int column = 0; column <= 14; ++column) {
      columns += " s4";
      row += (column > 0 ? " " : "") + std::to_string(column == 14 ? 200 : 0);
    }
    writeTable("skarnh/script/em_045/db_em_045.dat", columns + "\n" + row + "\n");
    DataBaseManager::openMonsterSTDB(1);  // quest monster 1 reads em_045
    writeTable("skarnh/script/monster.dat", "columns s4 s4 s4 s4 s4 s4\n60 9 0 0 0 0\n");
    monster.getResourceData("skarnh/script/monster.dat");
    monster.setScript(60, true);
  }
};

// Bone attack on bone 0 with range 300 (a sphere of radius 3 on the effect's
// bone 0), 4 before the hunter's hips: it reaches them.
const char kBone0[] = "0 20 7 0 0 300\n";
const Vector3D kNearHips = {0, 8, 4};

TEST_F(EffectHits, TheKindGivesTheElementOfTheHit) {
  struct KindCase {
    const char* what;
    int kind;
    int hp, state;
  };
  const KindCase cases[] = {
      {"kind 1 fire: 52, always blown away", 1, 98, PLAYER_STATE_DAMAGE},
      {"kind 2 water: 55.6 x 94 / 100 = 52", 2, 98, 5},
      {"kind 3 thunder (element 4): 55.6 x 93 / 100 = 51", 3, 99, 5},
      {"kind 4 ice (element 3): 55.6 x 92 / 100 = 51", 4, 99, 5},
      {"kind 26 as thunder", 26, 99, 5},
      {"kind 5 dragon: 55.6 x 91 / 100 = 50", 5, 100, 5},
      {"kind 6 poison: no resistance", 6, 95, 5},
      {"kind 9: no element", 9, 95, 5},
      {"kind 31 fire, and the hunter burns", 31, 98, 5},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    freshHunter();
    Effect* effect =
        attack(std::string(kBone0) + "0 20 8 " + std::to_string(c.kind) + " 50 30\n", kNearHips);
    effect->motion();
    EXPECT_EQ(hunter->getHp(), c.hp);
    EXPECT_EQ(hunter->getState(), c.state);
    EXPECT_EQ(hunter->getMovementRotate(), 180.0f) << "turned back to the monster's side";
    EXPECT_EQ(hunter->m_bBurn != 0, c.kind == 31);
    if (c.kind == 31) {
      EXPECT_EQ(hunter->m_iBurnFrames, 50);
    }
    EXPECT_FALSE(effect->m_bHitPlayer) << "a damaging hit disarms it";
  }
}

TEST_F(EffectHits, ADamagingHitEndsTheMonstersCounterAndWords) {
  monster.startCounter();
  monster.setScreenWordWindow(1);
  monster.setTestFlag1(true);
  Effect* effect = attack(std::string(kBone0) + "0 20 8 0 50 30\n", kNearHips);
  effect->setTestFlag1(true);
  effect->motion();
  EXPECT_EQ(monster.getTimerSlot(16), 0);
  EXPECT_EQ(monster.getScreenWordWindow(), 0);
  EXPECT_FALSE(monster.isTestFlag1());
  EXPECT_FALSE(effect->isTestFlag1());
  // Next frame the running attack arms it again; the hunter, knocked down,
  // refuses the hit.
  effect->motion();
  EXPECT_TRUE(effect->m_bHitPlayer);
  EXPECT_EQ(hunter->getHp(), 95);
}

TEST_F(EffectHits, APowerOf0LeavesItArmed) {
  Effect* effect = attack(std::string(kBone0) + "0 20 8 0 0 0\n", kNearHips);
  monster.setScreenWordWindow(1);
  effect->motion();
  EXPECT_TRUE(effect->m_bHitPlayer);
  EXPECT_EQ(monster.getScreenWordWindow(), 1);
  EXPECT_EQ(hunter->getHp(), 150);
}

TEST_F(EffectHits, TheBonusPairCarriesTheBuildUp) {
  // Command 36: the pair (200, 70): poison builds 200 and lasts 70 frames.
  Effect* effect = attack(std::string(kBone0) + "0 20 8 6 10 30\n0 20 36 0 70 0\n", kNearHips);
  effect->motion();
  EXPECT_TRUE(hunter->isPoison());
  EXPECT_EQ(hunter->m_iPoisonFrames, 70);
}

TEST_F(EffectHits, AKind23HitEndsTheEffectWithItsScript4) {
  Effect* effect = attack(std::string(kBone0) + "0 20 8 23 50 30\n", kNearHips);
  effect->motion();
  EXPECT_EQ(effect->getCurrentScriptID(), 4);
  EXPECT_TRUE(effect->m_bEndedByHit);
  EXPECT_TRUE(effect->isVisible());
  effect->motion();  // script 4: frames 1 and 2 of its 2
  effect->motion();
  EXPECT_TRUE(effect->isVisible());
  effect->motion();  // run out
  EXPECT_FALSE(effect->isVisible());
  EXPECT_FALSE(effect->m_bScriptLoaded);
}

TEST_F(EffectHits, ARollJustStartedDodgesWhileTheWordWindowIsOpen) {
  struct RollCase {
    const char* what;
    int window;
    int kind;
    int hp, pending, slot22;
    bool invincible;
  };
  const RollCase cases[] = {
      {"window open: the dodge and word 2", 1, 0, 150, 2, 1, true},
      {"window at 0: the words reset, the hit lands", 0, 0, 95, 0, 0, false},
      {"window closed: nothing but the hit", -1, 0, 95, -1, 7, false},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.what);
    freshHunter();
    monster.setScreenWordWindow(c.window);
    monster.setPendingScreenWord(-1);
    monster.setTimerSlot(22, 7);
    Effect* effect = attack(std::string(kBone0) + "0 20 8 0 50 30\n", kNearHips);
    hunter->m_bStartEscape = 1;
    effect->motion();
    EXPECT_EQ(hunter->getHp(), c.hp);
    EXPECT_EQ(monster.getPendingScreenWord(), c.pending);
    EXPECT_EQ(monster.getTimerSlot(22), c.slot22);
    EXPECT_EQ(hunter->isInvincible(), c.invincible);
    if (c.invincible) {
      EXPECT_EQ(hunter->m_iInvincibleFrames, 35);
    }
  }
  // Beyond the sphere's radius + 50 there is no dodge.
  freshHunter();
  monster.setScreenWordWindow(1);
  Effect* far = attack("0 20 7 0 0 300\n0 20 8 0 50 30\n", {0, 8, 54});
  hunter->m_bStartEscape = 1;
  far->motion();
  EXPECT_FALSE(hunter->isInvincible());
}

TEST_F(EffectHits, TeammatesAreHitButNeverDecide) {
  Player* partner = makePlayer(WEAPON_TYPE_SWORD, 1);
  partner->initialize();
  partner->setCpu(true);
  partner->setPosition(20, 0, 0);
  partner->motion();
  partner->setState(PLAYER_STATE_ITEM);  // standing, a computer hunter would dodge
  hunter->setTeammate(partner, 0);
  hunter->setPosition(-30, 0, 0);  // far from the effect
  hunter->motion();
  Effect* effect = attack(std::string(kBone0) + "0 20 8 0 50 30\n", {20, 8, 4});
  effect->motion();
  EXPECT_EQ(hunter->getHp(), 150);
  EXPECT_EQ(partner->getHp(), 95);
  // The angle from the owner (0, -20) to the partner (20, 0): heading 45.
  EXPECT_NEAR(partner->getMovementRotate(), 225.0f, 1e-3f);
  EXPECT_TRUE(effect->m_bHitPlayer) << "the hunter's miss decides";
  // An invisible or player-driven teammate is left alone.
  freshHunter();
  Player* human = makePlayer(WEAPON_TYPE_SWORD, 2);
  human->initialize();
  human->setPosition(20, 0, 0);
  human->motion();
  hunter->setTeammate(human, 1);
  hunter->setPosition(-30, 0, 0);
  hunter->motion();
  attack(std::string(kBone0) + "0 20 8 0 50 30\n", {20, 8, 4})->motion();
  EXPECT_EQ(human->getHp(), 150);
}

TEST_F(EffectHits, AnArmedBoneTriesItsOwnSphere) {
  // Range 100: spheres of radius 1. Sphere 0 at x = -8 misses the hips;
  // bone 2's sphere at x = -4 (2 bones of 2 along +x) reaches them.
  Effect* effect = attack("0 20 7 2 0 100\n0 20 8 0 50 30\n", {-8, 8, 0});
  effect->motion();
  EXPECT_EQ(hunter->getHp(), 95);
  EXPECT_EQ(effect->getBoneAttackTimer(2), 19) << "counted down by its try";
}

TEST_F(EffectHits, TheSweptTestBetweenTwoSpheres) {
  // Spheres 0 and 6 (radius 1) at x = -6 and 6 both miss; the sweep tries
  // int(12 / 2) = 6 spheres between them, and the second, at x = -2.6,
  // reaches the hips.
  Effect* effect = attack("0 20 39 0 6 100\n0 20 8 0 50 30\n", {-6, 8, 0});
  effect->motion();
  EXPECT_EQ(hunter->getHp(), 95);
  // A sphere that does not exist (an effect has 0 to 6) sweeps nothing.
  freshHunter();
  Effect* missing = attack("0 20 39 0 7 100\n0 20 8 0 50 30\n", {-6, 8, 0});
  missing->motion();
  EXPECT_EQ(hunter->getHp(), 150);
}

TEST_F(EffectHits, AGuardTheHunterSurvivedRatesIt) {
  struct GuardCase {
    const char* what;
    eWeaponType kind;
    bool autoGuarded, noRating, topLevel;
    Lines ui;
  };
  const GuardCase cases[] = {
      {"the caption of the guard", WEAPON_TYPE_SWORD, false, false, false, {"hud animation 4"}},
      {"a lance's own caption", WEAPON_TYPE_LANCE, false, false, false, {"hud animation 5"}},
      {"an auto guard takes the common one",
       WEAPON_TYPE_GUNLANCE,
       true,
       false,
       false,
       {"hud animation 4", "hud effect 1 254 308"}},
      {"no caption while rated", WEAPON_TYPE_SWORD, false, true, false, {}},
      {"none at the top level", WEAPON_TYPE_SWORD, false, false, true, {}},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.what);
    freshHunter(c.autoGuarded ? WEAPON_TYPE_GUNLANCE : WEAPON_TYPE_SWORD);
    hunter->m_eWeaponType = c.kind;
    hunter->setState(PLAYER_STATE_GUARD);
    hunter->m_bNoValuation = c.noRating;
    if (c.autoGuarded) {
      weapondouble::of(hunter->getWeapon()).autoGuardCondition = 1;
      weapondouble::of(hunter->getWeapon()).autoGuard = 1;
    }
    if (c.topLevel) {
      writeTable("skarnh/script/monster.dat",
                 "columns s4 s4 s4 s4 s4 s4\n60 9 1 0 0 0\n0 0 29 0 3 0\n");
      monster.getResourceData("skarnh/script/monster.dat");
      monster.setScript(60, true);
      monster.script();
      ASSERT_TRUE(monster.isTopLevel());
    }
    Effect* effect = attack(std::string(kBone0) + "0 20 8 0 50 30\n", kNearHips);
    clearLogs();
    effect->motion();
    EXPECT_EQ(hunter->getState(), PLAYER_STATE_GUARD_HAJIKARE);
    EXPECT_EQ(uiLines(), c.ui);
    EXPECT_TRUE(effect->isTestFlag1());
    EXPECT_TRUE(monster.isTestFlag1());
    EXPECT_EQ(hunter->m_bNoValuation != 0, !c.topLevel);
  }
}

TEST_F(EffectHits, ARoarMakesTheHunterCoverItsEarsOnce) {
  Player* partner = makePlayer(WEAPON_TYPE_SWORD, 1);
  partner->initialize();
  partner->setCpu(true);
  partner->setPosition(0, 0, 20);
  partner->motion();
  hunter->setTeammate(partner, 0);
  monster.setScreenWordWindow(1);
  monster.setTestFlag1(true);
  // Range 40 from the effect at (0, 0, 10).
  Effect* effect = attack("0 20 7 0 0 40\n0 20 8 13 0 0\n", {0, 0, 10});
  effect->motion();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_MIMIHUSAGI);
  EXPECT_EQ(partner->getState(), PLAYER_STATE_MIMIHUSAGI);
  EXPECT_TRUE(monster.m_bRoarDone);
  EXPECT_FALSE(monster.isTestFlag1()) << "covering the ears: no rating";
  EXPECT_EQ(monster.getScreenWordWindow(), 0);
  EXPECT_EQ(hunter->getHp(), 150) << "no damage";
  // Done: the roar reaches nobody again.
  hunter->setState(PLAYER_STATE_STOP);
  effect->motion();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_STOP);

  // A hunter that guards it is rated.
  freshHunter();
  monster.m_bRoarDone = 0;
  hunter->setState(PLAYER_STATE_GUARD);
  Effect* guarded = attack("0 20 7 0 0 40\n0 20 8 13 0 0\n", {0, 0, 10});
  clearLogs();
  guarded->motion();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_GUARD_HAJIKARE);
  EXPECT_TRUE(monster.isTestFlag1());
  EXPECT_EQ(uiLines(), (Lines{"hud animation 4"}));
}

TEST_F(EffectHits, TremorAndWindReachTheHunterWithoutARating) {
  Effect* tremor = attack("0 20 7 0 0 40\n0 20 8 25 50 30\n", {0, 0, 10});
  clearLogs();
  tremor->motion();
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_HURATUKI);
  EXPECT_EQ(hunter->getHp(), 150) << "a tremor does no damage";
  EXPECT_TRUE(uiLines().empty());

  // Wind from armed bone 0 (sphere radius 3 reaches from 2 away), then the
  // damage.
  freshHunter();
  Effect* wind = attack(std::string(kBone0) + "0 20 8 15 50 30\n", {0, 0, 2});
  wind->motion();
  EXPECT_EQ(hunter->getHp(), 150) << "the wind's hit sphere at the feet misses the hips";
  EXPECT_EQ(hunter->getState(), PLAYER_STATE_HUUATU);
}

// ---- The monster ----

TEST_F(EffectHits, TheScriptsTrapAndBombAreAppliedOnce) {
  makeTrappable();
  // 23.2 from the monster at (0, 0, -20): within the trap's 250.
  Effect* trap = attack("0 20 7 0 0 250\n0 20 8 12 0 0\n", {1, 2, 3});
  trap->motion();
  EXPECT_EQ(monster.m_holdingTrap, trap);
  EXPECT_EQ(monster.m_iHoldTimer, 200);
  monster.m_iHoldTimer = 0;
  trap->motion();
  EXPECT_EQ(monster.m_iHoldTimer, 0) << "tried once: a second catch would hold again";

  Effect* bomb = attack("0 20 7 0 0 90\n0 20 8 30 81 0\n", {1, 2, 3});
  clearLogs();
  bomb->motion();
  bomb->motion();
  EXPECT_EQ(monsterLines(), (Lines{"monster bakudanDamage((1, 2, 3), 90, 81)"}));
  EXPECT_EQ(hunter->getHp(), 150) << "a script bomb never hits the hunters";

  // In extra mode command 8 doubles F to 82; the bomb halves it again.
  Effect* halved = attack("0 20 7 0 0 90\n0 20 8 30 41 0\n", {1, 2, 3});
  halved->setExtraMode(true);
  clearLogs();
  halved->motion();
  EXPECT_EQ(monsterLines(), (Lines{"monster bakudanDamage((1, 2, 3), 90, 41)"}));
}

TEST_F(EffectHits, ATrapTriesEveryFrameUntilItCatches) {
  makeTrappable();
  Effect* trap = attack("", {4, 0, 4});
  trap->setTrap(true);
  trap->motion();  // 24.3 from the monster at (0, 0, -20): beyond the 20
  trap->motion();
  EXPECT_EQ(trap->m_iTrapSprung, 0);
  EXPECT_TRUE(trap->m_bTrap);
  EXPECT_EQ(monster.m_holdingTrap, nullptr);
  monster.setPosition(0, 0, 0);  // 5.7 from the trap
  trap->motion();
  EXPECT_EQ(trap->m_iTrapSprung, 1);
  EXPECT_FALSE(trap->m_bTrap);
  EXPECT_EQ(monster.m_holdingTrap, trap);
  EXPECT_EQ(monster.m_iHoldTimer, 200);
  monster.m_iHoldTimer = 0;
  trap->motion();
  EXPECT_EQ(monster.m_iHoldTimer, 0) << "sprung: no more tries";
}

TEST_F(EffectHits, ABombWithFuse1ExplodesInItsFirstFrame) {
  Effect* bomb = attack("", {5, 0, 6});
  bomb->setBomb(1);
  clearLogs();
  bomb->motion();
  EXPECT_EQ(monsterLines(), (Lines{"monster bakudanDamage((5, 0, 6), 100, 100)"}));
  EXPECT_FALSE(bomb->isVisible());
  EXPECT_EQ(bomb->getCurrentScriptID(), 0) << "cleared";
}

TEST_F(EffectHits, TheHuntersOwnAttackHitsTheMonsterOnce) {
  monster.answers.damage = 1;
  weapondouble::of(hunter->getWeapon()).defaultPower = 120;
  weapondouble::apply(hunter->getWeapon());
  hunter->getWeapon()->setPower2(12);
  hunter->setWeaponElement(Weapon::ELEMENT2_WATER);
  // Far from the hunter, so it is not hit itself: power 120 x 150 / 100.
  Effect* own =
      scripted(attackScript("0 20 7 0 0 100\n0 20 8 24 150 60\n"), {0, 8, 60}, hunter, &monster);
  clearLogs();
  own->motion();
  own->motion();
  EXPECT_EQ(monsterLines(), (Lines{"monster damage(player 0, r 1, 5, 180, 2, 12, 0, 10, 1)"}));
  EXPECT_EQ(hunter->getAttackType(), 4) << "G above 50";
}

TEST_F(EffectHits, AHeldMonsterHitByTheHunterReactsWithAction48) {
  monster.answers.damage = 1;
  struct HeldCase {
    const char* what;
    std::function<void()> prepare;
    bool reacts;
  };
  const HeldCase cases[] = {
      {"G from 1 to 50 and nothing pending", nullptr, true},
      {"the hunter's escape attack", [this] { hunter->m_bEscapeAttack = 1; }, false},
      {"a message runs", [this] { monster.setMessageTimer(3); }, false},
      {"timer slot 5 runs", [this] { monster.setTimerSlot(5, 2); }, false},
      {"held", [this] { monster.m_iHoldTimer = 4; }, false},
      {"stunned", [this] { monster.m_iStunTimer = 4; }, false},
      {"action 49 pending", [this] { monster.changeNextAction(49); }, false},
      {"action 20 pending", [this] { monster.changeNextAction(20); }, true},
  };
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.what);
    freshHunter();
    monster.m_bNextAction = 0;
    monster.setMessageTimer(0);
    monster.setTimerSlot(5, 0);
    monster.m_iHoldTimer = 0;
    monster.m_iStunTimer = 0;
    if (c.prepare) c.prepare();
    Effect* own =
        scripted(attackScript("0 20 7 0 0 100\n0 20 8 24 150 30\n"), {0, 8, 60}, hunter, &monster);
    clearLogs();
    own->motion();
    const bool reacted = monster.m_bNextAction && monster.m_iNextAction == 48;
    EXPECT_EQ(reacted, c.reacts);
    EXPECT_EQ(takeHud() == Lines{"hud animation 1"}, c.reacts);
  }
}

TEST_F(EffectHits, AMonsterHitPlaysCue35AndEndsTheEffectUnlessThrough) {
  monster.answers.damage = 1;
  for (bool through : {false, true}) {
    SCOPED_TRACE(through);
    Effect* arrow = plain({10, 5, 0});
    arrow->setHitMonster(&monster, 0, 2.0f);
    arrow->setPower2(33.7f);
    arrow->setElement2(Weapon::ELEMENT2_ICE);
    arrow->setElementPower(9);
    arrow->setCriticalRate(0.25f);
    arrow->setThrough(through);
    clearLogs();
    sound.plays.clear();
    sound.cues.clear();
    arrow->motion();
    EXPECT_EQ(monsterLines(), (Lines{"monster damage(player 0, r 2, 3, 33, 3, 9, 0.25, 0, 1)"}));
    ASSERT_EQ(sound.cues.size(), 1u);
    EXPECT_EQ(sound.cues[0].slot, 35);
    EXPECT_EQ(sound.cues[0].value, 0);
    ASSERT_EQ(sound.plays.size(), 1u);
    EXPECT_EQ(sound.plays[0].value, 40);
    expectVector(sound.plays[0].source, 10, 5, 0);
    expectVector(sound.plays[0].listener, 0, 30, 100);
    EXPECT_FALSE(arrow->m_bHitMonster) << "at most once per arming";
    EXPECT_EQ(arrow->isVisible(), through);
  }
  // At or below the ground nothing is tried.
  Effect* low = plain({10, 0, 0});
  low->setHitMonster(&monster, 0, 2.0f);
  clearLogs();
  low->motion();
  EXPECT_TRUE(monsterLines().empty());
}

// ---- The script path's own rules ----

TEST_F(EffectHits, AScriptThatRunsOutEndsTheEffectUnlessItLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    Effect* effect = scripted("37 2 0 0 0 0\n", {0, 0, 0}, &monster, hunter);
    effect->setLoop(loop);
    for (int i = 0; i < 3; ++i) effect->motion();
    EXPECT_EQ(effect->isVisible(), loop);
  }
}

TEST_F(EffectHits, TheEffectHandsSlot3ToTheMonsterAndTakesItsCounterSlot) {
  monster.setTimerSlot(15, 7);
  monster.setOwnerMode(2);
  Effect* effect = scripted("37 20 1 0 0 0\n0 2 12 3 4 0\n", {0, 0, 0}, &monster, hunter);
  effect->motion();
  EXPECT_EQ(monster.getTimerSlot(3), 8) << "2 x 4, handed over";
  EXPECT_EQ(effect->getTimerSlot(3), 0);
  EXPECT_EQ(effect->getTimerSlot(15), 6) << "7, counted down by its own checkFlg";
  EXPECT_EQ(effect->getOwnerMode(), 2);
}

TEST_F(EffectHits, AnEffectEndsWithItsParent) {
  Effect* parent = scripted("37 20 0 0 0 0\n", {0, 0, 0}, &monster, hunter);
  Effect* child = scripted("37 20 0 0 0 0\n", {0, 0, 0}, &monster, hunter);
  child->setParentScript(parent);
  parent->setEnable(false);
  child->motion();
  EXPECT_FALSE(child->isVisible());
  EXPECT_EQ(child->getParentScript(), nullptr);
}

TEST_F(EffectHits, AStoppedMonsterMutesItsEffects) {
  writeTable("skarnh/script/monster.dat",
             "columns s4 s4 s4 s4 s4 s4\n60 9 1 0 0 0\n0 10 32 1 0 0\n");
  monster.getResourceData("skarnh/script/monster.dat");
  monster.setScript(60, true);
  monster.script();
  ASSERT_TRUE(monster.isStop());
  Effect* effect = plain({0, 0, 0});
  effect->motion();
  EXPECT_TRUE(effect->isMute());
}

}  // namespace
