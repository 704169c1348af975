// The text table as the library builds it from the text sources.
#include "data/TextTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(TextTable, LanguageNamesAreInEveryLanguage) {
  const char* const names[] = {"日本語", "English", "Español", "Français", "繁体中文", "簡体中文"};
  for (int language = 0; language < textsource::kLanguageCount; ++language) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(DefStringData[language][785 + i], names[i])
          << "language " << language << " id " << 785 + i;
    }
  }
}

TEST(TextTable, EnglishDialogLabels) {
  const struct {
    int id;
    const char* text;
  } rows[] = {
      {891, "Cancel"},
      {892, "OK"},
      {893, "YES"},
      {894, "NO"},
      {1680, "Play"},
      {836, "You have fainted. Please wait for the hunt to end."},
      {951, "<#R>The drink's effect will last"},  // the colour tag travels with the text
      {1667, " #SKVT"},
  };
  for (const auto& row : rows) EXPECT_EQ(DefStringData[1][row.id], row.text) << row.id;
}

TEST(TextTable, AMissingTextIsAnEmptyStringWithoutABuffer) {
  // Text 901 is empty in English; an empty entry must cost no buffer.
  EXPECT_EQ(DefStringData[1][901], "");
  EXPECT_EQ(DefStringData[1][901].capacity(), 0);
  EXPECT_EQ(DefStringData[0][1590].capacity(), 0);
}

TEST(TextTable, EveryTextHoldsItsOwnBuffer) {
  // A lookup hands out a sharing copy, so each filled entry has a buffer of
  // its own that nobody else holds.
  const String& ok = DefStringData[1][892];
  EXPECT_EQ(ok.referenceCount(), 1);
  EXPECT_GE(ok.capacity(), 301);
}

TEST(TextTable, BannedListsAreFullAndDistinct) {
  const struct {
    const String* words;
    int count;
  } lists[] = {{NameNGStringData, textsource::kNameNGCount},
               {TweetNGStringData, textsource::kTweetNGCount}};
  EXPECT_EQ(textsource::kNameNGCount, 192);
  EXPECT_EQ(textsource::kTweetNGCount, 142);
  for (const auto& list : lists) {
    std::set<std::string> seen;
    for (int i = 0; i < list.count; ++i) {
      const String& word = list.words[i];
      ASSERT_GT(word.length(), 0) << i;
      EXPECT_EQ(std::string(word.toCharArray()).find('*'), std::string::npos) << i;
      EXPECT_TRUE(seen.insert(word.toCharArray()).second) << "repeated: " << word.toCharArray();
    }
  }
}

TEST(TextTable, MostBannedNamesAreInJapaneseScript) {
  int japanese = 0;
  for (int i = 0; i < textsource::kNameNGCount; ++i) {
    if (static_cast<unsigned char>(NameNGStringData[i].toCharArray()[0]) >= 0xE3) ++japanese;
  }
  EXPECT_GT(japanese, textsource::kNameNGCount / 2);
}

}  // namespace
