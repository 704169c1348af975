// The checker's textures and screens: each .mct of the pack loaded as the
// engine loads it (MCTextureTable through the 3D stand-in's loader) and held
// against its recipe; each screen layout's source rectangles against the
// cells of its textures.
#include <algorithm>
#include <filesystem>

#include "engine/graphics/MCTextureTable.h"
#include "platform/mce/mce.h"
#include "tools/skcontent/CheckerParts.h"
#include "tools/skcontent/ScreenLayout.h"

namespace content {

namespace {

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string rectText(double x, double y, double w, double h) {
  return "(" + number(x) + ", " + number(y) + ", " + number(w) + ", " + number(h) + ")";
}

// It is enough that one of the two cells names the other.
bool shares(const TextureCell& a, const TextureCell& b) {
  return std::find(a.shares.begin(), a.shares.end(), b.name) != a.shares.end() ||
         std::find(b.shares.begin(), b.shares.end(), a.name) != b.shares.end();
}

// Works from the recipe alone and does not look at the loaded texture. Cells are in units of two
// pixels, so a 512 x 256 texture has 256 x 128 units.
void checkCells(CheckContext* context, const std::string& name, const TextureRecipe& recipe) {
  const double unitsW = recipe.width / 2.0, unitsH = recipe.height / 2.0;
  for (std::size_t i = 0; i < recipe.cells.size(); ++i) {
    const TextureCell& cell = recipe.cells[i];
    // A cell may touch the right or bottom edge: x 240 with w 16 fits in 256 units.
    if (cell.x < 0 || cell.y < 0 || cell.x + cell.w > unitsW || cell.y + cell.h > unitsH) {
      context->report("mct.cell", cell.line.where(name + " cell " + cell.name + " " +
                                                  rectText(cell.x, cell.y, cell.w, cell.h) +
                                                  " lies outside the texture's " + number(unitsW) +
                                                  " x " + number(unitsH) + " units"));
    }
    // Starting at i + 1 takes each pair once and does not compare a cell with itself.
    for (std::size_t j = i + 1; j < recipe.cells.size(); ++j) {
      const TextureCell& other = recipe.cells[j];
      // The nearer right edge less the farther left edge: cells at x 0 and x 8, both 10 wide, give
      // 10 - 8 = 2. Cells that only touch give 0 and cells apart a negative number, so both sizes
      // must be above 0 for an overlap.
      const double w = std::min(cell.x + cell.w, other.x + other.w) - std::max(cell.x, other.x);
      const double h = std::min(cell.y + cell.h, other.y + other.h) - std::max(cell.y, other.y);
      if (w > 0 && h > 0 && !shares(cell, other)) {
        context->report("mct.overlap",
                        other.line.where(name + " cells " + cell.name + " and " + other.name +
                                         " overlap (say shares= when meant)"));
      }
    }
  }
}

// Borrows the table; the caller keeps and deletes it. A recipe without a key asks nothing of the
// texture.
void checkKey(CheckContext* context, const std::string& name, const TextureRecipe& recipe,
              MCTextureTable* table) {
  if (!recipe.hasKey) return;
  tagTexture* texture = table->getSpriteTexture();
  // Room for 256 entries of 4 bytes each.
  uint8_t palette[1024] = {0};
  if (texture == nullptr || mceTexture_getPixelFormat(texture) != MCE_PIXEL_PALETTE8 ||
      mceTexture_getPalette(texture, MCE_PIXEL_PALETTE8, palette) != MCE_OK) {
    context->report("mct.key", name + ": a key is asked for but the texture is not paletted");
    return;
  }
  for (int e = 0; e < 256; ++e) {
    // The first three bytes must match the key exactly; the fourth is not compared. One matching
    // entry is enough.
    if (palette[4 * e] == recipe.key[0] && palette[4 * e + 1] == recipe.key[1] &&
        palette[4 * e + 2] == recipe.key[2]) {
      return;
    }
  }
  context->report("mct.key", name + ": no palette entry is exactly the key colour");
}

}  // namespace

// Must run before checkScreens, which takes its cells from the context->recipes filled here;
// without them each image draw would be reported as having no texture. False means a recipe could
// not be read, while faults in textures are reported and the check goes on.
bool checkTextures(CheckContext* context, std::string* error) {
  std::vector<std::string> files;
  std::error_code code;
  for (const auto& entry :
       std::filesystem::directory_iterator(context->input->contentDir + "/textures", code)) {
    if (entry.path().extension() == ".tex") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    TextureRecipe recipe;
    if (!readRecipe(file, &recipe, error)) return false;
    // The English texture and each language variant it paints, alike.
    std::vector<std::string> languages = {""};
    languages.insert(languages.end(), recipe.languages.begin(), recipe.languages.end());
    for (const std::string& language : languages) {
      const std::string name = textureFile(recipe, language);
      // Stored before the pack is asked, so the recipe is known by its file name whether or not
      // that texture was packed.
      context->recipes[name] = recipe;
      if (!context->inPack(name)) continue;
      // The caller owns the returned table, and null means that the loader refused the file.
      MCTextureTable* table = MCTextureTable::createInstance(String(name.c_str()), context->files);
      if (table == nullptr) {
        context->report("mct.parse", name + ": the engine's texture loader refuses it");
        continue;
      }
      // A wrong size does not end the check: the cells are still held against the size the recipe
      // states.
      if (table->getWidth() != recipe.width || table->getHeight() != recipe.height) {
        context->report("mct.parse",
                        name + ": the engine sees " + std::to_string(table->getWidth()) + " x " +
                            std::to_string(table->getHeight()) + ", the recipe says " +
                            std::to_string(recipe.width) + " x " + std::to_string(recipe.height));
      }
      checkCells(context, name, recipe);
      checkKey(context, name, recipe, table);
      // The last use of the table is checkKey, whose texture pointer comes from it.
      delete table;
    }
  }
  // The opposite direction: a texture in the pack that no recipe names is reported, unless it is
  // listed among the skin textures.
  for (const std::string& file : context->packFiles) {
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".mct") == 0 &&
        context->recipes.count(file) == 0 &&
        std::find(context->skinTextures.begin(), context->skinTextures.end(), file) ==
            context->skinTextures.end()) {
      context->report("mct.no-recipe", file + ": no recipe makes it");
    }
  }
  return true;
}

// Looks at image draws and asks two things of each: that its slot names a packed texture with a
// recipe, and that its source rectangle lies in a cell of it. It relies on checkTextures having
// filled context->recipes.
bool checkScreens(CheckContext* context, std::string* error) {
  for (const std::string& file : screenFiles(context->input->contentDir)) {
    ScreenLayout layout;
    if (!readScreenLayout(file, &layout, error)) return false;
    for (const ScreenDraw& draw : layout.draws) {
      if (draw.kind != ScreenDraw::kImage) continue;
      // A slot past the end of the list gives an empty name, which is reported below like a slot
      // without a texture.
      const std::string texture =
          draw.slot < static_cast<int>(layout.slots.size()) ? layout.slots[draw.slot] : "";
      const std::string name = texture + ".mct";
      auto recipe = context->recipes.find(name);
      if (texture.empty() || !context->inPack(name) || recipe == context->recipes.end()) {
        context->report("screen.texture",
                        draw.line.where("slot " + std::to_string(draw.slot) + " (" + texture +
                                        ") holds no texture of the pack"));
        // Without a recipe there are no cells to compare with, so the rectangle test is skipped.
        continue;
      }
      bool inside = false;
      for (const TextureCell& cell : recipe->second.cells) {
        // The rectangle must fit whole into a single cell, edges included. With cells from 0 to 32
        // and from 32 to 64, a draw at 16 that is 32 wide is reported although the two together
        // cover it.
        inside = inside ||
                 (draw.sx >= cell.x && draw.sy >= cell.y && draw.sx + draw.sw <= cell.x + cell.w &&
                  draw.sy + draw.sh <= cell.y + cell.h);
      }
      if (!inside) {
        context->report(
            "screen.cell",
            draw.line.where(layout.name + " draws " + rectText(draw.sx, draw.sy, draw.sw, draw.sh) +
                            " of " + texture + ", which lies in no cell of it"));
      }
    }
  }
  return true;
}

}  // namespace content
