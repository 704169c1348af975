// The wall-clock seam: the system's seconds, or a pinned moment, and its
// local calendar time.
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/support/PinnedClock.h"

namespace {

TEST(WallClock, ReadsTheSystemClockUnlessPinned) {
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t now = WallClock::seconds();
  // The clock may tick between two readings, so the value is bounded from both sides instead of
  // compared for equality.
  EXPECT_GE(now, before);
  EXPECT_LE(now, static_cast<int64_t>(std::time(nullptr)));
  {
    testsupport::PinnedClock pinned(12345);
    EXPECT_EQ(WallClock::seconds(), 12345);
    EXPECT_EQ(WallClock::seconds(), 12345) << "a pinned clock stands still";
  }
  // The pin ended with its scope, so system time answers again.
  EXPECT_GE(WallClock::seconds(), before);
}

TEST(WallClock, LocalTimeOfThePinnedMoment) {
  testsupport::PinnedClock pinned;  // 2000-01-02 03:04:05 UTC
  std::tm local{};
  ASSERT_TRUE(WallClock::localTime(&local));
  // tm_year counts from 1900 and tm_mon from 0. The hour matches only where local time is UTC.
  EXPECT_EQ(local.tm_year, 100);
  EXPECT_EQ(local.tm_mon, 0);
  EXPECT_EQ(local.tm_mday, 2);
  EXPECT_EQ(local.tm_hour, 3);
  EXPECT_EQ(local.tm_min, 4);
  EXPECT_EQ(local.tm_sec, 5);
}

}  // namespace
