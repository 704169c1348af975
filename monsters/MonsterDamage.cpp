// What one weapon sphere does to the monster: the struck bone, the hit zone,
// the damage formula, the bounce, the counters the hit feeds and the hit's
// effects.
#include <cmath>

#include "data/PlayerDataManager.h"
#include "engine/Common.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Transform.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponType.h"

using namespace monster_tables;

namespace {

// The first weapon number of each weapon kind: the weapon index of the
// bounce test counts from it.
constexpr int kFirstWeaponOfKind[WEAPON_TYPE_COUNT] = {0, 27, 136, 81, 108, 122, 54};

// While this script runs, a paralysis hit in damage() adds no build-up; poison has no such
// exception.
constexpr int kScriptTrapHold = 27;

// Elements 1 to 5 read these element zones (part-record columns 4 to 8).
int elementZoneIndex(Weapon::eElement2 element) {
  // Elements 3 and 4 are crossed: element 3 reads index 3 and element 4 reads index 2. Any number
  // outside 1 to 5 gives -1, which leaves the element zone in damage() at 0, so power2 then adds
  // nothing to the damage itself.
  constexpr int kZoneOfElement[6] = {-1, 0, 1, 3, 2, 4};
  const int number = static_cast<int>(element);
  return number >= 1 && number <= 5 ? kZoneOfElement[number] : -1;
}

}  // namespace

// Weapon power goes through the defence divisor and the hit zone, element power only through the
// element zone, and the sum is rounded up. With divisor 100, power 500, zone 45, power2 210 and
// element zone 25: 500 * 0.2 / 100 * 45 = 45, plus 21 * 0.25 = 5.25, makes 50.25, so 51.
int Monster::calculationDamage(int power, int hitZone, int power2, int elementZone) {
  int divisor = m_iDefenceDivisor;
  if (isExtraMode()) {
    divisor = 2 * divisor;
    // The floor applies after the doubling: a divisor of 50 becomes 100 and then 120, while 80
    // becomes 160. Only the weapon part shrinks, since the element term is not divided.
    if (divisor < 120) divisor = 120;
  }
  // A table without a defence divisor must not divide by zero (or flip the
  // damage's sign).
  if (divisor <= 0) divisor = 1;
  // Single precision at every step, in this order: replays and both
  // architectures rely on the rounding of each step.
  const float share = static_cast<float>(power) * 0.2f;
  const float perZone = share / static_cast<float>(divisor);
  const float zoned = perZone * static_cast<float>(hitZone);
  const float elemental = static_cast<float>(power2) * 0.1f;
  const float elementShare = static_cast<float>(elementZone) / 100.0f;
  const float elementTerm = elemental * elementShare;
  const float total = zoned + elementTerm;
  // Rounding up means that even a tiny positive total does 1 damage; only a total of 0 or less
  // does none.
  return saturate(std::ceil(total));
}

// Weapon numbers run through all kinds in one sequence, so the start of the kind is taken off: for
// kind 2, weapon 140 has index 140 - 136 = 4. An unknown kind counts from 0.
int Monster::weaponIndex(Player* hunter) {
  const int kind = hunter->getWeaponType();
  const int first = kind >= 0 && kind < WEAPON_TYPE_COUNT ? kFirstWeaponOfKind[kind] : 0;
  return PlayerDataManager::getBattlePlayerWeapon(PlayerDataManager::m_iBattlePlayerID) - first;
}

// Tells whether the blade glances off. The zone must be 30 or less and the weapon index below the
// margin plus the monster's ID: with margin 2 and ID 8, index 9 can bounce and index 10 cannot.
// The message timer, attack types 1 and 2 and m_bNoBounce each prevent it.
bool Monster::isWeakHit(int hitZone, Player* hunter) {
  const int type = hunter->getAttackType();
  return hitZone <= 30 &&
         weaponIndex(hunter) < m_iBounceMargin + PlayerDataManager::m_iBattleMonsterID &&
         m_iMessageTimer <= 0 && type != 1 && type != 2 && !m_bNoBounce;
}

// Summed in 64 bits, because the counters may already be saturated and an int sum could overflow.
// Damage still waiting in m_iPendingDamage is not counted here.
bool Monster::endsDivision(int damage) const {
  return static_cast<int64_t>(damage) + m_iAppliedDamage + m_iPoisonDamage >= m_iDivisionSize;
}

// The build-up is a tenth of power2, rounded down: 95 adds 9, so with a threshold of 100 the
// pending poison must already be at 91.
bool Monster::poisonWouldStart(Weapon::eElement2 element, int power2) const {
  return element == Weapon::ELEMENT2_POISON &&
         m_iPendingPoison + power2 / 10 >= status(kStatusRow, kPoisonThreshold);
}

// Returns 1 for a landed hit and 0 for a miss or a refused call. Damage and ailments are only
// added to pending counters here, not taken from the monster's health. The order of the steps
// matters: later ones change the damage left by earlier ones, and the random draws must keep their
// sequence.
int Monster::damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
                    Weapon::eElement2 element, int power2, float critical, int hitNumber,
                    bool lastFrame) {
  // 1.
  if (m_bNoDamage || hunter == nullptr || sphere == nullptr || sphere->m_center == nullptr) {
    return 0;
  }
  // 2.
  setDamageSphereSize();

  // 3. The sweep from where the sphere was at the attack's last test. The
  // sweep spheres are one scratch sphere moved from point to point.
  const Vector3D centre = *sphere->m_center;
  const float radius = sphere->m_fRadius;
  Vector3D from = {};
  int sweep = 0;
  // A null pointer means no earlier position is known, so the first test makes no sweep and checks
  // only where the sphere is now.
  if (m_prevWeaponCentre == nullptr) {
    m_prevWeaponCentreStore = Vector3D{};
    m_prevWeaponCentre = &m_prevWeaponCentreStore;
  } else {
    from = *m_prevWeaponCentre;
    if (radius != 0.0f) {
      const float steps = from.getLength(&centre) / radius;
      // One sweep point per radius travelled: 50 units with radius 10 gives 5. The cap is compared
      // as a float, before the conversion to int.
      sweep = steps >= static_cast<float>(kMaxSweep) ? kMaxSweep : saturate(steps);
      if (sweep < 0) sweep = 0;
    }
  }

  // 4. The nearest bone the sphere touches (a later bone wins a tie).
  int bone = 0;
  // If no bone sphere is touched, bone stays 0, and bone 0 is then the one the sweep is tested
  // against.
  float best = 9999.0f;
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    Sphere* boneSphere = getBoneSphere(j);
    if (m_iBoneIndex[j] == -1 || boneSphere == nullptr) continue;
    if (!sphere->isIntersect(boneSphere, nullptr)) continue;
    const float distance = centre.getLength(boneSphere->m_center);
    if (distance <= best) {
      bone = j;
      best = distance;
    }
  }

  // 5.
  Sphere* struck = getBoneSphere(bone);
  bool hit = false;
  if (struck != nullptr) {
    hit = struck->isIntersect(sphere, nullptr);
    // Shots are tested only at their present position; other kinds also try the path between the
    // last two positions.
    if (kind != Weapon::ELEMENT_SHOT && m_sweepSphere != nullptr && !hit) {
      m_sweepSphere->m_fRadius = radius;
      // Dividing by sweep + 1 leaves out both ends of the path: with 3 points they lie at 1/4, 2/4
      // and 3/4. The far end was already tested just above.
      const float parts = static_cast<float>(sweep + 1);
      for (int i = 1; i <= sweep && !hit; ++i) {
        const float t = static_cast<float>(i);
        m_sweepSphere->m_center->x = from.x + (centre.x - from.x) * t / parts;
        m_sweepSphere->m_center->y = from.y + (centre.y - from.y) * t / parts;
        m_sweepSphere->m_center->z = from.z + (centre.z - from.z) * t / parts;
        hit = struck->isIntersect(m_sweepSphere, nullptr);
      }
    }
  }

  // 6. A miss.
  if (!hit) {
    *m_prevWeaponCentre = centre;
    if (hitNumber <= m_iLastAttackSerial && lastFrame && !hunter->isSkill()) resetChain();
    return 0;
  }

  // 7.
  m_iLastHitPartCode = m_iBonePartCode[bone];
  m_iLastHitBone = bone;

  // 8. The hit zone; a cut-or-impact weapon strikes with the better one.
  int blow = kind;
  int hitZone = 100;
  switch (kind) {
    case Weapon::ELEMENT_CUT:
      hitZone = m_iCutZone[bone];
      break;
    case Weapon::ELEMENT_IMPACT:
      hitZone = m_iImpactZone[bone];
      break;
    case Weapon::ELEMENT_FIXED:
      hitZone = 100;
      break;
    case Weapon::ELEMENT_SHOT:
      hitZone = m_iShotZone[bone];
      break;
    case Weapon::ELEMENT_CUT_OR_IMPACT:
      // A tie goes to the cut. From here blow, not kind, decides the tail rule, the stun point and
      // the choice of effects.
      if (m_iImpactZone[bone] > m_iCutZone[bone]) {
        hitZone = m_iImpactZone[bone];
        blow = Weapon::ELEMENT_IMPACT;
      } else {
        hitZone = m_iCutZone[bone];
        blow = Weapon::ELEMENT_CUT;
      }
      break;
    case Weapon::ELEMENT_FIXED_75:
      // This kind brings its own extra-mode value and is left out of the halving below, where 75
      // would round down to 37.
      hitZone = isExtraMode() ? 38 : 75;
      break;
    default:
      hitZone = 100;
      break;
  }
  if (isExtraMode() && kind != Weapon::ELEMENT_FIXED_75) hitZone /= 2;

  // 9.
  int elementZone = 0;
  const int zoneIndex = elementZoneIndex(element);
  if (zoneIndex >= 0) {
    // A skill's element term does not depend on the struck bone.
    elementZone =
        hunter->isSkill() ? m_iElementZoneAverage[zoneIndex] : m_iElementZone[bone][zoneIndex];
  }

  // 10.
  if (hunter->isSkill()) hitZone = 100;
  const bool armoured = m_bArmored[bone] != 0;
  // The order decides the result: a skill's 100 replaces even the halved extra-mode zone, and
  // closed armour then overrides the skill with 0. Only the weapon part is lost; the element term
  // still counts.
  if (armoured && m_iArmorWindowTimer <= 0) hitZone = 0;

  // 11. Drawn and not used: replays rely on the draw.
  if (m_random != nullptr) m_random->nextS32();

  // 12.
  int damage = power < 0 ? 0 : calculationDamage(power, hitZone, power2, elementZone);
  // The value is a percentage: 150 turns 40 damage into 60.
  if (m_iCommand38Timer > 0) {
    damage =
        saturate(static_cast<float>(damage) * (static_cast<float>(m_iCommand38Value) / 100.0f));
  }

  // 13.
  if (power2 < 0 && element == Weapon::ELEMENT2_POISON && !hunter->m_bTrainingLesson) {
    // A negative power2 on a poison hit fills the pending poison to its threshold at once. The
    // normal build-up further down skips negative values, so nothing is added on top.
    m_iPendingPoison = status(kStatusRow, kPoisonThreshold);
  }

  // 14.
  if (getTimerSlot(23) > 0 && hunter->isCounter() &&
      (getTimerSlot(16) <= 0 || hunter->m_bEscapeAttack)) {
    m_bTestFlag2 = 1;
  }

  // 15 to 19. The attack rules.
  int hitKind = 0;
  if (!m_bDefeated && !m_bNoHunterUp) {
    // The damage is passed by address, so the rules can change it before the combo and drink
    // multipliers apply.
    hitKind = attackRules(hunter, bone, element, power2, critical, hitNumber, &damage);
  }
  if (hunter->isCombo()) {
    // A combo raises the kind to at least 1 and keeps a 2. Adding the damage to itself with
    // addSaturated() doubles it without overflow.
    if (hitKind != 2) hitKind = 1;
    damage = addSaturated(damage, damage);
  }
  if (hunter->isSkill()) hitKind = 2;
  weakStrike(hunter, bone);
  if (hunter->getAttackType() != 3) rapidHitCount(hunter, hitNumber, hitKind);

  // 20. Drinks.
  if (!hunter->m_bReplay && !hunter->isNet()) {
    // Drink 0 is asked first, so with both equipped the damage doubles and the 2.5 factor is not
    // used. It stacks with a combo: 30 becomes 60, then 120.
    if (PlayerDataManager::getEquipDrink(0)) {
      damage = addSaturated(damage, damage);
    } else if (PlayerDataManager::getEquipDrink(3)) {
      damage = saturate(static_cast<float>(damage) * 2.5f);
    }
  }

  // 21. A bounce halves the damage of the hard quests for a hunter whose
  // armour keeps the blade from bouncing.
  const bool weak = isWeakHit(hitZone, hunter);
  const bool bounce = weak || armoured;
  if ((isExtraMode() || PlayerDataManager::m_iBattleMonsterID > 11) && bounce &&
      hunter->isUseArmorSkill(13)) {
    damage /= 2;
    // The floor also lifts a damage of 0 to 1.
    if (damage < 1) damage = 1;
  }

  // 22. The damage number, for the local hunter's own hits.
  if (hitZone > 0 && !hunter->isCpu() && hunter == getLocalPlayer() &&
      m_iCounterCameraFrames <= 0) {
    // No later step changes the damage, so the number shown is the one added to the pending damage
    // below. A zone of 0, as on closed armour, shows no number.
    makePopupForHit(sphere, bone, damage, hitKind);
  }

  // 23 to 25.
  hitCount(hunter, hitNumber);
  const int type = hunter->getAttackType();
  if (type == 4) {
    m_iFollowUpTimer = 14;
    m_iShortTimer[0] = 0;
    m_iShortTimer[1] = 0;
  }
  // Kept for the miss branch above, which compares a later call's hitNumber with it.
  m_iLastAttackSerial = hitNumber;
  m_iLastAttackType = type;
  m_bLastCombo = hunter->isCombo() ? 1 : 0;

  // 26 to 29: a training lesson's hits feed nothing.
  const int build = power2 / 10;
  if (!hunter->m_bTrainingLesson) {
    m_iPendingDamage = addSaturated(m_iPendingDamage, damage);
    if (!m_bEnraged) m_iRage = addSaturated(m_iRage, damage);
    const bool tailSpared =
        m_bTail && blow != Weapon::ELEMENT_CUT && m_iBoneBreakValue[bone] == kTailBreakValue;
    // A blow that is not a cut adds nothing to the tail's break counter, though it still counts as
    // damage to the monster.
    if (getTimerSlot(10) <= 0 && !tailSpared) {
      // partBreakGuard() needs the count from before this hit, so it is saved before the sum is
      // written.
      const int before = m_iBonePartDamage[bone];
      m_iBonePartDamage[bone] = addSaturated(before, damage);
      partBreakGuard(bone, before, hunter, damage);
    }
    if (m_iStunTimer <= 0 && m_iHoldTimer <= 0 && getSubclassCountdown() <= 0) {
      m_iFlinch[bone] = saturate(static_cast<float>(m_iFlinch[bone]) +
                                 static_cast<float>(damage) * m_fFlinchMultiplier);
    }
    if (power2 >= 0 && !armoured) {
      if (element == Weapon::ELEMENT2_PARALYSIS) {
        if (getCurrentScriptID() != kScriptTrapHold && m_iStunTimer <= 0 && m_iHoldTimer <= 0) {
          const bool wouldParalyse =
              m_iAppliedParalysis + build >= status(kStatusRow, kParalysisThreshold);
          // Outside types 2 and 4, a hit that would reach the threshold adds nothing unless it
          // also ends the division. With 90 applied, a threshold of 100 and power2 150, the sum is
          // 105, so the 15 points are dropped.
          const bool dropped = wouldParalyse && !endsDivision(damage) && type != 2 && type != 4;
          if (!dropped) m_iPendingParalysis = addSaturated(m_iPendingParalysis, build);
        }
      } else if (element == Weapon::ELEMENT2_POISON) {
        if (m_iPoisonTimer <= 0) m_iPendingPoison = addSaturated(m_iPendingPoison, build);
      }
    }
  }

  // 30. The ailment flag (drawn for every paralysis hit) and the co-op wound.
  bool ailment = true;
  if (element == Weapon::ELEMENT2_POISON) {
    ailment = m_iAppliedPoison + build >= status(kStatusRow, kPoisonThreshold);
  } else if (element == Weapon::ELEMENT2_PARALYSIS) {
    // Negative remainders pass as well; for a draw of 0 or more the chance is one in three.
    ailment = m_random != nullptr && m_random->nextS32() % 3 <= 0;
  }
  SKNetworkManager* network = hunter->m_networkManager;
  if (hunter->isNet() && network != nullptr) {
    network->setWoundPos(m_iBoneIndex[bone], ailment);
    if (endsDivision(damage) && m_iDivisionsLeft <= 0) {
      bool anySet = false;
      for (uint8_t flag : network->m_bLastDamage) anySet = anySet || flag != 0;
      const int number = hunter->getNumber();
      // The flag is set only while no hunter has one, so the first hit that ends the last division
      // keeps it.
      if (!anySet && number >= 0 && number < kHunterCount) network->m_bLastDamage[number] = 1;
    }
  }

  // 31. The hit's effects, the recoil, and a stun point for a head blow.
  getHitPoint(bone, m_hitPosition);
  // Only the zone and the weapon index count here. A weak blow that isWeakHit() lets through for
  // its timer, attack type or m_bNoBounce therefore still draws no blood.
  const bool blood =
      !armoured && !(hitZone <= 30 &&
                     weaponIndex(hunter) < m_iBounceMargin + PlayerDataManager::m_iBattleMonsterID);
  hitEffects(hunter, bone, blow, hitKind, element, ailment, bounce, blood);
  // A bouncing shot shows the bounce effect, but its hunter does not recoil and the chain goes on.
  if (bounce && kind != Weapon::ELEMENT_SHOT) {
    hunter->kenHajikare();
    resetChain();
  }
  Weapon* weapon = hunter->getWeapon();
  const bool head =
      m_iBonePartCode[bone] == m_iHeadPartCode || bone == m_iHeadBone || bone == m_iHeadBone2;
  // A status table with a stun length of 0 makes the monster immune to stun points.
  if (blow == Weapon::ELEMENT_IMPACT && head && weapon != nullptr && weapon->getLevel() > 0 &&
      !m_bStunnedOnce && m_iStunTimer <= 0 && m_iHoldTimer <= 0 &&
      status(kStatusRow, kStunLength) > 0) {
    addStunPoint();
  }
  return 1;
}

// Runs right after the hit was added to the bone's counter, and rewrites that counter when a
// guarded hit would reach the part's next break.
void Monster::partBreakGuard(int bone, int before, Player* hunter, int damage) {
  const bool guarded = (m_iNextAction == 46 && hunter->getAttackType() != 2) ||
                       hunter->m_bEscapeAttack || endsDivision(damage);
  if (!guarded) return;
  for (int k = 0; k < kPartRecords; ++k) {
    if (partCell(k, kPartCode) != m_iBonePartCode[bone] || m_iPartBreaksLeft[k] <= 0) continue;
    const int perBreak = partCell(k, kPartHp);
    // The total at which the next break falls: with 100 per break and 2 breaks, it is 100 while
    // both are left and 200 once one is done.
    const int target = perBreak * (partCell(k, kPartBreaks) - m_iPartBreaksLeft[k] + 1);
    if (target - (m_iPartDamage[k] + m_iBonePartDamage[bone]) <= 0) {
      m_iBonePartDamage[bone] = before - m_iPartDamage[k] + perBreak - 1;
    }
  }
}

// The 1 in slot 16 reaches damage(): while that slot is above 0, a counter hit sets m_bTestFlag2
// only if the hunter's m_bEscapeAttack is set.
void Monster::otherChance(int script) {
  setScript(script, true);
  setTimerSlot(16, 1);
  m_bRetarget = 0;
}

// The number goes up and to the left of the weapon's pixel by the vertical gap between weapon and
// bone. A weapon at (200, 150) and a bone at height 180 give a gap of 30 and a popup at (170,
// 120).
void Monster::makePopupForHit(Sphere* sphere, int bone, int damage, int hitKind) {
  Camera* camera = m_camera;
  Sphere* boneSphere = getBoneSphere(bone);
  if (camera == nullptr || boneSphere == nullptr) return;
  Vector3D projected = {};
  camera->projection(sphere->m_center, &projected);
  Vector3D weaponPixel = {};
  Common::getPixelPosition(&projected, &weaponPixel);
  // The bone's centre through the camera's own view and projection.
  Transform view;
  view.lookAt(camera->m_eye, camera->m_lookAt, camera->m_up);
  Transform projection;
  // A camera height of 0 would divide by zero, so the aspect falls back to 1.
  const float aspect = camera->m_fHeight != 0.0f ? camera->m_fWidth / camera->m_fHeight : 1.0f;
  projection.projection(camera->m_fNear, camera->m_fFar, camera->m_fFieldOfView, aspect);
  Vector3D bonePoint = {};
  view.transVector(boneSphere->m_center, &bonePoint);
  projection.transVector(&bonePoint);
  Vector3D bonePixel = {};
  Common::getPixelPosition(&bonePoint, &bonePixel);
  const float rise = std::fabs(weaponPixel.y - bonePixel.y);
  addPopup(damage, hitKind, static_cast<float>(saturate(weaponPixel.x - rise)),
           static_cast<float>(saturate(weaponPixel.y - rise)));
}
