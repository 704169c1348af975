// "playerData.bbf": the record's bytes, what a load takes from it, and the
// manager's life (first start, edition, password, damaged files).
#include "data/DebugFlagManager.h"
#include "data/PlayerDataManager.h"
#include "engine/files/Bundle.h"
#include "tests/data/DataTestEnvironment.h"
#include "tests/support/PinnedClock.h"

#include <algorithm>
#include <ctime>

namespace {

using PDM = PlayerDataManager;

const int kStartWeapons[] = {0, 27, 54, 81, 108, 122, 136};

struct Stamp {
  int year, month, day, hour, minute, second;
};

// The moment a stamp of local time names.
std::time_t timeOf(const Stamp& stamp) {
  std::tm local{};
  local.tm_year = stamp.year - 1900;
  local.tm_mon = stamp.month - 1;
  local.tm_mday = stamp.day;
  local.tm_hour = stamp.hour;
  local.tm_min = stamp.minute;
  local.tm_sec = stamp.second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

Stamp stampedFields() {
  return {PDM::m_iLastUpdataYear, PDM::m_iLastUpdataMonth, PDM::m_iLastUpdataDay,
          PDM::m_iLastUpdataHour, PDM::m_iLastUpdataMin,   PDM::m_iLastUpdataSec};
}

// What a save made at `stamp` holds for the values of a new game as a first
// start leaves them: arrays at their new-game values, numbers at their load
// defaults (automatic posting off), the given edition.
Bytes firstStartFile(int edition, const Stamp& stamp) {
  std::initializer_list<int> startWeapons = {0, 27, 54, 81, 108, 122, 136};
  BbfBytes file(69);
  file.number("PDM_VERSION", edition)
      .number("PDM_EQ_WEAPON", 27)
      .number("PDM_EQ_ARMOR", 0)
      .number("PDM_EQ_LASTWEAPON_GS", 0)
      .number("PDM_EQ_LASTWEAPON_SS", 27)
      .number("PDM_EQ_LASTWEAPON_DB", 54)
      .number("PDM_EQ_LASTWEAPON_HA", 81)
      .number("PDM_EQ_LASTWEAPON_LA", 108)
      .number("PDM_EQ_LASTWEAPON_BW", 136)
      .block("PDM_EQ_SKILL", flagBlock(24))
      .block("PDM_EQ_DRINK", flagBlock(6))
      .number("PDM_EQ_ORDER", 0)
      .number("PDM_HAVE_MONEY", 0)
      .block("PDM_HAVE_WEAPON", intBlock(valuesAt(163, startWeapons)))
      .block("PDM_HAVE_ARMOR", intBlock(valuesAt(27, {0})))
      .block("PDM_HAVE_MATERIAL", intBlock(valuesAt(81, {})))
      .block("PDM_HAVE_ITEM", intBlock(valuesAt(12, {})))
      .block("PDM_HAVE_SKILL", flagBlock(24))
      .block("PDM_HAVE_DRINK", intBlock(valuesAt(6, {0})))
      .block("PDM_HAVE_ORDER", flagBlock(50))
      .block("PDM_ENABLE_WEAPON", flagBlock(163, startWeapons))
      .block("PDM_ENABLE_ARMOR", flagBlock(27, {0}))
      .block("PDM_ENABLE_LEVEL", flagBlock(6))
      .number("PDM_XFINISH_COUNT", 0)
      .number("PDM_FFINISH_COUNT", 0)
      .text("PDM_MYNAME", "")
      .number("PDM_GP", 0)
      .number("PDM_PLAYTIME", 0)
      .block("PDM_STAGE_BESTSCORE", intBlock(valuesAt(26, {})))
      .block("PDM_STAGE_BESTGRADE", intBlock(valuesAt(26, {})))
      .block("PDM_STAGE_CLEARNUM", intBlock(valuesAt(26, {})))
      .block("PDM_LEVEL_BESTSCORE", intBlock(valuesAt(6, {})))
      .block("PDM_LEVEL_BESTGRADE", intBlock(valuesAt(6, {})))
      .block("PDM_LEVEL_CLEARNUM", intBlock(valuesAt(6, {})))
      .block("PDM_LEVEL_EXTRA_CLEARNUM", intBlock(valuesAt(26, {})))
      .block("PDM_USEWEAPON_NUM", intBlock(valuesAt(8, {})))
      .number("PDM_MULTIPLAY_NUM", 0)
      .number("PDM_LASTUPDATA_YEAR", stamp.year)
      .number("PDM_LASTUPDATA_MONTH", stamp.month)
      .number("PDM_LASTUPDATA_DAY", stamp.day)
      .number("PDM_LASTUPDATA_HOUR", stamp.hour)
      .number("PDM_LASTUPDATA_MIN", stamp.minute)
      .number("PDM_LASTUPDATA_SEC", stamp.second)
      .number("PDM_FIRST_TUTORIAL", 0)
      .number("PDM_EXTRA_FLAG_NUM", 0)
      .number("PDM_EXTRA_FLAG_BOOL", 0)
      .number("PDM_DEBUG_MODE", 0)
      .text("PDM_TWITTER_NAME", "")
      .text("PDM_TWITTER_PASS", "")
      .number("PDM_TWITTER_AUTO", 0)
      .number("PDM_TWITTER_RAND", 0)
      .number("PDM_TWITTER_FOLLOW", 0)
      .block("PDM_SAVE_REPLAY_FLAGS", flagBlock(30));
  for (const char* key :
       {"PDM_SAVE_REPLAY_YEAR", "PDM_SAVE_REPLAY_MONTH", "PDM_SAVE_REPLAY_DAY",
        "PDM_SAVE_REPLAY_TIME", "PDM_SAVE_REPLAY_MINT", "PDM_SAVE_REPLAY_QNUM",
        "PDM_SAVE_REPLAY_QSCORE", "PDM_SAVE_REPLAY_QGREAD", "PDM_SAVE_REPLAY_WEPON",
        "PDM_SAVE_REPLAY_ARMOR", "PDM_SAVE_REPLAY_WEPONLV", "PDM_SAVE_REPLAY_ARMORLV"}) {
    file.block(key, intBlock(valuesAt(30, {})));
  }
  file.number("PDM_SAVE_APP_DRINK", 0)
      .number("PDM_SAVE_APP_VIEW", 0)
      .number("PDM_SAVE_APP_EDRINK", 0)
      .number("PDM_SAVE_APP_EVIEW", 0);
  return file.bytes();
}

class PlayerDataFile : public DataTestEnvironment {};

TEST_F(PlayerDataFile, FirstStartWritesTheNewGameRecordStampedNow) {
  setVersionName("1.02.05");
  const std::time_t before = std::time(nullptr);
  startProgress();
  const std::time_t after = std::time(nullptr);

  // The edition changed from 0 to 2, so the constructor saved, before the
  // developer flags existed.
  EXPECT_EQ(PDM::m_iVersion, 2);
  ASSERT_TRUE(saveExists("playerData.bbf"));
  EXPECT_FALSE(saveExists("DebugFlagData.bbf"));
  const Stamp stamp = stampedFields();
  EXPECT_GE(timeOf(stamp), before);
  EXPECT_LE(timeOf(stamp), after);
  EXPECT_GE(stamp.month, 1);
  EXPECT_LE(stamp.month, 12);
  EXPECT_TRUE(sameBytes(readSave("playerData.bbf"), firstStartFile(2, stamp)));

  // The first bytes as they stand: 69 entries, then "PDM_VERSION" as number 2.
  const Bytes file = readSave("playerData.bbf");
  const Bytes head = {0x00, 0x45, 0x00, 0x0B, 'P',  'D',  'M',  '_',  'V',  'E',  'R', 'S',
                      'I',  'O',  'N',  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02};
  ASSERT_GE(file.size(), head.size());
  EXPECT_TRUE(sameBytes(Bytes(file.begin(), file.begin() + head.size()), head));
}

TEST_F(PlayerDataFile, FirstStartState) {
  startProgress();
  for (int weapon = 0; weapon < PDM::kWeaponCount; ++weapon) {
    const bool start = std::find(std::begin(kStartWeapons), std::end(kStartWeapons), weapon) !=
                       std::end(kStartWeapons);
    EXPECT_EQ(PDM::getHaveWeapon(weapon), start ? 1 : 0) << weapon;
    EXPECT_EQ(PDM::getMakeEnableWeapon(weapon), start) << weapon;
  }
  EXPECT_EQ(PDM::getHaveArmor(0), 1);
  EXPECT_TRUE(PDM::getMakeEnableArmor(0));
  EXPECT_EQ(PDM::getHaveDrink(0), 1);
  EXPECT_EQ(PDM::m_iEquipWeapon, 27);
  EXPECT_FALSE(PDM::m_TwitterAutoTwitt);  // the load default, not the new-game value
  EXPECT_EQ(PDM::m_iPlayingSound, -1);
  // No version name from the host: the stored edition 0 becomes 1.
  EXPECT_EQ(PDM::m_iVersion, 1);
  ASSERT_NE(PDM::mDebugManager, nullptr);
}

TEST_F(PlayerDataFile, StopWritesTheProgressAndThenTheFlags) {
  startProgress();
  removeSave("playerData.bbf");
  PDM::m_iHaveMoney = 1234;
  stopProgress();
  ASSERT_TRUE(saveExists("playerData.bbf"));
  ASSERT_TRUE(saveExists("DebugFlagData.bbf"));
  restart();
  startProgress();
  EXPECT_EQ(PDM::m_iHaveMoney, 1234);
}

TEST_F(PlayerDataFile, TheStampFollowsTheWallClock) {
  startProgress();
  testsupport::PinnedClock pinned;  // 2000-01-02 03:04:05 UTC
  PDM::save();
  const Stamp stamp = stampedFields();
  EXPECT_EQ(stamp.year, 2000);
  EXPECT_EQ(stamp.month, 1);
  EXPECT_EQ(stamp.day, 2);
  EXPECT_EQ(stamp.hour, 3);
  EXPECT_EQ(stamp.minute, 4);
  EXPECT_EQ(stamp.second, 5);
  // The file holds what the fields say: a reload reads the same moment.
  restart();
  startProgress();
  EXPECT_EQ(PDM::m_iLastUpdataYear, 2000);
  EXPECT_EQ(PDM::m_iLastUpdataSec, 5);
}

TEST_F(PlayerDataFile, NewGameSetsAutomaticPostingAndTheOldStamp) {
  PDM::initialize();
  EXPECT_TRUE(PDM::m_TwitterAutoTwitt);
  EXPECT_EQ(PDM::m_iLastUpdataYear, 1999);
  EXPECT_EQ(PDM::m_iLastUpdataMonth, 12);
  EXPECT_EQ(PDM::m_iLastUpdataDay, 31);
  EXPECT_EQ(PDM::m_iLastUpdataHour, 23);
  EXPECT_EQ(PDM::m_iLastUpdataMin, 59);
  EXPECT_EQ(PDM::m_iLastUpdataSec, 59);
}

TEST_F(PlayerDataFile, InitializeKeepsWhatItDoesNotReset) {
  PDM::m_iExtraEndingFlag = 3;
  PDM::m_bExtraModeOnFlag = 1;
  PDM::m_bReplay = true;
  PDM::m_iReplayDataIndex = 12;
  PDM::m_bReplaySaveCondition = true;
  PDM::m_bReadSE = true;
  PDM::m_iMasterVersion = 1;
  PDM::m_iMajorVersion = 3;
  PDM::m_iMinorVersion = 7;
  PDM::m_iHaveMoney = 500;
  PDM::m_iTrainingCategory = 9;
  PDM::initialize();
  EXPECT_EQ(PDM::m_iExtraEndingFlag, 3);
  EXPECT_EQ(PDM::m_bExtraModeOnFlag, 1);
  EXPECT_TRUE(PDM::m_bReplay);
  EXPECT_EQ(PDM::m_iReplayDataIndex, 12);
  EXPECT_TRUE(PDM::m_bReplaySaveCondition);
  EXPECT_TRUE(PDM::m_bReadSE);
  EXPECT_EQ(PDM::m_iMasterVersion, 1);
  EXPECT_EQ(PDM::m_iMajorVersion, 3);
  EXPECT_EQ(PDM::m_iMinorVersion, 7);
  EXPECT_EQ(PDM::m_iHaveMoney, 0);
  EXPECT_EQ(PDM::m_iTrainingCategory, 0);
}

// A file holding only a few keys: numbers and texts missing take their load
// defaults, arrays missing keep the new-game values, foreign keys survive.
TEST_F(PlayerDataFile, MissingKeysAndForeignEntries) {
  const Bytes original =
      BbfBytes(4)
          .number("PDM_VERSION", 3)
          .number("PDM_HAVE_MONEY", 777)
          .text("SOMETHING_ELSE", "kept")
          .block("PDM_HAVE_ITEM", intBlock({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}))
          .bytes();
  writeSave("playerData.bbf", original);
  setVersionName("1.03.00");
  startProgress();
  EXPECT_EQ(PDM::m_iVersion, 3);
  EXPECT_EQ(PDM::m_iHaveMoney, 777);
  EXPECT_EQ(PDM::getHaveItem(11), 16);
  EXPECT_EQ(PDM::getHaveWeapon(122), 1);  // array missing: new game
  EXPECT_FALSE(PDM::m_TwitterAutoTwitt);  // number missing: load default
  EXPECT_EQ(PDM::m_iEquipLastWeaponBow, 136);
  EXPECT_EQ(PDM::m_iLastUpdataYear, 0);
  // The edition was already 3: nothing was written at construction.
  EXPECT_EQ(readSave("playerData.bbf"), original);

  stopProgress();
  // The file's own keys keep their places; the record's other keys follow
  // in record order.
  const Bytes written = readSave("playerData.bbf");
  ASSERT_GT(written.size(), 2u);
  EXPECT_EQ((written[0] << 8) | written[1], 70);
  restart();
  startProgress();
  ASSERT_NE(PDM::mPlayerDataBundle, nullptr);
  const Bundle& record = *PDM::mPlayerDataBundle;
  ASSERT_GE(record.getEntryCount(), 70);
  EXPECT_EQ(record.getEntry(0)->key, "PDM_VERSION");
  EXPECT_EQ(record.getEntry(1)->key, "PDM_HAVE_MONEY");
  EXPECT_EQ(record.getEntry(2)->key, "SOMETHING_ELSE");
  EXPECT_EQ(record.getEntry(2)->stringValue, "kept");
  EXPECT_EQ(record.getEntry(3)->key, "PDM_HAVE_ITEM");
  EXPECT_EQ(record.getEntry(4)->key, "PDM_EQ_WEAPON");
  EXPECT_EQ(record.getEntry(69)->key, "PDM_SAVE_APP_EVIEW");
}

TEST_F(PlayerDataFile, LegacyPasswordIsReadOnceAndNeverWrittenBack) {
  writeSave("playerData.bbf", BbfBytes(3)
                                  .number("PDM_VERSION", 1)
                                  .text("PDM_TWITTER_NAME", "hunter")
                                  .text("PDM_TWITTER_PASS", "s3cret!")
                                  .bytes());
  setVersionName("1.01.00");
  startProgress();
  EXPECT_EQ(PDM::m_TwitterName, "hunter");
  EXPECT_EQ(PDM::m_TwitterPass, "s3cret!");  // in memory, for the sign-in
  PDM::save();
  const Bytes file = readSave("playerData.bbf");
  const std::string text(file.begin(), file.end());
  EXPECT_EQ(text.find("s3cret!"), std::string::npos);
  EXPECT_NE(text.find("PDM_TWITTER_PASS"), std::string::npos);
  EXPECT_EQ((file[0] << 8) | file[1], 69);  // still 69 keys

  // A password typed in this run is not written either, and the next run
  // starts without it.
  PDM::m_TwitterPass = "typed-now";
  stopProgress();
  const Bytes stopped = readSave("playerData.bbf");
  EXPECT_EQ(std::string(stopped.begin(), stopped.end()).find("typed-now"), std::string::npos);
  restart();
  startProgress();
  EXPECT_EQ(PDM::m_TwitterPass, "");
  EXPECT_EQ(PDM::m_TwitterName, "hunter");
}

// Arrays from a damaged or foreign file copy no more than was stored and
// zero the rest; flag bytes other than 0 and 1 count as set.
TEST_F(PlayerDataFile, ShortLongAndOddBlocks) {
  Bytes oddFlags = {0, 1, 2, 0xFF, 0x80};                 // five of the 24 skill flags
  Bytes longDrinks = intBlock({9, 8, 7, 6, 5, 4, 3, 2});  // 8 drinks for 6 places
  writeSave("playerData.bbf",
            BbfBytes(5)
                .number("PDM_VERSION", 1)
                .block("PDM_HAVE_SKILL", oddFlags)
                .block("PDM_HAVE_WEAPON", Bytes{4, 0, 0, 0, 3, 0})  // one and a half weapons
                .block("PDM_HAVE_DRINK", longDrinks)
                .block("PDM_HAVE_ORDER", Bytes{})
                .bytes());
  setVersionName("1.01.00");
  startProgress();
  const bool expectedSkills[5] = {false, true, true, true, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PDM::getHaveSkill(i), expectedSkills[i]) << i;
  for (int i = 5; i < PDM::kSkillCount; ++i) EXPECT_FALSE(PDM::getHaveSkill(i)) << i;
  EXPECT_EQ(PDM::getHaveWeapon(0), 4);
  EXPECT_EQ(PDM::getHaveWeapon(1), 3);  // the two bytes there, the rest zero
  for (int i = 2; i < PDM::kWeaponCount; ++i) EXPECT_EQ(PDM::getHaveWeapon(i), 0) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PDM::getHaveDrink(i), 9 - i) << i;
  for (int i = 0; i < PDM::kOrderCount; ++i) EXPECT_FALSE(PDM::getHaveOrder(i)) << i;

  // Saved again, every block has its full size and clean values.
  PDM::save();
  ASSERT_NE(PDM::mPlayerDataBundle, nullptr);
  int size = 0;
  const unsigned char* skills = PDM::mPlayerDataBundle->getArray(String("PDM_HAVE_SKILL"), &size);
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(size, 24);
  EXPECT_EQ(skills[2], 1);
  EXPECT_EQ(skills[3], 1);
  const unsigned char* weapons = PDM::mPlayerDataBundle->getArray(String("PDM_HAVE_WEAPON"), &size);
  ASSERT_NE(weapons, nullptr);
  EXPECT_EQ(size, 652);
}

// Byte order inside the file: entry framing and numbers are big-endian, the
// 32-bit elements of a block least significant byte first (high bits and
// signs included), both when read and when written back.
TEST_F(PlayerDataFile, NumbersBigEndianBlockElementsLittleEndian) {
  const auto bytesOf = [](std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
  };
  const auto append = [](Bytes* to, const Bytes& more) {
    to->insert(to->end(), more.begin(), more.end());
  };
  const auto keyBytes = [](const std::string& key) {
    Bytes out = {0x00, static_cast<uint8_t>(key.size())};
    out.insert(out.end(), key.begin(), key.end());
    return out;
  };
  Bytes file = bytesOf({0x00, 0x03});
  append(&file, keyBytes("PDM_VERSION"));
  append(&file, bytesOf({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x01}));
  append(&file, keyBytes("PDM_HAVE_MONEY"));
  append(&file, bytesOf({0, 0, 0, 0, 0x05, 0xF5, 0xE0, 0xFF}));  // 99,999,999
  append(&file, keyBytes("PDM_HAVE_MATERIAL"));
  append(
      &file,
      bytesOf({0,    0,    0,    1,    0x00, 0x00, 0x00, 0x0C,  // a block of 12 bytes: 3 materials
               0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x80}));
  writeSave("playerData.bbf", file);
  setVersionName("1.01.00");
  startProgress();
  EXPECT_EQ(PDM::m_iHaveMoney, 99999999);
  EXPECT_EQ(PDM::getHaveMaterial(0), 0x01020304);
  EXPECT_EQ(PDM::getHaveMaterial(1), -2);
  EXPECT_EQ(PDM::getHaveMaterial(2), static_cast<int>(0x80000080u));
  for (int i = 3; i < PDM::kMaterialCount; ++i) EXPECT_EQ(PDM::getHaveMaterial(i), 0) << i;

  PDM::m_iHaveMaterial[80] = 0x7F000001;
  PDM::m_iHaveMoney = -2;
  PDM::save();
  const Bytes written = readSave("playerData.bbf");
  Bytes money = keyBytes("PDM_HAVE_MONEY");
  append(&money, bytesOf({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_NE(std::search(written.begin(), written.end(), money.begin(), money.end()), written.end());
  Bytes materials = keyBytes("PDM_HAVE_MATERIAL");
  append(&materials,
         bytesOf({0,    0,    0,    1,    0x00, 0x00, 0x01, 0x44,  // 324 bytes: 81 materials
                  0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x80}));
  materials.resize(materials.size() + 77 * 4, 0);
  append(&materials, bytesOf({0x01, 0x00, 0x00, 0x7F}));
  EXPECT_NE(std::search(written.begin(), written.end(), materials.begin(), materials.end()),
            written.end());
}

TEST_F(PlayerDataFile, ABlockOfAnotherTypeLeavesTheField) {
  writeSave("playerData.bbf", BbfBytes(2)
                                  .number("PDM_VERSION", 1)
                                  .number("PDM_HAVE_WEAPON", 99)  // a number where a block belongs
                                  .bytes());
  setVersionName("1.01.00");
  startProgress();
  EXPECT_EQ(PDM::getHaveWeapon(27), 1);
  EXPECT_EQ(PDM::getHaveWeapon(1), 0);
}

struct VersionCase {
  const char* name;
  int storedEdition;         // in the file; -1: no file
  int master, major, minor;  // -1: left as they were (0)
  int edition;
  bool saved;  // a save at construction
};

class PlayerDataVersion : public DataTestEnvironment,
                          public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PlayerDataVersion, EditionFromTheHostsVersionName) {
  const VersionCase& c = GetParam();
  if (c.storedEdition >= 0)
    writeSave("playerData.bbf", BbfBytes(1).number("PDM_VERSION", c.storedEdition).bytes());
  const Bytes before = c.storedEdition >= 0 ? readSave("playerData.bbf") : Bytes();
  setVersionName(c.name);
  startProgress();
  EXPECT_EQ(PDM::m_iVersion, c.edition);
  EXPECT_EQ(PDM::m_iMasterVersion, c.master < 0 ? 0 : c.master);
  EXPECT_EQ(PDM::m_iMajorVersion, c.major < 0 ? 0 : c.major);
  EXPECT_EQ(PDM::m_iMinorVersion, c.minor < 0 ? 0 : c.minor);
  if (c.storedEdition >= 0) {
    const bool rewritten = readSave("playerData.bbf") != before;
    EXPECT_EQ(rewritten, c.saved);
  } else {
    EXPECT_EQ(saveExists("playerData.bbf"), c.saved);
  }
  EXPECT_FALSE(saveExists("DebugFlagData.bbf"));  // a save at construction writes the progress only
}

const VersionCase kVersionCases[] = {
    {"1.03.07", 1, 1, 3, 7, 3, true},
    {"1.03.07", 3, 1, 3, 7, 3, false},  // the same edition: no save
    {"1.00.05", 2, 1, 0, 5, 1, true},   // major 0: edition 1
    {"2.04.99", 1, 2, 4, 99, 4, true},
    {"1.07.00", 2, 1, 7, 0, 2, false},  // major 7: the stored edition stays
    {"1.07.00", 0, 1, 7, 0, 1, true},   // ... and a stored 0 becomes 1
    {"1.07.00", -1, 1, 7, 0, 1, true},  // (no file: the load default 0)
    {"", 3, -1, -1, -1, 3, false},      // no version name: the stored edition
    {"", -1, -1, -1, -1, 1, true},
    {"1.3", 4, -1, -1, -1, 4, false},     // too short: nothing read past its end
    {"1.0x.05", 0, -1, -1, -1, 1, true},  // not digits
    {"a.03.07", 2, -1, -1, -1, 2, false},
    {"1.03.0", 2, -1, -1, -1, 2, false},  // six characters
};

INSTANTIATE_TEST_SUITE_P(Names, PlayerDataVersion, ::testing::ValuesIn(kVersionCases));

TEST_F(PlayerDataFile, SaveWithoutTheApplicationKeepsTheStampAndWritesNothing) {
  startProgress();
  PDM::m_iLastUpdataYear = 2001;
  PDM::m_iLastUpdataSec = 7;
  const Bytes before = readSave("playerData.bbf");
  {
    GameStateManager orphan(nullptr, nullptr, nullptr);  // a state manager without an application
    PDM::save();
  }
  GameStateManager::instance = m_states;
  EXPECT_EQ(PDM::m_iLastUpdataYear, 2001);
  EXPECT_EQ(PDM::m_iLastUpdataSec, 7);
  EXPECT_EQ(readSave("playerData.bbf"), before);  // no file system to write through
}

TEST_F(PlayerDataFile, AnUnwritableFileStillSavesTheFlags) {
  startProgress();
  removeSave("playerData.bbf");
  // A folder in the file's place: the progress cannot be written.
  datatest::makeFolders(savePath("playerData.bbf"));
  PDM::setDebugFlag(DEBUG_FLAG_ENDING_TIME, true);
  EXPECT_FALSE(PDM::save());  // the flags alone do not make a saved progress
  ASSERT_TRUE(saveExists("DebugFlagData.bbf"));
  EXPECT_TRUE(sameBytes(readSave("DebugFlagData.bbf"),
                        BbfBytes(1).block("DEBUG_FLAG_MANAGE", flagBlock(50, {3})).bytes()));
  datatest::removeTree(savePath("playerData.bbf"));
}

}  // namespace
