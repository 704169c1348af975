// The monster's attacks on the hunters: the attack spheres of the bones whose
// attack timer runs, roars, tremors and wind, and one hit test per hunter.
#include "data/PlayerDataManager.h"
#include "engine/Common.h"
#include "engine/Sphere.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"
#include "weapons/WeaponType.h"

namespace {

// Hit value E: what an attack sphere does.
constexpr int kRoar = 13;
constexpr int kWind = 15;
constexpr int kTremor = 25;
constexpr int kIce = 26;
constexpr int kBurning = 31;
// E 1 to 8 carry the elements of these numbers; 26 carries element 4 and
// 31 element 1 (burning).
constexpr int kElementOfValue[9] = {0, 1, 2, 4, 3, 5, 6, 7, 8};
constexpr int kIceElement = 4;
constexpr int kFireElement = 1;

constexpr int kStateStand = 0;
constexpr int kStateCoverEars = 7;

// HUD captions of the attacks.
constexpr int kUiGuardFine = 4;
constexpr int kUiGuardLance = 5;
constexpr int kUiHit = 9;

SKActionUI::eAnimationUI caption(int slot) { return static_cast<SKActionUI::eAnimationUI>(slot); }

}  // namespace

// Walks the bones once a frame. Hit value E (m_iHitE) picks the path: roar and tremor end with
// their own test on the local hunter, while wind and the rest go on to playerDamage for each
// eligible hunter. The E, F and G values belong to the monster, so all spheres active in a frame
// share them.
void Monster::attackSpheres() {
  Player* local = getLocalPlayer();
  const int bones = boneLimit();
  for (int j = 0; j < bones; ++j) {
    Sphere* sphere = getBoneSphere(j);
    if (sphere == nullptr || m_iBoneAttackTimers[j] <= 0) continue;
    // Counted down before the branches below, so the early exits for roar and tremor still use up
    // a frame. A bone without a sphere keeps its timer unchanged.
    --m_iBoneAttackTimers[j];
    // playerDamage reads this flag, so it is cleared for each sphere and only value 31 sets it
    // again.
    m_bBurn = 0;

    const int value = m_iHitE;
    Weapon::eElement2 element = Weapon::ELEMENT2_NONE;
    if (value >= 1 && value <= 8) {
      // The table swaps two entries: value 3 gives element 4 and value 4 gives element 3.
      element = static_cast<Weapon::eElement2>(kElementOfValue[value]);
    } else if (value == kIce) {
      element = static_cast<Weapon::eElement2>(kIceElement);
    } else if (value == kBurning) {
      element = static_cast<Weapon::eElement2>(kFireElement);
      m_bBurn = 1;
    }

    // A roar or a tremor reaches the local hunter only and hurts nobody.
    const float reach = static_cast<float>(m_iAttackB);
    if (value == kRoar) {
      // A roar that misses leaves the flag clear, so later spheres and frames test again until one
      // reaches the hunter.
      if (!m_bRoarDone && local != nullptr) {
        const int affected = local->houkou(getPosition(), reach);
        m_bRoarDone = affected != 0 ? 1 : 0;
        if (affected != 0) {
          if (local->getState() == kStateCoverEars) {
            m_bTestFlag1 = 0;
            m_iScreenWordWindow = 0;
          } else {
            m_bTestFlag1 = 1;
            if (!m_bTopLevel && m_actionUI != nullptr)
              m_actionUI->showAnimationUI(caption(kUiGuardFine));
          }
        }
      }
      continue;
    }
    if (value == kTremor) {
      if (local != nullptr) {
        // The state is taken before the call, so the test reflects what the hunter was doing
        // before the tremor.
        const bool standing = local->getState() == kStateStand;
        if (local->sindou(getPosition(), reach) != 0 && standing) {
          m_bTestFlag1 = 1;
          if (!m_bTopLevel && m_actionUI != nullptr)
            m_actionUI->showAnimationUI(caption(kUiGuardFine));
        }
      }
      continue;
    }

    // Here m_iAttackB is a percentage, not a distance as for roars and tremors: a bone radius of
    // 40 with 150 gives 60.
    sphere->m_fRadius = static_cast<float>(m_iAttackRadius[j]) * reach / 100.0f;
    if (value == kWind) {
      if (local != nullptr) {
        const bool standing = local->getState() == kStateStand;
        if (local->huuatu(getPosition(), sphere->m_fRadius) != 0 && standing) {
          m_bTestFlag1 = 1;
          if (!m_bTopLevel && m_actionUI != nullptr)
            m_actionUI->showAnimationUI(caption(kUiGuardFine));
        }
      }
      element = Weapon::ELEMENT2_NONE;
    }

    const int power = monster_tables::saturate(static_cast<float>(m_iHitF) * m_fAttackMultiplier);
    for (int i = 0; i < kHunterCount; ++i) {
      Player* hunter = m_players[i];
      if (hunter == nullptr || !hunter->isVisible()) continue;
      // Hunters that are neither local nor CPU-run get no hit test here.
      if (hunter != local && !hunter->isCpu()) continue;
      const float angle = monster_tables::heading(getPositionX(), getPositionZ(),
                                                  hunter->getPositionX(), hunter->getPositionZ());
      playerDamage(sphere, power, angle, element, i);
    }
  }
}

void Monster::playerDamage(Sphere* sphere, int power, float angle, Weapon::eElement2 element,
                           int i) {
  Player* hunter = getPlayer(i);
  // One landed hit stops further tests while the flag stays set, so of several hunters in reach
  // the lowest index takes it.
  if (m_bHitLanded || hunter == nullptr) return;
  // The two timers combine as bits: 1 for slot 13, 2 for slot 14, 3 for both.
  const int flags = (getTimerSlot(13) > 0 ? 1 : 0) + (getTimerSlot(14) > 0 ? 2 : 0);
  Player* local = getLocalPlayer();
  // The local hunter's lesson flag decides this even when the hunter tested is a CPU one.
  if (local != nullptr && local->m_bTrainingLesson) {
    power = -1;
    m_iBonusPair[0] = 0;
  }
  const int result = hunter->damage(sphere, power, angle, m_iHitG, flags, element, m_iBonusPair[0],
                                    m_iBonusPair[1]);
  if (result == 1) {
    if (m_bBurn) hunter->burn(50);
    m_bHitLanded = 1;
    m_bTestFlag1 = 0;
    if (getTimerSlot(16) == 1 && m_actionUI != nullptr)
      m_actionUI->showAnimationUI(caption(kUiHit));
    endCounter();
    m_iScreenWordWindow = 0;
    // A hit drops both the open window and the word waiting to be shown.
    m_iPendingScreenWord = 0;
  } else if (result == 2 && m_iScreenWordWindow > 0) {
    m_bTestFlag1 = 1;
    if (!m_bTopLevel) {
      const eWeaponType kind = hunter->getWeaponType();
      // Both lance types get their own caption, but an automatic guard falls back to the common
      // one.
      const bool lance = kind == WEAPON_TYPE_LANCE || kind == WEAPON_TYPE_GUNLANCE;
      if (!hunter->m_bNoValuation && m_actionUI != nullptr) {
        m_actionUI->showAnimationUI(
            caption(lance && !hunter->m_bAutoGuarded ? kUiGuardLance : kUiGuardFine));
      }
      hunter->noValuation();
    }
  }
}
