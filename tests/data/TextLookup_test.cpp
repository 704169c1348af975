// The text lookups of DataBaseManager: language from the options, bounds,
// and no copy of the text.
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/TextTable.h"
#include "tests/data/DataTestEnvironment.h"

#include <climits>

namespace {

using DB = DataBaseManager;

class TextLookup : public DataTestEnvironment {
 protected:
  // The language lives in the shared OptionData instance and outlasts this call, so the tests that
  // depend on it set their own before the first lookup.
  void useLanguage(int language) { OptionData::getInstance()->setLanguage(language); }
};

TEST_F(TextLookup, FollowsTheStoredLanguageAtEveryLookup) {
  useLanguage(LANGUAGE_EN);
  EXPECT_EQ(DB::getStringData(892), "OK");
  EXPECT_EQ(DB::getStringData(786), "English");
  useLanguage(LANGUAGE_JP);
  EXPECT_EQ(DB::getStringData(785), "日本語");
  EXPECT_EQ(DB::getStringData(892), DefStringData[0][892]);
  useLanguage(LANGUAGE_HN);
  EXPECT_EQ(DB::getStringData(790), "簡体中文");
}

// 1709 is the last id and 1710 the first outside, so the pair pins the upper bound; -1 and INT_MIN
// need a lower bound as well.
TEST_F(TextLookup, IdsOutsideTheTableGiveAnEmptyText) {
  useLanguage(LANGUAGE_EN);
  EXPECT_EQ(DB::getStringData(1709), "Write the review");
  for (int id : {1710, -1, INT_MIN, INT_MAX}) EXPECT_EQ(DB::getStringData(id), "") << id;
  EXPECT_EQ(DB::getStringData(static_cast<eDefString>(-1)), "");
}

// Valid languages run from 0 to 5. Both ids have text in each of those, so an empty result comes
// from the language alone.
TEST_F(TextLookup, ALanguageOutsideTheSixGivesEmptyTexts) {
  for (int language : {6, 7, -1, 1000}) {
    useLanguage(language);
    EXPECT_EQ(DB::getStringData(892), "") << language;
    EXPECT_EQ(DB::getStringData(785), "") << language;
  }
}

TEST_F(TextLookup, ColourTagsTravelWithTheText) {
  useLanguage(LANGUAGE_EN);
  EXPECT_EQ(DB::getStringData(952), "<#R>until you return from a hunt.");
}

TEST_F(TextLookup, ALookupSharesTheTablesBufferInsteadOfCopying) {
  useLanguage(LANGUAGE_EN);
  DB::getStringData(892);  // the options' first read of the language adds its entry
  const String& entry = DefStringData[1][892];
  // The checks below are relative to this count, so shares held elsewhere do not matter.
  const int holders = entry.referenceCount();
  {
    String text = DB::getStringData(892);
    // EXPECT_EQ on two char pointers compares addresses, not characters.
    EXPECT_EQ(text.toCharArray(), entry.toCharArray());  // the very same bytes
    EXPECT_EQ(entry.referenceCount(), holders + 1);
  }
  EXPECT_EQ(entry.referenceCount(), holders);
}

TEST_F(TextLookup, BannedWordLists) {
  EXPECT_EQ(DB::getNameNGStringData(0), NameNGStringData[0]);
  // The length is checked first because two empty strings would also pass the comparison on the
  // next line.
  EXPECT_GT(DB::getNameNGStringData(191).length(), 0);
  EXPECT_EQ(DB::getNameNGStringData(191), NameNGStringData[191]);
  EXPECT_GT(DB::getTweetNGStringData(141).length(), 0);
  EXPECT_EQ(DB::getTweetNGStringData(141), TweetNGStringData[141]);
  for (int index : {192, -1, INT_MIN}) EXPECT_EQ(DB::getNameNGStringData(index), "") << index;
  for (int index : {142, -1, INT_MAX}) EXPECT_EQ(DB::getTweetNGStringData(index), "") << index;
}

}  // namespace
