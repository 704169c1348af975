/*
 * Keeps a fixed number of point sprites in two arrays and mirrors them into library buffers for
 * drawing. The constructor sizes the arrays and both buffers from one count and fills the index
 * buffer once. After that, only vertex data changes: the owner writes the arrays, a regist call
 * passes a range to the vertex buffer, and draw submits both buffers. Once compact has freed the
 * arrays, the flag forms of regist pass null and change nothing, while draw still works from the
 * buffers.
 */
#include "engine/graphics/PointSprites.h"

#include <cstdint>
#include <new>

#include "engine/graphics/MCAppearance.h"
#include "engine/graphics/MCGraphics3D.h"
#include "engine/graphics/MCTextureTable.h"
#include "engine/graphics/Transform.h"

namespace {

const int32_t kIndex16 = 1;
const int32_t kPrimitiveSprites = 7;
const int32_t kFormatPositionsAndSprites = 129;
const int32_t kFieldPositions = 1;
const int32_t kFieldSprites = 128;

}  // namespace

PointSprites::PointSprites(int n)
    : m_elements(nullptr),
      m_positions(nullptr),
      m_appearance(new (std::nothrow) MCAppearance()),
      m_graphics3D(MCGraphics3D::getInstance()) {
  if (n < 0) n = 0;
  // With 65536 sprites the last index is 65535, the largest value a uint16_t holds, so the cast in
  // the index loop loses nothing.
  if (n > kMaxSprites) n = kMaxSprites;
  m_iCount = n;
  m_elements = new (std::nothrow) SpriteElement[n]();
  m_positions = new (std::nothrow) tagVector3D[n]();
  int32_t status = MCE_OK;
  m_indexBuffer = mceIndexBuffer_create_e(kIndex16, 6 * n, &status);
  m_vertexBuffer = mceVertexBuffer_create(kFormatPositionsAndSprites, n, &status);
  // At least one entry is allocated, even for n = 0.
  uint16_t* indices = new (std::nothrow) uint16_t[n > 0 ? n : 1];
  if (indices != nullptr) {
    for (int i = 0; i < n; ++i) indices[i] = static_cast<uint16_t>(i);
    const int32_t length = n;
    mceIndexBuffer_set_e(m_indexBuffer, kPrimitiveSprites, &length, 1, indices, n);
    delete[] indices;
  }
  mceIndexBuffer_setAppearance(m_indexBuffer,
                               m_appearance != nullptr ? m_appearance->getHandle() : nullptr);
  mceIndexBuffer_fix(m_indexBuffer);
}

PointSprites::~PointSprites() {
  compact();
  delete m_appearance;
  if (m_indexBuffer != nullptr) mceObject3D_unref(m_indexBuffer);
  if (m_vertexBuffer != nullptr) mceObject3D_unref(m_vertexBuffer);
}

SpriteElement* PointSprites::getElements() { return m_elements; }

tagVector3D* PointSprites::getPositions() { return m_positions; }

void PointSprites::regist(int flags) { regist(0, m_iRegisteredCount, flags); }

MCAppearance* PointSprites::getAppearance() { return m_appearance; }

void PointSprites::regist(int first, int count, int flags) {
  regist(first, count, (flags & kRegistPositions) != 0 ? m_positions : nullptr,
         (flags & kRegistElements) != 0 ? m_elements : nullptr);
}

void PointSprites::setTexture(MCTextureTable* table) {
  if (m_appearance != nullptr) {
    m_appearance->setTexture(0, table != nullptr ? table->getSpriteTexture() : nullptr);
  }
}

void PointSprites::compact() {
  delete[] m_elements;
  m_elements = nullptr;
  delete[] m_positions;
  m_positions = nullptr;
}

// Subtracting first from the count avoids the overflow that first + count could cause. With 10
// sprites and first 8, a count of 2 passes and 3 is refused. A null array leaves its field of the
// vertex buffer as it was.
void PointSprites::regist(int first, int count, tagVector3D* positions, SpriteElement* elements) {
  // A range outside the sprites would read past the arrays.
  if (first < 0 || count < 0 || count > m_iCount - first) return;
  if (positions != nullptr) {
    mceVertexBuffer_setVertices_c(m_vertexBuffer, kFieldPositions, first, positions, count);
  }
  if (elements != nullptr) {
    mceVertexBuffer_setVertices_c(m_vertexBuffer, kFieldSprites, first, elements, count);
  }
}

void PointSprites::draw(Transform* transform) {
  if (m_graphics3D != nullptr)
    m_graphics3D->drawVertexBuffer(m_vertexBuffer, m_indexBuffer, transform);
}
