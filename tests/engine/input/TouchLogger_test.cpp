// The touch trails and their exact frame timing: a trail starts on the loop
// after a touch's first frame, sees the release a loop after the point does,
// and stays listed for the frames kept.
#include <gtest/gtest.h>

#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchManager.h"

namespace {

TEST(TouchTrails, StayOffUntilTurnedOn) {
  TouchManager touches(5);
  touches.onMsgBegin(5, 5, 0);
  for (int loop = 0; loop < 5; ++loop) touches.update();
  EXPECT_EQ(touches.getTouchLoggerCount(), 0);
  EXPECT_EQ(touches.getReleasedLoggerCount(), 0);
  EXPECT_EQ(touches.getTouchLogger(0), nullptr);
  EXPECT_EQ(touches.getReleasedLogger(0), nullptr);
}

// A finger put down at (0, 0) and moved to (k, 0) before loop k, for 30 loops.
class HeldTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    touches.initLogs(100, 20, 20);
    touches.onMsgBegin(0, 0, 3);
    for (int loop = 1; loop <= 30; ++loop) {
      touches.onMsgMove(static_cast<float>(loop), 0, 3);
      touches.update();
      if (loop == 1) {
        EXPECT_EQ(touches.getTouchLoggerCount(), 0) << "not in the first frame";
      }
    }
  }
  TouchManager touches{5};
};

TEST_F(HeldTouch, KeepsTheFirstPointsAndFollowsTheFinger) {
  ASSERT_EQ(touches.getTouchLoggerCount(), 1);
  TouchLogger* trail = touches.getTouchLogger(0);
  EXPECT_EQ(trail->getTargetTouch(), touches.getTouchPoint(3));
  EXPECT_EQ(trail->getMaxLogs(), 20);
  // Made in loop 2, counted in each loop since: 29 frames.
  EXPECT_EQ(trail->getTouchFrame(), 29);
  EXPECT_EQ(trail->getReleaseFrame(), 0);
  ASSERT_EQ(trail->getPointLogCount(), 20);
  EXPECT_FLOAT_EQ(trail->getPointLog(0)->x, 2);    // the position in loop 2
  EXPECT_FLOAT_EQ(trail->getPointLog(19)->x, 21);  // the position in loop 21
  EXPECT_EQ(trail->getPointLog(20), nullptr);
  EXPECT_EQ(trail->getPointLog(-1), nullptr);
  EXPECT_FLOAT_EQ(trail->getBeginPoint()->x, 0);
  EXPECT_FLOAT_EQ(trail->getEndPoint()->x, 30);
  touches.onMsgMove(44, 7, 3);
  EXPECT_FLOAT_EQ(trail->getEndPoint()->x, 44) << "the end point reads the finger";
  EXPECT_FLOAT_EQ(trail->getEndPoint()->y, 7);
}

TEST_F(HeldTouch, IsListedForTwentyOneLoopsAfterTheRelease) {
  TouchLogger* trail = touches.getTouchLogger(0);
  touches.onMsgEnd(30, 0, 3);
  touches.update();  // loop 31: the point sees the release; the trail not yet
  EXPECT_EQ(touches.getTouchLoggerCount(), 1);
  EXPECT_EQ(trail->getTouchFrame(), 30);
  touches.update();  // loop 32: the trail sees it and is released
  EXPECT_EQ(touches.getTouchLoggerCount(), 0);
  ASSERT_EQ(touches.getReleasedLoggerCount(), 1);
  EXPECT_EQ(touches.getReleasedLogger(0), trail);
  EXPECT_EQ(trail->getTargetTouch(), nullptr);
  EXPECT_EQ(trail->getTouchFrame(), 31);
  EXPECT_FLOAT_EQ(trail->getEndPoint()->x, 30) << "the end point stays where the finger left";
  for (int expected = 0; expected <= 20; ++expected) {
    ASSERT_EQ(touches.getReleasedLoggerCount(), 1) << "release frame " << expected;
    EXPECT_EQ(trail->getReleaseFrame(), expected);
    touches.update();
  }
  EXPECT_EQ(touches.getReleasedLoggerCount(), 0);
}

TEST(TouchTrails, TheOldestReleasedTrailsGoFirst) {
  TouchManager touches(5);
  touches.initLogs(2, 20, 20);
  TouchLogger* released[3] = {};
  for (int tap = 0; tap < 3; ++tap) {
    touches.onMsgBegin(10.0f * tap, 0, tap);
    touches.update();
    touches.update();  // the trail is made in the touch's second loop
    released[tap] = touches.getTouchLogger(0);
    touches.onMsgEnd(10.0f * tap, 0, tap);
    touches.update();
    touches.update();  // released
  }
  ASSERT_EQ(touches.getReleasedLoggerCount(), 2);
  EXPECT_EQ(touches.getReleasedLogger(0), released[1]);
  EXPECT_EQ(touches.getReleasedLogger(1), released[2]);
}

TEST(TouchTrails, EveryTouchingPointHasOneTrail) {
  TouchManager touches(5);
  touches.initLogs(100, 20, 20);
  touches.onMsgBegin(1, 1, 0);
  touches.onMsgBegin(2, 2, 1);
  touches.update();
  touches.update();
  touches.update();
  ASSERT_EQ(touches.getTouchLoggerCount(), 2);
  EXPECT_EQ(touches.getTouchLogger(0)->getTargetTouch()->getID(), 0);
  EXPECT_EQ(touches.getTouchLogger(1)->getTargetTouch()->getID(), 1);
}

}  // namespace
