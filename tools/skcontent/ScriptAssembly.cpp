/*
 * Turns the names, parameters and frame windows of script sources into numbers, and rows of
 * numbers into a table file. takeLine fills the name maps from the declaring lines, and resolve
 * looks names up in them, so a name must be declared before it is resolved. Rows take another
 * path: describeScriptRows writes them as text, buildDatTable makes bytes of that text, and
 * writePlainFile stores them.
 */
#include "tools/skcontent/ScriptAssembly.h"

#include <cstdint>

#include "tools/fixtures/DatTableFixture.h"
#include "tools/skcontent/ModelSource.h"
#include "tools/skcontent/PlainFiles.h"

namespace content {

bool ScriptNames::resolve(const std::string& kind, const std::string& text, long long* value,
                          std::string* error) const {
  // Numbers come first, for any kind, so a declared name that reads as a number is never looked
  // up.
  if (parseWhole(text, value)) return true;
  // An angle counts as a register only when it starts with "r"; otherwise it goes on to the
  // declared names. "r12" yields 12, the same value as a plain "12", so a caller that must tell
  // them apart has to look at the text.
  if (kind == "register" || (kind == "angle" && !text.empty() && text[0] == 'r')) {
    if (text.size() >= 2 && text[0] == 'r' && parseWhole(text.substr(1), value) && *value >= 0 &&
        *value <= 47) {
      return true;
    }
    *error = "\"" + text + "\" is no register r0 to r47";
    return false;
  }
  // find is used because operator[] would insert an empty kind, which a const method cannot do.
  auto names = kinds.find(kind);
  if (names != kinds.end()) {
    auto found = names->second.find(text);
    if (found != names->second.end()) {
      *value = found->second;
      return true;
    }
  }
  *error = "\"" + text + "\" is no " + kind + " of this source";
  return false;
}

bool ScriptNames::takeLine(const std::string& contentDir, const SourceLine& line, bool* taken,
                           std::string* error) {
  const std::string& key = line.tokens[0].text;
  *taken = key == "names" || key == "rig" || key == "model";
  // A line with another first word is no error: the result is true with *taken false, and the
  // caller handles the line itself. False means that a line of these kinds was bad.
  if (!*taken) return true;
  if (key == "names") {
    if (line.tokens.size() < 3) {
      *error = line.where("names KIND NAME=NUMBER ...");
      return false;
    }
    std::map<std::string, std::string> params;
    if (!splitParams(line, 2, &params, error)) return false;
    // Names add to those the kind already has, and a later line may give a name a new number. Only
    // a repeat within one line is refused, by splitParams.
    std::map<std::string, long long>& names = kinds[line.tokens[1].text];
    for (const auto& entry : params) {
      long long v = 0;
      if (!parseWhole(entry.second, &v)) {
        *error = line.where(entry.first + " needs a number");
        return false;
      }
      names[entry.first] = v;
    }
    return true;
  }
  if (line.tokens.size() != 2) {
    *error = line.where(key + " NAME");
    return false;
  }
  Rig rig;
  if (key == "rig") {
    if (!loadRig(contentDir, line.tokens[1].text, &rig, error)) return false;
  } else {
    CompiledModel model;
    const std::string file = contentDir + "/models/" + line.tokens[1].text + ".model";
    if (!compileModel(contentDir, file, &model, error)) return false;
    rig = model.rig;
  }
  // A bone's number is its position in rig.bones, and boneParents below uses the same index. The
  // names join any declared with "names bone".
  std::map<std::string, long long>& bones = kinds["bone"];
  for (std::size_t b = 0; b < rig.bones.size(); ++b) {
    bones[rig.bones[b].name] = static_cast<long long>(b);
  }
  boneCount = static_cast<int>(rig.bones.size());
  boneParents.clear();
  for (const RigBone& bone : rig.bones) boneParents.push_back(bone.parent);
  return true;
}

bool splitParams(const SourceLine& line, std::size_t first,
                 std::map<std::string, std::string>* params, std::string* error) {
  for (std::size_t t = first; t < line.tokens.size(); ++t) {
    std::string name, value;
    if (!splitAssignment(line.tokens[t], &name, &value) || name.empty()) {
      *error = line.where("\"" + line.tokens[t].text + "\" is no KEY=VALUE");
      return false;
    }
    // emplace does not overwrite, so its false result is how a repeated key is noticed.
    if (!params->emplace(name, value).second) {
      *error = line.where(name + " given twice");
      return false;
    }
  }
  return true;
}

// "12..20" gives start 12 and duration 8, and "12" gives duration 0. "20..12" comes to -8 and is
// refused, though both outputs are already written by then.
bool parseWindow(const std::string& text, long long* start, long long* duration) {
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) {
    *duration = 0;
    return parseWhole(text, start);
  }
  long long end = 0;
  if (!parseWhole(text.substr(0, dots), start) || !parseWhole(text.substr(dots + 2), &end)) {
    return false;
  }
  *duration = end - *start;
  return *duration >= 0;
}

// The text is a "columns" line with one s2 per column, then one line per row with its cells parted
// by spaces. columns must not exceed 8, the size of a ScriptRow. *description is set only on
// success.
bool describeScriptRows(int columns, const std::vector<ScriptRow>& rows, std::string* description,
                        std::string* error) {
  std::string out = "columns";
  for (int c = 0; c < columns; ++c) out += " s2";
  out += "\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < columns; ++c) {
      const long long v = rows[r][static_cast<std::size_t>(c)];
      // Checked while the row and column are still known, so the error can name the cell.
      if (v < INT16_MIN || v > INT16_MAX) {
        *error = "row " + std::to_string(r) + " column " + std::to_string(c) + ": " +
                 std::to_string(v) + " does not fit two bytes";
        return false;
      }
      out += (c == 0 ? "" : " ") + std::to_string(v);
    }
    out += "\n";
  }
  *description = out;
  return true;
}

bool writeScriptTable(const std::string& plainDir, const std::string& name, int columns,
                      const std::vector<ScriptRow>& rows, std::string* error) {
  std::string description;
  // The error from the row check knows no table, so the name is put in front of it.
  if (!describeScriptRows(columns, rows, &description, error)) {
    *error = name + ": " + *error;
    return false;
  }
  std::vector<uint8_t> bytes;
  std::string problem;
  if (!buildDatTable(description, &bytes, &problem)) {
    *error = name + ": " + problem;
    return false;
  }
  return writePlainFile(plainDir, name, bytes, error);
}

}  // namespace content
