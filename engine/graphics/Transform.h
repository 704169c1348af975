#pragma once

#include "engine/graphics/Vector3D.h"
#include "platform/mce/mce.h"

// A 4 x 4 matrix of sixteen floats stored column by column (row r, column c
// is float 4c + r; a translation sits in floats 12, 13 and 14), then the three
// flag bytes the 3D engine library keeps with each transform it fills. It is
// the library's own transform, so a Transform* is handed to it as it stands.
// Positions are columns multiplied from the left.
//
// Every operation but lookAt and projection is one library call on the
// transform itself; translations, rotations and scales start from the
// identity.
class Transform : public tagTransform {
 public:
  // The flag bytes cleared, then the identity.
  Transform();
  ~Transform() {}

  void setIdentity();
  void setTranslate(float x, float y, float z);
  // Rotations about one axis by an angle in turns (1.0 is a full turn).
  void setRotateX(float angle);
  void setRotateY(float angle);
  void setRotateZ(float angle);
  void setScale(float x, float y, float z);
  // The inverse in place; a singular matrix stays as it is.
  void setInvert();
  // this = this x other: other acts on a position first.
  void multiply(const Transform* other);
  // out = this applied to the position in; returns out.
  Vector3D* transVector(const Vector3D* in, Vector3D* out) const;
  // The same in place.
  Vector3D* transVector(Vector3D* v) const;

  // A view matrix: in view space x points right, y up, and the third
  // coordinate is the distance in front of the eye, positive ahead.
  void lookAt(const Vector3D* eye, const Vector3D* at, const Vector3D* up);
  // A perspective matrix for fov degrees and aspect width / height. The
  // tangent is taken of the half angle in turns as a plain number: the
  // overlays the hunt places over its 3D scene are laid out with exactly this
  // matrix, so it must not be "corrected" to radians. Depth maps near to 0 and
  // far to 1 after the division by the fourth coordinate (the view distance).
  void projection(float nearZ, float farZ, float fov, float aspect);

 private:
  void setRotate(float axisX, float axisY, float axisZ, float angle);
  void setFlags(uint8_t a, uint8_t b, uint8_t c);
};

static_assert(sizeof(Transform) == sizeof(tagTransform),
              "Transform must match the library's transform");
