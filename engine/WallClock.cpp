/*
 * Answers the time either from the system clock or from one pinned moment; the calendar time is
 * derived from the same seconds, so pinning moves both together.
 */
#include "engine/WallClock.h"

namespace {
bool g_pinned = false;
int64_t g_pinnedSeconds = 0;
}  // namespace

int64_t WallClock::seconds() {
  if (g_pinned) return g_pinnedSeconds;
  return static_cast<int64_t>(std::time(nullptr));
}

bool WallClock::localTime(std::tm* out) {
  const std::time_t now = static_cast<std::time_t>(seconds());
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return false;
  *out = local;
  return true;
}

void WallClock::pin(int64_t seconds) {
  g_pinned = true;
  g_pinnedSeconds = seconds;
}

void WallClock::unpin() { g_pinned = false; }
