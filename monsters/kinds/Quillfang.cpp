// Quillfang, the quest monster 8.
#include "monsters/kinds/Quillfang.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Connects one kind to the shared set-up, frame pattern, flash and replay functions, with the
// weak-look flag as its own state.
Quillfang::Quillfang() {}

Quillfang::~Quillfang() {}

void Quillfang::draw() { drawPattern(this, frameRules(kBattleId)); }

void Quillfang::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), &m_bWeakLookApplied);
}

void Quillfang::initialize() { initializeKind(this, kBattleId); }

void Quillfang::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Quillfang::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Quillfang::flashDamage(Vector3D* position, float radius) {
  return flash(this, kQuillfangFlash, position, radius);
}

// Twinhorn and Emberking use this row too, so a change to it reaches them as well.
void Quillfang::otherChance(int script) { replay(this, kSlot29Replay, script); }
