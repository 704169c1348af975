// The frame script on a real figure over the 3D engine stand-in: the colour
// of the shared model as the stand-in's record shows it, mesh parts, an
// animation set at once, and the bone attack timers of the model's bones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCFigure.h"
#include "tests/hunt/ScriptTestSupport.h"

namespace {

using gfxtest::abgr;
using scripttest::ScriptTest;
using scripttest::TestScript;

// A model of four bones (every id positive, so the model counts all four).
McmModel fourBoneModel() {
  McmModel m = gfxtest::sampleModel(1);
  m.bones.clear();
  m.bones.push_back(McmBone{1, -1, mcetest::pose({0, 1, 0})});
  for (int b = 1; b < 4; ++b) m.bones.push_back(McmBone{1 + b, b - 1, mcetest::pose({0, 1, 0})});
  return m;
}

class ScriptFigure : public ScriptTest {
 protected:
  // Figure slot 0: three parts (ids 10, 11, 12) of grey 0x808080; slot 1
  // the four-bone model; slot 60 the camera flash's model; slot 5 empty.
  // Action slot 0: animations of 30 and 10 frames.
  void SetUp() override {
    ScriptTest::SetUp();
    writeResource("skarnh/f.mcm", writeMcm(gfxtest::sampleModel(3)));
    writeResource("skarnh/bones.mcm", writeMcm(fourBoneModel()));
    writeResource("skarnh/m_00.mca", writeMca(gfxtest::sampleAction(30, 2)));
    writeResource("skarnh/m_01.mca", writeMca(gfxtest::sampleAction(10, 1)));
    graphics = new GraphicsMC();
    graphics->initFigures(64);
    graphics->initActionTables(1);
    graphics->initTextures(1);
    ASSERT_EQ(graphics->readFigure(0, "skarnh/f", files()), 0);
    ASSERT_EQ(graphics->readFigure(1, "skarnh/bones", files()), 0);
    ASSERT_EQ(graphics->readFigure(60, "skarnh/f", files()), 0);
    ASSERT_EQ(graphics->readAction(0, "skarnh/m", files()), 0);
    script.setGraphics(graphics);
    script.setFigure(0);
    script.setActionTableNumber(0);
  }
  void TearDown() override {
    delete graphics;
    graphics = nullptr;
    ScriptTest::TearDown();
  }

  // The colour 1 (diffuse) of each part of one draw of the figure.
  std::vector<uint32_t> drawnColours(Figure& figure) {
    mceTest_resetRecord();
    figure.draw();
    std::vector<uint32_t> colours;
    const auto draws = records(MCE_REC_DRAW_FIGURE);
    EXPECT_EQ(draws.size(), 1u);
    if (draws.empty()) return colours;
    const mceTestFigureDraw& d = draws[0]->figure;
    for (int i = 0; i < d.partCount; ++i) colours.push_back(d.parts[i].appearance.color[1]);
    return colours;
  }
  bool drawnVisible(Figure& figure, int part) {
    mceTest_resetRecord();
    figure.draw();
    const auto draws = records(MCE_REC_DRAW_FIGURE);
    return !draws.empty() && (draws[0]->figure.parts[part].appearance.properties & 0x400u) != 0;
  }

  GraphicsMC* graphics = nullptr;
};

TEST_F(ScriptFigure, Command28ColoursTheSharedModelStepByStep) {
  load(
      "1 9 1 0 0 0\n"
      "0 4 28 0 0 255\n");
  ASSERT_TRUE(script.setScript(1, false));
  Figure other;  // another figure on the same model sees the same colour
  other.setGraphics(graphics);
  other.setFigure(0);
  for (uint32_t red : {0u, 63u, 126u, 189u, 189u}) {
    SCOPED_TRACE(red);
    script.script();
    const uint32_t expected = abgr(red, 0, 0, 255);
    EXPECT_EQ(drawnColours(script), (std::vector<uint32_t>{expected, expected, expected}));
    EXPECT_EQ(drawnColours(other)[1], expected);
  }
}

TEST_F(ScriptFigure, AColourOfNoFramesIsSetAtOnce) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 28 2 200 0\n"
      "0 0 28 1 90 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  script.script();
  EXPECT_EQ(drawnColours(script)[0], abgr(0, 90, 200, 255));
}

TEST_F(ScriptFigure, AnEmptyFigureSlotIsNotTinted) {
  load(
      "1 9 2 0 0 0\n"
      "0 0 28 0 255 0\n"
      "0 3 28 1 0 255\n");
  TestScript empty;
  empty.setGraphics(graphics);
  empty.setFigure(5);
  empty.getResourceData("skarnh/script/test.dat");
  ASSERT_TRUE(empty.setScript(1, false));
  empty.script();
  empty.script();
  EXPECT_EQ(empty.getColorChannel(1), 85) << "the state moves all the same (255 / 3 a step)";
  EXPECT_EQ(drawnColours(script)[0], 0xFF808080u) << "slot 0 keeps its own colour";
}

TEST_F(ScriptFigure, TheAttackFlashTintsTheFlashModel) {
  load(
      "1 9 1 0 0 0\n"
      "0 5 37 0 2 0\n");  // orange; no camera, so no flash effect
  ASSERT_TRUE(script.setScript(1, false));
  script.setTimerSlot(15, 4);
  script.script();
  Figure flash;
  flash.setGraphics(graphics);
  flash.setFigure(60);
  EXPECT_EQ(drawnColours(flash)[0], abgr(255, 200, 0, 255));
  EXPECT_EQ(script.getTimerSlot(15), 0);
  EXPECT_EQ(script.getAttackWindow(), 399);

  TestScript extra;  // extra mode: no flash at all
  extra.setGraphics(graphics);
  extra.setExtraMode(true);
  load(
      "1 9 1 0 0 0\n"
      "0 5 37 0 1 0\n");
  extra.getResourceData("skarnh/script/test.dat");
  ASSERT_TRUE(extra.setScript(1, false));
  extra.script();
  EXPECT_EQ(drawnColours(flash)[0], abgr(255, 200, 0, 255));
}

TEST_F(ScriptFigure, MeshPartRowsHideAndShowParts) {
  load(
      "1 9 5 0 0 0\n"
      "0 0 13 0 11 0\n"  // hide part 11
      "0 0 13 1 12 0\n"  // p1 other than 0: nothing
      "1 0 11 6 11 1\n"  // test 6: part 11 hidden, so skip the next row
      "1 0 21 1 0 1\n"
      "2 0 13 0 11 5\n");  // show it again
  ASSERT_TRUE(script.setScript(1, false));
  script.script();
  EXPECT_FALSE(drawnVisible(script, 1));
  EXPECT_TRUE(drawnVisible(script, 2));
  EXPECT_EQ(script.frame(), "L1 #1 f2 []");
  script.script();
  EXPECT_TRUE(drawnVisible(script, 1));
}

TEST_F(ScriptFigure, AnAnimationOfNoFramesSetsTheFigureAtOnce) {
  load(
      "1 9 1 0 0 0\n"
      "0 0 3 1 55 0\n");
  ASSERT_TRUE(script.setScript(1, false));
  script.script();
  EXPECT_EQ(script.getActionIndex(), 1);
  EXPECT_EQ(script.getFrame(), 5.5f);
  EXPECT_EQ(script.getMaxFrame(), 10.0f);
}

TEST_F(ScriptFigure, BoneTimersOfTheModelsBonesAreCleared) {
  load(
      "46 9 0 0 0 0\n"
      "47 9 0 0 0 0\n"
      "2 9 2 0 0 0\n"
      "0 0 29 3 4 0\n"  // a message: the bones are freed once
      "0 0 9 0 0 0\n");
  script.setFigure(1);
  ASSERT_EQ(script.getBoneCount(), 4);
  const auto arm = [this] {
    for (int bone = 0; bone < 6; ++bone) script.setBoneAttackTimer(bone, 9);
  };
  const auto timers = [this] {
    std::vector<int> values;
    for (int bone = 0; bone < 6; ++bone) values.push_back(script.getBoneAttackTimer(bone));
    return values;
  };
  arm();
  ASSERT_TRUE(script.setScript(46, false));
  EXPECT_EQ(timers(), (std::vector<int>{0, 0, 0, 0, 9, 9})) << "bones 0 to 3 only";
  arm();
  ASSERT_TRUE(script.setScript(47, false));
  EXPECT_EQ(timers(), (std::vector<int>{9, 9, 9, 9, 9, 9}));
  ASSERT_TRUE(script.setScript(2, false));
  script.script();
  EXPECT_EQ(timers(), (std::vector<int>{0, 0, 0, 0, 9, 9}));
  arm();
  script.script();  // the latch is set: the message's later frames leave them
  EXPECT_EQ(timers(), (std::vector<int>{9, 9, 9, 9, 9, 9}));
}

}  // namespace
