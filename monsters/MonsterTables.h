#pragma once

#include <cmath>
#include <cstdint>

#include "engine/Common.h"

// The cells of a monster's status table that the base reads (row 0 unless
// said), the behaviour table's layout, and the conversions the monster's
// arithmetic shares. The kinds' status tables are written in this layout, so
// the numbers are the file format's.
namespace monster_tables {

// Row 0: the monster's values.
constexpr int kScalePercent = 2;
constexpr int kHp = 3;
constexpr int kWeakenedThreshold = 4;
constexpr int kSpeedPercent = 5;
constexpr int kPoisonThreshold = 6;
constexpr int kPoisonDamage = 7;  // times 10
constexpr int kPoisonLength = 8;
constexpr int kParalysisThreshold = 9;
constexpr int kParalysisLength = 10;
constexpr int kFlinchThreshold = 11;
constexpr int kStunLength = 12;
constexpr int kFlashLength = 13;
constexpr int kTrapLength = 14;
constexpr int kRageThreshold = 191;
constexpr int kRageAttackPercent = 192;
constexpr int kRageFlinchPercent = 193;
constexpr int kRageSpeedPercent = 194;

// Row 0: part record k fills 16 columns from 63 + 16k; these are record 0's.
constexpr int kPartCode = 63;
constexpr int kPartCutZone = 64;
constexpr int kPartImpactZone = 65;
constexpr int kPartShotZone = 66;
constexpr int kPartElementZones = 67;  // five: 67 to 71
constexpr int kPartFlinchHp = 72;
constexpr int kPartFlinchAction = 73;
constexpr int kPartHp = 74;  // part damage per break
constexpr int kPartBreaks = 75;
constexpr int kPartBreakValue = 76;    // 13: the severable tail
constexpr int kPartAttackRadius = 77;  // times 10
constexpr int kPartDamageRadius = 78;  // times 10
constexpr int kTailBreakValue = 13;

// Row 1: rage, rewards, the body circle, the defence divisor.
constexpr int kRageLength = 0;
constexpr int kRewardCode = 1;      // + 13b for reward entry b (0 to 4)
constexpr int kRewardSure = 2;      // + 13b; four further rewards follow
constexpr int kRewardChance = 130;  // + 5b; five chances in percent
constexpr int kRewardEntries = 5;
constexpr int kBodyCenterOffset = 128;  // times 10
constexpr int kBodyRadius = 129;        // times 10
constexpr int kDefenceDivisor = 155;

// Stun points fade one at a time after this many frames.
constexpr int kStunDecayFrames = 525;

// The behaviour table: rows 0 to 2 hold nine zones, rules follow from row 3.
constexpr int kFirstRule = 3;
constexpr int kZones = 9;
constexpr int kConditionAlways = 21;

// A float turned into an int the way the monster's arithmetic does it,
// truncated towards zero, but saturating at the ends of the int range (and 0
// for NaN) instead of the undefined conversion.
inline int saturate(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(value);
}

// Adds without running past the int range.
inline int addSaturated(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int>(sum);
}

// The heading in degrees, 0 to below 360, from one ground point to another:
// -positionToAngle x 360 brought into 0 to 360.
inline float heading(float fromX, float fromZ, float toX, float toZ) {
  float h = Common::positionToAngle(fromX, fromZ, toX, toZ) * -360.0f;
  while (h < 0.0f) h += 360.0f;
  while (h >= 360.0f) h -= 360.0f;
  return h;
}

}  // namespace monster_tables
