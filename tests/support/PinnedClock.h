#pragma once

// The wall clock pinned to one moment, read in UTC, for as long as the object
// lives: tests of dates and seeds then know every field by hand. The time
// zone and the clock are put back afterwards.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/WallClock.h"

namespace testsupport {

// 2000-01-02 03:04:05 UTC: 946684800 (2000-01-01 00:00:00) + 86400
// + 3 x 3600 + 4 x 60 + 5.
constexpr int64_t kPinnedMoment = 946782245;

class PinnedClock {
 public:
  explicit PinnedClock(int64_t seconds = kPinnedMoment) {
    const char* zone = std::getenv("TZ");
    hadZone_ = zone != nullptr;
    if (hadZone_) zone_ = zone;
    setenv("TZ", "UTC", 1);
    tzset();
    WallClock::pin(seconds);
  }
  ~PinnedClock() {
    WallClock::unpin();
    if (hadZone_) {
      setenv("TZ", zone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  PinnedClock(const PinnedClock&) = delete;
  PinnedClock& operator=(const PinnedClock&) = delete;

 private:
  bool hadZone_ = false;
  std::string zone_;
};

}  // namespace testsupport
