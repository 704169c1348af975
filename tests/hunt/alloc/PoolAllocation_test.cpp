// The effect pool allocates nothing after it is made: every allocation of
// this program is counted while the pool hands out all 100 effects again
// and again (each rebinding its model, action table and texture), runs their
// frames and draws them in both passes.
#include <gtest/gtest.h>

#include "engine/graphics/Figure.h"
#include "hunt/Effect.h"
#include "hunt/EffectManager.h"
#include "hunt/SKCamera.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
// The operators are counted by ScriptAllocation_test.cpp of this program.
#define SK_ALLOCATION_COUNT_ONLY
#include "tests/support/CountedAllocations.h"
#include "tools/fixtures/McmShapes.h"

namespace {

// An effect model of seven parts, one per bone.
McmModel effectModel() {
  McmModel m;
  m.name = "effect";
  for (int i = 0; i < 7; ++i) {
    McmBone bone;
    bone.userId = i;
    bone.parent = i - 1;
    bone.rest.translation = McmVec3{i == 0 ? 0.0f : 2.0f, 0, 0};
    m.bones.push_back(bone);
    McmPart part;
    part.userId = i;
    addMcmBox(m, part, {0, 0, 0}, {1, 1, 0.2f}, i);
    m.parts.push_back(part);
  }
  return m;
}

class PoolAllocation : public gfxtest::GraphicsTest {
 protected:
  void TearDown() override {
    mceTest_setRecordLimit(16384);
    gfxtest::GraphicsTest::TearDown();
  }
};

TEST_F(PoolAllocation, HandingOutRunningAndDrawingAllocateNothing) {
  startDisplay(480, 320, 480, 320, 0);
  mceTest_setRecordLimit(0);  // the stand-in's record grows as it records
  writeResource("skarnh/ef/ef.mcm", writeMcm(effectModel()));
  writeResource("skarnh/ef/ef_00.mca", writeMca(gfxtest::sampleAction(10, 1)));
  writeResource("skarnh/ef/ef.mct", writeMct(gfxtest::plainTexture(4, 4, 0xFFFFFFFFu)));
  GraphicsMC* graphics = new GraphicsMC();
  graphics->initFigures(100);
  graphics->initActionTables(80);
  graphics->initTextures(90);
  ASSERT_EQ(graphics->readFigure(94, "skarnh/ef/ef", files()), 0);
  ASSERT_EQ(graphics->readAction(74, "skarnh/ef/ef", files()), 0);
  ASSERT_EQ(graphics->readTexture(81, "skarnh/ef/ef", files()), 0);
  SKCamera camera;
  *camera.m_eye = Vector3D{0, 30, 100};
  *camera.m_lookAt = Vector3D{0, 10, 0};
  EffectManager* pool = new EffectManager();
  pool->setGraphics(graphics);
  pool->setCamera(&camera);
  pool->initialize();

  // The first draw of the model with its action table and texture sets up
  // the 3D library's own buffers: made once, before the count starts, by a
  // figure outside the pool.
  Figure warmUp;
  warmUp.setGraphics(graphics);
  warmUp.setFigure(94);
  warmUp.setActionTableNumber(74);
  warmUp.addTexture(81);
  warmUp.draw();

  const std::size_t before = testsupport::allocationCount();
  Vector3D at = {0, 5, 0};
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < EffectManager::kEffectCount; ++i) {
      Effect* effect = pool->createEffect(&at, 94, round == 1 ? -1 : 74, 81);
      ASSERT_NE(effect, nullptr);
      effect->forward(0.5f, 3.6f * i);
      effect->alphaDown();
      effect->setLoop(true);
      effect->setBillBoard(i % 2 == 0);
      effect->setFront(i % 3 == 0);
      effect->magnification(0, 0.01f);
    }
    EXPECT_EQ(pool->createEffect(&at, 94, 74, 81), nullptr);
    for (int frame = 0; frame < 20; ++frame) {
      pool->motion();
      pool->draw(false, &camera);
      pool->draw(true, &camera);
    }
    for (int i = 0; i < EffectManager::kEffectCount; ++i) pool->getEffect(i)->setVisible(false);
    pool->motion();
  }
  EXPECT_EQ(testsupport::allocationCount(), before);

  pool->setGraphics(nullptr);
  delete pool;
  delete graphics;
}

}  // namespace
