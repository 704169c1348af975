// Replays repeat a hunt from its seed and input alone, so single-precision
// arithmetic must round after every operation on both architectures.
#include <gtest/gtest.h>
#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "floats must be evaluated in single precision");

namespace {

// Kept out of reach of constant folding.
volatile float g_a = 1.0f + 1.0f / 4096.0f;  // 1 + 2^-12
volatile float g_b = 1.0f + 1.0f / 4096.0f;

float productMinusRounded(float a, float b) {
  float rounded = a * b;   // 1 + 2^-11 + 2^-24 rounds (half-way, to even) to 1 + 2^-11
  return a * b - rounded;  // fused: the lost 2^-24; doubled: the same; rounded: exactly 0
}

}  // namespace

TEST(FloatExactness, ProductIsRoundedBeforeTheSubtraction) {
  EXPECT_EQ(g_a * g_b, 1.0f + 1.0f / 2048.0f);
  EXPECT_EQ(productMinusRounded(g_a, g_b), 0.0f);
}
