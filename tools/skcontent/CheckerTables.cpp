// The checker's tables: each .dat of the pack read by the engine's own
// ByteDataControl and held against its schema and against what the engine
// reads of it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/WholeFile.h"
#include "tools/skcontent/CheckerParts.h"
#include "tools/skcontent/Expression.h"
#include "tools/skcontent/Schema.h"

namespace content {

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

// What the engine reads of each database: its rows, the columns it reads as
// numbers and those it reads as texts.
struct EngineRead {
  // The full pack path, compared as it stands with a loaded table's path in checkShape, so a table
  // under another path gets no dat.engine check.
  const char* table;
  // A minimum: a table with more rows than this passes.
  int rows;
  // Column indexes that must exist and must not be of type 2, the text type.
  std::vector<int> numbers;
  // Column indexes that must exist and must be of type 2.
  std::vector<int> texts;
};

// Built on the first call and handed out by reference afterwards. checkShape looks a table up here
// by its path, so a database the engine starts to read needs an entry before its rows and columns
// are held against that reading.
const std::vector<EngineRead>& engineReads() {
  static const std::vector<EngineRead> reads = {
      {"skarnh/ItemDataBase/weapon_db.dat",
       PDM::kWeaponCount,
       {DB::WEAPON_ID, DB::WEAPON_NAME, DB::WEAPON_DESCRIPTION, DB::WEAPON_CLASS, DB::WEAPON_ATTACK,
        DB::WEAPON_ATTR, DB::WEAPON_ATTR_VALUE, DB::WEAPON_MATERIAL1, DB::WEAPON_MATERIAL1_NUM,
        DB::WEAPON_MATERIAL2, DB::WEAPON_MATERIAL2_NUM, DB::WEAPON_MATERIAL3,
        DB::WEAPON_MATERIAL3_NUM, DB::WEAPON_PRICE},
       {DB::WEAPON_MODEL, DB::WEAPON_TEXTURE}},
      {"skarnh/ItemDataBase/armor_db.dat",
       PDM::kArmorCount,
       {DB::ARMOR_ID, DB::ARMOR_NAME, DB::ARMOR_DESCRIPTION, DB::ARMOR_DEFENSE,
        DB::ARMOR_RESIST_FIRE, DB::ARMOR_RESIST_WATER, DB::ARMOR_RESIST_THUNDER,
        DB::ARMOR_RESIST_ICE, DB::ARMOR_RESIST_DRAGON, DB::ARMOR_SKILL1, DB::ARMOR_SKILL2,
        DB::ARMOR_SKILL3, DB::ARMOR_MATERIAL1, DB::ARMOR_MATERIAL1_NUM, DB::ARMOR_MATERIAL2,
        DB::ARMOR_MATERIAL2_NUM, DB::ARMOR_MATERIAL3, DB::ARMOR_MATERIAL3_NUM, DB::ARMOR_PRICE},
       {DB::ARMOR_MODEL, DB::ARMOR_TEXTURE, DB::ARMOR_MODEL_BOW, DB::ARMOR_TEXTURE_BOW}},
      {"skarnh/ItemDataBase/item_db.dat",
       PDM::kItemCount + PDM::kDrinkCount,
       {DB::ITEM_NAME, DB::ITEM_PRICE},
       {}},
      {"skarnh/ItemDataBase/skill_db.dat", PDM::kSkillCount, {DB::SKILL_NAME}, {}},
      {"skarnh/ItemDataBase/material_db.dat",
       PDM::kMaterialCount,
       {DB::MATERIAL_ID, DB::MATERIAL_NAME, DB::MATERIAL_DESCRIPTION, DB::MATERIAL_ICON,
        DB::MATERIAL_ICON_COLOR},
       {}},
      {"skarnh/ItemDataBase/monster_db.dat",
       PDM::kStageCount,
       {DB::MONSTER_NAME, DB::MONSTER_FIELD, DB::MONSTER_SUPPLY_SOLO, DB::MONSTER_SUPPLY_SOLO + 1,
        DB::MONSTER_SUPPLY_SOLO + 2, DB::MONSTER_SUPPLY_SOLO + 3, DB::MONSTER_SUPPLY_MULTI,
        DB::MONSTER_SUPPLY_MULTI + 1, DB::MONSTER_SUPPLY_MULTI + 2, DB::MONSTER_SUPPLY_MULTI + 3,
        DB::MONSTER_SUPPLY_EXTRA, DB::MONSTER_SUPPLY_EXTRA + 1, DB::MONSTER_SUPPLY_EXTRA + 2,
        DB::MONSTER_SUPPLY_EXTRA + 3},
       {}},
  };
  return reads;
}

// One table file of the pack with its own copy of the schema, in which schema.table is the file
// really loaded, be it the schema's own table or a variant. It owns the engine's reader through
// the unique_ptr, so it can be moved but not copied. loadTable fills everything but the schema.
struct LoadedTable {
  Schema schema;
  std::vector<uint8_t> bytes;
  std::unique_ptr<ByteDataControl> table;
  std::vector<int> offsets;  // column offsets in a row
  int rowSize = 0, start = 0;
};

// Shortens the path for messages: "skarnh/ItemDataBase/weapon_db.dat" gives "weapon_db.dat", and a
// name without a slash comes back whole.
std::string shortName(const std::string& table) {
  const std::size_t slash = table.rfind('/');
  return slash == std::string::npos ? table : table.substr(slash + 1);
}

// Accepts letters, digits, "_" and "-", and refuses an empty text. Slashes and dots fail, so a
// text that passes can stand for one part of a file name in a "file:" choice.
bool isWord(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    // The cast is needed because isalnum is undefined for negative char values, which bytes above
    // 127 can give.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

// Whether a cell's value is one its column allows.
bool allowed(const CheckContext& context, const std::map<std::string, LoadedTable>& tables,
             const ColumnSpec& column, long long number, const std::string& text) {
  // The choices are alternatives: the first that fits settles it, and a column without choices
  // allows nothing.
  for (const std::string& choice : column.allowed) {
    // Type 2 is a text column, judged by text alone; the other types are judged by number alone.
    if (column.type == 2) {
      if (choice == "any") return true;
      if (choice == "word" && isWord(text)) return true;
      if (choice.compare(0, 5, "file:") == 0) {
        std::string name = choice.substr(5);
        // The first "{}" gives way to the cell's text: "file:a/{}.mct" with the text "b" asks the
        // manifest for "a/b.mct".
        const std::size_t at = name.find("{}");
        if (at != std::string::npos) name.replace(at, 2, text);
        if (isWord(text) && context.manifest.has(name)) return true;
        // Goes on to the next choice here, so that the "file:" pattern itself is not compared with
        // the text as a literal.
        continue;
      }
      if (choice == text) return true;  // a literal, such as NULL
      continue;
    }
    if (choice == "any") return true;
    if (choice == "text") {
      if (context.texts.isReal(number)) return true;
      continue;
    }
    // The number is a row index into another table, and that row's "name" column must hold the id
    // of a real text.
    if (choice.compare(0, 6, "named:") == 0) {
      // The map's key is the bare schema name for a schema's own table, so a variant is not found
      // this way.
      auto found = tables.find(choice.substr(6));
      // A table that was not loaded fails this choice, but a later choice may still allow the
      // number.
      if (found == tables.end() || !found->second.table) continue;
      const ByteDataControl& target = *found->second.table;
      const int nameColumn = found->second.schema.columnIndex("name");
      // The row and column are tested before getNumber, so the target is not read outside its
      // rows.
      if (number >= 0 && number < target.getRowCount() && nameColumn >= 0 &&
          context.texts.isReal(target.getNumber(static_cast<int>(number), nameColumn))) {
        return true;
      }
      continue;
    }
    // The search starts at 1 because a low bound has at least one character. In "-5..10" the dots
    // are found at 2, which gives -5 and 10, both ends included; a choice without dots is a single
    // number.
    const std::size_t dots = choice.find("..", 1);
    long long low = 0, high = 0;
    if (dots == std::string::npos) {
      if (parseWhole(choice, &low) && number == low) return true;
    } else if (parseWhole(choice.substr(0, dots), &low) &&
               parseWhole(choice.substr(dots + 2), &high) && number >= low && number <= high) {
      return true;
    }
  }
  return false;
}

// Joins the choices for a message, as in "0..5|9".
std::string allowedText(const ColumnSpec& column) {
  std::string out;
  for (const std::string& choice : column.allowed) out += (out.empty() ? "" : "|") + choice;
  return out;
}

// Reads the table through the engine; false (with a dat.parse problem) when
// it cannot be read whole.
bool loadTable(CheckContext* context, LoadedTable* loaded) {
  // Needs loaded->schema.table set beforehand. On success the table has at least one row and a row
  // size above zero, which the later checks rely on.
  const std::string& name = loaded->schema.table;
  int size = 0;
  unsigned char* bytes = readWholeFile(context->files, String(name.c_str()), &size);
  if (bytes == nullptr) {
    context->report("dat.parse", name + ": the engine cannot open it");
    return false;
  }
  // The bytes are kept as well as the engine's reader, because the header is walked by hand below.
  // The buffer is an array this function owns and must free with delete[].
  loaded->bytes.assign(bytes, bytes + size);
  loaded->table.reset(new ByteDataControl(bytes, size));
  delete[] bytes;
  // The first byte is the column count, followed by two bytes for each column, so 3 columns put
  // the first row at byte 7. An empty file counts as 0 columns with start 1, and the next test
  // then refuses it.
  const int columns = size > 0 ? loaded->bytes[0] : 0;
  loaded->start = 1 + 2 * columns;
  // This must come before the loop below, which reads the header up to byte 2 * columns.
  if (size < loaded->start) {
    context->report("dat.parse", name + ": the column list is cut short");
    return false;
  }
  loaded->offsets.clear();
  int offset = 0;
  for (int c = 0; c < columns; ++c) {
    loaded->offsets.push_back(offset);
    // The second byte of a column's pair is its width: widths 2, 4 and 16 give offsets 0, 2 and 6
    // and a row size of 22.
    offset += loaded->bytes[2 + 2 * c];
  }
  loaded->rowSize = offset;
  // The row size is tested here also because the remainder below divides by it.
  if (loaded->rowSize == 0 || loaded->table->getRowCount() == 0) {
    context->report("dat.parse", name + ": no rows");
    return false;
  }
  // Leftover bytes are reported, yet the table still counts as loaded, so its whole rows go on to
  // the other checks.
  if ((size - loaded->start) % loaded->rowSize != 0) {
    context->report("dat.parse", name + ": " +
                                     std::to_string((size - loaded->start) % loaded->rowSize) +
                                     " bytes of a partial row after the last row");
  }
  return true;
}

// Holds the table's form against two sides: the schema, which must match column for column, and
// the engine's reading, which asks for enough rows and the right kind of column. The table may
// satisfy one and fail the other, so both are reported.
void checkShape(CheckContext* context, const LoadedTable& loaded) {
  const Schema& schema = loaded.schema;
  const ByteDataControl& table = *loaded.table;
  const std::string name = shortName(schema.table);
  // The counts are compared first and the loop stops once same is false, so c stays inside
  // schema.columns.
  bool same = table.getColumnCount() == static_cast<int>(schema.columns.size());
  for (int c = 0; same && c < table.getColumnCount(); ++c) {
    const int type = table.getColumnType(c);
    // The schema knows three kinds: type 0 stays 0, type 2 stays 2, and whatever else the file
    // holds counts as 1.
    const int kind = type == 0 ? 0 : type == 2 ? 2 : 1;
    same = kind == schema.columns[c].type && table.getColumnWidth(c) == schema.columns[c].width;
  }
  if (!same) {
    context->report("dat.schema", name + ": its columns are not those of " + schema.name +
                                      ".schema (" + std::to_string(table.getColumnCount()) +
                                      " columns)");
  }
  // A negative row count in the schema leaves the number of rows open.
  if (schema.rows >= 0 && table.getRowCount() != schema.rows) {
    context->report("dat.rows", name + ": " + std::to_string(table.getRowCount()) +
                                    " rows, the schema says " + std::to_string(schema.rows));
  }
  for (const EngineRead& read : engineReads()) {
    if (schema.table != read.table) continue;
    if (table.getRowCount() < read.rows) {
      context->report("dat.engine", name + ": " + std::to_string(table.getRowCount()) +
                                        " rows, the engine reads " + std::to_string(read.rows));
    }
    for (int c : read.numbers) {
      // The bound comes first so that the column's type is not asked for beyond the last column.
      if (c >= table.getColumnCount() || table.getColumnType(c) == 2) {
        context->report("dat.engine",
                        name + ": the engine reads column " + std::to_string(c) + " as a number");
      }
    }
    for (int c : read.texts) {
      if (c >= table.getColumnCount() || table.getColumnType(c) != 2) {
        context->report("dat.engine",
                        name + ": the engine reads column " + std::to_string(c) + " as a text");
      }
    }
  }
}

// Checks the values row by row, first each cell against its column's choices and then the row's
// rules. It needs the whole map of tables because a "named:" choice looks into another one.
void checkCells(CheckContext* context, const std::map<std::string, LoadedTable>& tables,
                const LoadedTable& loaded) {
  const Schema& schema = loaded.schema;
  const ByteDataControl& table = *loaded.table;
  const std::string name = shortName(schema.table);
  // Cells cannot be paired with the schema when the counts differ, and checkShape has already
  // reported that.
  if (table.getColumnCount() != static_cast<int>(schema.columns.size())) return;
  // One table gives at most 8 problems, shared by all its rules; further ones are counted but not
  // passed on, so one bad column does not flood the report.
  int reported = 0;
  auto report = [&](const std::string& rule, const std::string& message) {
    if (reported++ < 8) context->report(rule, message);
  };
  for (int r = 0; r < table.getRowCount(); ++r) {
    // Each row starts with an empty scope, so no value of the row before can leak into a rule. The
    // name r holds the row index, counted from 0.
    Scope scope;
    scope.values["r"] = r;
    for (std::size_t c = 0; c < schema.columns.size(); ++c) {
      const ColumnSpec& column = schema.columns[c];
      const int ci = static_cast<int>(c);
      const std::string where = name + " row " + std::to_string(r) + " " + column.name;
      if (column.type == 2) {
        const std::string text = table.getString(r, ci).toCharArray();
        // A text as long as its column leaves no byte for an ending zero: in a width of 16, 15
        // characters pass and 16 are reported.
        if (static_cast<int>(text.size()) >= column.width) {
          report("dat.text-width",
                 where + ": \"" + text + "\" fills its " + std::to_string(column.width) + " bytes");
        }
        if (!allowed(*context, tables, column, 0, text)) {
          report("dat.range", where + ": \"" + text + "\" is not " + allowedText(column));
        }
        // Text cells stay out of the scope, so a rule that names a text column fails with an
        // unknown name.
        continue;
      }
      const long long value = table.getNumber(r, ci);
      scope.values[column.name] = value;
      if (!allowed(*context, tables, column, value, "")) {
        report("dat.range",
               where + ": " + std::to_string(value) + " is not " + allowedText(column));
      }
    }
    // The rules run after the last column, so a rule may use number columns in whatever order they
    // stand.
    for (const RowRule& rule : schema.rules) {
      long long holds = 0;
      std::string problem;
      // An expression that cannot be evaluated is reported at the rule's own line in the schema;
      // one that gives 0 is reported at the table's row.
      if (!evaluate(rule.expression, scope, &holds, &problem)) {
        report("dat.rule:" + rule.name, rule.line.where(problem));
      } else if (holds == 0) {
        report("dat.rule:" + rule.name,
               name + " row " + std::to_string(r) + ": breaks " + rule.expression);
      }
    }
  }
}

}  // namespace

// Loads every table before checking one, since "named:" choices may point at a table that sorts
// later. False with error set means a schema could not be read; faults in the tables go to
// context->report and the result is still true.
bool checkTables(CheckContext* context, std::string* error) {
  std::vector<std::string> names;
  std::error_code code;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& entry :
       std::filesystem::directory_iterator(context->input->contentDir + "/schema", code)) {
    if (entry.path().extension() == ".schema") names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting makes the first schema to fail the same on each run.
  std::sort(names.begin(), names.end());
  std::map<std::string, LoadedTable> tables;
  for (const std::string& schemaName : names) {
    Schema schema;
    if (!loadSchema(context->input->contentDir, schemaName, &schema, error)) return false;
    // The schema's own table must stay first, because v == 0 below picks the key that "named:"
    // looks up.
    std::vector<std::string> kinds = {schema.table};
    kinds.insert(kinds.end(), schema.variants.begin(), schema.variants.end());
    for (std::size_t v = 0; v < kinds.size(); ++v) {
      LoadedTable loaded;
      // The copy takes on the variant's path, so messages and the engine's list go by the file
      // being read.
      loaded.schema = schema;
      loaded.schema.table = kinds[v];
      if (!context->inPack(kinds[v])) continue;  // pack.missing says so when it matters
      // Other tables name a schema's own table (named:NAME); its variants sit beside it.
      const std::string key = v == 0 ? schemaName : schemaName + "@" + kinds[v];
      // A table that fails to load is left out of the map, and "named:" choices pointing to it
      // then fail too.
      if (loadTable(context, &loaded)) tables[key] = std::move(loaded);
    }
  }
  for (const auto& entry : tables) checkShape(context, entry.second);
  for (const auto& entry : tables) checkCells(context, tables, entry.second);
  for (const std::string& file : context->packFiles) {
    // The length test comes first because size() - 4 would wrap around on a shorter name.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".dat") != 0) continue;
    bool described = false;
    for (const std::string& schemaName : names) {
      Schema schema;
      if (loadSchema(context->input->contentDir, schemaName, &schema, error) &&
          (schema.table == file || std::find(schema.variants.begin(), schema.variants.end(),
                                             file) != schema.variants.end())) {
        described = true;
      }
    }
    // The scripts' tables have rules of their own (CheckerScripts.cpp).
    if (std::find(context->scriptTables.begin(), context->scriptTables.end(), file) !=
        context->scriptTables.end()) {
      described = true;
    }
    if (!described) context->report("dat.no-schema", file + ": no schema describes it");
  }
  return true;
}

}  // namespace content
