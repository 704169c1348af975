#include "engine/Random.h"

namespace {

// Not the 0x5DEECE66D of the familiar 48-bit generator: replays recorded
// with this multiplier depend on it.
constexpr uint32_t kMultiplier = 0x5DECE66Du;
constexpr uint32_t kIncrement = 11u;
constexpr uint32_t kLow31Bits = 0x7FFFFFFFu;

}  // namespace

Random::Random(int seed) : m_uState(static_cast<uint32_t>(seed)), m_iShiftAdjust(0) {}

int32_t Random::nextS32() {
  // Unsigned 32-bit arithmetic wraps the same way on every target; clearing
  // the top bit then gives the value modulo 2^31.
  m_uState = (m_uState * kMultiplier + kIncrement) & kLow31Bits;
  return static_cast<int32_t>(m_uState >> (8 - m_iShiftAdjust));
}
