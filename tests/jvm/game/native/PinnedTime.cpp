// Preloaded into the JVM by the whole-hunt tests: time() answers the moment
// SK_PINNED_TIME gives (seconds since the epoch), so that the hunt, which
// seeds its random numbers from the wall clock, plays the same way each run.
// Without the variable the system's answer passes through. The JVM's own
// clocks (clock_gettime, gettimeofday) are left alone.
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

extern "C" time_t time(time_t* out) {
  const char* pinned = std::getenv("SK_PINNED_TIME");
  time_t now;
  if (pinned != nullptr && *pinned != 0) {
    now = static_cast<time_t>(std::strtoll(pinned, nullptr, 10));
  } else {
    using TimeFunction = time_t (*)(time_t*);
    static TimeFunction system = reinterpret_cast<TimeFunction>(dlsym(RTLD_NEXT, "time"));
    now = system != nullptr ? system(nullptr) : static_cast<time_t>(0);
  }
  if (out != nullptr) *out = now;
  return now;
}
