// The screen-edge line figure: its loop over a table of last frames (0, a
// fractional one, a whole number) whatever its animation speed, and its
// draw without the depth test, read from the 3D stand-in's record.
#include "hud/Effect2dto3d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/GraphicsMC.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tools/fixtures/McaWriter.h"
#include "tools/fixtures/McmWriter.h"

namespace {

// Builds a one-quad figure on disk, reads it into a graphics context and checks how the effect
// steps and draws it. SetUp makes the context and loads the figure into slot 0; withLastFrame then
// adds a motion of a chosen length and binds an effect to both. The effects are locals of the test
// bodies, so they are gone before TearDown deletes the context they point to.
class LineFigure : public gfxtest::GraphicsTest {
 protected:
  void SetUp() override {
    gfxtest::GraphicsTest::SetUp();
    startDisplay(480, 320, 480, 320, 0);
    McmModel line;
    line.userId = 5;
    line.name = "line";
    line.bones.push_back(McmBone{100, -1, mcetest::pose({0, 0, 0})});
    McmPart part;
    part.userId = 0;
    mcetest::addQuad(line, part, -1, -1, 1, 1, 0, 0);
    // push_back copies the part, so the quad has to be added to it first.
    line.parts.push_back(part);
    writeResource("line.mcm", writeMcm(line));
    graphics = new GraphicsMC();
    graphics->initFigures(4);
    graphics->initActionTables(4);
    graphics->initTextures(4);
    ASSERT_EQ(graphics->readFigure(0, "line", files()), 0);
  }
  void TearDown() override {
    delete graphics;
    graphics = nullptr;
    gfxtest::GraphicsTest::TearDown();
  }
  // A line figure on a motion whose last frame is `last`.
  void withLastFrame(Effect2dto3d* figure, int slot, float last) {
    McaAction action;
    action.maxFrame = last;
    const std::string name = "line" + std::to_string(slot);
    // The file carries the suffix _00 while readAction gets the bare name; index 0 below selects
    // that motion.
    writeResource(name + "_00.mca", writeMca(action));
    ASSERT_EQ(graphics->readAction(slot, String(name.c_str()), files()), 0);
    figure->setGraphics(graphics);
    figure->setFigure(0);
    figure->setActionTableNumber(slot);
    figure->setActionIndex(0);
  }

  GraphicsMC* graphics = nullptr;
};

TEST_F(LineFigure, LoopsInStepsOfOneBackToZeroOncePastTheLastFrame) {
  struct Case {
    float last;
    std::vector<float> frames;  // after each motion
    const char* why;
  };
  const Case cases[] = {
      {0.0f, {0, 0, 0}, "a last frame of 0 shows frame 0 every frame"},
      {9.5f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}, "9.0 is the last step below 9.5; 10 is past it"},
      {3.0f, {1, 2, 3, 0, 1, 2, 3, 0}, "a whole last frame is reached, then 0"},
  };
  // Each case reads its own motion into its own slot, 1 to 3, within the four action tables SetUp
  // asks for.
  int slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Effect2dto3d figure;
    withLastFrame(&figure, slot++, c.last);
    ASSERT_EQ(figure.getMaxFrame(), c.last);
    // Scaled by this speed, the first step from 0 would give 0.25, and the 9.5 and 3.0 cases,
    // which expect 1, would fail.
    figure.setAnimationSpeed(0.25f);  // the step is 1.0 whatever the speed
    figure.setFrame(0.0f);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      figure.motion();
      EXPECT_EQ(figure.getFrame(), c.frames[i]) << "step " << i;
    }
  }
}

TEST_F(LineFigure, DrawsWithoutTheDepthTest) {
  Effect2dto3d figure;
  withLastFrame(&figure, 1, 4.0f);
  mceTest_resetRecord();
  figure.draw();
  const auto draws = records(MCE_REC_DRAW_FIGURE);
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0]->figure.partCount, 1);
  EXPECT_EQ(draws[0]->figure.parts[0].appearance.properties & MCE_PROP_DEPTH_TEST, 0u)
      << "the depth test is off";
  // Clearing the record makes index 0 below the second draw, not the first again.
  mceTest_resetRecord();
  figure.draw();
  EXPECT_EQ(
      records(MCE_REC_DRAW_FIGURE)[0]->figure.parts[0].appearance.properties & MCE_PROP_DEPTH_TEST,
      0u)
      << "and stays off";
}

}  // namespace
