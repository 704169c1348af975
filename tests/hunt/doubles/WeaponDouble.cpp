// A recording double of Weapon: the hunt asks the local hunter's weapon for
// the replay record only.
#include "tests/hunt/doubles/HuntLog.h"
#include "weapons/Weapon.h"

Weapon::Weapon() {}
Weapon::~Weapon() {}
void Weapon::motion() {}
void Weapon::saveReplayData(int seed) {
  huntlog::add("weapon saveReplayData(" + std::to_string(seed) + ")");
}
void Weapon::loadReplayData() { huntlog::add("weapon loadReplayData"); }
