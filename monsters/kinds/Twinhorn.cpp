// Twinhorn, the quest monster 16.
#include "monsters/kinds/Twinhorn.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"
#include "monsters/kinds/KindRules.h"

using namespace monster_kinds;

// Runs on the shared helpers by kBattleId; flashes and otherChance scripts go through the kSlot29
// rules, while hits and bombs keep the base's handling.
Twinhorn::Twinhorn() {}

Twinhorn::~Twinhorn() {}

void Twinhorn::draw() { drawPattern(this, frameRules(kBattleId)); }

void Twinhorn::motion() {
  // Has to come first: the base step and the pattern would otherwise run with a flash that should
  // be dropped.
  dropFlashWhileBurrowed(this);
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Twinhorn::initialize() { initializeKind(this, kBattleId); }

void Twinhorn::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Twinhorn::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Twinhorn::flashDamage(Vector3D* position, float radius) {
  return flash(this, kSlot29Flash, position, radius);
}

void Twinhorn::otherChance(int script) { replay(this, kSlot29Replay, script); }
