// The application of the weapon's allocation check: one that does nothing,
// so that the counted work is the weapon's alone.
#include "engine/app/IApplication.h"
#include "tests/support/IdleTestApplication.h"

IApplication* createAppilcation() { return new IdleTestApplication(); }
