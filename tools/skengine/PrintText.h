#pragma once

#include <cstdio>

// Prints bytes as a quoted text: printable bytes and UTF-8 as they stand,
// quotes, backslashes and control bytes escaped.
void printQuoted(FILE* out, const char* bytes, int length);
