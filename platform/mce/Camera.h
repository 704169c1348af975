// A camera: a perspective (vertical field of view in turns and aspect) or a
// parallel view (width and height in world units), with its near and far
// distances. Where it stands is given when a context places it.
#pragma once

#include <cstdint>

#include "platform/mce/Object.h"

struct tagCamera final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_CAMERA;
  tagCamera() : mce::Object(kClass) {}

  bool perspective = true;
  float aspect = 1.0f;
  float fov = 0.25f;
  int32_t width = 0;
  int32_t height = 0;
  float nearZ = 1.0f;
  float farZ = 1000.0f;
};
