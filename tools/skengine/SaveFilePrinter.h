#pragma once

#include <cstdio>

// Prints a ".bbf" save file: one line per entry with its key, type and value.
// Returns false when the file cannot be read.
bool printSaveFile(const char* path, FILE* out);
