#pragma once

#include <cstdio>

// Prints a ".dat" table, unscrambled, in the fixture tool's description
// format: the columns line, then one line per row, then any bytes after the
// last whole row. Returns false when the file cannot be read.
bool printTable(const char* path, FILE* out);
