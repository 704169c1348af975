// The effect object: construction, what create resets and what it keeps,
// the script's header flags, the register refresh, and drawing (the lights,
// the billboard turn, the camera flash's place) as the stand-in records it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sphere.h"
#include "engine/graphics/TransformCreaterZXY.h"
#include "tests/hunt/EffectTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using effecttest::EffectTest;
using testsupport::expectVector;

// No fixture and no pool here: the values can only come from the constructor. Two of them differ
// from what create gives later, as the light colour is 0 here and -1 after create, and the flash
// side is 0 here and -1 after create.
TEST(EffectMade, ReleasedHiddenWithSevenSpheresAndTheZxyOrder) {
  Effect effect;
  EXPECT_TRUE(effect.isReleased());
  EXPECT_FALSE(effect.isVisible());
  for (int bone = 0; bone < 7; ++bone) {
    ASSERT_NE(effect.getBoneSphere(bone), nullptr) << bone;
    EXPECT_EQ(effect.getBoneSphere(bone)->m_fRadius, 0.0f);
  }
  // Seven is the first index past the last bone and gives null instead of a sphere, so a loop over
  // the bones can stop there.
  EXPECT_EQ(effect.getBoneSphere(7), nullptr) << "bones 0 to 6 only";
  ASSERT_NE(effect.m_targetVec, nullptr);
  expectVector(*effect.m_targetVec, 0, 0, 0);
  EXPECT_NE(effect.getPositionTransformer(), nullptr);
  EXPECT_NE(dynamic_cast<TransformCreaterZXY*>(effect.getTransformCreater()), nullptr);
  EXPECT_EQ(effect.m_iLightColor, 0);
  EXPECT_EQ(effect.m_iFlashSide, 0) << "every other member zero";
}

// Every member is first set to something create would not give, then create runs on the same
// effect, and two lists follow: what it resets and what it keeps. A new member that belongs to one
// use of an effect needs a line in both the dirtying part and the checks, or a value left over
// from the slot's previous use goes unnoticed.
TEST_F(EffectTest, CreateResetsItsListAndKeepsTheRest) {
  Effect* effect = plain({0, 0, 0});
  // A previous use leaves everything set.
  effect->m_bBillBoard = effect->m_bForward = effect->m_bJump = effect->m_bLand = 1;
  effect->m_bHitPlayer = effect->m_bHitMonster = effect->m_bAlphaDown = effect->m_bLoop = 1;
  effect->m_bRise = effect->m_bPointSprite = effect->m_bThrough = effect->m_bBurn = 1;
  effect->m_bRemoveOnLanding = effect->m_bScriptLoaded = effect->m_bAttached = 1;
  effect->m_bFivePartFlipbook = effect->m_bThirteenPartFlipbook = effect->m_bTrap = 1;
  effect->m_bBomb = effect->m_bFlash = effect->m_bFront = effect->m_bSibireWana = 1;
  effect->m_bTaruBakudan = effect->m_bDummySibireWana = effect->m_bFlashNoDamage = 1;
  effect->m_bEndedByHit = effect->m_bTrapTested = effect->m_bBombTested = 1;
  effect->m_bCameraFlash = effect->m_bDoutekiPolygon = 1;
  for (int i = 0; i < 5; ++i) {
    effect->magnification(i, 0.5f);
    effect->setStartMagnification(i, 3);
    effect->setEndMagnification(i, 4);
  }
  effect->setElement2(Weapon::ELEMENT2_ICE);
  effect->m_iActionTime = 9;
  effect->m_iPartCount = 3;
  effect->setStartTime(4);
  effect->setDeleteTime(5);
  effect->setPower(6);
  effect->setPower2(7.0f);
  effect->setElementPower(8);
  effect->setCriticalRate(0.5f);
  effect->setAlphaDownStartTime(9);
  effect->m_iTrapSprung = 1;
  effect->m_iHitSphere = 3;
  effect->m_iFlashPosition = 2;
  effect->m_iFlipSteps = effect->m_iFlipWait = effect->m_iFlipFrames = effect->m_iFlipPart = 5;
  effect->setLightColor(0x11223300);
  effect->setNextAnimation(2);
  effect->m_iAttachBone = 4;
  effect->setAlphaDownSpeed(0.3f);
  effect->forward(1.5f, 30.0f);
  effect->rise(0.25f);
  effect->m_iRiseDelay = 6;
  effect->jump(2.0f, 0.5f, true, true);
  effect->usePointSprite(7, 8, 9);
  effect->setBomb(11);
  effect->setAreaTime(1, 2, 3);
  effect->setAttackFlashColor(10, 20, 30);
  effect->m_iTargetBone = 2;
  effect->m_iDummyWanaId = 3;
  // Both bits go in with one call, while the checks after create ask for 4 and 2 one at a time, so
  // a reset that clears just one of them fails.
  effect->setFigureFlag(4 | 2, true);
  effect->setRotate(10, 20, 30);
  effect->setScale(4.0f);
  effect->setBaseScale(2.0f);
  effect->setParentScript(&monster);
  effect->setEnable(false);
  effect->setTestFlag1(true);
  effect->setScreenWordWindow(-1);
  effect->setAlpha(0.2f);
  *effect->getTurnTarget() = Vector3D{1, 2, 3};
  effect->setVisible(false);
  // Set on the monster and not on the effect: create takes this flag from the monster the pool
  // gave the effect, so the true expected below is not a leftover.
  monster.setExtraMode(true);

  Vector3D at = {5, 6, 7};
  // Called on the effect itself, not through the pool. The effect is hidden but not released, as
  // no pool motion has run since, so the pool would pass over slot 0 and hand out slot 1, which
  // carries none of the values set above.
  effect->create(&at, kFigure, kAction, kTexture);

  // Reset.
  EXPECT_TRUE(effect->isVisible());
  EXPECT_FALSE(effect->isReleased());
  expectVector(*effect->getPosition(), 5, 6, 7);
  EXPECT_TRUE(effect->m_bHaveAction);
  EXPECT_EQ(effect->getActionIndex(), 0);
  EXPECT_EQ(effect->getFrame(), 0.0f);
  EXPECT_EQ(effect->getAlpha(), 1.0f);
  EXPECT_EQ(effect->m_fLight0Intensity, 1.0f);
  EXPECT_EQ(effect->m_fLight1Intensity, 1.0f);
  EXPECT_EQ(effect->m_iFlashSide, -1);
  // The flags set to 1 above, without m_bBillBoard, which is kept and checked further down. The
  // loop sees copies, so a failure shows the value but not which flag it was.
  for (uint8_t flag : {effect->m_bForward,
                       effect->m_bJump,
                       effect->m_bLand,
                       effect->m_bHitPlayer,
                       effect->m_bHitMonster,
                       effect->m_bAlphaDown,
                       effect->m_bLoop,
                       effect->m_bRise,
                       effect->m_bPointSprite,
                       effect->m_bThrough,
                       effect->m_bBurn,
                       effect->m_bRemoveOnLanding,
                       effect->m_bScriptLoaded,
                       effect->m_bAttached,
                       effect->m_bFivePartFlipbook,
                       effect->m_bThirteenPartFlipbook,
                       effect->m_bTrap,
                       effect->m_bBomb,
                       effect->m_bFlash,
                       effect->m_bFront,
                       effect->m_bSibireWana,
                       effect->m_bTaruBakudan,
                       effect->m_bDummySibireWana,
                       effect->m_bFlashNoDamage,
                       effect->m_bEndedByHit,
                       effect->m_bTrapTested,
                       effect->m_bBombTested,
                       effect->m_bCameraFlash,
                       effect->m_bDoutekiPolygon}) {
    EXPECT_EQ(flag, 0);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(effect->m_bMagnification[i], 0);
    EXPECT_EQ(effect->m_fMagnificationRate[i], 0.0f);
    EXPECT_EQ(effect->m_iMagnificationDelay[i], 0);
    // The duration goes back to -1, unlike the rate and the delay beside it, which go back to 0.
    EXPECT_EQ(effect->m_iMagnificationDuration[i], -1);
  }
  EXPECT_EQ(effect->m_eElement, Weapon::ELEMENT2_NONE);
  EXPECT_EQ(effect->getActionTime(), 0);
  EXPECT_EQ(effect->m_iPartCount, 0);
  EXPECT_EQ(effect->m_iStartTime, 0);
  EXPECT_EQ(effect->m_iDeleteTime, 0);
  EXPECT_EQ(effect->m_iPower, 0);
  EXPECT_EQ(effect->m_fPower2, 0.0f);
  EXPECT_EQ(effect->m_iElementPower, 0);
  EXPECT_EQ(effect->m_fCriticalRate, 0.0f);
  EXPECT_EQ(effect->m_iAlphaDownStartTime, 0);
  EXPECT_EQ(effect->m_iTrapSprung, 0);
  EXPECT_EQ(effect->m_iHitSphere, 0);
  EXPECT_EQ(effect->m_iFlashPosition, 0);
  EXPECT_EQ(effect->m_iFlipSteps + effect->m_iFlipWait + effect->m_iFlipFrames, 0);
  EXPECT_EQ(effect->m_iFlipPart, 0);
  // -1 and not 0 is the colour of a freshly created effect; 0 is seen only before the first
  // create.
  EXPECT_EQ(effect->getLightColor(), -1);
  EXPECT_EQ(effect->m_iNextAnimation, -1);
  EXPECT_EQ(effect->m_iAttachBone, -1);
  EXPECT_EQ(effect->m_fAlphaDownSpeed, 0.01f);
  EXPECT_FALSE(effect->isFigureFlagEnable(4));
  EXPECT_FALSE(effect->isFigureFlagEnable(2));
  expectVector(*effect->getRotate(), 0, 0, 0);
  EXPECT_EQ(effect->getScale()->x, 1.0f);
  EXPECT_EQ(effect->getBaseScale(), 1.0f);
  EXPECT_EQ(effect->getParentScript(), nullptr);
  EXPECT_TRUE(effect->isEnable());
  EXPECT_FALSE(effect->isTestFlag1());
  EXPECT_EQ(effect->getScreenWordWindow(), 1);
  expectVector(*effect->getTurnTarget(), 0, 0, 0);
  EXPECT_TRUE(effect->isExtraMode()) << "the monster's extra-mode flag";
  // Kept from the previous use: a creator that switches a motion on sets
  // its values.
  EXPECT_TRUE(effect->m_bBillBoard);
  // The switches and their values part ways here: m_bForward is 0 by now, yet the speed 1.5 and
  // the heading 30 given to forward are still there. Switching the flag on by hand would therefore
  // run with the previous use's numbers.
  EXPECT_EQ(effect->m_fForwardSpeed, 1.5f);
  EXPECT_EQ(effect->m_fHeading, 30.0f);
  EXPECT_EQ(effect->m_fRiseSpeed, 0.25f);
  EXPECT_EQ(effect->m_iRiseDelay, 6);
  EXPECT_EQ(effect->m_fJumpSpeed, 2.0f);
  EXPECT_EQ(effect->m_fJumpGravity, 0.5f);
  EXPECT_EQ(effect->getPointSpriteUvNumber(), 7);
  EXPECT_EQ(effect->m_iPointSpriteFrames, 8);
  EXPECT_EQ(effect->m_iPointSpriteSteps, 9);
  EXPECT_EQ(effect->m_iBombFuse, 11);
  EXPECT_EQ(effect->m_iAreaTime[2], 3);
  EXPECT_EQ(effect->m_iFlashColor[1], 20);
  EXPECT_EQ(effect->m_iTargetBone, 2);
  EXPECT_EQ(effect->m_iDummyWanaId, 3);
}

// A slot number of -1 does not mean the same for each kind: without a figure slot the old model
// stays bound, without an action slot the old table is dropped. The first use binds both, so the
// second can show the difference.
TEST_F(EffectTest, CreateBindsOnlyTheSlotsGiven) {
  Effect* effect = plain({0, 0, 0}, kAction);
  EXPECT_EQ(effect->getModel(), graphics->getFigure(kFigure));
  EXPECT_EQ(effect->getActionTable(), graphics->getActionTable(kAction));
  EXPECT_EQ(effect->m_iActionTableNumber, kAction);
  effect->setVisible(false);
  // The motion pass is what releases the hidden effect. Without it the next createEffect would
  // give slot 1, which never had a model, and the checks on the old one would say nothing.
  pool.motion();
  Vector3D at = {0, 0, 0};
  Effect* again = pool.createEffect(&at, -1, -1, -1);
  ASSERT_EQ(again, effect) << "the lowest free slot";
  EXPECT_EQ(again->getModel(), graphics->getFigure(kFigure)) << "no figure slot: the old model";
  EXPECT_FALSE(again->m_bHaveAction);
  // Table and number are cleared together with m_bHaveAction, so the three agree about there being
  // no action.
  EXPECT_EQ(again->getActionTable(), nullptr);
  EXPECT_EQ(again->m_iActionTableNumber, -1);
}

// Each row is a header of six columns counted from 0: id, length, rows, 0, billboard, light. So
// "37 10 0 0 1 1" is script 37 with the billboard on and the monster's light, and "4 10 0 0 0 0"
// is script 4 with neither.
TEST_F(EffectTest, TheScriptHeaderGivesTheBillboardAndTheMonstersLight) {
  // The monster's intensity and light have to be in place before scripted, because its initialize
  // starts script 37 and reads the header at once. 0.4 also differs from the 1.0 create gives, so
  // finding it on the effect proves the copy.
  monster.m_fLight1Intensity = 0.4f;
  Light* monsterLight = Light::createInstance(Light::eLightTypeDirection);
  monsterLight->setColorRGBX(0x40506000);
  *monsterLight->m_direction = Vector3D{0, 0, 1};
  monster.m_light1 = monsterLight;
  Effect* effect = scripted("37 10 0 0 1 1\n4 10 0 0 0 0\n", {0, 0, 0}, &monster, hunter);
  EXPECT_EQ(effect->getCurrentScriptID(), 37);
  EXPECT_TRUE(effect->m_bBillBoard) << "column 4";
  EXPECT_EQ(effect->m_fLight1Intensity, 0.4f) << "column 5 is 1: the monster's";
  EXPECT_FALSE(effect->isFigureFlagEnable(4));
  // The effect keeps its own light object: colour and direction are copied into it from the
  // monster's. That object is the one the pool gives to its effects, so the new values are seen
  // through the others as well.
  EXPECT_EQ(directional->getColorRGBX(), monsterLight->getColorRGBX());
  expectVector(*directional->m_direction, 0, 0, 1);
  // Script 4's header: no billboard, its own light.
  effect->setFigureFlag(4, true);
  effect->m_fLight1Intensity = 1.0f;
  // Flag 4 and the intensity were just put back by hand, so this shows that a header with light 0
  // leaves both as they are. The billboard is different: a 0 in its column switches it off.
  effect->setScript(4, true);
  EXPECT_FALSE(effect->m_bBillBoard);
  EXPECT_EQ(effect->m_fLight1Intensity, 1.0f);
  EXPECT_TRUE(effect->isFigureFlagEnable(4));
  // An id no header carries changes nothing.
  effect->m_bBillBoard = 1;
  // The billboard was set by hand against script 4's 0, so neither a cleared flag nor script 4
  // applied a second time could pass unseen. The current id stays 4 as well.
  effect->setScript(9, true);
  EXPECT_TRUE(effect->m_bBillBoard);
  EXPECT_EQ(effect->getCurrentScriptID(), 4);
  // The light belongs to this test and the monster only borrows it. The monster outlives the test
  // body as a part of the fixture, so its pointer is cleared before the light is deleted.
  monster.m_light1 = nullptr;
  delete monsterLight;
}

TEST_F(EffectTest, InitializeTakesTheOwnersHeadingAndStartsScript37) {
  // Turned before the effect is made: initialize reads the owner's heading once, and scripted
  // calls it after setting figure A.
  monster.setRotateY(135.0f);
  Effect* effect = scripted("37 10 0 0 0 0\n", {0, 0, 0}, &monster, hunter);
  expectVector(*effect->getScriptRotation(), 0, 135, 0);
  EXPECT_EQ(effect->getCurrentScriptID(), 37);
  EXPECT_TRUE(effect->m_bScriptLoaded);
}

TEST_F(EffectTest, SetDataWritesRegisters10To12And37And41Only) {
  Effect* effect = scripted("37 10 0 0 0 0\n", {3, 4, 5}, &monster, hunter);
  // The filler is not zero on purpose, as setData writes zeros to register 41; with a zero filler
  // that write could not be told from none at all.
  for (int n = 0; n < 48; ++n) *effect->getRegister(n) = Vector3D{-7, -7, -7};
  effect->getScriptRotation()->y = 20.0f;
  // scripted left the ground at the effect's own height, 4. Moving it to 1.5 shows that register
  // 37 holds the ground below the effect, (3, 1.5, 5), while register 10 holds the effect's place,
  // (3, 4, 5).
  effect->setGroundHeight(1.5f);
  Vector3D target = {9, 8, 7};
  effect->setData(&target, 123.0f, 45.0f);
  expectVector(*effect->getWorkPosition(), 3, 4, 5);
  expectVector(*effect->getRegister(10), 3, 4, 5);
  // The heading goes into the x of register 11, although it is the y of the script rotation.
  EXPECT_EQ(effect->getRegister(11)->x, 20.0f);
  expectVector(*effect->getRegister(12), 9, 8, 7);
  expectVector(*effect->getRegister(37), 3, 1.5f, 5);
  expectVector(*effect->getRegister(41), 0, 0, 0);
  // A sample of twelve from the 43 registers setData should leave alone, with the neighbours 13
  // and 38 and both ends, 0 and 47.
  for (int n : {0, 13, 14, 15, 16, 20, 25, 27, 29, 32, 38, 47}) {
    expectVector(*effect->getRegister(n), -7, -7, -7);
  }
}

// ---- Drawing ----

class EffectDraw : public EffectTest {
 protected:
  // The one figure draw of a call.
  const mceTestFigureDraw* drawOnce(Effect* effect, Camera* through) {
    // The record grows with every draw, so it is emptied first and holds this call alone.
    mceTest_resetRecord();
    effect->draw(through);
    const auto draws = records(MCE_REC_DRAW_FIGURE);
    // Null stands for no draw and for more than one, so a test expecting null does not tell the
    // two apart.
    if (draws.size() != 1) return nullptr;
    return &draws[0]->figure;
  }
  static Vector3D translation(const mceTestFigureDraw* draw) {
    // Elements 12 to 14 of the matrix are its translation, the place where the figure was drawn.
    return Vector3D{draw->transform.m[12], draw->transform.m[13], draw->transform.m[14]};
  }
};

// Each condition is tested while the other one allows the draw, and the last check shows that
// nothing else was holding it back.
TEST_F(EffectDraw, NothingWhileHiddenOrDelayed) {
  Effect* effect = plain({0, 0, 0});
  effect->setStartTime(1);
  EXPECT_EQ(drawOnce(effect, &camera), nullptr);
  effect->setStartTime(0);
  effect->setVisible(false);
  EXPECT_EQ(drawOnce(effect, &camera), nullptr);
  effect->setVisible(true);
  EXPECT_NE(drawOnce(effect, &camera), nullptr);
}

TEST_F(EffectDraw, BothLightsTakeTheEffectsColourAndIntensities) {
  Effect* effect = plain({0, 0, 0});
  effect->m_fLight0Intensity = 0.25f;
  effect->m_fLight1Intensity = 0.75f;
  // The lowest byte goes in as 00 and reaches the light as FF: 0x80402000 becomes 0x804020FF. The
  // cast is needed because the value does not fit a positive int.
  effect->setLightColor(static_cast<int>(0x80402000u));
  const mceTestFigureDraw* draw = drawOnce(effect, &camera);
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(ambient->getIndensity(), 0.25f);
  EXPECT_EQ(directional->getIndensity(), 0.75f);
  EXPECT_EQ(ambient->getColorRGBX(), static_cast<int>(0x804020FFu));
  EXPECT_EQ(draw->lights[0].intensity, 0.25f);
  EXPECT_EQ(draw->lights[1].intensity, 0.75f);
}

// The y turn is the heading towards the eye: 0 for +z, 90 for +x, 180 for -z. The x turn is a flip
// and not a pitch: 0 with the eye 20 above the look-at point or level with it, 180 with the eye
// below. Below is measured against the look-at point, as the eye at height 5 is still above the
// effect at 0.
TEST_F(EffectDraw, ABillboardTurnsToTheEye) {
  struct BillboardCase {
    const char* what;
    Vector3D eye, look;
    float y, x;
  };
  const BillboardCase cases[] = {
      {"eye before it and above", {0, 30, 100}, {0, 10, 0}, 0, 0},
      {"eye to the +x and below", {100, 5, 0}, {0, 10, 0}, 90, 180},
      {"eye level", {0, 10, -50}, {0, 10, 0}, 180, 0},
  };
  Effect* effect = plain({0, 0, 0});
  effect->setBillBoard(true);
  for (const BillboardCase& c : cases) {
    SCOPED_TRACE(c.what);
    *camera.m_eye = c.eye;
    *camera.m_lookAt = c.look;
    // The turn is written to the effect and stays after the draw, unlike the place of a camera
    // flash, so it can be read back here.
    effect->draw(&camera);
    EXPECT_EQ(effect->getRotateY(), c.y);
    EXPECT_EQ(effect->getRotateX(), c.x);
  }
}

TEST_F(EffectDraw, ACameraFlashStandsTenUnitsBeforeTheEyeForTheDrawOnly) {
  // The eye at (0, 30, 100) looks at (0, 10, 0): heading 180, 100 on the
  // ground, so 10 along it the line of sight is at 30 - 20 x 10 / 100 = 28.
  struct FlashCase {
    int placement;
    Vector3D at;
  };
  // Placement 7 replaces only the eye's place on the ground: 10 along heading 180 from the origin
  // is z -10, while the height stays the 28 worked out from the eye.
  const FlashCase cases[] = {
      {0, {0, 28, 90}},   // from the eye
      {1, {3, 28, 90}},   // 3 to its left (heading 90: +x)
      {2, {-3, 28, 90}},  // 3 to its right
      {7, {0, 28, -10}},  // from the origin
  };
  // A place no case expects, so a flash drawn at its own position fails, and so does one that is
  // not put back.
  Effect* effect = plain({1, 2, 3});
  effect->m_bCameraFlash = 1;
  for (const FlashCase& c : cases) {
    SCOPED_TRACE(c.placement);
    effect->m_iFlashPosition = c.placement;
    const mceTestFigureDraw* draw = drawOnce(effect, &camera);
    ASSERT_NE(draw, nullptr);
    expectVector(translation(draw), c.at.x, c.at.y, c.at.z, 1e-4f);
    expectVector(*effect->getPosition(), 1, 2, 3);  // put back
  }
  // The eye straight above the look-at point: the eye's own height.
  *camera.m_eye = Vector3D{5, 50, 5};
  *camera.m_lookAt = Vector3D{5, 0, 5};
  // The loop ended with placement 7, which would start from the origin instead of the eye.
  effect->m_iFlashPosition = 0;
  const mceTestFigureDraw* draw = drawOnce(effect, &camera);
  ASSERT_NE(draw, nullptr);
  // With no distance on the ground the slope would be a division by zero, so the height is the
  // eye's 50. The heading is then 0, which puts the flash 10 along +z, at z 15.
  expectVector(translation(draw), 5, 50, 15, 1e-4f);
}

TEST_F(EffectTest, ThePartTableKeepsTheRowAsThePartId) {
  Effect* effect = plain({0, 0, 0});
  // Empty cells are -1 because 0 is a real part id, that of row 0.
  effect->useDoutekiPolygon();
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 10; ++column) EXPECT_EQ(effect->m_iPartId[row][column], -1);
  }
  effect->setDoutekiPolygonParam(3, 4, true);
  EXPECT_EQ(effect->m_iPartId[3][4], 3);
  EXPECT_EQ(effect->m_bPartFlag[3][4], 1);
  // The count is the highest column used plus one: column 4 gives 5. Column 1 would give 2, and
  // the count keeps the larger.
  EXPECT_EQ(effect->m_iPartCount, 5);
  effect->setDoutekiPolygonParam(2, 1, false);
  EXPECT_EQ(effect->m_iPartCount, 5) << "not lowered";
  // One step past each edge: rows run from 0 to 14 and columns from 0 to 9. Column 10, if taken,
  // would raise the count to 11.
  effect->setDoutekiPolygonParam(15, 0, true);
  effect->setDoutekiPolygonParam(0, 10, true);
  effect->setDoutekiPolygonParam(-1, -1, true);
  EXPECT_EQ(effect->m_iPartCount, 5) << "outside the table: nothing";
}

}  // namespace
