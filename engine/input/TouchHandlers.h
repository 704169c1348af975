#pragma once

// The host's touch entries. Each shifts the host's point by half the
// difference between the largest and the actual display size (the drawing
// area sits centred in the largest one) and passes it to the touch manager.
// They only write touch state that the next loop reads, and do nothing while
// no application manager exists.
void AndroidTouchesBeganHandler(int x, int y, int id);
void AndroidTouchesMovedHandler(int x, int y, int id);
void AndroidTouchesEndedHandler(int x, int y, int id);
