// A recording double of the hunt's co-op error screen ("screen CALL"). The
// co-op synchroniser is the real one.
#include "coop/StateAdHocMatchError.h"
#include "tests/hunt/doubles/HuntLog.h"

StateAdHocMatchError::StateAdHocMatchError() { huntlog::add("screen StateAdHocMatchError made"); }
StateAdHocMatchError::~StateAdHocMatchError() {
  huntlog::add("screen StateAdHocMatchError deleted");
}
StateAdHocMatchError* StateAdHocMatchError::initialize() {
  huntlog::add("screen StateAdHocMatchError initialize");
  return this;
}
int StateAdHocMatchError::getClassID() { return 0; }
void StateAdHocMatchError::onStateChange(IGameState*) {}
void StateAdHocMatchError::run() {}
void StateAdHocMatchError::draw() {}
void StateAdHocMatchError::initSound() {}
