#pragma once

// How many numbers have been drawn from a generator since it was seeded:
// the position of its next number in the seed's sequence, less the numbers
// these counts took themselves (each takes one), for the hunt's tests of
// what draws and what does not. -1 when the next number is not among the
// first 10000.

#include <cstdint>

#include "engine/Random.h"

class DrawCount {
 public:
  DrawCount(Random* random, int seed) : m_random(random), m_iSeed(seed) {}

  int drawsSoFar() {
    const int32_t next = m_random->nextS32();
    Random reference(m_iSeed);
    for (int position = 0; position < 10000; ++position) {
      if (reference.nextS32() == next) return position - m_iChecks++;
    }
    return -1;
  }

 private:
  Random* m_random;
  int m_iSeed;
  int m_iChecks = 0;  // the numbers the counts took
};
