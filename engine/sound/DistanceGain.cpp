/*
 * Turns a distance into a volume factor: distanceGain picks the formula by model number, and the
 * clamped models pass d through clampToRange first.
 */
#include "engine/sound/DistanceGain.h"

#include <cmath>

namespace {

// The test against r comes last, so r wins when r is larger than m.
float clampToRange(float d, float r, float m) {
  if (d > m) d = m;
  if (d < r) d = r;
  return d;
}

float inverseGain(float d, float r, float f) {
  // With r = 2, f = 1 and d = 6 this is 2 + 4, a gain of 2 / 6.
  const float denominator = r + f * (d - r);
  return denominator == 0.0f ? 1.0f : r / denominator;
}

float linearGain(float d, float r, float m, float f) {
  const float span = m - r;
  return span == 0.0f ? 1.0f : 1.0f - f * (d - r) / span;
}

float exponentGain(float d, float r, float f) { return std::pow(d / r, -f); }

}  // namespace

float distanceGain(int model, float d, float r, float m, float f) {
  switch (model) {
    case eDistanceModelInverse:
      return inverseGain(d, r, f);
    case eDistanceModelInverseClamped:
      return inverseGain(clampToRange(d, r, m), r, f);
    case eDistanceModelLinear:
      // Limited on the far side only: with a positive f and m above r, a d below r gives more than
      // 1.
      return linearGain(d > m ? m : d, r, m, f);
    case eDistanceModelLinearClamped:
      return linearGain(clampToRange(d, r, m), r, m, f);
    case eDistanceModelExponent:
      return exponentGain(d, r, f);
    case eDistanceModelExponentClamped:
      return exponentGain(clampToRange(d, r, m), r, f);
    default:
      return 1.0f;
  }
}
