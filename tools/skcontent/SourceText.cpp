/*
 * Reads source files, splits them into lines of tokens, and parses assignments and numbers. A
 * reader calls readSource, then splitSource, and then takes the tokens apart with the small
 * parsers. Those return false without a message, so the caller words the error and uses
 * SourceLine::where to add the place, which is why the lines carry their file and number.
 */
#include "tools/skcontent/SourceText.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content {

std::string SourceLine::where(const std::string& message) const {
  return file + ":" + std::to_string(number) + ": " + message;
}

bool splitSource(const std::string& file, const std::string& text, std::vector<SourceLine>* lines,
                 std::string* error) {
  lines->clear();
  int number = 0;
  std::size_t start = 0;
  // With <= a text that ends in a newline gives one more, empty row. It has no tokens and is
  // dropped, and start then passes the size and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string row = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines are counted too, so the numbers match those in an editor.
    ++number;
    SourceLine line;
    line.file = file;
    line.number = number;
    std::size_t i = 0;
    while (i < row.size()) {
      const char c = row[i];
      // A carriage return counts as space, so CRLF files split the same way. The cast is needed
      // because isspace is undefined for negative char values.
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
        continue;
      }
      // A comment is "#" followed by a space or the end of the line; "#"
      // followed by anything else starts a token (a colour, #c9a24e).
      if (c == '#' &&
          (i + 1 == row.size() || std::isspace(static_cast<unsigned char>(row[i + 1])))) {
        break;
      }
      SourceToken token;
      // Quotes may open in the middle of a token: name="two words" is one token with the text
      // name=two words and quoted set.
      bool inQuotes = false;
      for (; i < row.size(); ++i) {
        const char d = row[i];
        if (inQuotes) {
          // Only an escaped quote or backslash loses its backslash; before other characters the
          // backslash is kept.
          if (d == '\\' && i + 1 < row.size() && (row[i + 1] == '"' || row[i + 1] == '\\')) {
            token.text.push_back(row[++i]);
          } else if (d == '"') {
            inQuotes = false;
          } else {
            token.text.push_back(d);
          }
          continue;
        }
        if (std::isspace(static_cast<unsigned char>(d))) break;
        if (d == '"') {
          inQuotes = true;
          token.quoted = true;
          continue;
        }
        token.text.push_back(d);
      }
      if (inQuotes) {
        *error = line.where("unterminated quote");
        return false;
      }
      // A pair of quotes with nothing between them still gives a token, empty but marked quoted.
      line.tokens.push_back(token);
    }
    // Lines without tokens are left out, which lets the readers use tokens[0] without a check.
    if (!line.tokens.empty()) lines->push_back(line);
  }
  return true;
}

bool readSource(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

bool splitAssignment(const SourceToken& token, std::string* name, std::string* value) {
  // The first "=" splits, so "a=b=c" gives "a" and "b=c". The value may be empty, the name may
  // not.
  const std::size_t at = token.text.find('=');
  if (at == std::string::npos || at == 0) return false;
  *name = token.text.substr(0, at);
  *value = token.text.substr(at + 1);
  return true;
}

bool parseWhole(const std::string& text, long long* value) {
  if (text.empty()) return false;
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return false;
  }
  // Any 18 digits fit a long long, so strtoll cannot overflow. Leading zeros count towards the
  // limit, the sign does not.
  if (text.size() - i > 18) return false;
  *value = std::strtoll(text.c_str(), nullptr, 10);
  return true;
}

// Checks the form before strtod sees it, which keeps out exponents, hex and "inf". "5." and ".5"
// pass; "." alone has no digit and fails.
bool parseDecimal(const std::string& text, double* value) {
  if (text.empty()) return false;
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (std::isdigit(static_cast<unsigned char>(text[j]))) {
      digits = true;
    } else if (text[j] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  *value = std::strtod(text.c_str(), nullptr);
  return true;
}

}  // namespace content
