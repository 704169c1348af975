// The seam: the screens after a hunt run under the menu tests' application.
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
