// Touch points, their lookups and the rectangle tests, frame by frame as the
// application's loop advances them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/host/SKIF.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchManager.h"
#include "engine/input/TouchPoint.h"

namespace {

class Touches : public ::testing::Test {
 protected:
  void TearDown() override { SKIF::displayType = 0; }
  TouchManager touches{5};
};

TEST(TouchPoint, GoesThroughItsEdgesOneUpdateAtATime) {
  TouchPoint point(3);
  EXPECT_EQ(point.getID(), -1);
  EXPECT_EQ(point.getArrayIndex(), 3);
  EXPECT_TRUE(point.isTouchDisable());

  point.onMsgBegin(10, 20, 8);
  // Between the begin and the next update the point is taken but not touching.
  EXPECT_EQ(point.getID(), 8);
  EXPECT_FALSE(point.isTouch());
  EXPECT_FALSE(point.isTouchDisable());

  point.update();
  EXPECT_TRUE(point.isTouch());
  EXPECT_TRUE(point.isTouchOnce()) << "first frame";
  point.onMsgMove(15, 25);
  point.update();
  EXPECT_TRUE(point.isTouch());
  EXPECT_FALSE(point.isTouchOnce()) << "held";
  point.onMsgEnd(16, 26);
  EXPECT_EQ(point.getID(), -1);
  EXPECT_TRUE(point.isTouch()) << "the release shows at the next update";
  point.update();
  EXPECT_TRUE(point.isReleaseOnce());
  EXPECT_FALSE(point.isTouchDisable()) << "still busy in its release frame";
  point.update();
  EXPECT_FALSE(point.isReleaseOnce());
  EXPECT_TRUE(point.isTouchDisable()) << "free on the second update after the end";

  EXPECT_FLOAT_EQ(point.getTouchBeginPoint()->x, 10);
  EXPECT_FLOAT_EQ(point.getTouchBeginPoint()->y, 20);
  EXPECT_FLOAT_EQ(point.getCurrentPoint()->x, 16);
  EXPECT_FLOAT_EQ(point.getCurrentPoint()->y, 26);
  EXPECT_FLOAT_EQ(point.getCurrentPoint()->z, 0);
}

TEST(TouchPoint, ATapBetweenTwoLoopsIsNeverSeen) {
  TouchPoint point(0);
  point.onMsgBegin(1, 1, 0);
  point.onMsgEnd(1, 1);
  point.update();
  EXPECT_FALSE(point.isTouch());
  EXPECT_FALSE(point.isTouchOnce());
  EXPECT_FALSE(point.isReleaseOnce());
  EXPECT_EQ(point.getID(), -1);
}

TEST(TouchPoint, ANewTouchStartsWithCleanEdges) {
  TouchPoint point(0);
  point.onMsgBegin(1, 1, 0);
  point.update();
  point.update();
  point.onMsgEnd(1, 1);
  point.update();             // release frame
  point.onMsgBegin(5, 5, 1);  // taken again at once
  point.update();
  EXPECT_TRUE(point.isTouchOnce());
  EXPECT_FALSE(point.isReleaseOnce());
}

TEST(TouchPoint, MoveVectorAndLength) {
  TouchPoint point(0);
  point.onMsgBegin(100, 100, 0);
  point.onMsgMove(103, 96);
  Vector3D move = {9, 9, 9};
  EXPECT_EQ(point.getMoveVector(&move), &move);
  EXPECT_FLOAT_EQ(move.x, 3);
  EXPECT_FLOAT_EQ(move.y, -4);
  EXPECT_FLOAT_EQ(move.z, 0);
  EXPECT_FLOAT_EQ(point.getMoveLength(), 5);
}

// The move length is the 3D engine library's distance between the two points,
// the same that spheres and cameras measure with, to the last bit. These
// coordinates round differently in single-precision arithmetic done here.
TEST(TouchPoint, MoveLengthIsTheLibrarysDistance) {
  const Vector3D begin = {0.5f, 2.20000005f, 0.0f};
  const Vector3D current = {7.3499999f, -8.34999943f, 0.0f};
  TouchPoint point(0);
  point.onMsgBegin(begin.x, begin.y, 0);
  point.onMsgMove(current.x, current.y);
  const float dx = current.x - begin.x;
  const float dy = current.y - begin.y;
  ASSERT_NE(std::sqrt(dx * dx + dy * dy), begin.getLength(&current)) << "not a telling case";
  EXPECT_EQ(point.getMoveLength(), begin.getLength(&current));
}

TEST_F(Touches, LookupsFindPointsByIdAndInUse) {
  touches.onMsgBegin(10, 10, 4);
  touches.onMsgBegin(20, 20, 9);
  EXPECT_EQ(touches.getTouchPoint(9)->getArrayIndex(), 1);
  EXPECT_EQ(touches.getTouchPoint(5), nullptr);
  EXPECT_EQ(touches.getEnableTouchPointCount(), 2);
  EXPECT_EQ(touches.getEnableTouchPoint(0)->getID(), 4);
  EXPECT_EQ(touches.getEnableTouchPoint(1)->getID(), 9);
  EXPECT_EQ(touches.getEnableTouchPoint(2), nullptr);
  EXPECT_EQ(touches.getEnableTouchPoint(-1), nullptr);
  EXPECT_EQ(touches.getTouchPoint(10, 10, 5.0f), nullptr);
  EXPECT_EQ(touches.getNearTouchPoint(10, 10), nullptr);
  // A free point, or the one already carrying the id, whichever comes first.
  EXPECT_EQ(touches.getReleasedTouchPoint(9)->getArrayIndex(), 1);
  EXPECT_EQ(touches.getReleasedTouchPoint(1)->getArrayIndex(), 2);
}

TEST_F(Touches, ASixthTouchIsIgnoredForItsWholeLife) {
  for (int id = 0; id < 5; ++id) touches.onMsgBegin(10.0f * id, 0, id);
  touches.update();
  touches.onMsgBegin(300, 300, 5);
  touches.onMsgMove(310, 310, 5);
  touches.update();
  EXPECT_EQ(touches.getTouchPoint(5), nullptr);
  EXPECT_EQ(touches.getEnableTouchPointCount(), 5);
  touches.onMsgEnd(310, 310, 5);
  touches.update();
  EXPECT_EQ(touches.getEnableTouchPointCount(), 5) << "its end ends nothing";

  // A point becomes free on the second update after its touch ended.
  touches.onMsgEnd(20, 0, 2);
  touches.update();
  touches.onMsgBegin(400, 10, 6);
  EXPECT_EQ(touches.getTouchPoint(6), nullptr) << "still in its release frame";
  touches.update();
  touches.onMsgBegin(400, 10, 6);
  ASSERT_NE(touches.getTouchPoint(6), nullptr);
  EXPECT_EQ(touches.getTouchPoint(6)->getArrayIndex(), 2);
}

TEST_F(Touches, NewTouchesCanBeLockedOut) {
  touches.onMsgBegin(10, 10, 0);
  touches.update();
  touches.onMsgMove(30, 40, 2);  // no such touch; still the last position and id
  touches.gameStart(1);          // ends every touch up to the highest id seen
  touches.update();
  EXPECT_TRUE(touches.getEnableTouchPoint(0)->isReleaseOnce());
  EXPECT_FLOAT_EQ(touches.getEnableTouchPoint(0)->getCurrentPoint()->x, 30);
  touches.onMsgBegin(50, 50, 3);
  touches.update();
  EXPECT_EQ(touches.getTouchPoint(3), nullptr) << "locked out";
  touches.gameStart(7);  // other values change nothing
  touches.onMsgBegin(50, 50, 3);
  EXPECT_EQ(touches.getTouchPoint(3), nullptr);
  touches.gameStart(0);
  touches.onMsgBegin(50, 50, 3);
  EXPECT_NE(touches.getTouchPoint(3), nullptr);
}

// Rectangles include all four edges against the truncated point, and are
// doubled once on display type 1.
TEST_F(Touches, RectanglesIncludeTheirEdgesAndDoubleOnDisplayType1) {
  struct Case {
    int displayType;
    float px, py;
    int x, y, w, h;
    bool inside;
  };
  const Case cases[] = {
      {0, 50, 60, 50, 60, 0, 0, true},           // a one-pixel rectangle
      {0, 100, 60, 50, 60, 50, 10, true},        // the right edge x + w
      {0, 100.9f, 70.9f, 50, 60, 50, 10, true},  // truncated, still on the edges
      {0, 101, 60, 50, 60, 50, 10, false},       // one past the right edge
      {0, 49.9f, 60, 50, 60, 50, 10, false},     // left of the left edge
      {0, 75, 71, 50, 60, 50, 10, false},        // below the bottom edge
      {1, 188, 44, 0, 0, 94, 22, true},          // the doubled corner
      {1, 189, 44, 0, 0, 94, 22, false},        {1, 188, 45, 0, 0, 94, 22, false},
      {1, 100, 120, 50, 60, 0, 0, true},  // doubled position
      {1, 50, 60, 50, 60, 0, 0, false},
  };
  for (const Case& c : cases) {
    SKIF::displayType = c.displayType;
    TouchManager fresh(5);
    fresh.onMsgBegin(c.px, c.py, 1);
    fresh.update();
    EXPECT_EQ(fresh.isTouchOnceInRect(c.x, c.y, c.w, c.h), c.inside)
        << "type " << c.displayType << " point " << c.px << "," << c.py;
    EXPECT_EQ(fresh.isTouchInRect(c.x, c.y, c.w, c.h), c.inside);
    EXPECT_EQ(fresh.isReleaseInRect(c.x, c.y, c.w, c.h), !c.inside);
    EXPECT_FALSE(fresh.isReleaseOnceInRect(c.x, c.y, c.w, c.h));
  }
}

TEST_F(Touches, EachRectangleTestAsksItsOwnEdge) {
  touches.onMsgBegin(10, 10, 0);
  touches.update();
  EXPECT_TRUE(touches.isTouchOnceInRect(0, 0, 20, 20));
  touches.update();
  EXPECT_FALSE(touches.isTouchOnceInRect(0, 0, 20, 20)) << "only in the first frame";
  EXPECT_TRUE(touches.isTouchInRect(0, 0, 20, 20));
  touches.onMsgEnd(10, 10, 0);
  touches.update();
  EXPECT_FALSE(touches.isTouchInRect(0, 0, 20, 20));
  EXPECT_TRUE(touches.isReleaseOnceInRect(0, 0, 20, 20));
  touches.update();
  EXPECT_FALSE(touches.isReleaseOnceInRect(0, 0, 20, 20)) << "a free point matches nothing";
}

TEST_F(Touches, AnotherDisplayTypeEmptiesTheHeldTest) {
  SKIF::displayType = 2;
  touches.onMsgBegin(30, 30, 1);
  touches.update();
  EXPECT_FALSE(touches.isTouchInRect(20, 20, 20, 20)) << "the rectangle becomes (0, 0, 0, 0)";
  EXPECT_TRUE(touches.isTouchOnceInRect(20, 20, 20, 20)) << "the other tests keep their rectangle";
  touches.onMsgBegin(0, 0, 0);
  touches.update();
  EXPECT_TRUE(touches.isTouchInRect(300, 300, 1, 1)) << "matches the corner only";
}

TEST_F(Touches, FarOffCoordinatesNeitherWrapNorMatch) {
  touches.onMsgBegin(3.0e9f, -3.0e9f, 0);
  touches.update();
  EXPECT_FALSE(touches.isTouchInRect(0, 0, 480, 320));
  EXPECT_TRUE(touches.isTouchInRect(2147483600, INT32_MIN, 100, 100));
}

}  // namespace

namespace {

TEST(TouchPoint, PadRotateIsTheMoveDirectionInTurns) {
  struct Case {
    float dx, dy, turns;
  };
  // Screen y grows downward: a move up the screen points at 0.
  const Case cases[] = {
      {0, -10, 0.0f}, {-10, 0, 0.25f}, {0, 10, 0.5f}, {10, 0, 0.75f}, {0, 0, 0.0f}};
  for (const Case& c : cases) {
    TouchPoint point(0);
    point.onMsgBegin(100, 100, 0);
    point.onMsgMove(100 + c.dx, 100 + c.dy);
    EXPECT_NEAR(point.getPadRotate(), c.turns, 1e-6) << c.dx << "," << c.dy;
  }
}

}  // namespace
