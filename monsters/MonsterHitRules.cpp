// The rules inside damage that depend on how the hunter attacked: charged
// hits, counters, rapid hits, thrown items, knock-flying blows, weak strikes,
// and the hunter's rapid-hit and hit counts.
#include "data/PlayerDataManager.h"
#include "engine/Random.h"
#include "engine/Sphere.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"
#include "monsters/MonsterTables.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponType.h"

using namespace monster_tables;

namespace {

// Attack types the weapon scripts give their attacks.
constexpr int kTypeCounter = 1;
constexpr int kTypeEscape = 2;
constexpr int kTypeRapid = 3;
constexpr int kTypeItem = 4;

constexpr int kActionFall = 10;
constexpr int kActionDivisionLost = 46;
constexpr int kActionBomb = 48;
// The same number as kActionWeak in the frame code, where this action closes messages and pauses
// the chain timer. Both constants have to change together.
constexpr int kActionCounter = 49;
constexpr int kScriptDaze = 19;
constexpr int kScriptParalysis = 16;
constexpr int kScriptTrapHold = 27;

constexpr int kUiCounter = 0;
constexpr int kUiStagger = 1;
constexpr int kUiDown = 3;

constexpr int kWeakBreakEffect = 574;
constexpr int kHitCountCap = 99999;

SKActionUI::eAnimationUI caption(int slot) { return static_cast<SKActionUI::eAnimationUI>(slot); }

// Rewards are a share of the hunter's full gauge, not fixed amounts: a gauge of 2000 at a share of
// 0.1 gives 200 points.
int points(Player* hunter, float share) {
  return saturate(static_cast<float>(hunter->m_iGaugeMax) * share);
}

// A hunter without a weapon reads as level 0. The rules below take any level above 0 as a charged
// hit.
int weaponLevel(Player* hunter) {
  Weapon* weapon = hunter->getWeapon();
  return weapon != nullptr ? weapon->getLevel() : 0;
}

bool isClaymoreOrBow(Player* hunter) {
  const int kind = hunter->getWeaponType();
  return kind == WEAPON_TYPE_CLAYMORE || kind == WEAPON_TYPE_BOW;
}

}  // namespace

// A stagger must not cut into a hold, a stun, a message or a countdown of the subclass. Armour and
// the special animation are left for the callers to check.
bool Monster::isStaggerAllowed() const {
  return m_iHoldTimer <= 0 && m_iStunTimer <= 0 && getTimerSlot(23) <= 0 && m_iMessageTimer <= 0 &&
         getSubclassCountdown() <= 0;
}

// Applies the rules in order and returns the hit kind that rapidHitCount reads: 0 for a plain hit,
// 1 for a special one, 2 for a counter. Damage is changed in place, so later rules test the raised
// value. A later rule may also replace the hit kind and the queued action of an earlier one.
int Monster::attackRules(Player* hunter, int bone, Weapon::eElement2 element, int power2,
                         float critical, int hitNumber, int* damage) {
  int hitKind = 0;
  const int type = hunter->getAttackType();
  const bool armoured = m_bArmored[bone] != 0;
  // The hunter's escape flag and the attack type kTypeEscape are separate things, and the rules
  // below test both.
  const bool escape = hunter->m_bEscapeAttack != 0;
  const bool special = getActionIndex() == m_iSpecialAnimation;

  // 1.
  if (type == kTypeRapid)
    rapidHits(hunter, bone, element, power2, critical, hitNumber, damage, &hitKind);

  // 2. A charged hit staggers the monster.
  if (weaponLevel(hunter) > 0) {
    // The stagger gives way when this hit would start poison or end the division, since those
    // bring their own reaction.
    if (!poisonWouldStart(element, power2) && !endsDivision(*damage) && !special &&
        isStaggerAllowed() && !armoured) {
      if (isAirborne()) {
        m_registers[6].x = 0.0f;
        changeNextAction(kActionFall);
        // The caption is shown only if this monster has a fall script; one without it would
        // announce a stagger that has nothing to play.
        if (findScriptHeader(kActionFall) >= 0 && m_actionUI != nullptr) {
          m_actionUI->showAnimationUI(caption(kUiStagger));
        }
      } else {
        if (m_actionUI != nullptr) m_actionUI->showAnimationUI(caption(kUiStagger));
        changeNextAction(kActionBomb);
      }
    }
    // Points and hit kind are granted for the charged hit itself, whether or not the monster
    // staggered.
    hunter->addCounterPoint(points(hunter, 0.05f));
    hitKind = 1;
  }

  // 3. A counter strike inside the monster's attack.
  if (type == kTypeCounter) {
    // An attack length above 0 means the monster is attacking. Outside that, or during a message,
    // the strike earns the smaller share and no extra damage.
    if (m_iAttackLength > 0 && m_iMessageTimer <= 0) {
      // The caption is held back if the raised damage would fill the division. With a size of 1000
      // and 600 applied, a hit of 100 makes 850 and shows it; a hit of 200 makes 1100 and leaves
      // the screen to the division loss.
      if (!escape && static_cast<float>(m_iAppliedDamage) + static_cast<float>(*damage) * 2.5f +
                             static_cast<float>(m_iPoisonDamage) <
                         static_cast<float>(m_iDivisionSize)) {
        if (m_actionUI != nullptr) m_actionUI->showAnimationUI(caption(kUiCounter));
      }
      if (!(m_iHoldTimer > 0 || m_iStunTimer > 0 || escape)) {
        changeNextAction(kActionCounter);
        // For the next 100 frames hitCount keeps the chain going for counter, escape and charged
        // attacks that would otherwise restart it.
        m_iShortTimer[1] = 100;
      }
      hunter->addCounterPoint(points(hunter, 0.3f));
      *damage = saturate(static_cast<float>(*damage) * 2.5f);
      hitKind = 2;
    } else {
      hunter->addCounterPoint(points(hunter, 0.1f));
      hitKind = getTimerSlot(16) > 0 ? 2 : 1;
    }
  }

  // 4. A thrown or set item sends the monster down.
  if (type == kTypeItem && !armoured) {
    // When the hit ends the division, divisionLoss shows this same caption slot itself, so it is
    // skipped here. The action is queued in both cases.
    if (!endsDivision(*damage)) {
      if (m_actionUI != nullptr) m_actionUI->showAnimationUI(caption(kUiDown));
      setTimerSlot(18, 0);
    }
    changeNextAction(kActionDivisionLost);
  }

  // 5. A knock-flying blow.
  if (hunter->isHuttobasiAttack() && !armoured && getTimerSlot(10) <= 0 && !m_bDefeated) {
    // A monster that is free goes down; one already held, stunned or in a message is only pushed,
    // and the blow may free it from its trap.
    if (!escape && m_iHoldTimer <= 0 && m_iStunTimer <= 0 && m_iMessageTimer <= 0 &&
        getSubclassCountdown() <= 0 && !special) {
      if (!m_bBurrowed) {
        // An escape attack that lands inside the monster's attack gets the counter caption further
        // down, so the down caption is left out here.
        if (!endsDivision(*damage) && !(type == kTypeEscape && m_iAttackLength > 0)) {
          if (m_actionUI != nullptr) m_actionUI->showAnimationUI(caption(kUiDown));
          setTimerSlot(18, 0);
        }
        changeNextAction(kActionDivisionLost);
      }
    } else {
      // The trap survives only when no message is running and slot 29 is positive. The pointer and
      // the flag are cleared together so that the monster does not remain marked as trapped.
      if (m_holdingTrap != nullptr && !(m_iMessageTimer <= 0 && getTimerSlot(29) > 0)) {
        breakTrap(m_holdingTrap);
        m_holdingTrap = nullptr;
        m_bTrapped = 0;
      }
      knockBack();
    }
    if (m_iAttackLength > 0 && m_iMessageTimer <= 0 && type == kTypeEscape) {
      hunter->addCounterPoint(points(hunter, 0.3f));
      *damage = saturate(static_cast<float>(*damage) * 2.5f);
      hitKind = 2;
      if (!escape && !endsDivision(*damage) && m_actionUI != nullptr) {
        m_actionUI->showAnimationUI(caption(kUiCounter));
      }
    } else {
      const bool strong = type == kTypeEscape || hunter->isCombo();
      hunter->addCounterPoint(points(hunter, strong ? 0.1f : 0.05f));
      hitKind = 1;
    }
  }

  // 6. A blow inside the armour window.
  if (m_iArmorWindowTimer > 0 && !hunter->m_bTrainingLesson) {
    // Comes last on purpose: the weak reaction replaces whatever the rules above queued. Closing
    // the window at once limits it to one blow.
    changeNextAction(m_iWeakReaction);
    m_iArmorWindowTimer = 0;
  }
  return hitKind;
}

void Monster::rapidHits(Player* hunter, int bone, Weapon::eElement2 element, int power2,
                        float critical, int hitNumber, int* damage, int* hitKind) {
  const int goal = hunter->m_iRapidHitGoal;
  // A combo attack skips the critical draw and the extra damage. It adds 2 to the count, and its
  // short timer lets a following escape attack continue the hit chain.
  if (hunter->isCombo()) {
    m_iShortTimer[2] = 50;
    hunter->m_iRapidHitCount += 2;
    *hitKind = 1;
    if (hunter->m_iRapidHitCount >= goal) hunter->addCounterPoint(points(hunter, 0.05f));
    return;
  }
  // Without a generator the draw is 0, which passes for any critical value of 0 or more.
  const int draw = m_random != nullptr ? m_random->nextS32() % 100 : 0;
  const bool critHit = static_cast<float>(draw) <= critical;
  // The count this hit would leave: a new attack starts it again, a repeat
  // of the same attack only counts for the steady weapons and states.
  int count = hunter->m_iRapidHitCount;
  const int step = critHit ? 2 : 1;
  // The first hit of a fresh attack starts again at 1. A skill or a running short timer 0 keeps
  // the old count and adds to it instead.
  if (hitNumber == 1 && !hunter->isSkill() && m_iShortTimer[0] <= 0) {
    count = 1;
  } else {
    const bool repeats = hitNumber <= m_iLastAttackSerial;
    const bool counts = isClaymoreOrBow(hunter) || getActionIndex() == m_iSpecialAnimation ||
                        getCurrentScriptID() == kActionBomb || hunter->isSkill() ||
                        m_iShortTimer[0] > 0;
    if (!repeats || counts) count += step;
  }
  // A non-critical hit only makes the HUD flash when the goal is near, for example from 9 with a
  // goal of 10. The new count is not stored on this path.
  if (!critHit) {
    if (count >= goal - 1 && m_actionUI != nullptr) {
      m_actionUI->m_iComboFlashLevel = 255;
      m_actionUI->m_iComboFlashStep = 30;
    }
    return;
  }
  hunter->m_iRapidHitCount = count;
  *hitKind = 0;
  if (count < goal) return;
  const int current = getCurrentScriptID();
  const bool stagger = getActionIndex() != m_iSpecialAnimation && isStaggerAllowed() &&
                       current != kActionBomb && current != kActionFall && getTimerSlot(16) == 0 &&
                       !m_bArmored[bone];
  if (stagger) {
    if (m_actionUI != nullptr) {
      m_actionUI->m_iComboFlashLevel = 255;
      m_actionUI->m_iComboFlashStep = 30;
    }
    // Tested with the doubled damage in 64 bits so the sum cannot overflow. With a size of 1000,
    // 650 already taken and a hit of 150, 300 + 650 = 950 still allows the stagger; a hit of 175
    // reaches 1000 and does not.
    const int64_t doubled = static_cast<int64_t>(*damage) * 2;
    if (!poisonWouldStart(element, power2) &&
        doubled + m_iAppliedDamage + m_iPoisonDamage < m_iDivisionSize) {
      if (!isExtraMode()) {
        if (m_actionUI != nullptr) m_actionUI->showAnimationUI(caption(kUiStagger));
        if (isAirborne()) {
          m_registers[6].x = 0.0f;
          changeNextAction(kActionFall);
        } else {
          changeNextAction(kActionBomb);
        }
      }
      // Set in extra mode as well, where the stagger itself is left out. It stops the rapid count
      // from starting again for 50 frames.
      m_iShortTimer[0] = 50;
    }
  }
  if (!isExtraMode()) hunter->addCounterPoint(points(hunter, 0.05f));
  *damage = saturate(static_cast<float>(*damage) + static_cast<float>(*damage));
  *hitKind = 1;
}

void Monster::weakStrike(Player* hunter, int bone) {
  const int type = hunter->getAttackType();
  // Only a counter or escape attack on a bone of the current weak part passes, and only while slot
  // 28 is running.
  if (getTimerSlot(28) <= 0 || hunter->m_bTrainingLesson ||
      (type != kTypeCounter && type != kTypeEscape) || m_iWeakPartCode == -1 ||
      m_iBonePartCode[bone] != m_iWeakPartCode) {
    return;
  }
  // With no breaks left on the bone the part is not broken again, but the weak reaction after this
  // block is still queued.
  if (m_iBoneBreaksLeft[bone] > 0) {
    const float m = m_fWeakMultiplier;
    for (int j = 0; j < kBones; ++j) {
      bool listed = false;
      for (int code : m_iWeakList) listed = listed || (code != -1 && code == m_iBonePartCode[j]);
      if (!listed) continue;
      m_iCutZone[j] = saturate(static_cast<float>(m_iCutZone[j]) * m);
      m_iImpactZone[j] = m_iShotZone[j] = saturate(static_cast<float>(m_iCutZone[j]) * m);
      --m_iBoneBreaksLeft[j];
    }
    // Only the first record with the code is booked. Lowering its breaks left also raises the
    // damage limit that motion works out for the part's next break.
    for (int k = 0; k < kPartRecords; ++k) {
      if (m_iPartCode[k] != m_iWeakPartCode) continue;
      --m_iPartBreaksLeft[k];
      ++m_iBreaksMade;
      // The count of the record's number: record 7 has none.
      if (k < kBreakCodes) ++m_iBreakCount[k];
      break;
    }
    resetBoneAttackTimersAll();
    // Back to 1 so that a later weak strike does not apply the same multiplier a second time.
    m_fWeakMultiplier = 1.0f;
    Sphere* sphere = getBoneSphere(bone);
    if (sphere != nullptr) {
      addEffect(kWeakBreakEffect, sphere->m_center, getRotateY(), m_iBoneIndex[bone], this, hunter);
    }
    m_iBreakEvent = m_iBoneBreakValue[bone];
  }
  changeNextAction(m_iWeakReaction);
  setTimerSlot(18, 0);
}

void Monster::rapidHitCount(Player* hunter, int hitNumber, int hitKind) {
  const bool combo = hunter->isCombo();
  // Counter hits and special hits outside a combo add nothing here.
  if (!(hitKind == 0 || (hitKind == 1 && combo))) return;
  if (hitNumber == 1 && hitKind == 0 && !combo && !hunter->isSkill() && m_iShortTimer[0] <= 0) {
    hunter->m_iRapidHitCount = 1;
  } else if (hitNumber > m_iLastAttackSerial) {
    ++hunter->m_iRapidHitCount;
  } else if (isClaymoreOrBow(hunter) || getActionIndex() == m_iSpecialAnimation ||
             getCurrentScriptID() == kActionBomb || combo || hunter->isSkill() ||
             m_iShortTimer[0] > 0) {
    ++hunter->m_iRapidHitCount;
  }
}

void Monster::hitCount(Player* hunter, int hitNumber) {
  const int type = hunter->getAttackType();
  const bool combo = hunter->isCombo();
  const bool skill = hunter->isSkill();
  const int level = weaponLevel(hunter);
  const int current = getCurrentScriptID();
  bool restart;
  // A first hit restarts the chain only if nothing links it to the one before: no combo, skill or
  // charge, no short timer running and no reaction or message in progress.
  if (hitNumber == 1 && !combo && !skill && level == 0 && m_iShortTimer[0] <= 0 &&
      m_iShortTimer[1] <= 0 && current != kActionBomb && current != kActionCounter &&
      m_iMessageTimer <= 0) {
    restart = true;
  } else if (hitNumber > m_iLastAttackSerial) {
    restart = false;
  } else if (combo || skill || (hunter->getWeaponType() == WEAPON_TYPE_BOW && level == 0) ||
             (m_iLastAttackType == kTypeCounter && type == kTypeEscape)) {
    restart = false;
  } else {
    const bool skillType = type == kTypeCounter || type == kTypeEscape;
    // From here the hit repeats an old number, so each branch looks for a reason to continue: the
    // stagger, the counter, the combo timer or a helpless monster. If none applies, the chain
    // starts again.
    if ((m_iShortTimer[0] > 0 || current == kActionBomb) && (skillType || hitNumber == 1)) {
      restart = false;
    } else if ((m_iShortTimer[1] > 0 || current == kActionCounter) && (skillType || level > 0)) {
      restart = false;
    } else if (m_iShortTimer[2] > 0 && type == kTypeEscape) {
      restart = false;
    } else if (m_iMessageTimer > 0 || current == kScriptDaze || current == kScriptParalysis ||
               current == kScriptTrapHold || (m_bLastCombo && type == kTypeEscape)) {
      restart = false;
    } else {
      restart = true;
    }
  }
  if (restart) {
    // Restarts at 1, not 0, because the present hit belongs to the new chain. At the cap the count
    // simply stays where it is.
    hunter->m_iHitCount = 1;
  } else if (hunter->m_iHitCount < kHitCountCap) {
    ++hunter->m_iHitCount;
  }
  // Each hit renews the chain for 50 counted frames. If none follows, updateTimers brings this to
  // zero and resetChain clears the count.
  m_iFollowUpTimer = 50;
}
