// Sorvexa, the quest monster 7.
#include "monsters/kinds/Sorvexa.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Runs the monster on the shared helpers, with its data chosen by kBattleId, and sends hits
// through the kSorvexaHit rule. Its draw and motion also serve the kinds derived from it, so a
// change here reaches them too.
Sorvexa::Sorvexa() {}

Sorvexa::~Sorvexa() {}

void Sorvexa::draw() { drawPattern(this, frameRules(kBattleId)); }

void Sorvexa::motion() {
  // The base step must stay ahead of the pattern, which works on its outcome.
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Sorvexa::initialize() { initializeKind(this, kBattleId); }

void Sorvexa::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Sorvexa::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Sorvexa::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                    Weapon::eElement2 element, int power2, float critical, int hitNumber,
                    bool lastFrame) {
  return hitThenRule(this, kSorvexaHit, hunter, sphere, kind, power, element, power2, critical,
                     hitNumber, lastFrame);
}
