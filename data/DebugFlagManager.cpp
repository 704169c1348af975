/*
 * Keeps on/off switches in an array, reads and writes them as one byte each through a Bundle, and
 * attaches titles from a built-in table. The same Bundle serves load and save, and the lookups by
 * flag check the number before they touch an array.
 */
#include "data/DebugFlagManager.h"

#include "data/GameFiles.h"
#include "engine/files/Bundle.h"

namespace {

const char* const kFileName = "DebugFlagData.bbf";
const char* const kKey = "DEBUG_FLAG_MANAGE";

struct TitledFlag {
  eDebugFlag flag;
  const char* title;
  const char* info;
};

// Flags missing from this list get no title here, though they can still be set and are saved.
const TitledFlag kTitledFlags[] = {
    {DEBUG_FLAG_LOGO_SKIP, "起動時ロゴスキップ", "起動時のロゴをタッチでスキップできる"},
    {DEBUG_FLAG_BATTLE_SKIP, "戦闘スキップ",
     "戦闘をスキップして報酬獲得画面に直行 <#R>※マルチプレイでの動作は非保障"},
    {DEBUG_FLAG_MENU_SE_INFO, "メニュー画面SE情報表示",
     "メニュー画面にて再生中のSE情報を表示する [ポート番号：ファイル番号：プライオリティ]"},
    {DEBUG_FLAG_ENDING_TIME, "エンディング再生時間表示",
     "エンディングにて画面右下に再生時間を表示する (24fps動作前提)"},
    {DEBUG_FLAG_CPU, "Cpu有り", "Cpu有りで一人用をプレイ可能にする"},
    {DEBUG_FLAG_FPS, "FPS表示", "戦闘中のFPS表示の切り替え"},
    {DEBUG_FLAG_NAME_UNLIMITED, "プレイヤー名制限解除", "禁止プレイヤー名の制限を解除する"},
    {DEBUG_FLAG_FRAME_CONTROL, "クエストフレーム制御",
     "録画用に追加したフレーム制御処理を有効にする"},
};

}  // namespace

DebugFlagManager::DebugFlagManager() : m_record(nullptr) {
  // The flags must be cleared before load, which returns early and leaves them untouched when the
  // file or its block is missing.
  for (bool& flag : m_bFlags) flag = false;
  load();
  for (const TitledFlag& titled : kTitledFlags)
    setDebugTitle(titled.flag, titled.title, titled.info);
}

DebugFlagManager::~DebugFlagManager() { delete m_record; }

void DebugFlagManager::load() {
  delete m_record;
  // A new bundle is made even if no file can be read, so that save has one to write into.
  m_record = new Bundle();
  if (!GameFiles::loadBundle(m_record, kFileName)) return;
  int size = 0;
  const unsigned char* stored = m_record->getArray(String(kKey), &size);
  if (stored == nullptr) return;
  // The size test comes before the read: a 10-byte block sets flags 0 to 9 and turns 10 to 49 off.
  for (int i = 0; i < DEBUG_FLAG_COUNT; ++i) m_bFlags[i] = i < size && stored[i] != 0;
}

bool DebugFlagManager::save() {
  unsigned char block[DEBUG_FLAG_COUNT];
  for (int i = 0; i < DEBUG_FLAG_COUNT; ++i) block[i] = m_bFlags[i] ? 1 : 0;
  m_record->setArray(String(kKey), block, DEBUG_FLAG_COUNT);
  return GameFiles::saveBundle(m_record, kFileName);
}

void DebugFlagManager::setDebugTitle(eDebugFlag flag, String title, String info) {
  if (!isFlagIndex(flag)) return;
  m_sTitles[flag] = title;
  m_sInfos[flag] = info;
}

void DebugFlagManager::setDebugFlag(eDebugFlag flag, bool on) {
  if (isFlagIndex(flag)) m_bFlags[flag] = on;
}

bool DebugFlagManager::isDebugFlag(eDebugFlag flag) const {
  return isFlagIndex(flag) && m_bFlags[flag];
}

String DebugFlagManager::getDebugFlagTitle(eDebugFlag flag) const {
  return isFlagIndex(flag) ? m_sTitles[flag] : String();
}

String DebugFlagManager::getDebugFlagInfo(eDebugFlag flag) const {
  return isFlagIndex(flag) ? m_sInfos[flag] : String();
}
