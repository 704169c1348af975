#pragma once

#include <cstdint>

#include "engine/input/ITouchPoint.h"

// A touch point of the touch manager's table. The host's touch entries write
// its raw state and current point; update() at the start of each loop turns
// them into the state that loop's logic reads.
class TouchPoint : public ITouchPoint {
 public:
  explicit TouchPoint(int arrayIndex);
  ~TouchPoint() override = default;

  int getArrayIndex() override;

  // previous = current, current = raw.
  virtual void update();
  virtual void onMsgBegin(float x, float y, int id);
  virtual void onMsgMove(float x, float y);
  virtual void onMsgEnd(float x, float y);
  virtual void onMsgCancel(float x, float y);
  // True when the point is free: released, past its release frame, no id.
  virtual bool isTouchDisable();

 private:
  int32_t m_arrayIndex;
};
