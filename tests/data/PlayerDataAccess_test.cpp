// The operations on the progress: bounded accessors, caps, equipping,
// replay stamps, version characters and the developer-flag pass-throughs.
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "tests/data/DataTestEnvironment.h"
#include "tests/support/PinnedClock.h"
#include "tools/fixtures/DatTableFixture.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

using PDM = PlayerDataManager;

// The progress lives in static members of PlayerDataManager, so most tests call the accessors
// without creating an object and rely on the environment to reset the statics between tests.
// Accessors with the same shape are checked from tables of function pointers, at the last valid
// index and just outside the range. Writes outside are ignored, and reads there give 0, false or
// an empty string. PlayerDataEquip adds a weapon table on disk, because equipping looks up the
// weapon's class there; the last test equips without that table.
class PlayerDataAccess : public DataTestEnvironment {};

// Every capped setter, at a value inside, above and below its cap, and at
// indexes just inside and outside its range (negative ones included).
TEST_F(PlayerDataAccess, CappedCountsAndTheirRanges) {
  // The accessors are static, so plain function pointers can hold them. The size is the number of
  // valid indexes, which makes it also the first invalid one, and the cap is the highest value
  // that is kept.
  struct Case {
    const char* name;
    void (*set)(int, int);
    int (*get)(int);
    int size;
    int cap;
  };
  const Case cases[] = {
      {"weapon", PDM::setHaveWeapon, PDM::getHaveWeapon, 163, 4},
      {"armor", PDM::setHaveArmor, PDM::getHaveArmor, 27, 4},
      {"material", PDM::setHaveMaterial, PDM::getHaveMaterial, 81, 99},
      {"item", PDM::setHaveItem, PDM::getHaveItem, 12, 99},
      {"drink", PDM::setHaveDrink, PDM::getHaveDrink, 6, 99},
      {"stage clears", PDM::setStageClearNum, PDM::getStageClearNum, 26, 9999},
      {"weapon use", PDM::setUseWeaponNum, PDM::getUseWeaponNum, 8, 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int last = c.size - 1;
    // One above the cap is pulled down to it: weapon 162 set to 5 reads back as 4. INT_MAX gives
    // the same result, so the limit is not worked out with a sum that could overflow into a wrong
    // value.
    c.set(last, c.cap + 1);
    EXPECT_EQ(c.get(last), c.cap);
    c.set(last, INT_MAX);
    EXPECT_EQ(c.get(last), c.cap);
    // A value below the cap has to come back unchanged.
    c.set(0, c.cap - 1);
    EXPECT_EQ(c.get(0), c.cap - 1);
    c.set(0, -3);  // no lower bound
    EXPECT_EQ(c.get(0), -3);
    // The first index past the end, -1 and INT_MIN are dropped without an effect that a caller
    // could see, and reading them gives 0 rather than the 1 that was passed.
    c.set(c.size, 1);
    c.set(-1, 1);
    c.set(INT_MIN, 1);
    EXPECT_EQ(c.get(c.size), 0);
    EXPECT_EQ(c.get(-1), 0);
    EXPECT_EQ(c.get(INT_MIN), 0);
  }
}

TEST_F(PlayerDataAccess, TheQuotedCapCases) {
  PDM::setHaveMaterial(80, 150);
  EXPECT_EQ(PDM::getHaveMaterial(80), 99);
  PDM::setHaveMaterial(81, 5);
  EXPECT_EQ(PDM::getHaveMaterial(81), 0);
  PDM::setHaveWeapon(162, 7);
  EXPECT_EQ(PDM::getHaveWeapon(162), 4);
  // Reads the array directly, because the getter answers 0 for -1 whatever happened. Element 0 is
  // the nearest valid neighbour of the rejected index.
  const int before = PDM::m_iHaveWeapon[0];
  PDM::setHaveWeapon(-1, 1);
  EXPECT_EQ(PDM::m_iHaveWeapon[0], before);
  PDM::setStageClearNum(3, 10000);
  EXPECT_EQ(PDM::getStageClearNum(3), 9999);
  PDM::setUseWeaponNum(7, 100000);
  EXPECT_EQ(PDM::getUseWeaponNum(7), 99999);
  PDM::setUseWeaponNum(8, 1);
  EXPECT_EQ(PDM::getUseWeaponNum(8), 0);
  PDM::setHaveDrink(0, -3);
  EXPECT_EQ(PDM::getHaveDrink(0), -3);
  // The check limits the upper side only: 120 becomes 99, while 5 and -7 pass through.
  EXPECT_EQ(PDM::remitCheck(5, 99), 5);
  EXPECT_EQ(PDM::remitCheck(120, 99), 99);
  EXPECT_EQ(PDM::remitCheck(-7, 99), -7);
}

// The caps the callers apply when they add to a counter. They are taken by
// reference here (as EXPECT_EQ and std::min take them), which needs no
// out-of-line definition of the constants.
TEST_F(PlayerDataAccess, CountersCappedByTheirCallers) {
  EXPECT_EQ(PDM::kMoneyCap, 99999999);
  EXPECT_EQ(PDM::kMultiPlayCap, 99999999);
  EXPECT_EQ(PDM::kGuildPointCap, 9999);
  EXPECT_EQ(PDM::kPlayTimeCap, 35999999);  // 9,999 hours 59 minutes 59 seconds
  // Worked out, 35,996,400 + 3,540 + 59 = 35,999,999 seconds.
  EXPECT_EQ(PDM::kPlayTimeCap, 9999 * 3600 + 59 * 60 + 59);
  PDM::m_iHaveMoney = 99999000;
  // The addition comes first and the cap second: 99,999,000 + 5,000 = 100,004,000, which still
  // fits an int and is then cut to 99,999,999. A caller has to apply the cap itself, since the
  // money is a plain static without a setter here.
  PDM::m_iHaveMoney = PDM::remitCheck(PDM::m_iHaveMoney + 5000, PDM::kMoneyCap);
  EXPECT_EQ(PDM::m_iHaveMoney, 99999999);
  EXPECT_EQ(std::min(PDM::m_iHaveMoney + 1, PDM::kMoneyCap), 99999999);
  EXPECT_EQ(std::min(10000, PDM::kGuildPointCap), 9999);
  // Binding a reference needs the constant to have an address, which simply using its value would
  // not.
  const int& slots = PDM::kReplaySlotCount;
  EXPECT_EQ(slots, 30);
}

TEST_F(PlayerDataAccess, FlagsAndTheirRanges) {
  struct Case {
    const char* name;
    void (*set)(int, bool);
    bool (*get)(int);
    int size;
  };
  const Case cases[] = {
      {"equip skill", PDM::setEquipSkill, PDM::getEquipSkill, 24},
      {"equip drink", PDM::setEquipDrink, PDM::getEquipDrink, 6},
      {"have skill", PDM::setHaveSkill, PDM::getHaveSkill, 24},
      {"have order", PDM::setHaveOrder, PDM::getHaveOrder, 50},
      {"make weapon", PDM::setMakeEnableWeapon, PDM::getMakeEnableWeapon, 163},
      {"make armor", PDM::setMakeEnableArmor, PDM::getMakeEnableArmor, 27},
      {"level", PDM::setTryEnableLevel, PDM::getTryEnableLevel, 6},
      {"replay", PDM::setReplaySave, PDM::getReplaySave, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last valid index is switched on and off again, so a setter that can only turn a flag on
    // would fail.
    c.set(c.size - 1, true);
    EXPECT_TRUE(c.get(c.size - 1));
    c.set(c.size - 1, false);
    EXPECT_FALSE(c.get(c.size - 1));
    // Setting a flag outside the range has to be ignored, and reading it gives false.
    c.set(c.size, true);
    c.set(-1, true);
    EXPECT_FALSE(c.get(c.size));
    EXPECT_FALSE(c.get(-1));
  }
}

TEST_F(PlayerDataAccess, PlainValuesAndTheirRanges) {
  struct Case {
    const char* name;
    void (*set)(int, int);
    int (*get)(int);
    int size;
  };
  // The sizes differ by what is indexed: 26 stages, 6 levels, 4 battle players, 8 parts and 30
  // replay slots. A changed array size has to be changed here as well.
  const Case cases[] = {
      {"stage best score", PDM::setStageBestScore, PDM::getStageBestScore, 26},
      {"stage best grade", PDM::setStageBestGrade, PDM::getStageBestGrade, 26},
      {"level best score", PDM::setLevelBestScore, PDM::getLevelBestScore, 6},
      {"level best grade", PDM::setLevelBestGrade, PDM::getLevelBestGrade, 6},
      {"level clears", PDM::setLevelClearNum, PDM::getLevelClearNum, 6},
      {"extra clears", PDM::setLevelExtraClearNum, PDM::getLevelExtraClearNum, 26},
      {"battle grade", PDM::setBattleGrade, PDM::getBattleGrade, 4},
      {"broken parts", PDM::setBattleDestParts, PDM::getBattleDestParts, 8},
      {"player weapon", PDM::setBattlePlayerWeapon, PDM::getBattlePlayerWeapon, 4},
      {"player armor", PDM::setBattlePlayerArmor, PDM::getBattlePlayerArmor, 4},
      {"player rank", PDM::setBattlePlayerHR, PDM::getBattlePlayerHR, 4},
      {"player title", PDM::setBattlePlayerOrder, PDM::getBattlePlayerOrder, 4},
      {"player weapon power", PDM::setBattlePlayerWeaponPower, PDM::getBattlePlayerWeaponPower, 4},
      {"player armor power", PDM::setBattlePlayerArmorPower, PDM::getBattlePlayerArmorPower, 4},
      {"player play time", PDM::setBattlePlayerPlayTime, PDM::getBattlePlayerPlayTime, 4},
      {"player year", PDM::setBattlePlayerLastUpdataYear, PDM::getBattlePlayerLastUpdataYear, 4},
      {"player month", PDM::setBattlePlayerLastUpdataMonth, PDM::getBattlePlayerLastUpdataMonth, 4},
      {"player day", PDM::setBattlePlayerLastUpdataDay, PDM::getBattlePlayerLastUpdataDay, 4},
      {"player hour", PDM::setBattlePlayerLastUpdataHour, PDM::getBattlePlayerLastUpdataHour, 4},
      {"player minute", PDM::setBattlePlayerLastUpdataMin, PDM::getBattlePlayerLastUpdataMin, 4},
      {"replay quest", PDM::setReplayQuestNum, PDM::getReplayQuestNum, 30},
      {"replay score", PDM::setReplayQuestScore, PDM::getReplayQuestScore, 30},
      {"replay grade", PDM::setReplayQuestGread, PDM::getReplayQuestGread, 30},
      {"replay weapon", PDM::setReplayWepon, PDM::getReplayWepon, 30},
      {"replay armor", PDM::setReplayArmor, PDM::getReplayArmor, 30},
      {"replay weapon level", PDM::setReplayWeponLV, PDM::getReplayWeponLV, 30},
      {"replay armor level", PDM::setReplayArmorLV, PDM::getReplayArmorLV, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The value is far above the caps of the other group, so a cap added by mistake to one of
    // these setters would show.
    c.set(c.size - 1, 123456789);  // no cap
    EXPECT_EQ(c.get(c.size - 1), 123456789);
    c.set(0, -42);
    EXPECT_EQ(c.get(0), -42);
    c.set(c.size, 5);
    c.set(-1, 5);
    EXPECT_EQ(c.get(c.size), 0);
    EXPECT_EQ(c.get(-1), 0);
  }
}

TEST_F(PlayerDataAccess, BattlePlayerNames) {
  PDM::setBattlePlayerName(3, String("Aiko"));
  EXPECT_EQ(PDM::getBattlePlayerName(3), "Aiko");
  // Four names are held, at 0 to 3, so this one is dropped and reading it gives an empty string.
  PDM::setBattlePlayerName(4, String("nobody"));
  EXPECT_EQ(PDM::getBattlePlayerName(4), "");
  EXPECT_EQ(PDM::getBattlePlayerName(-1), "");
}

TEST_F(PlayerDataAccess, ReplayStampsTheLocalTime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The second argument picks the part of the time to stamp: 0 year, 1 month, 2 day, 3 hour, 4
  // minute. Each call stores just one part, so a complete stamp takes five calls.
  for (int kind = 0; kind < 5; ++kind) PDM::setReplayData(29, kind);
  // The C library counts tm_year from 1900, while the stored year is the full number.
  EXPECT_EQ(PDM::getReplayData(29, 0), local.tm_year + 1900);
  // Months are stored from 1 to 12, unlike tm_mon, which starts at 0. From here on only ranges are
  // checked, because the clock may move on between the reading above and the stamps.
  EXPECT_GE(PDM::getReplayData(29, 1), 1);
  EXPECT_LE(PDM::getReplayData(29, 1), 12);
  EXPECT_EQ(PDM::getReplayData(29, 1), PDM::m_bReplayMonth[29]);
  EXPECT_GE(PDM::getReplayData(29, 2), 1);
  EXPECT_LE(PDM::getReplayData(29, 3), 23);
  EXPECT_LE(PDM::getReplayData(29, 4), 59);
  // Out of range: nothing stored, 0 read.
  PDM::setReplayData(30, 1);
  PDM::setReplayData(-1, 1);
  // The slot is valid here but the part is not, since parts end at 4.
  PDM::setReplayData(0, 5);
  EXPECT_EQ(PDM::getReplayData(0, 5), 0);
  EXPECT_EQ(PDM::getReplayData(30, 1), 0);
  // Slot 0 has not been stamped, so a part other than 0 would mean that one of the rejected writes
  // had landed in it.
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(PDM::getReplayData(0, kind), 0) << kind;
}

TEST_F(PlayerDataAccess, ReplayDatesFollowTheWallClock) {
  // With a fixed clock each part can be compared exactly, which the previous test could not do.
  // The five values are all different except for none being 0, so a mix-up of two parts shows up.
  testsupport::PinnedClock pinned;  // 2000-01-02 03:04:05 UTC
  for (int kind = 0; kind < 5; ++kind) PDM::setReplayData(3, kind);
  EXPECT_EQ(PDM::getReplayData(3, 0), 2000);
  EXPECT_EQ(PDM::getReplayData(3, 1), 1);
  EXPECT_EQ(PDM::getReplayData(3, 2), 2);
  EXPECT_EQ(PDM::getReplayData(3, 3), 3);
  EXPECT_EQ(PDM::getReplayData(3, 4), 4);
}

TEST_F(PlayerDataAccess, VersionCharacters) {
  // Digits take 0 to 9, small letters 10 to 35 and capitals 36 to 61. The cases sit on both ends
  // of each group, and values outside give a space.
  const struct {
    int value;
    char character;
  } cases[] = {{0, '0'},  {9, '9'},  {10, 'a'}, {35, 'z'},  {36, 'A'},
               {61, 'Z'}, {62, ' '}, {-1, ' '}, {1000, ' '}};
  for (const auto& c : cases) EXPECT_EQ(PDM::getCharVer(c.value), c.character) << c.value;
  EXPECT_EQ(PDM::getIntVer('Z'), 61);
  EXPECT_EQ(PDM::getIntVer('a'), 10);
  EXPECT_EQ(PDM::getIntVer('7'), 7);
  // A character outside the three groups reads as 0, the same as '0', so the way back cannot tell
  // the two apart.
  EXPECT_EQ(PDM::getIntVer('-'), 0);
  EXPECT_EQ(PDM::getIntVer(' '), 0);
  // The cast matters where char is signed: the byte 0xE3 then becomes negative, and it must still
  // read as 0.
  EXPECT_EQ(PDM::getIntVer(static_cast<char>(0xE3)), 0);  // a byte of a UTF-8 character
  // Takes all 62 values there and back, which proves that the two functions agree between the
  // tested edges too.
  for (int v = 0; v < 62; ++v) EXPECT_EQ(PDM::getIntVer(static_cast<char>(PDM::getCharVer(v))), v);
}

TEST_F(PlayerDataAccess, MultiMode) {
  // Only 2 and 3 are multiplayer; 4 is included to show that the test is not simply "2 or more".
  const struct {
    int mode;
    bool multi;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {-1, false}};
  for (const auto& c : cases) {
    PDM::m_iBattleMode = c.mode;
    EXPECT_EQ(PDM::isMultiMode(), c.multi) << c.mode;
  }
}

TEST_F(PlayerDataAccess, DebugFlagsBeforeAndAfterTheManagerExists) {
  // The debug manager does not exist until the progress is created, so the calls below have to
  // cope with a null pointer.
  ASSERT_EQ(PDM::mDebugManager, nullptr);
  PDM::setDebugFlag(3, true);
  EXPECT_FALSE(PDM::isDebugFlag(3));
  EXPECT_EQ(PDM::getDebugFlagTitle(0), "");
  EXPECT_EQ(PDM::getDebugFlagInfo(0), "");
  startProgress();
  // The flag set before the manager existed was dropped, not kept for later.
  EXPECT_FALSE(PDM::isDebugFlag(3));
  PDM::setDebugFlag(DEBUG_FLAG_ENDING_TIME, true);
  EXPECT_TRUE(PDM::isDebugFlag(3));
  EXPECT_EQ(PDM::getDebugFlagTitle(DEBUG_FLAG_LOGO_SKIP), "起動時ロゴスキップ");
  EXPECT_EQ(PDM::getDebugFlagInfo(8), "禁止プレイヤー名の制限を解除する");
}

// Weapon classes come from the weapon database, built here as a table file.
class PlayerDataEquip : public DataTestEnvironment {
 protected:
  // The base set-up has to run first, because it creates the resource folder and the application
  // that the table file and the database depend on.
  void SetUp() override {
    DataTestEnvironment::SetUp();
    // Rows 0 to 6: one weapon of each class 1 to 7, row 7 of class 0, row 8 of class 9.
    std::string description = "columns s2 s2 s2 s1\n";
    // The index is the row number and so the weapon id used by the tests; the value is the class
    // written to the last column.
    const int classes[] = {1, 2, 3, 4, 5, 6, 7, 0, 9};
    for (int row = 0; row < 9; ++row) {
      description += std::to_string(row) + " 0 0 " + std::to_string(classes[row]) + "\n";
    }
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(buildDatFile(description, &file, &error)) << error;
    // The table must be in the resource folder before openDB looks for it.
    writeResource("skarnh/ItemDataBase/weapon_db.dat", file);
    m_database = new DataBaseManager();
    DataBaseManager::openDB(DataBaseManager::DB_WEAPON);
  }
  DataBaseManager* m_database = nullptr;
};

TEST_F(PlayerDataEquip, RemembersTheLastWeaponOfEachClass) {
  // Position i belongs to class i + 1. The lance's memory appears twice because classes 5 and 6
  // share it, so there are seven positions but six variables.
  int* const memories[] = {&PDM::m_iEquipLastWeaponGreatSword, &PDM::m_iEquipLastWeaponSingleSword,
                           &PDM::m_iEquipLastWeaponDualBlades, &PDM::m_iEquipLastWeaponHammer,
                           &PDM::m_iEquipLastWeaponLance,      &PDM::m_iEquipLastWeaponLance,
                           &PDM::m_iEquipLastWeaponBow};
  for (int row = 0; row < 7; ++row) {
    PDM::setEquipWeapon(row);
    EXPECT_EQ(PDM::m_iEquipWeapon, row);
    // Checked straight after each call, since row 5 overwrites what row 4 has just stored in the
    // shared memory.
    EXPECT_EQ(*memories[row], row) << "class " << row + 1;
  }
  // The gunlance (row 5) took the lance's memory after the lance (row 4).
  EXPECT_EQ(PDM::m_iEquipLastWeaponLance, 5);
  // Classes 0 and 9, and an id outside the table, change the equipped weapon only.
  int before[7];
  // Taken after the seven weapons were equipped, so the memories hold the row numbers rather than
  // their starting values.
  for (int i = 0; i < 7; ++i) before[i] = *memories[i];
  // Rows 7 and 8 exist but have classes without a memory; 500 and -1 have no row. The id is stored
  // as equipped in each case, without a range check.
  for (int weapon : {7, 8, 500, -1}) {
    PDM::setEquipWeapon(weapon);
    EXPECT_EQ(PDM::m_iEquipWeapon, weapon);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(*memories[i], before[i]) << weapon;
  }
}

TEST_F(PlayerDataAccess, EquippingWithoutTheDatabaseRemembersNothing) {
  // Puts the starting values back, so the 136 and 0 below are known to be the defaults and not the
  // result of equipping.
  PDM::initialize();
  // The weapon table is not open here, so no class can be found for 140 and only the equipped
  // weapon changes.
  PDM::setEquipWeapon(140);
  EXPECT_EQ(PDM::m_iEquipWeapon, 140);
  EXPECT_EQ(PDM::m_iEquipLastWeaponBow, 136);
  EXPECT_EQ(PDM::m_iEquipLastWeaponGreatSword, 0);
}

}  // namespace
