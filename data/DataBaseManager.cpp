/*
 * Opens the design tables from files, holds them in static pointers and answers lookups by row and
 * column. openDB fills one pointer per category and keeps a table that is already there, while
 * openMonsterSTDB replaces its single table on each call. Number getters share one cell reader
 * that tolerates a closed table; weapon and armour values then pass a step that applies the level.
 * Path builders check the cell's bounds first. Texts come from arrays instead and need no openDB.
 */
#include "data/DataBaseManager.h"

#include "data/GameFiles.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "data/TextTable.h"
#include "engine/files/ByteDataControl.h"
#include "engine/files/WholeFile.h"

#include <cstdint>
#include <cstdio>

DataBaseManager* DataBaseManager::instance = nullptr;
ByteDataControl* DataBaseManager::m_dbWeapon = nullptr;
ByteDataControl* DataBaseManager::m_dbArmor = nullptr;
ByteDataControl* DataBaseManager::m_dbItem = nullptr;
ByteDataControl* DataBaseManager::m_dbSkill = nullptr;
ByteDataControl* DataBaseManager::m_dbMaterial = nullptr;
ByteDataControl* DataBaseManager::m_dbMonster = nullptr;
ByteDataControl* DataBaseManager::m_dbMonsterST = nullptr;

namespace {

// Indexed by eDataBaseCategory, so the order must follow that enum.
const char* const kDataBaseFiles[DataBaseManager::DB_CATEGORY_COUNT] = {
    "skarnh/ItemDataBase/weapon_db.dat",   "skarnh/ItemDataBase/armor_db.dat",
    "skarnh/ItemDataBase/item_db.dat",     "skarnh/ItemDataBase/skill_db.dat",
    "skarnh/ItemDataBase/material_db.dat", "skarnh/ItemDataBase/monster_db.dat",
};

// The status file number of each quest monster: skarnh/script/em_NNN/db_em_NNN.dat.
const int kMonsterFileNumbers[DataBaseManager::MONSTER_ST_COUNT] = {
    35, 45, 50, 70, 80, 36, 51, 60, 37, 71, 46, 75, 61,
    92, 81, 65, 77, 66, 85, 87, 82, 88, 90, 98, 62, 67,
};

const char* const kTutorialMonsterFile = "skarnh/script/em_035/db_em_035c.dat";

// A table that is not open reads as 0, so the getters need no null check of their own; the bounds
// are left to getNumber.
int cell(const ByteDataControl* table, int row, int column) {
  return table != nullptr ? table->getNumber(row, column) : 0;
}

// Level arithmetic is done wide and saturated: the level may come from a
// damaged save, and an overflow must not wrap into a nonsense price.
int saturate(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

// A stored 100 becomes 175 at level 3. The product is 64-bit too, since 25 times a large level
// could overflow an int before the sum is clamped.
int addLevelBonus(int value, int level) {
  return saturate(static_cast<int64_t>(value) + 25 * static_cast<int64_t>(level));
}

// Level 0 or below counts as the base item and level 3 as the ceiling: a stored 500 gives 500,
// 1000, 1500 and 2000 for levels 0 to 3, and still 2000 at level 9.
int multiplyByLevel(int value, int level) {
  const int factor = level <= 0 ? 1 : level >= 3 ? 4 : level + 1;
  return saturate(static_cast<int64_t>(value) * factor);
}

bool insideTable(const ByteDataControl* table, int row, int column) {
  return table != nullptr && row >= 0 && row < table->getRowCount() && column >= 0 &&
         column < table->getColumnCount();
}

}  // namespace

DataBaseManager::DataBaseManager() { instance = this; }

DataBaseManager::~DataBaseManager() {
  for (int category = 0; category < DB_CATEGORY_COUNT; ++category) {
    // tableOf gives the address of the static pointer, so that it can be cleared after the delete;
    // a stale pointer would make a later openDB take the table for open.
    ByteDataControl** table = tableOf(static_cast<eDataBaseCategory>(category));
    delete *table;
    *table = nullptr;
  }
  closeMonsterSTDB();
  // Only the registered object clears the pointer, so deleting an older one leaves a newer one
  // registered.
  if (instance == this) instance = nullptr;
}

ByteDataControl** DataBaseManager::tableOf(eDataBaseCategory category) {
  switch (category) {
    case DB_WEAPON:
      return &m_dbWeapon;
    case DB_ARMOR:
      return &m_dbArmor;
    case DB_ITEM:
      return &m_dbItem;
    case DB_SKILL:
      return &m_dbSkill;
    case DB_MATERIAL:
      return &m_dbMaterial;
    case DB_MONSTER:
      return &m_dbMonster;
    default:
      return nullptr;
  }
}

// Null when there is no file system or the file cannot be read. The caller owns the table; the raw
// bytes are released here once it is built.
ByteDataControl* DataBaseManager::loadTable(const char* fileName) {
  IFileSystem* files = GameFiles::getFileSystem();
  if (files == nullptr) return nullptr;
  int size = 0;
  unsigned char* bytes = readWholeFile(files, String(fileName), &size);
  if (bytes == nullptr) return nullptr;
  ByteDataControl* table = new ByteDataControl(bytes, size);
  delete[] bytes;
  return table;
}

int DataBaseManager::openDB(eDataBaseCategory category) {
  ByteDataControl** table = tableOf(category);
  // The null test also guards the array index below: a category without a pointer has no file name
  // either. A failed load leaves the pointer null, so the next call tries again.
  if (table == nullptr || *table != nullptr) return 0;
  *table = loadTable(kDataBaseFiles[category]);
  return 0;
}

// The old table goes first, so an id that is turned down leaves none open and getMonsterSTData
// then answers 0.
void DataBaseManager::openMonsterSTDB(eMonsterID id) {
  closeMonsterSTDB();
  // As unsigned, a negative id becomes a huge number, so one comparison rejects both ends.
  const unsigned index = static_cast<unsigned>(id);
  if (index >= static_cast<unsigned>(MONSTER_ST_COUNT)) return;
  const bool tutorial =
      PlayerDataManager::m_bTutorialFlag || !PlayerDataManager::m_bFinishFirstTutorial;
  if (index == 0 && tutorial) {
    m_dbMonsterST = loadTable(kTutorialMonsterFile);
    return;
  }
  // Monster 0 has file number 35, padded to three digits: skarnh/script/em_035/db_em_035.dat, 34
  // characters and the terminator, which fit in the 48.
  char name[48];
  std::snprintf(name, sizeof name, "skarnh/script/em_%03d/db_em_%03d.dat",
                kMonsterFileNumbers[index], kMonsterFileNumbers[index]);
  m_dbMonsterST = loadTable(name);
}

void DataBaseManager::closeMonsterSTDB() {
  delete m_dbMonsterST;
  m_dbMonsterST = nullptr;
}

int DataBaseManager::getWeaponData(int weapon, eDBWeaponCategory column, int level) {
  if (m_dbWeapon == nullptr) return 0;
  const int value = cell(m_dbWeapon, weapon, column);
  // Attack grows by a fixed step, material counts and price by a factor. The other columns, such
  // as text ids and the class, must come back as stored, since scaling would turn them into
  // different ids.
  switch (column) {
    case WEAPON_ATTACK:
      return addLevelBonus(value, level);
    case WEAPON_MATERIAL1_NUM:
    case WEAPON_MATERIAL2_NUM:
    case WEAPON_MATERIAL3_NUM:
    case WEAPON_PRICE:
      return multiplyByLevel(value, level);
    default:
      return value;
  }
}

int DataBaseManager::getArmorData(int armor, eDBArmorCategory column, int level) {
  if (m_dbArmor == nullptr) return 0;
  const int value = cell(m_dbArmor, armor, column);
  switch (column) {
    case ARMOR_DEFENSE:
      return addLevelBonus(value, level);
    case ARMOR_MATERIAL1_NUM:
    case ARMOR_MATERIAL2_NUM:
    case ARMOR_MATERIAL3_NUM:
    case ARMOR_PRICE:
      return multiplyByLevel(value, level);
    default:
      return value;
  }
}

int DataBaseManager::getItemData(int row, eDBItemCategory column) {
  return cell(m_dbItem, row, column);
}

int DataBaseManager::getDrinkData(int drink, eDBItemCategory column) {
  // Wide arithmetic: a drink number near INT_MAX must not wrap into row 0.
  const int64_t row = static_cast<int64_t>(drink) + kDrinkFirstRow;
  // Drink 0 reads row 12 and drink 3 row 15.
  return row > INT32_MAX ? 0 : cell(m_dbItem, static_cast<int>(row), column);
}

int DataBaseManager::getSkillData(int skill, eDBSkillCategory column) {
  return cell(m_dbSkill, skill, column);
}

int DataBaseManager::getMaterialData(int material, eDBMaterialCategory column) {
  return cell(m_dbMaterial, material, column);
}

int DataBaseManager::getMonsterData(int quest, eDBMonsterCategory column) {
  return cell(m_dbMonster, quest, column);
}

int DataBaseManager::getMonsterSTData(int row, int column) {
  return cell(m_dbMonsterST, row, column);
}

String DataBaseManager::getWeaponFileName(int weapon, eDBWeaponCategory column) {
  if (!insideTable(m_dbWeapon, weapon, column)) return String();
  String name("skarnh/we/");
  if (column == WEAPON_MODEL) {
    name += "mcm/";
  } else if (column == WEAPON_TEXTURE) {
    name += "mct/";
  }
  name += m_dbWeapon->getString(weapon, column);
  return name;
}

String DataBaseManager::getArmorFileName(int armor, eDBArmorCategory column) {
  if (!insideTable(m_dbArmor, armor, column)) return String();
  return String("skarnh/ar/") + m_dbArmor->getString(armor, column);
}

String DataBaseManager::getMonsterFileName(int quest, eDBMonsterCategory column) {
  if (!insideTable(m_dbMonster, quest, column)) return String();
  return m_dbMonster->getString(quest, column);
}

String DataBaseManager::getStringData(eDefString id) {
  // Both numbers become unsigned so that negative ones fail the same upper-bound test; they are
  // used as indexes right after it.
  const unsigned language = static_cast<unsigned>(OptionData::getInstance()->getLanguage());
  const unsigned index = static_cast<unsigned>(id);
  if (language >= static_cast<unsigned>(textsource::kLanguageCount) ||
      index >= static_cast<unsigned>(textsource::kTextCount)) {
    return String();
  }
  return DefStringData[language][index];
}

String DataBaseManager::getNameNGStringData(int index) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(textsource::kNameNGCount))
    return String();
  return NameNGStringData[index];
}

String DataBaseManager::getTweetNGStringData(int index) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(textsource::kTweetNGCount))
    return String();
  return TweetNGStringData[index];
}
