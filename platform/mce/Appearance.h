// How a surface is drawn: two colours, property bits, the blend with the
// frame, culling, the alpha threshold and, per texture unit, a texture, its
// blend with the colour and its two filters. Model parts also name which of
// the model's bound texture tables they draw when unit 0 is empty.
#pragma once

#include <cstdint>

#include "platform/mce/Object.h"
#include "platform/mce/mce_inspect.h"

struct tagTexture;

struct tagAppearance final : mce::Object {
  static constexpr int32_t kClass = MCE_CLASS_APPEARANCE;
  tagAppearance() : mce::Object(kClass) {}

  // Binds texture (or none) to a unit, holding a reference on it.
  void setTexture(int32_t unit, tagTexture* texture);
  void snapshot(mceTestAppearanceState* state) const;

  uint32_t color[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
  uint32_t properties = MCE_PROP_DEFAULT;
  int32_t blendMode = MCE_BLEND_ALPHA;
  int32_t cullingMode = MCE_CULL_BACK;
  int32_t alphaThreshold = 0;
  tagTexture* texture[MCE_TEXTURE_UNITS] = {};
  int32_t textureBlendMode[MCE_TEXTURE_UNITS] = {MCE_TEXBLEND_MODULATE, MCE_TEXBLEND_MODULATE};
  int32_t textureFilter[MCE_TEXTURE_UNITS][2] = {};
  int32_t textureIndex = -1;  // the bound table a model part draws; -1 for none

 protected:
  void releaseBindings() override;
};
