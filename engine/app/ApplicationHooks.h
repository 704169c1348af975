#pragma once

class IApplication;
class IApplicationInitializer;

// What the framework asks of the game at start-up.

// Declares the game's pace: 24 frames a second.
void initializeLibrary(IApplicationInitializer* initializer);

// Makes the game's application object; none when it cannot be allocated.
// (Spelled so throughout the system.)
IApplication* createAppilcation();
