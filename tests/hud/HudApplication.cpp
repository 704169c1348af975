// The HUD's tests start the host bridge for its display, touch manager and
// 3D context, and build the hunt they need themselves: the application
// behind the start-up builds nothing.
#include "engine/app/ApplicationHooks.h"
#include "tests/support/IdleTestApplication.h"

IApplication* createAppilcation() { return new IdleTestApplication(); }
