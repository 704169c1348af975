#pragma once

// What the replay checks compare of a running hunt, read without touching
// it: one line a frame with the four hunters (state, actions, hit points,
// position and headings as bits, animation and weapon frames, the ailment
// timers), the monster (hit points, damage, divisions, rage, script, frame,
// position, heading), every
// live effect of the pool (slot, script, frame, position), the clock and the
// bytes of the hunt's random generator.

#include <string>
#include <vector>

#include "tests/replay/LinesDigest.h"

class StateAction;

namespace replayroad {

// The current screen's class id (-1 before the first loop).
int currentScreen();
// The current screen when it is a hunt whose loading is over, else none.
StateAction* runningHunt();
// The state line of the hunt's frame.
std::string huntLine(StateAction& hunt);

}  // namespace replayroad
