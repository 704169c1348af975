#pragma once

#include "data/DefString.h"
#include "engine/String.h"

class ByteDataControl;

// The read-only front of the game's design data: six databases (weapons,
// armour, items, skills, materials, quest monsters) opened once at start-up,
// the status table of the monster being hunted, and the text lookups.
//
// Everything is static. The getters scale the upgrade-dependent columns by
// the upgrade level, so that shops, equipment screens and the hunt see an
// item's values at its current level. While a table is not open its number
// getters answer 0 and its file-name builders an empty text.
//
// Data tables and scripts name rows and columns by number, so every lookup
// also takes plain ints.
class DataBaseManager {
 public:
  // Argument of openDB.
  enum eDataBaseCategory : int {
    DB_WEAPON = 0,
    DB_ARMOR = 1,
    DB_ITEM = 2,
    DB_SKILL = 3,
    DB_MATERIAL = 4,
    DB_MONSTER = 5,
    DB_CATEGORY_COUNT = 6,
  };

  // Argument of openMonsterSTDB: the quest monster number 0 to 25.
  enum eMonsterID : int {
    MONSTER_ST_COUNT = 26,
  };

  // Columns of the weapon database (one row per weapon id 0 to 162).
  enum eDBWeaponCategory : int {
    WEAPON_ID = 0,
    WEAPON_NAME = 1,         // text id
    WEAPON_DESCRIPTION = 2,  // text id
    WEAPON_CLASS = 3,        // eDBWeaponKindCategory
    WEAPON_ATTACK = 4,       // + 25 a level
    WEAPON_ATTR = 6,         // eDBWeaponAttrCategory
    WEAPON_ATTR_VALUE = 7,
    WEAPON_MATERIAL1 = 8,  // material id, negative for none
    WEAPON_MATERIAL1_NUM = 9,
    WEAPON_MATERIAL2 = 10,
    WEAPON_MATERIAL2_NUM = 11,
    WEAPON_MATERIAL3 = 12,
    WEAPON_MATERIAL3_NUM = 13,
    WEAPON_PRICE = 14,
    WEAPON_MODEL = 15,    // text
    WEAPON_TEXTURE = 16,  // text
  };

  // Weapon classes (weapon column 3).
  enum eDBWeaponKindCategory : int {
    WEAPON_KIND_GREAT_SWORD = 1,
    WEAPON_KIND_SWORD = 2,  // sword and shield
    WEAPON_KIND_DUAL_BLADES = 3,
    WEAPON_KIND_HAMMER = 4,
    WEAPON_KIND_LANCE = 5,
    WEAPON_KIND_GUNLANCE = 6,
    WEAPON_KIND_BOW = 7,
  };

  // Element kinds (weapon column 6).
  enum eDBWeaponAttrCategory : int {
    WEAPON_ATTR_NONE = 1,
    WEAPON_ATTR_FIRE = 2,
    WEAPON_ATTR_WATER = 3,
    WEAPON_ATTR_THUNDER = 4,
    WEAPON_ATTR_ICE = 5,
    WEAPON_ATTR_DRAGON = 6,
    WEAPON_ATTR_POISON = 7,
    WEAPON_ATTR_PARALYSIS = 8,
    WEAPON_ATTR_SLEEP = 9,
  };

  // Columns of the armour database (one row per armour id 0 to 26).
  enum eDBArmorCategory : int {
    ARMOR_ID = 0,
    ARMOR_NAME = 1,
    ARMOR_DESCRIPTION = 2,
    ARMOR_DEFENSE = 3,  // + 25 a level
    ARMOR_RESIST_FIRE = 5,
    ARMOR_RESIST_WATER = 6,
    ARMOR_RESIST_THUNDER = 7,
    ARMOR_RESIST_ICE = 8,
    ARMOR_RESIST_DRAGON = 9,
    ARMOR_SKILL1 = 10,
    ARMOR_SKILL2 = 11,
    ARMOR_SKILL3 = 12,
    ARMOR_MATERIAL1 = 13,
    ARMOR_MATERIAL1_NUM = 14,
    ARMOR_MATERIAL2 = 15,
    ARMOR_MATERIAL2_NUM = 16,
    ARMOR_MATERIAL3 = 17,
    ARMOR_MATERIAL3_NUM = 18,
    ARMOR_PRICE = 19,
    ARMOR_MODEL = 20,        // text: worn with every class but the bow
    ARMOR_TEXTURE = 21,      // text
    ARMOR_MODEL_BOW = 22,    // text: worn with a bow
    ARMOR_TEXTURE_BOW = 23,  // text
  };

  // Columns of the item database (items from row 0, drink i in row 12 + i).
  enum eDBItemCategory : int {
    ITEM_NAME = 1,
    ITEM_PRICE = 4,
  };

  enum eDBSkillCategory : int {
    SKILL_NAME = 1,
  };

  // Columns of the material database (one row per material id 0 to 80).
  enum eDBMaterialCategory : int {
    MATERIAL_ID = 0,
    MATERIAL_NAME = 1,
    MATERIAL_DESCRIPTION = 2,
    MATERIAL_ICON = 3,        // 1-based cell of the material icon sheet
    MATERIAL_ICON_COLOR = 4,  // the icon's tint
  };

  // Columns of the quest monster database (one row per quest 0 to 25).
  enum eDBMonsterCategory : int {
    MONSTER_NAME = 1,
    MONSTER_FIELD = 5,
    MONSTER_SUPPLY_SOLO = 11,   // 11 to 14: two pairs (item id, count)
    MONSTER_SUPPLY_MULTI = 15,  // 15 to 18
    MONSTER_SUPPLY_EXTRA = 19,  // 19 to 22
  };

  // Drinks follow the supply items in the item database.
  static constexpr int kDrinkFirstRow = 12;

  // The one object: the application makes it at start-up and deletes it at
  // stop. The destructor closes every open table.
  DataBaseManager();
  virtual ~DataBaseManager();

  DataBaseManager(const DataBaseManager&) = delete;
  DataBaseManager& operator=(const DataBaseManager&) = delete;

  // Loads the category's table unless it is already open; a category outside
  // 0 to 5, or a missing file, leaves things as they are. Always 0.
  static int openDB(eDataBaseCategory category);
  static int openDB(int category) { return openDB(static_cast<eDataBaseCategory>(category)); }

  // Closes the open status table and opens the one of the given monster; an
  // id outside 0 to 25 opens none. Monster 0 has its own table for the
  // tutorial, used while a tutorial quest is played or the first tutorial is
  // not finished.
  static void openMonsterSTDB(eMonsterID id);
  static void openMonsterSTDB(int id) { openMonsterSTDB(static_cast<eMonsterID>(id)); }
  static void closeMonsterSTDB();

  // Cells of the tables. The weapon and armour getters scale by the upgrade
  // level (0 for the base item): attack and defence add 25 a level; material
  // counts and prices are doubled at level 1, tripled at 2, four times from 3.
  static int getWeaponData(int weapon, eDBWeaponCategory column, int level);
  static int getWeaponData(int weapon, int column, int level) {
    return getWeaponData(weapon, static_cast<eDBWeaponCategory>(column), level);
  }
  static int getArmorData(int armor, eDBArmorCategory column, int level);
  static int getArmorData(int armor, int column, int level) {
    return getArmorData(armor, static_cast<eDBArmorCategory>(column), level);
  }
  static int getItemData(int row, eDBItemCategory column);
  static int getItemData(int row, int column) {
    return getItemData(row, static_cast<eDBItemCategory>(column));
  }
  // Drink number d is item row d + 12.
  static int getDrinkData(int drink, eDBItemCategory column);
  static int getDrinkData(int drink, int column) {
    return getDrinkData(drink, static_cast<eDBItemCategory>(column));
  }
  static int getSkillData(int skill, eDBSkillCategory column);
  static int getSkillData(int skill, int column) {
    return getSkillData(skill, static_cast<eDBSkillCategory>(column));
  }
  static int getMaterialData(int material, eDBMaterialCategory column);
  static int getMaterialData(int material, int column) {
    return getMaterialData(material, static_cast<eDBMaterialCategory>(column));
  }
  static int getMonsterData(int quest, eDBMonsterCategory column);
  static int getMonsterData(int quest, int column) {
    return getMonsterData(quest, static_cast<eDBMonsterCategory>(column));
  }
  static int getMonsterSTData(int row, int column);

  // Resource paths. A weapon's model (column 15) is "skarnh/we/mcm/" and the
  // cell, its texture (16) "skarnh/we/mct/" and the cell, any other text
  // column "skarnh/we/" and the cell; an armour's "skarnh/ar/" and the cell;
  // a quest monster's the cell alone. An id or column outside the table (a
  // damaged save, say) gives an empty text rather than a bare folder.
  static String getWeaponFileName(int weapon, eDBWeaponCategory column);
  static String getWeaponFileName(int weapon, int column) {
    return getWeaponFileName(weapon, static_cast<eDBWeaponCategory>(column));
  }
  static String getArmorFileName(int armor, eDBArmorCategory column);
  static String getArmorFileName(int armor, int column) {
    return getArmorFileName(armor, static_cast<eDBArmorCategory>(column));
  }
  static String getMonsterFileName(int quest, eDBMonsterCategory column);
  static String getMonsterFileName(int quest, int column) {
    return getMonsterFileName(quest, static_cast<eDBMonsterCategory>(column));
  }

  // The text of an id in the options' language. An id outside 0 to 1709
  // (negative ones included) or a language outside 0 to 5 gives an empty
  // text. The result shares the table's buffer: nothing is copied.
  static String getStringData(eDefString id);
  static String getStringData(int id) { return getStringData(static_cast<eDefString>(id)); }
  // Entry i of the banned-name list (0 to 191) and of the banned-word list
  // for posts (0 to 141); an empty text outside.
  static String getNameNGStringData(int index);
  static String getTweetNGStringData(int index);

  static DataBaseManager* instance;

  static ByteDataControl* m_dbWeapon;
  static ByteDataControl* m_dbArmor;
  static ByteDataControl* m_dbItem;
  static ByteDataControl* m_dbSkill;
  static ByteDataControl* m_dbMaterial;
  static ByteDataControl* m_dbMonster;
  static ByteDataControl* m_dbMonsterST;

 private:
  static ByteDataControl** tableOf(eDataBaseCategory category);
  static ByteDataControl* loadTable(const char* fileName);
};
