/*
 * Routes the host's touch messages to a fixed table of points, answers questions about them and
 * keeps trails of live and released touches. Begin, move and end messages find a point by its id
 * and write to it; update() then advances the trails before the points. The manager owns the
 * points and both lists of trails, while the trails only borrow the points they follow. Trails run
 * only after initLogs() has set a positive limit for released ones.
 */
#include "engine/input/TouchManager.h"

#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/host/SKIF.h"
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchPoint.h"

namespace {

// A touch coordinate truncated toward zero, kept inside the int range.
int truncatedCoordinate(float value) {
  // The negated comparison also catches NaN, which becomes 0. Casting a float outside the int
  // range is undefined, so both ends are clamped first; in between, -3.7 becomes -3.
  if (!(value > -2147483648.0f)) return value != value ? 0 : INT32_MIN;
  if (value >= 2147483648.0f) return INT32_MAX;
  return static_cast<int>(value);
}

}  // namespace

TouchManager::TouchManager(int pointCount) {
  if (pointCount > 0) m_points = new (std::nothrow) TouchPoint*[pointCount];
  // If the table cannot be allocated the count stays 0 and the loops over it do nothing. A single
  // entry can still be null, hence the null checks elsewhere.
  if (m_points == nullptr) return;
  m_pointCount = pointCount;
  for (int i = 0; i < m_pointCount; ++i) m_points[i] = new (std::nothrow) TouchPoint(i);
}

TouchManager::~TouchManager() {
  for (int i = 0; i < m_pointCount; ++i) delete m_points[i];
  delete[] m_points;
  for (TouchLogger* logger : m_releasedLoggers) delete logger;
  for (TouchLogger* logger : m_touchLoggers) delete logger;
}

TouchPoint* TouchManager::pointCarrying(int id) {
  for (int i = 0; i < m_pointCount; ++i) {
    // A point that has ended its touch carries -1, so a late message for the old id no longer
    // reaches it.
    if (m_points[i] != nullptr && m_points[i]->getID() == id) return m_points[i];
  }
  return nullptr;
}

ITouchPoint* TouchManager::getTouchPoint(int id) { return pointCarrying(id); }

ITouchPoint* TouchManager::getTouchPoint(int, int, float) { return nullptr; }

ITouchPoint* TouchManager::getNearTouchPoint(int, int) { return nullptr; }

TouchPoint* TouchManager::getReleasedTouchPoint(int id) {
  for (int i = 0; i < m_pointCount; ++i) {
    TouchPoint* point = m_points[i];
    if (point != nullptr && (point->isTouchDisable() || point->getID() == id)) return point;
  }
  return nullptr;
}

int TouchManager::getEnableTouchPointCount() {
  int count = 0;
  for (int i = 0; i < m_pointCount; ++i) {
    if (m_points[i] != nullptr && !m_points[i]->isTouchDisable()) ++count;
  }
  return count;
}

ITouchPoint* TouchManager::getEnableTouchPoint(int i) {
  if (i < 0) return nullptr;
  for (int k = 0; k < m_pointCount; ++k) {
    if (m_points[k] == nullptr || m_points[k]->isTouchDisable()) continue;
    // The index counts down over enabled points only. With points 0 and 2 enabled and i = 1, point
    // 0 lowers it to 0 and point 2 is returned.
    if (i-- == 0) return m_points[k];
  }
  return nullptr;
}

bool TouchManager::anyPointInRect(int x, int y, int w, int h, RectTest test) {
  // In 64 bits, so that a far-off rectangle cannot wrap around into the screen.
  const int64_t left = x;
  const int64_t top = y;
  const int64_t right = left + w;
  const int64_t bottom = top + h;
  for (int i = 0; i < m_pointCount; ++i) {
    TouchPoint* point = m_points[i];
    if (point == nullptr || point->isTouchDisable()) continue;
    const int64_t px = truncatedCoordinate(point->getCurrentPoint()->x);
    const int64_t py = truncatedCoordinate(point->getCurrentPoint()->y);
    // All four edges are inside: x = 10 with w = 5 accepts 10 through 15. A negative width or
    // height matches nothing.
    if (px < left || px > right || py < top || py > bottom) continue;
    bool holds = false;
    switch (test) {
      case RectTest::Touch:
        holds = point->isTouch();
        break;
      case RectTest::TouchOnce:
        holds = point->isTouchOnce();
        break;
      case RectTest::ReleaseOnce:
        holds = point->isReleaseOnce();
        break;
    }
    if (holds) return true;
  }
  return false;
}

bool TouchManager::isTouchInRect(int x, int y, int w, int h) {
  // Display type 1 doubles position and size alike, so 10, 20, 30, 40 becomes 20, 40, 60, 80
  // before the comparison with the points.
  if (SKIF::displayType == 1) {
    x *= 2;
    y *= 2;
    w *= 2;
    h *= 2;
  } else if (SKIF::displayType != 0) {
    x = y = w = h = 0;
  }
  return anyPointInRect(x, y, w, h, RectTest::Touch);
}

bool TouchManager::isTouchOnceInRect(int x, int y, int w, int h) {
  if (SKIF::displayType == 1) {
    x *= 2;
    y *= 2;
    w *= 2;
    h *= 2;
  }
  return anyPointInRect(x, y, w, h, RectTest::TouchOnce);
}

bool TouchManager::isReleaseOnceInRect(int x, int y, int w, int h) {
  if (SKIF::displayType == 1) {
    x *= 2;
    y *= 2;
    w *= 2;
    h *= 2;
  }
  return anyPointInRect(x, y, w, h, RectTest::ReleaseOnce);
}

bool TouchManager::isReleaseInRect(int x, int y, int w, int h) {
  // Being a plain negation, this also holds when no finger is down at all; it does not mean that a
  // touch has just ended there.
  return !isTouchInRect(x, y, w, h);
}

// The values are only stored here. A trail that already exists keeps the point limit it was built
// with, while the other two settings apply from the next update().
void TouchManager::initLogs(int maxReleasedLoggers, int pointsPerLogger, int framesKept) {
  m_maxReleasedLoggers = maxReleasedLoggers;
  m_pointsPerLogger = pointsPerLogger;
  m_framesKept = framesKept;
}

int TouchManager::getReleasedLoggerCount() { return static_cast<int>(m_releasedLoggers.size()); }

// The trail stays owned by the manager. A later update() may delete it or shift its index, so
// callers should fetch it again each loop.
TouchLogger* TouchManager::getReleasedLogger(int i) {
  if (i < 0 || i >= static_cast<int>(m_releasedLoggers.size())) return nullptr;
  return m_releasedLoggers[static_cast<size_t>(i)];
}

int TouchManager::getTouchLoggerCount() { return static_cast<int>(m_touchLoggers.size()); }

TouchLogger* TouchManager::getTouchLogger(int i) {
  if (i < 0 || i >= static_cast<int>(m_touchLoggers.size())) return nullptr;
  return m_touchLoggers[static_cast<size_t>(i)];
}

// Mode 0 lets new touches in again. Mode 1 first ends the touches with ids 0 through m_highestId
// at the last known position, then locks new ones out; other modes change nothing.
void TouchManager::gameStart(int mode) {
  if (mode == 0) {
    m_gameStartLock = false;
  } else if (mode == 1) {
    // Counted in 64 bits: the host's ids are its own, and the highest may be
    // the largest int.
    for (int64_t id = 0; id <= m_highestId; ++id) onMsgEnd(m_lastX, m_lastY, static_cast<int>(id));
    m_gameStartLock = true;
  }
}

void TouchManager::onMsgBegin(float x, float y, int id) {
  if (!m_gameStartLock) {
    // A touch refused by the lock or by a full table leaves its id on no point, so its later moves
    // and end are ignored too.
    if (TouchPoint* point = getReleasedTouchPoint(id)) point->onMsgBegin(x, y, id);
  }
  m_lastX = x;
  m_lastY = y;
  m_highestId = id;
}

void TouchManager::onMsgMove(float x, float y, int id) {
  if (TouchPoint* point = pointCarrying(id)) point->onMsgMove(x, y);
  m_lastX = x;
  m_lastY = y;
  if (id >= m_highestId) m_highestId = id;
}

void TouchManager::onMsgEnd(float x, float y, int id) {
  if (TouchPoint* point = pointCarrying(id)) point->onMsgEnd(x, y);
}

void TouchManager::onMsgCancel(float x, float y, int id) { onMsgEnd(x, y, id); }

void TouchManager::updateLoggers() {
  // Released trails age, and leave the list once past the frames kept.
  size_t kept = 0;
  // The survivors are packed toward the front in place. Writing during the loop works because kept
  // never passes the element being read: if B goes from A, B, C, then C moves to slot 1 and the
  // size becomes 2.
  for (TouchLogger* logger : m_releasedLoggers) {
    logger->update();
    // With 2 frames kept, a trail survives release frames 1 and 2 and is deleted at 3.
    if (logger->getReleaseFrame() > m_framesKept) {
      delete logger;
    } else {
      m_releasedLoggers[kept++] = logger;
    }
  }
  m_releasedLoggers.resize(kept);

  // Live trails follow their touch; one whose touch has ended is released.
  kept = 0;
  for (TouchLogger* logger : m_touchLoggers) {
    logger->update();
    if (logger->getTargetTouch() == nullptr) {
      // Ownership moves to the other list. The ageing pass has already run, so the trail shows
      // release frame 0 until the next loop, and appending keeps the oldest first.
      m_releasedLoggers.push_back(logger);
    } else {
      m_touchLoggers[kept++] = logger;
    }
  }
  m_touchLoggers.resize(kept);

  // Every touching point gets a trail of its own.
  const int enabled = getEnableTouchPointCount();
  for (int i = 0; i < enabled; ++i) {
    ITouchPoint* point = getEnableTouchPoint(i);
    // A point in its release frame still counts as enabled, so it has to be ruled out here.
    if (point == nullptr || !point->isTouch()) continue;
    bool followed = false;
    for (TouchLogger* logger : m_touchLoggers) {
      if (logger->getTargetTouch() == point) {
        followed = true;
        break;
      }
    }
    if (followed) continue;
    // The constructor takes the first record itself, so a new trail needs no update() in this
    // loop.
    if (TouchLogger* logger = new (std::nothrow) TouchLogger(point, m_pointsPerLogger)) {
      m_touchLoggers.push_back(logger);
    }
  }

  // Too many released trails: the oldest go first.
  if (static_cast<int>(m_releasedLoggers.size()) > m_maxReleasedLoggers) {
    // update() comes here only with a positive limit, so the cast cannot wrap. With 5 trails and a
    // limit of 3, entries 0 and 1 are deleted and then erased.
    const size_t surplus = m_releasedLoggers.size() - static_cast<size_t>(m_maxReleasedLoggers);
    for (size_t i = 0; i < surplus; ++i) delete m_releasedLoggers[i];
    m_releasedLoggers.erase(m_releasedLoggers.begin(),
                            m_releasedLoggers.begin() + static_cast<std::ptrdiff_t>(surplus));
  }
}

void TouchManager::update() {
  // The trails read each point before it advances.
  if (m_maxReleasedLoggers > 0) updateLoggers();
  for (int i = 0; i < m_pointCount; ++i) {
    if (m_points[i] != nullptr) m_points[i]->update();
  }
}
