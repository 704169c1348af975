#pragma once

struct Vector3D;

// A scene's camera as the game describes it: where it stands, what it looks
// at, which way is up, the depth range, the field of view in degrees and the
// view size, all open to its owner, which moves it by writing the fields.
// The drawing context hands it to the 3D engine library
// (GraphicsMC::bindDevice); the hunt also uses the camera's own view and
// projection arithmetic to place 2D overlays over 3D points.
class Camera {
 public:
  // Eye (1, 1, 1), look-at (0, 0, 0), up (0, 1, 0); near, far and field of
  // view 0; width and height the display size now; parallel projection.
  Camera();
  virtual ~Camera();

  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // out = P x (V x in): V the view matrix of eye, look-at and up, P the
  // perspective matrix of near, far, field of view and width / height. x and
  // y come out from -1 to 1 across the view (see Common::getPixelPosition).
  // out may be in. Returns out.
  Vector3D* projection(const Vector3D* in, Vector3D* out);
  // out = V x in, the position in view space; out may be in. Returns out.
  Vector3D* lookAt(const Vector3D* in, Vector3D* out);

  Vector3D* m_eye;     // owned
  Vector3D* m_lookAt;  // owned
  Vector3D* m_up;      // owned
  float m_fNear;
  float m_fFar;
  float m_fFieldOfView;  // degrees
  float m_fWidth;
  float m_fHeight;
  bool m_bPerspective;  // false: a parallel projection of width x height
};
