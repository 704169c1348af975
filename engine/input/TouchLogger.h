#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Vector3D.h"

class ITouchPoint;

// The trail of one touch, which the weapons read to tell taps, presses and
// swipes apart: where it began, the first points of its path, where it is
// now, how many frames it has been down and, once lifted, how many frames
// have passed since. The touch manager advances it once per loop, before the
// touch points advance, so it sees a release one loop after the point does.
class TouchLogger {
 public:
  // Starts following a touching point and takes its first record at once.
  TouchLogger(ITouchPoint* target, int maxLogs);
  virtual ~TouchLogger();

  TouchLogger(const TouchLogger&) = delete;
  TouchLogger& operator=(const TouchLogger&) = delete;

  // The touch followed; none once it has ended.
  virtual ITouchPoint* getTargetTouch();
  // The i-th logged point from the oldest; none when out of range.
  virtual Vector3D* getPointLog(int i);
  virtual int getPointLogCount();
  virtual Vector3D* getBeginPoint();
  // The last point of the trail, following the finger while it is down.
  virtual Vector3D* getEndPoint();
  virtual int getTouchFrame();
  virtual int getReleaseFrame();
  virtual int getMaxLogs();
  virtual void update();

 private:
  bool m_begun = false;
  ITouchPoint* m_target;
  int32_t m_touchFrame = 0;
  int32_t m_releaseFrame = 0;
  // Once full, the log keeps the first points of the trail and stops growing.
  std::vector<Vector3D*> m_pointLog;
  int32_t m_maxLogs;
  Vector3D* m_beginPoint = nullptr;
  Vector3D* m_endPoint = nullptr;
};
