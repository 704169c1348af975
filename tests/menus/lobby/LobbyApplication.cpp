// The seam: the co-op lobby runs under the menu tests' application, which
// lends the states made afterwards the test's scripted session.
#include "tests/menus/MenuTestEnvironment.h"

IApplication* createAppilcation() { return new menutest::MenuTestApplication(); }
