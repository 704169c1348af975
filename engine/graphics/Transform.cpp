/*
 * Fills and combines 4 x 4 matrices, mostly by passing the object itself to the library. lookAt
 * and projection write the elements directly instead, so they also set the flag bytes themselves.
 */
#include "engine/graphics/Transform.h"

#include <cmath>

Transform::Transform() {
  setFlags(0, 0, 0);
  mceTransform_setIdentity(this);
}

void Transform::setFlags(uint8_t a, uint8_t b, uint8_t c) {
  flags[0] = a;
  flags[1] = b;
  flags[2] = c;
}

void Transform::setIdentity() { mceTransform_setIdentity(this); }

void Transform::setTranslate(float x, float y, float z) {
  mceTransform_setTranslate(this, x, y, z);
}

void Transform::setRotate(float axisX, float axisY, float axisZ, float angle) {
  tagVector3D axis;
  mceVector3D_set(&axis, axisX, axisY, axisZ);
  mceTransform_setRotate(this, &axis, angle);
}

void Transform::setRotateX(float angle) { setRotate(1.0f, 0.0f, 0.0f, angle); }

void Transform::setRotateY(float angle) { setRotate(0.0f, 1.0f, 0.0f, angle); }

void Transform::setRotateZ(float angle) { setRotate(0.0f, 0.0f, 1.0f, angle); }

void Transform::setScale(float x, float y, float z) { mceTransform_setScale(this, x, y, z); }

void Transform::setInvert() { mceTransform_setInvert(this, this); }

void Transform::multiply(const Transform* other) { mceTransform_multiply(this, other); }

Vector3D* Transform::transVector(const Vector3D* in, Vector3D* out) const {
  mceTransform_transPosition_v2(this, in, out);
  return out;
}

Vector3D* Transform::transVector(Vector3D* v) const {
  mceTransform_transPosition_v(this, v);
  return v;
}

void Transform::lookAt(const Vector3D* eye, const Vector3D* at, const Vector3D* up) {
  // This z points from the target back to the eye. up must not be parallel to it, or the cross
  // product is zero and the x and y rows vanish.
  Vector3D z = {eye->x - at->x, eye->y - at->y, eye->z - at->z};
  z.normalize();
  Vector3D x;
  up->cross(&z, &x);
  x.normalize();
  Vector3D y;
  // z and x are perpendicular unit vectors here, so y needs no normalizing.
  z.cross(&x, &y);

  // Row r, column c is m[4c + r].
  m[0] = x.x, m[4] = x.y, m[8] = x.z, m[12] = -x.dot(eye);
  m[1] = y.x, m[5] = y.y, m[9] = y.z, m[13] = -y.dot(eye);
  // The row is negated to make distance ahead positive: with the eye at (0, 0, 5) looking at the
  // origin, m[10] is -1 and m[14] is 5, so the origin gets depth 5.
  m[2] = -z.x, m[6] = -z.y, m[10] = -z.z, m[14] = z.dot(eye);
  m[3] = 0.0f, m[7] = 0.0f, m[11] = 0.0f, m[15] = 1.0f;
  setFlags(0, 1, 1);
}

void Transform::projection(float nearZ, float farZ, float fov, float aspect) {
  setFlags(0, 1, 1);
  for (float& element : m) element = 0.0f;
  const double turn = 6.2831853;
  const double fovD = fov;
  // For fov 90 and aspect 1 the tangent is taken of 0.125, giving about 1.267.
  m[0] = static_cast<float>(1.0 / std::tan((fovD * aspect / 360.0) * 0.5) / turn);
  m[5] = static_cast<float>(1.0 / std::tan((fovD / 360.0) * 0.5) / turn);
  // farZ must differ from nearZ. With near 1 and far 101, q is 1.01: depth 1 gives 0, and depth
  // 101 gives 101, which becomes 1 after the division.
  const double q = static_cast<double>(farZ) / (static_cast<double>(farZ) - nearZ);
  m[10] = static_cast<float>(q);
  m[14] = static_cast<float>(-q * nearZ);
  // Copies the view depth into the fourth coordinate, the later divisor.
  m[11] = 1.0f;
}
