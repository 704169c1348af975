// Skin sources: a model's textures as a colour per region of its layout.
#include "tools/skcontent/SkinSource.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/SourceText.h"
#include "tools/skcontent/TexturePaint.h"

namespace content {

namespace {

// Red goes in the lowest byte and alpha in the top one: (1, 0.5, 0, 1) gives 0xFF0080FF. The clamp
// keeps a value outside 0 to 1 from spilling into the neighbouring byte.
uint32_t pack(double r, double g, double b, double a) {
  auto byte = [](double v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace

// Works through the lines in order, so the skins line must come before the first skin line, and a
// rim applies to the skin lines after it until another rim changes it. Finished skins are appended
// to *skins, which is not cleared; those made before a bad line stay in it.
bool compileSkins(const std::string& contentDir, const std::string& file,
                  std::vector<CompiledSkin>* skins, std::string* error) {
  std::string text;
  std::vector<SourceLine> lines;
  if (!readSource(file, &text, error) || !splitSource(file, text, &lines, error)) return false;
  CompiledModel model;
  bool haveModel = false;
  double rim = 0.75;
  for (const SourceLine& line : lines) {
    const std::string& word = line.tokens[0].text;
    if (word == "skins" && line.tokens.size() == 2) {
      // The model is compiled for its layout size and regions, which the skin lines below are
      // checked against and painted by.
      if (!compileModel(contentDir, contentDir + "/models/" + line.tokens[1].text + ".model",
                        &model, error)) {
        return false;
      }
      haveModel = true;
    } else if (word == "rim" && line.tokens.size() == 2) {
      if (!parseDecimal(line.tokens[1].text, &rim) || rim < 0 || rim > 1) {
        *error = line.where("rim wants a brightness from 0 to 1");
        return false;
      }
    } else if (word == "skin" && haveModel && line.tokens.size() >= 2) {
      std::map<std::string, Rgba> colours;
      for (std::size_t k = 2; k < line.tokens.size(); ++k) {
        std::string name, value;
        Rgba c;
        // A region the model lacks is refused here, and the loop below finds regions left out.
        // Together they make the colour names match the layout's regions. A region named again on
        // the line takes the later colour.
        if (!splitAssignment(line.tokens[k], &name, &value) || !parseColour(value, &c) ||
            model.regions.count(name) == 0) {
          *error = line.where("REGION=#colour for a region of " + model.name + ": " +
                              line.tokens[k].text);
          return false;
        }
        colours[name] = c;
      }
      for (const std::string& region : model.regionOrder) {
        if (colours.count(region) == 0) {
          *error = line.where("no colour for region " + region);
          return false;
        }
      }
      CompiledSkin skin;
      skin.name = line.tokens[1].text;
      MctTexture& t = skin.texture;
      t.pixelFormat = 2;
      // The stored size equals the visible size, so the texture has no padding and a row is
      // layoutWidth pixels long.
      t.width = t.storedWidth = static_cast<uint16_t>(model.layoutWidth);
      t.height = t.storedHeight = static_cast<uint16_t>(model.layoutHeight);
      // Pixels that no region covers stay 0, alpha included.
      t.pixels.assign(static_cast<std::size_t>(model.layoutWidth) * model.layoutHeight, 0u);
      // Painted in regionOrder, so where regions overlap the later one shows. Regions are taken to
      // lie inside the layout; the pixel index is not checked.
      for (const std::string& region : model.regionOrder) {
        const ModelRegion& r = model.regions.at(region);
        const Rgba& c = colours[region];
        for (int y = r.y; y < r.y + r.h; ++y) {
          for (int x = r.x; x < r.x + r.w; ++x) {
            // The rim is one pixel wide and lies inside the region. A 3 by 3 region keeps one
            // pixel of full colour, and a region one or two pixels wide is rim throughout.
            const bool edge = x == r.x || y == r.y || x == r.x + r.w - 1 || y == r.y + r.h - 1;
            const double f = edge ? rim : 1.0;
            // Only the colour is scaled, not alpha, so the rim is darker but no more transparent:
            // with rim 0.75, a red of 0.8 becomes 0.6.
            t.pixels[static_cast<std::size_t>(y) * model.layoutWidth + x] =
                pack(c.r * f, c.g * f, c.b * f, c.a);
          }
        }
      }
      skins->push_back(skin);
    } else {
      *error = line.where("a skins file is: skins MODEL, rim R, then skin lines");
      return false;
    }
  }
  if (!haveModel || skins->empty()) {
    *error = file + ": skins name their model and at least one skin";
    return false;
  }
  return true;
}

bool makeSkins(const std::string& contentDir, const std::string& file, const std::string& plainDir,
               std::vector<std::string>* names, std::string* error) {
  std::vector<CompiledSkin> skins;
  // The whole source is compiled before anything is written, so a bad line leaves no textures
  // behind. If a write fails later, the files before it remain and *names lists them.
  if (!compileSkins(contentDir, file, &skins, error)) return false;
  for (const CompiledSkin& skin : skins) {
    const std::string name = skin.name + ".mct";
    if (!writePlainFile(plainDir, name, writeMct(skin.texture), error)) return false;
    names->push_back(name);
  }
  return true;
}

}  // namespace content
