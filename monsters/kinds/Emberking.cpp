// Emberking, the quest monster 21.
#include "monsters/kinds/Emberking.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"
#include "monsters/kinds/KindRules.h"

using namespace monster_kinds;

namespace {

// Hands nearly all its work to the shared kind helpers, keyed by the battle id, and adds a fire
// aura that runs before the base motion. The aura gets no delay counter here, so the null pointer
// stands where a kind with a waiting time passes its own.
constexpr int kAuraDamage = 5;

}  // namespace

Emberking::Emberking() {}

Emberking::~Emberking() {}

void Emberking::draw() { drawPattern(this, frameRules(kBattleId)); }

void Emberking::motion() {
  fireAura(this, kAuraDamage, nullptr);
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Emberking::initialize() { initializeKind(this, kBattleId); }

void Emberking::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Emberking::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Emberking::flashDamage(Vector3D* position, float radius) {
  return flash(this, kSlot29Flash, position, radius);
}

void Emberking::otherChance(int script) { replay(this, kSlot29Replay, script); }
