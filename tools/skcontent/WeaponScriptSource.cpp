/*
 * Compiles a weapon script source into one flat list of rows: a block row per action, its section
 * rows, and under each of these its data rows. Lines are first gathered into Block and Section
 * objects, because rows of one section may be scattered over the action's lines; only when all
 * lines are read are they flattened, closed with an end row and given their counts by
 * fillScriptCounts. A ScriptNames object, seeded with built-in words and extended by the source's
 * own lines, turns names in parameters into numbers. Any error stops the compile with false and a
 * message.
 */
#include "tools/skcontent/WeaponScriptSource.h"

#include "tools/skcontent/PlainFiles.h"

namespace content {

namespace {

struct SectionInfo {
  const char* name;
  int code;
  bool window;           // the frame is START..END: column 1 is the length
  // A key's place fixes its column: the first goes to column 1, or to column 2 when the section
  // has a length. The six keys of hit therefore fill columns 2 to 7, the last of the eight
  // written.
  const char* keys[6];   // the columns after the frame (and the length), in order
  // Runs parallel to keys. Lists shorter than keys leave null entries, which the compiler treats
  // like "".
  const char* kinds[6];  // "bone", "anim", "table", "effect", "change" or ""
};

// clang-format off
const SectionInfo kSections[] = {
  {"anim",          1001, true,  {"from", "to", "index", "table"}, {"", "", "anim", "table"}},
  {"move",          1002, true,  {"distance", "factor"}, {}},
  {"part",          1003, false, {"part", "show"}, {}},
  {"hit",           1004, true,  {"bone", "stop", "power", "radius", "height", "extra"}, {"bone"}},
  {"sound",         1005, false, {"sound", "value"}, {}},
  {"shake",         1006, false, {"strength"}, {}},
  {"effect",        1007, false, {"id", "frame", "height", "scale", "turn"}, {"effect"}},
  {"cancel",        1008, false, {"next", "value", "reserve"}, {}},
  {"escape_window", 1009, false, {}, {}},
  {"arrow",         1010, false, {"a", "b", "c", "d"}, {}},
  {"jump",          1011, false, {"target", "limit"}, {}},
  {"reset_hit",     1012, false, {"row"}, {}},
  {"change",        1013, false, {"kind", "value"}, {"change"}},
  {"invincible",    1014, false, {"end"}, {}},
  {"use_item",      1015, false, {"slot"}, {}},
  {"charge",        1016, false, {}, {}},
  {"afterimage",    1017, true,  {}, {}},
  {"flash",         1018, false, {}, {}},
  {"darken",        1019, true,  {"a", "b"}, {}},
  {"stamina",       1020, false, {"value"}, {}},
  {"escape_move",   1021, false, {"end"}, {}},
  {"element",       1022, false, {"type"}, {}},
  {"cpu_cancel",    1023, false, {"next"}, {}},
};
// clang-format on

const SectionInfo* findSection(const std::string& name) {
  for (const SectionInfo& s : kSections) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

ScriptNames builtInNames() {
  ScriptNames names;
  names.kinds["table"] = {{"pl", -1}, {"kind", 0}, {"second", 1}};
  names.kinds["effect"] = {{"trail_a", -1}, {"trail_b", -2}};
  names.kinds["change"] = {
      {"heal", 0}, {"cure", 2}, {"power", 3}, {"endurance", 4}, {"whetstone", 5}};
  return names;
}

struct Section {
  int code = 0;
  ScriptRow head{};
  bool headGiven = false;
  std::vector<ScriptRow> data;
};

struct Block {
  ScriptRow head{};
  std::vector<Section> sections;  // in the order first named
  // Kept so that an action found to be empty after the whole source is read can still be reported
  // at its own line.
  SourceLine line;

  // The block's last section of the code (a new one when it has none).
  Section* section(int code) {
    // Searching from the back makes data rows join the newest section of their code, so arrow
    // lines after a "section further arrow" go to that one and not to the first.
    for (auto s = sections.rbegin(); s != sections.rend(); ++s) {
      if (s->code == code) return &*s;
    }
    return further(code);
  }
  // The returned pointer is good only until the next section is added, since the vector may move
  // its elements.
  Section* further(int code) {
    Section s;
    s.code = code;
    s.head[0] = code;
    sections.push_back(s);
    return &sections.back();
  }
};

}  // namespace

// For the rows 9000, 1001, data, data, 1008, data the block gets 5, the anim section 2 and the
// cancel section 1. A block's count thus takes in its section rows as well as the data.
void fillScriptCounts(std::vector<ScriptRow>* rows) {
  const std::size_t n = rows->size();
  for (std::size_t r = 0; r < n; ++r) {
    const long long code = (*rows)[r][0];
    long long count = 0;
    if (code == kWeaponBlockRow) {
      for (std::size_t next = r + 1; next < n; ++next) {
        const long long c = (*rows)[next][0];
        if (c == kWeaponBlockRow || c == kWeaponEndRow) break;
        ++count;
      }
    } else if (code >= 1001 && code <= 1023) {
      for (std::size_t next = r + 1; next < n && (*rows)[next][0] <= 1000; ++next) ++count;
    } else {
      // Data rows must keep their column 5, which can hold a real value: for hit it is the radius.
      continue;
    }
    (*rows)[r][5] = count;
  }
}

bool compileWeaponScript(const std::string& contentDir, const std::string& file,
                         WeaponScriptTable* compiled, std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  *compiled = WeaponScriptTable();
  ScriptNames names = builtInNames();
  std::vector<Block> blocks;
  for (const SourceLine& line : lines) {
    const std::string& key = line.tokens[0].text;
    bool taken = false;
    // Names get the first look at each line, so a names or model line is used up here and never
    // reaches the section lookup below.
    if (!names.takeLine(contentDir, line, &taken, error)) return false;
    if (taken) {
      if (key != "names") compiled->model = line.tokens[1].text;
      continue;
    }
    if (key == "table" && line.tokens.size() == 2) {
      compiled->table = line.tokens[1].text;
      continue;
    }
    if (key == "action" && line.tokens.size() >= 2) {
      Block block;
      block.line = line;
      block.head[0] = kWeaponBlockRow;
      if (!parseWhole(line.tokens[1].text, &block.head[1])) {
        *error = line.where("action NUMBER [first_hit=N]");
        return false;
      }
      // Compares the parsed numbers, not the text, across all actions read so far.
      for (const Block& other : blocks) {
        if (other.head[1] == block.head[1]) {
          *error = line.where("action " + line.tokens[1].text + " twice");
          return false;
        }
      }
      std::map<std::string, std::string> params;
      if (!splitParams(line, 2, &params, error)) return false;
      for (const auto& p : params) {
        if (p.first != "first_hit" || !parseWhole(p.second, &block.head[2])) {
          *error = line.where("action NUMBER [first_hit=N]");
          return false;
        }
      }
      blocks.push_back(block);
      continue;
    }
    if (blocks.empty()) {
      *error = line.where("a section before the first action");
      return false;
    }
    Block& block = blocks.back();
    if (key == "section" && line.tokens.size() >= 2) {
      // "section further NAME ...": a further section of a code the block
      // already holds (the bow's arrow sections, one per charge level, which
      // the weapon keeps or skips by their value).
      const bool further = line.tokens[1].text == "further" && line.tokens.size() >= 3;
      // Index of the section's name: 1 in "section arrow value=1", 2 in "section further arrow
      // value=1". The parameters start one token later.
      const std::size_t at = further ? 2 : 1;
      const SectionInfo* info = findSection(line.tokens[at].text);
      std::map<std::string, std::string> params;
      // An unknown name skips splitParams and leaves the error empty, which is how the message
      // below tells the two failures apart. This needs the caller to pass in an empty error
      // string.
      if (info == nullptr || !splitParams(line, at + 1, &params, error)) {
        *error = line.where(error->empty() ? "section [further] NAME value=V v2= v3= v4=" : *error);
        return false;
      }
      // Without "further", naming a code again reopens its last section in this action, and only
      // the values given on the new line are replaced.
      Section* section = further ? block.further(info->code) : block.section(info->code);
      const char* const keys[] = {"value", "v2", "v3", "v4"};
      for (int k = 0; k < 4; ++k) {
        auto found = params.find(keys[k]);
        if (found == params.end()) continue;
        if (!parseWhole(found->second, &section->head[static_cast<std::size_t>(1 + k)])) {
          *error = line.where(std::string(keys[k]) + " needs a number");
          return false;
        }
        params.erase(found);
      }
      if (!params.empty()) {
        *error = line.where("a section row takes value, v2, v3 and v4");
        return false;
      }
      continue;
    }
    const SectionInfo* info = findSection(key);
    if (info == nullptr || line.tokens.size() < 2) {
      *error = line.where("unknown line " + key);
      return false;
    }
    ScriptRow row{};
    long long start = 0, length = 0;
    if (!parseWindow(line.tokens[1].text, &start, &length) || (!info->window && length != 0)) {
      *error = line.where(std::string(info->name) + (info->window ? " START..END" : " START") +
                          " KEY=VALUE ...");
      return false;
    }
    // Column 0 is all that tells a data row from a section row. A frame of 1001 would look like an
    // anim section and cut the count of its own section short.
    if (start > 1000) {
      *error = line.where("a data row's frame is at most 1000");
      return false;
    }
    row[0] = start;
    std::size_t column = 1;
    // With a window the length takes column 1 and pushes the keys one to the right: "anim 0..12
    // from=0 to=120" begins 0, 12, 0, 120. Unlike the HUD's keys, the row stores the length and
    // not the end frame.
    if (info->window) row[column++] = length;
    std::map<std::string, std::string> params;
    if (!splitParams(line, 2, &params, error)) return false;
    // The column advances even when a key is left out and the loop continues, so later values keep
    // their places and the gap stays 0.
    for (int k = 0; k < 6 && info->keys[k] != nullptr; ++k, ++column) {
      auto found = params.find(info->keys[k]);
      if (found == params.end()) continue;
      const char* kind = info->kinds[k] == nullptr ? "" : info->kinds[k];
      if (!names.resolve(kind, found->second, &row[column], error)) {
        *error = line.where(std::string(info->keys[k]) + ": " + *error);
        return false;
      }
      params.erase(found);
    }
    if (!params.empty()) {
      *error = line.where(std::string(info->name) + " takes no " + params.begin()->first);
      return false;
    }
    // Creates the section when the action has none of this code yet, so a section line is needed
    // only to set head values or to start a further one.
    block.section(info->code)->data.push_back(row);
  }
  if (compiled->table.empty() || blocks.empty()) {
    *error = file + ": a weapon script source names its table and holds an action";
    return false;
  }
  // Sections come out in the order they were first named, each with its rows in source order.
  // Lines anim, hit, anim give one anim section with two rows, then hit with one.
  for (const Block& block : blocks) {
    if (block.sections.empty()) {
      *error = block.line.where("an action without a section");
      return false;
    }
    compiled->rows.push_back(block.head);
    for (const Section& section : block.sections) {
      compiled->rows.push_back(section.head);
      for (const ScriptRow& row : section.data) compiled->rows.push_back(row);
    }
  }
  ScriptRow end{};
  end[0] = kWeaponEndRow;
  compiled->rows.push_back(end);
  // Has to wait until the list is complete, as each count is taken from the rows that follow.
  fillScriptCounts(&compiled->rows);
  compiled->boneCount = names.boneCount;
  compiled->boneParents = names.boneParents;
  return true;
}

bool makeWeaponScript(const std::string& contentDir, const std::string& file,
                      const std::string& plainDir, std::string* name, std::string* error) {
  // Only the table name and the rows are used here; the model and bone data serve callers of
  // compileWeaponScript.
  WeaponScriptTable compiled;
  if (!compileWeaponScript(contentDir, file, &compiled, error)) return false;
  *name = compiled.table;
  return writeScriptTable(plainDir, compiled.table, 8, compiled.rows, error);
}

std::vector<std::string> weaponScriptSources(const std::string& contentDir) {
  return sourceFiles(contentDir + "/scripts", ".wsc");
}

}  // namespace content
