/*
 * Carries host touch events to the touch manager. The three handlers differ only in the TouchEvent
 * they give passTouch, which finds the manager, shifts the point and picks the matching onMsg
 * call.
 */
#include "engine/input/TouchHandlers.h"

#include <cstdint>

#include "engine/Common.h"
#include "engine/app/ApplicationManager.h"
#include "engine/input/TouchManager.h"

namespace {

enum class TouchEvent { Began, Moved, Ended };

void passTouch(TouchEvent event, int x, int y, int id) {
  if (ApplicationManager::instance == nullptr) return;
  TouchManager* touches = ApplicationManager::instance->getTouchManager();
  // The application manager can exist while it has no touch manager; the event is then dropped.
  if (touches == nullptr) return;
  // Each half is an integer division truncated toward zero; in 64 bits, so
  // that no host value can overflow on the way.
  const int64_t shiftX = (int64_t{Common::getDisplayWidthMax()} - Common::getDisplayWidth()) / 2;
  const int64_t shiftY = (int64_t{Common::getDisplayHeightMax()} - Common::getDisplayHeight()) / 2;
  // With a largest width of 960 and an actual width of 800, shiftX is 80, so a host x of 100
  // becomes 20. A touch at 50 becomes -30: points outside the drawing area are passed on
  // unclamped.
  const float px = static_cast<float>(int64_t{x} - shiftX);
  const float py = static_cast<float>(int64_t{y} - shiftY);
  switch (event) {
    case TouchEvent::Began:
      touches->onMsgBegin(px, py, id);
      break;
    case TouchEvent::Moved:
      touches->onMsgMove(px, py, id);
      break;
    case TouchEvent::Ended:
      touches->onMsgEnd(px, py, id);
      break;
  }
}

}  // namespace

void AndroidTouchesBeganHandler(int x, int y, int id) { passTouch(TouchEvent::Began, x, y, id); }

void AndroidTouchesMovedHandler(int x, int y, int id) { passTouch(TouchEvent::Moved, x, y, id); }

void AndroidTouchesEndedHandler(int x, int y, int id) { passTouch(TouchEvent::Ended, x, y, id); }
