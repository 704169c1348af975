// Rockmaul, the quest monster 14.
#include "monsters/kinds/Rockmaul.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Plugs this monster into the shared kind helpers: set-up, effects, sounds, drawing and the motion
// pattern are all looked up by kBattleId, so no state is kept here. Hits alone get special
// treatment, through the kRockmaulHit rule.
Rockmaul::Rockmaul() {}

Rockmaul::~Rockmaul() {}

void Rockmaul::draw() { drawPattern(this, frameRules(kBattleId)); }

void Rockmaul::motion() {
  // The base step comes first, so the pattern acts on the state it leaves.
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Rockmaul::initialize() { initializeKind(this, kBattleId); }

void Rockmaul::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Rockmaul::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Rockmaul::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                     Weapon::eElement2 element, int power2, float critical, int hitNumber,
                     bool lastFrame) {
  return hitThenRule(this, kRockmaulHit, hunter, sphere, kind, power, element, power2, critical,
                     hitNumber, lastFrame);
}
