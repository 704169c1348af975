#pragma once

#include "engine/String.h"

class MenuButton;

// What the weapon and the armour shops share: the rule of making or
// upgrading an item for materials and money, its row in the list, the lines
// of the purchase question and the purchase itself. One recipe per shop
// names the table, its columns and the progress it changes; the rest is the
// same for both.
//
// Levels are the held levels of PlayerDataManager: 0 not held, 1 held, 2 to
// 4 upgraded. A purchase at level L (making it at 0, upgrading it at 1 to 3)
// costs the table's material counts and price read at level L (x 1, 2, 3 and
// 4 at L = 0, 1, 2 and 3) and raises the level to L + 1; at level 4 nothing
// more can be bought. A material whose id is negative is no material: it
// neither blocks a purchase nor is taken.
struct ShopRecipe {
  static constexpr int kMaterialCount = 3;

  // A cell of the shop's table at an upgrade level (the database scales it).
  int (*cell)(int id, int column, int level);
  int nameColumn;
  int descriptionColumn;
  int materialColumn[kMaterialCount];
  int countColumn[kMaterialCount];
  int priceColumn;
  // The question's lines when making (at level 0) and when upgrading: the
  // text before the price, the text after it, the question.
  int makeText[3];
  int upgradeText[3];

  // The progress the shop reads and changes.
  int (*heldLevel)(int id);
  void (*setHeldLevel)(int id, int level);
  bool (*unlocked)(int id);
  int (*equipped)();
  void (*equip)(int id);
  // Whether an item must be unlocked to be bought (weapons), or only to be
  // decided in the list (armour).
  bool makingNeedsUnlock;
};

namespace shop {

constexpr int kMaxLevel = 4;

extern const ShopRecipe kWeaponRecipe;
extern const ShopRecipe kArmorRecipe;

// The item's held level, 0 to 4 (a damaged save's value held to that range).
int levelOf(const ShopRecipe& recipe, int id);
// The price of a purchase at the level.
int price(const ShopRecipe& recipe, int id, int level);
// Material k (0 to 2) of a purchase and its count at the level; the count
// is 0 for a material whose id is negative.
int material(const ShopRecipe& recipe, int id, int k);
int materialCount(const ShopRecipe& recipe, int id, int k, int level);
// Whether a purchase at the level can be made now: the level is at most 3,
// every material is held at least its count, the money covers the price.
bool canMake(const ShopRecipe& recipe, int id, int level);
// Whether the item can be bought now: canMake at its level, and unlocked
// where the recipe says so.
bool isBuildable(const ShopRecipe& recipe, int id);
// Takes a purchase's materials and price; the money stays within its cap.
void pay(const ShopRecipe& recipe, int id, int level);

// A row of the list: the name (shrunk past 128 wide) with "+L" at levels 1
// to 3 and the price followed by "z"; at level 4 "+3" and "MAX"; a locked
// item only "？？？". The label and the icon turn grey, keeping their alpha,
// when the item cannot be bought.
void showRow(MenuButton* row, const ShopRecipe& recipe, int id, int level, bool unlocked,
             bool buildable);

// The purchase question's first line (the text, a blank, the price, the
// text after it) and its second line, for a purchase at the level.
String questionLine(const ShopRecipe& recipe, int id, int level);
String questionSecondLine(const ShopRecipe& recipe, int level);

// What an answer to the shop's question did.
enum eAnswer {
  ANSWER_NOTHING,    // NO, to either question
  ANSWER_BOUGHT,     // bought (and saved): the equipped item's upgrade
  ANSWER_ASK_EQUIP,  // bought (and saved): an item not equipped, so ask
  ANSWER_EQUIPPED,   // equipped (and saved)
};
// YES or NO to the purchase question (at the item's level) or to the equip
// question.
eAnswer answer(const ShopRecipe& recipe, int id, bool yes, bool equipQuestion);

// A locked item's name and description.
extern const char* const kLockedText;

}  // namespace shop
