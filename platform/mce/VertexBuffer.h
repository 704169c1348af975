// Vertices by field: positions, texture coordinates, the bone each vertex
// follows (models), sprite records (point sprites). A model's positions are
// given in the space of the vertex's bone, or in the model's space without one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mce/Object.h"

struct tagVertexBuffer final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_VERTEX_BUFFER;
  tagVertexBuffer() : mce::Object(kClass) {}

  // Sets the fields and the count; every field present is zero-filled.
  void allocate(int32_t fieldMask, int32_t vertexCount);

  int32_t format = 0;
  int32_t count = 0;
  std::vector<tagVector3D> positions;
  std::vector<float> texcoords;  // u, v per vertex
  std::vector<int32_t> bones;
  std::vector<SpriteElement> sprites;
};
