// The recipes of the weapon and armour shops and the purchase they share.
#include "town/ShopRecipe.h"

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "ui/MenuButton.h"

namespace {

using DB = DataBaseManager;
using PDM = PlayerDataManager;

// Works out what making or upgrading a shop item costs, whether it is affordable and how its row
// and question read, and carries out the purchase. The rules take a ShopRecipe, whose function
// pointers and columns pick weapon or armour, so they need no branch per shop. isBuildable() takes
// the level from levelOf() and asks canMake(); answer() raises the level, calls pay() and saves.
// The progress they change is static state of PlayerDataManager.
constexpr int kNameWidthLimit = 128;
constexpr int kLockedWidthLimit = 1024;
constexpr int kPriceSizeOffset = -2;
constexpr int kGrey = 128;

}  // namespace

namespace shop {

const char* const kLockedText = "？？？";

// clang-format off
const ShopRecipe kWeaponRecipe = {
    [](int id, int column, int level) { return DB::getWeaponData(id, column, level); },
    DB::WEAPON_NAME, DB::WEAPON_DESCRIPTION,
    {DB::WEAPON_MATERIAL1,     DB::WEAPON_MATERIAL2,     DB::WEAPON_MATERIAL3},
    {DB::WEAPON_MATERIAL1_NUM, DB::WEAPON_MATERIAL2_NUM, DB::WEAPON_MATERIAL3_NUM},
    DB::WEAPON_PRICE,
    {919, 920, 921},
    {922, 923, 924},
    &PDM::getHaveWeapon,
    &PDM::setHaveWeapon,
    &PDM::getMakeEnableWeapon,
    [] { return PDM::m_iEquipWeapon; },
    &PDM::setEquipWeapon,  // also the last weapon of its kind
    true,
};

// Unlike the weapon recipe, making needs no unlock here, and equipping writes the equipped id
// directly instead of going through a setter.
const ShopRecipe kArmorRecipe = {
    [](int id, int column, int level) { return DB::getArmorData(id, column, level); },
    DB::ARMOR_NAME, DB::ARMOR_DESCRIPTION,
    {DB::ARMOR_MATERIAL1,     DB::ARMOR_MATERIAL2,     DB::ARMOR_MATERIAL3},
    {DB::ARMOR_MATERIAL1_NUM, DB::ARMOR_MATERIAL2_NUM, DB::ARMOR_MATERIAL3_NUM},
    DB::ARMOR_PRICE,
    {925, 926, 927},
    {928, 929, 930},
    &PDM::getHaveArmor,
    &PDM::setHaveArmor,
    &PDM::getMakeEnableArmor,
    [] { return PDM::m_iEquipArmor; },
    [](int id) { PDM::m_iEquipArmor = id; },
    false,
};
// clang-format on

int levelOf(const ShopRecipe& recipe, int id) {
  const int level = recipe.heldLevel(id);
  return level < 0 ? 0 : (level > kMaxLevel ? kMaxLevel : level);
}

int price(const ShopRecipe& recipe, int id, int level) {
  return recipe.cell(id, recipe.priceColumn, level);
}

int material(const ShopRecipe& recipe, int id, int k) {
  if (k < 0 || k >= ShopRecipe::kMaterialCount) return -1;
  // Read at level 0, where the table's scaling is x 1: an id must not be multiplied by the level.
  return recipe.cell(id, recipe.materialColumn[k], 0);
}

int materialCount(const ShopRecipe& recipe, int id, int k, int level) {
  if (material(recipe, id, k) < 0) return 0;
  return recipe.cell(id, recipe.countColumn[k], level);
}

bool canMake(const ShopRecipe& recipe, int id, int level) {
  if (level > kMaxLevel - 1) return false;
  for (int k = 0; k < ShopRecipe::kMaterialCount; ++k) {
    const int m = material(recipe, id, k);
    if (m < 0) continue;
    if (PDM::getHaveMaterial(m) < materialCount(recipe, id, k, level)) return false;
  }
  return PDM::m_iHaveMoney >= price(recipe, id, level);
}

bool isBuildable(const ShopRecipe& recipe, int id) {
  // Armour skips this test, so a locked piece can count as buildable; a caller that must keep it
  // from being bought has to check the unlock itself.
  if (recipe.makingNeedsUnlock && !recipe.unlocked(id)) return false;
  return canMake(recipe, id, levelOf(recipe, id));
}

void pay(const ShopRecipe& recipe, int id, int level) {
  // Nothing is tested here, so call this only when canMake() held at the same level.
  for (int k = 0; k < ShopRecipe::kMaterialCount; ++k) {
    const int m = material(recipe, id, k);
    if (m < 0) continue;
    PDM::setHaveMaterial(m, PDM::getHaveMaterial(m) - materialCount(recipe, id, k, level));
  }
  // The subtraction is done in 64 bits so that it cannot overflow int before the cap is applied.
  const long long left =
      static_cast<long long>(PDM::m_iHaveMoney) - static_cast<long long>(price(recipe, id, level));
  PDM::m_iHaveMoney = left < PDM::kMoneyCap ? static_cast<int>(left) : PDM::kMoneyCap;
}

void showRow(MenuButton* row, const ShopRecipe& recipe, int id, int level, bool unlocked,
             bool buildable) {
  if (row == nullptr) return;
  if (!unlocked) {
    row->setString(kLockedText, kLockedWidthLimit);
    // Both strings are cleared because the row may still hold the level and price it showed
    // before.
    row->setStringSub(String());
    row->setStringPower(String(), 0);
  } else {
    row->setString(DB::getStringData(recipe.cell(id, recipe.nameColumn, 0)), kNameWidthLimit);
    if (level >= kMaxLevel) {
      row->setStringSub(String("+") + (kMaxLevel - 1));
      row->setStringPower("MAX", 0);
    } else {
      row->setStringSub(level >= 1 ? String("+") + level : String());
      row->setStringPower(String(price(recipe, id, level)) + "z", kPriceSizeOffset);
    }
  }
  // An item at level 4 turns grey as well when the flag comes from isBuildable(), since canMake()
  // refuses that level.
  const int shade = buildable ? 255 : kGrey;
  row->setStrColor(shade, shade, shade, row->m_iStrColorA);
  row->setIconColor(shade, shade, shade, row->m_iIconColorA);
}

String questionLine(const ShopRecipe& recipe, int id, int level) {
  const int* texts = level == 0 ? recipe.makeText : recipe.upgradeText;
  return DB::getStringData(texts[0]) + " " + String(price(recipe, id, level)) +
         DB::getStringData(texts[1]);
}

String questionSecondLine(const ShopRecipe& recipe, int level) {
  return DB::getStringData(level == 0 ? recipe.makeText[2] : recipe.upgradeText[2]);
}

eAnswer answer(const ShopRecipe& recipe, int id, bool yes, bool equipQuestion) {
  if (!yes) return ANSWER_NOTHING;
  if (equipQuestion) {
    recipe.equip(id);
    PDM::save();
    return ANSWER_EQUIPPED;
  }
  // The level is read before it is raised, so an item at 1 goes to 2 but pays the level 1 cost,
  // twice the base. Saving after both changes puts the new level and the payment into the same
  // save.
  const int level = levelOf(recipe, id);
  recipe.setHeldLevel(id, level + 1);
  pay(recipe, id, level);
  PDM::save();
  // An item other than the equipped one leads to the equip question, after an upgrade as well as
  // after making.
  return id != recipe.equipped() ? ANSWER_ASK_EQUIP : ANSWER_BOUGHT;
}

}  // namespace shop
