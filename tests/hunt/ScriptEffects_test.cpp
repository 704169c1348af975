// Effects spawned by frame scripts through the real pool: addEffect from a
// filled slot (the slot's values, the copies of both slot lists, the
// attachment of command 27, the in-view placement of effect 574), the
// bones commands 26 and 17 name, and command 37's camera flash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "engine/graphics/MCFigure.h"
#include "tests/hunt/EffectTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using effecttest::EffectTest;
using testsupport::expectVector;

// Fixture that gives the monster a filled effect list, so each test can spawn through a real pool,
// either by calling addEffect directly or by running command rows from a table written on the
// spot. SetUp prepares the pool first, then the slots, the sound slot and the effect's own script
// table. runMonster then writes, loads, starts and steps the monster's script. Tests read the
// outcome back from the pool and from the monster's refused lookup count.
class ScriptEffects : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    pool.initialize();
    pool.motion();  // an empty pool
    // The monster's list: slot 3 spawns entry 77, slot 5 entry 574.
    Script::EffectSlot* slot = monster.getEffectSlot(3);
    // These values are chosen to be recognisable, because the first test looks for them again on
    // the spawned effect: 80 as speed, 0.5 as base scale, blend mode 1 as eBlendModeAdd.
    slot->id = 77;
    slot->figure = kFigure;
    slot->actionTable = kAction;
    slot->texture = kTexture;
    slot->scriptFile = "ef_fire.dat";
    slot->blendMode = 1;
    slot->values[0] = 9;
    slot->speed = 80;
    slot->loop = 1;
    slot->baseScale = 0.5f;
    Script::EffectSlot* inView = monster.getEffectSlot(5);
    *inView = *slot;
    // The id has to be set after the whole-slot copy, which would otherwise overwrite it with 77.
    // Slots 3 and 5 therefore differ in id alone.
    inView->id = 574;
    monster.getSoundSlot(2)->id = 12;
    monster.getSoundSlot(2)->cue = 60;
    // Row 37 is the script the spawned effect starts. Its column 4, counted from 0, is 1, which
    // makes the effect a billboard.
    writeTable("skarnh/script/effect/ef_fire.dat", "columns s4 s4 s4 s4 s4 s4\n37 20 0 0 1 0\n");
    // A turn that isn't zero, so the effect's script rotation of (0, 45, 0) can only match if it
    // was taken over from the spawner.
    monster.setRotate(0, 45, 0);
  }

  // The monster's own script of the rows, run for one frame.
  void runMonster(const std::string& rows, int count) {
    // The header row carries script id 60, the id passed to setScript below, and the number of
    // command rows that follow, so count must agree with rows.
    writeTable("skarnh/script/monster.dat",
               "columns s4 s4 s4 s4 s4 s4\n60 9 " + std::to_string(count) + " 0 0 0\n" + rows);
    monster.getResourceData("skarnh/script/monster.dat");
    // A failed ASSERT here leaves only this helper; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(monster.setScript(60, true));
    monster.setFigureA(&monster);
    monster.setFigureB(hunter);
    monster.script();
  }
};

TEST_F(ScriptEffects, AddEffectSetsUpTheEffectOfTheSlot) {
  Vector3D at = {1, 2, 3};
  Effect* effect = monster.addEffect(77, &at, 123.0f, 5, &monster, hunter);
  // The pool was empty, so the first effect takes entry 0; the one spawned from it further down
  // takes entry 1.
  ASSERT_EQ(effect, pool.getEffect(0));
  expectVector(*effect->getPosition(), 1, 2, 3);
  EXPECT_EQ(effect->getModel(), graphics->getFigure(kFigure));
  EXPECT_EQ(effect->getActionTable(), graphics->getActionTable(kAction));
  EXPECT_TRUE(effect->m_bScriptLoaded);
  EXPECT_EQ(effect->getCurrentScriptID(), 37) << "its script table, started";
  EXPECT_TRUE(effect->m_bBillBoard) << "the header's column 4";
  EXPECT_EQ(effect->getBlendMode(), MCFigure::eBlendModeAdd);
  EXPECT_TRUE(effect->isFigureFlagEnable(4));
  EXPECT_EQ(effect->m_iTargetBone, 5);
  EXPECT_EQ(effect->m_random, &random);
  EXPECT_EQ(effect->getFigureA(), &monster);
  EXPECT_EQ(effect->getFigureB(), hunter);
  EXPECT_EQ(effect->getSpeed(), 80);
  EXPECT_TRUE(effect->m_bLoop);
  EXPECT_EQ(effect->getBaseScale(), 0.5f);
  EXPECT_EQ(effect->m_effectManager, &pool);
  EXPECT_EQ(effect->m_soundManager, &cues);
  expectVector(*effect->getScriptRotation(), 0, 45, 0);
  EXPECT_EQ(effect->getPlayer(), hunter);
  EXPECT_EQ(effect->getMonster(), &monster);
  EXPECT_FALSE(effect->m_bAttached);
  // Both lists copied, so the effect spawns effects in turn.
  EXPECT_EQ(effect->getEffectSlot(3)->id, 77);
  EXPECT_EQ(effect->getEffectSlot(3)->values[0], 9);
  EXPECT_EQ(effect->getEffectSlot(5)->id, 574);
  EXPECT_EQ(effect->getSoundSlot(2)->cue, 60);
  // Every lookup up to here succeeded. Refusals are counted rather than thrown, so this count is
  // what would reveal a silent one.
  EXPECT_EQ(monster.getRefusedLookupCount(), 0);
  Effect* grandchild = effect->addEffect(77, &at, 0.0f, -1, effect, hunter);
  EXPECT_EQ(grandchild, pool.getEffect(1));
}

TEST_F(ScriptEffects, AnUnknownIdOrAFullPoolGivesNone) {
  Vector3D at = {0, 0, 0};
  EXPECT_EQ(monster.addEffect(78, &at, 0.0f, -1, &monster, hunter), nullptr);
  // Uses up the pool: createEffect returns null once no entry is free, which ends the loop.
  while (pool.createEffect(&at, -1, -1, -1) != nullptr) {
  }
  EXPECT_EQ(monster.addEffect(77, &at, 0.0f, -1, &monster, hunter), nullptr);
  // One refusal for the unknown id 78 and one for the full pool, although id 77 itself is known.
  EXPECT_EQ(monster.getRefusedLookupCount(), 2);
}

TEST_F(ScriptEffects, Command27AttachesTheEffectToTheSpawnersBone) {
  monster.setBoneSphere(2, new Sphere(1.0f));
  *monster.getBoneSphere(2)->m_center = Vector3D{4, 5, 6};
  // The row names command 27, effect id 77 and bone 2, whose sphere centre becomes the effect's
  // position.
  runMonster("0 0 27 77 2 0\n", 1);
  Effect* effect = pool.getEffect(0);
  ASSERT_TRUE(effect->isVisible());
  expectVector(*effect->getPosition(), 4, 5, 6);
  EXPECT_TRUE(effect->m_bAttached);
  EXPECT_EQ(effect->m_iAttachBone, 2);
  EXPECT_EQ(effect->getParentScript(), &monster);
}

TEST_F(ScriptEffects, Commands26And17SpawnAtABoneSphereOrTheWorkingPosition) {
  monster.setBoneSphere(1, new Sphere(1.0f));
  *monster.getBoneSphere(1)->m_center = Vector3D{7, 8, 9};
  // Away from the origin on purpose: the last row's effect is expected at (0, 0, 0), which shows
  // that bone -1 does not read the monster's current position.
  monster.setPosition(-3, 0, -4);
  runMonster(
      "0 0 26 77 1 0\n"    // at bone 1's sphere
      "0 0 26 77 2 0\n"    // bone 2 has no sphere: nothing
      "0 0 26 77 45 0\n"   // no bone 45: nothing
      "0 0 17 77 -1 0\n",  // the working position (command 17 is 26)
      4);
  // Four rows leave two effects, in row order: the first from bone 1, the second from the working
  // position.
  const std::vector<Effect*> live = liveEffects();
  ASSERT_EQ(live.size(), 2u);
  expectVector(*live[0]->getPosition(), 7, 8, 9);
  expectVector(*live[1]->getPosition(), 0, 0, 0);  // the working position before setData
  EXPECT_FALSE(live[0]->m_bAttached) << "only command 27 attaches";
}

TEST_F(ScriptEffects, Effect574StandsInViewOnItsBonesSphere) {
  // The camera looks from (0, 30, 100) to (0, 10, 0): heading 180. The
  // sphere's centre (5, 6, 7) moves by its radius 2 along it.
  monster.setBoneSphere(4, new Sphere(2.0f));
  *monster.getBoneSphere(4)->m_center = Vector3D{5, 6, 7};
  Vector3D at = {5, 6, 7};
  // At heading 180 the step along the view runs towards negative z, so z goes from 7 to 7 - 2 = 5
  // while x and y stay. The check has a tolerance because the result is not exact in floats.
  Effect* effect = monster.addEffect(574, &at, 0.0f, 4, &monster, hunter);
  ASSERT_NE(effect, nullptr);
  expectVector(*effect->getPosition(), 5, 6, 5, 1e-5f);
  // A bone without a sphere, or none at all, keeps the position given.
  Vector3D other = {1, 1, 1};
  // Bone 6 is given no sphere, -1 names no bone and 99 is far beyond the bones used here; all
  // three must fall back to the given position.
  expectVector(*monster.addEffect(574, &other, 0.0f, 6, &monster, hunter)->getPosition(), 1, 1, 1);
  expectVector(*monster.addEffect(574, &other, 0.0f, -1, &monster, hunter)->getPosition(), 1, 1, 1);
  expectVector(*monster.addEffect(574, &other, 0.0f, 99, &monster, hunter)->getPosition(), 1, 1, 1);
}

TEST_F(ScriptEffects, Command37MakesTheCameraFlashInFront) {
  // The flash uses figure 60, not the slot's figure, so its resources are loaded here. The 12
  // frames of the action matter for the animation speed checked below.
  loadFigure(60, "skarnh/ef/ef_flash", huntscene::effectModel(1, 0xFFFFFFFFu));
  loadAction(13, "skarnh/ef/ef_flash", huntscene::stillAction(12));
  loadTexture(26, "skarnh/ef/ef_common", gfxtest::abgr(255, 255, 255, 255));
  // Raised beforehand so that the check after the run proves it was cleared, not merely never set.
  monster.setTestFlag1(true);
  // The 4 in column 1 is the duration: the 12-frame action must fit into it, giving a speed of 12
  // / 4 = 3.
  runMonster("0 4 37 1 1 0\n", 1);
  EXPECT_EQ(monster.getScreenWordWindow(), 1);
  EXPECT_FALSE(monster.isTestFlag1());
  EXPECT_EQ(monster.getAttackWindow(), 399) << "400, less the frame's step";
  const std::vector<Effect*> live = liveEffects();
  ASSERT_EQ(live.size(), 1u);
  Effect* flash = live[0];
  EXPECT_EQ(flash->getModel(), graphics->getFigure(60));
  // With the eye at (0, 30, 100) looking towards negative z, 10 in front gives z = 90; y ends 2
  // below the eye.
  expectVector(*flash->getPosition(), 3, 28, 90, 1e-4f);  // 10 before the eye, 3 to the left
  EXPECT_TRUE(flash->m_bCameraFlash);
  EXPECT_EQ(flash->m_iFlashPosition, 1);
  EXPECT_EQ(flash->m_iFlashSide, 1);
  EXPECT_EQ(flash->getAnimationSpeed(), 3.0f) << "12 frames over 4";
  EXPECT_TRUE(flash->m_bBillBoard);
  // Unlike an effect from a slot, which got the additive mode, the flash has no blend mode set.
  EXPECT_EQ(flash->getBlendMode(), MCFigure::eBlendModeNotSet);
  EXPECT_TRUE(flash->isFront());
  EXPECT_TRUE(flash->isFigureFlagEnable(4));
  EXPECT_EQ(flash->m_iFlashColor[0], 255);
  EXPECT_EQ(flash->m_iFlashColor[1], 0);
}

TEST_F(ScriptEffects, Command37MakesNoFlashInExtraModeOrWithoutADuration) {
  // With the figure loaded, its absence can't be the reason that no flash appears.
  loadFigure(60, "skarnh/ef/ef_flash", huntscene::effectModel(1, 0xFFFFFFFFu));
  // Same command with a 0 in the duration column.
  runMonster("0 0 37 0 1 0\n", 1);
  EXPECT_TRUE(liveEffects().empty()) << "no duration";
  monster.setExtraMode(true);
  runMonster("0 4 37 0 1 0\n", 1);
  EXPECT_TRUE(liveEffects().empty()) << "extra mode";
  // Switched off again so that extra mode can't account for the missing flash in the last case.
  monster.setExtraMode(false);
  // A full pool: nothing, and counted.
  Vector3D at = {0, 0, 0};
  // Filling the pool has to come after the two emptiness checks, which it would make fail.
  while (pool.createEffect(&at, -1, -1, -1) != nullptr) {
  }
  // Compared as a difference, so refusals counted earlier in the test don't matter.
  const int refused = monster.getRefusedLookupCount();
  runMonster("0 4 37 0 1 0\n", 1);
  EXPECT_EQ(monster.getRefusedLookupCount(), refused + 1);
}

}  // namespace
