/*
 * Sizes the arrays of the fields a mask names and empties the others.
 */
#include "platform/mce/VertexBuffer.h"

void tagVertexBuffer::allocate(int32_t fieldMask, int32_t vertexCount) {
  format = fieldMask;
  count = vertexCount;
  size_t n = static_cast<size_t>(vertexCount);
  positions.assign((fieldMask & MCE_VERTEX_POSITION) ? n : 0, tagVector3D{0.0f, 0.0f, 0.0f});
  // Two floats per vertex, so 100 vertices take 200 entries.
  texcoords.assign((fieldMask & MCE_VERTEX_TEXCOORD) ? 2 * n : 0, 0.0f);
  bones.assign((fieldMask & MCE_VERTEX_BONE) ? n : 0, -1);
  sprites.assign((fieldMask & MCE_VERTEX_SPRITE) ? n : 0, SpriteElement{});
}
