// The progress record: its fields, its file and the manager's life. The
// operations on the fields are in PlayerDataAccess.cpp.
#include "data/PlayerDataManager.h"

#include "data/DebugFlagManager.h"
#include "data/GameFiles.h"
#include "engine/WallClock.h"
#include "engine/app/GameStateManager.h"
#include "engine/app/IApplicationManager.h"
#include "engine/files/Bundle.h"

#include <cstring>
#include <ctime>
#include <vector>

// Owned here: made by the constructor, or by load when there is none, and deleted by the
// destructor. While it is null, save and loadArray refuse to work.
Bundle* PlayerDataManager::mPlayerDataBundle = nullptr;
// Null until the constructor's last step and again after the destructor; save leaves the debug
// flags out while it is null.
DebugFlagManager* PlayerDataManager::mDebugManager = nullptr;

// The fields from here to m_iAppStoreExtraViewFlag each have a row in kRecord and go to the file.
// Their values here hold only until the constructor runs initialize and load.
int PlayerDataManager::m_iVersion = 0;
int PlayerDataManager::m_iEquipWeapon = 0;
int PlayerDataManager::m_iEquipArmor = 0;
// Six fields serve seven starting weapons, since lance and gunlance share m_iEquipLastWeaponLance.
int PlayerDataManager::m_iEquipLastWeaponGreatSword = 0;
int PlayerDataManager::m_iEquipLastWeaponSingleSword = 0;
int PlayerDataManager::m_iEquipLastWeaponDualBlades = 0;
int PlayerDataManager::m_iEquipLastWeaponHammer = 0;
int PlayerDataManager::m_iEquipLastWeaponLance = 0;
int PlayerDataManager::m_iEquipLastWeaponBow = 0;
// The arrays need no initialiser: static storage starts them at zero or false.
bool PlayerDataManager::m_bEquipSkill[kSkillCount];
bool PlayerDataManager::m_bEquipDrink[kDrinkCount];
int PlayerDataManager::m_iEquipOrder = 0;
int PlayerDataManager::m_iHaveMoney = 0;
int PlayerDataManager::m_iHaveWeapon[kWeaponCount];
int PlayerDataManager::m_iHaveArmor[kArmorCount];
int PlayerDataManager::m_iHaveMaterial[kMaterialCount];
int PlayerDataManager::m_iHaveItem[kItemCount];
bool PlayerDataManager::m_bHaveSkill[kSkillCount];
int PlayerDataManager::m_iHaveDrink[kDrinkCount];
bool PlayerDataManager::m_bHaveOrder[kOrderCount];
bool PlayerDataManager::m_bMakeEnableWeapon[kWeaponCount];
bool PlayerDataManager::m_bMakeEnableArmor[kArmorCount];
bool PlayerDataManager::m_bTryEnableLevel[kLevelCount];
int PlayerDataManager::m_iXSlashFinishCount = 0;
int PlayerDataManager::m_iFSlashFinishCount = 0;
String PlayerDataManager::m_sMyName;
int PlayerDataManager::m_iGuildPoint = 0;
int PlayerDataManager::m_iTotalPlayTime = 0;
int PlayerDataManager::m_iStageBestScore[kStageCount];
int PlayerDataManager::m_iStageBestGrade[kStageCount];
int PlayerDataManager::m_iStageClearNum[kStageCount];
int PlayerDataManager::m_iLevelBestScore[kLevelCount];
int PlayerDataManager::m_iLevelBestGrade[kLevelCount];
int PlayerDataManager::m_iLevelClearNum[kLevelCount];
// Sized by kStageCount, unlike the level arrays above it. Its row in kRecord uses the same count,
// and the two have to change together.
int PlayerDataManager::m_iLevelExtraClearNum[kStageCount];
int PlayerDataManager::m_iUseWeaponNum[kWeaponClassCount];
int PlayerDataManager::m_iMultiPlayNum = 0;
int PlayerDataManager::m_iLastUpdataYear = 0;
int PlayerDataManager::m_iLastUpdataMonth = 0;
int PlayerDataManager::m_iLastUpdataDay = 0;
int PlayerDataManager::m_iLastUpdataHour = 0;
int PlayerDataManager::m_iLastUpdataMin = 0;
int PlayerDataManager::m_iLastUpdataSec = 0;
bool PlayerDataManager::m_bFinishFirstTutorial = false;
int PlayerDataManager::m_iExtraEndingFlag = 0;
// An int in spite of its prefix, so its row in kRecord is a Number and not a Flag.
int PlayerDataManager::m_bExtraModeOnFlag = 0;
bool PlayerDataManager::m_bDebugMode = false;
String PlayerDataManager::m_TwitterName;
String PlayerDataManager::m_TwitterPass;
bool PlayerDataManager::m_TwitterAutoTwitt = false;
int PlayerDataManager::m_TwitterRand = 0;
int PlayerDataManager::m_TwitterFollow = 0;
// One slot number indexes this array and the twelve that follow it, so a replay's data lie across
// all thirteen.
bool PlayerDataManager::m_bReplaySaveFlag[kReplaySlotCount];
int PlayerDataManager::m_bReplayYear[kReplaySlotCount];
int PlayerDataManager::m_bReplayMonth[kReplaySlotCount];
int PlayerDataManager::m_bReplayDate[kReplaySlotCount];
int PlayerDataManager::m_bReplayTime[kReplaySlotCount];
int PlayerDataManager::m_bReplayMint[kReplaySlotCount];
int PlayerDataManager::m_bReplayQuestNum[kReplaySlotCount];
int PlayerDataManager::m_bReplayQuestScore[kReplaySlotCount];
int PlayerDataManager::m_bReplayQuestGread[kReplaySlotCount];
int PlayerDataManager::m_bReplayWepon[kReplaySlotCount];
int PlayerDataManager::m_bReplayArmor[kReplaySlotCount];
int PlayerDataManager::m_bReplayWeponLV[kReplaySlotCount];
int PlayerDataManager::m_bReplayArmorLV[kReplaySlotCount];
int PlayerDataManager::m_iAppStoreDrinkFlag = 0;
int PlayerDataManager::m_iAppStoreViewFlag = 0;
int PlayerDataManager::m_iAppStoreExtraDrinkFlag = 0;
int PlayerDataManager::m_iAppStoreExtraViewFlag = 0;

// The fields from here down have no row in kRecord: they are not saved, and load does not touch
// them. initialize resets them, apart from those its closing comment lists.
int PlayerDataManager::m_iBattleMode = 0;
int PlayerDataManager::m_iBattlePlayerNum = 0;
int PlayerDataManager::m_iBattleMonsterID = 0;
int PlayerDataManager::m_iBattleFieldID = 0;
int PlayerDataManager::m_iBattleLevel = 0;
int PlayerDataManager::m_iBattleStageNum = 0;
int PlayerDataManager::m_iBattleStageScore = 0;
int PlayerDataManager::m_iBattleTotalScore = 0;
int PlayerDataManager::m_iBattleGrade[kBattleGradeCount];
int PlayerDataManager::m_iBattleDestParts[kMonsterPartCount];
int PlayerDataManager::m_iBattlePlayerID = 0;
String PlayerDataManager::m_sBattlePlayerName[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerWeapon[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerArmor[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerHR[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerOrder[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerWeaponPower[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerArmorPower[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerPlayTime[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerLastUpdataYear[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerLastUpdataMonth[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerLastUpdataDay[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerLastUpdataHour[kBattlePlayerCount];
int PlayerDataManager::m_iBattlePlayerLastUpdataMin[kBattlePlayerCount];
bool PlayerDataManager::m_bExtraMode = false;
bool PlayerDataManager::m_bTutorialFlag = false;
bool PlayerDataManager::m_bBattleReady = false;
int PlayerDataManager::m_iTrainingCategory = 0;
bool PlayerDataManager::m_bReplay = false;
int PlayerDataManager::m_iReplayDataIndex = 0;
int PlayerDataManager::m_iReplayHaveWeapon = 0;
int PlayerDataManager::m_iReplayHaveArmor = 0;
bool PlayerDataManager::m_bReplaySaveCondition = false;
int PlayerDataManager::m_iReplaySaveGameFlag = 0;
int PlayerDataManager::m_iEndingViewFlag = 0;
bool PlayerDataManager::m_bNoPotionClearFlag = false;
bool PlayerDataManager::m_bNoContinueClearFlag = false;
bool PlayerDataManager::m_bNoDamageClearFlag = false;
// Rests at -1, which initialize also puts back, since the other counters' 0 is not used for it.
int PlayerDataManager::m_iPlayingSound = -1;
bool PlayerDataManager::m_bReadSE = false;
int PlayerDataManager::m_iDebugTouchCnt = 0;
// The three parts of the version name, written by applyVersionName only when it can read the name.
int PlayerDataManager::m_iMasterVersion = 0;
int PlayerDataManager::m_iMajorVersion = 0;
int PlayerDataManager::m_iMinorVersion = 0;

namespace {

using PDM = PlayerDataManager;

const char* const kFileName = "playerData.bbf";
const char* const kPasswordKey = "PDM_TWITTER_PASS";

// Tells loadEntry and saveEntry what lies behind a row's void pointer. Nothing checks that it
// matches the field's declared type: a Number row over a bool would write a whole int into it.
enum class Kind {
  Number,     // a 32-bit number entry
  Flag,       // a number entry holding 0 or 1
  IntArray,   // a block of 32-bit elements, least significant byte first
  FlagArray,  // a block of one byte per flag, 0 or 1
  Text,       // a string entry
  Password,   // a string entry that is never written (see save)
};

// Ties one key to one field. Load and save both walk the same table, so a new saved field needs
// its row here and kRecordKeyCount raised with it. For a block, count must equal the array's
// declared length, because the loops run over the field by it.
struct RecordKey {
  const char* key;
  Kind kind;
  void* field;
  int count;        // elements of an array field
  // Read for Number and Flag rows only. A missing text becomes empty, and a missing block leaves
  // its field alone.
  int loadDefault;  // what load stores for a missing number
};

// The record in file order: save sets the keys in this order, so a file
// written from scratch lists them so.
const RecordKey kRecord[PDM::kRecordKeyCount] = {
    {"PDM_VERSION", Kind::Number, &PDM::m_iVersion, 1, 0},
    {"PDM_EQ_WEAPON", Kind::Number, &PDM::m_iEquipWeapon, 1, 27},
    {"PDM_EQ_ARMOR", Kind::Number, &PDM::m_iEquipArmor, 1, 0},
    {"PDM_EQ_LASTWEAPON_GS", Kind::Number, &PDM::m_iEquipLastWeaponGreatSword, 1, 0},
    {"PDM_EQ_LASTWEAPON_SS", Kind::Number, &PDM::m_iEquipLastWeaponSingleSword, 1, 27},
    {"PDM_EQ_LASTWEAPON_DB", Kind::Number, &PDM::m_iEquipLastWeaponDualBlades, 1, 54},
    {"PDM_EQ_LASTWEAPON_HA", Kind::Number, &PDM::m_iEquipLastWeaponHammer, 1, 81},
    {"PDM_EQ_LASTWEAPON_LA", Kind::Number, &PDM::m_iEquipLastWeaponLance, 1, 108},
    {"PDM_EQ_LASTWEAPON_BW", Kind::Number, &PDM::m_iEquipLastWeaponBow, 1, 136},
    {"PDM_EQ_SKILL", Kind::FlagArray, PDM::m_bEquipSkill, PDM::kSkillCount, 0},
    {"PDM_EQ_DRINK", Kind::FlagArray, PDM::m_bEquipDrink, PDM::kDrinkCount, 0},
    {"PDM_EQ_ORDER", Kind::Number, &PDM::m_iEquipOrder, 1, 0},
    {"PDM_HAVE_MONEY", Kind::Number, &PDM::m_iHaveMoney, 1, 0},
    {"PDM_HAVE_WEAPON", Kind::IntArray, PDM::m_iHaveWeapon, PDM::kWeaponCount, 0},
    {"PDM_HAVE_ARMOR", Kind::IntArray, PDM::m_iHaveArmor, PDM::kArmorCount, 0},
    {"PDM_HAVE_MATERIAL", Kind::IntArray, PDM::m_iHaveMaterial, PDM::kMaterialCount, 0},
    {"PDM_HAVE_ITEM", Kind::IntArray, PDM::m_iHaveItem, PDM::kItemCount, 0},
    {"PDM_HAVE_SKILL", Kind::FlagArray, PDM::m_bHaveSkill, PDM::kSkillCount, 0},
    {"PDM_HAVE_DRINK", Kind::IntArray, PDM::m_iHaveDrink, PDM::kDrinkCount, 0},
    {"PDM_HAVE_ORDER", Kind::FlagArray, PDM::m_bHaveOrder, PDM::kOrderCount, 0},
    {"PDM_ENABLE_WEAPON", Kind::FlagArray, PDM::m_bMakeEnableWeapon, PDM::kWeaponCount, 0},
    {"PDM_ENABLE_ARMOR", Kind::FlagArray, PDM::m_bMakeEnableArmor, PDM::kArmorCount, 0},
    {"PDM_ENABLE_LEVEL", Kind::FlagArray, PDM::m_bTryEnableLevel, PDM::kLevelCount, 0},
    {"PDM_XFINISH_COUNT", Kind::Number, &PDM::m_iXSlashFinishCount, 1, 0},
    {"PDM_FFINISH_COUNT", Kind::Number, &PDM::m_iFSlashFinishCount, 1, 0},
    {"PDM_MYNAME", Kind::Text, &PDM::m_sMyName, 1, 0},
    {"PDM_GP", Kind::Number, &PDM::m_iGuildPoint, 1, 0},
    {"PDM_PLAYTIME", Kind::Number, &PDM::m_iTotalPlayTime, 1, 0},
    {"PDM_STAGE_BESTSCORE", Kind::IntArray, PDM::m_iStageBestScore, PDM::kStageCount, 0},
    {"PDM_STAGE_BESTGRADE", Kind::IntArray, PDM::m_iStageBestGrade, PDM::kStageCount, 0},
    {"PDM_STAGE_CLEARNUM", Kind::IntArray, PDM::m_iStageClearNum, PDM::kStageCount, 0},
    {"PDM_LEVEL_BESTSCORE", Kind::IntArray, PDM::m_iLevelBestScore, PDM::kLevelCount, 0},
    {"PDM_LEVEL_BESTGRADE", Kind::IntArray, PDM::m_iLevelBestGrade, PDM::kLevelCount, 0},
    {"PDM_LEVEL_CLEARNUM", Kind::IntArray, PDM::m_iLevelClearNum, PDM::kLevelCount, 0},
    {"PDM_LEVEL_EXTRA_CLEARNUM", Kind::IntArray, PDM::m_iLevelExtraClearNum, PDM::kStageCount, 0},
    {"PDM_USEWEAPON_NUM", Kind::IntArray, PDM::m_iUseWeaponNum, PDM::kWeaponClassCount, 0},
    {"PDM_MULTIPLAY_NUM", Kind::Number, &PDM::m_iMultiPlayNum, 1, 0},
    {"PDM_LASTUPDATA_YEAR", Kind::Number, &PDM::m_iLastUpdataYear, 1, 0},
    {"PDM_LASTUPDATA_MONTH", Kind::Number, &PDM::m_iLastUpdataMonth, 1, 0},
    {"PDM_LASTUPDATA_DAY", Kind::Number, &PDM::m_iLastUpdataDay, 1, 0},
    {"PDM_LASTUPDATA_HOUR", Kind::Number, &PDM::m_iLastUpdataHour, 1, 0},
    {"PDM_LASTUPDATA_MIN", Kind::Number, &PDM::m_iLastUpdataMin, 1, 0},
    {"PDM_LASTUPDATA_SEC", Kind::Number, &PDM::m_iLastUpdataSec, 1, 0},
    {"PDM_FIRST_TUTORIAL", Kind::Flag, &PDM::m_bFinishFirstTutorial, 1, 0},
    {"PDM_EXTRA_FLAG_NUM", Kind::Number, &PDM::m_iExtraEndingFlag, 1, 0},
    {"PDM_EXTRA_FLAG_BOOL", Kind::Number, &PDM::m_bExtraModeOnFlag, 1, 0},
    {"PDM_DEBUG_MODE", Kind::Flag, &PDM::m_bDebugMode, 1, 0},
    {"PDM_TWITTER_NAME", Kind::Text, &PDM::m_TwitterName, 1, 0},
    {kPasswordKey, Kind::Password, &PDM::m_TwitterPass, 1, 0},
    {"PDM_TWITTER_AUTO", Kind::Flag, &PDM::m_TwitterAutoTwitt, 1, 0},
    {"PDM_TWITTER_RAND", Kind::Number, &PDM::m_TwitterRand, 1, 0},
    {"PDM_TWITTER_FOLLOW", Kind::Number, &PDM::m_TwitterFollow, 1, 0},
    {"PDM_SAVE_REPLAY_FLAGS", Kind::FlagArray, PDM::m_bReplaySaveFlag, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_YEAR", Kind::IntArray, PDM::m_bReplayYear, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_MONTH", Kind::IntArray, PDM::m_bReplayMonth, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_DAY", Kind::IntArray, PDM::m_bReplayDate, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_TIME", Kind::IntArray, PDM::m_bReplayTime, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_MINT", Kind::IntArray, PDM::m_bReplayMint, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_QNUM", Kind::IntArray, PDM::m_bReplayQuestNum, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_QSCORE", Kind::IntArray, PDM::m_bReplayQuestScore, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_QGREAD", Kind::IntArray, PDM::m_bReplayQuestGread, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_WEPON", Kind::IntArray, PDM::m_bReplayWepon, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_ARMOR", Kind::IntArray, PDM::m_bReplayArmor, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_WEPONLV", Kind::IntArray, PDM::m_bReplayWeponLV, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_REPLAY_ARMORLV", Kind::IntArray, PDM::m_bReplayArmorLV, PDM::kReplaySlotCount, 0},
    {"PDM_SAVE_APP_DRINK", Kind::Number, &PDM::m_iAppStoreDrinkFlag, 1, 0},
    {"PDM_SAVE_APP_VIEW", Kind::Number, &PDM::m_iAppStoreViewFlag, 1, 0},
    {"PDM_SAVE_APP_EDRINK", Kind::Number, &PDM::m_iAppStoreExtraDrinkFlag, 1, 0},
    {"PDM_SAVE_APP_EVIEW", Kind::Number, &PDM::m_iAppStoreExtraViewFlag, 1, 0},
};

// Blocks are stored little-endian whatever the machine: the file format is
// fixed, the memory layout is not.
void encodeInts(const int* values, int count, unsigned char* bytes) {
  for (int i = 0; i < count; ++i) {
    // Unsigned, so that the shifts bring in zeros whatever the sign: -2 becomes 0xFFFFFFFE and is
    // stored as FE FF FF FF.
    const uint32_t v = static_cast<uint32_t>(values[i]);
    // The conversion to unsigned char keeps the low eight bits. 1999 is 0x07CF, so its four bytes
    // are CF 07 00 00.
    bytes[4 * i] = static_cast<unsigned char>(v);
    bytes[4 * i + 1] = static_cast<unsigned char>(v >> 8);
    bytes[4 * i + 2] = static_cast<unsigned char>(v >> 16);
    bytes[4 * i + 3] = static_cast<unsigned char>(v >> 24);
  }
}

// Undoes encodeInts and needs 4 * count readable bytes: CF 07 00 00 gives 207 + 7 * 256 = 1999.
void decodeInts(const unsigned char* bytes, int count, int* values) {
  for (int i = 0; i < count; ++i) {
    // Each byte is widened before its shift. Left as an int, a byte of 0x80 or more moved up by 24
    // would run into the sign bit.
    const uint32_t v = static_cast<uint32_t>(bytes[4 * i]) |
                       static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                       static_cast<uint32_t>(bytes[4 * i + 2]) << 16 |
                       static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
    values[i] = static_cast<int>(v);
  }
}

// Bytes of a block in the file: ten ints take 40, ten flags take 10. Both directions use it, so
// the buffer and the stored size agree. It has a meaning for the two array kinds only.
int blockSize(const RecordKey& entry) {
  return entry.kind == Kind::IntArray ? 4 * entry.count : entry.count;
}

// Moves one entry from the bundle into its field. A missing number, flag or text overwrites the
// field with a default, while a missing block leaves what initialize put there. So a record
// without PDM_HAVE_WEAPON still gives the starting weapons.
void loadEntry(Bundle* record, const RecordKey& entry) {
  const String key(entry.key);
  switch (entry.kind) {
    case Kind::Number:
      *static_cast<int*>(entry.field) = record->getS32(key, entry.loadDefault);
      break;
    case Kind::Flag:
      *static_cast<bool*>(entry.field) = record->getS32(key, entry.loadDefault) != 0;
      break;
    case Kind::Text:
    case Kind::Password:  // an older file may still hold one: it stays in memory only
      *static_cast<String*>(entry.field) = record->getString(key, String(""));
      break;
    case Kind::IntArray:
    case Kind::FlagArray: {
      // The bytes go through a buffer because they may need decoding and because the field must
      // stay whole when the block is missing. loadArray reads mPlayerDataBundle, not the record
      // parameter, so the two have to be the same bundle, as they are when load calls.
      std::vector<unsigned char> bytes(blockSize(entry));
      if (!PDM::loadArray(key, bytes.data(), blockSize(entry))) break;  // missing: keep the field
      if (entry.kind == Kind::IntArray) {
        decodeInts(bytes.data(), entry.count, static_cast<int*>(entry.field));
      } else {
        bool* flags = static_cast<bool*>(entry.field);
        // Compared with 0 rather than copied, so a byte of 2 from a damaged file still makes a
        // proper true.
        for (int i = 0; i < entry.count; ++i) flags[i] = bytes[i] != 0;
      }
      break;
    }
  }
}

// The reverse of loadEntry, from the field to the bundle. Nothing reaches the disk here; save
// writes the bundle once all rows are in.
void saveEntry(Bundle* record, const RecordKey& entry) {
  const String key(entry.key);
  switch (entry.kind) {
    case Kind::Number:
      record->setS32(key, *static_cast<const int*>(entry.field));
      break;
    case Kind::Flag:
      // Written as exactly 1 or 0, the form loadEntry tests against 0.
      record->setS32(key, *static_cast<const bool*>(entry.field) ? 1 : 0);
      break;
    case Kind::Text:
      record->setString(key, *static_cast<const String*>(entry.field));
      break;
    case Kind::Password:
      // The key stays, so the record keeps its 69 keys, but the secret does not.
      record->setString(key, String(""));
      break;
    case Kind::IntArray:
    case Kind::FlagArray: {
      std::vector<unsigned char> bytes(blockSize(entry));
      if (entry.kind == Kind::IntArray) {
        encodeInts(static_cast<const int*>(entry.field), entry.count, bytes.data());
      } else {
        const bool* flags = static_cast<const bool*>(entry.field);
        // One byte for each flag, set by value, so the block does not depend on how the compiler
        // stores a bool.
        for (int i = 0; i < entry.count; ++i) bytes[i] = flags[i] ? 1 : 0;
      }
      record->setArray(key, bytes.data(), blockSize(entry));
      break;
    }
  }
}

// T is deduced from the array and from the value, and both must agree: a bool array takes false,
// an int array takes 0, and a mix does not compile.
template <typename T, size_t N>
void fill(T (&array)[N], T value) {
  for (T& element : array) element = value;
}

// Whether the application exists, so that the local clock may be read.
IApplicationManager* applicationManager() {
  // Null both without a state manager and when that has no application manager to give, so callers
  // test one pointer. It is asked again at each use and not kept.
  return GameStateManager::instance != nullptr ? GameStateManager::instance->getApplicationManager()
                                               : nullptr;
}

// Unlike std::isdigit, this may be given a negative char, as a byte of accented text can be.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Works on static fields, so a new manager resets the state for everyone. The order matters:
// defaults first, then the file over them, then the edition from the version name, and the debug
// flags last.
PlayerDataManager::PlayerDataManager() {
  // Deleting null does nothing, so the first manager passes too. A bundle left by an earlier
  // manager is dropped without being saved.
  delete mPlayerDataBundle;
  mPlayerDataBundle = new Bundle();
  delete mDebugManager;
  // Cleared at once, because save tests this pointer and may run from applyVersionName before a
  // new manager is made.
  mDebugManager = nullptr;
  // Must come before load, which keeps the present contents of an array when its block is missing.
  initialize();
  load();
  IApplicationManager* application = applicationManager();
  // Without an application the name is empty and so unreadable: a stored edition stays, and a
  // record without one gets edition 1.
  applyVersionName(application != nullptr ? application->getVersionString() : String());
  // After the edition is settled: a save made above writes the progress only.
  mDebugManager = new DebugFlagManager();
}

PlayerDataManager::~PlayerDataManager() {
  // Has to come before the deletes, since save needs the bundle and writes the flags through
  // mDebugManager. A failure goes unreported here.
  save();
  delete mDebugManager;
  mDebugManager = nullptr;
  delete mPlayerDataBundle;
  mPlayerDataBundle = nullptr;
}

// Puts the new-game values into the fields only. The bundle and the file keep the old progress
// until save runs, and a load called before that brings it back.
void PlayerDataManager::initialize() {
  // 0 stands for no edition yet; applyVersionName turns it into 1 to 4.
  m_iVersion = 0;
  // The equipped weapon, the last single sword below and the entry 27 in kStartWeapons name the
  // same weapon. Change them together, or a new game starts with a weapon the player does not own.
  // The load defaults in kRecord repeat these numbers as well.
  m_iEquipWeapon = 27;
  m_iEquipArmor = 0;
  m_iEquipLastWeaponGreatSword = 0;
  m_iEquipLastWeaponSingleSword = 27;
  m_iEquipLastWeaponDualBlades = 54;
  m_iEquipLastWeaponHammer = 81;
  m_iEquipLastWeaponLance = 108;
  m_iEquipLastWeaponBow = 136;
  fill(m_bEquipSkill, false);
  fill(m_bEquipDrink, false);
  m_iEquipOrder = 0;
  m_iHaveMoney = 0;
  // The starting weapon of each class: great sword, sword, dual blades,
  // hammer, lance, gunlance, bow.
  static const int kStartWeapons[] = {0, 27, 54, 81, 108, 122, 136};
  // Clears the arrays before the loop grants the starting weapons, so nothing from an earlier game
  // is left.
  fill(m_iHaveWeapon, 0);
  fill(m_bMakeEnableWeapon, false);
  // Each starting weapon is owned once and may be made. The indexes go straight into the arrays,
  // so kWeaponCount must stay above the highest, 136.
  for (int weapon : kStartWeapons) {
    m_iHaveWeapon[weapon] = 1;
    m_bMakeEnableWeapon[weapon] = true;
  }
  fill(m_iHaveArmor, 0);
  // Armour 0 is the one equipped above, so it is owned from the start.
  m_iHaveArmor[0] = 1;
  fill(m_bMakeEnableArmor, false);
  m_bMakeEnableArmor[0] = true;
  fill(m_iHaveMaterial, 0);
  fill(m_iHaveItem, 0);
  fill(m_bHaveSkill, false);
  fill(m_iHaveDrink, 0);
  m_iHaveDrink[0] = 1;
  fill(m_bHaveOrder, false);
  fill(m_bTryEnableLevel, false);
  m_iXSlashFinishCount = 0;
  m_iFSlashFinishCount = 0;
  m_sMyName = "";
  m_iGuildPoint = 0;
  m_iTotalPlayTime = 0;
  fill(m_iStageBestScore, 0);
  fill(m_iStageBestGrade, 0);
  fill(m_iStageClearNum, 0);
  fill(m_iLevelBestScore, 0);
  fill(m_iLevelBestGrade, 0);
  fill(m_iLevelClearNum, 0);
  fill(m_iLevelExtraClearNum, 0);
  fill(m_iUseWeaponNum, 0);
  m_iMultiPlayNum = 0;
  // The date and time 1999-12-31 23:59:59 stand until save stamps the clock or load runs. For a
  // missing key load stores the row's default, so after the constructor's load a player without a
  // file has year 0 here, not 1999.
  m_iLastUpdataYear = 1999;
  m_iLastUpdataMonth = 12;
  m_iLastUpdataDay = 31;
  m_iLastUpdataHour = 23;
  m_iLastUpdataMin = 59;
  m_iLastUpdataSec = 59;
  m_bFinishFirstTutorial = false;
  m_bDebugMode = false;
  m_TwitterName = "";
  m_TwitterPass = "";
  m_TwitterAutoTwitt = true;
  m_TwitterRand = 0;
  m_TwitterFollow = 0;
  fill(m_bReplaySaveFlag, false);
  fill(m_bReplayYear, 0);
  fill(m_bReplayMonth, 0);
  fill(m_bReplayDate, 0);
  fill(m_bReplayTime, 0);
  fill(m_bReplayMint, 0);
  fill(m_bReplayQuestNum, 0);
  fill(m_bReplayQuestScore, 0);
  fill(m_bReplayQuestGread, 0);
  fill(m_bReplayWepon, 0);
  fill(m_bReplayArmor, 0);
  fill(m_bReplayWeponLV, 0);
  fill(m_bReplayArmorLV, 0);
  m_iAppStoreDrinkFlag = 0;
  m_iAppStoreViewFlag = 0;
  m_iAppStoreExtraDrinkFlag = 0;
  m_iAppStoreExtraViewFlag = 0;

  // The rest has no row in kRecord, so a load after this does not bring it back.
  m_iBattleMode = 0;
  m_iBattlePlayerNum = 0;
  m_iBattleMonsterID = 0;
  m_iBattleFieldID = 0;
  m_iBattleLevel = 0;
  m_iBattleStageNum = 0;
  m_iBattleStageScore = 0;
  m_iBattleTotalScore = 0;
  fill(m_iBattleGrade, 0);
  fill(m_iBattleDestParts, 0);
  m_iBattlePlayerID = 0;
  // A loop and not fill, because a literal "" would deduce another T than the String array does.
  for (String& name : m_sBattlePlayerName) name = "";
  fill(m_iBattlePlayerWeapon, 0);
  fill(m_iBattlePlayerArmor, 0);
  fill(m_iBattlePlayerHR, 0);
  fill(m_iBattlePlayerOrder, 0);
  fill(m_iBattlePlayerWeaponPower, 0);
  fill(m_iBattlePlayerArmorPower, 0);
  fill(m_iBattlePlayerPlayTime, 0);
  fill(m_iBattlePlayerLastUpdataYear, 0);
  fill(m_iBattlePlayerLastUpdataMonth, 0);
  fill(m_iBattlePlayerLastUpdataDay, 0);
  fill(m_iBattlePlayerLastUpdataHour, 0);
  fill(m_iBattlePlayerLastUpdataMin, 0);
  m_bExtraMode = false;
  m_bTutorialFlag = false;
  m_bBattleReady = false;
  m_iTrainingCategory = 0;
  m_iReplayHaveWeapon = 0;
  m_iReplayHaveArmor = 0;
  m_iReplaySaveGameFlag = 0;
  m_iEndingViewFlag = 0;
  m_bNoPotionClearFlag = false;
  m_bNoContinueClearFlag = false;
  m_bNoDamageClearFlag = false;
  m_iPlayingSound = -1;
  m_iDebugTouchCnt = 0;
  // Kept: m_iExtraEndingFlag, m_bExtraModeOnFlag, m_bReplay,
  // m_iReplayDataIndex, m_bReplaySaveCondition, m_bReadSE and the version parts.
}

// May run again later. The bundle is then reused and the file merged over it, so an entry that the
// file lacks keeps the value it has in the bundle and not the default.
void PlayerDataManager::load() {
  if (mPlayerDataBundle == nullptr) mPlayerDataBundle = new Bundle();
  // The result is not needed: without a file the bundle stays as it was, and the loop below reads
  // whatever it holds.
  GameFiles::loadBundle(mPlayerDataBundle, kFileName);
  // With or without a file, every key: what is missing takes its default.
  for (const RecordKey& entry : kRecord) loadEntry(mPlayerDataBundle, entry);
}

// Stamps the time, copies the fields into the bundle, writes the bundle and then the debug flags.
// True only when both writes succeed, so a false can still mean that one of them reached the disk.
bool PlayerDataManager::save() {
  // Without the record there is nothing loaded to save: writing now would
  // put new-game values over the player's file.
  if (mPlayerDataBundle == nullptr) return false;
  // Without the application, or without a local time, the last stamp stays and the progress is
  // saved all the same.
  if (applicationManager() != nullptr) {
    std::tm local{};
    // The fields change only on success; copying the zeroed tm would record the year 1900 and
    // month 1.
    if (WallClock::localTime(&local)) {
      m_iLastUpdataYear = local.tm_year + 1900;
      m_iLastUpdataMonth = local.tm_mon + 1;
      m_iLastUpdataDay = local.tm_mday;
      m_iLastUpdataHour = local.tm_hour;
      m_iLastUpdataMin = local.tm_min;
      m_iLastUpdataSec = local.tm_sec;
    }
  }
  // The game changes the fields and not the bundle, so each row is copied again before writing;
  // otherwise the file would get the values last loaded or saved.
  for (const RecordKey& entry : kRecord) saveEntry(mPlayerDataBundle, entry);
  const bool progressSaved = GameFiles::saveBundle(mPlayerDataBundle, kFileName);
  // Runs even when the progress could not be written, since that result is only kept and combined
  // afterwards. No flag manager counts as success.
  const bool flagsSaved = mDebugManager == nullptr || mDebugManager->save();
  return progressSaved && flagsSaved;
}

// Fills exactly size bytes of data from the stored block, which may be shorter or longer. On false
// data is left untouched, and loadEntry relies on that to tell a missing block from a block of
// zeros.
bool PlayerDataManager::loadArray(String key, void* data, int size) {
  if (mPlayerDataBundle == nullptr || data == nullptr || size <= 0) return false;
  int stored = 0;
  const unsigned char* bytes = mPlayerDataBundle->getArray(key, &stored);
  if (bytes == nullptr) return false;
  // Held between 0 and size: 8 stored bytes for a size of 12 give 8, 20 give 12. A negative count
  // becomes 0, since memcpy would take it as a huge unsigned size.
  const int copied = stored < size ? (stored > 0 ? stored : 0) : size;
  std::memcpy(data, bytes, copied);
  // Elements beyond a short block read 0. With 8 of 12 bytes stored, the third int becomes 0, so a
  // file written with a shorter array still loads.
  std::memset(static_cast<unsigned char*>(data) + copied, 0, size - copied);
  return true;
}

// Reads a name shaped like "1.02.03" as master 1, major 2 and minor 3, then derives the edition
// from the major part. Only the five digits are tested; the characters between them may be
// anything, and text after the seventh is ignored.
void PlayerDataManager::applyVersionName(const String& versionName) {
  const char* name = versionName.toCharArray();
  // The length comes first, so that && stops before a short name is read past its end.
  const bool readable = versionName.length() >= 7 && isDigit(name[0]) && isDigit(name[2]) &&
                        isDigit(name[3]) && isDigit(name[5]) && isDigit(name[6]);
  int edition = 0;  // 0: keep the stored one
  if (readable) {
    m_iMasterVersion = name[0] - '0';
    m_iMajorVersion = (name[2] - '0') * 10 + (name[3] - '0');
    m_iMinorVersion = (name[5] - '0') * 10 + (name[6] - '0');
    // Major 0 counts as edition 1, and 1 to 4 are the edition itself. From 5 up edition stays 0:
    // "1.07.00" sets the version parts but chooses no edition.
    if (m_iMajorVersion == 0) {
      edition = 1;
    } else if (m_iMajorVersion <= 4) {
      edition = m_iMajorVersion;
    }
  }
  if (edition == 0) {
    // A stored edition outlives a name that chooses none; only a record that has no edition yet
    // goes on and gets 1.
    if (m_iVersion != 0) return;
    edition = 1;
  }
  // Saves only on a change, so a usual start writes nothing. With edition 2 stored, "1.03.00"
  // gives 3 and the record is written at once.
  if (m_iVersion != edition) {
    m_iVersion = edition;
    save();
  }
}
