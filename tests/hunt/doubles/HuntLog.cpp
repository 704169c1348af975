/*
 * Keeps the recorded lines and the on/off switch in function-local statics, which are built on
 * first use, so a double constructed before main can already log.
 */
#include "tests/hunt/doubles/HuntLog.h"

namespace huntlog {

namespace {
std::vector<std::string>& log() {
  static std::vector<std::string> lines;
  return lines;
}
bool& enabled() {
  static bool on = true;
  return on;
}
}  // namespace

void add(const std::string& line) {
  if (enabled()) log().push_back(line);
}

std::vector<std::string> take() {
  std::vector<std::string> lines;
  // Swapping with an empty vector moves the lines out and empties the log in one step, without
  // copying.
  lines.swap(log());
  return lines;
}

void clear() { log().clear(); }

void setEnabled(bool on) { enabled() = on; }

bool isEnabled() { return enabled(); }

std::vector<std::string> starting(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // An empty prefix matches every line.
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
  }
  return out;
}

}  // namespace huntlog
