/*
 * Keeps texture reference counts in step with the unit slots and copies the drawing state into a
 * plain record.
 */
#include "platform/mce/Appearance.h"

#include "platform/mce/Texture.h"

void tagAppearance::setTexture(int32_t unit, tagTexture* t) {
  // An out-of-range unit is ignored, and binding the texture already there leaves its count alone.
  if (unit < 0 || unit >= MCE_TEXTURE_UNITS || texture[unit] == t) return;
  mce::retain(t);
  tagTexture* old = texture[unit];
  texture[unit] = t;
  mce::release(old);
}

void tagAppearance::releaseBindings() {
  for (int32_t unit = 0; unit < MCE_TEXTURE_UNITS; ++unit) setTexture(unit, nullptr);
}

void tagAppearance::snapshot(mceTestAppearanceState* s) const {
  s->handle = handle();
  s->serial = serial();
  s->userId = userId();
  s->color[0] = color[0];
  s->color[1] = color[1];
  s->properties = properties;
  s->blendMode = blendMode;
  s->cullingMode = cullingMode;
  s->alphaThreshold = alphaThreshold;
  for (int32_t unit = 0; unit < MCE_TEXTURE_UNITS; ++unit) {
    // The record takes no reference, so the serial goes beside the handle; an empty unit gives
    // null and 0.
    s->texture[unit] = texture[unit] != nullptr ? texture[unit]->handle() : nullptr;
    s->textureSerial[unit] = texture[unit] != nullptr ? texture[unit]->serial() : 0;
    s->textureBlendMode[unit] = textureBlendMode[unit];
    s->textureFilter[unit][0] = textureFilter[unit][0];
    s->textureFilter[unit][1] = textureFilter[unit][1];
  }
}
