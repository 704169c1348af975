// The six text sets as the library carries them: a lookup in each language
// gives that language's own text, in its own script.
#include "data/DataBaseManager.h"
#include "data/LanguageCode.h"
#include "data/OptionData.h"
#include "data/TextTable.h"
#include "tests/data/DataTestEnvironment.h"

#include <string>
#include <vector>

namespace {

using DB = DataBaseManager;

// The code points of a UTF-8 text (the sets are valid UTF-8: the build checks them).
std::vector<char32_t> codePoints(const String& text) {
  std::vector<char32_t> points;
  const std::string bytes = text.toCharArray();
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < bytes.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += extra + 1;
  }
  return points;
}

bool isKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
bool isHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool isAsciiLetter(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

class TextSets : public DataTestEnvironment {
 protected:
  String textIn(int language, int id) {
    OptionData::getInstance()->setLanguage(language);
    return DB::getStringData(id);
  }
};

TEST_F(TextSets, EachLanguageGivesItsOwnText) {
  const struct {
    int id;
    const char* texts[LANGUAGE_COUNT];  // JP, EN, SP, FR, KN, HN
  } rows[] = {
      {786, {"English", "English", "English", "English", "English", "English"}},
      {891, {"キャンセル", "Cancel", "Cancelar", "Annuler", "取消", "取消"}},
      {892, {"OK", "OK", "Aceptar", "OK", "確定", "确定"}},
      {0,
       {"トサカバシ", "Quillbeak", "Picopluma", "Plumebec", "羽喙龍",
        "羽喙龙"}},  // the tutorial monster
      {580, {"癒し薬", "Healing Tonic", "Tónico curativo", "Tonique de soin", "療傷藥", "疗伤药"}},
      {795, {"ランス", "Lance", "Lanza", "Lance", "長槍", "长枪"}},
      {1709,
       {"レビューを書く", "Write the review", "Escribir reseña", "Écrire un avis", "撰寫評論",
        "撰写评论"}},
  };
  for (const auto& row : rows) {
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
      EXPECT_EQ(textIn(language, row.id), row.texts[language])
          << "id " << row.id << ", language " << language;
    }
  }
}

TEST_F(TextSets, PiecesKeepTheBlanksThatJoinThem) {
  // The hashtag is appended to posts as it is; the French price ending and the
  // English grade word carry the blank the post does not add.
  for (int language = 0; language < LANGUAGE_COUNT; ++language)
    EXPECT_EQ(textIn(language, 1667), " #SKVT");
  EXPECT_EQ(textIn(LANGUAGE_EN, 1657), "Grade ");
  EXPECT_EQ(textIn(LANGUAGE_FR, 920), " z, miaou.");
  EXPECT_EQ(textIn(LANGUAGE_SP, 889), " (caza)");  // follows the monster's name on the replay panel
}

TEST_F(TextSets, MonsterNamesAreTranslatedAndInTheLanguagesScript) {
  for (int monster = 0; monster < 26; ++monster) {
    const String english = textIn(LANGUAGE_EN, monster);
    ASSERT_GT(english.length(), 0) << monster;
    for (int language : {LANGUAGE_JP, LANGUAGE_KN, LANGUAGE_HN}) {
      const String name = textIn(language, monster);
      ASSERT_GT(name.length(), 0) << monster;
      EXPECT_FALSE(name == english) << monster;
      bool han = false;
      for (char32_t c : codePoints(name)) {
        EXPECT_FALSE(isAsciiLetter(c)) << "monster " << monster << ", language " << language;
        if (language != LANGUAGE_JP) {
          EXPECT_FALSE(isKana(c)) << "monster " << monster << ", language " << language;
        }
        han = han || isHan(c);
      }
      if (language != LANGUAGE_JP) {
        EXPECT_TRUE(han) << monster;
      }
    }
  }
  // The Spanish and French names of the base kinds are their own; a few coined
  // names (Sorvexa, Sorvexo) are kept as they are.
  for (int language : {LANGUAGE_SP, LANGUAGE_FR}) {
    for (int monster : {0, 1, 2, 3, 4, 6, 8, 22}) {
      EXPECT_FALSE(textIn(language, monster) == textIn(LANGUAGE_EN, monster)) << monster;
    }
  }
  // The two Chinese sets write the same name in their own characters.
  EXPECT_EQ(textIn(LANGUAGE_KN, 1), "鎧顎蟲");
  EXPECT_EQ(textIn(LANGUAGE_HN, 1), "铠颚虫");
}

TEST_F(TextSets, ColourTagsAreInTheFourSetsThatShowThemAndNotInChinese) {
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    int tagged = 0;
    for (int id = 0; id < textsource::kTextCount; ++id) {
      const std::string text = textIn(language, id).toCharArray();
      if (text.find("<#") != std::string::npos) ++tagged;
    }
    if (language == LANGUAGE_KN || language == LANGUAGE_HN) {
      EXPECT_EQ(tagged, 0) << language;
    } else {
      EXPECT_GE(tagged, 80) << language;  // about ninety a set
      EXPECT_LE(tagged, 100) << language;
    }
  }
  EXPECT_EQ(textIn(LANGUAGE_JP, 952), "<#R>戻るまで続きます。<#W>");
  EXPECT_EQ(textIn(LANGUAGE_KN, 952), "你狩獵歸來為止。");
}

TEST_F(TextSets, TheLastTextAndTheUnusedOnes) {
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    EXPECT_GT(textIn(language, 1709).length(), 0) << language;
    EXPECT_EQ(textIn(language, 1710), "") << language;
  }
  for (int language : {LANGUAGE_JP, LANGUAGE_EN}) {
    for (int id = 1586; id <= 1594; ++id)
      EXPECT_EQ(textIn(language, id), "") << language << " " << id;
  }
  // Ids that only the Japanese layout shows: empty in English, filled in Japanese.
  for (int id : {901, 910, 1661, 1664}) {
    EXPECT_EQ(textIn(LANGUAGE_EN, id), "") << id;
    EXPECT_GT(textIn(LANGUAGE_JP, id).length(), 0) << id;
  }
}

}  // namespace
