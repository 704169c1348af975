#pragma once

#include <cstddef>

// The JVM takes texts in its "modified UTF-8": characters above U+FFFF as two
// three-byte surrogate halves instead of one four-byte sequence, and nothing
// malformed (a malformed text is undefined behaviour in the JVM and aborts
// the process on the device). Engine texts are plain UTF-8 and may come from
// damaged files, so they pass through here on the way to the host.

// True when the text can go to the host as it stands.
bool isModifiedUtf8(const char* text);

// Writes the text in modified UTF-8 to out, NUL-terminated: four-byte
// sequences become surrogate pairs, every malformed byte becomes U+FFFD.
// out must hold modifiedUtf8Capacity(strlen(text)) bytes. Returns the length.
size_t toModifiedUtf8(const char* text, char* out);

// Enough room for any text of that many bytes, terminator included.
inline size_t modifiedUtf8Capacity(size_t length) { return 3 * length + 1; }
