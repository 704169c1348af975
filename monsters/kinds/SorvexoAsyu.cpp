// SorvexoAsyu, the quest monster 17.
#include "monsters/kinds/SorvexoAsyu.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Sorvexo's drawing, movement and bomb rule, with set-up data under its own id. Hits use the same
// kSorvexaHit rule as Sorvexa, so editing that rule affects both.
SorvexoAsyu::SorvexoAsyu() {}

SorvexoAsyu::~SorvexoAsyu() {}

void SorvexoAsyu::draw() { Sorvexo::draw(); }

// Brings the body circle refit along, and the frame rules of 15 rather than 17.
void SorvexoAsyu::motion() { Sorvexo::motion(); }

void SorvexoAsyu::initialize() { initializeKind(this, kBattleId); }

void SorvexoAsyu::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void SorvexoAsyu::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int SorvexoAsyu::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                        Weapon::eElement2 element, int power2, float critical, int hitNumber,
                        bool lastFrame) {
  return hitThenRule(this, kSorvexaHit, hunter, sphere, kind, power, element, power2, critical,
                     hitNumber, lastFrame);
}
