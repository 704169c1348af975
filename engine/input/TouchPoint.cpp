#include "engine/input/TouchPoint.h"

TouchPoint::TouchPoint(int arrayIndex) : m_arrayIndex(arrayIndex) { m_id = -1; }

int TouchPoint::getArrayIndex() { return m_arrayIndex; }

void TouchPoint::update() {
  m_previousState = m_currentState;
  m_currentState = m_rawState;
}

void TouchPoint::onMsgBegin(float x, float y, int id) {
  m_id = id;
  m_beginPoint.x = x;
  m_beginPoint.y = y;
  m_currentPoint.x = x;
  m_currentPoint.y = y;
  // A touch starts with clean edges, so its first frame is a touch-once frame
  // even when the point was released only just before.
  m_previousState = 0;
  m_currentState = 0;
  m_rawState = 1;
}

void TouchPoint::onMsgMove(float x, float y) {
  m_currentPoint.x = x;
  m_currentPoint.y = y;
  m_rawState |= 1;
}

void TouchPoint::onMsgEnd(float x, float y) {
  m_currentPoint.x = x;
  m_currentPoint.y = y;
  m_rawState &= ~1;
  m_id = -1;
}

void TouchPoint::onMsgCancel(float x, float y) { onMsgEnd(x, y); }

bool TouchPoint::isTouchDisable() { return isRelease() && !isReleaseOnce() && m_id == -1; }
