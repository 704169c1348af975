// Palewyrm, the quest monster 3.
#include "monsters/kinds/Palewyrm.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Ties one monster kind to the shared monster_kinds functions. Set-up, drawing and the frame
// pattern are chosen by kBattleId, hits and bombs by a rule row, and the overrides for those two
// return the shared function's result unchanged.
Palewyrm::Palewyrm() {}

Palewyrm::~Palewyrm() {}

void Palewyrm::draw() { drawPattern(this, frameRules(kBattleId)); }

void Palewyrm::motion() {
  Monster::motion();
  // Runs after the base's frame; the null says that this kind has no weak-look flag to hand over.
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Palewyrm::initialize() { initializeKind(this, kBattleId); }

void Palewyrm::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Palewyrm::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Palewyrm::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                     Weapon::eElement2 element, int power2, float critical, int hitNumber,
                     bool lastFrame) {
  // hitThenRule runs Monster::damage itself, so calling the base here too would land the hit
  // twice.
  return hitThenRule(this, kPalewyrmHit, hunter, sphere, kind, power, element, power2, critical,
                     hitNumber, lastFrame);
}

int Palewyrm::bakudanDamage(Vector3D* position, float radius, int damage) {
  return bomb(this, kPalewyrmBomb, position, radius, damage);
}
