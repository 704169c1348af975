/*
 * Defines the shared names as String objects filled during static initialisation. The order of
 * initialisation between source files is not fixed, so static objects elsewhere must not read them
 * while being constructed.
 */
#include "data/SharedStrings.h"

String MutableID[kMutableIDCount] = {
    "ID_MUTABLE_01", "ID_MUTABLE_02", "ID_MUTABLE_03", "", "", "",
};

namespace {

struct AchievementIDBuilder {
  AchievementIDBuilder() {
    for (int i = 0; i < kAchievementIDCount; ++i) {
      // Entry 0 becomes "Achievement001", entry 49 "Achievement050".
      AchievementID[i] = String::getFormatString("Achievement%03d", i + 1);
    }
  }
};

}  // namespace

String AchievementID[kAchievementIDCount];
// Must stay below AchievementID: objects here are constructed in order of definition, and the
// array's own constructors would otherwise run later and empty the entries again.
static const AchievementIDBuilder g_achievementIDBuilder;

String LeaderBoardID("leaderBoard_00");

String SoundCueName[kSoundCueNameCount] = {
    "iphone_sk_b04",  "iphone_sk_b01",  "iphone_sk_b02",  "iphone_sk_b23",  "iphone_sk_b21",
    "iphone_sk_b22",  "iphone_sk_b14",  "iphone_sk_s001", "iphone_sk_s003", "iphone_sk_s008",
    "iphone_sk_s009", "iphone_sk_s007", "iphone_sk_s011", "iphone_sk_s012", "iphone_sk_s010",
    "iphone_sk_s006", "iphone_sk_s005", "iphone_sk_s195", "iphone_sk_s189", "iphone_sk_s002",
    "iphone_sk_s014", "iphone_sk_s190", "iphone_sk_s191", "iphone_sk_s192",
};

String ReplayFileName("Replay.bbf");
String ReplayKeyTable("replaySaveDataTable");
String ReplayKeyRotate("replaySaveDataRotate");
String ReplayKeyChangeActionData("replaySaveDataChangeActionData");
String ReplayKeyParam("replaySaveDataParam");
