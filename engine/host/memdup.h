#pragma once

#include <cstddef>

// A new heap block (malloc) holding a copy of size bytes from source, released
// with free(). A zero-sized copy is still a block of its own, so that "an
// empty payload" and "no memory" stay apart; none only when memory ran out.
void* memdup(const void* source, size_t size);
