#pragma once

// The 2D rectangles of the 3D engine stand-in's record, read back as the
// widget and screen tests compare them: in display pixels, with the source
// rectangle turned back into the units of GraphicsMC::drawImage by slot
// (every sheet the tests load is 1024 texture pixels a side).

#include <cstdint>
#include <vector>

#include "engine/graphics/GraphicsMC.h"
#include "engine/graphics/MCTextureTable.h"
#include "platform/mce/mce_inspect.h"

namespace uitest {

// One 2D draw as the stand-in recorded it.
struct Drawn {
  int x, y, w, h;
  float rotation;  // in turns
  uint32_t color;  // the library's number: red in the low byte
  int blendMode;   // the library's numbers: 0 alpha, 1 add, 4 replace
  bool textured;
  uint32_t textureSerial;
  float sx, sy, sw, sh;

  int alpha() const { return static_cast<int>(color >> 24); }
  int red() const { return static_cast<int>(color & 255u); }
};

// Library blend modes as the stand-in records them.
constexpr int kBlendAlpha = 0;    // primitive blend mode 1
constexpr int kBlendAdd = 1;      // primitive blend mode 2
constexpr int kBlendReplace = 4;  // primitive blend mode 0

// The rectangles drawn since the last reset of the record.
inline std::vector<Drawn> recordedRects() {
  std::vector<Drawn> out;
  for (int32_t i = 0; i < mceTest_recordCount(); ++i) {
    const mceTestRecord* r = mceTest_record(i);
    if (r->kind != MCE_REC_DRAW_RECT) continue;
    Drawn d{};
    d.x = r->rect.x;
    d.y = r->rect.y;
    d.w = r->rect.w;
    d.h = r->rect.h;
    d.rotation = r->rect.rotation;
    d.color = r->rect.color;
    d.blendMode = r->rect.blendMode;
    d.textured = r->rect.hasRegion != 0;
    d.textureSerial = r->rect.textureSerial;
    d.sx = r->rect.region.left * 512.0f;
    d.sy = r->rect.region.top * 512.0f;
    d.sw = (r->rect.region.right - r->rect.region.left) * 512.0f;
    d.sh = (r->rect.region.bottom - r->rect.region.top) * 512.0f;
    out.push_back(d);
  }
  return out;
}

// The stand-in's serial of the texture in a slot of a context (0 without one).
inline uint32_t textureSerialOf(GraphicsMC* graphics, int slot) {
  MCTextureTable* table = graphics != nullptr ? graphics->getTexture(slot) : nullptr;
  return table != nullptr ? mceTest_serial(table->getSpriteTexture()) : 0;
}

}  // namespace uitest
