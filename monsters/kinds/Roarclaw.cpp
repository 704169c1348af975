// Roarclaw, the quest monster 13.
#include "monsters/kinds/Roarclaw.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"
#include "monsters/kinds/KindRules.h"

using namespace monster_kinds;

// Connects a burrowing kind to the shared functions, with one rule placed ahead of the base's
// frame. Hits and replayed scripts each go through a rule row of its own.
Roarclaw::Roarclaw() {}

Roarclaw::~Roarclaw() {}

void Roarclaw::draw() { drawPattern(this, frameRules(kBattleId)); }

void Roarclaw::motion() {
  // Must stay ahead of Monster::motion, which would otherwise still find the flashed flag set on a
  // burrowed monster.
  sinkWhenFlashedBurrowed(this);
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Roarclaw::initialize() { initializeKind(this, kBattleId); }

void Roarclaw::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Roarclaw::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Roarclaw::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                     Weapon::eElement2 element, int power2, float critical, int hitNumber,
                     bool lastFrame) {
  // The base's damage runs within this call, and the row's rule follows only if the hit landed.
  return hitThenRule(this, kRoarclawHit, hunter, sphere, kind, power, element, power2, critical,
                     hitNumber, lastFrame);
}

void Roarclaw::otherChance(int script) { replay(this, kRoarclawReplay, script); }
