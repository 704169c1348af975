// The hunter's ailments and buffs: poison, paralysis, sleep, the stun and
// its stars, fainting and revival, healing, strength and endurance, terrain
// damage and the counter points of the skill gauge.
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"

namespace {

// setStunEffect hides every one of these parts before it shows the chosen few, and
// motionStunEffect wraps from part 17 back to part 0. The part numbers in kRow therefore have to
// stay below this count.
constexpr int kStarParts = 18;  // mesh parts of the stun-star model
constexpr int kStarsAtStart = 6;
// The effects of the monster's list that a revival and a power-up show.
constexpr int kRevivalEffects[] = {200, 201, 202};
constexpr int kPowerUpEffects[] = {277, 278};

}  // namespace

void Player::poison(int frames) {
  if (isUseArmorSkill(ARMOR_SKILL_NO_POISON)) return;
  // A second poisoning replaces the frames left rather than adding to them.
  m_bPoison = true;
  m_iPoisonFrames = frames;
  if (m_actionUI != nullptr) m_actionUI->startPoison();
}

void Player::paralisys(int frames) {
  if (isUseArmorSkill(ARMOR_SKILL_NO_PARALYSIS)) return;
  // The old effect is hidden before its pointer is overwritten. Otherwise a repeated paralysis
  // would leave the first effect on screen with nothing holding it.
  hideEffect(&m_paralysisEffect);
  m_paralysisEffect = ailmentEffect("ef_scr_044.dat", 41, 36, 26, 4.0f, true);
  if (m_weapon != nullptr) m_weapon->setActionStep(0);
  m_eState = PLAYER_STATE_PARALISYS;
  m_iParalysisFrames = frames;
  changePlayerAnimation(PLAYER_ANIMATION_COLLAPSE);
  if (m_weapon != nullptr) m_weapon->setStruggleCount(0);
  // damage() refuses blows while m_bInvincible is set, so the collapse begins with a short
  // protected spell.
  invincible(10);
}

void Player::sleep(int frames) {
  if (isUseArmorSkill(ARMOR_SKILL_NO_SLEEP)) return;
  hideEffect(&m_sleepEffect);
  m_sleepEffect = ailmentEffect("ef_scr_275.dat", 45, 39, 31, 12.0f, false);
  m_eState = PLAYER_STATE_SLEEP;
  if (m_weapon != nullptr) m_weapon->setActionStep(0);
  changePlayerAnimation(PLAYER_ANIMATION_COLLAPSE);
  m_iSleepFrames = frames;
  if (m_weapon != nullptr) m_weapon->setStruggleCount(0);
}

void Player::stun() {
  // guard() and damage2() add the HP they take to this total, so it starts again from zero with
  // each stun.
  m_iStunPoint = 0;
  m_eState = PLAYER_STATE_STUN;
  changePlayerAnimation(PLAYER_ANIMATION_STAGGER);
  hideEffect(&m_stunEffect);
  m_stunEffect =
      effectAtPlayer(20.0f, 42, -1, 26, 0.0f, 8.0f, true, MCFigure::eBlendModeNotSet, 1.0f);
  m_iStunStars = kStarsAtStart;
  setStunEffect(m_iStunStars, m_stunEffect);
  // checkStunEffect counts in this field, so a count left from an earlier action would make the
  // first star vanish too soon.
  m_iActionFrame = 0;
  if (m_weapon != nullptr) m_weapon->setActionStep(0);
}

void Player::endParalisys() { hideEffect(&m_paralysisEffect); }

void Player::endSleep() { hideEffect(&m_sleepEffect); }

void Player::endStun() { hideEffect(&m_stunEffect); }

void Player::setStunEffect(int stars, Effect* effect) {
  if (effect == nullptr) return;
  // The parts shown for one to six stars, evenly round the ring.
  static constexpr int kRow[7][6] = {
      {}, {0}, {0, 8}, {0, 6, 12}, {0, 4, 9, 13}, {0, 4, 7, 11, 14}, {0, 3, 6, 9, 12, 15},
  };
  // All parts are hidden first because motionStunEffect has turned the previous pattern away from
  // its row. A count outside 1 to 6 then simply leaves the ring empty.
  for (int part = 0; part < kStarParts; ++part) {
    effect->setIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide, true);
  }
  if (stars < 1 || stars > 6) return;
  for (int i = 0; i < stars; ++i) {
    effect->setIndexBufferDrawFlagFromID(kRow[stars][i], Figure::kDrawFlagHide, false);
  }
}

void Player::motionStunEffect(Effect* effect) {
  if (effect == nullptr) return;
  // The flags are copied before any is written. Shifting in place would hand part 0's new flag on
  // to part 1 and so round the whole ring.
  bool hidden[kStarParts];
  for (int part = 0; part < kStarParts; ++part) {
    hidden[part] = effect->getIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide);
  }
  for (int part = 0; part < kStarParts; ++part) {
    // Each part takes the flag of the one before it, and part 0 that of part 17, so the pattern
    // turns by one part per call and the number of stars stays the same.
    const int from = part == 0 ? kStarParts - 1 : part - 1;
    effect->setIndexBufferDrawFlagFromID(part, Figure::kDrawFlagHide, hidden[from]);
  }
}

// Runs once per frame of the stun and returns 1 when the last star goes. With six stars at 15
// frames each that is the 90th call, or the 60th with the fast recovery skill.
int Player::checkStunEffect() {
  motionStunEffect(m_stunEffect);
  ++m_iActionFrame;
  const int frames = isUseArmorSkill(ARMOR_SKILL_FAST_RECOVERY) ? 10 : 15;
  if (m_iActionFrame < frames) return 0;
  --m_iStunStars;
  setStunEffect(m_iStunStars, m_stunEffect);
  if (m_iStunStars <= 0) return 1;
  m_iActionFrame = 0;
  return 0;
}

void Player::die() {
  // A second faint must not cost another continue, and a hunter whose hunt is cleared cannot faint
  // at all.
  if (m_bHuntCleared || m_eState == PLAYER_STATE_DIE) return;
  if (m_iContinues > 0) --m_iContinues;
  endParalisys();
  endSleep();
  endStun();
  changePlayerAnimation(PLAYER_ANIMATION_COLLAPSE);
  m_eState = PLAYER_STATE_DIE;
}

void Player::revival() {
  // Starting from 1 HP, recoverHp overshoots the maximum and is cut to a full bar, with m_iMaxHp -
  // 1 points shown as healed.
  m_iHp = 1;
  recoverHp(m_iMaxHp);
  invincible(100);
  m_eState = PLAYER_STATE_REVIVAL;
  if (m_weapon != nullptr) m_weapon->setActionStep(0);
  changePlayerAnimation(PLAYER_ANIMATION_REVIVAL);
  if (m_target != nullptr) {
    for (int id : kRevivalEffects) {
      Effect* effect =
          m_target->addEffect(id, getPosition(), m_fMovementRotate, -1, this, m_target);
      if (effect != nullptr) effect->setMonster(m_target);
    }
  }
  m_bFastGaugeDrain = true;
  // Added directly, so unlike addCounterPoint it also counts while the gauge is full.
  m_iCounterPoint += m_iGaugeMax / 2;
  m_bDown = false;
}

void Player::recoverHp(int amount) {
  // A negative m_iAddHpPoint marks healing, a positive one a loss. With 90 of 100 HP and an amount
  // of 30, it becomes -30, is then held to -10, and subtracting it gives exactly 100.
  m_iAddHpPoint = -amount;
  if (m_iHp + amount > m_iMaxHp) m_iAddHpPoint = m_iHp - m_iMaxHp;
  m_iHp -= m_iAddHpPoint;
  m_iAddHpWait = 0;
}

void Player::invincible(int frames) {
  m_bInvincible = true;
  m_iInvincibleFrames = frames;
}

void Player::burn(int frames) {
  m_bBurn = true;
  m_iBurnFrames = frames;
}

void Player::shock(int frames) {
  m_bShock = true;
  m_iShockFrames = frames;
}

void Player::kairiki(int frames) {
  m_bKairiki = true;
  m_iKairikiFrames = frames;
  createPowerUpEffect();
  // Worked from the default power, not the current one, so a second use does not multiply again.
  // The fraction is dropped: 25 gives 37.
  if (m_weapon != nullptr) m_weapon->setPower(static_cast<int>(m_weapon->getDefaultPower() * 1.5));
}

void Player::nintai(int frames) {
  m_bNintai = true;
  m_iNintaiFrames = frames;
  createPowerUpEffect();
}

void Player::createPowerUpEffect() {
  if (m_target != nullptr) {
    for (int id : kPowerUpEffects) {
      Effect* effect =
          m_target->addEffect(id, getPosition(), m_fMovementRotate, -1, this, m_target);
      if (effect != nullptr) effect->setMonster(m_target);
    }
  }
  m_bActive = 1;
}

void Player::startTikeiDamage(int amount, int period) {
  // Resistance is subtracted in points here, not taken as a percentage as in damage(): 10 against
  // 4 leaves 6, and 10 against 15 is held at 0.
  const int resisted = amount - m_iResist[Weapon::ELEMENT2_FIRE];
  m_iTikeiDamage = resisted > 0 ? resisted : 0;
  m_iTikeiPeriod = period;
  // The count starts at a full period.
  m_iTikeiCount = period;
  m_bTikeiDamage = true;
}

void Player::addCounterPoint(int points) {
  if (!m_bGaugeFull) m_iCounterPoint += points;
}
