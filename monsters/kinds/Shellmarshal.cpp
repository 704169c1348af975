// Shellmarshal, the quest monster 10.
#include "monsters/kinds/Shellmarshal.h"

#include "hunt/Player.h"
#include "monsters/MonsterTables.h"
#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

namespace {

// Drives the monster through the shared kind helpers by kBattleId, and adds a hit rule that
// depends on the trap. While it is trapped, the message timer picks the case: run out, a skill
// attack renews the hold; still running, a skill hits twice as hard. All other hits take the base
// rule unchanged.
constexpr int kActionTrapHold = 27;

}  // namespace

Shellmarshal::Shellmarshal() {}

Shellmarshal::~Shellmarshal() {}

void Shellmarshal::draw() { drawPattern(this, frameRules(kBattleId)); }

void Shellmarshal::motion() {
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Shellmarshal::initialize() { initializeKind(this, kBattleId); }

void Shellmarshal::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Shellmarshal::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Shellmarshal::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                         Weapon::eElement2 element, int power2, float critical, int hitNumber,
                         bool lastFrame) {
  // The skill tests look at the local player, not at the hunter passed in, who is only handed on
  // to the base.
  Player* local = getLocalPlayer();
  // Both are needed: a hold timer above 0 without the trap flag counts as an ordinary hit.
  const bool trapped = m_iHoldTimer > 0 && m_bTrapped;
  if (trapped && getMessageTimer() <= 0 && isSkillAttack(local)) {
    // A skill attack on the trapped monster holds it on, as a trap would.
    if (Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                        lastFrame) == 0)
      return 0;
    // Reached only when the base returned non-zero, so a hit that came to nothing neither renews
    // the hold nor changes the action.
    trapHold(this);
    changeNextAction(kActionTrapHold);
    setMoveTimer(0);
    *getVelocity() = Vector3D{};
    // The base's own result is dropped: a hit that renews the hold reports 1.
    return 1;
  }
  // Power 40 goes to the base as 80; power2 is not doubled.
  if (trapped && getMessageTimer() > 0 && local != nullptr && local->isSkill()) {
    // A skill in the hold strikes with double power.
    const int doubled = monster_tables::addSaturated(power, power);
    return Monster::damage(hunter, sphere, kind, doubled, element, power2, critical, hitNumber,
                           lastFrame);
  }
  return Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                         lastFrame);
}

void Shellmarshal::otherChance(int script) { replay(this, kShellmarshalReplay, script); }
