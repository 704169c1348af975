// The host's touch entries: the shift into the drawing area, fingers that
// reach the host in one frame, and nothing at all while the application does
// not exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AndroidNative.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/app/ApplicationManager.h"
#include "engine/app/IApplication.h"
#include "engine/input/ITouchManager.h"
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

// The points in use in table order, as the frame's logic sees them after the
// loop's update: "[index] id=I at=(X,Y)" with the edges that hold.
std::string pointsInUse(ITouchManager* touches) {
  std::string out;
  for (int i = 0; i < touches->getEnableTouchPointCount(); ++i) {
    ITouchPoint* p = touches->getEnableTouchPoint(i);
    if (!out.empty()) out += "; ";
    out += "[" + std::to_string(p->getArrayIndex()) + "] id=" + std::to_string(p->getID()) +
           " at=(" + std::to_string(static_cast<int>(p->getCurrentPoint()->x)) + "," +
           std::to_string(static_cast<int>(p->getCurrentPoint()->y)) + ")";
    out += p->isTouchOnce() ? " once" : p->isTouch() ? " held" : "";
    if (p->isReleaseOnce()) out += " released";
  }
  return out;
}

// Fingers whose entries reach the host between the same two loops each take a
// point of their own: a new touch's point carries its id from the entry on, so
// it is busy for the next finger even before the loop counts it as down.
TEST(TouchEntries, FingersOfOneFrameEachTakeAPointOfTheirOwn) {
  struct Entry {
    char kind;  // b began, m moved, e ended
    int x, y, id;
  };
  struct Case {
    const char* what;
    std::vector<std::vector<Entry>> frames;  // the entries before each loop
    const char* seen;                        // after the last loop
  };
  // clang-format off
  const Case cases[] = {
      {"two downs in one frame",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}}},
       "[0] id=0 at=(10,10) once; [1] id=1 at=(20,20) once"},
      {"the points follow the entries' order, not the ids",
       {{{'b', 10, 10, 7}, {'b', 20, 20, 2}}},
       "[0] id=7 at=(10,10) once; [1] id=2 at=(20,20) once"},
      {"two downs that move apart in the frame after",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}}, {{'m', 15, 10, 0}, {'m', 30, 20, 1}}},
       "[0] id=0 at=(15,10) held; [1] id=1 at=(30,20) held"},
      {"an up, then a down of another finger",
       {{{'b', 10, 10, 0}}, {{'e', 12, 10, 0}, {'b', 50, 50, 1}}},
       "[0] id=-1 at=(12,10) released; [1] id=1 at=(50,50) once"},
      {"a down, then an up of another finger",
       {{{'b', 10, 10, 0}}, {{'b', 50, 50, 1}, {'e', 12, 10, 0}}},
       "[0] id=-1 at=(12,10) released; [1] id=1 at=(50,50) once"},
      {"an up and a down of one id (the host gives the id again at once)",
       {{{'b', 10, 10, 0}}, {{'e', 12, 10, 0}, {'b', 60, 60, 0}}},
       "[0] id=-1 at=(12,10) released; [1] id=0 at=(60,60) once"},
      {"three downs in one frame",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}, {'b', 30, 30, 2}}},
       "[0] id=0 at=(10,10) once; [1] id=1 at=(20,20) once; [2] id=2 at=(30,30) once"},
      {"a third finger joins two held ones",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}}, {{'b', 30, 30, 2}}},
       "[0] id=0 at=(10,10) held; [1] id=1 at=(20,20) held; [2] id=2 at=(30,30) once"},
      {"the table full: a sixth down of the same frame is dropped",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}, {'b', 30, 30, 2}, {'b', 40, 40, 3},
         {'b', 50, 50, 4}, {'b', 60, 60, 5}}},
       "[0] id=0 at=(10,10) once; [1] id=1 at=(20,20) once; [2] id=2 at=(30,30) once; "
       "[3] id=3 at=(40,40) once; [4] id=4 at=(50,50) once"},
      {"the dropped finger's moves and end change nothing",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}, {'b', 30, 30, 2}, {'b', 40, 40, 3},
         {'b', 50, 50, 4}, {'b', 60, 60, 5}}, {{'m', 70, 70, 5}, {'e', 70, 70, 5}}},
       "[0] id=0 at=(10,10) held; [1] id=1 at=(20,20) held; [2] id=2 at=(30,30) held; "
       "[3] id=3 at=(40,40) held; [4] id=4 at=(50,50) held"},
      {"a full table with one finger up: the down of that frame is dropped too",
       {{{'b', 10, 10, 0}, {'b', 20, 20, 1}, {'b', 30, 30, 2}, {'b', 40, 40, 3},
         {'b', 50, 50, 4}}, {{'e', 30, 30, 2}, {'b', 60, 60, 5}}},
       "[0] id=0 at=(10,10) held; [1] id=1 at=(20,20) held; [2] id=-1 at=(30,30) released; "
       "[3] id=3 at=(40,40) held; [4] id=4 at=(50,50) held"},
      // A tap between two loops is never seen (its begin clears the edges), so
      // the next finger of the frame loses nothing by taking its point.
      {"a tap between loops leaves its point to the next finger",
       {{{'b', 10, 10, 0}, {'e', 10, 10, 0}, {'b', 30, 30, 1}}},
       "[0] id=1 at=(30,30) once"},
      {"a down repeated for a held id stays on its point and starts over",
       {{{'b', 10, 10, 0}}, {{'b', 40, 40, 0}}},
       "[0] id=0 at=(40,40) once"},
  };
  // clang-format on
  for (const Case& c : cases) {
    AndroidNativeMain(480, 320, false, 480, 320);
    ITouchManager* touches = ApplicationManager::instance->getTouchManager();
    for (const std::vector<Entry>& frame : c.frames) {
      for (const Entry& e : frame) {
        if (e.kind == 'b') AndroidTouchesBeganHandler(e.x, e.y, e.id);
        if (e.kind == 'm') AndroidTouchesMovedHandler(e.x, e.y, e.id);
        if (e.kind == 'e') AndroidTouchesEndedHandler(e.x, e.y, e.id);
      }
      AndroidNativeRunningLoop();
    }
    EXPECT_EQ(pointsInUse(touches), c.seen) << c.what;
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
