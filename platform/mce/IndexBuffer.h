// Indices into a vertex buffer with the primitive they make (triangles for
// model parts, sprites for point sprites) and the appearance they are drawn
// with, on which the buffer holds a reference.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mce/Object.h"

struct tagAppearance;

struct tagIndexBuffer final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_INDEX_BUFFER;
  tagIndexBuffer() : mce::Object(kClass) {}

  void setAppearance(tagAppearance* appearance);
  int32_t triangleCount() const {
    return primitive == MCE_PRIMITIVE_TRIANGLES ? static_cast<int32_t>(indices.size() / 3) : 0;
  }

  int32_t capacity = 0;
  int32_t primitive = MCE_PRIMITIVE_TRIANGLES;
  std::vector<uint16_t> indices;
  std::vector<int32_t> lengths;
  bool fixed = false;
  tagAppearance* appearance = nullptr;

 protected:
  void releaseBindings() override;
};
