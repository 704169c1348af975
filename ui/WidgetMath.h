#pragma once

#include <cstdint>

// The number conversions every widget shares. Widget arithmetic is single
// precision and truncates toward zero, like the rest of the 2D layout; these
// helpers keep that rule while never handing the processor a value it cannot
// convert: a scale or an alpha that came out as NaN (a fade over one frame
// divides by zero) or beyond the range of an int would otherwise give a
// different picture on every target.
namespace widget {

// trunc(value) as an int; NaN gives 0, values beyond the int range the
// nearest end of it.
inline int32_t truncToInt(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// An opacity for the drawing context: trunc(value) held to 0..255.
inline int32_t clampedAlpha(float value) {
  const int32_t alpha = truncToInt(value);
  return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

// The low byte of trunc(value) taken as unsigned: a negative value (or NaN)
// gives 0 and a value beyond the unsigned range all ones, so only the byte
// wraps. Icons and digits take their opacity this way, without the clamp.
inline int32_t lowByteAlpha(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 4294967296.0f) return 255;
  return static_cast<int32_t>(static_cast<uint32_t>(value) & 0xffu);
}

// A factor of a fade held to 0..1; NaN counts as fully transparent.
inline float clampedFactor(float value) {
  if (!(value >= 0.0f)) return 0.0f;
  return value > 1.0f ? 1.0f : value;
}

// Where a rectangle of size `size` grown or shrunk to `scaled` about its
// centre starts: pos + offset - (scaled - size) / 2, with C division. Worked
// in 64 bits, so a saturated size cannot overflow; the result is held to the
// int range.
inline int32_t centredStart(int32_t pos, int32_t offset, int32_t scaled, int32_t size) {
  const int64_t start =
      static_cast<int64_t>(pos) + offset - (static_cast<int64_t>(scaled) - size) / 2;
  if (start > INT32_MAX) return INT32_MAX;
  if (start < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(start);
}

}  // namespace widget
