// The seam: in the town's test program the application is the menu tests'
// own, with its recording sound manager.
#include "engine/app/ApplicationHooks.h"
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
