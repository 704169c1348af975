#pragma once

#include <map>
#include <string>
#include <vector>

// Whole-number expressions of the table sources: rows are written as
// formulas of their position (attack=480+12*i), so a table of 163 rows reads
// as a handful of lines.
namespace content {

// The names an expression may use: values (r, i and the source's own lets)
// and lists (list element 1 8 3 ... gives element[m]).
struct Scope {
  std::map<std::string, long long> values;
  std::map<std::string, std::vector<long long>> lists;
};

// Evaluates: decimal numbers, names, list[index], + - * / % with the usual
// precedence, unary minus, parentheses, the comparisons < <= > >= == !=
// (1 or 0), && and || (1 or 0), and min(a,b), max(a,b), if(c,a,b). Division truncates toward
// zero. False with a message on a syntax error, an unknown name, an index
// outside its list or a division by zero.
bool evaluate(const std::string& text, const Scope& scope, long long* value, std::string* error);

// A text with {expr} or {expr:0N} (zero-padded to N digits) pieces replaced
// by their values: "pl_t{i:02}" with i = 3 gives "pl_t03".
bool interpolate(const std::string& text, const Scope& scope, std::string* out, std::string* error);

}  // namespace content
