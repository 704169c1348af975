#pragma once

// The player of weapon-script sections: one stateless evaluator per hunt,
// owned by the hunt and lent to every hunter.
class MotionScript {
 public:
  MotionScript();
  ~MotionScript();

  MotionScript(const MotionScript&) = delete;
  MotionScript& operator=(const MotionScript&) = delete;
};
