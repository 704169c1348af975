#pragma once

class TouchManager;

// How a town preview turns under a finger. While a finger is held in the
// rectangle, the angles follow touch point 0's position (display pixels,
// truncated to integers and halved on display type 1): the turn about y is
// the finger's x minus originX, and, for a preview that tilts, the tilt
// about x is its y minus originY; the angle is the finger's place, not an
// accumulated drag. Released, each angle springs back towards its rest,
// (angle - rest) x 0.8 + rest a frame, until it is within one degree of it.
// All of it in single-precision floats, exactly so.
struct PreviewTurn {
  int x, y, w, h;  // the rectangle of the logical screen that takes the finger
  int originX;     // turn about y = finger x - originX
  float restY;
  bool tilts;   // whether the tilt about x follows the finger's y
  int originY;  // tilt about x = finger y - originY
  float restX;

  // One frame: rotation[0] and rotation[1] (degrees about x and y) follow
  // the finger or spring back. A touch in the rectangle without a touch
  // point leaves them as they are.
  void step(TouchManager* touches, float rotation[3]) const;
  // (angle - rest) x 0.8 + rest when the angle lies more than one degree
  // from its rest, else the angle.
  static float springBack(float angle, float rest);
};
