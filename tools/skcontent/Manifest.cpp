#include "tools/skcontent/Manifest.h"

#include "tools/skcontent/SourceText.h"

namespace content {

bool loadManifest(const std::string& path, Manifest* manifest, std::string* error) {
  std::string text;
  if (!readSource(path, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(path, text, &lines, error)) return false;
  manifest->entries.clear();
  for (const SourceLine& line : lines) {
    const std::size_t n = line.tokens.size();
    const bool optional = n == 3 && line.tokens[2].text == "optional";
    if (n < 2 || n > 3 || (n == 3 && !optional)) {
      *error = line.where("a manifest line is NAME TIER [optional]");
      return false;
    }
    const std::string& tier = line.tokens[1].text;
    if (tier != "boot" && tier != "fresh" && tier != "hunt" && tier != "game") {
      *error = line.where("unknown tier " + tier);
      return false;
    }
    const std::string& name = line.tokens[0].text;
    if (manifest->has(name)) {
      *error = line.where(name + " listed twice");
      return false;
    }
    manifest->entries[name] = ManifestEntry{tier, optional, line.number};
  }
  return true;
}

}  // namespace content
