// Rockling, the quest monster 4.
#include "monsters/kinds/Rockling.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"

using namespace monster_kinds;

// A kind with no reactions of its own: it uses only the shared set-up, drawing and frame pattern,
// and leaves hits, flashes and bombs to Monster.
Rockling::Rockling() {}

Rockling::~Rockling() {}

void Rockling::draw() { drawPattern(this, frameRules(kBattleId)); }

void Rockling::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Rockling::initialize() { initializeKind(this, kBattleId); }

void Rockling::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Rockling::initializeSoundList() { initializeKindSoundList(this, kBattleId); }
