// The exported functions of appearances.
#include "platform/mce/Appearance.h"
#include "platform/mce/Texture.h"

namespace {

// Passes the exported function's name on with the handle. Callers test for null: a setter then
// changes nothing, a getter answers 0.
tagAppearance* appearanceFor(tagAppearance* handle, const char* call) {
  return mce::resolve<tagAppearance>(handle, call);
}

// Units index the appearance's per-unit arrays, so the range is checked before they are touched.
bool validUnit(int32_t unit) { return unit >= 0 && unit < MCE_TEXTURE_UNITS; }

}  // namespace

extern "C" {

tagAppearance* mceAppearance_create(int32_t* out) {
  tagAppearance* appearance = mce::create<tagAppearance>();
  mce::setOut(out, appearance != nullptr ? MCE_OK : MCE_ERR_MEMORY);
  return appearance;
}

void mceAppearance_setAlphaThreshold(tagAppearance* handle, int32_t threshold) {
  if (tagAppearance* a = appearanceFor(handle, "mceAppearance_setAlphaThreshold"))
    a->alphaThreshold = threshold;
}

uint32_t mceAppearance_getColor(tagAppearance* handle, int32_t which, int32_t* out) {
  tagAppearance* a = appearanceFor(handle, "mceAppearance_getColor");
  // which is used as the index into color, so nothing but the two known constants may pass. An
  // unresolved handle and a bad which share one error code.
  if (a == nullptr || (which != MCE_COLOR_AMBIENT && which != MCE_COLOR_DIFFUSE)) {
    mce::setOut(out, MCE_ERR_ARGUMENT);
    // 0 can also be a stored colour; out tells the two apart.
    return 0;
  }
  mce::setOut(out, MCE_OK);
  return a->color[which];
}

void mceAppearance_setColor(tagAppearance* handle, int32_t which, uint32_t color) {
  tagAppearance* a = appearanceFor(handle, "mceAppearance_setColor");
  if (a != nullptr && (which == MCE_COLOR_AMBIENT || which == MCE_COLOR_DIFFUSE))
    a->color[which] = color;
}

void mceAppearance_setBlendMode(tagAppearance* handle, int32_t mode) {
  if (tagAppearance* a = appearanceFor(handle, "mceAppearance_setBlendMode")) a->blendMode = mode;
}

void mceAppearance_setCullingMode(tagAppearance* handle, int32_t mode) {
  if (tagAppearance* a = appearanceFor(handle, "mceAppearance_setCullingMode"))
    a->cullingMode = mode;
}

void mceAppearance_setTextureBlendMode(tagAppearance* handle, int32_t unit, int32_t mode) {
  tagAppearance* a = appearanceFor(handle, "mceAppearance_setTextureBlendMode");
  if (a != nullptr && validUnit(unit)) a->textureBlendMode[unit] = mode;
}

void mceAppearance_setTextureFilter(tagAppearance* handle, int32_t unit, int32_t which,
                                    int32_t filter) {
  tagAppearance* a = appearanceFor(handle, "mceAppearance_setTextureFilter");
  // Both subscripts of textureFilter come from the caller, so both are checked; a bad one leaves
  // the filters unchanged.
  if (a != nullptr && validUnit(unit) &&
      (which == MCE_FILTER_MINIFY || which == MCE_FILTER_MAGNIFY)) {
    a->textureFilter[unit][which] = filter;
  }
}

void mceAppearance_setTexture(tagAppearance* handle, int32_t unit, tagTexture* textureHandle) {
  tagAppearance* a = appearanceFor(handle, "mceAppearance_setTexture");
  tagTexture* texture = mce::resolve<tagTexture>(textureHandle, "mceAppearance_setTexture");
  // A null texture handle is a valid request and is let through to setTexture, while a non-null
  // handle that does not resolve leaves the unit's present texture in place.
  if (a == nullptr || !validUnit(unit) || (textureHandle != nullptr && texture == nullptr)) return;
  a->setTexture(unit, texture);
}

uint32_t mceAppearance_getProperties(tagAppearance* handle) {
  tagAppearance* a = appearanceFor(handle, "mceAppearance_getProperties");
  // 0 answers for an unresolved handle and cannot be told from a stored 0.
  return a != nullptr ? a->properties : 0;
}

void mceAppearance_setProperties(tagAppearance* handle, uint32_t properties) {
  // Replaces the whole set of bits: to change one, read them with mceAppearance_getProperties
  // first.
  if (tagAppearance* a = appearanceFor(handle, "mceAppearance_setProperties"))
    a->properties = properties;
}

}  // extern "C"
