/*
 * Pins shared identifier strings to their array positions, so that a renamed or reordered entry
 * fails here; the cases only read globals and can run in any order.
 */
#include "data/SharedStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedStrings, GameCentreIds) {
  EXPECT_EQ(MutableID[0], "ID_MUTABLE_01");
  EXPECT_EQ(MutableID[1], "ID_MUTABLE_02");
  EXPECT_EQ(MutableID[2], "ID_MUTABLE_03");
  for (int i = 3; i < kMutableIDCount; ++i) EXPECT_EQ(MutableID[i], "") << i;
  EXPECT_EQ(AchievementID[0], "Achievement001");
  // The name carries the index plus one, padded to three digits: index 9 gives 010.
  EXPECT_EQ(AchievementID[9], "Achievement010");
  EXPECT_EQ(AchievementID[49], "Achievement050");
  EXPECT_EQ(LeaderBoardID, "leaderBoard_00");
}

TEST(SharedStrings, MenuSoundNamesByIndex) {
  // Sized by the constant: a count below the 24 names listed does not compile, and a larger one
  // leaves null pointers at the end.
  const char* const expected[kSoundCueNameCount] = {
      "iphone_sk_b04",  "iphone_sk_b01",  "iphone_sk_b02",  "iphone_sk_b23",  "iphone_sk_b21",
      "iphone_sk_b22",  "iphone_sk_b14",  "iphone_sk_s001", "iphone_sk_s003", "iphone_sk_s008",
      "iphone_sk_s009", "iphone_sk_s007", "iphone_sk_s011", "iphone_sk_s012", "iphone_sk_s010",
      "iphone_sk_s006", "iphone_sk_s005", "iphone_sk_s195", "iphone_sk_s189", "iphone_sk_s002",
      "iphone_sk_s014", "iphone_sk_s190", "iphone_sk_s191", "iphone_sk_s192",
  };
  for (int i = 0; i < kSoundCueNameCount; ++i) EXPECT_EQ(SoundCueName[i], expected[i]) << i;
}

TEST(SharedStrings, ReplayFileAndKeys) {
  EXPECT_EQ(ReplayFileName, "Replay.bbf");
  EXPECT_EQ(ReplayKeyTable, "replaySaveDataTable");
  EXPECT_EQ(ReplayKeyRotate, "replaySaveDataRotate");
  EXPECT_EQ(ReplayKeyChangeActionData, "replaySaveDataChangeActionData");
  EXPECT_EQ(ReplayKeyParam, "replaySaveDataParam");
}

}  // namespace
