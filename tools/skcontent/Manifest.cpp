/*
 * Turns the manifest's text into a map from resource name to tier, optional flag and line number.
 * The text is split into lines of tokens, a line's word count and tier are checked, and its name
 * is expanded into one or more entries that share those values. The first bad line ends the load
 * with a message in *error. By then the map may be partly filled, so its entries count only when
 * the result is true.
 */
#include "tools/skcontent/Manifest.h"

#include "tools/skcontent/SourceText.h"

namespace content {

namespace {

// "NAME{00..39}REST" as the names it stands for, the numbers as wide as the
// first one; a name without braces as itself. False for a malformed range.
bool expandSeries(const std::string& name, std::vector<std::string>* names) {
  const std::size_t open = name.find('{');
  if (open == std::string::npos) {
    names->push_back(name);
    return true;
  }
  const std::size_t dots = name.find("..", open);
  const std::size_t close = name.find('}', open);
  if (dots == std::string::npos || close == std::string::npos || dots > close) return false;
  const std::string first = name.substr(open + 1, dots - open - 1);
  const std::string last = name.substr(dots + 2, close - dots - 2);
  long long from = 0, to = 0;
  // The bounds are inclusive and may be equal. A series holds at most 1000 names, so {000..999}
  // passes and {0..1000} does not.
  if (first.empty() || !parseWhole(first, &from) || !parseWhole(last, &to) || from < 0 ||
      to < from || to - from > 999) {
    return false;
  }
  for (long long k = from; k <= to; ++k) {
    // {8..11} gives 8, 9, 10, 11 and {08..11} gives 08, 09, 10, 11. A number wider than the first
    // one is kept whole.
    std::string number = std::to_string(k);
    while (number.size() < first.size()) number = "0" + number;
    names->push_back(name.substr(0, open) + number + name.substr(close + 1));
  }
  return true;
}

}  // namespace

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
    std::vector<std::string> names;
    if (!expandSeries(line.tokens[0].text, &names)) {
      *error = line.where("a series is NAME{00..NN}REST");
      return false;
    }
    for (const std::string& name : names) {
      // Checked after expansion, so a plain name that also falls inside a series is caught too.
      if (manifest->has(name)) {
        *error = line.where(name + " listed twice");
        return false;
      }
      manifest->entries[name] = ManifestEntry{tier, optional, line.number};
    }
  }
  return true;
}

}  // namespace content
