/*
 * Collects the cells of every recipe as text, repeated for each language variant, and opens the
 * output only after the last recipe is read, so an unreadable recipe leaves an existing list as it
 * was.
 */
#include "tools/skcontent/CellList.h"

#include <cstdio>
#include <fstream>

#include "tools/skcontent/ContentBuild.h"
#include "tools/skcontent/TextureRecipe.h"

namespace content {

namespace {

std::string number(double v) {
  char text[32];
  // Drops trailing zeros and keeps six significant digits: 12.0 becomes 12.
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

bool writeCellList(const std::string& contentDir, const std::string& file, std::string* error) {
  std::string out = "# The cells of the pack's textures: NAME X Y W H in source units.\n";
  for (const std::string& source : textureSources(contentDir)) {
    TextureRecipe recipe;
    if (!readRecipe(source, &recipe, error)) return false;
    // A language variant has the cells of its recipe.
    std::vector<std::string> names = {recipe.name};
    for (const std::string& language : recipe.languages)
      names.push_back(recipe.name + "_" + language);
    for (const std::string& name : names) {
      for (const TextureCell& cell : recipe.cells) {
        out += name + " " + number(cell.x) + " " + number(cell.y) + " " + number(cell.w) + " " +
               number(cell.h) + "\n";
      }
    }
  }
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << out;
  stream.close();
  // Tested after close(), when buffered text has been flushed; a failed open shows here too.
  if (!stream) {
    *error = file + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace content
