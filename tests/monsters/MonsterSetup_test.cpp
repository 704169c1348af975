// The monster's set-up: life and divisions, part records and the bones that
// take them, the element averages, the register refresh, the opening, the
// lists of sounds and effects, the tint of the shared hit figures and the
// life queries.
#include "engine/files/ByteDataControl.h"
#include "engine/graphics/ActionTable.h"
#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCFigure.h"
#include "engine/graphics/MCTextureTable.h"
#include "tests/monsters/MonsterTestSupport.h"

namespace monstertest {
namespace {

using MonsterSetup = MonsterTest;

// ---- Life and divisions ----

TEST_F(MonsterSetup, LifeIsSplitIntoDivisionsByTheCoopFactorAndTheExtraModeFloors) {
  // The count is life / division size - 1, cut to an integer, so the last division's worth of life
  // is not counted: 8000 / 1000 - 1 = 7, and 1500 / 500 - 1 = 2 once 900 has been raised to 1500.
  struct Case {
    int hp;
    bool coop, extra;
    int life, size, count;
    const char* what;
  } cases[] = {
      {4000, false, false, 4000, 500, 7, "4000 / 500 - 1"},
      {4000, true, false, 8000, 1000, 7, "co-op doubles life and division size alike"},
      {900, false, true, 1500, 500, 2, "extra mode: life at least 1500, two divisions from 900"},
      {4000, false, true, 4000, 500, 7, "extra mode above both floors"},
      {750, false, false, 750, 500, 0, "int(0.5) outside extra mode"},
  };
  for (const Case& c : cases) {
    // The table has to be written before the monster is initialized, because the life is read from
    // it there.
    status.at(0, monster_tables::kHp) = c.hp;
    writeTables();
    PlayerDataManager::m_bExtraMode = c.extra;
    // Every case needs a new monster, since the life and divisions are worked out once in
    // initialize. Deleting a null pointer does nothing, so the first case needs no check.
    delete monster;
    monster = new FixtureMonster();
    // The co-op flag has to be set before initialize, which doubles the values by it. That is why
    // the monster is put together by hand here.
    monster->m_bCoop = c.coop ? 1 : 0;
    monster->setGraphics(graphics);
    monster->m_random = &random;
    monster->setEffectManager(effects);
    monster->m_camera = &camera;
    for (int i = 0; i < 4; ++i) monster->setPlayer(hunters[i], i);
    monster->initialize();
    EXPECT_EQ(monster->m_iHp, c.life) << c.what;
    EXPECT_EQ(monster->m_iDivisionSize, c.size) << c.what;
    EXPECT_EQ(monster->m_iDivisionCount, c.count) << c.what;
    // No damage has been done yet, so all the divisions are left and the remaining life equals the
    // full life.
    EXPECT_EQ(monster->m_iDivisionsLeft, c.count) << c.what;
    EXPECT_EQ(monster->getRemainingHp(), c.life) << c.what;
  }
}

// ---- Part records and bones ----

TEST_F(MonsterSetup, EveryBoneTakesTheFirstRecordOfItsCodeAndTheHeadBonesTakeRecordZero) {
  // A bone's code picks its part record, and the record's values are copied to arrays indexed by
  // bone. The expected values are the copies. A bone without a record gets -1 in its zones and
  // breaks, but 0 for its radii.
  makeMonster();
  struct Case {
    int bone;
    int code, cut, impact, shot, element0, attack, damage, breaks, breakValue;
    const char* what;
  } cases[] = {
      {0, -1, -1, -1, -1, -1, 0, 0, -1, -1, "code 0 matches no record: -1 and radii 0"},
      {1, 2, 45, 45, 50, 10, 7, 8, 2, 12, "body: record 1, radii int(70 / 10.0), int(80 / 10.0)"},
      {kHeadBone, 1, 60, 70, 55, 20, 6, 5, 1, 11, "code 33: record 0; int(55 / 10.0) = 5"},
      {kJawBone, 1, 60, 70, 55, 20, 6, 5, 1, 11, "code 65: record 0 as well"},
      {8, 1, 60, 70, 55, 20, 6, 5, 1, 11, "code 1: record 0 by its code"},
      {12, 4, 50, 30, 40, 15, 6, 5, 1, 13, "tail: record 2"},
      {20, 8, 35, 40, 35, 5, 0, 4, 1, 14, "feet: record 3, no attack radius"},
      {22, 128, 40, 40, 40, 0, 2, 2, 1, 15, "horn: record 4"},
      {23, -1, -1, -1, -1, -1, 0, 0, -1, -1, "code 99: no record"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(monster->m_iBonePartCode[c.bone], c.code) << c.what;
    EXPECT_EQ(monster->m_iCutZone[c.bone], c.cut) << c.what;
    EXPECT_EQ(monster->m_iImpactZone[c.bone], c.impact) << c.what;
    EXPECT_EQ(monster->m_iShotZone[c.bone], c.shot) << c.what;
    EXPECT_EQ(monster->m_iElementZone[c.bone][0], c.element0) << c.what;
    EXPECT_EQ(monster->m_iAttackRadius[c.bone], c.attack) << c.what;
    EXPECT_EQ(monster->m_iDamageRadius[c.bone], c.damage) << c.what;
    EXPECT_EQ(monster->m_iBoneBreaksLeft[c.bone], c.breaks) << c.what;
    EXPECT_EQ(monster->m_iBoneBreakValue[c.bone], c.breakValue) << c.what;
    EXPECT_EQ(monster->m_iBoneIndex[c.bone], c.bone) << c.what;
    // Even the bones that match no record have a sphere, so the spheres follow the figure's bones
    // and not the part records.
    ASSERT_NE(monster->sphere(c.bone), nullptr) << c.what;
  }
  EXPECT_EQ(monster->m_iHeadBone, kHeadBone);
  EXPECT_EQ(monster->m_iHeadBone2, kJawBone);
  EXPECT_EQ(monster->m_iHeadPartCode, 1);
  // The figure's 30 bones have spheres, none past them.
  EXPECT_EQ(monster->getBoneCount(), kFixtureBoneCount);
  EXPECT_EQ(monster->sphere(kFixtureBoneCount), nullptr);
  // Records keep code, flinch action, breaks and break value.
  EXPECT_EQ(monster->m_iPartCode[1], 2);
  // Index 1 here is the record, not the part code: record 1 carries code 2 and flinch action 48.
  EXPECT_EQ(monster->m_iPartFlinchAction[1], 48);
  EXPECT_EQ(monster->m_iPartBreaksLeft[1], 2);
  EXPECT_EQ(monster->m_iPartBreakValue[2], 13);
  // Bones 1 to 22 have a part: the zone sums over 22 bones (4 head bones at
  // 20 + e, 4 body at 10 + e, 4 tail at 15 + e, 8 legs at 5 + e, 2 horn at
  // e) are 220, 242, 264, 286 and 308.
  for (int e = 0; e < Monster::kElementZones; ++e) {
    // Each sum is divided by the 22 bones that have a part: 220 / 22 = 10 and 308 / 22 = 14.
    // Taking in the eight bones without one, at -1 each, would give 212 / 30 = 7 for zone 0.
    EXPECT_EQ(monster->m_iElementZoneAverage[e], 10 + e) << "zone " << e;
  }
}

TEST_F(MonsterSetup, ACodeOf33Or65TakesRecordZeroWhateverItsCode) {
  // Record 0 now carries code 16, which matches neither head bone. They can reach its values only
  // by its position, and the head's part code then becomes 16 as well.
  status.part(0, 16, 61, 71, 51, 30, 300, 46, 300, 1, 11, 40, 30);
  writeTables();
  makeMonster();
  EXPECT_EQ(monster->m_iBonePartCode[kHeadBone], 16);
  EXPECT_EQ(monster->m_iCutZone[kJawBone], 61);
  EXPECT_EQ(monster->m_iHeadPartCode, 16);
  // Bones 7 and 8 have code 1, which no record carries now.
  EXPECT_EQ(monster->m_iBonePartCode[7], -1);
}

// ---- The opening ----

TEST_F(MonsterSetup, TheOpeningScriptStartsAndRunsOneFrameOutsideCoopWithOneDraw) {
  makeMonster();
  EXPECT_EQ(monster->getCurrentScriptID(), 36);
  // Initialize runs frame 0 itself outside co-op, so the script already stands at frame 1. The row
  // that sets the flag acts on frame 1, so the flag is still 0 here and changes only with the next
  // frame.
  EXPECT_EQ(monster->getCurrentFrame(), 1) << "frame 0 ran at once";
  // At speed 199 the row at frame 0 acts at frame ((0 + 1) x 199 - 1) / 100 = 1.
  EXPECT_EQ(monster->m_bSlot30Flag, 0);
  EXPECT_EQ(monster->speed(), 199);
  EXPECT_EQ(monster->m_iNextAction, 36) << "the monster's own action id";
  EXPECT_EQ(monster->m_iStunDecayTimer, 525);
  EXPECT_FLOAT_EQ(monster->m_fBodyCenterOffset, 4.0f);
  EXPECT_FLOAT_EQ(monster->m_fBodyRadius, 14.0f);
  EXPECT_EQ(monster->m_iDefenceDivisor, 100);
  EXPECT_EQ(monster->m_bPushOut, 1);
  // The number of random draws is part of the behaviour: one draw more or fewer would shift every
  // later random choice of the fight.
  EXPECT_EQ(drawsSoFar(), 1) << "setScript(36) drew its one number";
  frame();
  EXPECT_EQ(monster->m_bSlot30Flag, 1) << "its command 12 set the fight's flag on frame 1";
}

TEST_F(MonsterSetup, InCoopTheOpeningWaitsForTheFirstFrame) {
  // The monster is built by hand so that the co-op flag is set before initialize decides whether
  // to run the opening's first frame.
  monster = new FixtureMonster();
  monster->m_bCoop = 1;
  monster->setGraphics(graphics);
  monster->m_random = &random;
  monster->setEffectManager(effects);
  for (int i = 0; i < 4; ++i) monster->setPlayer(hunters[i], i);
  monster->initialize();
  EXPECT_EQ(monster->getCurrentScriptID(), 36);
  // The same script is chosen as outside co-op, but it still stands at frame 0 and none of its
  // rows has acted.
  EXPECT_EQ(monster->getCurrentFrame(), 0);
  EXPECT_EQ(monster->m_bSlot30Flag, 0);
}

TEST_F(MonsterSetup, ATrainingLessonStartsTheDummyAndShowsOnlyMeshPartZero) {
  // The flag must be set before the monster is made, because initialize chooses the first script
  // by it.
  hunters[0]->m_bTrainingLesson = 1;
  makeMonster();
  EXPECT_EQ(monster->getCurrentScriptID(), 63);
  EXPECT_EQ(monster->getCurrentFrame(), 0) << "no frame runs at once";
  // No script frame has run, so the flag that the opening's command would set was set directly by
  // the set-up.
  EXPECT_EQ(monster->m_bSlot30Flag, 1);
  EXPECT_FALSE(monster->getIndexBufferDrawFlagFromID(0, Figure::kDrawFlagHide));
  for (int part : {1, 2, 3}) {
    EXPECT_TRUE(monster->getIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide)) << part;
  }
}

TEST_F(MonsterSetup, TheSharedHitFiguresTakeTheBloodTintAndAnEmptySlotIsLeftAlone) {
  makeMonster();
  // These figures belong to the graphics and not to the monster, so the tint is read back from the
  // library's own state of each figure's first appearance.
  for (int slot : {62, 63, 30, 33}) {
    MCFigure* figure = graphics->getFigure(slot);
    ASSERT_NE(figure, nullptr) << slot;
    mceTestAppearanceState state = {};
    ASSERT_EQ(mceTest_appearanceState(figure->getAppearance(0)->getHandle(), &state), MCE_OK)
        << slot;
    // Red in the low byte: 128, 40, 40 with the part's own alpha.
    EXPECT_EQ(state.color[0] & 0x00FFFFFFu, 128u | 40u << 8 | 40u << 16) << slot;
  }
  // The set-up came through with this slot empty, so the tinting has to check for a null figure
  // before it reaches for an appearance.
  EXPECT_EQ(graphics->getFigure(34), nullptr) << "figure 34 was never loaded";
  EXPECT_FALSE(monster->isFigureFlagEnable(4));
}

TEST_F(MonsterSetup, TheGroundMarkerStandsAtTheFeetScaledByTheMoveFactorOver300) {
  // The percent serves twice: divided by 100 as a float it is the scale 6.5, and as it stands it
  // is the move factor 650.
  status.at(0, monster_tables::kScalePercent) = 650;
  writeTables();
  makeMonster();
  EXPECT_FLOAT_EQ(monster->m_fScale, 6.5f);
  EXPECT_EQ(monster->getDefaultMoveFactor(), 650);
  ASSERT_NE(monster->m_groundMarker, nullptr);
  EXPECT_TRUE(monster->m_groundMarker->isVisible());
  // The division is between integers: 650 / 300 gives 2, where a float division would give about
  // 2.17 and fail here.
  EXPECT_FLOAT_EQ(monster->m_groundMarker->getScale()->x, 2.0f) << "650 / 300";
  EXPECT_FLOAT_EQ(monster->m_groundMarker->getPositionY(), 0.15f);
  EXPECT_EQ(monster->m_groundMarker->m_iFigureNumber, 58);
}

// ---- The register refresh ----

TEST_F(MonsterSetup, TheRefreshFillsTheMonstersRegisters) {
  makeMonster();
  // The height of 4 differs from the target's 0 on purpose. With the heights counted, the distance
  // would be about 30.27 and not the 30 that register 14 must hold.
  monster->setPosition(10.0f, 4.0f, 20.0f);
  monster->scriptRotation().y = 30.0f;
  monster->m_iStunTimer = 7;
  monster->m_iPoisonTimer = 9;
  monster->m_iRageTimer = 11;
  monster->m_iAppliedDamage = 250;
  monster->m_iPoisonDamage = 50;
  // The refresh has to count the lost divisions at their full size and then take off the applied
  // and the poison damage, 250 + 50, which belong to the current division.
  monster->m_iDivisionsLeft = 5;  // two of seven lost
  Vector3D target = {{10.0f, 0.0f, 50.0f}};
  // The second argument goes straight to register 13. The third is an angle that is taken from the
  // monster's heading for register 31.
  monster->setData(&target, 12.5f, 10.0f);
  EXPECT_FLOAT_EQ(monster->reg(10).y, 4.0f);
  EXPECT_FLOAT_EQ(monster->reg(11).x, 30.0f);
  EXPECT_FLOAT_EQ(monster->reg(12).z, 50.0f);
  EXPECT_FLOAT_EQ(monster->reg(13).x, 12.5f);
  EXPECT_FLOAT_EQ(monster->reg(14).y, 30.0f) << "ground distance, both at the ground height";
  EXPECT_FLOAT_EQ(monster->reg(26).x, 7.0f);
  EXPECT_FLOAT_EQ(monster->reg(26).z, 9.0f);
  // r = 4000 + (5 - 7) x 500 - 300 = 2700.
  EXPECT_FLOAT_EQ(monster->reg(28).x, 2700.0f);
  EXPECT_FLOAT_EQ(monster->reg(28).y, 2700.0f);
  EXPECT_FLOAT_EQ(monster->reg(28).z, 100.0f);
  EXPECT_FLOAT_EQ(monster->reg(30).x, 11.0f);
  // The 360 is added before the remainder because C++ keeps the sign of a negative left side, so a
  // heading smaller than the angle would otherwise give a negative result.
  EXPECT_FLOAT_EQ(monster->reg(31).x, 20.0f) << "int(30 - 10 + 360) % 360";
  EXPECT_FLOAT_EQ(monster->reg(37).y, 1.0f) << "the ground height";
  // Straight ahead along z: heading 0 to the target, 180 back from it.
  EXPECT_FLOAT_EQ(monster->reg(15).x, 0.0f);
  EXPECT_FLOAT_EQ(monster->reg(34).x, 180.0f);
  // Register 38 holds the turn towards the target as a signed angle: 330 to one side is stored as
  // 30 to the other, which is the shorter way round.
  EXPECT_FLOAT_EQ(monster->reg(38).x, -30.0f) << "int(0 - 30 + 360) % 360 = 330, less 360";
  for (int n = 16; n <= 25; ++n) EXPECT_FLOAT_EQ(monster->reg(n).x, 0.0f) << n;
}

TEST_F(MonsterSetup, LifeQueriesAreZeroForNoLife) {
  makeMonster();
  monster->m_iAppliedDamage = 125;
  // The gauge shows the current division only: (500 - 125) / 500 is 75 percent. The other query
  // takes the whole life, so the same damage leaves 96.875 percent there.
  EXPECT_FLOAT_EQ(monster->getPerHpGauge(), 75.0f);
  EXPECT_FLOAT_EQ(monster->getPerHp(), (4000.0f - 125.0f) / 4000.0f * 100.0f);
  // The life is the divisor of getPerHp, so 0 has to be caught before the division. A negative
  // life is answered with 0 too.
  monster->m_iHp = 0;
  EXPECT_FLOAT_EQ(monster->getPerHp(), 0.0f);
  monster->m_iHp = -10;
  EXPECT_FLOAT_EQ(monster->getPerHp(), 0.0f);
  // 900 is more than a division of 500 and would give -80 percent, so the gauge stops at 0.
  monster->m_iAppliedDamage = 900;
  EXPECT_FLOAT_EQ(monster->getPerHpGauge(), 0.0f) << "at least 0";
}

// ---- Lists ----

TEST_F(MonsterSetup, SoundListsFillTheSlotsAndCuesFrom54InListOrder) {
  makeMonster();
  // The rows come from three lists, the global one, the monster's and the kind's, in that order.
  // Slot and cue rise together, so slot k has cue 54 + k.
  const int ids[5] = {100, 101, 200, 300, 301};
  const char* names[5] = {"se_global_a", "se_global_b", "se_monster", "se_kind_a", "se_kind_b"};
  std::vector<std::string> reads;
  for (int k = 0; k < 5; ++k) {
    ASSERT_NE(monster->getSoundSlot(k), nullptr);
    EXPECT_EQ(monster->getSoundSlot(k)->id, ids[k]) << k;
    EXPECT_EQ(monster->getSoundSlot(k)->cue, 54 + k) << k;
    reads.push_back("read " + std::to_string(54 + k) + " " + names[k]);
  }
  EXPECT_EQ(monster->getSoundSlot(5)->id, -1);
  // The whole log is compared, so an extra read or a different order fails as well as a wrong
  // name.
  EXPECT_EQ(sound.lines, reads);
}

TEST_F(MonsterSetup, SoundRowsPastTheLastCueAreNotRegistered) {
  std::vector<std::pair<int, std::string>> many;
  // The id is 1000 plus the row and the name carries the row, so the checks below can tell exactly
  // which row was the last to get in.
  for (int row = 0; row < 120; ++row) many.push_back({1000 + row, "se_" + std::to_string(row)});
  writeTable(kKindSoundFile, soundList(many));
  makeMonster();
  // Three rows of the other lists, then 93 of these reach cue 149.
  EXPECT_EQ(monster->getSoundSlot(95)->id, 1092);
  // Cues 54 to 149 make 96 slots, 0 to 95. Slot 95 holds the kind's row 95 - 3 = 92, hence id
  // 1092. The 27 rows after it get neither a slot nor a read.
  EXPECT_EQ(monster->getSoundSlot(95)->cue, 149);
  EXPECT_EQ(monster->getSoundSlot(96)->id, -1);
  EXPECT_EQ(sound.lines.size(), 96u);
  EXPECT_EQ(sound.lines.back(), "read 149 se_92");
}

TEST_F(MonsterSetup, EffectListsGiveOutSlotsAndShareTablesAlreadyLoaded) {
  makeMonster();
  // Each row takes a new figure number from 94 up, even when the model is the same. Action tables
  // and textures are looked up by name first, so a new number, from 74 and from 81, is taken only
  // for a name not seen yet.
  struct Case {
    int slot, id, figure, action, texture, blend, speed;
    float scale;
    const char* what;
  } cases[] = {
      {0, 574, 94, 74, 26, MCFigure::eBlendModeNotSet, 100, 0.06f,
       "new figure and table; the texture the hunt loaded in slot 26 is shared; blend 0"},
      {1, 200, 95, -1, 26, MCFigure::eBlendModeAlpha, 80, 0.5f, "NULL: no table"},
      {2, 900, 96, 74, 26, MCFigure::eBlendModeAdd, 50, 2.0f, "the kind's list shares both"},
      {3, 901, 97, 75, 81, MCFigure::eBlendModeMultiply, 100, 1.0f, "new names: the next slots"},
      {4, 902, 98, -1, 26, Script::kBlendUnset, 100, 1.0f, "blend code 9 leaves the default"},
  };
  for (const Case& c : cases) {
    // The checks go by slot, in the order of the lists: the global rows first, then those of the
    // kind.
    const Script::EffectSlot* slot = monster->getEffectSlot(c.slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->id, c.id) << c.what;
    EXPECT_EQ(slot->figure, c.figure) << c.what;
    EXPECT_EQ(slot->actionTable, c.action) << c.what;
    EXPECT_EQ(slot->texture, c.texture) << c.what;
    EXPECT_EQ(slot->blendMode, c.blend) << c.what;
    EXPECT_EQ(slot->speed, c.speed) << c.what;
    EXPECT_FLOAT_EQ(slot->baseScale, c.scale) << c.what;
  }
  EXPECT_EQ(monster->getEffectSlot(0)->scriptFile, String("ef_scr_574.dat"));
  EXPECT_EQ(monster->m_iEffectFigures, 5);
  // A name whose file is missing still uses up its number and is counted, so later names cannot
  // fall on a slot already given to it.
  EXPECT_EQ(monster->m_iEffectActionTables, 2) << "ef_break_a, then ef_other (missing)";
  EXPECT_EQ(monster->m_iEffectTextures, 1) << "only ef_new (missing) took a slot";
  EXPECT_EQ(monster->m_iEffectEntries, 5);
  EXPECT_NE(graphics->getFigure(94), nullptr);
  EXPECT_NE(graphics->getActionTable(74), nullptr);
  EXPECT_EQ(graphics->getTexture(81), nullptr) << "a missing file leaves its slot empty";
  // The kind's filtered row: texture filter 1 on every appearance of its figure.
  MCFigure* filtered = graphics->getFigure(96);
  // This figure is fetched through its number 96, the one given to slot 2 in the table above.
  ASSERT_NE(filtered, nullptr);
  mceTestAppearanceState state = {};
  ASSERT_EQ(mceTest_appearanceState(filtered->getAppearance(0)->getHandle(), &state), MCE_OK);
  EXPECT_EQ(state.textureFilter[0][MCE_FILTER_MINIFY], MCE_FILTER_LINEAR);
  EXPECT_EQ(state.textureFilter[0][MCE_FILTER_MAGNIFY], MCE_FILTER_LINEAR);
  // The other rows' figures keep nearest sampling.
  ASSERT_EQ(mceTest_appearanceState(graphics->getFigure(97)->getAppearance(0)->getHandle(), &state),
            MCE_OK);
  EXPECT_EQ(state.textureFilter[0][MCE_FILTER_MINIFY], MCE_FILTER_NEAREST);
}

TEST_F(MonsterSetup, EffectRowsPastTheTwoHundredSlotsAreNotRegistered) {
  std::vector<EffectRow> rows;
  // All 205 rows use the same names and differ only in their ids, so the ids alone show where the
  // registration stopped.
  for (int row = 0; row < 205; ++row)
    rows.push_back({5000 + row, "ef_kind", "NULL", "ef_tex", "x", 0, 100, 100, 0});
  writeTable(kKindEffectFile, effectList(rows));
  makeMonster();
  EXPECT_EQ(monster->m_iEffectEntries, 200);
  // Slot 199 is the last one, and 199 - 2 = 197 is the kind's row it holds. The seven rows after
  // it are dropped, and asking for slot 200 gives null.
  EXPECT_EQ(monster->getEffectSlot(199)->id, 5197) << "two global rows, then 198 of the kind's";
  EXPECT_EQ(monster->getEffectSlot(200), nullptr);
}

}  // namespace
}  // namespace monstertest
