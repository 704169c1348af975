#pragma once

#include <string>
#include <vector>

// The line syntax of the content sources (schemas, tables, texture recipes,
// screens, presets, the manifest): whitespace separates tokens; "#" followed
// by a space (or ending the line) at the start of a token begins a comment,
// while "#" followed by anything else is part of a token (the colour
// #c9a24e); double quotes anywhere in a token keep spaces inside it
// (name="Main Menu" is one token). The quotes themselves are dropped; \"
// and \\ stand for themselves inside quotes.
namespace content {

struct SourceToken {
  std::string text;     // quotes removed
  bool quoted = false;  // some part of the token was quoted
};

struct SourceLine {
  std::string file;
  int number = 0;  // from 1
  std::vector<SourceToken> tokens;

  // "FILE:LINE: message", the form every problem of a source takes.
  std::string where(const std::string& message) const;
};

// Splits a source into its non-empty lines. False, with a message naming the
// line, on an unterminated quote.
bool splitSource(const std::string& file, const std::string& text, std::vector<SourceLine>* lines,
                 std::string* error);

// Reads a whole file; false with a message when it cannot be read.
bool readSource(const std::string& path, std::string* text, std::string* error);

// "name=value" split at the first "=" outside quotes; false when there is none.
bool splitAssignment(const SourceToken& token, std::string* name, std::string* value);

// A decimal integer (optionally signed); false for anything else.
bool parseWhole(const std::string& text, long long* value);
// A decimal number with an optional fraction ("12", "-0.5"); false otherwise.
bool parseDecimal(const std::string& text, double* value);

}  // namespace content
