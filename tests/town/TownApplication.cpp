// The town tests' application: the menu tests' (a state manager with the
// recording sound manager) through the createAppilcation seam.
#include "engine/app/ApplicationHooks.h"
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
