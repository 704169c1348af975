// Matrix, quaternion and vector arithmetic shared by the transform functions,
// the posing of bones and the rasteriser. Matrices are 16 floats stored column
// by column (row r, column c at 4c + r), as in tagTransform. Sums of products
// are taken in double precision and rounded once to float, so results do not
// depend on the order a compiler picks.
#pragma once

#include <cstdint>

#include "platform/mce/mce.h"

namespace mce {

struct Quat {
  float x, y, z, w;
};

// Exact for multiples of a quarter turn, so quarter-turn matrices hold 0 and 1.
void sinCosTurns(double turns, double* s, double* c);

void matIdentity(float* m);
// out = a x b; out may be a or b.
void matMultiply(const float* a, const float* b, float* out);
// False (out untouched) when the matrix is singular or not finite.
bool matInvert(const float* src, float* out);
void matTranslate(float x, float y, float z, float* out);
void matScale(float x, float y, float z, float* out);
// Rotation by turns about axis (normalised here; a zero axis gives the identity).
void matRotate(float ax, float ay, float az, float turns, float* out);
// out = translation x rotation x scale: a point is scaled, turned, then moved.
void matFromTRS(const tagVector3D& t, const Quat& q, const tagVector3D& s, float* out);

// (x, y, z, 1) multiplied by m, all four coordinates.
void matTransformPoint(const float* m, const float* in3, float* out4);
// The direction (x, y, z, 0) multiplied by m.
void matTransformDirection(const float* m, const float* in3, float* out3);

Quat quatNormalized(const Quat& q);  // the identity for a zero quaternion
// Spherical interpolation along the shorter arc; t 0 and 1 give a and b exactly.
Quat quatSlerp(const Quat& a, const Quat& b, float t);

bool isFinite(float value);

}  // namespace mce
