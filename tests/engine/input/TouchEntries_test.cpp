// The host's touch entries: the shift into the drawing area, and nothing at
// all while the application does not exist.
#include <gtest/gtest.h>

#include "engine/app/AndroidNative.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/IApplication.h"
#include "engine/input/ITouchPoint.h"
#include "engine/input/TouchHandlers.h"
#include "engine/input/TouchManager.h"
#include "tests/support/IdleTestApplication.h"

// This program runs the frame with an application that builds nothing, so
// that it tests the frame alone whatever the game's application does.
IApplication* createAppilcation() { return new IdleTestApplication(); }

namespace {

TEST(TouchEntries, ShiftByHalfTheSizeDifferenceTruncatedTowardZero) {
  struct Case {
    int width, height, maxWidth, maxHeight;
    int x, y;
    float expectedX, expectedY;
  };
  const Case cases[] = {
      {480, 320, 480, 320, 100, 50, 100, 50},   // no difference
      {480, 320, 541, 361, 100, 50, 70, 30},    // 61 / 2 = 30, 41 / 2 = 20
      {480, 320, 479, 319, 100, 50, 100, 50},   // -1 / 2 = 0
      {480, 320, 477, 317, 100, 50, 101, 51},   // -3 / 2 = -1
      {960, 640, 1024, 768, 10, 20, -22, -44},  // left of and above the area
  };
  for (const Case& c : cases) {
    AndroidNativeMain(c.width, c.height, false, c.maxWidth, c.maxHeight);
    TouchManager* touches = ApplicationManager::instance->getTouchManager();
    AndroidTouchesBeganHandler(c.x, c.y, 5);
    ITouchPoint* point = touches->getTouchPoint(5);
    ASSERT_NE(point, nullptr);
    EXPECT_FLOAT_EQ(point->getTouchBeginPoint()->x, c.expectedX) << c.maxWidth;
    EXPECT_FLOAT_EQ(point->getTouchBeginPoint()->y, c.expectedY) << c.maxHeight;
    AndroidTouchesMovedHandler(c.x + 4, c.y + 6, 5);
    EXPECT_FLOAT_EQ(point->getCurrentPoint()->x, c.expectedX + 4);
    EXPECT_FLOAT_EQ(point->getCurrentPoint()->y, c.expectedY + 6);
    AndroidTouchesEndedHandler(c.x + 8, c.y + 8, 5);
    EXPECT_EQ(point->getID(), -1);
    EXPECT_FLOAT_EQ(point->getCurrentPoint()->x, c.expectedX + 8);
    AndroidNativeExit();
  }
}

TEST(TouchEntries, DoNothingBeforeStartOrAfterStop) {
  ASSERT_EQ(ApplicationManager::instance, nullptr);
  AndroidTouchesBeganHandler(1, 2, 0);
  AndroidTouchesMovedHandler(1, 2, 0);
  AndroidTouchesEndedHandler(1, 2, 0);
  AndroidNativeMain(480, 320, false, 480, 320);
  EXPECT_EQ(ApplicationManager::instance->getTouchManager()->getEnableTouchPointCount(), 0);
  AndroidNativeExit();
  AndroidTouchesBeganHandler(1, 2, 0);
  EXPECT_EQ(ApplicationManager::instance, nullptr);
}

}  // namespace
