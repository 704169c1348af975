// The stereo probe's answers and what it was asked.
#pragma once

#include <cstdint>

#include "platform/mce/mce_inspect.h"

namespace mce {

struct Stereo {
  static constexpr uint32_t kProbeTag = 0x5354E000u;  // marks the scratch word as filled by a probe

  static Stereo& instance() {
    static Stereo stereo;
    return stereo;
  }

  uint8_t hardEnable = 0;
  int32_t info = 0;
  const void* lastScratch = nullptr;
  mceTestStereoState state{};
};

}  // namespace mce
