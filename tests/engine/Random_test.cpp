#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

// The multiplier 0x5DECE66D is 1575806573 in decimal; the modulus 2^31 is
// 2147483648. Each row below is state' = (state * 1575806573 + 11) mod 2^31,
// and the draw is state' / 256 (rounded down).

TEST(Random, FirstDrawsFromSeedZero) {
  Random random(0);
  // 0 * M + 11 = 11;                        11 / 256 = 0
  EXPECT_EQ(random.nextS32(), 0);
  // 11 * M + 11 = 17333872314 = 8 * 2^31 + 154003130;
  //   154003130 = 601574 * 256 + 186
  EXPECT_EQ(random.nextS32(), 601574);
  // 154003130 * M + 11 = 242679144516573501 = 113006282 * 2^31 + 1800296765;
  //   1800296765 / 256 = 7032409
  EXPECT_EQ(random.nextS32(), 7032409);
  // 1800296765 * M + 11 = 2836919475637636356 = 1321043575 * 2^31 + 29674756;
  //   29674756 / 256 = 115917
  EXPECT_EQ(random.nextS32(), 115917);
  // 29674756 * M + 11 = 46761675556971199 = 21775102 * 2^31 + 78439103;
  //   78439103 / 256 = 306402
  EXPECT_EQ(random.nextS32(), 306402);
}

TEST(Random, FirstDrawFromAnOrdinarySeed) {
  // 12345 * M + 11 = 19453332143696 = 9058 * 2^31 + 1425260112;
  //   1425260112 / 256 = 5567422
  Random random(12345);
  EXPECT_EQ(random.nextS32(), 5567422);
}

TEST(Random, TheFirstDrawUsesTheWholeSeed) {
  // 0xFFFFFFFF * M + 11 = 6768037694281030046 = 3151613145 * 2^31 + 571677086
  // 0x7FFFFFFF * M + 11 = 3384018846352611742 = 1575806572 * 2^31 + 571677086
  //   571677086 / 256 = 2233113
  // Seeds that differ only in the top bit give one sequence: 2^31 * M is a
  // multiple of 2^31.
  Random minusOne(-1);
  Random topCleared(0x7FFFFFFF);
  EXPECT_EQ(minusOne.nextS32(), 2233113);
  EXPECT_EQ(topCleared.nextS32(), 2233113);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(minusOne.nextS32(), topCleared.nextS32()) << i;

  Random zero(0);
  Random topOnly(static_cast<int>(0x80000000u));
  for (int i = 0; i < 100; ++i) ASSERT_EQ(zero.nextS32(), topOnly.nextS32()) << i;
}

TEST(Random, MatchesTheRuleInWideArithmetic) {
  // The rule taken literally in 64-bit arithmetic, over long runs: the 32-bit
  // wrap of the generator must agree with the true modulo on every target.
  const int32_t seeds[] = {0,
                           1,
                           -1,
                           12345,
                           0x7FFFFFFF,
                           static_cast<int32_t>(0x80000000u),
                           static_cast<int32_t>(0xDEADBEEFu),
                           1700000000};
  for (int32_t seed : seeds) {
    Random random(seed);
    uint64_t state = static_cast<uint32_t>(seed);
    for (int i = 0; i < 20000; ++i) {
      state = (state * 1575806573ull + 11ull) % 2147483648ull;
      int32_t expected = static_cast<int32_t>(state >> 8);
      int32_t drawn = random.nextS32();
      ASSERT_EQ(drawn, expected) << "seed " << seed << " draw " << i;
      ASSERT_GE(drawn, 0);
      ASSERT_LT(drawn, 1 << 23);
    }
  }
}

TEST(Random, GeneratorsAreIndependent) {
  Random a(77);
  Random b(77);
  int32_t first = a.nextS32();
  a.nextS32();
  EXPECT_EQ(b.nextS32(), first);
}
