/*
 * Builds, combines, inverts and applies 4x4 matrices, and normalises and blends quaternions. The
 * functions share no changing state: each reads its arguments and writes to the caller's array or
 * returns a value. Translation, scale and rotation start from matIdentity and then overwrite the
 * entries they need, and matRotate gets its sine and cosine from sinCosTurns. Bad input is
 * reported by matInvert as false, while matRotate and quatNormalized answer it with the identity.
 */
#include "platform/mce/Math.h"

#include <cmath>
#include <cstring>

namespace mce {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Taking the floor brings negative angles into range as well: -0.25 turns has floor -1 and
// fraction 0.75, so quarters is 3 and the table gives sine -1, cosine 0. A NaN or infinite angle
// gives NaN for both.
void sinCosTurns(double turns, double* s, double* c) {
  double whole = std::floor(turns);
  double frac = turns - whole;  // [0, 1)
  double quarters = frac * 4.0;
  if (quarters == std::floor(quarters)) {
    static const double kSin[4] = {0.0, 1.0, 0.0, -1.0};
    static const double kCos[4] = {1.0, 0.0, -1.0, 0.0};
    // The mask matters for a tiny negative angle such as -1e-20, whose fraction rounds up to 1.0:
    // quarters is then 4, and 4 & 3 picks entry 0 instead of reading past the tables.
    int q = static_cast<int>(quarters) & 3;
    *s = kSin[q];
    *c = kCos[q];
    return;
  }
  double radians = frac * 2.0 * kPi;
  *s = std::sin(radians);
  *c = std::cos(radians);
}

void matIdentity(float* m) {
  std::memset(m, 0, 16 * sizeof(float));
  m[0] = m[5] = m[10] = m[15] = 1.0f;
}

// Each entry is a row of a times a column of b, so the product applies b to a point first and a
// second. The local result lets out overlap an input that is still being read.
void matMultiply(const float* a, const float* b, float* out) {
  float result[16];
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += static_cast<double>(a[4 * k + r]) * b[4 * c + k];
      result[4 * c + r] = static_cast<float>(sum);
    }
  }
  std::memcpy(out, result, sizeof(result));
}

// Computes the inverse as the transposed cofactors divided by the determinant, working on a double
// copy of the input.
bool matInvert(const float* src, float* out) {
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = src[i];
  double inv[16];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
           m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
            m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
           m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // The first four entries of m meet their own cofactors, which the transposition has put at
  // inv[0], inv[4], inv[8] and inv[12].
  double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // Only an exact zero counts as singular here. A NaN or infinity anywhere in src reaches det,
  // because every entry takes part in it.
  if (det == 0.0 || !std::isfinite(det)) return false;
  double scale = 1.0 / det;
  float result[16];
  for (int i = 0; i < 16; ++i) {
    result[i] = static_cast<float>(inv[i] * scale);
    // A very small determinant can still push an entry beyond float range. Testing before the copy
    // keeps out unchanged on failure.
    if (!std::isfinite(result[i])) return false;
  }
  std::memcpy(out, result, sizeof(result));
  return true;
}

void matTranslate(float x, float y, float z, float* out) {
  matIdentity(out);
  out[12] = x;
  out[13] = y;
  out[14] = z;
}

void matScale(float x, float y, float z, float* out) {
  matIdentity(out);
  out[0] = x;
  out[5] = y;
  out[10] = z;
}

void matRotate(float ax, float ay, float az, float turns, float* out) {
  // Supplies the last row and column, which the formula below leaves alone, and is the whole
  // answer when the axis is unusable.
  matIdentity(out);
  double x = ax, y = ay, z = az;
  double length = std::sqrt(x * x + y * y + z * z);
  // Written as a negated comparison so that a NaN length is caught too.
  if (!(length > 0.0) || !std::isfinite(length)) return;
  x /= length;
  y /= length;
  z /= length;
  double s, c;
  sinCosTurns(turns, &s, &c);
  // A quarter turn about z has s = 1, c = 0 and t = 1, so out[1] = 1 and out[4] = -1: the x axis
  // turns onto the y axis.
  double t = 1.0 - c;
  // Rodrigues' formula; column by column.
  out[0] = static_cast<float>(t * x * x + c);
  out[1] = static_cast<float>(t * x * y + s * z);
  out[2] = static_cast<float>(t * x * z - s * y);
  out[4] = static_cast<float>(t * x * y - s * z);
  out[5] = static_cast<float>(t * y * y + c);
  out[6] = static_cast<float>(t * y * z + s * x);
  out[8] = static_cast<float>(t * x * z + s * y);
  out[9] = static_cast<float>(t * y * z - s * x);
  out[10] = static_cast<float>(t * z * z + c);
}

// Expects q to have unit length, as it is not normalised here. Each line of r is one column of the
// rotation, and multiplying a whole column by its scale factor makes the scaling act before the
// turn.
void matFromTRS(const tagVector3D& t, const Quat& q, const tagVector3D& s, float* out) {
  double x = q.x, y = q.y, z = q.z, w = q.w;
  double r[9] = {
      1.0 - 2.0 * (y * y + z * z), 2.0 * (x * y + z * w),       2.0 * (x * z - y * w),
      2.0 * (x * y - z * w),       1.0 - 2.0 * (x * x + z * z), 2.0 * (y * z + x * w),
      2.0 * (x * z + y * w),       2.0 * (y * z - x * w),       1.0 - 2.0 * (x * x + y * y),
  };
  const double scale[3] = {s.x, s.y, s.z};
  for (int c = 0; c < 3; ++c) {
    for (int row = 0; row < 3; ++row)
      out[4 * c + row] = static_cast<float>(r[3 * c + row] * scale[c]);
    out[4 * c + 3] = 0.0f;
  }
  out[12] = t.x;
  out[13] = t.y;
  out[14] = t.z;
  out[15] = 1.0f;
}

// The fourth coordinate is not divided out, so after a perspective matrix the caller must divide
// by it. in3 and out4 must not overlap, because in3 is read again after out4[0] is written.
void matTransformPoint(const float* m, const float* in3, float* out4) {
  for (int r = 0; r < 4; ++r) {
    double sum = static_cast<double>(m[r]) * in3[0] + static_cast<double>(m[4 + r]) * in3[1] +
                 static_cast<double>(m[8 + r]) * in3[2] + m[12 + r];
    out4[r] = static_cast<float>(sum);
  }
}

void matTransformDirection(const float* m, const float* in3, float* out3) {
  for (int r = 0; r < 3; ++r) {
    double sum = static_cast<double>(m[r]) * in3[0] + static_cast<double>(m[4 + r]) * in3[1] +
                 static_cast<double>(m[8 + r]) * in3[2];
    out3[r] = static_cast<float>(sum);
  }
}

// Squares are summed in double, so large float components cannot overflow the length.
Quat quatNormalized(const Quat& q) {
  double length = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                            static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w);
  if (!(length > 0.0) || !std::isfinite(length)) return Quat{0.0f, 0.0f, 0.0f, 1.0f};
  return Quat{static_cast<float>(q.x / length), static_cast<float>(q.y / length),
              static_cast<float>(q.z / length), static_cast<float>(q.w / length)};
}

Quat quatSlerp(const Quat& a, const Quat& b, float t) {
  // The ends are returned as given, without normalising.
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  double bx = b.x, by = b.y, bz = b.z, bw = b.w;
  double dot = static_cast<double>(a.x) * bx + static_cast<double>(a.y) * by +
               static_cast<double>(a.z) * bz + static_cast<double>(a.w) * bw;
  if (dot < 0.0) {  // the same rotation the shorter way round
    dot = -dot;
    bx = -bx;
    by = -by;
    bz = -bz;
    bw = -bw;
  }
  double wa, wb;
  // This branch also takes a dot that rounding has pushed above 1, for which acos would give NaN.
  if (dot > 0.9995) {  // nearly equal: a straight line is as good and stays stable
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(dot);
    double sinTheta = std::sin(theta);
    // Halfway from the identity to a quarter turn about z, dot is 0.7071 and theta an eighth turn,
    // so both weights are 0.5412 and the result is z 0.3827, w 0.9239: an eighth turn.
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  Quat q{static_cast<float>(wa * a.x + wb * bx), static_cast<float>(wa * a.y + wb * by),
         static_cast<float>(wa * a.z + wb * bz), static_cast<float>(wa * a.w + wb * bw)};
  // The straight-line weights cut inside the arc and leave a slightly short quaternion, which this
  // restores to unit length.
  return quatNormalized(q);
}

bool isFinite(float value) { return std::isfinite(value); }

}  // namespace mce
