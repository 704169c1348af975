/*
 * Builds the matrices that take a point from world to view space and from there to clip space.
 * viewMatrix makes a right-handed set of axes from the viewing direction and up; projectionMatrix
 * chooses between a perspective and a parallel form. Both return false on unusable input, but
 * viewMatrix then leaves out untouched, while projectionMatrix has already zeroed it.
 */
#include "platform/mce/Projection.h"

#include <cmath>
#include <cstring>

#include "platform/mce/Camera.h"

namespace mce {
namespace {

constexpr double kOpenDepth = 65536.0;

bool normalize(double* v) {
  double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // The negated test rejects NaN along with lengths too small to give a direction.
  if (!(length > 1e-12) || !std::isfinite(length)) return false;
  v[0] /= length, v[1] /= length, v[2] /= length;
  return true;
}

void cross(const double* a, const double* b, double* out) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

bool viewMatrix(const tagVector3D& eye, const tagVector3D& direction, const tagVector3D& up,
                float* out) {
  double f[3] = {direction.x, direction.y, direction.z};
  double u0[3] = {up.x, up.y, up.z};
  double e[3] = {eye.x, eye.y, eye.z};
  if (!normalize(f)) return false;
  double s[3];
  cross(f, u0, s);
  // Fails when up is zero or parallel to the direction, as the cross product then vanishes.
  if (!normalize(s)) return false;
  double u[3];
  // Needs no normalising, since s and f are perpendicular unit vectors.
  cross(s, f, u);
  // Squares of finite floats fit in a double, so this fails only for an eye that is itself not
  // finite.
  if (!std::isfinite(dot(e, e))) return false;
  std::memset(out, 0, 16 * sizeof(float));
  for (int i = 0; i < 3; ++i) {
    out[4 * i + 0] = static_cast<float>(s[i]);
    out[4 * i + 1] = static_cast<float>(u[i]);
    out[4 * i + 2] = static_cast<float>(-f[i]);
  }
  // Moves the eye to the origin; a point d ahead of it ends up at z = -d.
  out[12] = static_cast<float>(-dot(s, e));
  out[13] = static_cast<float>(-dot(u, e));
  out[14] = static_cast<float>(dot(f, e));
  out[15] = 1.0f;
  return true;
}

bool projectionMatrix(const tagCamera& c, float* out) {
  std::memset(out, 0, 16 * sizeof(float));
  double n = c.nearZ, f = c.farZ;
  if (!std::isfinite(n) || !std::isfinite(f)) return false;
  if (!c.perspective && !(f > n)) {
    // A parallel view left without a depth range (near and far both 0, as a
    // new engine camera has) still shows what lies before and behind the eye.
    n = -kOpenDepth;
    f = kOpenDepth;
  }
  if (!(f > n)) return false;
  if (c.perspective) {
    double fov = c.fov, aspect = c.aspect;
    if (!(n > 0.0) || !(fov > 0.0 && fov < 0.5) || !(aspect > 0.0) || !std::isfinite(aspect))
      return false;
    // fov is the whole vertical angle in turns: its half is fov * pi radians.
    double g = 1.0 / std::tan(fov * 3.14159265358979323846);
    // A fov of 0.25 turns gives g = 1.
    out[0] = static_cast<float>(g / aspect);
    out[5] = static_cast<float>(g);
    out[10] = static_cast<float>(-f / (f - n));
    out[11] = -1.0f;
    // With near 1 and far 3, out[10] and out[14] are both -1.5: z = -1 gives depth 0, and z = -3
    // gives 3 / 3 = 1.
    out[14] = static_cast<float>(-f * n / (f - n));
    return true;
  }
  if (c.width <= 0 || c.height <= 0) return false;
  out[0] = static_cast<float>(2.0 / c.width);
  out[5] = static_cast<float>(2.0 / c.height);
  out[10] = static_cast<float>(-1.0 / (f - n));
  // With the open range this is 0.5, so the eye's own plane lies at middle depth.
  out[14] = static_cast<float>(-n / (f - n));
  out[15] = 1.0f;
  return true;
}

}  // namespace mce
