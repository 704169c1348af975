#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/fixtures/MctWriter.h"
#include "tools/skcontent/SourceText.h"

// Texture recipes (content/textures/*.tex): one file per texture or sheet.
// A header names the texture and its format, then layers paint it, most of
// them inside named cells at the source rectangles the screens cut (in
// source units, two texels each, as the screens give them):
//
//   texture skarnh/Texture/UI-03     # the resource name; ".mct" is added
//   size    1024 1024                # texels the engine sees (source rectangles are measured in
//   these) stored  512 512                  # optional: the stored pixels, stretched when drawn
//   format  rgba                     # rgba, rgb, rgb565, rgba4444 or paletted
//   key     0 255 0                  # paletted only: an exact palette entry for the transparent
//   colour cell    button1 0 216 152 48     # later layers are placed in and cut to the cell plate
//   0 0 152 48 radius=10 fill=#5c462e,#30221a border=2,#e2cc96 text    0 0 152 48 size=14
//   colour=#ffffff id=801 cell    glow1 152 216 152 48 shares=button1   # a cell that may overlap
//   another canvas                           # back to the whole sheet
//
// The layers and their arguments are listed in TexturePaint.cpp; colours are
// #rrggbb or #rrggbbaa. Cells are what the checker holds the screens' source
// rectangles against.
namespace content {

class EnglishTexts;
class FontLibrary;

struct TextureCell {
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;  // source units
  std::vector<std::string> shares;    // cells it may overlap
  SourceLine line;
};

struct TextureRecipe {
  std::string file;
  std::string name;  // resource name without ".mct"
  int width = 0, height = 0;
  int storedWidth = 0, storedHeight = 0;
  std::string format = "rgba";
  bool hasKey = false;
  uint8_t key[3] = {0, 0, 0};
  std::vector<TextureCell> cells;
  SourceLine header;
  // The language variants its text layers give words for ("JP" for jp=):
  // each is painted as NAME_JP.mct, the same cells with those words.
  std::vector<std::string> languages;

  const TextureCell* cell(const std::string& cellName) const;
};

// What the painter needs besides the recipe.
struct PaintContext {
  const EnglishTexts* texts = nullptr;
  FontLibrary* fonts = nullptr;
  std::string language;  // empty for the English texture, "JP" for its Japanese variant
};

// Reads the header and the cells, paints nothing.
bool readRecipe(const std::string& file, TextureRecipe* recipe, std::string* error);
// Reads and paints the recipe into a texture of its format.
bool paintRecipe(const std::string& file, const PaintContext& context, TextureRecipe* recipe,
                 MctTexture* texture, std::string* error);
// The resource file of a recipe's texture in a language ("" for English):
// NAME.mct or NAME_JP.mct.
std::string textureFile(const TextureRecipe& recipe, const std::string& language);
// Paints the recipe and writes the plain .mct under plainDir; *name is the
// file's resource name. Its language variants are written beside it when
// their font is there (a Japanese one needs the CJK font, fonts-wqy-zenhei);
// without it *note says so, and the engine shows the English texture.
bool makeTexture(const std::string& file, const PaintContext& context, const std::string& plainDir,
                 std::string* name, std::string* note, std::string* error);

}  // namespace content
