// The shop tests' application: the menu tests' own, whose state manager runs
// the screen under test with the recording sound manager.
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
