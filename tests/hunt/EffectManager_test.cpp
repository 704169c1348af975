// The effect pool: its set-up and services, handing out the lowest free slot
// and taking an effect back only after the next motion pass, the two draw
// passes as the stand-in records them (farthest first, the depth clear, the
// front effects in the same order), depths from the pool's own camera, and
// the searches for traps and bombs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/MCGraphics3D.h"
#include "hunt/ReplayCamera.h"
#include "tests/hunt/EffectTestSupport.h"
#include "tests/support/ExpectVector.h"

namespace {

using effecttest::EffectTest;
using testsupport::expectVector;

class EffectPool : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    pool.initialize();
    pool.motion();  // the hunter's shadows go: an empty pool
  }
  // The x of every figure drawn since the record was reset, in order (each
  // test effect stands at its own x).
  std::vector<float> drawnX() {
    std::vector<float> xs;
    for (const mceTestRecord* r : records(MCE_REC_DRAW_FIGURE))
      xs.push_back(r->figure.transform.m[12]);
    return xs;
  }
};

TEST_F(EffectPool, InitializeHidesAllAndSpreadsThemOut) {
  EffectManager fresh;
  fresh.setGraphics(graphics);
  fresh.initialize();
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    Effect* effect = fresh.getEffect(i);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_TRUE(effect->isReleased());
    EXPECT_EQ(effect->getGraphics(), graphics);
    EXPECT_EQ(effect->getPositionX(), 10.0f * i);
    EXPECT_EQ(effect->getPositionZ(), 10.0f * i);
  }
  fresh.setGraphics(nullptr);
  EXPECT_EQ(fresh.getEffect(100), nullptr);
}

TEST_F(EffectPool, ItsServicesReachEveryEffect) {
  for (int i : {0, 57, 99}) {
    Effect* effect = pool.getEffect(i);
    EXPECT_EQ(effect->getCamera(), &camera);
    EXPECT_EQ(effect->getSoundManager(), &cues);
    EXPECT_EQ(effect->getActionUI(), &ui);
    EXPECT_EQ(effect->m_light0, ambient);
    EXPECT_EQ(effect->m_light1, directional);
  }
}

TEST_F(EffectPool, ItHandsOutTheLowestFreeSlotWithItsHunterAndMonster) {
  Vector3D at = {1, 2, 3};
  Effect* first = pool.createEffect(&at, kFigure, -1, kTexture);
  Effect* second = pool.createEffect(&at, kFigure, -1, kTexture);
  EXPECT_EQ(first, pool.getEffect(0));
  EXPECT_EQ(second, pool.getEffect(1));
  EXPECT_EQ(first->getPlayer(), hunter);
  EXPECT_EQ(first->getMonster(), &monster);
  expectVector(*first->getPosition(), 1, 2, 3);
}

TEST_F(EffectPool, AFullPoolGivesNoneAndAHiddenEffectOnlyReturnsAfterTheNextMotion) {
  Vector3D at = {0, 0, 0};
  for (int i = 0; i < EffectManager::kEffectCount; ++i) {
    ASSERT_NE(pool.createEffect(&at, -1, -1, -1), nullptr) << i;
  }
  EXPECT_EQ(pool.createEffect(&at, -1, -1, -1), nullptr);
  EXPECT_EQ(pool.getRefusedCount(), 1);
  pool.getEffect(42)->setVisible(false);
  pool.getEffect(17)->setVisible(false);
  EXPECT_EQ(pool.createEffect(&at, -1, -1, -1), nullptr) << "hidden but not yet released";
  pool.motion();
  EXPECT_EQ(pool.createEffect(&at, -1, -1, -1), pool.getEffect(17));
  EXPECT_EQ(pool.createEffect(&at, -1, -1, -1), pool.getEffect(42));
  EXPECT_EQ(pool.createEffect(&at, -1, -1, -1), nullptr);
  EXPECT_EQ(pool.getRefusedCount(), 3);
}

TEST_F(EffectPool, TheBackPassFarthestFirstThenTheDepthClearThenTheFrontPass) {
  // The camera at (0, 30, 100) looks down -z: depth grows with -z.
  const float zs[5] = {-50, 40, 0, -200, 40};  // slots 0 to 4
  for (int i = 0; i < 5; ++i) plain({static_cast<float>(i), 0, zs[i]});
  pool.getEffect(1)->setFront(true);
  pool.getEffect(3)->setFront(true);
  mceTest_resetRecord();
  pool.draw(false, &camera);
  MCGraphics3D::getInstance()->clear(1, 0);
  pool.draw(true, &camera);
  std::vector<int32_t> kinds;
  std::vector<float> xs;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    if (r->kind == MCE_REC_DRAW_FIGURE) xs.push_back(r->figure.transform.m[12]);
    if (r->kind == MCE_REC_CLEAR) xs.push_back(-1);
  }
  // Back: 0 (z -50), 2 (0), 4 (40); the clear; front: 3 (-200), 1 (40).
  EXPECT_EQ(xs, (std::vector<float>{0, 2, 4, -1, 3, 1}));
  const mceTestRecord* clear = records(MCE_REC_CLEAR).front();
  EXPECT_EQ(clear->args[0], 1) << "the depth buffer only";
  // The order of all 100: the visible five by depth, then the hidden ones
  // (depth 0 while never drawn) in pool order among them.
  EXPECT_EQ(pool.getDrawOrder(0), 3);
  EXPECT_EQ(pool.getDrawOrder(1), 0);
}

TEST_F(EffectPool, EqualDepthsKeepPoolOrderAndHiddenSlotsKeepTheirLastDepth) {
  for (int i = 0; i < 3; ++i) plain({static_cast<float>(i), 0, -10});
  Effect* far = plain({3, 0, -300});
  pool.draw(false, &camera);
  EXPECT_EQ(pool.getDrawOrder(0), 3);
  EXPECT_EQ(pool.getDrawOrder(1), 0);
  EXPECT_EQ(pool.getDrawOrder(2), 1);
  EXPECT_EQ(pool.getDrawOrder(3), 2);
  // Hidden, the far one keeps its depth and its place, but is not drawn.
  far->setVisible(false);
  far->setPosition(3, 0, 90);
  mceTest_resetRecord();
  pool.draw(false, &camera);
  EXPECT_EQ(pool.getDrawOrder(0), 3);
  EXPECT_EQ(drawnX(), (std::vector<float>{0, 1, 2}));
}

TEST_F(EffectPool, TheFrontPassReusesTheBackPassesOrder) {
  Effect* a = plain({0, 0, -10});
  Effect* b = plain({1, 0, -20});
  a->setFront(true);
  b->setFront(true);
  pool.draw(false, &camera);
  // b comes nearer after the back pass: the front pass does not sort again.
  b->setPosition(1, 0, 90);
  mceTest_resetRecord();
  pool.draw(true, &camera);
  EXPECT_EQ(drawnX(), (std::vector<float>{1, 0}));
}

TEST_F(EffectPool, DepthsComeFromTheHuntCameraWhileTheReplayCameraDraws) {
  // The replay camera behind the hunter at the origin, looking at the
  // monster at +z: the eye at (0, 100, -100), the other way round from the
  // hunt camera at (0, 30, 100).
  ReplayCamera replay;
  replay.m_figureA = hunter;
  replay.m_figureB = &monster;
  hunter->setPosition(0, 0, 0);
  monster.setPosition(0, 0, 300);
  replay.motion();
  Effect* back = plain({0, 0, -50});  // far from the hunt camera, near the replay one
  Effect* front = plain({1, 0, 50});
  back->setBillBoard(true);
  front->setBillBoard(true);
  mceTest_resetRecord();
  pool.draw(false, &replay);
  EXPECT_EQ(drawnX(), (std::vector<float>{0, 1})) << "the hunt camera's order";
  // Drawn through the replay camera: the billboards face its eye.
  EXPECT_EQ(back->getRotateY(), 180.0f);
  EXPECT_EQ(front->getRotateY(), 180.0f);
}

TEST_F(EffectPool, TheSearchesFindTheLowestVisibleTrapOrBomb) {
  EXPECT_EQ(pool.searchSibireWana(), -1);
  EXPECT_EQ(pool.searchTaruBakudan(), -1);
  EXPECT_EQ(pool.searchDummySibireWana(2), -1);
  for (int i = 0; i < 6; ++i) plain({0, 0, 0});
  pool.getEffect(2)->m_bSibireWana = 1;
  pool.getEffect(4)->m_bSibireWana = 1;
  pool.getEffect(3)->m_bTaruBakudan = 1;
  pool.getEffect(1)->m_bDummySibireWana = 1;
  pool.getEffect(1)->m_iDummyWanaId = 3;
  pool.getEffect(5)->m_bDummySibireWana = 1;
  pool.getEffect(5)->m_iDummyWanaId = 2;
  EXPECT_EQ(pool.searchSibireWana(), 2);
  EXPECT_EQ(pool.searchTaruBakudan(), 3);
  EXPECT_EQ(pool.searchDummySibireWana(2), 5);
  EXPECT_EQ(pool.searchDummySibireWana(3), 1);
  EXPECT_EQ(pool.searchDummySibireWana(4), -1);
  // A hidden trap is not found, released or not.
  pool.getEffect(2)->setVisible(false);
  EXPECT_EQ(pool.searchSibireWana(), 4);
}

}  // namespace
