#include "data/TextTable.h"

String DefStringData[textsource::kLanguageCount][textsource::kTextCount];
String NameNGStringData[textsource::kNameNGCount];
String TweetNGStringData[textsource::kTweetNGCount];

namespace {

void fillLanguage(int language) {
  for (int id = 0; id < textsource::kTextCount; ++id) {
    const char* text = textsource::kTexts[language][id];
    if (text != nullptr) DefStringData[language][id] = text;
  }
}

// Runs during the library's static initialisation, after the arrays above
// (same translation unit, so in order of definition).
struct TextTableBuilder {
  TextTableBuilder() {
    static const int kBuildOrder[textsource::kLanguageCount] = {0, 1, 3, 2, 4, 5};
    for (int language : kBuildOrder) fillLanguage(language);
    for (int i = 0; i < textsource::kNameNGCount; ++i)
      NameNGStringData[i] = textsource::kNameNGWords[i];
    for (int i = 0; i < textsource::kTweetNGCount; ++i)
      TweetNGStringData[i] = textsource::kTweetNGWords[i];
  }
};

const TextTableBuilder g_textTableBuilder;

}  // namespace
