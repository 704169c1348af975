/*
 * Checks how Localize turns a language code into an index by searching the first language's texts,
 * how getString falls back when a text is empty or out of range, and that the code also reaches
 * the file system it owns.
 */
#include "engine/files/Localize.h"
#include "engine/String.h"
#include "engine/files/ResourceFileSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(Localize, OwnsAFileSystemAndHandsItTheLanguageCode) {
  Localize localize;
  ASSERT_NE(localize.getFileSystem(), nullptr);
  EXPECT_EQ(localize.getFileSystem(), static_cast<IFileSystem*>(localize.getResourceFileSystem()));
  EXPECT_TRUE(localize.getResourceFileSystem()->getLocalizeCode() == "");
  localize.setLanguage("FR");
  EXPECT_TRUE(localize.getLanguageCode() == "FR");
  EXPECT_TRUE(localize.getResourceFileSystem()->getLocalizeCode() == "FR");
  // Without a table there are no texts.
  EXPECT_EQ(localize.getString(0).length(), 0);
  EXPECT_EQ(localize.getLanguageIndex(), 0);
}

TEST(Localize, ATableSelectsTheLanguageByTheCodesInItsFirstLanguage) {
  // Entries 0 to 2 of the first language name the languages.
  String first[4] = {"JP", "EN", "SP", "hello"};
  // The other languages leave the code entries empty, since codes are looked up in the first
  // language alone.
  String second[4] = {"", "", "", ""};
  String third[4] = {"", "", "", "hola"};
  String* table[3] = {first, second, third};
  Localize localize;
  // The table is indexed by language, then by text, and the counts come in the same order: 3
  // languages of 4 texts.
  localize.setTextTable(table, 3, 4);
  localize.setLanguage("SP");
  EXPECT_EQ(localize.getLanguageIndex(), 2);
  EXPECT_TRUE(localize.getString(3) == "hola");
  localize.setLanguage("EN");
  EXPECT_EQ(localize.getLanguageIndex(), 1);
  // An empty entry falls back to the first language.
  EXPECT_TRUE(localize.getString(3) == "hello");
  // A code that is not in the table selects the first language, even though EN was selected
  // before.
  localize.setLanguage("KN");
  EXPECT_EQ(localize.getLanguageIndex(), 0);
  // Index 4 is one past the last text; like -1, it gives an empty string.
  EXPECT_EQ(localize.getString(4).length(), 0);
  EXPECT_EQ(localize.getString(-1).length(), 0);
}

TEST(Localize, TheLastLanguageWithTheCodeWins) {
  String first[2] = {"EN", "EN"};
  String second[2] = {"x", "y"};
  String* table[2] = {first, second};
  Localize localize;
  // The code is set before the table here, so the index has to be worked out again when the table
  // arrives. Both entries match EN, and the search goes on past entry 0 to end at 1.
  localize.setLanguage("EN");
  localize.setTextTable(table, 2, 2);
  EXPECT_EQ(localize.getLanguageIndex(), 1);
  EXPECT_TRUE(localize.getString(0) == "x");
}

}  // namespace
