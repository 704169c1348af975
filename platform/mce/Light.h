// A light: ambient (lights every surface alike) or directional (lights the
// surfaces facing it), with a colour number and an intensity.
#pragma once

#include <cstdint>

#include "platform/mce/Object.h"

struct tagLight final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_LIGHT;
  explicit tagLight(int32_t lightType) : mce::Object(kClass), type(lightType) {}

  int32_t type;
  uint32_t color = 0xFFFFFFFFu;
  float intensity = 1.0f;
};
