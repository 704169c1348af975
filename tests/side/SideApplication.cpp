// The seam: the side screens run under the menu tests' application with
// the side screens' sound manager.
#include "tests/side/SideTestEnvironment.h"

IApplication* createAppilcation() { return new sidetest::SideTestApplication(); }
