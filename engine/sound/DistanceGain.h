#pragma once

// The OpenAL 1.1 distance models, by their OpenAL numbers.
enum eDistanceModel : int {
  eDistanceModelInverse = 0xD001,
  eDistanceModelInverseClamped = 0xD002,
  eDistanceModelLinear = 0xD003,
  eDistanceModelLinearClamped = 0xD004,
  eDistanceModelExponent = 0xD005,
  eDistanceModelExponentClamped = 0xD006,
};

// The gain of a sound heard at distance d under a distance model, with the
// reference distance r, the maximum distance m and the rolloff factor f, as
// OpenAL 1.1 defines it (the clamped models first limit d to [r, m], testing
// against m first). A zero denominator gives 1, so does an unknown model; the
// gain is not clamped further.
float distanceGain(int model, float d, float r, float m, float f);
