// "DebugFlagData.bbf": one 50-byte block, and the titled flags.
#include "data/DebugFlagManager.h"
#include "data/PlayerDataManager.h"
#include "tests/data/DataTestEnvironment.h"

namespace {

// The tests run DebugFlagManager against a save file in a fresh temporary folder, either planting
// bytes for it to read or checking the bytes that save() leaves. Constructing the manager is what
// reads the file, so writeSave has to come before the declaration of the manager. Expected files
// are assembled with BbfBytes, whose argument matches the number of entries chained after it, and
// compared byte for byte. The last test goes through the static calls of PlayerDataManager and a
// restart instead.
class DebugFlags : public DataTestEnvironment {};

TEST_F(DebugFlags, AllOffWithoutAFile) {
  DebugFlagManager flags;
  for (int i = 0; i < DEBUG_FLAG_COUNT; ++i) EXPECT_FALSE(flags.isDebugFlag(i)) << i;
  // Constructing the manager and reading flags must not create the file; only a save does.
  EXPECT_FALSE(saveExists("DebugFlagData.bbf"));
}

TEST_F(DebugFlags, SavesItsOneBlock) {
  DebugFlagManager flags;
  flags.setDebugFlag(DEBUG_FLAG_LOGO_SKIP, true);
  flags.setDebugFlag(9, true);
  flags.setDebugFlag(49, true);
  flags.save();
  // The byte offset is the flag number, so flag 49 lands in the last byte of the 50.
  Bytes block(50, 0);
  block[0] = block[9] = block[49] = 1;
  EXPECT_TRUE(sameBytes(readSave("DebugFlagData.bbf"),
                        BbfBytes(1).block("DEBUG_FLAG_MANAGE", block).bytes()));
}

TEST_F(DebugFlags, ReadsTheStoredFlags) {
  writeSave("DebugFlagData.bbf",
            BbfBytes(1).block("DEBUG_FLAG_MANAGE", flagBlock(50, {8})).bytes());
  DebugFlagManager flags;
  // Comparing each flag with i == 8 also catches a read that is shifted by one or spills into a
  // neighbour.
  for (int i = 0; i < DEBUG_FLAG_COUNT; ++i) EXPECT_EQ(flags.isDebugFlag(i), i == 8) << i;
}

// A damaged file: a short block sets what it holds, the rest is off; a byte
// other than 0 or 1 counts as on.
TEST_F(DebugFlags, AShortOrOddBlock) {
  // Five bytes cover flags 0 to 4 only; 2 and 0xFF both have to read as on, and flags 5 to 49 have
  // no byte at all.
  writeSave("DebugFlagData.bbf",
            BbfBytes(1).block("DEBUG_FLAG_MANAGE", Bytes{0, 2, 0xFF, 0, 1}).bytes());
  DebugFlagManager flags;
  const bool expected[5] = {false, true, true, false, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(flags.isDebugFlag(i), expected[i]) << i;
  for (int i = 5; i < DEBUG_FLAG_COUNT; ++i) EXPECT_FALSE(flags.isDebugFlag(i)) << i;
  flags.save();  // written back whole
  // The odd values are normalised on the way out: 2 and 0xFF become 1, and the five bytes grow to
  // the full fifty.
  EXPECT_TRUE(sameBytes(readSave("DebugFlagData.bbf"),
                        BbfBytes(1).block("DEBUG_FLAG_MANAGE", flagBlock(50, {1, 2, 4})).bytes()));
}

TEST_F(DebugFlags, AFileWithoutTheBlockLeavesAllOffAndKeepsItsOtherEntries) {
  writeSave("DebugFlagData.bbf", BbfBytes(1).number("SOMETHING", 5).bytes());
  DebugFlagManager flags;
  for (int i = 0; i < DEBUG_FLAG_COUNT; ++i) EXPECT_FALSE(flags.isDebugFlag(i)) << i;
  flags.save();
  // The unknown entry keeps its place at the front, the block is added behind it, and the entry
  // count goes from 1 to 2.
  EXPECT_TRUE(sameBytes(
      readSave("DebugFlagData.bbf"),
      BbfBytes(2).number("SOMETHING", 5).block("DEBUG_FLAG_MANAGE", flagBlock(50)).bytes()));
}

TEST_F(DebugFlags, FlagsOutsideTheFiftyAreIgnored) {
  DebugFlagManager flags;
  flags.setDebugFlag(50, true);
  flags.setDebugFlag(-1, true);
  EXPECT_FALSE(flags.isDebugFlag(50));
  EXPECT_FALSE(flags.isDebugFlag(-1));
  EXPECT_EQ(flags.getDebugFlagTitle(50), "");
  EXPECT_EQ(flags.getDebugFlagInfo(-1), "");
  // The saved block shows that neither write landed anywhere in the fifty bytes.
  flags.save();
  EXPECT_TRUE(sameBytes(readSave("DebugFlagData.bbf"),
                        BbfBytes(1).block("DEBUG_FLAG_MANAGE", flagBlock(50)).bytes()));
}

TEST_F(DebugFlags, Titles) {
  DebugFlagManager flags;
  const struct {
    int flag;
    const char* title;
    const char* info;
  } titled[] = {
      {0, "起動時ロゴスキップ", "起動時のロゴをタッチでスキップできる"},
      {1, "戦闘スキップ", "戦闘をスキップして報酬獲得画面に直行 <#R>※マルチプレイでの動作は非保障"},
      {2, "メニュー画面SE情報表示",
       "メニュー画面にて再生中のSE情報を表示する [ポート番号：ファイル番号：プライオリティ]"},
      {3, "エンディング再生時間表示",
       "エンディングにて画面右下に再生時間を表示する (24fps動作前提)"},
      {4, "Cpu有り", "Cpu有りで一人用をプレイ可能にする"},
      {7, "FPS表示", "戦闘中のFPS表示の切り替え"},
      {8, "プレイヤー名制限解除", "禁止プレイヤー名の制限を解除する"},
      {9, "クエストフレーム制御", "録画用に追加したフレーム制御処理を有効にする"},
  };
  for (const auto& t : titled) {
    EXPECT_EQ(flags.getDebugFlagTitle(t.flag), t.title) << t.flag;
    EXPECT_EQ(flags.getDebugFlagInfo(t.flag), t.info) << t.flag;
  }
  // These numbers are valid flags without a text, and they answer with the same empty strings as
  // numbers out of range.
  for (int flag : {5, 6, 10, 49}) {
    EXPECT_EQ(flags.getDebugFlagTitle(flag), "") << flag;
    EXPECT_EQ(flags.getDebugFlagInfo(flag), "") << flag;
  }
}

// Through the progress: a flag set and saved with it is on at the next start.
TEST_F(DebugFlags, ASavedFlagIsOnAtTheNextStart) {
  startProgress();
  PlayerDataManager::setDebugFlag(3, true);
  PlayerDataManager::save();
  // The restart deletes the progress and resets the statics, so the flag seen afterwards can only
  // have come from the file.
  restart();
  startProgress();
  EXPECT_TRUE(PlayerDataManager::isDebugFlag(3));
  EXPECT_FALSE(PlayerDataManager::isDebugFlag(2));
}

}  // namespace
