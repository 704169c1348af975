/*
 * Compiles a frame-script source into rows of six numbers and writes them as a table. The lines
 * are read in one pass: a script line adds a header row, and each command line after it adds a row
 * and raises that header's count. The command table both turns a command's name into its number
 * and says which column each named parameter fills and how its words are resolved. Names are
 * looked up as the lines come, so a line that defines names must stand before the commands that
 * use them. The first error ends the pass with a message.
 */
#include "tools/skcontent/FrameScriptSource.h"

#include <algorithm>

#include "tools/skcontent/PlainFiles.h"

namespace content {

namespace {

// clang-format off
const FrameCommandInfo kCommands[39] = {
  {"move",            {"mode", "distance", "factor"}, {"move", "", ""}},
  {"turn",            {"mode", "angle", "max"},       {"turn", "angle", ""}},
  {"animation",       {"action", "from", "to"},       {"action", "", ""}},
  {"load",            {"op", "dest", "src"},          {"", "register", ""}},
  {"bound",           {"op", "reg", "value"},         {"", "register", ""}},
  {"arith",           {"op", "dest", "src"},          {"", "register", "register"}},
  {"bone_attack",     {"bone", "a", "radius"},        {"bone", "", ""}},
  {"hit_values",      {"kind", "power", "impact"},    {"hit", "", ""}},
  {"nop",             {"p1", "p2", "p3"},             {"", "", ""}},
  {"alpha",           {"unused", "alpha", "blend"},   {"", "", ""}},
  {"test",            {"test", "reg", "skip"},        {"", "register", ""}},
  {"timer",           {"slot", "value", "unused"},    {"", "", ""}},
  {"mesh_part",       {"unused", "part", "show"},     {"", "part", ""}},
  {"call",            {"script", "frame", "chance"},  {"", "", ""}},
  {"jump",            {"by", "unused", "unused2"},    {"", "", ""}},
  {"nop16",           {"p1", "p2", "p3"},             {"", "", ""}},
  {"effect2",         {"id", "bone", "unused"},       {"", "bone", ""}},
  {"nop18",           {"p1", "p2", "p3"},             {"", "", ""}},
  {"sound",           {"unused", "id", "value"},      {"", "", ""}},
  {"nop20",           {"p1", "p2", "p3"},             {"", "", ""}},
  {"constant",        {"op", "reg", "value"},         {"", "register", ""}},
  {"return",          {"p1", "p2", "p3"},             {"", "", ""}},
  {"scale",           {"value", "mode", "unused"},    {"", "", ""}},
  {"shake",           {"amplitude", "unused", "unused2"}, {"", "", ""}},
  {"attack_values",   {"c", "d", "b"},                {"", "", ""}},
  {"effect",          {"id", "bone", "unused"},       {"", "bone", ""}},
  {"attached_effect", {"id", "bone", "unused"},       {"", "bone", ""}},
  {"colour",          {"channel", "from", "to"},      {"", "", ""}},
  {"hud_line",        {"p1", "p2", "unused"},         {"", "", ""}},
  {"counter_camera",  {"row", "cut", "mode"},         {"", "", ""}},
  {"screen_word",     {"word", "unused", "unused2"},  {"", "", ""}},
  {"stamp",           {"kind", "unused", "unused2"},  {"", "", ""}},
  {"hud",             {"op", "alpha", "slide"},       {"", "", ""}},
  {"result",          {"p1", "p2", "p3"},             {"", "", ""}},
  {"fade",            {"limit", "unused", "unused2"}, {"", "", ""}},
  {"bonus",           {"unused", "value", "unused2"}, {"", "", ""}},
  {"attack_flash",    {"side", "colour", "unused"},   {"", "", ""}},
  {"slow",            {"frames", "value", "unused"},  {"", "", ""}},
  {"paired_attack",   {"bone1", "bone2", "radius"},   {"bone", "bone", ""}},
};
// clang-format on

// The word values of some parameters, beside numbers and the source's names.
ScriptNames builtInNames() {
  // The kind keys are those in the last column of kCommands: the mode of turn has the kind "turn",
  // so mode=left stands for 2. The source's own names lines go into the same object later.
  ScriptNames names;
  names.kinds["move"] = {{"register", 1}, {"up", 2},   {"down", 3},  {"forward", 4},
                         {"backward", 5}, {"left", 6}, {"right", 7}, {"forward_register", 10}};
  names.kinds["turn"] = {{"toward", 1}, {"left", 2}, {"right", 3}};
  names.kinds["hit"] = {{"plain", 0}, {"roar", 13}, {"tremor", 25}, {"wind", 15}, {"sleep", 8}};
  return names;
}

// Commands are numbered by their place in the table, from 1, so inserting an entry would renumber
// all those behind it. 0 means the name is unknown.
int commandNumber(const std::string& name) {
  // The 39 here, in frameCommand and in the array's size must change together.
  for (int c = 0; c < 39; ++c) {
    if (name == kCommands[c].name) return c + 1;
  }
  return 0;
}

// "S", "S..E" or "S+D".
bool parseAt(const std::string& text, long long* start, long long* duration) {
  // The search starts at the second character, so a leading plus sign is not taken for the
  // separator. "4+6" gives start 4 and duration 6; a negative duration is refused.
  const std::size_t plus = text.find('+', 1);
  if (plus != std::string::npos) {
    return parseWhole(text.substr(0, plus), start) && parseWhole(text.substr(plus + 1), duration) &&
           *duration >= 0;
  }
  return parseWindow(text, start, duration);
}

}  // namespace

const FrameCommandInfo* frameCommand(int command) {
  // Numbers are checked before the shift to the array's base of 0. The pointer handed out refers
  // to the static table and stays valid throughout.
  if (command < 1 || command > 39) return nullptr;
  return &kCommands[command - 1];
}

// On failure the compiled table may hold the rows read so far, so callers should use it only after
// true.
bool compileFrameScript(const std::string& contentDir, const std::string& file,
                        FrameScriptTable* compiled, std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  *compiled = FrameScriptTable();
  ScriptNames names = builtInNames();
  // Kept as an index and not a pointer, because adding rows can move the vector's storage.
  // SIZE_MAX means that no script has begun.
  std::size_t header = SIZE_MAX;  // the row of the script being written
  std::vector<long long> ids;
  for (const SourceLine& line : lines) {
    // Relies on splitSource giving lines with at least one token.
    const std::string& key = line.tokens[0].text;
    bool taken = false;
    // The names object sees each line first, and only lines it does not take reach the branches
    // below.
    if (!names.takeLine(contentDir, line, &taken, error)) return false;
    if (taken) {
      // A taken line other than names tells where the bones come from; if there are several, the
      // last one is kept.
      if (key != "names") compiled->rig = line.tokens[1].text;
      continue;
    }
    if (key == "table" && line.tokens.size() == 2) {
      compiled->table = line.tokens[1].text;
    } else if (key == "script" && line.tokens.size() >= 3) {
      // script ID [NAME] length=L [billboard=B] [light=L]
      long long id = 0;
      if (!parseWhole(line.tokens[1].text, &id) || id == 0) {
        *error = line.where("script ID (not 0)");
        return false;
      }
      // IDs must be unique within this source; the list is searched from the start for each new
      // script.
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        *error = line.where("script " + std::to_string(id) + " twice");
        return false;
      }
      ids.push_back(id);
      std::size_t first = 2;
      // A third token without "=" is the optional name, which is skipped and not stored: "script
      // 36 opening length=95" reads its parameters from token 3, "script 36 length=95" from token
      // 2.
      if (line.tokens[2].text.find('=') == std::string::npos) first = 3;
      std::map<std::string, std::string> params;
      if (!splitParams(line, first, &params, error)) return false;
      // Starts as zeros, so parameters left out stay 0 and the row count in column 2 begins at 0.
      ScriptRow row{};
      row[0] = id;
      const char* const keys[] = {"length", "billboard", "light"};
      // Columns for length, billboard and light in that order. Column 2 is left for the row count,
      // and column 3 stays 0.
      const int columns[] = {1, 4, 5};
      for (int k = 0; k < 3; ++k) {
        auto found = params.find(keys[k]);
        if (found == params.end()) continue;
        if (!parseWhole(found->second, &row[static_cast<std::size_t>(columns[k])])) {
          *error = line.where(std::string(keys[k]) + " needs a number");
          return false;
        }
        // Used parameters are removed, so whatever remains afterwards is a name the line does not
        // know.
        params.erase(found);
      }
      if (!params.empty()) {
        *error = line.where("unknown " + params.begin()->first);
        return false;
      }
      // A script without length= has 0 here and passes.
      if (row[1] < 0) {
        *error = line.where("a script needs a length of 0 or more");
        return false;
      }
      // Taken before the push, when the size is still the index the new header will get.
      header = compiled->rows.size();
      compiled->rows.push_back(row);
    } else if ((key == "at" || key == "row") && header == SIZE_MAX) {
      *error = line.where("a command row before the first script");
      return false;
    } else if (key == "row" && line.tokens.size() == 7) {
      ScriptRow row{};
      // The six numbers go in unchanged; the command number is not looked up in kCommands.
      for (std::size_t c = 0; c < 6; ++c) {
        if (!parseWhole(line.tokens[c + 1].text, &row[c])) {
          *error = line.where("row START DURATION COMMAND P1 P2 P3");
          return false;
        }
      }
      compiled->rows.push_back(row);
      // The header index is valid here, because rows before the first script were turned away
      // above. Three command rows leave 3 in its column 2.
      ++compiled->rows[header][2];
    } else if (key == "at" && line.tokens.size() >= 3) {
      ScriptRow row{};
      if (!parseAt(line.tokens[1].text, &row[0], &row[1])) {
        *error = line.where("at START, START..END or START+DURATION");
        return false;
      }
      const int command = commandNumber(line.tokens[2].text);
      if (command == 0) {
        *error = line.where("unknown command " + line.tokens[2].text);
        return false;
      }
      row[2] = command;
      std::map<std::string, std::string> params;
      if (!splitParams(line, 3, &params, error)) return false;
      const FrameCommandInfo& info = kCommands[command - 1];
      // Parameters fill columns 3 to 5 in table order, whatever their order in the source: "at 4+6
      // turn max=45 mode=left" gives 4, 6, 2, 2, 0, 45.
      for (int p = 0; p < 3; ++p) {
        auto found = params.find(info.params[p]);
        if (found == params.end()) continue;
        long long v = 0;
        // On failure resolve leaves its reason in *error, which is then rewritten with the line
        // and the parameter's name in front.
        if (!names.resolve(info.kinds[p], found->second, &v, error)) {
          *error = line.where(std::string(info.params[p]) + ": " + *error);
          return false;
        }
        row[static_cast<std::size_t>(3 + p)] = v;
        params.erase(found);
      }
      if (!params.empty()) {
        *error = line.where(info.name + std::string(" takes no ") + params.begin()->first);
        return false;
      }
      compiled->rows.push_back(row);
      ++compiled->rows[header][2];
    } else {
      *error = line.where("unknown line " + key);
      return false;
    }
  }
  // Rows hold a header first, so a non-empty list means at least one script, even one without
  // commands. The rig is optional.
  if (compiled->table.empty() || compiled->rows.empty()) {
    *error = file + ": a frame script source names its table and holds a script";
    return false;
  }
  // Copied after the loop, when all lines have passed through the names object.
  compiled->boneCount = names.boneCount;
  return true;
}

bool makeFrameScript(const std::string& contentDir, const std::string& file,
                     const std::string& plainDir, std::string* name, std::string* error) {
  FrameScriptTable compiled;
  // The whole source is compiled before anything is written, so a source with an error writes no
  // table. The name is set before the write and may be filled even when that fails.
  if (!compileFrameScript(contentDir, file, &compiled, error)) return false;
  *name = compiled.table;
  return writeScriptTable(plainDir, compiled.table, 6, compiled.rows, error);
}

std::vector<std::string> frameScriptSources(const std::string& contentDir) {
  return sourceFiles(contentDir + "/scripts", ".fsc");
}

}  // namespace content
