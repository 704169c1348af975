// A recording double of the monster base: every call the hunt makes is
// logged as "monster CALL"; the figure operations are the real figure's.
#include "monsters/Monster.h"
#include "tests/hunt/doubles/HuntLog.h"

Monster::Monster() { huntlog::add("monster made"); }
Monster::~Monster() { huntlog::add("monster deleted"); }

void Monster::draw() { huntlog::add("monster draw"); }
void Monster::motion() { huntlog::add("monster motion"); }
void Monster::setData(Vector3D*, float, float) {}
void Monster::initialize() { huntlog::add("monster initialize"); }
void Monster::initializeEffectList() { huntlog::add("monster initializeEffectList"); }
void Monster::initializeSoundList() { huntlog::add("monster initializeSoundList"); }

void Monster::setPlayer(Player*, int i) {
  huntlog::add("monster setPlayer(" + std::to_string(i) + ")");
}
void Monster::damageDraw() { huntlog::add("monster damageDraw"); }
void Monster::setTeamActionEnd(int, bool retarget) {
  huntlog::add(std::string("monster setTeamActionEnd(") + (retarget ? "1" : "0") + ")");
}
int Monster::getPartDestroy(int) { return 0; }
int Monster::getDestructionScore() { return 0; }
int Monster::getDestructionRunk() { return 0; }
int Monster::getDesPartsCount(int) { return 0; }
void Monster::flashDamage(Vector3D*, float) { huntlog::add("monster flashDamage"); }
float Monster::getPerHpGauge() { return 100.0f; }
