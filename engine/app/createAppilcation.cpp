// The place where the game's application object is made. It stays alone in
// this file so that a test program can define createAppilcation itself and
// run its own application through the same seam.
#include <new>

#include "engine/app/ApplicationHooks.h"
#include "hunt/ApplicationSkarnhold.h"

IApplication* createAppilcation() { return new (std::nothrow) ApplicationSkarnhold(); }
