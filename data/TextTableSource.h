#pragma once

// The literal texts from which the text table is built when the library is
// loaded. They are generated at build time (tools/textgen) from the sources in
// data/text/: one UTF-8 file per language and the two banned-word lists, so
// the wording is edited there and never in C++.
namespace textsource {

constexpr int kLanguageCount = 6;
constexpr int kTextCount = 1710;
constexpr int kNameNGCount = 192;
constexpr int kTweetNGCount = 142;

// kTexts[language][id]: the UTF-8 text, or nullptr where the language has none.
extern const char* const kTexts[kLanguageCount][kTextCount];
extern const char* const kNameNGWords[kNameNGCount];
extern const char* const kTweetNGWords[kTweetNGCount];

}  // namespace textsource
