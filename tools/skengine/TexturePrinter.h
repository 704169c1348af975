#pragma once

#include <cstdio>

// Prints what a ".mct" texture holds, unscrambled and loaded by the 3D
// engine stand-in as the engine loads it: its format, the size the engine
// sees and the stored size, and for a paletted texture its entries, the
// transparent ones and those of pure green (the key the hunt clears). False
// when the file cannot be read or the loader refuses it.
bool printTexture(const char* path, FILE* out);
