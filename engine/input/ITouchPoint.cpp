#include "engine/input/ITouchPoint.h"

#include "engine/Common.h"

ITouchPoint::ITouchPoint() : m_beginPoint(), m_currentPoint() {}

Vector3D* ITouchPoint::getTouchBeginPoint() { return &m_beginPoint; }

Vector3D* ITouchPoint::getCurrentPoint() { return &m_currentPoint; }

Vector3D* ITouchPoint::getMoveVector(Vector3D* out) {
  out->x = m_currentPoint.x - m_beginPoint.x;
  out->y = m_currentPoint.y - m_beginPoint.y;
  out->z = m_currentPoint.z - m_beginPoint.z;
  return out;
}

bool ITouchPoint::isTouch() { return (m_currentState & 1) != 0; }

bool ITouchPoint::isTouchOnce() { return (m_currentState & 1) != 0 && (m_previousState & 1) == 0; }

bool ITouchPoint::isRelease() { return !isTouch(); }

bool ITouchPoint::isReleaseOnce() {
  return (m_previousState & 1) != 0 && (m_currentState & 1) == 0;
}

int ITouchPoint::getID() const { return m_id; }

// The 3D engine library's distance, as every other distance in the game:
// gestures recognised from it must come out the same wherever a hunt or its
// replay runs.
float ITouchPoint::getMoveLength() { return m_beginPoint.getLength(&m_currentPoint); }

float ITouchPoint::getPadRotate() {
  Vector3D move;
  getMoveVector(&move);
  return Common::positionToAngle(move.x, -move.y);
}
