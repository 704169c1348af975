// Furyape, the quest monster 22.
#include "monsters/kinds/Furyape.h"

#include "monsters/MonsterTables.h"
#include "monsters/kinds/KindCatalogue.h"
#include "monsters/kinds/KindPattern.h"
#include "monsters/kinds/KindReactions.h"

using namespace monster_kinds;

namespace {

// Runs on the shared kind helpers, with two additions: rage is cancelled before the base motion
// can act on it, and a skill attack from the front on a trapped monster breaks its head part.
constexpr int kActionTrapHold = 27;
constexpr int kLockingPart = 7;
constexpr MeshRule kHeadBreakLook =
    on(1, ifHidden(0, change(hide(1), show(3))), otherwise(change(hide(0), show(2))));

}  // namespace

Furyape::Furyape() {}

Furyape::~Furyape() {}

void Furyape::draw() { drawPattern(this, frameRules(kBattleId)); }

void Furyape::motion() {
  // This must come before the base motion: freePath starts a rage on the same threshold, and
  // clearing m_iRage first keeps it from doing so.
  lockRage();
  Monster::motion();
  runPattern(this, frameRules(kBattleId), nullptr);
}

void Furyape::initialize() { initializeKind(this, kBattleId); }

void Furyape::initializeEffectList() { initializeKindEffectList(this, kBattleId); }

void Furyape::initializeSoundList() { initializeKindSoundList(this, kBattleId); }

int Furyape::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                    Weapon::eElement2 element, int power2, float critical, int hitNumber,
                    bool lastFrame) {
  if (Monster::damage(hunter, sphere, kind, power, element, power2, critical, hitNumber,
                      lastFrame) == 0)
    return 0;
  // The hold timer alone could mean paralysis, so m_bTrapped is tested as well. Ordinary attacks
  // do not count here, only skill attacks.
  if (isInFront(localBearing(this)) && m_iHoldTimer > 0 && isSkillAttack(hunter) && m_bTrapped &&
      getMessageTimer() <= 0) {
    breakPart0(this, kHeadBreakLook, false);
    trapHold(this);
    changeNextAction(kActionTrapHold);
  }
  return 1;
}

void Furyape::otherChance(int script) { replay(this, kFuryapeReplay, script); }

void Furyape::lockRage() {
  if (m_iRage < status(kStatusRow, monster_tables::kRageThreshold)) return;
  if (isPartHidden(this, kLockingPart)) return;
  // The whole rage state is reset, not only the gathered value, so a rage already running ends as
  // well, with the same multipliers and speed that rageStep restores.
  m_bEnraged = 0;
  m_iRage = 0;
  m_fFlinchMultiplier = 1.0f;
  m_fAttackMultiplier = 1.0f;
  m_iRageTimer = 0;
  setSpeed(isExtraMode() ? 160 : status(kStatusRow, monster_tables::kSpeedPercent));
}
