#pragma once

#include <string>
#include <vector>

#include "tools/skcontent/SourceText.h"

// A table kind (content/schema/*.schema): the file the table becomes, its row
// count (none: any), and per column a name, a type and width, the values
// allowed and an optional default; then rules over whole rows. One line each:
//
// clang-format off
//   table   skarnh/ItemDataBase/armor_db.dat
//   rows    27
//   variant skarnh/script/em_035/db_em_035c.dat   # a further table of this kind
//   column  defence  s2  1..400           # s signed, u unsigned, t text; width 1 to 4 (t: 1 to 255)
//   column  skill1   s1  -1|12..23  =-1   # alternatives with |, a default after =
//   column  name     s2  text             # a text id whose English text is not empty
//   column  model    t16 file:skarnh/ar/{}.mcm   # the cell names a file of the manifest
//   column  supply   s1  named:item_db    # a row of item_db whose name is a real text
//   columns c 0..199 s4  any =0           # c0 to c199, alike (numbers: "any" allows all)
//   rule    armor-defence  defence>=1     # an expression over the row's columns, r the row
// clang-format on
//
// Text columns also take "word" (letters, digits, "_" and "-") and "any".
namespace content {

struct ColumnSpec {
  std::string name;
  int type = 0;   // 0 signed, 1 unsigned, 2 text
  int width = 0;  // bytes
  std::vector<std::string> allowed;
  bool hasDefault = false;
  std::string defaultValue;
  SourceLine line;
};

struct RowRule {
  std::string name;
  std::string expression;
  SourceLine line;
};

struct Schema {
  std::string name;  // the file name without ".schema"
  std::string table;
  std::vector<std::string> variants;  // further tables of the same kind ("variant NAME")
  int rows = -1;
  std::vector<ColumnSpec> columns;
  std::vector<RowRule> rules;

  int columnIndex(const std::string& column) const;
};

bool parseSchema(const std::string& name, const std::string& file, const std::string& text,
                 Schema* schema, std::string* error);
// content/schema/NAME.schema.
bool loadSchema(const std::string& contentDir, const std::string& name, Schema* schema,
                std::string* error);

}  // namespace content
