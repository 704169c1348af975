#pragma once

#include <string>

#include "tools/skcontent/Canvas.h"
#include "tools/skcontent/SourceText.h"
#include "tools/skcontent/TextureRecipe.h"

namespace content {

// Where the layers of the current cell sit on the sheet, in source units.
struct LayerOrigin {
  double x = 0, y = 0, w = 0, h = 0;
};

// Paints one layer line onto the canvas. False with a message naming the line
// when the layer or one of its arguments is unknown or malformed.
bool paintLayer(const SourceLine& line, const LayerOrigin& origin, const PaintContext& context,
                Canvas* canvas, std::string* error);

// "#rrggbb" or "#rrggbbaa".
bool parseColour(const std::string& text, Rgba* colour);

}  // namespace content
