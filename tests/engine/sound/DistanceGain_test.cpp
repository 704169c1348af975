// The OpenAL 1.1 distance models as positioned effects use them.
#include <gtest/gtest.h>

#include "engine/sound/DistanceGain.h"

namespace {

TEST(DistanceGain, FollowsEachModel) {
  struct Case {
    int model;
    float d, r, m, f;
    double gain;
  };
  // Worked out by hand from the models' formulas.
  const Case cases[] = {
      // Inverse distance, clamped (the default: r 1.8, m 9, f 1.25).
      {0xD002, 0.0f, 1.8f, 9.0f, 1.25f, 1.0},
      {0xD002, 1.8f, 1.8f, 9.0f, 1.25f, 1.0},
      {0xD002, 5.4f, 1.8f, 9.0f, 1.25f, 1.8 / 6.3},
      {0xD002, 9.0f, 1.8f, 9.0f, 1.25f, 1.0 / 6.0},
      {0xD002, 20.0f, 1.8f, 9.0f, 1.25f, 1.0 / 6.0},
      // The maximum is tested first: with r above m, d ends at r.
      {0xD002, 10.0f, 5.0f, 3.0f, 1.25f, 1.0},
      // Inverse distance, not clamped, and not clamped afterwards either.
      {0xD001, 0.0f, 1.8f, 9.0f, 1.25f, -4.0},
      {0xD001, 20.0f, 1.8f, 9.0f, 1.25f, 1.8 / 24.55},
      {0xD001, 0.0f, 1.0f, 9.0f, 1.0f, 1.0},  // zero denominator
      // Linear distance: limited to m only, then clamped at both ends.
      {0xD003, 5.4f, 1.8f, 9.0f, 1.25f, 0.375},
      {0xD003, 20.0f, 1.8f, 9.0f, 1.25f, -0.25},
      {0xD003, 0.0f, 1.8f, 9.0f, 1.25f, 1.3125},
      {0xD003, 5.0f, 2.0f, 2.0f, 1.25f, 1.0},  // m - r is 0
      {0xD004, 0.0f, 1.8f, 9.0f, 1.25f, 1.0},
      {0xD004, 20.0f, 1.8f, 9.0f, 1.25f, -0.25},
      // Exponent distance.
      {0xD005, 3.6f, 1.8f, 9.0f, 1.25f, 0.42044820762685725},  // 2^-1.25
      {0xD005, 0.9f, 1.8f, 9.0f, 1.25f, 2.378414230005442},    // 2^1.25
      {0xD006, 0.9f, 1.8f, 9.0f, 1.25f, 1.0},
      {0xD006, 18.0f, 1.8f, 9.0f, 1.25f, 0.1337480609952844},  // 5^-1.25
      // No model, or an unknown one: full gain.
      {0, 50.0f, 1.8f, 9.0f, 1.25f, 1.0},
      {0xD007, 50.0f, 1.8f, 9.0f, 1.25f, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(distanceGain(c.model, c.d, c.r, c.m, c.f), c.gain, 1e-6)
        << std::hex << c.model << std::dec << " at " << c.d;
  }
}

}  // namespace
