#pragma once

#include <cstdint>

#include "engine/graphics/Vector3D.h"

// One touch as every frame of logic sees it: where it began and where it is
// now (display pixels of the drawing area, x to the right, y downward, z 0),
// the host's id of the touch (-1 while the point is free), and three states
// (previous, current and raw, bit 0 meaning touching), so that a touch has
// edges: the first frame of a touch and the first frame after its release.
class ITouchPoint {
 public:
  ITouchPoint();
  virtual ~ITouchPoint() = default;

  ITouchPoint(const ITouchPoint&) = delete;
  ITouchPoint& operator=(const ITouchPoint&) = delete;

  virtual Vector3D* getTouchBeginPoint();
  virtual Vector3D* getCurrentPoint();
  // out = current point minus begin point; returns out.
  virtual Vector3D* getMoveVector(Vector3D* out);
  virtual bool isTouch();
  virtual bool isTouchOnce();
  virtual bool isRelease();
  virtual bool isReleaseOnce();
  virtual int getID() const;
  virtual int getArrayIndex() = 0;
  // The distance between the begin and the current point.
  virtual float getMoveLength();
  // The direction of the move in turns: 0 upward, 0.25 to the left, 0.5
  // downward, 0.75 to the right; 0 while the point has not moved.
  virtual float getPadRotate();

 protected:
  // The two points are kept inside the touch point itself: they live exactly
  // as long as it does, and a touch never allocates.
  Vector3D m_beginPoint;
  Vector3D m_currentPoint;
  int32_t m_id = 0;
  int32_t m_previousState = 0;
  int32_t m_currentState = 0;
  int32_t m_rawState = 0;
};
