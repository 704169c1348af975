// The training screens' tests run under the menu tests' application.
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
