/*
 * Turns a HUD animation source, read line by line, into rows of numbers. compileUIAnimation fills
 * an in-memory table: a group line adds a header row and the key lines after it add their rows
 * beneath, so a key before the first group is an error. One static table gives each key its type
 * number, its time form and the columns its parameters fill. makeUIAnimation compiles in the same
 * way and then writes the result below the plain folder. The first bad line stops the work with
 * false and a message, and may leave the table partly filled.
 */
#include "tools/skcontent/UIAnimationSource.h"

#include "tools/skcontent/PlainFiles.h"

namespace content {

namespace {

struct KeyInfo {
  const char* name;
  int type;
  bool window;          // START..END
  // The position is the column: keys[k] lands in column 3 + k, so move's to_x, at index 2, goes to
  // column 5. A null entry ends a shorter list and the columns behind it stay 0.
  const char* keys[5];  // values A to E
};

// clang-format off
const KeyInfo kKeys[] = {
  {"show",        0, true,  {"x", "y", "w", "h", "alpha"}},
  {"move",        1, true,  {"x", "y", "to_x", "to_y"}},
  {"resize",      2, true,  {"w", "h", "to_w", "to_h"}},
  {"fade",        3, true,  {"from", "to"}},
  {"spawn_stock", 4, false, {}},
  {"end",         5, false, {}},
  {"rotate",      6, true,  {"from", "to"}},
  {"blend",       7, true,  {"kind"}},
  {"gain_stock",  8, false, {}},
};
// clang-format on

bool value(const std::string& text, long long* v) {
  // The word is accepted for every parameter of a key line, not only for places.
  if (text == "stock") {
    *v = kUIAnimationStock;
    return true;
  }
  return parseWhole(text, v);
}

}  // namespace

bool compileUIAnimation(const std::string& file, UIAnimationTable* compiled, std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  *compiled = UIAnimationTable();
  bool inGroup = false;
  for (const SourceLine& line : lines) {
    const std::string& key = line.tokens[0].text;
    if (key == "table" && line.tokens.size() == 2) {
      compiled->table = line.tokens[1].text;
      continue;
    }
    std::map<std::string, std::string> params;
    if (key == "group") {
      if (!splitParams(line, 1, &params, error)) return false;
      ScriptRow row{};
      row[0] = kUIAnimationGroupRow;
      const char* const keys[] = {"u", "v", "w", "h", "texture"};
      for (int k = 0; k < 5; ++k) {
        auto found = params.find(keys[k]);
        if (found == params.end()) continue;
        long long v = 0;
        if (k == 4 && found->second == "caption") {
          v = 0;
        } else if (k == 4 && found->second == "sheet") {
          v = 1;
        } else if (!parseWhole(found->second, &v)) {
          *error = line.where(std::string(keys[k]) + " needs a number");
          return false;
        }
        row[static_cast<std::size_t>(2 + k)] = v;
        // Known parameters are erased as they are stored, so whatever is left in the map
        // afterwards is a name the group doesn't take.
        params.erase(found);
      }
      if (!params.empty()) {
        *error = line.where("group takes u, v, w, h and texture");
        return false;
      }
      compiled->rows.push_back(row);
      inGroup = true;
      continue;
    }
    const KeyInfo* info = nullptr;
    for (const KeyInfo& k : kKeys) {
      if (key == k.name) info = &k;
    }
    if (info == nullptr || line.tokens.size() < 2) {
      *error = line.where("unknown line " + key);
      return false;
    }
    if (!inGroup) {
      *error = line.where("a key before the first group");
      return false;
    }
    ScriptRow row{};
    row[0] = info->type;
    long long start = 0, length = 0;
    if (!parseWindow(line.tokens[1].text, &start, &length) || (!info->window && length != 0)) {
      *error = line.where(std::string(info->name) + (info->window ? " START..END" : " START"));
      return false;
    }
    row[1] = start;
    // The table holds the end frame, not the length: start 20 with length 10 stores 20 and 30.
    row[2] = start + length;
    if (!splitParams(line, 2, &params, error)) return false;
    for (int k = 0; k < 5 && info->keys[k] != nullptr; ++k) {
      auto found = params.find(info->keys[k]);
      if (found == params.end()) continue;
      if (!value(found->second, &row[static_cast<std::size_t>(3 + k)])) {
        *error = line.where(std::string(info->keys[k]) + " needs a number or stock");
        return false;
      }
      params.erase(found);
    }
    if (!params.empty()) {
      *error = line.where(std::string(info->name) + " takes no " + params.begin()->first);
      return false;
    }
    compiled->rows.push_back(row);
  }
  // Rows can't begin with a key, so having any row proves there is a group. The check runs before
  // the end row is added, which would otherwise hide an empty source.
  if (compiled->table.empty() || compiled->rows.empty()) {
    *error = file + ": a UIAnimation source names its table and holds a group";
    return false;
  }
  ScriptRow end{};
  end[0] = kUIAnimationEndRow;
  compiled->rows.push_back(end);
  return true;
}

bool makeUIAnimation(const std::string& file, const std::string& plainDir, std::string* name,
                     std::string* error) {
  UIAnimationTable compiled;
  if (!compileUIAnimation(file, &compiled, error)) return false;
  *name = compiled.table;
  // The name is already handed out here, so the caller has it even when the write fails.
  return writeScriptTable(plainDir, compiled.table, 8, compiled.rows, error);
}

std::vector<std::string> uiAnimationSources(const std::string& contentDir) {
  return sourceFiles(contentDir + "/hud", ".uia");
}

}  // namespace content
