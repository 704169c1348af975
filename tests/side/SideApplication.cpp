// The side screens' tests run under the menu tests' application, with the
// social-network manager a test names.
#include "tests/side/SideTestEnvironment.h"

IApplication* createAppilcation() { return new sidetest::SideTestApplication(); }
