// The banned-word filter as the name entry and the posts call it: one step
// (the first entry in list order that occurs, its first occurrence, one star
// a character, only a to z folded, the name's own bytes kept), the steps to
// a fixed point, on a fixture list and on the shipped lists; and the cut of
// a typed text to whole characters.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data/DataBaseManager.h"
#include "town/NGWordFilter.h"

namespace {

// An empty entry first (skipped), then "ab" before "cd" (list order, not
// position, decides), a three-character Japanese word of nine bytes, a word
// with a capital, and last a word of stars (its replacement is itself).
String fixtureEntry(int i) {
  static const char* const kEntries[] = {"", "ab", "cd", "日本語", "Zz", "**"};
  return i >= 0 && i < 6 ? String(kEntries[i]) : String();
}
const ngword::List kFixture = {&fixtureEntry, 6};

std::string step(const std::string& name, const ngword::List& list) {
  return ngword::checkStringNGWord(name.c_str(), list).toCharArray();
}
std::string clean(const std::string& name, const ngword::List& list) {
  return ngword::filter(name.c_str(), list).toCharArray();
}

// A name, what one step of the list makes of it and what the filter (the
// steps repeated until nothing changes) makes of it.
struct FilterCase {
  const char* name;
  const char* oneStep;
  const char* fixedPoint;
  const char* why;
};

template <size_t N>
void expectFiltered(const FilterCase (&cases)[N], const ngword::List& list) {
  for (const FilterCase& c : cases) {
    EXPECT_EQ(step(c.name, list), c.oneStep) << c.why;
    EXPECT_EQ(clean(c.name, list), c.fixedPoint) << c.why;
  }
}

TEST(NGWordFilterTest, OneStepReplacesOneOccurrenceOfTheFirstEntryInListOrder) {
  const FilterCase cases[] = {
      {"xxABxx", "xx**xx", "xx**xx", "upper case matches a lower-case entry"},
      {"xAbCdx", "x**Cdx", "x****x", "mixed case; the kept letters keep their case"},
      {"cdab", "cd**", "****", "list order, not position: ab is replaced first"},
      {"abab", "**ab", "****", "the first occurrence only, the next call takes the second"},
      {"X日本語Y", "X***Y", "X***Y", "one star a character: three for nine bytes"},
      {"ＡＢ", "ＡＢ", "ＡＢ", "full-width letters are not folded"},
      {"zZ zz", "** zz", "** **", "an entry with capitals matches as well"},
      {"**", "**", "**", "an entry of stars changes nothing: the fixed point"},
      {"hunter", "hunter", "hunter", "no entry occurs: unchanged after one step"},
      {"", "", "", "an empty name; the empty entry is skipped"},
  };
  expectFiltered(cases, kFixture);
}

TEST(NGWordFilterTest, TheShippedNameListHas192Entries) {
  for (int i = 0; i < 192; ++i) {
    EXPECT_GT(DataBaseManager::getNameNGStringData(i).length(), 0) << "entry " << i;
  }
  EXPECT_EQ(DataBaseManager::getNameNGStringData(192).length(), 0);
  EXPECT_EQ(ngword::nameList().count, 192);
  EXPECT_EQ(ngword::tweetList().count, 142);
}

TEST(NGWordFilterTest, TheShippedListCleansNamesEntryByEntry) {
  const FilterCase cases[] = {
      {"AnalystFuk", "Analyst***", "****yst***", "\"fuk\" stands before \"anal\" in the list"},
      {"ぶっ殺す", "ぶっ**", "ぶっ**", "\"殺す\" comes first and \"ぶっ殺す\" no longer occurs"},
      {"FuKfuk", "***fuk", "******", "a repeated word takes two steps"},
      {"ＦＵＫ", "ＦＵＫ", "ＦＵＫ", "full-width Latin passes"},
      {"Aki", "Aki", "Aki", "a clean name"},
  };
  expectFiltered(cases, ngword::nameList());
}

TEST(NGWordFilterTest, TheCutKeepsWholeCharacters) {
  struct Case {
    const char* text;
    int limit;
    const char* kept;
  };
  const Case cases[] = {
      {"ABCDEFGHIJ", 8, "ABCDEFGH"},
      {"ABCDEFGH", 8, "ABCDEFGH"},
      {"ハンターのなまえです", 8, "ハンターのなまえ"},
      {"aあbい", 3, "aあb"},
      {"", 8, ""},
      {"\xE3\x81", 8, "\xE3\x81"},  // a character cut short by the end stays as it is
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(ngword::cutToCharacters(c.text, c.limit).toCharArray()), c.kept)
        << c.text;
  }
}

}  // namespace
