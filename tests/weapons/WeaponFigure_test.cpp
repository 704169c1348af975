// The weapon as a figure, over the 3D engine stand-in: set-up (spheres on
// the model's bones, the base values, the power from the weapon table, the
// records, the one draw, the afterimage model and its tint), its resources,
// the per-frame follow, the afterimages it draws, the mesh-part mask, and
// hits: the sphere on the bone, the exact damage arguments, what a landed
// hit does, the trails, equal rows landing once, the per-swing reset,
// sharpness and the guard permission.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/Sphere.h"
#include "engine/files/Localize.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCGraphics3D.h"
#include "hunt/Effect.h"
#include "hunt/Field.h"
#include "platform/mce/mce_inspect.h"
#include "tests/hunt/doubles/HuntLog.h"
#include "tests/platform/mce/MceTestSupport.h"
#include "tests/support/ExpectVector.h"
#include "tests/weapons/WeaponModel.h"
#include "tests/weapons/WeaponTestEnvironment.h"
#include "tools/fixtures/DatTableFixture.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"

namespace {

using PDM = PlayerDataManager;
using weapontest::Lines;
using weapontest::WeaponTest;

constexpr int kWeaponSlot = 7;  // figure number 1 of hunter 0

// Rows 0 to 140 of the weapon table: attack 100 + id, model "we<id>",
// texture "tw<id>".
std::string weaponTable() {
  // The row number equals the id, so a test can work out its values from the id alone: weapon 4
  // has attack 104 and model we004. The column types must match the seventeen cells of each row.
  std::string table = "columns s2 s2 s2 s1 s4 s1 s1 s2 s2 s1 s2 s1 s2 s1 u4 t12 t12\n";
  for (int id = 0; id <= 140; ++id) {
    char row[120];
    std::snprintf(row, sizeof row, "%d 0 0 1 %d 0 1 0 -1 0 -1 0 -1 0 0 we%03d tw%03d\n", id,
                  100 + id, id, id);
    table += row;
  }
  return table;
}

// Adds to the weapon environment a graphics context with a real model file behind the weapon, so
// bones, draws and mesh parts can be checked through the engine's recorder. The weapon table is
// opened only by the tests that need it.
class WeaponFigure : public WeaponTest {
 protected:
  // The order matters: the model file is written before it is read, the slots are made before they
  // are filled, and the weapon gets its context and slot numbers before initialize looks for
  // bones. The log is cleared last, so a test sees only its own entries.
  void SetUp() override {
    WeaponTest::SetUp();
    mceTest_resetRecord();
    writeResource("skarnh/we/mcm/we000.mcm", writeMcm(weapontest::weaponModel(6)));
    writeResource("skarnh/we/mcm/we027.mcm", writeMcm(weapontest::weaponModel(6)));
    graphics = new GraphicsMC();
    // Twenty slots leave room for the weapon's model in slot 7 and the afterimage's in slot 16.
    graphics->initFigures(20);
    graphics->initActionTables(10);
    graphics->initTextures(20);
    ASSERT_EQ(graphics->readFigure(kWeaponSlot, "skarnh/we/mcm/we000", files()), 0);
    weapon->setGraphics(graphics);
    weapon->setFigureNumber1(kWeaponSlot);
    weapon->setTextureNumber1(12);
    weapon->setField(&field);
    // The base set-up has already initialised the weapon, but without this context. Running it
    // again places the spheres on the bones of the model just read.
    weapon->initialize();
    huntlog::clear();
  }
  void TearDown() override {
    // The hunter goes before the graphics context that its weapon refers to. The base tear-down
    // comes last, after everything built on top of it.
    hunter.reset();
    delete graphics;
    graphics = nullptr;
    delete MCGraphics3D::instance;
    // The instance is a static pointer that outlives the fixture, so it is cleared after the
    // delete and the next test does not find a dangling one.
    MCGraphics3D::instance = nullptr;
    // It is null unless openWeaponTable ran, and deleting null does nothing.
    delete dataBase;
    dataBase = nullptr;
    WeaponTest::TearDown();
  }

  IFileSystem* files() { return manager->getLocalize()->getFileSystem(); }
  // The file has to be in place before openDB. Tests call this before initialize, readResource or
  // checkWeaponID when the result depends on the table.
  void openWeaponTable() {
    std::string error;
    std::vector<uint8_t> plain;
    ASSERT_TRUE(buildDatTable(weaponTable(), &plain, &error)) << error;
    writeResource("skarnh/ItemDataBase/weapon_db.dat", plain);
    dataBase = new DataBaseManager();
    DataBaseManager::openDB(DataBaseManager::DB_WEAPON);
  }
  // Colour 1 of the first part of one draw of the figure.
  static uint32_t drawnColour(Figure* figure) {
    // The recorder is emptied first, so the colour comes from this figure and not from an earlier
    // draw. This also discards whatever the test had recorded before. A figure that draws nothing
    // gives 0, which cannot be mistaken for the white or the tint expected below.
    mceTest_resetRecord();
    figure->draw();
    const auto draws = figureDraws();
    return draws.empty() || draws[0]->partCount == 0 ? 0 : draws[0]->parts[0].appearance.color[1];
  }
  // Keeps the draws in the order they were made, which the afterimage test relies on. The pointers
  // lead into the recorder, so they should be read before its next reset.
  static std::vector<const mceTestFigureDraw*> figureDraws() {
    std::vector<const mceTestFigureDraw*> draws;
    for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
      const mceTestRecord* r = mceTest_record(i);
      if (r->kind == MCE_REC_DRAW_FIGURE) draws.push_back(&r->figure);
    }
    return draws;
  }

  GraphicsMC* graphics = nullptr;
  DataBaseManager* dataBase = nullptr;
};

// ---- Set-up ----

TEST_F(WeaponFigure, InitializePutsASphereOnEveryBoneTheModelHas) {
  // The weapon moves before initialize, so the 10 in x shows that the spheres are placed where the
  // bones are now and not where the model was built.
  weapon->setPosition(10.0f, 0.0f, 0.0f);
  weapon->initialize();
  // The model's three bones stand 5 apart in height, at 0, 5 and 10.
  const float expected[3][3] = {{10, 0, 0}, {10, 5, 0}, {10, 10, 0}};
  for (int i = 0; i < 3; ++i) {
    Sphere* s = weapon->getHitSphere(i);
    EXPECT_FLOAT_EQ(s->m_center->x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(s->m_center->y, expected[i][1]) << i;
    EXPECT_FLOAT_EQ(s->m_center->z, expected[i][2]) << i;
    EXPECT_EQ(s->m_fRadius, 0.5f) << i;
  }
  // These spheres get the radius but no place. Their x stays 0 although the weapon stands at 10.
  for (int i = 3; i < Weapon::kSphereCount; ++i) {
    Sphere* s = weapon->getHitSphere(i);
    testsupport::expectVector(*s->m_center, 0, 0, 0);  // no bone: the sphere stays put
    EXPECT_EQ(s->m_fRadius, 0.5f) << i;
  }
  // An index past the spheres gives null, so a caller has to check before using the result.
  EXPECT_EQ(weapon->getHitSphere(30), nullptr);
}

TEST_F(WeaponFigure, InitializeSetsTheBaseValuesAndDrawsOnce) {
  // The values are set away from their defaults first, so each one checked below must have been
  // written by initialize.
  weapon->setPowerLevel(2, 3.0f);
  weapon->setSharpness(7);
  weapon->setVisible(false);
  weapon->setHit(true);
  // The new generator replaces the one used in set-up, so its first number is the one initialize
  // draws and can be repeated from the seed 777.
  random.reset(new Random(777));
  weapon->setRandom(random.get());
  weapon->initialize();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(weapon->getPowerLevel(i), 1) << i;
  EXPECT_TRUE(weapon->isVisible());
  EXPECT_FALSE(weapon->isHit());
  EXPECT_EQ(weapon->getSharpness(), 100);
  EXPECT_EQ(weapon->getSharpnessDownPoint(), 20);
  EXPECT_EQ(weapon->getPower2(), 0);
  EXPECT_EQ(weapon->getZanzouFigure()->getModel(), graphics->getFigure(16));
  // The computer timer: (the hunt's next number mod 6) x 5.
  Random same(777);
  EXPECT_EQ(weapon->getCpuTimer(), (same.nextS32() % 6) * 5);
  // Each generator has given one number by now. Equal next numbers mean that initialize took no
  // second one.
  EXPECT_EQ(random->nextS32(), same.nextS32()) << "exactly one number was drawn";
  // The level is given as a float and kept as an integer, so 1.5 becomes 1.
  weapon->setPowerLevel(1, 1.5f);
  EXPECT_EQ(weapon->getPowerLevel(1), 1) << "truncated";
}

TEST_F(WeaponFigure, OnlyHunterZeroHasRecords) {
  // An assertion is used because the loop below reads through this pointer.
  ASSERT_NE(weapon->getCodeRecord(), nullptr);
  for (int i = 0; i < Weapon::kReplayFrameCount; ++i) {
    ASSERT_EQ(weapon->getCodeRecord()[i], 0);
    ASSERT_EQ(weapon->getParamRecord()[i], 0);
    ASSERT_EQ(weapon->getRotateRecord()[i], 0.0f);
  }
  // The second hunter has number 1. The number and the owner are set before initialize, which
  // decides by them whether to make the records.
  Player other(WEAPON_TYPE_SWORD);
  other.setNumber(1);
  other.getWeapon()->setOwner(&other);
  other.getWeapon()->initialize();
  EXPECT_EQ(other.getWeapon()->getCodeRecord(), nullptr);
  EXPECT_EQ(other.getWeapon()->getRotateRecord(), nullptr);
}

TEST_F(WeaponFigure, ThePowerIsTheBattleWeaponsAttackAtItsLevel) {
  openWeaponTable();
  PDM::setBattlePlayerWeapon(0, 4);
  // The stored value is one more than the upgrade level, so 3 means level 2 and adds 25 twice to
  // the table's 104.
  PDM::setHaveWeapon(4, 3);  // owned at upgrade level 2
  // A leftover second power shows that initialize clears it.
  weapon->setPower2(9);
  weapon->initialize();
  EXPECT_EQ(weapon->getDefaultPower(), 154) << "104 + 25 x 2";
  EXPECT_EQ(weapon->getPower(), 154);
  EXPECT_EQ(weapon->getPower2(), 0);
  hunter->m_bReplay = 1;
  // In a replay this value is used as the level itself, with nothing taken off. It gives 104 + 25
  // = 129, where the owned weapon would still give 154.
  PDM::m_iReplayHaveWeapon = 1;
  weapon->initialize();
  EXPECT_EQ(weapon->getDefaultPower(), 129) << "a replay's stored level: 104 + 25";
}

TEST_F(WeaponFigure, TheLocalHuntersAfterimagesAreTintedWhenTheirModelIsThere) {
  weapon->initialize();  // no model in slot 16 yet: nothing to tint
  ASSERT_EQ(graphics->readFigure(16, "skarnh/we/mcm/we000", files()), 0);
  // The tint depends on the hunter's number matching the battle player's id. Hunter 0 does not
  // match 1, so the colour stays white.
  PDM::m_iBattlePlayerID = 1;
  weapon->initialize();
  EXPECT_EQ(drawnColour(weapon->getZanzouFigure()) & 0xFFFFFFu, 0xFFFFFFu)
      << "another hunter's stays as it was";
  PDM::m_iBattlePlayerID = 0;
  weapon->initialize();
  // The mask drops the alpha byte. The rest reads from the low end as 1E, 6E and FF, which are 30,
  // 110 and 255.
  EXPECT_EQ(drawnColour(weapon->getZanzouFigure()) & 0xFFFFFFu, 0xFF6E1Eu)
      << "(30, 110, 255), red in the low byte";
}

TEST_F(WeaponFigure, ResourcesComeFromTheWeaponTableOrTheKindsStarterInALesson) {
  openWeaponTable();
  PDM::setBattlePlayerWeapon(0, 0);
  weapon->readResource();
  ASSERT_NE(graphics->getFigure(kWeaponSlot), nullptr);
  EXPECT_STREQ(mceTest_figureName(graphics->getFigure(kWeaponSlot)->getModel()), "weapon");
  // The afterimage's model goes to slot 16, apart from the weapon's own slot 7, so both can be
  // loaded together.
  weapon->readZanzou();
  EXPECT_NE(graphics->getFigure(16), nullptr);

  struct Case {
    eWeaponType kind;
    int weapon;
    int category;
  };
  // In a lesson the kind alone decides the weapon. The gunlance also sets the training category to
  // 7, while the other kinds leave it as it was.
  const Case cases[] = {{WEAPON_TYPE_CLAYMORE, 0, 0}, {WEAPON_TYPE_SWORD, 27, 0},
                        {WEAPON_TYPE_BOW, 136, 0},    {WEAPON_TYPE_HAMMER, 81, 0},
                        {WEAPON_TYPE_LANCE, 108, 0},  {WEAPON_TYPE_GUNLANCE, 122, 7},
                        {WEAPON_TYPE_TWOSWORD, 54, 0}};
  hunter->m_bTrainingLesson = 1;
  for (const Case& c : cases) {
    // Reset in each round, because the 7 set by the gunlance would otherwise still stand when the
    // two swords are checked.
    PDM::m_iTrainingCategory = 0;
    record().kind = c.kind;
    EXPECT_EQ(weapon->checkWeaponID(), c.weapon) << c.kind;
    EXPECT_EQ(PDM::m_iTrainingCategory, c.category) << c.kind;
  }
  // Outside a lesson the weapon set for the battle counts again, whatever kind the record was left
  // with.
  hunter->m_bTrainingLesson = 0;
  PDM::setBattlePlayerWeapon(0, 31);
  EXPECT_EQ(weapon->checkWeaponID(), 31);
}

// ---- The frame ----

TEST_F(WeaponFigure, TheWeaponFollowsItsOwner) {
  // The values differ from one another and from the defaults, so a value copied into the wrong
  // place, or not copied, would show.
  hunter->setPosition(1.0f, 2.0f, 3.0f);
  hunter->setRotateY(40.0f);
  hunter->m_iActionTableNumber = 6;
  hunter->setActionIndex(5);
  hunter->setFrame(2.5f);
  weapon->motion();
  testsupport::expectVector(*weapon->getPosition(), 1, 2, 3);
  EXPECT_EQ(weapon->getRotateY(), 40.0f);
  EXPECT_EQ(weapon->m_iActionTableNumber, 6);
  EXPECT_EQ(weapon->getActionIndex(), 5);
  EXPECT_EQ(weapon->getFrame(), 2.5f);
}

TEST_F(WeaponFigure, TrailsLiveTenFrames) {
  Effect a, b;
  weapon->setTrails(&a, &b);
  a.setVisible(true);
  b.setVisible(true);
  // The times lie on both sides of the limit: 11 is past it and 10 is still within it. The trail
  // past the limit is both hidden and forgotten by the weapon.
  a.setActionTime(11);
  b.setActionTime(10);
  // The hunter is kept in an attack so that the clean-up on leaving one plays no part in the
  // result.
  record().state = PLAYER_STATE_ATTACK;
  weapon->motion();
  EXPECT_EQ(weapon->getKidouEffectA(), nullptr);
  EXPECT_FALSE(a.isVisible());
  EXPECT_EQ(weapon->getKidouEffectB(), &b);
  EXPECT_TRUE(b.isVisible());
}

TEST_F(WeaponFigure, LeavingTheAttackEndsWhatTheAttackStarted) {
  weapon->setZanzou(true);
  weapon->setHitStop(true, 3);
  record().skill = true;
  record().armor = 2;
  // This flag goes the other way from the rest: the clean-up sets it to true, so the test starts
  // it at false.
  record().skillCost = false;
  record().state = PLAYER_STATE_ATTACK;
  field.anten(0.1f, 0.5f);
  // The first call still finds an attack and must leave the afterimages and the darkened field
  // alone. Only the second call, with the hunter standing, may clear them.
  weapon->motion();
  EXPECT_TRUE(weapon->isZanzou()) << "still attacking";
  EXPECT_TRUE(field.isAnten());
  record().state = PLAYER_STATE_STOP;
  weapon->motion();
  EXPECT_FALSE(weapon->isZanzou());
  EXPECT_FALSE(weapon->isHitStop());
  EXPECT_FALSE(record().skill);
  EXPECT_EQ(record().armor, 0);
  EXPECT_TRUE(record().skillCost);
  EXPECT_FALSE(field.isAnten());
}

TEST_F(WeaponFigure, AChargeLivesOnlyWhileRunningOrAttacking) {
  weapon->setCharge(true);
  weapon->setChargeHold(true);
  record().chargeTime = 0;
  record().state = PLAYER_STATE_RUN;
  weapon->motion();
  EXPECT_EQ(record().chargeTime, 1) << "the owner's charge advances";
  record().state = PLAYER_STATE_ATTACK;
  weapon->motion();
  EXPECT_EQ(record().chargeTime, 2);
  // Guarding ends the charge and its hold, but the time already counted stays at 2; it neither
  // advances nor returns to zero.
  record().state = PLAYER_STATE_GUARD;
  weapon->motion();
  EXPECT_FALSE(weapon->isCharge());
  EXPECT_FALSE(weapon->isChargeHold());
  EXPECT_EQ(record().chargeTime, 2);
}

TEST_F(WeaponFigure, TheTwoAfterimagesAreOneAndTwoFramesOld) {
  // The weapon's motions in action table 1: one action of 40 frames.
  McaAction action;
  // The action is longer than the highest frame used below, 30, so the recorded frames are not
  // affected by its end.
  action.maxFrame = 40.0f;
  McaTrack track;
  track.bone = 0;
  track.keys.push_back(McaKey{0.0f, mcetest::pose({0, 0, 0})});
  track.keys.push_back(McaKey{40.0f, mcetest::pose({0, 1, 0})});
  action.tracks.push_back(track);
  // The file carries the number 00 after its stem, while readAction is given the stem alone and
  // finds the numbered action itself.
  writeResource("skarnh/we/mca/m_we_00.mca", writeMca(action));
  ASSERT_EQ(graphics->readAction(1, "skarnh/we/mca/m_we", files()), 0);
  weapon->setActionTableNumber1(1);
  weapon->initialize();  // the afterimage table becomes action table 1
  weapon->setZanzou(true);
  record().state = PLAYER_STATE_ATTACK;
  // Each round gives the hunter a new place and frame for the weapon to copy and remember. After
  // three rounds the weapon is at x = 3 and frame 30, with (2, 20) and (1, 10) kept from the two
  // frames before.
  for (int k = 1; k <= 3; ++k) {
    hunter->setPosition(static_cast<float>(k), 0.0f, 0.0f);
    hunter->setFrame(static_cast<float>(10 * k));
    weapon->motion();
  }
  ASSERT_EQ(graphics->readFigure(16, "skarnh/we/mcm/we000", files()), 0);
  // Slot 16 was still empty when initialize ran, so the afterimage figure has to be given its
  // model here, or it would have nothing to draw.
  weapon->getZanzouFigure()->setFigure(16);
  mceTest_resetRecord();
  weapon->draw();
  const auto draws = figureDraws();
  ASSERT_EQ(draws.size(), 3u);
  // Element 12 of the matrix holds the x translation, so it tells which remembered position was
  // drawn.
  EXPECT_EQ(draws[0]->transform.m[12], 2.0f) << "one frame old";
  EXPECT_EQ(draws[0]->frame, 20.0f);
  EXPECT_EQ(draws[1]->transform.m[12], 1.0f) << "two frames old";
  EXPECT_EQ(draws[1]->frame, 10.0f);
  EXPECT_EQ(draws[2]->transform.m[12], 3.0f) << "the weapon itself, last";
  EXPECT_EQ(draws[0]->parts[0].appearance.color[1] >> 24, 153u) << "alpha 0.6";
  // 0.3 x 255 is 76.5, which is cut to 76. The older image is the fainter one.
  EXPECT_EQ(draws[1]->parts[0].appearance.color[1] >> 24, 76u) << "alpha 0.3";
  // Hiding the weapon hides its afterimages too, although they are still switched on.
  weapon->setVisible(false);
  mceTest_resetRecord();
  weapon->draw();
  EXPECT_EQ(figureDraws().size(), 0u);
}

// ---- Mesh parts ----

TEST_F(WeaponFigure, ThePartMaskHoldsTheHiddenPartsAndShowsThemBack) {
  weapon->setIndexBufferDrawFlagFromID(1, Figure::kDrawFlagHide, true);
  weapon->setIndexBufferDrawFlagFromID(3, Figure::kDrawFlagHide, true);
  // Bit 6 lies beyond the model's six parts. It is set beforehand to show that the flags are
  // merged into the mask without clearing it: 0x40 + 0x02 + 0x08 = 0x4A.
  weapon->setPartMask(0x40);
  weapon->sendDoutekiPolygonFlags();
  EXPECT_EQ(weapon->getPartMask(), 0x4A) << "bits 1 and 3; bits past 5 are left";
  // 0x21 is bits 0 and 5. Parts 1 and 3 are still hidden from above, so they also check that a
  // clear bit shows a part again.
  weapon->setPartMask(0x21);
  weapon->receiveDoutekiPolygonFlags();
  for (int part = 0; part < 6; ++part) {
    EXPECT_EQ(weapon->getIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide),
              part == 0 || part == 5)
        << part;
  }
}

TEST_F(WeaponFigure, PartRowsSwitchTheWeaponsPartsOnce) {
  // The two rows of block 1003 act on part 4: the one at frame 2 hides it and the one at frame 5
  // shows it again.
  weapon->setKindScript(
      scriptTable("9000 0 0 0 0 0 0 0\n1001 10 0 0 0 0 0 0\n0 1000 0 10000 1 0 0 0\n"
                  "1003 0 0 0 0 0 0 0\n2 4 0 0 0 0 0 0\n5 4 1 0 0 0 0 0\n"));
  record().currentAction = 0;
  // Starts the script of action 0 from its beginning. The first exeScript after it handles frame
  // 0.
  weapon->swing();
  std::vector<bool> hidden;
  for (int k = 0; k < 7; ++k) {
    weapon->exeScript(weapon->getScript());
    hidden.push_back(weapon->getIndexBufferDrawFlagFromID(4, Figure::kDrawFlagHide));
  }
  // Entry k is the state after frame k. The part stays hidden through frames 3 and 4 although no
  // row names them, because a row switches the flag once and leaves it.
  EXPECT_EQ(hidden, (std::vector<bool>{false, false, true, true, true, false, false}));
}

// ---- Hits ----

class WeaponHits : public WeaponFigure {};

TEST_F(WeaponHits, TheSphereOnTheBoneGoesToTheMonsterWithTheHitsValues) {
  // The weapon moves after initialize placed the spheres, so the 10 in the centre below shows that
  // hit puts the sphere on the bone again before it calls the monster.
  weapon->setPosition(10.0f, 0.0f, 0.0f);
  weapon->setElement(Weapon::ELEMENT_IMPACT);
  weapon->setElement2(Weapon::ELEMENT2_THUNDER);
  weapon->setPower2(35);
  // Reading the values that come out below: row 2, bone 1, power 50, 4 frames of hit stop, radius
  // 1.5, a flash, hit number 7, not the last frame, and a height of 0.25 added to the bone's 5.
  EXPECT_EQ(weapon->hit(2, 1, 50, 4, 1.5f, true, 7, 2.5f, false, 0.25f), 1);
  ASSERT_EQ(monster.calls.size(), 1u);
  const DamageCall& c = monster.calls[0];
  EXPECT_EQ(c.hunter, hunter.get());
  EXPECT_FLOAT_EQ(c.centre.x, 10.0f);
  EXPECT_FLOAT_EQ(c.centre.y, 5.25f) << "bone 1, raised by the height";
  EXPECT_FLOAT_EQ(c.centre.z, 0.0f);
  EXPECT_EQ(c.radius, 1.5f);
  EXPECT_EQ(c.kind, Weapon::ELEMENT_IMPACT);
  EXPECT_EQ(c.power, 50);
  EXPECT_EQ(c.element, Weapon::ELEMENT2_THUNDER);
  EXPECT_EQ(c.power2, 35);
  EXPECT_EQ(c.critical, 5.0f);
  EXPECT_EQ(c.hitNumber, 7);
  EXPECT_FALSE(c.lastFrame);
  // What the landing did.
  EXPECT_TRUE(record().hitLanded);
  // The mark belongs to the row given as the first argument, not to the hit number 7.
  EXPECT_TRUE(weapon->isHitParam(2));
  EXPECT_TRUE(weapon->isHitStop());
  EXPECT_EQ(weapon->getHitStopTime(), 4);
  EXPECT_EQ(hudShows(), Lines{"hud attack flash 255 255 255"});
}

TEST_F(WeaponHits, CriticalEyeUsesTheOtherRate) {
  // With this skill the critical value passed to the monster is 25 instead of the 5 in the test
  // above.
  record().armorSkill[12] = true;
  weapon->hit(0, 0, 10, 0, 1.0f, false, 1, 0.0f, true, 0.0f);
  EXPECT_EQ(monster.calls.at(0).critical, 25.0f);
  EXPECT_TRUE(monster.calls.at(0).lastFrame);
  EXPECT_FALSE(weapon->isHitStop()) << "no hit-stop frames, no hit stop";
  EXPECT_EQ(hudShows(), Lines{}) << "no flash";
}

TEST_F(WeaponHits, ARefusedHitChangesNothing) {
  // The monster's answer decides the hit. The call asks for a hit stop and a flash as the landing
  // one does, so their absence comes from the refusal alone.
  monster.damageAnswer = 0;
  EXPECT_EQ(weapon->hit(2, 1, 50, 4, 1.5f, true, 7, 0.0f, false, 0.0f), 0);
  EXPECT_FALSE(record().hitLanded);
  EXPECT_FALSE(weapon->isHitParam(2));
  EXPECT_FALSE(weapon->isHitStop());
  EXPECT_EQ(hudShows(), Lines{});
}

TEST_F(WeaponHits, ABoneOrRowPastTheTablesNeverHits) {
  // The first bad bone lies just past the tables and the second just before them. Both must be
  // refused before the monster is called, since there is no sphere to hand over.
  EXPECT_EQ(weapon->hit(0, 30, 50, 4, 1.5f, false, 7, 0.0f, false, 0.0f), 0);
  EXPECT_EQ(weapon->hit(0, -1, 50, 4, 1.5f, false, 7, 0.0f, false, 0.0f), 0);
  EXPECT_EQ(monster.calls.size(), 0u);
  EXPECT_EQ(weapon->hit(40, 1, 50, 0, 1.5f, false, 7, 0.0f, false, 0.0f), 1)
      << "a row past 30 lands but marks nothing";
  // Index 40 has no mark of its own, yet it reads true, the same answer as for a row that has
  // landed.
  EXPECT_TRUE(weapon->isHitParam(40));
}

TEST_F(WeaponHits, TheTrailsAnswerALandedHit) {
  Effect a, b;
  a.setVisible(true);
  b.setVisible(true);
  // Trail B gets a pose of its own in every value, so the replacement checked below can be seen to
  // take each one from B and not from A.
  b.setPosition(3.0f, 4.0f, 5.0f);
  b.setFrame(6.0f);
  b.setScale(2.0f);
  b.setRotateZ(15.0f);
  b.setRotateY(30.0f);
  // With trail A alone, the effect itself is altered: another figure and action table, a lower
  // alpha and its time started again.
  weapon->setTrails(&a, nullptr);
  weapon->hit(0, 0, 10, 0, 1.0f, false, 1, 0.0f, false, 0.0f);
  EXPECT_EQ(a.m_iFigureNumber, 47);
  EXPECT_EQ(a.m_iActionTableNumber, 41);
  EXPECT_FLOAT_EQ(a.getAlpha(), 200.0f / 255.0f);
  EXPECT_EQ(a.getActionTime(), 0);

  // With both trails set, neither is altered in place. Both are hidden, and one new effect from
  // the pool takes over B's pose and becomes trail A.
  weapon->setTrails(&a, &b);
  weapon->hit(1, 0, 10, 0, 1.0f, false, 2, 0.0f, false, 0.0f);
  EXPECT_FALSE(a.isVisible());
  EXPECT_FALSE(b.isVisible()) << "the replaced trail B is hidden";
  EXPECT_EQ(weapon->getKidouEffectB(), nullptr);
  Effect* fresh = weapon->getKidouEffectA();
  // An assertion, because the lines below read through the pointer. Trails a and b are local to
  // the test and take no slot of the pool, so slot 0 is still free.
  ASSERT_EQ(fresh, effects.getEffect(0)) << "the pool's first free slot";
  EXPECT_TRUE(fresh->isVisible());
  testsupport::expectVector(*fresh->getPosition(), 3, 4, 5);
  EXPECT_EQ(fresh->m_iFigureNumber, 46);
  EXPECT_EQ(fresh->m_iActionTableNumber, 40);
  EXPECT_EQ(fresh->getFrame(), 5.0f) << "B's frame less one";
  EXPECT_EQ(fresh->getScale()->x, 2.0f);
  EXPECT_EQ(fresh->getRotateZ(), 15.0f);
  EXPECT_EQ(fresh->getRotateY(), 30.0f);
}

TEST_F(WeaponHits, RowsOfOneWindowLandOnceTogether) {
  // Power 200; rows 0 and 1 share start, length and bone; row 2 is bone 2.
  weapon->setPower(200);
  // A hit row gives its start, length, bone, then the power in percent, the radius in tenths and
  // the height. Row 0 thus makes 75 percent, radius 1.5 and height 2. The third cell of the 9000
  // row is the first hit number.
  weapon->setKindScript(
      scriptTable("9000 0 3 0 0 0 0 0\n1001 10 0 0 0 0 0 0\n0 1000 0 10000 1 0 0 0\n"
                  "1004 0 0 1 0 0 0 0\n"
                  "0 10 1 0 75 15 2 0\n0 10 1 0 50 15 2 0\n0 10 2 0 100 20 0 0\n"));
  record().currentAction = 0;
  weapon->swing();
  // The flashes, counted as they come: a landing's flash shows before the
  // next row's damage call, which takes it down.
  int flashes = 0;
  // Counts a flash and takes it down at once, so that a second one is not lost under the first.
  auto countFlash = [&] {
    if (hud.m_bAttackFlash) ++flashes;
    hud.m_bAttackFlash = false;
  };
  // The counter runs before each answer, so it sees the flash of the landing before it. The flash
  // of the last landing has no later call to count it, which is why the counter runs once more
  // after exeScript.
  monster.accept = [&](const DamageCall&) {
    countFlash();
    return true;
  };
  weapon->exeScript(weapon->getScript());
  countFlash();
  // A reference and not a copy, so the sizes checked further down include the later calls.
  const auto& calls = monster.calls;
  ASSERT_EQ(calls.size(), 2u) << "row 1 is marked by row 0's landing";
  EXPECT_EQ(calls[0].power, 150) << "int(200 x 75 / 100 x 1)";
  EXPECT_EQ(calls[0].hitNumber, 3) << "the block's first hit number";
  EXPECT_EQ(calls[0].radius, 1.5f);
  EXPECT_FLOAT_EQ(calls[0].centre.y, 7.0f) << "bone 1 at 5, height 2";
  EXPECT_EQ(calls[1].power, 200);
  // The number is the block's first, 3, plus the row's index. Row 1 keeps its number 4 although it
  // made no call.
  EXPECT_EQ(calls[1].hitNumber, 5);
  EXPECT_EQ(flashes, 2) << "section column 3 is 1: every hit flashes";
  // The windows are ten frames long and this is only the second frame, so the marks alone keep the
  // rows from landing again.
  weapon->exeScript(weapon->getScript());
  EXPECT_EQ(calls.size(), 2u) << "landed rows stay landed for the swing";
  // The swing clears the marks and starts the script again, so rows 0 and 2 land once more and
  // bring the calls from two to four.
  weapon->swing();
  weapon->exeScript(weapon->getScript());
  EXPECT_EQ(calls.size(), 4u) << "a new swing lands them again";
}

TEST_F(WeaponHits, ASwingResetsTheAttackAndFacesTheLookAt) {
  // Everything the swing resets is first set to another value, so a reset that was left out would
  // show below.
  weapon->setHitParam(3, true);
  weapon->setHit(true);
  weapon->setCharge(true);
  weapon->setChargeHold(true);
  weapon->setCancelOpen(true);
  weapon->setCancelReserve(true);
  weapon->setEscapeRequested(true);
  weapon->setCpuCancel(true);
  weapon->setHitStop(true, 3);
  weapon->setLevel(2);
  weapon->setAnimationFrame(9.0f);
  weapon->setActionTime(4);
  weapon->setActionStep(2);
  record().releaseAttack = record().counter = record().huttobasiAttack = true;
  record().attackType = 2;
  record().nextAction = 5;
  *camera.m_lookAt = Vector3D{10.0f, 0.0f, 0.0f};  // along +x from the weapon: 90
  weapon->swing();
  EXPECT_FALSE(weapon->isHitParam(3));
  EXPECT_FALSE(weapon->isHit() || weapon->isCharge() || weapon->isChargeHold() ||
               weapon->isCancelOpen() || weapon->isCancelReserve() || weapon->isEscapeRequested() ||
               weapon->isCpuCancel() || weapon->isHitStop());
  EXPECT_EQ(weapon->getLevel(), 0);
  EXPECT_EQ(weapon->getAnimationFrame(), 0.0f);
  // The previous frame starts below zero so that frame 0 counts as new. Rows that begin at frame 0
  // can then act on the first step of the swing.
  EXPECT_EQ(weapon->getPrevAnimationFrame(), -1.0f);
  EXPECT_EQ(weapon->getActionTime(), 0);
  EXPECT_EQ(weapon->getActionStep(), 0);
  EXPECT_EQ(weapon->getJumpCount(), 0);
  EXPECT_FALSE(record().releaseAttack || record().counter || record().huttobasiAttack);
  EXPECT_EQ(record().attackType, 0);
  EXPECT_EQ(record().nextAction, -1);
  // Headings are measured from +z towards +x, so a look-at point along +x is at 90 degrees.
  EXPECT_EQ(record().movementRotate, 90.0f);
  camera.setMotionType(SKCamera::eCameraMotionType_FollowLookAt);
  // The heading is set to something other than 90, so a swing that still turned towards the
  // look-at point would be noticed.
  record().movementRotate = 5.0f;
  weapon->swing();
  EXPECT_EQ(record().movementRotate, 5.0f) << "motion type 3 leaves the heading";
}

// ---- Sharpness and guard ----

TEST_F(WeaponHits, SharpnessRanksAndTheColoursThatGoWithThem) {
  struct Case {
    int sharpness, rank;
  };
  // Each rank covers twenty points and includes its upper end: 41 to 60 is rank 3. Values outside
  // 1 to 100 give rank 0, at the top as well as at the bottom, so 101 ranks like 0.
  const Case ranks[] = {{-5, 0}, {0, 0},  {1, 1},  {20, 1}, {21, 2},  {40, 2}, {41, 3},
                        {60, 3}, {61, 4}, {80, 4}, {81, 5}, {100, 5}, {101, 0}};
  for (const Case& c : ranks) {
    weapon->setSharpness(c.sharpness);
    EXPECT_EQ(weapon->getSharpnessRank(), c.rank) << c.sharpness;
  }
  struct Down {
    int from;
    const char* colour;
  };
  // The colour belongs to the sharpness after the loss. Starting at 100 leaves 80 and shows the
  // colour of rank 4, 20 leaves 0 and shows that of rank 0, and the white of rank 5 can only be
  // reached here from 120.
  const Down downs[] = {{100, "hud weapon icon 82 221 255"}, {80, "hud weapon icon 90 255 80"},
                        {60, "hud weapon icon 255 221 83"},  {40, "hud weapon icon 255 172 83"},
                        {20, "hud weapon icon 255 83 83"},   {120, "hud weapon icon 255 255 255"}};
  for (const Down& d : downs) {
    weapon->setSharpness(d.from);
    // Cleared in each round so that the list holds just the one line made by this loss.
    clearHud();
    weapon->downSharpness();
    EXPECT_EQ(weapon->getSharpness(), d.from - 20);
    EXPECT_EQ(hudShows(), Lines{d.colour}) << d.from;
  }
}

TEST_F(WeaponHits, TheBaseGuardsInStopRunAndGuardAndAttacksOnlyForTheLances) {
  struct Case {
    int state;
    eWeaponType kind;
    bool canGuard, expected;
  };
  // The weapon's own permission is needed in every state. Beyond it, the kind matters only during
  // an attack, where the lance and the gunlance may guard. Taking damage and rolling rule it out,
  // even for a lance.
  const Case cases[] = {
      {PLAYER_STATE_STOP, WEAPON_TYPE_CLAYMORE, true, true},
      {PLAYER_STATE_RUN, WEAPON_TYPE_CLAYMORE, true, true},
      {PLAYER_STATE_GUARD, WEAPON_TYPE_CLAYMORE, true, true},
      {PLAYER_STATE_GUARD, WEAPON_TYPE_CLAYMORE, false, false},
      {PLAYER_STATE_ATTACK, WEAPON_TYPE_CLAYMORE, true, false},
      {PLAYER_STATE_ATTACK, WEAPON_TYPE_LANCE, true, true},
      {PLAYER_STATE_ATTACK, WEAPON_TYPE_GUNLANCE, true, true},
      {PLAYER_STATE_ATTACK, WEAPON_TYPE_LANCE, false, false},
      {PLAYER_STATE_DAMAGE, WEAPON_TYPE_LANCE, true, false},
      {PLAYER_STATE_ESCAPE, WEAPON_TYPE_CLAYMORE, true, false},
  };
  for (const Case& c : cases) {
    record().state = c.state;
    // The same weapon object is used throughout. Only the kind in the owner's record changes, so
    // the check must read it from there.
    record().kind = c.kind;
    weapon->setCanGuard(c.canGuard);
    EXPECT_EQ(weapon->checkCondition_guard(), c.expected) << c.state << " " << c.kind;
  }
}

}  // namespace
