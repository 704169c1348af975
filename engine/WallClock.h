#pragma once

#include <cstdint>
#include <ctime>

// The one road by which the engine reads the wall clock: seconds since the
// epoch for the hunt's random seed (when no replay is played) and the local
// calendar time for the save stamp and the replay dates. Tests pin it to a
// moment of their choosing; the host's millisecond clock (frame timing, the
// loading indicator) is a different clock and does not come through here.
class WallClock {
 public:
  WallClock() = delete;

  // Seconds since the epoch: the pinned moment while one is pinned, else
  // the system's time().
  static int64_t seconds();
  // The local calendar time of seconds(); false (out untouched) when the
  // system cannot convert it.
  static bool localTime(std::tm* out);

  // Every later read answers this moment, until unpin().
  static void pin(int64_t seconds);
  static void unpin();
};
