/* The library's headers are C headers: this unit keeps them compiling as C,
 * with their size checks, on every target. */
#include "platform/mce/mce.h"
#include "platform/mce/mce_frame.h"
#include "platform/mce/mce_inspect.h"

_Static_assert(sizeof(mceIstream) == 4 * sizeof(void*), "the input stream is four words");

typedef int mce_headers_compile_as_c;
