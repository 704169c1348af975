#pragma once

// What the recording doubles of the hunt's neighbours were asked, in order,
// one line a call ("player 0 setVisible(1)"), for the hunt's tests to read.
// The doubles stand in for the hunters, the weapons, the monster kinds, the
// HUD, the effect pool, the arena, the replay camera, the co-op manager and
// the screens the hunt names until those are built.

#include <string>
#include <vector>

namespace huntlog {

void add(const std::string& line);
// Every line since the last take (or clear), oldest first; the log empties.
std::vector<std::string> take();
void clear();
// Recording is on by default; a benchmark turns it off.
void setEnabled(bool enabled);
bool isEnabled();

// The lines of a take that begin with the prefix.
std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace huntlog
