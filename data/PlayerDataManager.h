#pragma once

#include "data/DebugFlag.h"
#include "engine/String.h"

class Bundle;
class DebugFlagManager;

// The player's whole progress and the hand-over values of the hunt being set
// up or just ended, all static, so that every screen, the hunt and the
// monsters read and change them directly.
//
// The progress is one record in "playerData.bbf" (69 keys): read once when
// the manager is made, written whole by save() whenever a screen has changed
// something, and again when the manager is deleted at stop. Each save also
// writes the developer flags, which the manager owns.
//
// The accessors test every index as an unsigned number, so a negative index
// is out of range like one above the top: a setter then changes nothing and a
// getter answers 0, false or an empty text. No accessor saves.
class PlayerDataManager {
 public:
  // Sizes of the record's arrays. The constants are constexpr (inline), so
  // callers may pass them by reference, to std::min say, with no definition
  // elsewhere.
  static constexpr int kWeaponCount = 163;
  static constexpr int kArmorCount = 27;
  static constexpr int kMaterialCount = 81;
  static constexpr int kItemCount = 12;
  static constexpr int kDrinkCount = 6;
  static constexpr int kSkillCount = 24;
  static constexpr int kOrderCount = 50;  // titles
  static constexpr int kStageCount = 26;  // quests, by monster number
  static constexpr int kLevelCount = 6;
  static constexpr int kWeaponClassCount = 8;
  static constexpr int kReplaySlotCount = 30;
  static constexpr int kBattlePlayerCount = 4;
  static constexpr int kMonsterPartCount = 8;
  static constexpr int kBattleGradeCount = 4;
  static constexpr int kRecordKeyCount = 69;

  // Counter caps applied with remitCheck.
  static constexpr int kMoneyCap = 99999999;
  static constexpr int kMultiPlayCap = 99999999;
  static constexpr int kGuildPointCap = 9999;
  static constexpr int kPlayTimeCap = 35999999;  // 9,999 hours 59 minutes 59 seconds

  // New-game values, then the file, then the edition from the host's version
  // name (saving when it changes), then the developer flags.
  PlayerDataManager();
  // Saves the progress and the developer flags.
  virtual ~PlayerDataManager();

  PlayerDataManager(const PlayerDataManager&) = delete;
  PlayerDataManager& operator=(const PlayerDataManager&) = delete;

  // Every field to its new-game value, except the extra-quest unlock and
  // ending progress, the replay being played, the replay offer, the loaded
  // menu sounds and the version parts.
  static void initialize();
  // Reads "playerData.bbf" into the fields. A number or text missing from the
  // file takes its load default; an array missing keeps its value. A stored
  // array copies at most its stored bytes (the rest of the field is zeroed),
  // and a stored flag byte other than 0 or 1 counts as true.
  static void load();
  // Stamps the save time (when the application exists), writes every field
  // to "playerData.bbf", then the developer flags. The social-network
  // password is never written: its key holds an empty text. True when both
  // files are in place (the progress alone while the flags do not exist
  // yet); a file that could not be written keeps its previous contents, and
  // the flags are saved even when the progress was not.
  static bool save();
  // Copies at most size bytes of the record's block entry `key` into data and
  // zeroes the rest of the size bytes. True when the entry is there; without
  // it, data is left unchanged.
  static bool loadArray(String key, void* data, int size);

  // Settles m_iMasterVersion, m_iMajorVersion, m_iMinorVersion and the
  // edition from a version name of the form M.mm.nn; saves when the edition
  // changes. A name that is missing, shorter than seven characters or without
  // digits where they are read keeps the stored edition (0 becomes 1).
  static void applyVersionName(const String& versionName);

  // The smaller of value and cap; no lower bound.
  static int remitCheck(int value, int cap) { return value < cap ? value : cap; }

  // Capped counts.
  static void setHaveWeapon(int weapon, int value);  // cap 4
  static int getHaveWeapon(int weapon);
  static void setHaveArmor(int armor, int value);  // cap 4
  static int getHaveArmor(int armor);
  static void setHaveMaterial(int material, int value);  // cap 99
  static int getHaveMaterial(int material);
  static void setHaveItem(int item, int value);  // cap 99
  static int getHaveItem(int item);
  static void setHaveDrink(int drink, int value);  // cap 99
  static int getHaveDrink(int drink);
  static void setStageClearNum(int stage, int value);  // cap 9999
  static int getStageClearNum(int stage);
  static void setUseWeaponNum(int weaponClass, int value);  // cap 99999
  static int getUseWeaponNum(int weaponClass);

  // Flags.
  static void setEquipSkill(int skill, bool on);
  static bool getEquipSkill(int skill);
  static void setEquipDrink(int drink, bool on);
  static bool getEquipDrink(int drink);
  static void setHaveSkill(int skill, bool on);
  static bool getHaveSkill(int skill);
  static void setHaveOrder(int order, bool on);
  static bool getHaveOrder(int order);
  static void setMakeEnableWeapon(int weapon, bool on);
  static bool getMakeEnableWeapon(int weapon);
  static void setMakeEnableArmor(int armor, bool on);
  static bool getMakeEnableArmor(int armor);
  static void setTryEnableLevel(int level, bool on);
  static bool getTryEnableLevel(int level);
  static void setReplaySave(int slot, bool on);
  static bool getReplaySave(int slot);

  // Plain values.
  static void setStageBestScore(int stage, int value);
  static int getStageBestScore(int stage);
  static void setStageBestGrade(int stage, int value);
  static int getStageBestGrade(int stage);
  static void setLevelBestScore(int level, int value);
  static int getLevelBestScore(int level);
  static void setLevelBestGrade(int level, int value);
  static int getLevelBestGrade(int level);
  static void setLevelClearNum(int level, int value);
  static int getLevelClearNum(int level);
  static void setLevelExtraClearNum(int stage, int value);
  static int getLevelExtraClearNum(int stage);
  static void setBattleGrade(int entry, int value);
  static int getBattleGrade(int entry);
  static void setBattleDestParts(int part, int value);
  static int getBattleDestParts(int part);
  static void setBattlePlayerWeapon(int player, int value);
  static int getBattlePlayerWeapon(int player);
  static void setBattlePlayerArmor(int player, int value);
  static int getBattlePlayerArmor(int player);
  static void setBattlePlayerHR(int player, int value);
  static int getBattlePlayerHR(int player);
  static void setBattlePlayerOrder(int player, int value);
  static int getBattlePlayerOrder(int player);
  static void setBattlePlayerWeaponPower(int player, int value);
  static int getBattlePlayerWeaponPower(int player);
  static void setBattlePlayerArmorPower(int player, int value);
  static int getBattlePlayerArmorPower(int player);
  static void setBattlePlayerPlayTime(int player, int value);
  static int getBattlePlayerPlayTime(int player);
  static void setBattlePlayerLastUpdataYear(int player, int value);
  static int getBattlePlayerLastUpdataYear(int player);
  static void setBattlePlayerLastUpdataMonth(int player, int value);
  static int getBattlePlayerLastUpdataMonth(int player);
  static void setBattlePlayerLastUpdataDay(int player, int value);
  static int getBattlePlayerLastUpdataDay(int player);
  static void setBattlePlayerLastUpdataHour(int player, int value);
  static int getBattlePlayerLastUpdataHour(int player);
  static void setBattlePlayerLastUpdataMin(int player, int value);
  static int getBattlePlayerLastUpdataMin(int player);
  static void setReplayQuestNum(int slot, int value);
  static int getReplayQuestNum(int slot);
  static void setReplayQuestScore(int slot, int value);
  static int getReplayQuestScore(int slot);
  static void setReplayQuestGread(int slot, int value);
  static int getReplayQuestGread(int slot);
  static void setReplayWepon(int slot, int value);
  static int getReplayWepon(int slot);
  static void setReplayArmor(int slot, int value);
  static int getReplayArmor(int slot);
  static void setReplayWeponLV(int slot, int value);
  static int getReplayWeponLV(int slot);
  static void setReplayArmorLV(int slot, int value);
  static int getReplayArmorLV(int slot);

  static void setBattlePlayerName(int player, String name);
  static String getBattlePlayerName(int player);

  // Stamps one part of the current local time into a replay slot's record:
  // kind 0 the year, 1 the month 1 to 12, 2 the day, 3 the hour, 4 the
  // minute; another kind stores nothing (and reads 0).
  static void setReplayData(int slot, int kind);
  static int getReplayData(int slot, int kind);

  // Equips a weapon and remembers it as the last weapon of its class (lances
  // and gunlances share one memory). A class the weapon database does not
  // give (not open, or another value) remembers nothing.
  static void setEquipWeapon(int weapon);

  // A co-op hunt (battle mode 2 or 3).
  static bool isMultiMode() { return m_iBattleMode == 2 || m_iBattleMode == 3; }

  // The developer flags; while they do not exist, nothing, false and empty.
  static void setDebugFlag(eDebugFlag flag, bool on);
  static void setDebugFlag(int flag, bool on) { setDebugFlag(static_cast<eDebugFlag>(flag), on); }
  static bool isDebugFlag(eDebugFlag flag);
  static bool isDebugFlag(int flag) { return isDebugFlag(static_cast<eDebugFlag>(flag)); }
  static String getDebugFlagTitle(eDebugFlag flag);
  static String getDebugFlagTitle(int flag) {
    return getDebugFlagTitle(static_cast<eDebugFlag>(flag));
  }
  static String getDebugFlagInfo(eDebugFlag flag);
  static String getDebugFlagInfo(int flag) {
    return getDebugFlagInfo(static_cast<eDebugFlag>(flag));
  }

  // One character of a co-op session name for a version number, base 62:
  // '0'-'9' for 0 to 9, 'a'-'z' for 10 to 35, 'A'-'Z' for 36 to 61, a blank
  // for anything else; getIntVer is the inverse (0 for any other character).
  static int getCharVer(int value);
  static int getIntVer(char character);

  // The record's Bundle and the developer flags, owned by the manager.
  static Bundle* mPlayerDataBundle;
  static DebugFlagManager* mDebugManager;

  // --- The saved record, in file order ---
  static int m_iVersion;  // the edition, 1 to 4
  static int m_iEquipWeapon;
  static int m_iEquipArmor;
  static int m_iEquipLastWeaponGreatSword;
  static int m_iEquipLastWeaponSingleSword;
  static int m_iEquipLastWeaponDualBlades;
  static int m_iEquipLastWeaponHammer;
  static int m_iEquipLastWeaponLance;  // lance or gunlance
  static int m_iEquipLastWeaponBow;
  static bool m_bEquipSkill[kSkillCount];
  static bool m_bEquipDrink[kDrinkCount];
  static int m_iEquipOrder;  // title on the guild card
  static int m_iHaveMoney;
  static int m_iHaveWeapon[kWeaponCount];  // 0 not owned, 1 to 4 owned at level 0 to 3
  static int m_iHaveArmor[kArmorCount];
  static int m_iHaveMaterial[kMaterialCount];
  static int m_iHaveItem[kItemCount];
  static bool m_bHaveSkill[kSkillCount];
  static int m_iHaveDrink[kDrinkCount];
  static bool m_bHaveOrder[kOrderCount];
  static bool m_bMakeEnableWeapon[kWeaponCount];
  static bool m_bMakeEnableArmor[kArmorCount];
  static bool m_bTryEnableLevel[kLevelCount];
  static int m_iXSlashFinishCount;
  static int m_iFSlashFinishCount;
  static String m_sMyName;
  static int m_iGuildPoint;
  static int m_iTotalPlayTime;  // seconds
  static int m_iStageBestScore[kStageCount];
  static int m_iStageBestGrade[kStageCount];
  static int m_iStageClearNum[kStageCount];
  static int m_iLevelBestScore[kLevelCount];
  static int m_iLevelBestGrade[kLevelCount];
  static int m_iLevelClearNum[kLevelCount];
  static int m_iLevelExtraClearNum[kStageCount];
  static int m_iUseWeaponNum[kWeaponClassCount];  // by weapon class 1 to 7
  static int m_iMultiPlayNum;
  static int m_iLastUpdataYear;
  static int m_iLastUpdataMonth;
  static int m_iLastUpdataDay;
  static int m_iLastUpdataHour;
  static int m_iLastUpdataMin;
  static int m_iLastUpdataSec;
  static bool m_bFinishFirstTutorial;
  static int m_iExtraEndingFlag;
  static int m_bExtraModeOnFlag;
  static bool m_bDebugMode;
  static String m_TwitterName;
  static String m_TwitterPass;  // held in memory only
  static bool m_TwitterAutoTwitt;
  static int m_TwitterRand;
  static int m_TwitterFollow;
  static bool m_bReplaySaveFlag[kReplaySlotCount];
  static int m_bReplayYear[kReplaySlotCount];
  static int m_bReplayMonth[kReplaySlotCount];
  static int m_bReplayDate[kReplaySlotCount];
  static int m_bReplayTime[kReplaySlotCount];
  static int m_bReplayMint[kReplaySlotCount];
  static int m_bReplayQuestNum[kReplaySlotCount];  // monster id, + 100 for an extra quest
  static int m_bReplayQuestScore[kReplaySlotCount];
  static int m_bReplayQuestGread[kReplaySlotCount];
  static int m_bReplayWepon[kReplaySlotCount];
  static int m_bReplayArmor[kReplaySlotCount];
  static int m_bReplayWeponLV[kReplaySlotCount];
  static int m_bReplayArmorLV[kReplaySlotCount];
  static int m_iAppStoreDrinkFlag;
  static int m_iAppStoreViewFlag;
  static int m_iAppStoreExtraDrinkFlag;
  static int m_iAppStoreExtraViewFlag;

  // --- The hunt's set-up and results, and the running game (not saved) ---
  static int m_iBattleMode;  // 0 a level in a row, 1 one quest, 2 and 3 co-op
  static int m_iBattlePlayerNum;
  static int m_iBattleMonsterID;  // quest 0 to 25
  static int m_iBattleFieldID;
  static int m_iBattleLevel;
  static int m_iBattleStageNum;
  static int m_iBattleStageScore;
  static int m_iBattleTotalScore;
  static int m_iBattleGrade[kBattleGradeCount];
  static int m_iBattleDestParts[kMonsterPartCount];
  static int m_iBattlePlayerID;
  static String m_sBattlePlayerName[kBattlePlayerCount];
  static int m_iBattlePlayerWeapon[kBattlePlayerCount];
  static int m_iBattlePlayerArmor[kBattlePlayerCount];
  static int m_iBattlePlayerHR[kBattlePlayerCount];
  static int m_iBattlePlayerOrder[kBattlePlayerCount];
  static int m_iBattlePlayerWeaponPower[kBattlePlayerCount];
  static int m_iBattlePlayerArmorPower[kBattlePlayerCount];
  static int m_iBattlePlayerPlayTime[kBattlePlayerCount];
  static int m_iBattlePlayerLastUpdataYear[kBattlePlayerCount];
  static int m_iBattlePlayerLastUpdataMonth[kBattlePlayerCount];
  static int m_iBattlePlayerLastUpdataDay[kBattlePlayerCount];
  static int m_iBattlePlayerLastUpdataHour[kBattlePlayerCount];
  static int m_iBattlePlayerLastUpdataMin[kBattlePlayerCount];
  static bool m_bExtraMode;
  static bool m_bTutorialFlag;
  static bool m_bBattleReady;
  static int m_iTrainingCategory;
  static bool m_bReplay;
  static int m_iReplayDataIndex;
  static int m_iReplayHaveWeapon;
  static int m_iReplayHaveArmor;
  static bool m_bReplaySaveCondition;
  static int m_iReplaySaveGameFlag;
  static int m_iEndingViewFlag;
  static bool m_bNoPotionClearFlag;
  static bool m_bNoContinueClearFlag;
  static bool m_bNoDamageClearFlag;
  static int m_iPlayingSound;  // menu music playing, -1 for none
  static bool m_bReadSE;
  static int m_iDebugTouchCnt;
  static int m_iMasterVersion;
  static int m_iMajorVersion;
  static int m_iMinorVersion;
};
