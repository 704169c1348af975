// The exported functions of vertex and index buffers (point sprites).
#include <cstring>

#include "platform/mce/Appearance.h"
#include "platform/mce/IndexBuffer.h"
#include "platform/mce/VertexBuffer.h"

namespace {

constexpr int32_t kKnownFields =
    MCE_VERTEX_POSITION | MCE_VERTEX_TEXCOORD | MCE_VERTEX_BONE | MCE_VERTEX_SPRITE;
// With at most 65536 vertices, a 16-bit index, 0 to 65535, can reach the last one.
constexpr int32_t kMaxEntries = 65536;

}  // namespace

extern "C" {

tagVertexBuffer* mceVertexBuffer_create(int32_t format, int32_t count, int32_t* out) {
  // Refuses an empty mask as well as unknown bits; a count of 0 is allowed and gives empty arrays.
  if (format <= 0 || (format & ~kKnownFields) != 0 || count < 0 || count > kMaxEntries) {
    mce::setOut(out, MCE_ERR_ARGUMENT);
    return nullptr;
  }
  tagVertexBuffer* buffer = mce::create<tagVertexBuffer>();
  if (buffer == nullptr) {
    mce::setOut(out, MCE_ERR_MEMORY);
    return nullptr;
  }
  buffer->allocate(format, count);
  mce::setOut(out, MCE_OK);
  return buffer;
}

int32_t mceVertexBuffer_setVertices_c(tagVertexBuffer* handle, int32_t field, int32_t first,
                                      const void* data, int32_t count) {
  tagVertexBuffer* b = mce::resolve<tagVertexBuffer>(handle, "mceVertexBuffer_setVertices_c");
  // The range is tested by subtraction because first + count could overflow. With 10 vertices and
  // first 8, a count of 3 exceeds the 2 left and is refused; a first past the end makes the
  // difference negative, which refuses any count.
  if (b == nullptr || data == nullptr || (b->format & field) == 0 || first < 0 || count < 0 ||
      count > b->count - first) {
    return MCE_ERR_ARGUMENT;
  }
  size_t at = static_cast<size_t>(first), n = static_cast<size_t>(count);
  // The mask test above passes if one bit matches, so a combination of fields can get this far; it
  // matches no case and nothing is copied.
  switch (field) {
    case MCE_VERTEX_POSITION:
      std::memcpy(&b->positions[at], data, n * sizeof(tagVector3D));
      return MCE_OK;
    case MCE_VERTEX_TEXCOORD:
      // Vertices are counted, not floats: first 3 with count 2 writes entries 6 to 9.
      std::memcpy(&b->texcoords[2 * at], data, 2 * n * sizeof(float));
      return MCE_OK;
    case MCE_VERTEX_BONE:
      std::memcpy(&b->bones[at], data, n * sizeof(int32_t));
      return MCE_OK;
    case MCE_VERTEX_SPRITE:
      std::memcpy(&b->sprites[at], data, n * sizeof(SpriteElement));
      return MCE_OK;
    default:
      return MCE_ERR_ARGUMENT;  // one field per call
  }
}

tagIndexBuffer* mceIndexBuffer_create_e(int32_t indexSize, int32_t capacity, int32_t* out) {
  if (indexSize != MCE_INDEX_16BIT || capacity < 0 || capacity > 6 * kMaxEntries) {
    mce::setOut(out, MCE_ERR_ARGUMENT);
    return nullptr;
  }
  tagIndexBuffer* buffer = mce::create<tagIndexBuffer>();
  if (buffer == nullptr) {
    mce::setOut(out, MCE_ERR_MEMORY);
    return nullptr;
  }
  // Nothing is reserved here; capacity is the limit mceIndexBuffer_set_e holds indexCount to.
  buffer->capacity = capacity;
  mce::setOut(out, MCE_OK);
  return buffer;
}

int32_t mceIndexBuffer_set_e(tagIndexBuffer* handle, int32_t primitive, const int32_t* lengths,
                             int32_t lengthCount, const uint16_t* indices, int32_t indexCount) {
  tagIndexBuffer* b = mce::resolve<tagIndexBuffer>(handle, "mceIndexBuffer_set_e");
  if (b == nullptr) return MCE_ERR_ARGUMENT;
  if (b->fixed) return MCE_ERR_STATE;
  if ((primitive != MCE_PRIMITIVE_TRIANGLES && primitive != MCE_PRIMITIVE_SPRITES) ||
      indexCount < 0 || indexCount > b->capacity || (indexCount > 0 && indices == nullptr) ||
      lengthCount < 0 || (lengthCount > 0 && lengths == nullptr)) {
    return MCE_ERR_ARGUMENT;
  }
  // Summed in 64 bits, since adding many int32_t lengths could overflow 32.
  int64_t sum = 0;
  for (int32_t i = 0; i < lengthCount; ++i) {
    if (lengths[i] < 0) return MCE_ERR_ARGUMENT;
    sum += lengths[i];
  }
  // The runs must use up the indices exactly: lengths 3 and 6 need indexCount 9, and no lengths at
  // all fit only indexCount 0.
  if (sum != indexCount) return MCE_ERR_ARGUMENT;
  if (primitive == MCE_PRIMITIVE_TRIANGLES && indexCount % 3 != 0) return MCE_ERR_ARGUMENT;
  // Reached after all checks, so a refused call leaves the old contents whole.
  b->primitive = primitive;
  b->indices.assign(indices, indices + indexCount);
  b->lengths.assign(lengths, lengths + lengthCount);
  return MCE_OK;
}

void mceIndexBuffer_setAppearance(tagIndexBuffer* handle, tagAppearance* appearanceHandle) {
  tagIndexBuffer* b = mce::resolve<tagIndexBuffer>(handle, "mceIndexBuffer_setAppearance");
  tagAppearance* a = mce::resolve<tagAppearance>(appearanceHandle, "mceIndexBuffer_setAppearance");
  if (b == nullptr || (appearanceHandle != nullptr && a == nullptr)) return;
  b->setAppearance(a);
}

int32_t mceIndexBuffer_fix(tagIndexBuffer* handle) {
  tagIndexBuffer* b = mce::resolve<tagIndexBuffer>(handle, "mceIndexBuffer_fix");
  if (b == nullptr) return MCE_ERR_ARGUMENT;
  // From here on mceIndexBuffer_set_e answers MCE_ERR_STATE; mceIndexBuffer_setAppearance does not
  // look at this flag.
  b->fixed = true;
  return MCE_OK;
}

}  // extern "C"
