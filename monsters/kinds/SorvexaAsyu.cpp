// SorvexaAsyu, the quest monster 12.
#include "monsters/kinds/SorvexaAsyu.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Moves and draws as Sorvexa does, with set-up, effects and sounds under its own id. It drops
// Sorvexa's hit rule and adds rules for flashes and for otherChance scripts.
SorvexaAsyu::SorvexaAsyu() {}

SorvexaAsyu::~SorvexaAsyu() {}

void SorvexaAsyu::draw() { Sorvexa::draw(); }

// Inside Sorvexa, kBattleId is 7, so this kind runs on the frame rules of 7 although it is set up
// as 12.
void SorvexaAsyu::motion() { Sorvexa::motion(); }

void SorvexaAsyu::initialize() { initializeKind(this, kBattleId); }

void SorvexaAsyu::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void SorvexaAsyu::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int SorvexaAsyu::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                        Weapon::eElement2 element, int power2, float critical, int hitNumber,
                        bool lastFrame) {
  // The plain rule, not Sorvexa's.
  return Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                         lastFrame);
}

// The result is whatever flash returns under this kind's own rule.
int SorvexaAsyu::flashDamage(Vector3D* position, float radius) {
  return flash(this, kSorvexaAsyuFlash, position, radius);
}

void SorvexaAsyu::otherChance(int script) { replay(this, kSorvexaAsyuReplay, script); }
