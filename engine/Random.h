#pragma once

#include <cstdint>

// The game's pseudo-random generator. A hunt owns one and every random
// decision of the hunt draws from it in a fixed order, so a replay, which
// stores only the seed and the player's input, repeats the hunt exactly. The
// sequence is part of the replay format: it must not change, on any target.
//
// A 31-bit linear congruential generator: state = (state * 0x5DECE66D + 11)
// modulo 2^31; each draw yields the new state without its low 8 bits.
class Random {
 public:
  explicit Random(int seed);
  ~Random() {}

  // The next number, 0 to 2^23 - 1. Callers reduce it with %.
  int32_t nextS32();

 private:
  // The first draw uses all 32 bits of the seed; later states fit in 31.
  uint32_t m_uState;
  // Lowers the shift of nextS32 below 8. Always 0; kept as the generator
  // has always carried it.
  int32_t m_iShiftAdjust;
};
