/*
 * Turns a recipe's text into a parsed TextureRecipe and, when asked, into pixels and a plain .mct
 * file. walkRecipe does the parsing in one pass over the lines: header words fill the recipe, the
 * first other line closes the header and fixes the sheet's geometry, and later lines move the
 * current origin or go to paintLayer. readRecipe runs that pass with a null context, so no canvas
 * is made, while paintRecipe supplies a context and packs the finished canvas through
 * storeTexture. makeTexture sits on top and writes the results under plainDir.
 */
#include "tools/skcontent/TextureRecipe.h"

#include <filesystem>
#include <memory>

#include "tools/fixtures/MctWriter.h"
#include "tools/skcontent/Canvas.h"
#include "tools/skcontent/FontText.h"
#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/TextureFormat.h"
#include "tools/skcontent/TexturePaint.h"

namespace content {

namespace {

// Both numbers are range-checked before either output is written, so a refused line leaves *w and
// *h as they were. The lower limit of 1 lets walkRecipe read a width of 0 as "no such line yet".
bool sizePair(const SourceLine& line, int* w, int* h, std::string* error) {
  long long a = 0, b = 0;
  if (line.tokens.size() != 3 || !parseWhole(line.tokens[1].text, &a) ||
      !parseWhole(line.tokens[2].text, &b) || a < 1 || b < 1 || a > 32767 || b > 32767) {
    *error = line.where(line.tokens[0].text + " takes WIDTH HEIGHT (1 to 32767)");
    return false;
  }
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

// A word added here also needs its own branch in walkRecipe, whose last else takes whatever
// remains as "key" and parses it as R G B.
bool isHeader(const std::string& key) {
  return key == "texture" || key == "size" || key == "stored" || key == "format" || key == "key";
}

// Reads the recipe; with a canvas, paints every layer too.
bool walkRecipe(const std::string& file, const PaintContext* context, TextureRecipe* recipe,
                std::unique_ptr<Canvas>* canvas, std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  *recipe = TextureRecipe();
  recipe->file = file;
  LayerOrigin origin;
  bool painting = false;
  for (const SourceLine& line : lines) {
    // The first token is read unchecked, so splitSource has to hand over lines with at least one
    // token.
    const std::string& key = line.tokens[0].text;
    if (isHeader(key)) {
      // The canvas, the stored size and the origin were worked out from the header at the first
      // layer, so a later header line could no longer take effect on them.
      if (painting) {
        *error = line.where(key + " belongs to the header, before the first layer");
        return false;
      }
      if (key == "texture") {
        if (line.tokens.size() != 2) {
          *error = line.where("texture NAME");
          return false;
        }
        recipe->name = line.tokens[1].text;
        recipe->header = line;
      } else if (key == "size") {
        if (!sizePair(line, &recipe->width, &recipe->height, error)) return false;
      } else if (key == "stored") {
        if (!sizePair(line, &recipe->storedWidth, &recipe->storedHeight, error)) return false;
      } else if (key == "format") {
        if (line.tokens.size() != 2) {
          *error = line.where("format NAME");
          return false;
        }
        recipe->format = line.tokens[1].text;
      } else {
        // Held as long long until checked, so 256 is refused instead of wrapping to 0 in the
        // uint8_t.
        long long rgb[3];
        if (line.tokens.size() != 4) {
          *error = line.where("key R G B");
          return false;
        }
        for (int k = 0; k < 3; ++k) {
          if (!parseWhole(line.tokens[1 + k].text, &rgb[k]) || rgb[k] < 0 || rgb[k] > 255) {
            *error = line.where("key R G B, each 0 to 255");
            return false;
          }
          recipe->key[k] = static_cast<uint8_t>(rgb[k]);
        }
        recipe->hasKey = true;
      }
      continue;
    }
    // Runs once, at the first line that is not a header word, whether that is a cell, a canvas or
    // a layer.
    if (!painting) {
      if (recipe->name.empty() || recipe->width == 0) {
        *error = file + ": the header names the texture and its size first";
        return false;
      }
      if (recipe->storedWidth == 0) {
        recipe->storedWidth = recipe->width;
        recipe->storedHeight = recipe->height;
      }
      painting = true;
      // Two texels make one source unit, so a 1024 by 1024 sheet is 512 by 512 units. Layers
      // before the first cell are placed on this whole sheet.
      origin = LayerOrigin{0, 0, recipe->width / 2.0, recipe->height / 2.0};
      if (context != nullptr) {
        // The last argument is pixels per source unit: 1024 texels stored as 512 give 2 * 512 /
        // 1024 = 1, and stored at full size they give 2. It follows the width alone.
        canvas->reset(new Canvas(recipe->storedWidth, recipe->storedHeight,
                                 2.0 * recipe->storedWidth / recipe->width));
      }
    }
    if (key == "cell") {
      TextureCell cell;
      cell.line = line;
      const std::size_t n = line.tokens.size();
      if (n < 6 || !parseDecimal(line.tokens[2].text, &cell.x) ||
          !parseDecimal(line.tokens[3].text, &cell.y) ||
          !parseDecimal(line.tokens[4].text, &cell.w) ||
          !parseDecimal(line.tokens[5].text, &cell.h) || cell.w <= 0 || cell.h <= 0) {
        *error = line.where("cell NAME X Y W H [shares=CELL,...]");
        return false;
      }
      cell.name = line.tokens[1].text;
      for (std::size_t t = 6; t < n; ++t) {
        std::string option, value;
        if (!splitAssignment(line.tokens[t], &option, &value) || option != "shares") {
          *error = line.where("cell NAME X Y W H [shares=CELL,...]");
          return false;
        }
        // Cuts the value at its commas: "a,b" yields "a" with start 0, then "b" with start 2,
        // where npos makes substr run to the end. A trailing comma adds an empty name, and a
        // second shares= option appends to the same list.
        std::size_t start = 0;
        for (;;) {
          const std::size_t comma = value.find(',', start);
          cell.shares.push_back(
              value.substr(start, comma == std::string::npos ? comma : comma - start));
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      }
      // Looked up before the push, or the cell would find itself.
      if (recipe->cell(cell.name) != nullptr) {
        *error = line.where("cell " + cell.name + " twice");
        return false;
      }
      recipe->cells.push_back(cell);
      origin = LayerOrigin{cell.x, cell.y, cell.w, cell.h};
      // The canvas is null when the recipe is only being read.
      if (*canvas) (*canvas)->setClip(cell.x, cell.y, cell.w, cell.h);
      continue;
    }
    if (key == "canvas") {
      origin = LayerOrigin{0, 0, recipe->width / 2.0, recipe->height / 2.0};
      if (*canvas) (*canvas)->clearClip();
      continue;
    }
    // One jp= word on one text layer is enough to list the variant, and the empty() test keeps it
    // from being listed twice. This happens without a context too, so readRecipe also reports the
    // languages.
    if (key == "text") {
      for (const SourceToken& token : line.tokens) {
        if (token.text.compare(0, 3, "jp=") == 0 && recipe->languages.empty()) {
          recipe->languages.push_back("JP");
        }
      }
    }
    // Without a context the layer is skipped unexamined, so readRecipe accepts a misspelt layer
    // that paintRecipe would refuse.
    if (context != nullptr && !paintLayer(line, origin, *context, canvas->get(), error)) {
      return false;
    }
  }
  if (recipe->name.empty() || recipe->width == 0) {
    *error = file + ": the header names the texture and its size";
    return false;
  }
  if (recipe->storedWidth == 0) {
    recipe->storedWidth = recipe->width;
    recipe->storedHeight = recipe->height;
  }
  // Tested after the loop because the key line may come before the format line.
  if (recipe->hasKey && recipe->format != "paletted") {
    *error = recipe->header.where("a key belongs to a paletted texture");
    return false;
  }
  // A recipe with a header and no layers never reached the set-up in the loop, yet paintRecipe
  // dereferences the canvas on success.
  if (context != nullptr && !*canvas) {
    canvas->reset(new Canvas(recipe->storedWidth, recipe->storedHeight,
                             2.0 * recipe->storedWidth / recipe->width));
  }
  return true;
}

}  // namespace

// The pointer leads into the cells vector, so it lasts only until that vector changes; an unknown
// name gives nullptr.
const TextureCell* TextureRecipe::cell(const std::string& cellName) const {
  for (const TextureCell& c : cells) {
    if (c.name == cellName) return &c;
  }
  return nullptr;
}

bool readRecipe(const std::string& file, TextureRecipe* recipe, std::string* error) {
  std::unique_ptr<Canvas> none;
  return walkRecipe(file, nullptr, recipe, &none, error);
}

bool paintRecipe(const std::string& file, const PaintContext& context, TextureRecipe* recipe,
                 MctTexture* texture, std::string* error) {
  std::unique_ptr<Canvas> canvas;
  if (!walkRecipe(file, &context, recipe, &canvas, error)) return false;
  *texture = MctTexture();
  texture->width = static_cast<uint16_t>(recipe->width);
  texture->height = static_cast<uint16_t>(recipe->height);
  texture->storedWidth = static_cast<uint16_t>(recipe->storedWidth);
  texture->storedHeight = static_cast<uint16_t>(recipe->storedHeight);
  // A null key tells storeTexture that the recipe set none; its message has no position, so the
  // header line is put in front of it.
  if (!storeTexture(recipe->format, canvas->packed(), recipe->hasKey ? recipe->key : nullptr,
                    texture, error)) {
    *error = recipe->header.where(*error);
    return false;
  }
  return true;
}

std::string textureFile(const TextureRecipe& recipe, const std::string& language) {
  return recipe.name + (language.empty() ? "" : "_" + language) + ".mct";
}

bool makeTexture(const std::string& file, const PaintContext& context, const std::string& plainDir,
                 std::string* name, std::string* note, std::string* error) {
  TextureRecipe recipe;
  MctTexture texture;
  if (!paintRecipe(file, context, &recipe, &texture, error)) return false;
  *name = textureFile(recipe, "");
  if (!writePlainFile(plainDir, *name, writeMct(texture), error)) return false;
  for (const std::string& language : recipe.languages) {
    const std::string variant = textureFile(recipe, language);
    // A missing font is not a failure: the variant is skipped with a note and the English file
    // already written stays.
    if (!std::filesystem::exists(cjkFontFile())) {
      *note = variant + " not made: no CJK font (" + cjkFontFile() +
              ", fonts-wqy-zenhei); Japanese shows " + *name;
      continue;
    }
    PaintContext languageContext = context;
    languageContext.language = language;
    if (!paintRecipe(file, languageContext, &recipe, &texture, error) ||
        !writePlainFile(plainDir, variant, writeMct(texture), error)) {
      return false;
    }
  }
  return true;
}

}  // namespace content
