// Shellwarden, the quest monster 2.
#include "monsters/kinds/Shellwarden.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Hands its whole life cycle to the shared kind helpers, each picking its data by kBattleId. Sword
// hits and bombs both leave the base path, each through a rule constant of this kind.
Shellwarden::Shellwarden() {}

Shellwarden::~Shellwarden() {}

void Shellwarden::draw() { drawPattern(this, frameRules(kBattleId)); }

void Shellwarden::motion() {
  // The base moves the monster on before the pattern runs, so the frame rules see this step's
  // state.
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Shellwarden::initialize() { initializeKind(this, kBattleId); }

void Shellwarden::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Shellwarden::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Shellwarden::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                        Weapon::eElement2 element, int power2, float critical, int hitNumber,
                        bool lastFrame) {
  return hitThenRule(this, kShellwardenHit, hunter, sphere, kind, power, element, power2, critical,
                     hitNumber, lastFrame);
}

// The caller gets bomb's result unchanged; position, radius and damage are passed as they came,
// and any change to them belongs in kShellwardenBomb or bomb.
int Shellwarden::bakudanDamage(Vector3D* position, float radius, int damage) {
  return bomb(this, kShellwardenBomb, position, radius, damage);
}
