#pragma once

#include <string>

// Table sources (content/tables/*.tbl): the first line names the schema (and
// which of its variant tables this is, if not its own table), then
// rows written as formulas of their number, so that the game's tables read as
// a handful of lines:
//
//   schema weapon_db
//   list   element_of 1 8 3 7 ...          # a list, read as element_of[m]
//   let    starter_price=300               # a constant
//   defaults element=1 element_value=0     # cells of every following row
//   row 0      name=35+r class=1 model="claymore01"
//   row 1..26  let m=i  element=element_of[m] texture="claymore01_{m%3}"
//   raw 00 ff                              # bytes after the rows (damaged tables)
//
// In a row line r is the row and i its place in the range from 0; "let"
// names a value for the cells after it. Number cells are expressions
// (Expression.h, without spaces), text cells texts with {expr} pieces. A cell
// not given takes the defaults, then the schema's default. The rows must run
// from 0 without a gap. The result is the description the fixture table
// writer builds the .dat from (tools/fixtures/DatTableFixture.h).
namespace content {

struct CompiledTable {
  std::string schema;
  std::string table;  // the resource name, "skarnh/..."
  std::string description;
};

bool compileTableSource(const std::string& contentDir, const std::string& file,
                        CompiledTable* compiled, std::string* error);

// Compiles the source and writes the plain table under plainDir. The name of
// the table is put in *name.
bool makeTable(const std::string& contentDir, const std::string& file, const std::string& plainDir,
               std::string* name, std::string* error);

}  // namespace content
