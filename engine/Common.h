#pragma once

class IApplicationManager;
struct Vector3D;

// The game's angle helpers and its view of the display.
//
// Angles are in turns: 1.0 is a full turn. Directions on the ground are
// measured so that 0 points along +y (the second coordinate), 0.25 along -x,
// 0.5 along -y and 0.75 along +x; callers turn them into headings in degrees
// as -angle * 360 brought into 0..360.
//
// The arithmetic is single precision and rounds at every step as written:
// replays repeat a hunt from its seed and input, so these results must be
// the same on every target.
class Common {
 public:
  // Keeps the application manager that the display getters answer through;
  // called by it at start-up before anything else uses Common.
  static void init(IApplicationManager* manager);

  // The application manager's answers; 0 (false) while there is none, before
  // start-up and after the manager has gone.
  static int getDisplayWidth();
  static int getDisplayHeight();
  static int getDisplayWidthMax();
  static int getDisplayHeightMax();
  static int getDeviceType();
  static bool getUnsuport();

  // atan2f(y, x) in turns, -0.5 to 0.5.
  static float atan2(float y, float x);
  // The direction of (dx, dy) in turns, 0 (inclusive) to 1 (exclusive);
  // 0 for the zero vector.
  static float positionToAngle(float dx, float dy);
  // The direction from the first point to the second.
  static float positionToAngle(float x1, float y1, float x2, float y2);
  // Where value lies between low (0) and high (1).
  static float getLevel(float low, float high, float value);

  // Maps a position projected to -1..1 on both axes to display pixels: -1..1
  // spans the display, y grows downward on screen, z is kept. out may be the
  // projected position itself. Returns out.
  static Vector3D* getPixelPosition(Vector3D* projected, Vector3D* out);

 private:
  static IApplicationManager* s_applicationManager;
};
