/*
 * Wraps a library appearance, either one it creates or one handed in, and forwards settings to it.
 * The state lives in the library object, so changes to part of a colour or of the property bits
 * read the current value, alter it and write it back.
 */
#include "engine/graphics/MCAppearance.h"

namespace {
// Applied by both constructors, so an appearance handed in has its own threshold overwritten.
const int32_t kAlphaThreshold = 5;
}

MCAppearance::MCAppearance() : m_appearance(nullptr), m_bOwnsHandle(true) {
  int32_t status = MCE_OK;
  m_appearance = mceAppearance_create(&status);
  mceAppearance_setAlphaThreshold(m_appearance, kAlphaThreshold);
}

MCAppearance::MCAppearance(tagAppearance* handle, bool owns)
    : m_appearance(handle), m_bOwnsHandle(owns) {
  mceAppearance_setAlphaThreshold(m_appearance, kAlphaThreshold);
}

MCAppearance::~MCAppearance() {
  // A wrapper made with owns false leaves the handle's reference alone.
  if (m_bOwnsHandle && m_appearance != nullptr) mceObject3D_unref(m_appearance);
}

int MCAppearance::getUserId() const { return mceObject3D_getUserId(m_appearance); }

void MCAppearance::setAlpha(float a) {
  // Held to 0..1 first: a float outside the range of the byte has no
  // defined conversion.
  if (!(a > 0.0f)) a = 0.0f;
  // A NaN has already become 0 above, because it fails the greater-than test.
  if (a > 1.0f) a = 1.0f;
  // The fraction is cut off: 0.5 gives 127.
  const uint32_t alpha = static_cast<uint32_t>(a * 255.0f);
  const uint32_t color = getColor(MCE_COLOR_DIFFUSE);
  // Only the top byte of the diffuse colour is replaced; its red, green and blue stay.
  mceAppearance_setColor(m_appearance, MCE_COLOR_DIFFUSE, (color & 0x00FFFFFFu) | alpha << 24);
}

void MCAppearance::setMaterialColorRGB(int type, int r, int g, int b) {
  const uint32_t color = getColor(type);
  // Each component keeps its low eight bits, so 256 becomes 0 rather than 255. The alpha of this
  // colour type is preserved.
  const uint32_t rgb = (static_cast<uint32_t>(r) & 0xFFu) |
                       (static_cast<uint32_t>(g) & 0xFFu) << 8 |
                       (static_cast<uint32_t>(b) & 0xFFu) << 16;
  mceAppearance_setColor(m_appearance, type, (color & 0xFF000000u) | rgb);
}

void MCAppearance::setColor(int type, uint32_t color) {
  mceAppearance_setColor(m_appearance, type, color);
}

uint32_t MCAppearance::getColor(int type) const {
  int32_t status = MCE_OK;  // the library writes its result word here; it is not read
  return mceAppearance_getColor(m_appearance, type, &status);
}

void MCAppearance::setBlendMode(int mode) { mceAppearance_setBlendMode(m_appearance, mode); }

void MCAppearance::setTextureBlendMode(int unit, int mode) {
  mceAppearance_setTextureBlendMode(m_appearance, unit, mode);
}

void MCAppearance::setCullingMode(int mode) { mceAppearance_setCullingMode(m_appearance, mode); }

void MCAppearance::setTextureFilter(int unit, eTextureFilter filter) {
  // The library holds two filter settings per unit, and both get the same filter.
  mceAppearance_setTextureFilter(m_appearance, unit, 0, filter);
  mceAppearance_setTextureFilter(m_appearance, unit, 1, filter);
}

void MCAppearance::setTexture(int unit, tagTexture* texture) {
  mceAppearance_setTexture(m_appearance, unit, texture);
}

void MCAppearance::setVisible(bool visible) { setProperties(kPropertyVisible, visible); }

void MCAppearance::setProperties(uint32_t bits, bool on) {
  const uint32_t properties = mceAppearance_getProperties(m_appearance);
  // Bits outside the mask keep their value, so showing or hiding leaves other properties
  // unchanged.
  mceAppearance_setProperties(m_appearance, on ? (properties | bits) : (properties & ~bits));
}
