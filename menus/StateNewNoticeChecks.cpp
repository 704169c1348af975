// The notice screen's checks: the titles and their conditions, the quest
// levels, the weapons of a class and the armour that may now be crafted.
// Each marks what it finds in the progress at once; none saves.
#include <cstdint>

#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "data/SharedStrings.h"
#include "engine/app/IGameCenterNetworkManager.h"
#include "menus/StateNewNotice.h"

namespace {

using PDM = PlayerDataManager;
using DB = DataBaseManager;

// Compared with the sum over a title's quests, not with each quest on its own.
constexpr int kTitleClearsNeeded = 10;
constexpr int kSlashFinishesNeeded = 10;
constexpr int kLevelCount = 6;
constexpr int kLastArmor = 26;
// Rows never announced.
constexpr int kHiddenWeapon1 = 104;
constexpr int kHiddenWeapon2 = 135;
constexpr int kHiddenArmor = 22;

// The titles earned by clearing quests: the quests whose clears add up.
struct ClearTitle {
  int title;
  int quests[3];  // -1: none
};
// clang-format off
constexpr ClearTitle kClearTitles[] = {
    {19, { 0,  5, -1}}, {20, { 1, -1, -1}}, {21, { 2, -1, -1}}, {22, { 3,  9, -1}},
    {23, { 4, -1, -1}}, {24, { 6, -1, -1}}, {25, { 7, 12, 24}}, {26, { 8, -1, -1}},
    {27, {10, -1, -1}}, {28, {11, -1, -1}}, {29, {13, -1, -1}}, {30, {14, 20, -1}},
    {31, {15, 17, 25}}, {32, {16, -1, -1}}, {33, {18, -1, -1}}, {34, {19, -1, -1}},
    {35, {21, -1, -1}}, {36, {22, -1, -1}}, {37, {23, -1, -1}},
};
// The weapons every title 43 to 48 asks to own, by title.
struct OwnTitle {
  int title, first, last;
};
// Title 47 spans two weapon classes: rows 108 to 135 are classes 5 and 6 together. The other
// ranges match one class each in kClassRows, so the two tables have to be changed together.
constexpr OwnTitle kOwnTitles[] = {
    {43, 27, 53}, {44, 0, 26}, {45, 54, 80}, {46, 81, 107}, {47, 108, 135}, {48, 136, 162},
};
// clang-format on

// The rows of each weapon class, 1 to 7.
struct ClassRows {
  int first, last;
};
// Indexed directly by class number. Entry 0 is an empty range, first 0 and last -1, so a loop over
// it does nothing. Classes 1 to 7 cover rows 0 to 162 without gaps.
constexpr ClassRows kClassRows[8] = {{0, -1},   {0, 26},    {27, 53},   {54, 80},
                                     {81, 107}, {108, 121}, {122, 135}, {136, 162}};

// Guards the index into kClassRows.
bool isClass(int weaponClass) { return weaponClass >= 1 && weaponClass <= 7; }

// The equipped weapon is of the class, and that class has been used.
bool usesClass(int equippedClass, int weaponClass) {
  return equippedClass == weaponClass && PDM::getUseWeaponNum(weaponClass) > 0;
}

// Both ends are included, and the first weapon not owned ends the search.
bool ownsEveryWeapon(int first, int last) {
  for (int w = first; w <= last; ++w) {
    if (PDM::getHaveWeapon(w) == 0) return false;
  }
  return true;
}

bool ownsEveryArmor() {
  for (int a = 0; a < PDM::kArmorCount; ++a) {
    if (PDM::getHaveArmor(a) == 0) return false;
  }
  return true;
}

// A single material at 0 is enough to fail, so the title depends on what is held at this moment,
// not on what was once collected.
bool holdsEveryMaterial() {
  for (int m = 0; m < PDM::kMaterialCount; ++m) {
    if (PDM::getHaveMaterial(m) <= 0) return false;
  }
  return true;
}

// An owned weapon's value is its upgrade stage here: 0 means not owned, and one weapon above 3 is
// enough.
bool hasFullyUpgradedWeapon() {
  for (int w = 0; w < PDM::kWeaponCount; ++w) {
    if (PDM::getHaveWeapon(w) > 3) return true;
  }
  return false;
}

bool hasFullyUpgradedArmor() {
  for (int a = 0; a < PDM::kArmorCount; ++a) {
    if (PDM::getHaveArmor(a) > 3) return true;
  }
  return false;
}

// Whether every material pair (id, count) is absent or held in full.
bool holdsMaterials(const int* ids, const int* counts) {
  // A negative id is an unused slot and is skipped. With ids 4, -1, 9 and counts 2, 0, 5, the
  // player needs two of material 4 and five of material 9. A row with three unused slots qualifies
  // at once.
  for (int k = 0; k < 3; ++k) {
    if (ids[k] >= 0 && PDM::getHaveMaterial(ids[k]) < counts[k]) return false;
  }
  return true;
}

// Rows 55 and 1 have a second way in: one clear of quest 2 or quest 1 is enough whatever materials
// are held. Without that clear they are judged by materials like the other rows.
bool weaponQualifies(int row) {
  if (row == 55 && PDM::getStageClearNum(2) > 0) return true;
  if (row == 1 && PDM::getStageClearNum(1) > 0) return true;
  const int ids[3] = {DB::getWeaponData(row, DB::WEAPON_MATERIAL1, 0),
                      DB::getWeaponData(row, DB::WEAPON_MATERIAL2, 0),
                      DB::getWeaponData(row, DB::WEAPON_MATERIAL3, 0)};
  const int counts[3] = {DB::getWeaponData(row, DB::WEAPON_MATERIAL1_NUM, 0),
                         DB::getWeaponData(row, DB::WEAPON_MATERIAL2_NUM, 0),
                         DB::getWeaponData(row, DB::WEAPON_MATERIAL3_NUM, 0)};
  return holdsMaterials(ids, counts);
}

// Works like weaponQualifies, with armour row 1 opened by a clear of quest 3.
bool armorQualifies(int row) {
  if (row == 1 && PDM::getStageClearNum(3) > 0) return true;
  const int ids[3] = {DB::getArmorData(row, DB::ARMOR_MATERIAL1, 0),
                      DB::getArmorData(row, DB::ARMOR_MATERIAL2, 0),
                      DB::getArmorData(row, DB::ARMOR_MATERIAL3, 0)};
  const int counts[3] = {DB::getArmorData(row, DB::ARMOR_MATERIAL1_NUM, 0),
                         DB::getArmorData(row, DB::ARMOR_MATERIAL2_NUM, 0),
                         DB::getArmorData(row, DB::ARMOR_MATERIAL3_NUM, 0)};
  return holdsMaterials(ids, counts);
}

// The level dialog is shown only below this number, by edition.
int levelDialogLimit(int edition) {
  // The result is an exclusive upper bound on the displayed level number, which starts at 1: a
  // limit of 6 allows dialogs up to level 5.
  switch (edition) {
    case 3:
      return 6;
    case 2:
      return 5;
    default:
      return 4;  // edition 4 too
  }
}

}  // namespace

// Only reads the progress, so it can be called at any time without side effects. Titles with a
// rule of their own are in the switch; the rest fall through to the level range and the two
// tables, and a number found nowhere is not earned.
bool StateNewNotice::isOrderEarned(int title) {
  const int equipped = DB::getWeaponData(PDM::m_iEquipWeapon, DB::WEAPON_CLASS, 0);
  switch (title) {
    case 0:
      return PDM::m_bFinishFirstTutorial;
    case 1:
      // Titles 1 to 6 look at the weapon equipped right now, so having used a class earlier does
      // not count while another class is equipped.
      return usesClass(equipped, DB::WEAPON_KIND_SWORD);
    case 2:
      return usesClass(equipped, DB::WEAPON_KIND_GREAT_SWORD);
    case 3:
      return usesClass(equipped, DB::WEAPON_KIND_DUAL_BLADES);
    case 4:
      return usesClass(equipped, DB::WEAPON_KIND_HAMMER);
    case 5:
      return usesClass(equipped, DB::WEAPON_KIND_LANCE) ||
             usesClass(equipped, DB::WEAPON_KIND_GUNLANCE);
    case 6:
      return usesClass(equipped, DB::WEAPON_KIND_BOW);
    case 7:
      return PDM::m_iMultiPlayNum > 0;
    case 14:
      return PDM::m_bNoPotionClearFlag;
    case 15:
      return PDM::m_bNoContinueClearFlag;
    case 16:
      return PDM::m_bNoDamageClearFlag;
    case 17:
      return hasFullyUpgradedWeapon();
    case 18:
      return hasFullyUpgradedArmor();
    case 38:
      return PDM::getStageClearNum(24) >= 1;
    case 39:
      return PDM::getStageClearNum(25) >= 1;
    case 40:
      return PDM::m_iXSlashFinishCount >= kSlashFinishesNeeded;
    case 41:
      return PDM::m_iFSlashFinishCount >= kSlashFinishesNeeded;
    case 42:
      return holdsEveryMaterial();
    case 49:
      return ownsEveryArmor();
    default:
      break;
  }
  // Titles 8 to 13 map to levels 0 to 5, so title 10 asks for a clear of level 2.
  if (title >= 8 && title <= 13) return PDM::getLevelClearNum(title - 8) > 0;
  for (const ClearTitle& c : kClearTitles) {
    if (c.title != title) continue;
    // Title 25 adds the clears of quests 7, 12 and 24: 4, 3 and 3 make 10 and earn it, while 4, 3
    // and 2 do not. The -1 entries are skipped.
    int64_t clears = 0;
    for (int quest : c.quests) {
      if (quest >= 0) clears += PDM::getStageClearNum(quest);
    }
    return clears >= kTitleClearsNeeded;
  }
  for (const OwnTitle& o : kOwnTitles) {
    if (o.title == title) return ownsEveryWeapon(o.first, o.last);
  }
  return false;
}

// The position is kept between frames, so each title is looked at once per visit to this screen. A
// find returns without advancing it; the next call sees that title as already held and steps past
// it.
int StateNewNotice::CheckGetOrderUpNotice() {
  for (; m_iOrderScanPosition < kTitleCount; ++m_iOrderScanPosition) {
    const int t = m_iOrderScanPosition;
    if (PDM::getHaveOrder(t) || !isOrderEarned(t)) continue;
    // Marked before anything is shown or reported, so a repeated check cannot find the same title
    // twice.
    PDM::setHaveOrder(t, true);
    // Without a game centre the title is only marked: the next frame's
    // checks go on with the following titles.
    IGameCenterNetworkManager* gameCenter = getGameCenterNetworkManager();
    if (gameCenter != nullptr) {
      gameCenter->reportAchievement(AchievementID[t], 100.0);
      postOrder(t);
      OpenGetOrderDialog(t);
    }
    return 1;
  }
  return 0;
}

// A level opens when the one before it has a clear count of exactly 1 and it is not open yet.
// Levels count from 0 here, while the dialog shows level + 1.
int StateNewNotice::CheckLevelUpNotice() {
  for (int level = 1; level < kLevelCount; ++level) {
    if (PDM::getTryEnableLevel(level) || PDM::getLevelClearNum(level - 1) != 1) continue;
    // Unlocked whatever the edition; announced only below its limit.
    PDM::setTryEnableLevel(level, true);
    // In edition 3 the limit is 6: level 4 is shown as 5, but level 5 would be shown as 6 and
    // opens silently. Returning 0 lets runChecks go on to the weapons in the same frame.
    if (level + 1 >= levelDialogLimit(PDM::m_iVersion)) return 0;
    OpenLevelUpDialog(level + 1);
    return 1;
  }
  return 0;
}

// Editions 1 and 2 take the first three and four classes, edition 3 takes all but the bow, and any
// other number takes every class.
bool StateNewNotice::isClassOffered(int weaponClass) {
  switch (PDM::m_iVersion) {
    case 1:
      return weaponClass >= 1 && weaponClass <= 3;
    case 2:
      return weaponClass >= 1 && weaponClass <= 4;
    case 3:
      return weaponClass != DB::WEAPON_KIND_BOW;
    default:
      return true;
  }
}

// Takes up to three rows per call, since a notice has three lines. If five rows of a class
// qualify, the first notice lists three and a later frame's check finds the other two, because
// marked rows are skipped.
int StateNewNotice::CheckCreateWeaponNotice(DataBaseManager::eDBWeaponKindCategory weaponClass) {
  // A class the edition does not offer takes nothing: its rows stay
  // unmarked for a later edition.
  if (!isClass(weaponClass) || !isClassOffered(weaponClass)) return 0;
  const ClassRows& rows = kClassRows[weaponClass];
  m_iWeaponRangeStart = rows.first;
  int finds[kMaxFinds] = {-1, -1, -1};
  int found = 0;
  for (int row = rows.first; row <= rows.last && found < kMaxFinds; ++row) {
    if (PDM::getMakeEnableWeapon(row) || row == kHiddenWeapon1 || row == kHiddenWeapon2) continue;
    if (weaponQualifies(row)) finds[found++] = row;
  }
  if (found == 0) return 0;
  // Marked only after the search and before the dialog. Even if no dialog can be made, these rows
  // are not found again, so the checks still come to an end.
  for (int k = 0; k < found; ++k) PDM::setMakeEnableWeapon(finds[k], true);
  OpenCreateWeaponDialog(weaponClass, finds[0], finds[1], finds[2]);
  return 1;
}

// Like the weapon check, but the scan resumes at the last find. After finds at rows 3, 7 and 12 it
// starts again at 12, skips that row as marked and goes on from 13. Rows passed over earlier are
// not looked at again by this screen.
int StateNewNotice::CheckCreateArmorNotice() {
  int finds[kMaxFinds] = {-1, -1, -1};
  int found = 0;
  for (int row = m_iArmorScanPosition; row <= kLastArmor && found < kMaxFinds; ++row) {
    if (PDM::getMakeEnableArmor(row) || row == kHiddenArmor) continue;
    if (!armorQualifies(row)) continue;
    finds[found++] = row;
    m_iArmorScanPosition = row;
  }
  if (found == 0) return 0;
  for (int k = 0; k < found; ++k) PDM::setMakeEnableArmor(finds[k], true);
  OpenCreateArmorDialog(finds[0], finds[1], finds[2]);
  return 1;
}
