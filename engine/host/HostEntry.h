#pragma once

// The steps behind the host's entry points, each forwarding to the
// application frame; they run on the host's engine thread.

// Settles the language and the display type from the host, then builds the
// application. The flag goes no further than the application frame.
void Start(int width, int height, bool flag, int maxWidth, int maxHeight);
void RunningLoop();  // touch update and one frame of logic
void RunningDraw();  // one frame of drawing
void Pause();
void Restart();
void Stop();
