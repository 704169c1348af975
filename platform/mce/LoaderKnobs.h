// The loader's test knobs: a failure to play for a number of loads, and what
// the loader did last.
#pragma once

#include <cstdint>

#include "platform/mce/mce_inspect.h"

namespace mce {

struct LoaderKnobs {
  static LoaderKnobs& instance() {
    static LoaderKnobs knobs;
    return knobs;
  }

  // The failure this load plays (MCE_TEST_LOAD_NORMAL once the count is used up).
  int32_t nextFailure() {
    if (remaining <= 0) return MCE_TEST_LOAD_NORMAL;
    --remaining;
    return mode;
  }

  int32_t mode = MCE_TEST_LOAD_NORMAL;
  int32_t remaining = 0;
  int32_t calls = 0;
  int32_t lastError = MCE_OK;
};

}  // namespace mce
