// Grubmaw, the quest monster 1.
#include "monsters/kinds/Grubmaw.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

namespace {

constexpr int kArmourWindow = 25;

}  // namespace

Grubmaw::Grubmaw() {}

Grubmaw::~Grubmaw() {}

void Grubmaw::draw() { drawPattern(this, frameRules(kBattleId)); }

void Grubmaw::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Grubmaw::initialize() { initializeKind(this, kBattleId); }

void Grubmaw::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Grubmaw::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Grubmaw::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                    Weapon::eElement2 element, int power2, float critical, int hitNumber,
                    bool lastFrame) {
  // A skill attack from behind while the armour is on opens the armour
  // window: the base lets this very hit through and answers it.
  if (isSkillAttack(getLocalPlayer()) && getTimerSlot(5) > 0 && isBehind(localBearing(this))) {
    m_iArmorWindowTimer = kArmourWindow;
  }
  return Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                         lastFrame);
}
