#pragma once

// The application frame's side of the host entry points. Each does nothing
// while no application manager exists (before start, after stop).

// Builds the application manager and then the game (the application's
// onInitialize). The flag is not used.
void AndroidNativeMain(int width, int height, bool flag, int maxWidth, int maxHeight);
// The touch update, then one frame of the game's logic.
void AndroidNativeRunningLoop();
// One frame of the game's drawing.
void AndroidNativeRunningDraw();
void AndroidNativePause();
void AndroidNativeRestart();
// Finalises and deletes the application manager with everything it owns,
// then the 3D context.
void AndroidNativeExit();
