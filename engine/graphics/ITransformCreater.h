#pragma once

class Transform;
struct Vector3D;

// Turns a position, a rotation in degrees about X, Y and Z and a scale into
// an object transform, in a fixed rotation order. Each argument may be none
// and is then left out; factors that would be the identity (a zero angle, a
// scale of exactly 1, 1, 1) are not multiplied at all.
class ITransformCreater {
 public:
  virtual ~ITransformCreater() {}
  // out becomes the identity, then the translation to position, then the
  // rotations in the creater's order, then the scale last. Returns out.
  virtual Transform* create(const Vector3D* position, const Vector3D* rotation,
                            const Vector3D* scale, Transform* out) = 0;

 protected:
  // The steps both orders share.
  static void begin(const Vector3D* position, Transform* out);
  static void rotateX(float degrees, Transform* out);
  static void rotateY(float degrees, Transform* out);
  static void rotateZ(float degrees, Transform* out);
  static void finish(const Vector3D* scale, Transform* out);
};
