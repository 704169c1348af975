#pragma once

#include "platform/mce/mce.h"

// A point or direction in 3D: three floats x, y, z, in this order and nothing
// else. It is the 3D engine library's own vector with the game's operations
// added, so a Vector3D* is handed to the library as it stands. It has no
// constructor of its own: users fill it (Vector3D v = {x, y, z}).
struct Vector3D : tagVector3D {
  // The distance to other.
  float getLength(const Vector3D* other) const;
  // The length: the distance to (0, 0, 0).
  float getLength() const;
  // Divides x, y and z by the length when the length is above 0; a zero
  // vector stays as it is.
  void normalize();
  float dot(const Vector3D* other) const;
  // out = this x other; returns out (which may be this or other).
  Vector3D* cross(const Vector3D* other, Vector3D* out) const;
};

static_assert(sizeof(Vector3D) == 3 * sizeof(float), "Vector3D must match the library's vector");
