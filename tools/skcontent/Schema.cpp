/*
 * Turns the text of a schema into a Schema value. parseSchema splits the text into token lines,
 * picks a branch by the first token and the token count, and appends columns, variants and rules
 * in file order. The two column forms share parseColumnSpec, which reads type, allowed values and
 * default. Allowed values, defaults and rule expressions stay as text here; nothing checks a
 * default against the allowed values. The first bad line ends the parse with its file and number
 * in the error, and *schema may then be partly filled.
 */
#include "tools/skcontent/Schema.h"

namespace content {

namespace {

// Reads one letter and a width: "s2" gives type 0 and width 2, "t16" gives type 2 and width 16.
// *type may already be set when the width is refused, so use the outputs only after true.
bool parseColumnType(const std::string& token, int* type, int* width) {
  if (token.size() < 2) return false;
  switch (token[0]) {
    case 's':
      *type = 0;
      break;
    case 'u':
      *type = 1;
      break;
    case 't':
      *type = 2;
      break;
    default:
      return false;
  }
  long long w = 0;
  if (!parseWhole(token.substr(1), &w)) return false;
  // parseWhole takes a sign, so "s-1" gets as far as this range check and is refused here.
  if (*type == 2 ? (w < 1 || w > 255) : (w < 1 || w > 4)) return false;
  *width = static_cast<int>(w);
  return true;
}

// Cuts at each bar and keeps empty pieces: "-1|12..23" gives "-1" and "12..23", and an empty text
// gives one empty string. The result therefore has at least one entry.
std::vector<std::string> splitAlternatives(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// A column's type, allowed values and optional default from the tokens at
// `first` on (TYPE ALLOWED [=DEFAULT]).
bool parseColumnSpec(const SourceLine& line, std::size_t first, ColumnSpec* column,
                     std::string* error) {
  column->line = line;
  // The tokens at first and first + 1 are read without a length check. parseSchema ensures them by
  // its token counts: at least 4 with first 2, at least 5 with first 3.
  if (!parseColumnType(line.tokens[first].text, &column->type, &column->width)) {
    *error = line.where("bad column type " + line.tokens[first].text);
    return false;
  }
  column->allowed = splitAlternatives(line.tokens[first + 1].text);
  if (line.tokens.size() > first + 2) {
    const std::string& given = line.tokens[first + 2].text;
    if (given.empty() || given[0] != '=') {
      *error = line.where("a default is written =VALUE");
      return false;
    }
    // A bare "=" is a default of empty text, so hasDefault is what tells it from no default.
    column->hasDefault = true;
    column->defaultValue = given.substr(1);
  }
  return true;
}

}  // namespace

// Exact match by linear search, -1 when absent. parseSchema relies on the -1 to find names given
// twice.
int Schema::columnIndex(const std::string& column) const {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].name == column) return static_cast<int>(c);
  }
  return -1;
}

bool parseSchema(const std::string& name, const std::string& file, const std::string& text,
                 Schema* schema, std::string* error) {
  std::vector<SourceLine> lines;
  if (!splitSource(file, text, &lines, error)) return false;
  *schema = Schema();
  schema->name = name;
  for (const SourceLine& line : lines) {
    const std::string& key = line.tokens[0].text;
    const std::size_t n = line.tokens.size();
    // The token count is part of the match, so a known key with the wrong number of tokens ends in
    // the "unknown line" branch. A second table or rows line replaces the first.
    if (key == "table" && n == 2) {
      schema->table = line.tokens[1].text;
    } else if (key == "variant" && n == 2) {
      schema->variants.push_back(line.tokens[1].text);
    } else if (key == "rows" && n == 2) {
      long long rows = 0;
      if (!parseWhole(line.tokens[1].text, &rows) || rows < 0) {
        *error = line.where("rows needs a count");
        return false;
      }
      schema->rows = static_cast<int>(rows);
    } else if (key == "column" && (n == 4 || n == 5)) {
      ColumnSpec column;
      column.name = line.tokens[1].text;
      if (!parseColumnSpec(line, 2, &column, error)) return false;
      if (schema->columnIndex(column.name) >= 0) {
        *error = line.where("column " + column.name + " twice");
        return false;
      }
      schema->columns.push_back(column);
    } else if (key == "columns" && (n == 5 || n == 6)) {
      // columns PREFIX FIRST..LAST TYPE ALLOWED [=DEFAULT]: PREFIXFIRST to PREFIXLAST.
      const std::string& range = line.tokens[2].text;
      const std::size_t dots = range.find("..");
      long long first = 0, last = -1;
      // For "0..199" the dots are at 1, so first comes from "0" and last from "199". Equal ends
      // give one column; a reversed range is refused.
      if (dots == std::string::npos || !parseWhole(range.substr(0, dots), &first) ||
          !parseWhole(range.substr(dots + 2), &last) || first < 0 || last < first) {
        *error = line.where("columns PREFIX FIRST..LAST TYPE ALLOWED [=DEFAULT]");
        return false;
      }
      // The type, allowed values and default are parsed once and copied into each column of the
      // range; only the name changes. The number is written without leading zeros.
      ColumnSpec column;
      if (!parseColumnSpec(line, 3, &column, error)) return false;
      for (long long c = first; c <= last; ++c) {
        column.name = line.tokens[1].text + std::to_string(c);
        if (schema->columnIndex(column.name) >= 0) {
          *error = line.where("column " + column.name + " twice");
          return false;
        }
        schema->columns.push_back(column);
      }
    } else if (key == "rule" && n >= 3) {
      RowRule rule;
      rule.name = line.tokens[1].text;
      // The tokens are joined without the spaces between them, so "a >= 1" is stored as "a>=1".
      for (std::size_t t = 2; t < n; ++t) rule.expression += line.tokens[t].text;
      rule.line = line;
      schema->rules.push_back(rule);
    } else {
      *error = line.where("unknown line " + key);
      return false;
    }
  }
  // Checked after the last line, because the lines may come in any order.
  if (schema->table.empty() || schema->columns.empty() || schema->columns.size() > 255) {
    *error = file + ": a schema names its table and 1 to 255 columns";
    return false;
  }
  return true;
}

bool loadSchema(const std::string& contentDir, const std::string& name, Schema* schema,
                std::string* error) {
  const std::string file = contentDir + "/schema/" + name + ".schema";
  std::string text;
  if (!readSource(file, &text, error)) return false;
  return parseSchema(name, file, text, schema, error);
}

}  // namespace content
