// The seam: the quest flow's screens run under the menu tests' application.
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
