// Spikehorn, the quest monster 11.
#include "monsters/kinds/Spikehorn.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"
#include "monsters/kinds/KindRules.h"

using namespace monster_kinds;

// Runs on the shared helpers by kBattleId, with its own rules for flashes and bombs. Hits keep the
// base rule.
Spikehorn::Spikehorn() {}

Spikehorn::~Spikehorn() {}

void Spikehorn::draw() { drawPattern(this, frameRules(kBattleId)); }

void Spikehorn::motion() {
  // Before the base step, so that the base and the pattern already work with the flash and burrow
  // state this leaves.
  sinkWhenFlashedBurrowed(this);
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Spikehorn::initialize() { initializeKind(this, kBattleId); }

void Spikehorn::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Spikehorn::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Spikehorn::flashDamage(Vector3D* position, float radius) {
  return flash(this, kSpikehornFlash, position, radius);
}

// Like flashDamage, it returns the shared helper's result as it is; only the rule constant is
// particular to this kind.
int Spikehorn::bakudanDamage(Vector3D* position, float radius, int damage) {
  return bomb(this, kSpikehornBomb, position, radius, damage);
}
