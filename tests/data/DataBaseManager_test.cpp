// The databases and the monster status table, read from table files written
// into the resource folder with the fixture writer.
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "tests/data/DataTestEnvironment.h"
#include "tools/fixtures/DatTableFixture.h"

#include <climits>

namespace {

using DB = DataBaseManager;

// Two weapons. Row 0's name id 0x4142 reads as the text "AB" when taken as a
// text cell, which shows what follows the folder in a file name.
const char* const kWeaponTable =
    "columns s2 s2 s2 s1 s4 s1 s1 s2 s2 s1 s2 s1 s2 s1 u4 t12 t12\n"
    "0 0x4142 198 1 100 0 2 30 -1 0 -1 0 -1 0 1500 we001 tw001\n"
    "1 36 199 6 250 0 1 0 5 3 6 2 -1 0 2000 gl001 tgl001\n";

// Columns count from 0 and include the row number in front: the price 800 is column 19 and the
// four file names are 20 to 23. Columns 14, 16 and 18 hold the material counts 2, 4 and 0.
const char* const kArmorTable =
    "columns s2 s2 s2 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s2 s1 s2 s1 s2 s1 u4 t12 t12 t12 t12\n"
    "0 361 388 20 0 5 -5 0 10 -10 3 -1 -1 7 2 8 4 -1 0 800 ar000 tar000 ar000b tar000b\n";

// Items in rows 0 to 11, drinks in rows 12 to 17 (price in column 4).
std::string itemTable() {
  // Every price is the row times 100 and every name id 580 plus the row, so a value shows which
  // row was read: 1200 can come from row 12 alone.
  std::string table = "columns s2 s2 s1 s1 u4\n";
  for (int row = 0; row < 18; ++row) {
    table += std::to_string(row) + " " + std::to_string(580 + row) + " 0 0 " +
             std::to_string(row * 100) + "\n";
  }
  return table;
}

const char* const kSkillTable = "columns s2 s2\n0 598\n1 599\n";
// The second row starts with 80, yet the tests reach it as row 1: a row is found by its position
// and not by its first cell.
const char* const kMaterialTable = "columns s2 s2 s2 u1 u1\n0 416 498 1 3\n80 496 578 82 5\n";
// Columns 11 to 22 hold 1 to 12, so a read that is off by one column gives a wrong number.
const char* const kMonsterTable =
    "columns s2 s2 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 s1 t8\n"
    "0 0 0 0 0 3 0 0 0 0 0 1 2 3 4 5 6 7 8 9 10 11 12 em035\n";

// Writes small tables into the resource folder and opens them through the manager, whose tables
// and getters are static. A test therefore decides which files exist before it opens anything.
class DataBase : public DataTestEnvironment {
 protected:
  void writeTable(const std::string& name, const std::string& description) {
    std::vector<uint8_t> file;
    std::string error;
    // A failure here leaves just this helper; the calling test runs on without the file.
    ASSERT_TRUE(buildDatFile(description, &file, &error)) << error;
    writeResource(name, file);
  }

  void writeAllTables() {
    writeTable("skarnh/ItemDataBase/weapon_db.dat", kWeaponTable);
    writeTable("skarnh/ItemDataBase/armor_db.dat", kArmorTable);
    writeTable("skarnh/ItemDataBase/item_db.dat", itemTable());
    writeTable("skarnh/ItemDataBase/skill_db.dat", kSkillTable);
    writeTable("skarnh/ItemDataBase/material_db.dat", kMaterialTable);
    writeTable("skarnh/ItemDataBase/monster_db.dat", kMonsterTable);
  }

  // Opens categories 0 to 5. The monster status table is not one of them and has its own open and
  // close calls.
  void openAll() {
    m_database = new DB();
    for (int category = 0; category < 6; ++category) EXPECT_EQ(DB::openDB(category), 0);
  }

  // The value lands in cell (0, 0), so reading that cell tells which file was opened. The suffix c
  // gives the tutorial table, for example skarnh/script/em_035/db_em_035c.dat.
  void writeStatusTable(const std::string& number, int value, const std::string& suffix = "") {
    writeTable("skarnh/script/em_" + number + "/db_em_" + number + suffix + ".dat",
               "columns s4 s4\n" + std::to_string(value) + " 1\n");
  }

  DB* m_database = nullptr;  // deleted with the data statics
};

TEST_F(DataBase, BeforeOpeningEveryGetterAnswersNothing) {
  // The files are there, so the zeros and empty names below come from the tables not being open.
  writeAllTables();
  m_database = new DB();
  // Level 3 would add 3 * 25 = 75 to an attack of 0; without a table the bonus must be left out
  // too.
  EXPECT_EQ(DB::getWeaponData(1, DB::WEAPON_ATTACK, 3), 0);  // no level bonus either
  EXPECT_EQ(DB::getWeaponData(1, DB::WEAPON_PRICE, 3), 0);
  EXPECT_EQ(DB::getArmorData(0, 5, 0), 0);
  EXPECT_EQ(DB::getItemData(3, 4), 0);
  EXPECT_EQ(DB::getDrinkData(0, 4), 0);
  EXPECT_EQ(DB::getSkillData(0, 1), 0);
  EXPECT_EQ(DB::getMaterialData(0, 1), 0);
  EXPECT_EQ(DB::getMonsterData(0, 5), 0);
  EXPECT_EQ(DB::getMonsterSTData(0, 0), 0);
  EXPECT_EQ(DB::getWeaponFileName(0, 15), "");
  EXPECT_EQ(DB::getArmorFileName(0, 20), "");
  EXPECT_EQ(DB::getMonsterFileName(0, 23), "");
}

struct ScaledCell {
  int row, column, level, expected;
};

TEST_F(DataBase, WeaponCellsScaledByLevel) {
  writeAllTables();
  openAll();
  // Attack grows by 25 for each level, also downwards: 100 + 3 * 25 = 175, and 75 at level -1. The
  // price is multiplied by level + 1, held between 1 and 4: level 10 gives 1500 * 4 = 6000 and
  // level -1 gives 1500. A material count of 3 becomes 3 * 3 = 9 at level 2. Rows outside the
  // table give 0 whatever the level.
  const ScaledCell cases[] = {
      {0, 4, 0, 100},    {0, 4, 3, 175},    {0, 4, 10, 350},  {0, 4, -1, 75},  // attack: + 25 a
                                                                               // level
      {0, 14, 0, 1500},  {0, 14, 1, 3000},  {0, 14, 2, 4500}, {0, 14, 3, 6000}, {0, 14, 4, 6000},
      {0, 14, 10, 6000}, {0, 14, -1, 1500},                                  // price: x2, x3, x4
      {1, 9, 2, 9},      {1, 11, 1, 4},     {1, 13, 3, 0},                   // material counts
      {1, 3, 3, 6},      {0, 7, 3, 30},     {1, 8, 2, 5},     {0, 6, 1, 2},  // unscaled
      {2, 4, 0, 0},      {-1, 14, 2, 0},                                     // rows outside
  };
  for (const ScaledCell& c : cases) {
    EXPECT_EQ(DB::getWeaponData(c.row, c.column, c.level), c.expected)
        << "row " << c.row << " column " << c.column << " level " << c.level;
  }
  // A level from a damaged save saturates instead of wrapping.
  EXPECT_EQ(DB::getWeaponData(0, 4, INT_MAX), INT_MAX);
  // The bonus of 25 a level does not fit an int here, so the result stops at the limit on either
  // side.
  EXPECT_EQ(DB::getWeaponData(0, 4, INT_MIN), INT_MIN);
}

TEST_F(DataBase, ArmorCellsScaledByLevel) {
  writeAllTables();
  openAll();
  // Column 3 gains 25 a level (20 + 50 = 70), the price follows the weapons' factors (800 * 4 =
  // 3200 at level 3), and the counts in 14 and 16 grow with level + 1 (2 * 3 = 6). The other
  // columns ignore the level, negative values included.
  const ScaledCell cases[] = {
      {0, 3, 0, 20},  {0, 3, 2, 70}, {0, 19, 3, 3200}, {0, 19, 1, 1600}, {0, 19, 0, 800},
      {0, 14, 2, 6},  {0, 16, 1, 8}, {0, 18, 3, 0},    {0, 5, 3, 5},     {0, 6, 3, -5},
      {0, 9, 2, -10}, {0, 10, 1, 3}, {0, 11, 1, -1},   {0, 13, 4, 7},
  };
  for (const ScaledCell& c : cases) {
    EXPECT_EQ(DB::getArmorData(c.row, c.column, c.level), c.expected)
        << "column " << c.column << " level " << c.level;
  }
}

TEST_F(DataBase, ItemsDrinksSkillsMaterialsAndQuests) {
  writeAllTables();
  openAll();
  EXPECT_EQ(DB::getItemData(3, DB::ITEM_NAME), 583);
  EXPECT_EQ(DB::getItemData(3, 4), 300);
  EXPECT_EQ(DB::kDrinkFirstRow, 12);
  // Drinks share the item table and start at row 12, so drink n is row 12 + n.
  EXPECT_EQ(DB::getDrinkData(0, 4), 1200);  // row 12
  EXPECT_EQ(DB::getDrinkData(5, DB::ITEM_NAME), 597);
  EXPECT_EQ(DB::getDrinkData(6, 4), 0);  // row 18: beyond the table
  // Adding 12 to INT_MAX would overflow an int, so such an index must be refused before it is used
  // as a row.
  EXPECT_EQ(DB::getDrinkData(INT_MAX, 4), 0);
  // -12 + 12 is a valid row, which is why checking the final row alone would not be enough.
  EXPECT_EQ(DB::getDrinkData(-12, 4), 0);  // row 0 is an item, reached as drink -12
  EXPECT_EQ(DB::getSkillData(1, 1), 599);
  EXPECT_EQ(DB::getMaterialData(1, DB::MATERIAL_ICON), 82);
  EXPECT_EQ(DB::getMaterialData(1, 4), 5);
  EXPECT_EQ(DB::getMonsterData(0, DB::MONSTER_FIELD), 3);
  EXPECT_EQ(DB::getMonsterData(0, 11), 1);
  EXPECT_EQ(DB::getMonsterData(0, 22), 12);
  EXPECT_EQ(DB::getMonsterFileName(0, 23), "em035");  // no folder
}

TEST_F(DataBase, FileNames) {
  writeAllTables();
  openAll();
  // Weapon models and textures have their own subfolders, mcm for column 15 and mct for column 16.
  // Armour names follow skarnh/ar/ directly for all four columns.
  EXPECT_EQ(DB::getWeaponFileName(0, DB::WEAPON_MODEL), "skarnh/we/mcm/we001");
  EXPECT_EQ(DB::getWeaponFileName(0, 16), "skarnh/we/mct/tw001");
  EXPECT_EQ(DB::getWeaponFileName(1, 15), "skarnh/we/mcm/gl001");
  EXPECT_EQ(DB::getWeaponFileName(0, 1), "skarnh/we/AB");  // the cell follows the folder directly
  EXPECT_EQ(DB::getArmorFileName(0, 20), "skarnh/ar/ar000");
  EXPECT_EQ(DB::getArmorFileName(0, 21), "skarnh/ar/tar000");
  EXPECT_EQ(DB::getArmorFileName(0, 22), "skarnh/ar/ar000b");
  EXPECT_EQ(DB::getArmorFileName(0, 23), "skarnh/ar/tar000b");
}

// An id from a damaged save names no file, rather than a bare folder.
TEST_F(DataBase, FileNamesOfIdsOutsideTheTableAreEmpty) {
  writeAllTables();
  openAll();
  // 2 is the first row past the weapon table; the extremes make sure that no arithmetic on the id
  // brings it back into range.
  for (int id : {2, 163, -1, INT_MAX, INT_MIN}) {
    EXPECT_EQ(DB::getWeaponFileName(id, 15), "") << id;
    EXPECT_EQ(DB::getWeaponFileName(id, 16), "") << id;
    EXPECT_EQ(DB::getArmorFileName(id, 20), "") << id;
    EXPECT_EQ(DB::getMonsterFileName(id, 23), "") << id;
  }
  // Columns just outside the table, on a row that exists, must give an empty name as well.
  EXPECT_EQ(DB::getWeaponFileName(0, 17), "");
  EXPECT_EQ(DB::getWeaponFileName(0, -1), "");
  EXPECT_EQ(DB::getArmorFileName(0, 24), "");
}

TEST_F(DataBase, OpeningTwiceReadsTheFileOnce) {
  writeAllTables();
  m_database = new DB();
  EXPECT_EQ(DB::openDB(DB::DB_WEAPON), 0);
  // The file changes while the table is open. The next openDB must keep the loaded one, so the
  // attack stays 100 and not 999.
  writeTable("skarnh/ItemDataBase/weapon_db.dat", "columns s2 s2 s2 s1 s4\n0 0 0 1 999\n");
  EXPECT_EQ(DB::openDB(0), 0);
  EXPECT_EQ(DB::getWeaponData(0, 4, 0), 100);
  // A manager made again (an application started again) reads afresh.
  delete m_database;
  m_database = new DB();
  // The new manager starts with its tables closed, so 0 comes first and 999 after the file is
  // opened again.
  EXPECT_EQ(DB::getWeaponData(0, 4, 0), 0);
  DB::openDB(0);
  EXPECT_EQ(DB::getWeaponData(0, 4, 0), 999);
}

TEST_F(DataBase, CategoriesOutsideTheSixDoNothing) {
  writeAllTables();
  m_database = new DB();
  // The result is 0 for a category that does not exist too, so the table pointers are checked to
  // see that nothing was opened.
  EXPECT_EQ(DB::openDB(6), 0);
  EXPECT_EQ(DB::openDB(-1), 0);
  EXPECT_EQ(DB::openDB(INT_MIN), 0);
  EXPECT_EQ(DB::m_dbWeapon, nullptr);
  EXPECT_EQ(DB::m_dbMonster, nullptr);
}

TEST_F(DataBase, AMissingFileLeavesTheTableClosed) {
  m_database = new DB();
  // A failed open must leave the pointer null. Otherwise the second openDB below would take the
  // table for open and not read the file written in between.
  DB::openDB(DB::DB_ARMOR);
  EXPECT_EQ(DB::m_dbArmor, nullptr);
  EXPECT_EQ(DB::getArmorData(0, 3, 0), 0);
  writeAllTables();
  DB::openDB(DB::DB_ARMOR);
  EXPECT_EQ(DB::getArmorData(0, 3, 0), 20);
}

TEST_F(DataBase, MonsterStatusTables) {
  writeStatusTable("035", 11, "c");
  writeStatusTable("035", 22);
  writeStatusTable("092", 33);
  writeStatusTable("067", 44);
  m_database = new DB();

  // Monster 0 has two tables: the one with suffix c, value 11, is used while the first tutorial is
  // unfinished or during a tutorial quest, and the plain one, value 22, otherwise. An expected 0
  // means that no table is open afterwards.
  const struct {
    int id;
    bool finishedFirstTutorial;
    bool tutorialQuest;
    int expected;
  } cases[] = {
      {0, false, false, 11},  // the first tutorial is not finished: the tutorial table
      {0, true, true, 11},    // a tutorial quest
      {0, true, false, 22},
      {13, false, false, 33},  // only monster 0 has a tutorial table
      {25, true, false, 44},
      {26, true, false, 0},  // outside: the open table is closed, none opened
      {-1, true, false, 0},
      {1, true, false, 0},  // em_045 is missing
  };
  for (const auto& c : cases) {
    // With a table already open, a null pointer after the call proves that the old one was closed
    // and not just left alone.
    DB::openMonsterSTDB(0);  // something open before each case
    PlayerDataManager::m_bFinishFirstTutorial = c.finishedFirstTutorial;
    PlayerDataManager::m_bTutorialFlag = c.tutorialQuest;
    DB::openMonsterSTDB(c.id);
    EXPECT_EQ(DB::getMonsterSTData(0, 0), c.expected) << "id " << c.id;
    // Works because no status file written here holds the value 0.
    EXPECT_EQ(DB::m_dbMonsterST == nullptr, c.expected == 0) << "id " << c.id;
  }
  DB::openMonsterSTDB(13);
  DB::closeMonsterSTDB();
  EXPECT_EQ(DB::m_dbMonsterST, nullptr);
  EXPECT_EQ(DB::getMonsterSTData(0, 0), 0);
}

// Each of the 26 quest monsters reads the status file of its own number.
TEST_F(DataBase, EveryMonsterOpensItsOwnStatusFile) {
  // Indexed by monster id: id 0 belongs to em_035, id 13 to em_092 and id 25 to em_067.
  const char* const numbers[26] = {"035", "045", "050", "070", "080", "036", "051", "060", "037",
                                   "071", "046", "075", "061", "092", "081", "065", "077", "066",
                                   "085", "087", "082", "088", "090", "098", "062", "067"};
  // A different value in each file makes two swapped numbers show up.
  for (int id = 0; id < 26; ++id) writeStatusTable(numbers[id], 1000 + id);
  m_database = new DB();
  // With these flags monster 0 reads its plain table; this test writes no file with the suffix c.
  PlayerDataManager::m_bFinishFirstTutorial = true;
  PlayerDataManager::m_bTutorialFlag = false;
  for (int id = 0; id < 26; ++id) {
    DB::openMonsterSTDB(id);
    EXPECT_EQ(DB::getMonsterSTData(0, 0), 1000 + id) << "id " << id << " em_" << numbers[id];
  }
}

TEST_F(DataBase, DeletingTheManagerClosesEveryTable) {
  writeAllTables();
  writeStatusTable("092", 33);
  openAll();
  // The status table is opened as well, since openAll leaves it out and the destructor has to
  // close it too.
  DB::openMonsterSTDB(13);
  delete m_database;
  // Drops the pointer to the manager just deleted.
  m_database = nullptr;
  EXPECT_EQ(DB::instance, nullptr);
  for (ByteDataControl* table : {DB::m_dbWeapon, DB::m_dbArmor, DB::m_dbItem, DB::m_dbSkill,
                                 DB::m_dbMaterial, DB::m_dbMonster, DB::m_dbMonsterST}) {
    EXPECT_EQ(table, nullptr);
  }
  // The getters are static and can still be called without a manager, so they must cope with the
  // null tables.
  EXPECT_EQ(DB::getMonsterSTData(0, 0), 0);
}

}  // namespace
