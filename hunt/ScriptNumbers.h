#pragma once

#include <cstdint>
#include <limits>

// The integer conversions of the frame scripts. Script values come from
// tables that may be corrupt, so products are taken in 64 bits and held to
// the 32-bit range, and floats turn into integers by saturating (NaN gives
// 0); values of sane tables come out exactly as plain C arithmetic gives them.
namespace scriptnumbers {

inline int clampInt(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(value);
}

// a x b, held to +-2^62 so that a small sum or difference after it cannot
// overflow either; the product of two 32-bit values is never held.
inline int64_t multiply(int64_t a, int64_t b) {
  constexpr int64_t kLimit = int64_t{1} << 62;
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product) || product > kLimit || product < -kLimit) {
    return (a < 0) != (b < 0) ? -kLimit : kLimit;
  }
  return product;
}

// C's truncation toward zero, saturating at the ends of the 32-bit range.
inline int toInt(float value) {
  if (value != value) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(value);
}

// C's remainder (the sign of the dividend), 0 for a divisor of 0; the one
// overflowing case (the smallest int by -1) gives 0 as well.
inline int remainder(int value, int divisor) {
  if (divisor == 0) return 0;
  return static_cast<int>(static_cast<int64_t>(value) % divisor);
}

// A direction in turns (Common::positionToAngle) as a heading in degrees,
// 0 to below 360.
inline float headingOfTurns(float turns) {
  float heading = -turns * 360.0f;
  if (heading < 0.0f) heading += 360.0f;
  if (heading >= 360.0f) heading -= 360.0f;
  return heading;
}

}  // namespace scriptnumbers
