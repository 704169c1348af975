// Blows on the hunter: whether a hit lands, its guard, the HP it costs, the
// knockback, and the roar, tremor, wind and lightning reactions.
#include <cmath>
#include <cstdint>

#include "engine/Random.h"
#include "engine/Sphere.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "hunt/ScriptNumbers.h"
#include "monsters/Monster.h"

namespace {

constexpr int kDrainHold = 20;  // frames before the gauge's red part drains
constexpr int kGuardSound = 51;
constexpr int kHitSound = 43;
constexpr int kGaugeShake = 12;

// A float truncated towards zero into an int, held to the int range (a
// corrupt table can give any power).
int truncated(float value) { return scriptnumbers::toInt(value); }

bool oneOf(int state, std::initializer_list<int> states) {
  for (int s : states) {
    if (state == s) return true;
  }
  return false;
}

}  // namespace

// Returns 0 when the blow is refused, misses, is dodged or comes to no damage, and 2 when it was
// guarded and the hunter still stands. Every other outcome gives 1, including a guard whose chip
// makes the hunter faint. The tests run in a fixed order, so a guarded or dodged blow builds up no
// ailment.
int Player::damage(Sphere* attack, int power, float direction, int impact, int ignored,
                   Weapon::eElement2 element, int buildUp, int frames) {
  // 1. Knockback kind and guard class (the guard levels are read whatever
  // follows).
  eDamageType kind;
  // Impacts of 1 to 19 are light, 20 to 69 make the hunter fall, and 70 or more blow it away. A
  // negative impact or the fire element blows it away whatever the number, so fire with impact 0
  // still knocks back.
  if (impact < 0 || element == Weapon::ELEMENT2_FIRE || impact >= 70) {
    kind = DAMAGE_TYPE_BLOWN;
  } else if (impact >= 20) {
    kind = DAMAGE_TYPE_FALL;
  } else if (impact >= 1) {
    kind = DAMAGE_TYPE_LIGHT;
  } else {
    kind = DAMAGE_TYPE_NONE;
  }
  // Without a weapon both levels are 0, so any impact of 0 or more falls into the heaviest guard
  // class.
  const int level0 = m_weapon != nullptr ? m_weapon->getGuardLevel(0) : 0;
  const int level1 = m_weapon != nullptr ? m_weapon->getGuardLevel(1) : 0;
  eGuardType guardType;
  // The higher level is tested first, since an impact that reaches it also reaches the lower one.
  // With levels 30 and 60, an impact of 20 is a light guard, 45 the first knock-back and 60 the
  // second. A negative impact cannot be guarded.
  if (impact < 0) {
    guardType = GUARD_TYPE_UNGUARDABLE;
  } else if (impact >= level1) {
    guardType = GUARD_TYPE_HAJIKARE2;
  } else if (impact >= level0) {
    guardType = GUARD_TYPE_HAJIKARE1;
  } else {
    guardType = GUARD_TYPE_LIGHT;
  }

  // 2. Refused while knocked down, fainted, out of time, guard knocked back,
  // invincible or in skill mode.
  if (oneOf(m_eState, {PLAYER_STATE_DAMAGE, PLAYER_STATE_DIE, PLAYER_STATE_TIME_OVER,
                       PLAYER_STATE_GUARD_HAJIKARE}) ||
      m_bInvincible || m_bSkill) {
    return 0;
  }
  // 3. The body sphere must meet the attack.
  if (attack == nullptr || m_sphere[0] == nullptr || !m_sphere[0]->isIntersect(attack, nullptr)) {
    return 0;
  }

  // 4. The damage: the division in single precision, the resistance in
  // double, truncated at the end. A defence of 0 or less (a closed armour
  // table gives 0) counts as 1.
  const int defence = m_iDefence > 0 ? m_iDefence : 1;
  // An element outside the table, such as none, meets no resistance and also keeps the index
  // within m_iResist.
  const int resistance = element >= 0 && element < kElementCount ? m_iResist[element] : 0;
  // Power 50 against defence 200 gives 25. With a resistance of 20 that becomes 25 x 80 / 100, so
  // 20 HP.
  const float perDefence = static_cast<float>(power) * 100.0f / static_cast<float>(defence);
  const double resisted = static_cast<double>(perDefence) * static_cast<double>(100 - resistance);
  const int amount = truncated(static_cast<float>(resisted / 100.0));

  // 5.
  m_bRunAttack = false;

  // 6. The guard.
  if (guardType != GUARD_TYPE_UNGUARDABLE) {
    const bool guarded = m_eState == PLAYER_STATE_GUARD ||
                         (m_weapon != nullptr && m_weapon->checkCondition_autoGuard() != 0);
    // Only a computer hunter is asked whether its weapon can guard.
    const bool cannotGuard = m_bCpu && (m_weapon == nullptr || !m_weapon->isCanGuard());
    if (guarded && !cannotGuard) {
      // A guarded blow without impact ends here: no chip, no change of state and no skill point
      // spent.
      if (kind == DAMAGE_TYPE_NONE) return 1;
      bool autoGuard = false;
      if (m_weapon != nullptr && m_weapon->checkAutoGuard() != 0) {
        if (m_iSkillPoint > 0) --m_iSkillPoint;
        if (m_actionUI != nullptr) {
          // The count has already gone down, so the effect stands where the spent point was: going
          // from 3 points to 2 puts it at 164 + 36 = 200.
          m_actionUI->createEffect(SKActionUI::UI_EFFECT_STOCK_SPENT, 164 + 18 * m_iSkillPoint,
                                   308);
        }
        // Read before guard() is called, because guard() overwrites m_eState.
        m_bAutoGuardFromRun = m_eState == PLAYER_STATE_RUN;
        autoGuard = true;
      }
      // guard() returns 0 when the chip made the hunter faint, which is passed on as 1 and not as
      // a successful guard.
      return guard(guardType, direction, amount, autoGuard) == 1 ? 2 : 1;
    }
  }

  // 7. A computer hunter standing or running dodges.
  if (m_bCpu && (m_eState == PLAYER_STATE_STOP || m_eState == PLAYER_STATE_RUN)) {
    // The lowest bit picks the side: odd gives direction 0, even gives 1. Without a random source
    // it is 1.
    const int32_t draw = m_random != nullptr ? m_random->nextS32() : 0;
    m_iEscapeDirection = (draw & 1) == 1 ? 0 : 1;
    escape();
    return 0;
  }

  // 8. Build-ups of the ailments.
  switch (element) {
    case Weapon::ELEMENT2_POISON:
      // Points gather only while the ailment is not already running. Reaching the limit clears
      // them and drops the excess: 90 + 25 against a limit of 100 starts the poison and leaves 0,
      // not 15.
      if (!m_bPoison) {
        m_iPoisonPoint += buildUp;
        if (m_iPoisonPoint >= m_iPoisonLimit) {
          m_iPoisonPoint = 0;
          poison(frames);
        }
      }
      break;
    case Weapon::ELEMENT2_SLEEP:
      if (m_eState != PLAYER_STATE_SLEEP) {
        m_iSleepPoint += buildUp;
        if (m_iSleepPoint >= m_iSleepLimit) {
          m_iSleepPoint = 0;
          sleep(frames);
        }
      }
      break;
    case Weapon::ELEMENT2_THUNDER:
    case Weapon::ELEMENT2_PARALYSIS:
      // The skill is tested here as well as in paralisys(). Otherwise an immune hunter whose
      // points reached the limit would not be paralysed, yet would still have kind set to none and
      // escape the blow.
      if (m_eState != PLAYER_STATE_PARALISYS && !isUseArmorSkill(ARMOR_SKILL_NO_PARALYSIS)) {
        m_iParalysisPoint += buildUp;
        if (m_iParalysisPoint >= m_iParalysisLimit) {
          m_iParalysisPoint = 0;
          paralisys(frames);
          // damage2() would put the hunter into the damage state and hide the new effect, so the
          // blow that paralyses costs no HP and gives no knockback.
          kind = DAMAGE_TYPE_NONE;
        }
      }
      break;
    default:
      break;
  }

  // 9. The blow itself.
  if (kind == DAMAGE_TYPE_NONE) return 1;
  // Only the blow is dropped when the damage truncates to 0. The build-up above has already
  // counted.
  if (amount == 0) return 0;
  damage2(amount, direction, kind, guardType);
  return 1;
}

// Takes a reduced share of the damage and pushes the hunter back. Returns 1 if it still stands and
// 0 if it fainted. The roar and the wind call it with damage 0 for the push alone.
int Player::guard(eGuardType guardType, float direction, int damage, bool autoGuard) {
  // 1. The chip.
  const int cls =
      guardType >= GUARD_TYPE_LIGHT && guardType <= GUARD_TYPE_HAJIKARE2 ? guardType : 0;
  // The factor of the guard class comes from the player table. A damage of 40 at 0.25 costs 10 HP,
  // and fractions are dropped, so weak blows can cost nothing.
  int chip = truncated(static_cast<float>(damage) * m_fGuardFactor[cls]);
  // 2.
  m_iActionFrame = 0;
  if (m_weapon != nullptr) m_weapon->setActionTime(0);
  m_eGuardType = guardType;
  // damage() refuses blows in this state, so one guard has to finish before the next hit counts.
  m_eState = PLAYER_STATE_GUARD_HAJIKARE;
  m_bGuardBroken = true;
  // 3. The knock-back of the class (the bow keeps its weapon in hand).
  const bool inHand = m_eWeaponType == WEAPON_TYPE_BOW;
  switch (guardType) {
    case GUARD_TYPE_LIGHT:
      m_fSpeed = 0.0f;
      if (m_soundManager != nullptr) m_soundManager->play(kGuardSound, false, 50);
      // An auto guard can start from another state such as running, so it needs the guard
      // animation. A hunter already guarding keeps the one it has.
      if (autoGuard && m_weapon != nullptr) {
        changeWeaponAnimation(m_weapon->getAnimation_guard(), inHand);
      }
      break;
    case GUARD_TYPE_HAJIKARE1:
      m_fSpeed = 2.0f;
      if (m_weapon != nullptr) changeWeaponAnimation(m_weapon->getAnimation_hajikare1(), inHand);
      break;
    case GUARD_TYPE_HAJIKARE2:
      m_fSpeed = 3.0f;
      if (m_weapon != nullptr) changeWeaponAnimation(m_weapon->getAnimation_hajikare2(), inHand);
      break;
    default:
      break;
  }
  // 4.
  m_bAutoGuarded = autoGuard;
  // The hunter is turned half a circle from the direction of the blow: 90 becomes 270. Movement
  // and facing get the same angle here, unlike in huuatu().
  m_fMovementRotate = normalizeAngle(direction + 180.0f);
  setRotateY(m_fMovementRotate);
  // 5. The spark.
  Effect* spark =
      effectAtPlayer(5.0f, 61, 51, 32, 1.0f, 2.0f, true, MCFigure::eBlendModeNotSet, 1.0f);
  // The effect can be null when the pool is full, and the guard goes on without its spark.
  if (spark != nullptr) spark->setFigureFlag(2, true);
  // 6. The chip off the HP; guts keeps 1 HP from a quarter of the HP up.
  if (isUseArmorSkill(ARMOR_SKILL_GUTS) &&
      static_cast<double>(m_iHp) >= static_cast<double>(m_iMaxHp) / 4.0 && m_iHp - chip <= 0) {
    // With 25 of 100 HP and a chip of 40, the chip becomes 24 and 1 HP is left. With 24 HP the
    // skill does not help. Changing the chip itself keeps the gauge and the stun points in step
    // with the HP really lost.
    chip = m_iHp - 1;
  }
  m_iHp -= chip;
  m_iAddHpPoint = chip;
  m_iStunPoint += chip;
  m_iAddHpWait = kDrainHold;
  if (m_iHp <= 0) {
    // Cleared on a faint, so no red part is left on the gauge.
    m_iAddHpPoint = 0;
    m_iHp = 0;
    die();
    return 0;
  }
  return 1;
}

// Applies a blow that has already been judged. Knockback and HP loss are separate: armour or skill
// mode can suppress the first while the second still happens. damage() and dengeki() both come
// here after their own checks and after defence and resistance.
void Player::damage2(int damage, float direction, eDamageType kind, eGuardType guardType) {
  // 1. The knockback.
  if (guardType == GUARD_TYPE_UNGUARDABLE && m_iArmor == 1) m_iArmor = 0;
  // An armour value of 1 absorbs one knockback and is then used up below, but the HP is still
  // lost. An unguardable blow has just removed it, so such a blow knocks back at once.
  if (kind >= DAMAGE_TYPE_LIGHT && kind <= DAMAGE_TYPE_BLOWN && !m_bSkill && m_iArmor == 0) {
    m_iActionFrame = 0;
    if (m_weapon != nullptr) {
      m_weapon->setActionStep(0);
    }
    m_fAnimationClock = 0.0f;
    if (m_weapon != nullptr) m_weapon->setAnimationFrame(0.0f);
    // The three ailment effects are hidden because the damage state replaces whichever ailment
    // state they belonged to.
    endParalisys();
    endSleep();
    endStun();
    m_eState = PLAYER_STATE_DAMAGE;
    m_iDamageType = kind;
    if (kind == DAMAGE_TYPE_BLOWN) {
      changePlayerAnimation(PLAYER_ANIMATION_BLOWN_AWAY);
      m_fSpeed = 3.0f;
      setFrame(2.0f);
      m_iCurrentAction = PLAYER_ACTION_BLOWN_AWAY;
    } else if (m_weapon != nullptr) {
      // Light blows and falls share this animation. m_iDamageType still tells them apart, and the
      // fast recovery skill picks the second action number.
      changeWeaponAnimation(m_weapon->getAnimation_sirimoti(), false);
      m_iCurrentAction = isUseArmorSkill(ARMOR_SKILL_FAST_RECOVERY)
                             ? m_weapon->getActionNumber_sirimoti2()
                             : m_weapon->getActionNumber_sirimoti();
      m_fSpeed = 2.0f;
    } else {
      m_fSpeed = 2.0f;
    }
    deleteChargeEffect();
    // Turned half a circle from the blow, as in guard().
    m_fMovementRotate = normalizeAngle(direction + 180.0f);
    setRotateY(m_fMovementRotate);
  }
  if (m_iArmor == 1) m_iArmor = 0;

  // 2. The flashes: three draws, made even when the pool is full.
  hitFlashes();

  // 3. The HP, kept in a training lesson; guts as in guard.
  if (!m_bTrainingLesson) {
    if (isUseArmorSkill(ARMOR_SKILL_GUTS) &&
        static_cast<double>(m_iHp) >= static_cast<double>(m_iMaxHp) / 4.0 && m_iHp - damage <= 0) {
      // Lowers damage itself, so the total, the gauge and the stun points below use the HP really
      // taken: a blow of 40 at 25 of 100 HP counts as 24.
      damage = m_iHp - 1;
    }
    m_iHp -= damage;
    m_bUntouched = false;
  }
  // Counted in a training lesson too, where the HP stays as it was.
  m_iTotalDamage += damage;
  m_iAddHpPoint = damage;
  m_iStunPoint += damage;
  m_iAddHpWait = kDrainHold;

  // 4. The cue or the faint; a skill point, the screen words, the shake.
  if (m_iHp > 0) {
    if (m_soundManager != nullptr) m_soundManager->play(kHitSound, false, 70);
  } else {
    // die() comes after the HP is held at 0, and the gauge gets no red part for a fainting blow.
    m_iAddHpPoint = 0;
    m_iHp = 0;
    die();
  }
  if (m_iSkillPoint > 0) --m_iSkillPoint;
  if (m_target != nullptr) m_target->setScreenWordWindow(0);
  if (m_actionUI != nullptr) m_actionUI->shakeGauge(kGaugeShake);
}

void Player::hitFlashes() {
  const int32_t flashDraw = m_random != nullptr ? m_random->nextS32() : 0;
  // A draw of 0 or more gives a roll from -45 to 44 degrees. The remainder keeps the sign of a
  // negative draw, which gives -134 to -45.
  const float flashRoll = static_cast<float>(flashDraw % 90 - 45);
  Effect* flash =
      effectAtPlayer(5.0f, 24, 20, 26, 1.0f, 31.0f, true, MCFigure::eBlendModeNotSet, 1.0f);
  if (flash != nullptr) {
    flash->setRotateZ(flashRoll);
    flash->alphaDown();
    flash->setAlphaDownStartTime(0);
    flash->setAlphaDownSpeed(0.1f);
    flash->setFront(true);
  }
  // The sparks stand 0.1 and 0.2 along the view, starting 0 and 2 frames on.
  Vector3D view = {0.0f, 0.0f, 0.0f};
  // Without a camera the view stays zero, and both sparks stand at the hunter's own place.
  // Normalising makes the offsets real distances, however far the eye is from its target.
  if (m_camera != nullptr) {
    view = Vector3D{m_camera->m_lookAt->x - m_camera->m_eye->x,
                    m_camera->m_lookAt->y - m_camera->m_eye->y,
                    m_camera->m_lookAt->z - m_camera->m_eye->z};
    view.normalize();
  }
  float roll = flashRoll;
  for (int i = 0; i < 2; ++i) {
    const int32_t draw = m_random != nullptr ? m_random->nextS32() : 0;
    // Each spark is turned 45 to 90 degrees on from the one before, so flash and sparks never
    // share a roll.
    roll = roll + 45.0f + static_cast<float>(draw & 45);
    const float along = 0.1f * static_cast<float>(i + 1);
    Vector3D at = {getPositionX() + view.x * along, getPositionY() + 5.0f + view.y * along,
                   getPositionZ() + view.z * along};
    Effect* spark =
        createEffect(&at, 25, 21, 26, 1.0f, 26.5f, true, MCFigure::eBlendModeNotSet, 1.0f);
    // The draw is made before this test, so a full pool does not change how far the random
    // sequence advances.
    if (spark == nullptr) continue;
    spark->setRotateZ(roll);
    spark->setFront(true);
    spark->setStartTime(2 * i);
  }
}

// Lightning strikes by distance instead of by sphere. It returns 1 when it reaches the hunter,
// guarded or not, and 0 when it is refused.
int Player::dengeki(Vector3D* source, float radius, int power, eDamageType kind,
                    eGuardType guardType) {
  if (m_bSkill || source == nullptr) return 0;
  const Vector3D here = {getPositionX(), getPositionY(), getPositionZ()};
  if (here.getLength(source) > radius) return 0;
  if (oneOf(m_eState, {PLAYER_STATE_DAMAGE, PLAYER_STATE_DIE, PLAYER_STATE_TIME_OVER})) return 0;
  // The blow's direction is taken from the monster, not from the source point. Without a monster
  // the current movement angle stands in.
  const float fromMonster = m_target != nullptr ? heading(m_target->getPositionX(),
                                                          m_target->getPositionZ(), here.x, here.z)
                                                : m_fMovementRotate;
  if (m_eState == PLAYER_STATE_GUARD) {
    // The power is passed before defence and resistance, so only the light guard factor reduces
    // it.
    guard(GUARD_TYPE_LIGHT, fromMonster, power, false);
    return 1;
  }
  const int defence = m_iDefence > 0 ? m_iDefence : 1;
  const float perDefence = static_cast<float>(power) * 100.0f / static_cast<float>(defence);
  // Index 4 is thunder in the order in which initialize() fills m_iResist. The steps match those
  // in damage().
  const double resisted = static_cast<double>(perDefence) * static_cast<double>(100 - m_iResist[4]);
  damage2(truncated(static_cast<float>(resisted / 100.0)), fromMonster, kind, guardType);
  return 1;
}

// A tremor has no guard branch, so a guarding hunter staggers too. One already staggering is
// refused, so repeated tremors cannot hold it by restarting the reaction.
int Player::sindou(Vector3D* source, float radius) {
  if (m_bSkill || m_bTremorImmune || isUseArmorSkill(ARMOR_SKILL_NO_TREMOR) ||
      oneOf(m_eState, {PLAYER_STATE_DAMAGE, PLAYER_STATE_HURATUKI, PLAYER_STATE_DIE,
                       PLAYER_STATE_TIME_OVER})) {
    return 0;
  }
  if (!withinReach(source, radius)) return 0;
  startReaction(PLAYER_ANIMATION_STAGGER, PLAYER_STATE_HURATUKI);
  m_fAnimationClock = 0.0f;
  return 1;
}

int Player::houkou(Vector3D* source, float radius) {
  if (m_bRoarImmune || isUseArmorSkill(ARMOR_SKILL_NO_ROAR) || m_bSkill) return 0;
  if (!withinReach(source, radius)) return 0;
  // Tested before the list of states, so a guarding hunter is pushed back without losing HP
  // instead of covering its ears.
  if (m_eState == PLAYER_STATE_GUARD) {
    guard(GUARD_TYPE_LIGHT, angleToTarget(), 0, false);
    return 1;
  }
  if (oneOf(m_eState, {PLAYER_STATE_DAMAGE, PLAYER_STATE_MIMIHUSAGI, PLAYER_STATE_DIE,
                       PLAYER_STATE_TIME_OVER, PLAYER_STATE_GUARD_HAJIKARE})) {
    return 0;
  }
  // Taken before startReaction replaces the state. The jump count is set only when the roar caught
  // the hunter standing or running.
  const bool standing = m_eState == PLAYER_STATE_STOP || m_eState == PLAYER_STATE_RUN;
  startReaction(PLAYER_ANIMATION_EARS, PLAYER_STATE_MIMIHUSAGI);
  if (standing && m_weapon != nullptr) m_weapon->setJumpCount(2);
  m_fAnimationClock = 0.0f;
  return 1;
}

int Player::huuatu(Vector3D* source, float radius) {
  if (isUseArmorSkill(ARMOR_SKILL_NO_WIND) || m_bSkill ||
      oneOf(m_eState, {PLAYER_STATE_DAMAGE, PLAYER_STATE_DIE, PLAYER_STATE_TIME_OVER,
                       PLAYER_STATE_GUARD_HAJIKARE})) {
    return 0;
  }
  if (!withinReach(source, radius)) return 0;
  if (m_eState == PLAYER_STATE_GUARD) {
    guard(GUARD_TYPE_LIGHT, angleToTarget(), 0, false);
    return 1;
  }
  startReaction(PLAYER_ANIMATION_HUUATU, PLAYER_STATE_HUUATU);
  // Set after startReaction, like the angles. Reading source is possible here because withinReach
  // has already turned a null one away.
  m_fSpeed = 2.5f;
  m_fMovementRotate = heading(getPositionX(), getPositionZ(), source->x, source->z);
  // The hunter faces half a circle away from its movement angle: movement at 90 means facing 270.
  setRotateY(normalizeAngle(m_fMovementRotate + 180.0f));
  return 1;
}

bool Player::withinReach(const Vector3D* source, float radius) {
  if (source == nullptr) return false;
  const Vector3D here = {getPositionX(), getPositionY(), getPositionZ()};
  // A distance exactly equal to the radius is within reach.
  return !(here.getLength(source) > radius);
}

// The shared start of the stagger, ear and wind reactions. It hides the ailment effects because
// the new state replaces sleep, paralysis or stun, and it sets the weapon's step and the frame
// count back so the reaction begins from its first step. Callers test immunity and reach
// beforehand, and set speed or angles afterwards.
void Player::startReaction(ePlayerAnimation animation, ePlayerState state) {
  m_iActionFrame = 0;
  changePlayerAnimation(animation);
  m_eState = state;
  endParalisys();
  endSleep();
  endStun();
  m_bRunAttack = false;
  if (m_weapon != nullptr) m_weapon->setActionStep(0);
}
