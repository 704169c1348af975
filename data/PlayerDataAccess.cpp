// The operations of PlayerDataManager on the fields of the record: bounded
// getters and setters, the caps, equipping, replay stamps and version codes.
#include "data/DataBaseManager.h"
#include "data/DebugFlagManager.h"
#include "data/PlayerDataManager.h"

#include <cstddef>
#include <ctime>

#include "engine/WallClock.h"

namespace {

using PDM = PlayerDataManager;

// Every index is tested as an unsigned number: a negative one is out of range
// like one above the top.
template <typename T, size_t N>
bool inRange(const T (&)[N], int index) {
  // N comes from the array's own type, so the bound follows the declaration. With N = 5, index 4
  // passes, 5 fails, and -1 turns into 4294967295 and fails too.
  return static_cast<size_t>(static_cast<unsigned>(index)) < N;
}

// Outside the array the answer is T(): 0, false or an empty text. A caller cannot tell that from a
// stored zero.
template <typename T, size_t N>
T getAt(const T (&array)[N], int index) {
  return inRange(array, index) ? array[index] : T();
}

// An index outside the array drops the value, and the caller is not told.
template <typename T, size_t N>
void setAt(T (&array)[N], int index, T value) {
  if (inRange(array, index)) array[index] = value;
}

// Limits the counted setters hand to remitCheck: 4 for weapons and armours, 99 for materials,
// items and drinks, 9999 for stage clears and 99999 for weapon uses.
const int kEquipCap = 4;
const int kCountCap = 99;
const int kClearCap = 9999;
const int kUseWeaponCap = 99999;

}  // namespace

// The value goes through remitCheck with its cap before setAt tests the index. The counted setters
// down to setUseWeaponNum work the same way and differ in array and cap only.
void PDM::setHaveWeapon(int weapon, int value) {
  setAt(m_iHaveWeapon, weapon, remitCheck(value, kEquipCap));
}
int PDM::getHaveWeapon(int weapon) { return getAt(m_iHaveWeapon, weapon); }
void PDM::setHaveArmor(int armor, int value) {
  setAt(m_iHaveArmor, armor, remitCheck(value, kEquipCap));
}
int PDM::getHaveArmor(int armor) { return getAt(m_iHaveArmor, armor); }
void PDM::setHaveMaterial(int material, int value) {
  setAt(m_iHaveMaterial, material, remitCheck(value, kCountCap));
}
int PDM::getHaveMaterial(int material) { return getAt(m_iHaveMaterial, material); }
void PDM::setHaveItem(int item, int value) {
  setAt(m_iHaveItem, item, remitCheck(value, kCountCap));
}
int PDM::getHaveItem(int item) { return getAt(m_iHaveItem, item); }
void PDM::setHaveDrink(int drink, int value) {
  setAt(m_iHaveDrink, drink, remitCheck(value, kCountCap));
}
int PDM::getHaveDrink(int drink) { return getAt(m_iHaveDrink, drink); }
void PDM::setStageClearNum(int stage, int value) {
  setAt(m_iStageClearNum, stage, remitCheck(value, kClearCap));
}
int PDM::getStageClearNum(int stage) { return getAt(m_iStageClearNum, stage); }
void PDM::setUseWeaponNum(int weaponClass, int value) {
  setAt(m_iUseWeaponNum, weaponClass, remitCheck(value, kUseWeaponCap));
}
int PDM::getUseWeaponNum(int weaponClass) { return getAt(m_iUseWeaponNum, weaponClass); }

// Flags have no cap, so the index test is the only one. Equipping does not look at ownership:
// setEquipSkill(3, true) succeeds even when getHaveSkill(3) is false, so the caller has to check
// that.
void PDM::setEquipSkill(int skill, bool on) { setAt(m_bEquipSkill, skill, on); }
bool PDM::getEquipSkill(int skill) { return getAt(m_bEquipSkill, skill); }
void PDM::setEquipDrink(int drink, bool on) { setAt(m_bEquipDrink, drink, on); }
bool PDM::getEquipDrink(int drink) { return getAt(m_bEquipDrink, drink); }
void PDM::setHaveSkill(int skill, bool on) { setAt(m_bHaveSkill, skill, on); }
bool PDM::getHaveSkill(int skill) { return getAt(m_bHaveSkill, skill); }
void PDM::setHaveOrder(int order, bool on) { setAt(m_bHaveOrder, order, on); }
bool PDM::getHaveOrder(int order) { return getAt(m_bHaveOrder, order); }
void PDM::setMakeEnableWeapon(int weapon, bool on) { setAt(m_bMakeEnableWeapon, weapon, on); }
bool PDM::getMakeEnableWeapon(int weapon) { return getAt(m_bMakeEnableWeapon, weapon); }
void PDM::setMakeEnableArmor(int armor, bool on) { setAt(m_bMakeEnableArmor, armor, on); }
bool PDM::getMakeEnableArmor(int armor) { return getAt(m_bMakeEnableArmor, armor); }
void PDM::setTryEnableLevel(int level, bool on) { setAt(m_bTryEnableLevel, level, on); }
bool PDM::getTryEnableLevel(int level) { return getAt(m_bTryEnableLevel, level); }
void PDM::setReplaySave(int slot, bool on) { setAt(m_bReplaySaveFlag, slot, on); }
bool PDM::getReplaySave(int slot) { return getAt(m_bReplaySaveFlag, slot); }

// Makes a setter and a getter that test the index but store the value as given, negative or huge.
// StageBestScore becomes setStageBestScore and getStageBestScore.
#define PDM_PLAIN_PAIR(Name, field)                                         \
  void PDM::set##Name(int index, int value) { setAt(field, index, value); } \
  int PDM::get##Name(int index) { return getAt(field, index); }

// The m_bReplay fields in this list are int arrays in spite of their prefix. setAt deduces T from
// both the array and the value, so a bool array would not compile here.
PDM_PLAIN_PAIR(StageBestScore, m_iStageBestScore)
PDM_PLAIN_PAIR(StageBestGrade, m_iStageBestGrade)
PDM_PLAIN_PAIR(LevelBestScore, m_iLevelBestScore)
PDM_PLAIN_PAIR(LevelBestGrade, m_iLevelBestGrade)
PDM_PLAIN_PAIR(LevelClearNum, m_iLevelClearNum)
PDM_PLAIN_PAIR(LevelExtraClearNum, m_iLevelExtraClearNum)
PDM_PLAIN_PAIR(BattleGrade, m_iBattleGrade)
PDM_PLAIN_PAIR(BattleDestParts, m_iBattleDestParts)
PDM_PLAIN_PAIR(BattlePlayerWeapon, m_iBattlePlayerWeapon)
PDM_PLAIN_PAIR(BattlePlayerArmor, m_iBattlePlayerArmor)
PDM_PLAIN_PAIR(BattlePlayerHR, m_iBattlePlayerHR)
PDM_PLAIN_PAIR(BattlePlayerOrder, m_iBattlePlayerOrder)
PDM_PLAIN_PAIR(BattlePlayerWeaponPower, m_iBattlePlayerWeaponPower)
PDM_PLAIN_PAIR(BattlePlayerArmorPower, m_iBattlePlayerArmorPower)
PDM_PLAIN_PAIR(BattlePlayerPlayTime, m_iBattlePlayerPlayTime)
PDM_PLAIN_PAIR(BattlePlayerLastUpdataYear, m_iBattlePlayerLastUpdataYear)
PDM_PLAIN_PAIR(BattlePlayerLastUpdataMonth, m_iBattlePlayerLastUpdataMonth)
PDM_PLAIN_PAIR(BattlePlayerLastUpdataDay, m_iBattlePlayerLastUpdataDay)
PDM_PLAIN_PAIR(BattlePlayerLastUpdataHour, m_iBattlePlayerLastUpdataHour)
PDM_PLAIN_PAIR(BattlePlayerLastUpdataMin, m_iBattlePlayerLastUpdataMin)
PDM_PLAIN_PAIR(ReplayQuestNum, m_bReplayQuestNum)
PDM_PLAIN_PAIR(ReplayQuestScore, m_bReplayQuestScore)
PDM_PLAIN_PAIR(ReplayQuestGread, m_bReplayQuestGread)
PDM_PLAIN_PAIR(ReplayWepon, m_bReplayWepon)
PDM_PLAIN_PAIR(ReplayArmor, m_bReplayArmor)
PDM_PLAIN_PAIR(ReplayWeponLV, m_bReplayWeponLV)
PDM_PLAIN_PAIR(ReplayArmorLV, m_bReplayArmorLV)

#undef PDM_PLAIN_PAIR

void PDM::setBattlePlayerName(int player, String name) { setAt(m_sBattlePlayerName, player, name); }
String PDM::getBattlePlayerName(int player) { return getAt(m_sBattlePlayerName, player); }

// Stamps one part of the current local time on a replay slot: kind 0 is the year, 1 the month, 2
// the day, 3 the hour and 4 the minute. A full stamp takes five calls, and each reads the clock
// again.
void PDM::setReplayData(int slot, int kind) {
  // The cases below index their arrays directly, so the slot is tested here once; the flags and
  // the five time arrays all have kReplaySlotCount elements.
  if (!inRange(m_bReplaySaveFlag, slot)) return;
  std::tm local{};
  // Without a local time the slot keeps its old stamp.
  if (!WallClock::localTime(&local)) return;
  switch (kind) {
    case 0:
      // tm_year counts from 1900: 112 is stored as 2012.
      m_bReplayYear[slot] = local.tm_year + 1900;
      break;
    case 1:
      m_bReplayMonth[slot] = local.tm_mon + 1;
      // tm_mon counts from 0: 2 is March and is stored as 3.
      break;
    case 2:
      m_bReplayDate[slot] = local.tm_mday;
      break;
    case 3:
      m_bReplayTime[slot] = local.tm_hour;
      break;
    case 4:
      m_bReplayMint[slot] = local.tm_min;
      break;
    default:
      break;
  }
}

// Takes the same kinds as setReplayData; an unknown kind or a slot outside the array gives 0.
int PDM::getReplayData(int slot, int kind) {
  switch (kind) {
    case 0:
      return getAt(m_bReplayYear, slot);
    case 1:
      return getAt(m_bReplayMonth, slot);
    case 2:
      return getAt(m_bReplayDate, slot);
    case 3:
      return getAt(m_bReplayTime, slot);
    case 4:
      return getAt(m_bReplayMint, slot);
    default:
      return 0;
  }
}

// Stores the weapon without a range test, then files it by its database class as the last one used
// of that class.
void PDM::setEquipWeapon(int weapon) {
  m_iEquipWeapon = weapon;
  switch (DataBaseManager::getWeaponData(weapon, DataBaseManager::WEAPON_CLASS, 0)) {
    case DataBaseManager::WEAPON_KIND_GREAT_SWORD:
      m_iEquipLastWeaponGreatSword = weapon;
      break;
    case DataBaseManager::WEAPON_KIND_SWORD:
      m_iEquipLastWeaponSingleSword = weapon;
      break;
    case DataBaseManager::WEAPON_KIND_DUAL_BLADES:
      m_iEquipLastWeaponDualBlades = weapon;
      break;
    case DataBaseManager::WEAPON_KIND_HAMMER:
      m_iEquipLastWeaponHammer = weapon;
      break;
    case DataBaseManager::WEAPON_KIND_LANCE:
    // Lances and gunlances share one field, so equipping a gunlance replaces the lance remembered
    // before it.
    case DataBaseManager::WEAPON_KIND_GUNLANCE:
      m_iEquipLastWeaponLance = weapon;
      break;
    case DataBaseManager::WEAPON_KIND_BOW:
      m_iEquipLastWeaponBow = weapon;
      break;
    // For another class no last weapon changes, though m_iEquipWeapon already has.
    default:
      break;
  }
}

// The flag manager is missing until the constructor's last step and after the destructor. In that
// time a flag set here is dropped, flags read false and the two texts are empty.
void PDM::setDebugFlag(eDebugFlag flag, bool on) {
  if (mDebugManager != nullptr) mDebugManager->setDebugFlag(flag, on);
}

bool PDM::isDebugFlag(eDebugFlag flag) {
  return mDebugManager != nullptr && mDebugManager->isDebugFlag(flag);
}

String PDM::getDebugFlagTitle(eDebugFlag flag) {
  return mDebugManager != nullptr ? mDebugManager->getDebugFlagTitle(flag) : String();
}

String PDM::getDebugFlagInfo(eDebugFlag flag) {
  return mDebugManager != nullptr ? mDebugManager->getDebugFlagInfo(flag) : String();
}

// Codes 0 to 61 as one character, digits first, then small letters, then capitals: 9 gives '9', 10
// 'a', 35 'z', 36 'A' and 61 'Z'. Other numbers give a space.
int PDM::getCharVer(int value) {
  if (value >= 0 && value <= 9) return '0' + value;
  if (value >= 10 && value <= 35) return 'a' + (value - 10);
  if (value >= 36 && value <= 61) return 'A' + (value - 36);
  return ' ';
}

// Undoes getCharVer for 0 to 61: 'c' is 2 + 10 = 12 and 'C' is 2 + 36 = 38. A space or another
// unknown character gives 0, so a number that getCharVer could not code comes back as 0.
int PDM::getIntVer(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'z') return character - 'a' + 10;
  if (character >= 'A' && character <= 'Z') return character - 'A' + 36;
  return 0;
}
