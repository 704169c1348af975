/*
 * Follows one touch from its first frame until it lifts, then counts the frames since. The
 * constructor runs update() once, so a trail made on a touching point starts with a begin point
 * and a touch frame of 1. When the touch lifts, update() drops the borrowed target, and later
 * calls only raise the release count. The points handed out belong to the trail.
 */
#include "engine/input/TouchLogger.h"

#include <cstddef>
#include <new>

#include "engine/input/ITouchPoint.h"

TouchLogger::TouchLogger(ITouchPoint* target, int maxLogs) : m_target(target), m_maxLogs(maxLogs) {
  update();
}

TouchLogger::~TouchLogger() {
  for (Vector3D* point : m_pointLog) delete point;
  delete m_beginPoint;
  delete m_endPoint;
}

ITouchPoint* TouchLogger::getTargetTouch() { return m_target; }

Vector3D* TouchLogger::getPointLog(int i) {
  if (i < 0 || i >= static_cast<int>(m_pointLog.size())) return nullptr;
  return m_pointLog[static_cast<size_t>(i)];
}

int TouchLogger::getPointLogCount() { return static_cast<int>(m_pointLog.size()); }

Vector3D* TouchLogger::getBeginPoint() { return m_beginPoint; }

Vector3D* TouchLogger::getEndPoint() {
  if (m_endPoint == nullptr) {
    if (m_beginPoint == nullptr || m_target == nullptr) return nullptr;
    m_endPoint = new (std::nothrow) Vector3D(*m_target->getCurrentPoint());
  }
  // Each call copies the position again while a target is held; after release the last copy stays.
  if (m_endPoint != nullptr && m_target != nullptr) *m_endPoint = *m_target->getCurrentPoint();
  return m_endPoint;
}

int TouchLogger::getTouchFrame() { return m_touchFrame; }

int TouchLogger::getReleaseFrame() { return m_releaseFrame; }

int TouchLogger::getMaxLogs() { return m_maxLogs; }

void TouchLogger::update() {
  if (m_target == nullptr) {
    ++m_releaseFrame;
    return;
  }
  if (!m_begun) {
    if (m_target->isTouch()) {
      m_begun = true;
      delete m_beginPoint;
      m_beginPoint = new (std::nothrow) Vector3D(*m_target->getTouchBeginPoint());
    }
    if (!m_begun) return;
  }
  if (m_target->isTouch()) {
    Vector3D* end = getEndPoint();
    if (end != nullptr) {
      m_pointLog.push_back(new (std::nothrow) Vector3D(*end));
      // With a limit of 2, the third copy makes the size 3 and is removed again, so the first two
      // stay.
      if (m_pointLog.back() == nullptr || static_cast<int>(m_pointLog.size()) > m_maxLogs) {
        delete m_pointLog.back();
        m_pointLog.pop_back();
      }
    }
  } else {
    m_target = nullptr;
  }
  ++m_touchFrame;
}
