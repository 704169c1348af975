#include "engine/Common.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/IApplicationManager.h"
#include "engine/graphics/Vector3D.h"

namespace {

// A manager that reports fixed sizes, so that the getters show whose
// answers they pass on.
class FixedSizeManager : public IApplicationManager {
 public:
  bool getUnsuport() override { return true; }
  Localize* getLocalize() override { return nullptr; }
  int getDisplayWidth() override { return 960; }
  int getDisplayHeight() override { return 640; }
  int getDisplayWidthMax() override { return 1136; }
  int getDisplayHeightMax() override { return 768; }
  int getGLViewWidth() override { return 960; }
  int getGLViewHeight() override { return 640; }
  eDisplayRotate getDisplayRotate() override { return eDisplayRotate_0; }
  void setDisplayRotate(eDisplayRotate) override {}
  TouchManager* getTouchManager() override { return nullptr; }
  int getDeviceType() override { return 7; }
  String getVersionString() override { return String("1.0"); }
  void addUI(ITextField*) override {}
  void addUI(ITextView*) override {}
  void addUI(IActivityIndicator*) override {}
  void addUI(IAccele*) override {}
  void removeUI(ITextField*) override {}
  void removeUI(ITextView*) override {}
  void removeUI(IActivityIndicator*) override {}
  void removeUI(IAccele*) override {}
  void addView(IView*) override {}
  int64_t getTime(eTime) override { return 0; }
  void startComic() override {}
  void endComic() override {}
  bool isCloseComic() override { return false; }
  void checkTranceTimeStart() override {}
  int64_t checkTranceTimeEnd() override { return 0; }
};

}  // namespace

TEST(CommonDisplay, AnswersThroughTheManagerWhileThereIsOne) {
  EXPECT_EQ(Common::getDisplayWidth(), 0);  // before start-up
  FixedSizeManager manager;
  Common::init(&manager);
  EXPECT_EQ(Common::getDisplayWidth(), 960);
  EXPECT_EQ(Common::getDisplayHeight(), 640);
  EXPECT_EQ(Common::getDisplayWidthMax(), 1136);
  EXPECT_EQ(Common::getDisplayHeightMax(), 768);
  EXPECT_EQ(Common::getDeviceType(), 7);
  EXPECT_TRUE(Common::getUnsuport());
  // The manager withdraws itself when it goes: the getters answer 0.
  Common::init(nullptr);
  EXPECT_EQ(Common::getDisplayWidth(), 0);
  EXPECT_EQ(Common::getDisplayHeight(), 0);
  EXPECT_EQ(Common::getDisplayWidthMax(), 0);
  EXPECT_EQ(Common::getDisplayHeightMax(), 0);
  EXPECT_EQ(Common::getDeviceType(), 0);
  EXPECT_FALSE(Common::getUnsuport());
}

TEST(CommonAngles, Atan2InTurns) {
  struct Case {
    float y, x, turns;
  };
  // atan2f gives the float nearest to pi/2, pi, ... for these; divided by
  // 6.2831853 and rounded to float they land exactly on the quarter turns.
  const Case cases[] = {
      {0.0f, 1.0f, 0.0f},    {1.0f, 0.0f, 0.25f}, {0.0f, -1.0f, 0.5f},
      {-1.0f, 0.0f, -0.25f}, {0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(Common::atan2(c.y, c.x), c.turns) << c.y << "," << c.x;
}

TEST(CommonAngles, PositionToAngleFromPlusY) {
  struct Case {
    float dx, dy, turns;
  };
  const Case exact[] = {
      {0.0f, 1.0f, 0.0f},    // atan2 0.25 - 0.25
      {-1.0f, 0.0f, 0.25f},  // 0.5 - 0.25
      {0.0f, -1.0f, 0.5f},   // -0.25 - 0.25 = -0.5, + 1
      {1.0f, 0.0f, 0.75f},   // 0 - 0.25 = -0.25, + 1
      {0.0f, 0.0f, 0.0f},    // the zero vector
      {0.0f, 250.0f, 0.0f},  // the length does not matter
      {-3.5f, 0.0f, 0.25f},
  };
  for (const Case& c : exact)
    EXPECT_EQ(Common::positionToAngle(c.dx, c.dy), c.turns) << c.dx << "," << c.dy;

  // The diagonals: one eighth of a turn apart, from +y towards -x.
  const Case diagonal[] = {
      {-1.0f, 1.0f, 0.125f},   // 0.375 - 0.25
      {-1.0f, -1.0f, 0.375f},  // -0.375 - 0.25 = -0.625, + 1
      {1.0f, -1.0f, 0.625f},   // -0.125 - 0.25 = -0.375, + 1
      {1.0f, 1.0f, 0.875f},    // 0.125 - 0.25 = -0.125, + 1
  };
  for (const Case& c : diagonal)
    EXPECT_FLOAT_EQ(Common::positionToAngle(c.dx, c.dy), c.turns) << c.dx << "," << c.dy;
}

TEST(CommonAngles, PositionToAngleBetweenPoints) {
  EXPECT_EQ(Common::positionToAngle(1.0f, 1.0f, 1.0f, 2.0f), 0.0f);
  EXPECT_EQ(Common::positionToAngle(5.0f, 5.0f, 5.0f, 5.0f), 0.0f);
  EXPECT_EQ(Common::positionToAngle(2.0f, 0.0f, 7.0f, 0.0f), 0.75f);
  EXPECT_EQ(Common::positionToAngle(2.0f, 3.0f, 2.0f, -4.0f), 0.5f);
}

TEST(CommonAngles, PositionToAngleStaysInOneTurn) {
  // Around the circle in small steps: always in [0, 1), and turning
  // counter-clockwise from +y as the angle grows.
  const double kTwoPi = 6.283185307179586;
  for (int i = 0; i < 3600; ++i) {
    double expected = i / 3600.0;
    double radians = expected * kTwoPi;
    float dx = static_cast<float>(-std::sin(radians));
    float dy = static_cast<float>(std::cos(radians));
    float turns = Common::positionToAngle(dx, dy);
    ASSERT_GE(turns, 0.0f) << i;
    ASSERT_LT(turns, 1.0f) << i;
    double error = std::fabs(turns - expected);
    if (error > 0.5) error = 1.0 - error;  // near 0 and 1 from either side
    ASSERT_LT(error, 1e-6) << i;
  }
}

TEST(CommonAngles, GetLevel) {
  EXPECT_EQ(Common::getLevel(2.0f, 6.0f, 3.0f), 0.25f);
  EXPECT_EQ(Common::getLevel(0.0f, 10.0f, 10.0f), 1.0f);
  EXPECT_EQ(Common::getLevel(-1.0f, 1.0f, -1.0f), 0.0f);
  EXPECT_EQ(Common::getLevel(0.0f, 4.0f, 6.0f), 1.5f);
}

TEST(CommonDisplay, PixelPositionSpansTheDisplay) {
  FixedSizeManager manager;  // 960 x 640
  Common::init(&manager);
  struct Case {
    float x, y, pixelX, pixelY;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 480.0f, 320.0f},    // (960*0 + 960)/2, 640 - (640*0 + 640)/2
      {-1.0f, 1.0f, 0.0f, 0.0f},       // the top left corner
      {1.0f, -1.0f, 960.0f, 640.0f},   // the bottom right corner
      {0.5f, -0.5f, 720.0f, 480.0f},   // (480 + 960)/2, 640 - (-320 + 640)/2
      {2.0f, 0.25f, 1440.0f, 240.0f},  // outside the view maps outside the display
  };
  for (const Case& c : cases) {
    Vector3D projected = {c.x, c.y, 0.75f};
    Vector3D out = {};
    EXPECT_EQ(Common::getPixelPosition(&projected, &out), &out);
    EXPECT_EQ(out.x, c.pixelX) << c.x << "," << c.y;
    EXPECT_EQ(out.y, c.pixelY) << c.x << "," << c.y;
    EXPECT_EQ(out.z, 0.75f);
    // In place.
    Common::getPixelPosition(&projected, &projected);
    EXPECT_EQ(projected.x, c.pixelX);
    EXPECT_EQ(projected.y, c.pixelY);
    EXPECT_EQ(projected.z, 0.75f);
  }
  Common::init(nullptr);
}
