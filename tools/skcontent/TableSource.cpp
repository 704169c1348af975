/*
 * Turns a table source into a textual description of the table and, through makeTable, into the
 * plain file built from that description. The work runs in two passes: the first reads the lines
 * in order and collects constants, defaults, row lines and raw lines, the second evaluates the
 * collected rows cell by cell. Because rows wait for the second pass, they see the constants as
 * the whole source leaves them, while the defaults are copied into a row when its line is read.
 * The first problem found stops the work with a message in *error.
 */
#include "tools/skcontent/TableSource.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tools/fixtures/DatTableFixture.h"
#include "tools/skcontent/Expression.h"
#include "tools/skcontent/PlainFiles.h"
#include "tools/skcontent/Schema.h"
#include "tools/skcontent/SourceText.h"

namespace content {

namespace {

// Quotes and backslashes get a backslash in front, so a text cell cannot end its own quoting: a"b
// becomes "a\"b".
std::string quoteText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// One letter for the column type, then its width: type 1 with width 4 gives u4. Type 2, which the
// code below treats as text, falls to the t.
std::string columnToken(const ColumnSpec& column) {
  const char kind = column.type == 0 ? 's' : column.type == 1 ? 'u' : 't';
  return std::string(1, kind) + std::to_string(column.width);
}

// A row line held back until all lines are read. It keeps its own copy of the defaults in force at
// that point, and of the source line for later error messages.
struct RowLine {
  long long first = 0, last = 0;
  std::vector<SourceToken> items;  // lets and cells, in order
  std::map<std::string, std::string> defaults;
  SourceLine line;
};

}  // namespace

// *compiled is filled only at the very end, so a failure leaves it as it was.
bool compileTableSource(const std::string& contentDir, const std::string& file,
                        CompiledTable* compiled, std::string* error) {
  std::string text;
  if (!readSource(file, &text, error)) return false;
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  if (lines.empty() || lines[0].tokens[0].text != "schema" || lines[0].tokens.size() < 2 ||
      lines[0].tokens.size() > 3) {
    *error = file + ": the first line is schema NAME [VARIANT]";
    return false;
  }
  Schema schema;
  if (!loadSchema(contentDir, lines[0].tokens[1].text, &schema, error)) return false;
  if (lines[0].tokens.size() == 3) {
    const std::string& variant = lines[0].tokens[2].text;
    if (std::find(schema.variants.begin(), schema.variants.end(), variant) ==
        schema.variants.end()) {
      *error = lines[0].where(variant + " is no variant of " + schema.name);
      return false;
    }
    schema.table = variant;
  }

  Scope constants;
  std::map<std::string, std::string> defaults;
  std::vector<RowLine> rows;
  std::vector<std::string> raw;
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const SourceLine& line = lines[l];
    const std::string& key = line.tokens[0].text;
    if (key == "list" && line.tokens.size() >= 3) {
      std::vector<long long> values;
      for (std::size_t t = 2; t < line.tokens.size(); ++t) {
        long long v = 0;
        // Only constants from earlier lines are in scope here, so a list or let cannot use one
        // that is defined further down.
        if (!evaluate(line.tokens[t].text, constants, &v, error)) {
          *error = line.where(*error);
          return false;
        }
        values.push_back(v);
      }
      constants.lists[line.tokens[1].text] = values;
    } else if (key == "let" && line.tokens.size() == 2) {
      std::string name, value;
      long long v = 0;
      if (!splitAssignment(line.tokens[1], &name, &value) ||
          !evaluate(value, constants, &v, error)) {
        *error = line.where(error->empty() ? "let NAME=VALUE" : *error);
        return false;
      }
      constants.values[name] = v;
    } else if (key == "defaults") {
      for (std::size_t t = 1; t < line.tokens.size(); ++t) {
        std::string name, value;
        if (!splitAssignment(line.tokens[t], &name, &value) || schema.columnIndex(name) < 0) {
          *error = line.where("defaults take COLUMN=VALUE of " + schema.name);
          return false;
        }
        defaults[name] = value;
      }
    } else if (key == "row" && line.tokens.size() >= 2) {
      RowLine row;
      row.line = line;
      row.defaults = defaults;
      const std::string& range = line.tokens[1].text;
      const std::size_t dots = range.find("..");
      // Without dots the first substr takes the whole token, so "7" and the "3" of "3..5" go
      // through the same parse. The two dots are skipped for the second number.
      if (!parseWhole(range.substr(0, dots), &row.first) ||
          (dots != std::string::npos && !parseWhole(range.substr(dots + 2), &row.last))) {
        *error = line.where("row N or row A..B");
        return false;
      }
      if (dots == std::string::npos) row.last = row.first;
      if (row.last < row.first) {
        *error = line.where("an empty row range");
        return false;
      }
      for (std::size_t t = 2; t < line.tokens.size(); ++t) row.items.push_back(line.tokens[t]);
      rows.push_back(row);
    } else if (key == "raw") {
      // The bytes stay text and are not checked here. Wherever raw lines stand in the source, they
      // are written after the last row.
      std::string bytes = "raw";
      for (std::size_t t = 1; t < line.tokens.size(); ++t) bytes += " " + line.tokens[t].text;
      raw.push_back(bytes);
    } else {
      *error = line.where("unknown line " + key);
      return false;
    }
  }

  // Every row's cells, by row number.
  std::map<long long, std::vector<std::string>> cells;
  for (const RowLine& row : rows) {
    for (long long r = row.first; r <= row.last; ++r) {
      // This also catches overlapping ranges: 0..4 and 4..8 collide at row 4, where the later
      // cells would otherwise replace the earlier ones.
      if (cells.count(r) != 0) {
        *error = row.line.where("row " + std::to_string(r) + " given twice");
        return false;
      }
      // A fresh copy for each row keeps the lets and cells of one row out of the next. In row
      // 5..7, the row with r=6 has i=1.
      Scope scope = constants;
      scope.values["r"] = r;
      scope.values["i"] = r - row.first;
      std::map<std::string, std::string> given = row.defaults;
      for (std::size_t t = 0; t < row.items.size(); ++t) {
        const SourceToken& item = row.items[t];
        if (item.text == "let" && !item.quoted) {
          std::string name, value;
          long long v = 0;
          if (t + 1 >= row.items.size() || !splitAssignment(row.items[t + 1], &name, &value)) {
            *error = row.line.where("let NAME=VALUE");
            return false;
          }
          if (!evaluate(value, scope, &v, error)) {
            *error = row.line.where(*error);
            return false;
          }
          scope.values[name] = v;
          // Steps over the NAME=VALUE token that the let has used up.
          ++t;
          continue;
        }
        std::string name, value;
        if (!splitAssignment(item, &name, &value) || schema.columnIndex(name) < 0) {
          *error = row.line.where("\"" + item.text + "\" is no COLUMN=VALUE of " + schema.name);
          return false;
        }
        given[name] = value;
        // A let after a cell sees the cells before it.
        long long v = 0;
        // A failure here is not yet an error, since the cell may use a column whose value is not
        // known so far. The loop over the schema's columns evaluates it again and reports what
        // still fails.
        std::string ignored;
        if (schema.columns[schema.columnIndex(name)].type != 2 &&
            evaluate(value, scope, &v, &ignored)) {
          scope.values[name] = v;
        }
      }
      std::vector<std::string> out;
      // Cells come out in schema order, whatever order the line gave them in. Each number goes
      // back into the scope, so a column can use earlier columns even when their values came from
      // defaults.
      for (const ColumnSpec& column : schema.columns) {
        auto found = given.find(column.name);
        std::string value;
        if (found != given.end()) {
          value = found->second;
        } else if (column.hasDefault) {
          value = column.defaultValue;
        } else {
          *error = row.line.where("row " + std::to_string(r) + " gives no " + column.name);
          return false;
        }
        if (column.type == 2) {
          std::string textCell;
          if (!interpolate(value, scope, &textCell, error)) {
            *error = row.line.where(*error);
            return false;
          }
          out.push_back(quoteText(textCell));
        } else {
          long long v = 0;
          if (!evaluate(value, scope, &v, error)) {
            *error = row.line.where(column.name + ": " + *error);
            return false;
          }
          out.push_back(std::to_string(v));
          scope.values[column.name] = v;
        }
      }
      cells[r] = out;
    }
  }
  // The map is sorted by row number, so one counter finds the first gap: with rows 0, 1 and 3 it
  // stands at 2 when 3 turns up. A negative row fails at the first step, and a source without rows
  // passes.
  long long expected = 0;
  for (const auto& entry : cells) {
    if (entry.first != expected) {
      *error = file + ": row " + std::to_string(expected) + " is missing";
      return false;
    }
    ++expected;
  }

  std::string description = "columns";
  for (const ColumnSpec& column : schema.columns) description += " " + columnToken(column);
  description += "\n";
  for (const auto& entry : cells) {
    for (std::size_t c = 0; c < entry.second.size(); ++c) {
      description += (c == 0 ? "" : " ") + entry.second[c];
    }
    description += "\n";
  }
  for (const std::string& line : raw) description += line + "\n";
  compiled->schema = schema.name;
  compiled->table = schema.table;
  compiled->description = description;
  return true;
}

// Nothing is written unless both the source and its description are accepted. *name is set before
// the write, so it can be filled even when the result is false.
bool makeTable(const std::string& contentDir, const std::string& file, const std::string& plainDir,
               std::string* name, std::string* error) {
  CompiledTable compiled;
  if (!compileTableSource(contentDir, file, &compiled, error)) return false;
  std::vector<uint8_t> bytes;
  std::string problem;
  if (!buildDatTable(compiled.description, &bytes, &problem)) {
    *error = file + ": " + problem;
    return false;
  }
  *name = compiled.table;
  return writePlainFile(plainDir, compiled.table, bytes, error);
}

}  // namespace content
