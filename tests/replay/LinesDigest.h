#pragma once

// The digest each lane writes of a run's frame lines (tools/test compares
// the two lanes' digests): 64-bit FNV-1a over the lines, each ended by a
// line feed, as 16 lowercase hex digits.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace replayroad {

inline std::string digestOf(const std::vector<std::string>& lines) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const std::string& line : lines) {
    for (char c : line + "\n") {
      h ^= static_cast<uint8_t>(c);
      h *= 0x100000001b3ull;
    }
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

}  // namespace replayroad
