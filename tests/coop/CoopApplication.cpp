// The co-op tests' application through the createAppilcation seam.
#include "engine/app/ApplicationHooks.h"
#include "tests/coop/CoopTestEnvironment.h"

FakeSession*& cooptest::session() {
  static FakeSession* current = nullptr;
  return current;
}

IApplication* createAppilcation() { return new cooptest::CoopApplication(); }
