// Emberqueen, the quest monster 19.
#include "monsters/kinds/Emberqueen.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindRules.h"

using namespace monster_kinds;

namespace {

// Hands its work to the shared kind helpers and puts a fire aura before the base motion.
constexpr int kAuraDamage = 20;

}  // namespace

Emberqueen::Emberqueen() {}

Emberqueen::~Emberqueen() {}

void Emberqueen::draw() { drawPattern(this, frameRules(kBattleId)); }

void Emberqueen::motion() {
  // The counter is passed by address so that its state lives in this monster and carries over from
  // one frame to the next.
  fireAura(this, kAuraDamage, &m_iAuraDelay);
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Emberqueen::initialize() { initializeKind(this, kBattleId); }

void Emberqueen::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Emberqueen::initializeSoundList() { initializeKindSoundList(this, kBattleId); }
