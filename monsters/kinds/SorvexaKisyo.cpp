// SorvexaKisyo, the quest monster 24.
#include "monsters/kinds/SorvexaKisyo.h"

#include "monsters/kinds/KindCatalogue.h"

using namespace monster_kinds;

// A Sorvexa in drawing and movement, set up with the data of its own id and hit by the base rule.
// It adds no reactions of its own.
SorvexaKisyo::SorvexaKisyo() {}

SorvexaKisyo::~SorvexaKisyo() {}

void SorvexaKisyo::draw() { Sorvexa::draw(); }

// The frame rules stay those of 7, because Sorvexa's body uses Sorvexa's kBattleId; changing that
// table changes this kind as well.
void SorvexaKisyo::motion() { Sorvexa::motion(); }

void SorvexaKisyo::initialize() { initializeKind(this, kBattleId); }

void SorvexaKisyo::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void SorvexaKisyo::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int SorvexaKisyo::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                         Weapon::eElement2 element, int power2, float critical, int hitNumber,
                         bool lastFrame) {
  // The plain rule, not Sorvexa's.
  return Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                         lastFrame);
}
