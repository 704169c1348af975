/*
 * Vector arithmetic on plain floats, with lengths taken from the library's distance function.
 */
#include "engine/graphics/Vector3D.h"

float Vector3D::getLength(const Vector3D* other) const { return mceVector3D_distance(this, other); }

float Vector3D::getLength() const {
  const Vector3D origin = {0.0f, 0.0f, 0.0f};
  return mceVector3D_distance(this, &origin);
}

void Vector3D::normalize() {
  const float length = getLength();
  if (length > 0.0f) {
    x /= length;
    y /= length;
    z /= length;
  }
}

float Vector3D::dot(const Vector3D* other) const {
  return x * other->x + y * other->y + z * other->z;
}

Vector3D* Vector3D::cross(const Vector3D* other, Vector3D* out) const {
  // All three products are computed before out is written, since out may be an operand whose old
  // components are still needed.
  const float cx = y * other->z - z * other->y;
  const float cy = z * other->x - x * other->z;
  const float cz = x * other->y - y * other->x;
  out->x = cx;
  out->y = cy;
  out->z = cz;
  return out;
}
