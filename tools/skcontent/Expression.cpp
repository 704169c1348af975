/*
 * Computes whole-number expressions straight from their text by recursive descent, without
 * building a tree. Each level of precedence is a method that calls the next tighter one, from
 * logicalOr down to primary, which calls logicalOr again for parentheses. They share one read
 * position and one error message, and a false return passes straight up to the caller. interpolate
 * uses the same evaluation for each braced piece of a text.
 */
#include "tools/skcontent/Expression.h"

#include <cctype>
#include <cstdio>

namespace content {

namespace {

// Made for one expression and used once: the position only moves forward. It keeps references, so
// the text and the scope must outlive it.
class Parser {
 public:
  Parser(const std::string& text, const Scope& scope) : m_text(text), m_scope(scope) {}

  bool parse(long long* value, std::string* error) {
    if (!logicalOr(value)) {
      *error = m_error;
      return false;
    }
    skipSpace();
    // Text left over is an error: "1 2" stops after the 1.
    if (m_at != m_text.size()) {
      *error = "unexpected \"" + m_text.substr(m_at) + "\" in " + m_text;
      return false;
    }
    return true;
  }

 private:
  void skipSpace() {
    while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
  }
  // Moves past the operator only when it is next; the spaces before it are skipped either way. It
  // matches characters, not whole tokens, so callers must try longer operators first.
  bool take(const char* op) {
    skipSpace();
    const std::string s(op);
    if (m_text.compare(m_at, s.size(), s) != 0) return false;
    m_at += s.size();
    return true;
  }
  bool fail(const std::string& message) {
    // Keeps the first message, the one closest to the cause. The false result lets callers return
    // fail(...) directly.
    if (m_error.empty()) m_error = message + " in " + m_text;
    return false;
  }

  // Both sides are always computed, so the left side cannot guard the right: "x == 0 || 10 / x >
  // 1" fails when x is 0.
  bool logicalOr(long long* value) {
    if (!logicalAnd(value)) return false;
    while (take("||")) {
      long long right = 0;
      if (!logicalAnd(&right)) return false;
      *value = *value != 0 || right != 0;
    }
    return true;
  }

  // Binds tighter than "||": "1 || 0 && 0" is 1. The right side is computed here too, whatever the
  // left gave.
  bool logicalAnd(long long* value) {
    if (!comparison(value)) return false;
    while (take("&&")) {
      long long right = 0;
      if (!comparison(&right)) return false;
      *value = *value != 0 && right != 0;
    }
    return true;
  }

  // All six comparisons share one level and run from left to right, each giving 1 or 0: "3 > 2 >
  // 1" becomes 1 > 1, which is 0.
  bool comparison(long long* value) {
    if (!sum(value)) return false;
    for (;;) {
      long long right = 0;
      // The two-character operators come before "<" and ">", which would otherwise take the first
      // character and leave "=" where a value is expected.
      if (take("<=")) {
        if (!sum(&right)) return false;
        *value = *value <= right;
      } else if (take(">=")) {
        if (!sum(&right)) return false;
        *value = *value >= right;
      } else if (take("==")) {
        if (!sum(&right)) return false;
        *value = *value == right;
      } else if (take("!=")) {
        if (!sum(&right)) return false;
        *value = *value != right;
      } else if (take("<")) {
        if (!sum(&right)) return false;
        *value = *value < right;
      } else if (take(">")) {
        if (!sum(&right)) return false;
        *value = *value > right;
      } else {
        return true;
      }
    }
  }

  // Looping instead of recursing groups from the left: "10 - 4 - 3" is 3, not 9.
  bool sum(long long* value) {
    if (!product(value)) return false;
    for (;;) {
      long long right = 0;
      if (take("+")) {
        if (!product(&right)) return false;
        *value += right;
      } else if (take("-")) {
        if (!product(&right)) return false;
        *value -= right;
      } else {
        return true;
      }
    }
  }

  bool product(long long* value) {
    if (!unary(value)) return false;
    for (;;) {
      long long right = 0;
      const bool times = take("*");
      // An operator is tried only while none has been taken, because a successful take has already
      // moved the position.
      const bool divide = !times && take("/");
      const bool modulo = !times && !divide && take("%");
      if (!times && !divide && !modulo) return true;
      if (!unary(&right)) return false;
      // Tested before computing, since dividing by zero is undefined. Division cuts toward zero:
      // -7 / 2 is -3 and -7 % 2 is -1.
      if ((divide || modulo) && right == 0) return fail("division by zero");
      *value = times ? *value * right : divide ? *value / right : *value % right;
    }
  }

  // Calls itself, so "--5" is 5, and binds tighter than "*".
  bool unary(long long* value) {
    if (take("-")) {
      if (!unary(value)) return false;
      *value = -*value;
      return true;
    }
    return primary(value);
  }

  // Reads exactly count values: "min(1)" fails for want of a comma, and "min(1, 2, 3)" for want of
  // a closing parenthesis.
  bool arguments(std::vector<long long>* values, std::size_t count) {
    if (!take("(")) return fail("expected (");
    for (std::size_t k = 0; k < count; ++k) {
      if (k > 0 && !take(",")) return fail("expected ,");
      long long v = 0;
      if (!logicalOr(&v)) return false;
      values->push_back(v);
    }
    if (!take(")")) return fail("expected )");
    return true;
  }

  bool primary(long long* value) {
    skipSpace();
    if (m_at >= m_text.size()) return fail("missing value");
    if (take("(")) {
      if (!logicalOr(value)) return false;
      if (!take(")")) return fail("expected )");
      return true;
    }
    const char c = m_text[m_at];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      long long v = 0;
      while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
        // Tested before each further digit, which keeps the value near 10 to the 15th at most,
        // well inside a long long.
        if (v > 100000000000000LL) return fail("number too large");
        v = v * 10 + (m_text[m_at++] - '0');
      }
      *value = v;
      return true;
    }
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') {
      return fail(std::string("unexpected \"") + c + "\"");
    }
    std::string name;
    while (m_at < m_text.size() &&
           (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_')) {
      name.push_back(m_text[m_at++]);
    }
    std::vector<long long> args;
    // min, max and if are taken as functions before the scope is asked, so a column with one of
    // these names cannot be read.
    if (name == "min" || name == "max") {
      if (!arguments(&args, 2)) return false;
      *value = name == "min" ? (args[0] < args[1] ? args[0] : args[1])
                             : (args[0] > args[1] ? args[0] : args[1]);
      return true;
    }
    if (name == "if") {
      // All three values are computed before one is chosen, so "if(x == 0, 0, 10 / x)" still fails
      // when x is 0.
      if (!arguments(&args, 3)) return false;
      *value = args[0] != 0 ? args[1] : args[2];
      return true;
    }
    if (take("[")) {
      long long index = 0;
      // The index is read at the comparison level, so "&&" or "||" inside the brackets needs
      // parentheses.
      if (!comparison(&index)) return false;
      if (!take("]")) return fail("expected ]");
      const auto list = m_scope.lists.find(name);
      if (list == m_scope.lists.end()) return fail("unknown list " + name);
      if (index < 0 || index >= static_cast<long long>(list->second.size())) {
        return fail("index " + std::to_string(index) + " outside list " + name);
      }
      *value = list->second[static_cast<std::size_t>(index)];
      return true;
    }
    const auto found = m_scope.values.find(name);
    if (found == m_scope.values.end()) return fail("unknown name " + name);
    *value = found->second;
    return true;
  }

  const std::string& m_text;
  const Scope& m_scope;
  // The next character to read; it stays at or below the text's size, which compare in take
  // requires.
  std::size_t m_at = 0;
  std::string m_error;
};

}  // namespace

// On failure *value may already hold part of a result, so callers must look at the return value
// first.
bool evaluate(const std::string& text, const Scope& scope, long long* value, std::string* error) {
  return Parser(text, scope).parse(value, error);
}

// Copies the text and replaces each {expression} by its value: with r at 7, "a{r:02}" gives "a07".
// After a failure out holds the part done so far.
bool interpolate(const std::string& text, const Scope& scope, std::string* out,
                 std::string* error) {
  out->clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') {
      out->push_back(text[i]);
      continue;
    }
    // The first "}" closes the piece, so braces do not nest; a "}" outside a piece is copied as it
    // is.
    const std::size_t close = text.find('}', i);
    if (close == std::string::npos) {
      *error = "unclosed { in " + text;
      return false;
    }
    std::string piece = text.substr(i + 1, close - i - 1);
    int digits = 0;
    const std::size_t colon = piece.find(':');
    if (colon != std::string::npos) {
      const std::string format = piece.substr(colon + 1);
      piece = piece.substr(0, colon);
      // A format is a 0 and then a width that starts with a digit: ":03" is accepted and ":3"
      // refused.
      if (format.size() < 2 || format[0] != '0' || format.size() > 3 ||
          !std::isdigit(static_cast<unsigned char>(format[1]))) {
        *error = "bad format :" + format + " in " + text;
        return false;
      }
      digits = std::atoi(format.c_str() + 1);
    }
    long long value = 0;
    if (!evaluate(piece, scope, &value, error)) return false;
    char number[32];
    // Without a format digits is 0 and nothing is padded. A minus sign counts toward the width, so
    // -5 with ":03" gives -05.
    std::snprintf(number, sizeof number, "%0*lld", digits, value);
    out->append(number);
    // The loop's own step then moves past the closing brace.
    i = close;
  }
  return true;
}

}  // namespace content
