// Sorvexo, the quest monster 15.
#include "monsters/kinds/Sorvexo.h"

#include "monsters/MonsterTables.h"
#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

// Runs on the shared helpers by kBattleId, then refits the body circle at the end of every motion
// step. Bombs go through the kSlot29Bomb rule.
Sorvexo::Sorvexo() {}

Sorvexo::~Sorvexo() {}

void Sorvexo::draw() { drawPattern(this, frameRules(kBattleId)); }

void Sorvexo::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
  // Last, so that the circle matches the height this step ended at.
  fitBodyToHeight();
}

void Sorvexo::initialize() { initializeKind(this, kBattleId); }

void Sorvexo::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Sorvexo::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Sorvexo::bakudanDamage(Vector3D* position, float radius, int damage) {
  return bomb(this, kSlot29Bomb, position, radius, damage);
}

// Starts from the table values each time, so the shrinking never adds up. On the ground both
// divisors are 10; at height 55 the offset is divided by 21 and the radius by 20.
void Sorvexo::fitBodyToHeight() {
  const float height = getPositionY() - getGroundHeight();
  m_fBodyCenterOffset = static_cast<float>(status(kRewardRow, monster_tables::kBodyCenterOffset)) /
                        (height / 5.0f + 10.0f);
  m_fBodyRadius =
      static_cast<float>(status(kRewardRow, monster_tables::kBodyRadius)) / (height / 5.5f + 10.0f);
}
