#pragma once

class Camera;
class GraphicsMC;
struct Vector3D;

// A bounding sphere of an attack or of a body part. Its owner moves it by
// writing the centre's coordinates and sizes it through the radius.
class Sphere {
 public:
  // The radius and a new centre at (0, 0, 0).
  explicit Sphere(float radius);
  // Deletes the centre.
  virtual ~Sphere();

  Sphere(const Sphere&) = delete;
  Sphere& operator=(const Sphere&) = delete;

  // True when the centres are no further apart than the sum of the radii
  // (touching counts as a hit). overlap, when given, receives the sum of the
  // radii less the distance: positive while the spheres overlap.
  virtual bool isIntersect(Sphere* other, float* overlap);
  // Nothing: spheres are not drawn in the game.
  virtual void debugDraw2D(GraphicsMC* graphics, Camera* camera, unsigned int color);

  Vector3D* m_center;  // owned
  float m_fRadius;
};
