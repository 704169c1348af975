#pragma once

// The save folder the replay's road plays on: a copy of a save preset with
// "DebugFlagData.bbf" holding developer flag 4 alone (single hunts bring
// computer hunters), and the moment the road's wall clock is pinned to (the
// live hunt's seed, the replay's date).

#include <cstdint>
#include <string>

namespace replayroad {

// 2026-12-27 18:00 UTC.
constexpr int64_t kRoadClock = 1798394400;

// Copies every file of the folder `from` into `to` (both with a trailing
// separator); false when one cannot be copied.
bool copySaves(const std::string& from, const std::string& to);
// The preset's files, then the developer flags.
bool prepareSaves(const std::string& preset, const std::string& to);

}  // namespace replayroad
