// Frostmane, the quest monster 6.
#include "monsters/kinds/Frostmane.h"

#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

namespace {

// Runs on the shared kind helpers and adds a reaction to hits: a trapped monster struck from the
// front has its head part broken and its trap hold taken up again. The base handles the hit first,
// and the reaction looks at the state it leaves.
constexpr int kActionTrapHold = 27;
constexpr MeshRule kHeadBreakLook = on(1, change(hide(2), show(3)));

}  // namespace

Frostmane::Frostmane() {}

Frostmane::~Frostmane() {}

void Frostmane::draw() { drawPattern(this, frameRules(kBattleId)); }

void Frostmane::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Frostmane::initialize() { initializeKind(this, kBattleId); }

void Frostmane::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Frostmane::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Frostmane::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                      Weapon::eElement2 element, int power2, float critical, int hitNumber,
                      bool lastFrame) {
  if (Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                      lastFrame) == 0)
    return 0;
  // The hold timer also runs for paralysis, so m_bTrapped is needed to tell a trap from it. A
  // running message timer blocks the reaction.
  if (isInFront(localBearing(this)) && m_iHoldTimer > 0 && m_bTrapped && getMessageTimer() <= 0) {
    breakPart0(this, kHeadBreakLook, true);
    trapHold(this);
    changeNextAction(kActionTrapHold);
  }
  return 1;
}

void Frostmane::otherChance(int script) { replay(this, kFrostmaneReplay, script); }
