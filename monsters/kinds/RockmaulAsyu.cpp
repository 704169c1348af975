// RockmaulAsyu, the quest monster 20.
#include "monsters/kinds/RockmaulAsyu.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Takes its looks and movement from Rockmaul but its set-up, effects and sounds from its own id.
// Hits go by the base rule and bombs by a rule of its own.
RockmaulAsyu::RockmaulAsyu() {}

RockmaulAsyu::~RockmaulAsyu() {}

void RockmaulAsyu::draw() { Rockmaul::draw(); }

// Rockmaul::motion names Rockmaul's own kBattleId, so the frame rules here are those of 14, not
// 20; draw works the same way.
void RockmaulAsyu::motion() { Rockmaul::motion(); }

void RockmaulAsyu::initialize() { initializeKind(this, kBattleId); }

void RockmaulAsyu::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void RockmaulAsyu::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int RockmaulAsyu::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                         Weapon::eElement2 element, int power2, float critical, int hitNumber,
                         bool lastFrame) {
  // The plain rule, not Rockmaul's.
  return Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                         lastFrame);
}

int RockmaulAsyu::bakudanDamage(Vector3D* position, float radius, int damage) {
  return bomb(this, kRockmaulAsyuBomb, position, radius, damage);
}
