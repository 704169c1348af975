// The hunter's entry operations: each switches into a state (or a mode) and
// sets what the weapon's handler of that state starts from.
#include <cmath>

#include "engine/graphics/PositionTransformer.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"

namespace {

constexpr float kTurnStep = 36.0f;  // degrees a frame
constexpr int kNoValuationFrames = 21;
// charge() compares with these limits plus one, so the glow starts on its 15th call and the top
// level on its 30th.
constexpr int kChargeGlowFrames = 14;
constexpr int kChargeTopFrames = 29;
constexpr int kCounterMissDamage = 50;
constexpr int kDrainHold = 20;

}  // namespace

// There is no test for standing already, so each call clears the attack data and sets the
// animation anew. m_fSpeed is left as it was.
void Player::stop() {
  m_iAttackType = -1;
  m_iNextAction = PLAYER_ACTION_NONE;
  m_iCurrentAction = PLAYER_ACTION_NONE;
  m_eState = PLAYER_STATE_STOP;
  if (m_weapon != nullptr) changeWeaponAnimation(m_weapon->getAnimation_stop(), false);
  m_iTouchTime = 0;
  m_iAttackCount = 0;
}

void Player::run(int animation) {
  // A hunter already running keeps its animation and speed, so this may be called on every frame.
  if (m_eState == PLAYER_STATE_RUN) return;
  m_eState = PLAYER_STATE_RUN;
  m_fSpeed = m_fRunSpeed;
  changeWeaponAnimation(animation, false);
}

void Player::escape() {
  // The roll's heading against the monster by the roll direction 0 to 3.
  static constexpr float kRollOffset[4] = {90.0f, 270.0f, 0.0f, 180.0f};
  // A direction outside 0 to 3 becomes 2, whose offset of 0 rolls along the angle to the target.
  // With an angle of 300 and direction 0, the sum of 390 is brought back to 30.
  const int direction = m_iEscapeDirection >= 0 && m_iEscapeDirection < 4 ? m_iEscapeDirection : 2;
  m_fMovementRotate = normalizeAngle(angleToTarget() + kRollOffset[direction]);
  m_iAttackType = -1;
  m_iCurrentAction = PLAYER_ACTION_NONE;
  m_eState = PLAYER_STATE_ESCAPE;
  m_bStartEscape = true;
  m_bRollFlag = false;
  if (m_weapon != nullptr) {
    changeWeaponAnimation(m_weapon->getAnimation_escape(), false);
    setAnimationSpeed(m_weapon->getEscapeAnimationSpeed());
  }
  m_fSpeed = 3.0f;
  m_iActionFrame = 0;
  m_bRunAttack = false;
}

// Actions 1 and 2 get their animation here. Action 0 gets its own from shootArrow(), and any other
// number keeps the one that is playing.
void Player::swingBow(int action) {
  m_bRunAttack = false;
  m_bShake = false;
  m_bReleaseAttack = false;
  m_iChargeTime = 0;
  if (m_weapon != nullptr) {
    m_weapon->swing();
    m_eState = PLAYER_STATE_ATTACK;
    if (action == 1) changeWeaponAnimation(m_weapon->getAnimation_attack2(), true);
    if (action == 2) changeWeaponAnimation(m_weapon->getAnimation_attack3(), true);
  } else {
    m_eState = PLAYER_STATE_ATTACK;
  }
  m_iCurrentAction = action;
  m_iActionFrame = 0;
  // This only sets the goal; turn() brings the hunter round to it over the next frames.
  m_fMovementRotate = angleToTarget();
}

void Player::shootArrow(int action, int level) {
  swingBow(action);
  // The level is set after swingBow() has called swing(), so this value is the one that stands.
  if (m_weapon != nullptr) m_weapon->setLevel(level);
  if (action == 0) {
    m_fSpeed = 2.0f;
    m_iAttackCount = 1;
    if (m_weapon != nullptr) changeWeaponAnimation(m_weapon->getAnimation_attack(), true);
  }
}

// Call this once for each frame of charging; swingBow() sets the time back to 0. The tests are for
// equality, so each step fires once in a charge.
void Player::charge(bool release) {
  ++m_iChargeTime;
  if (m_iChargeTime == kChargeGlowFrames + 1) {
    // The old glow is hidden before its pointer is overwritten, or nothing could reach it any
    // more.
    hideEffect(&m_chargeEffect);
    m_chargeEffect =
        effectAtPlayer(8.0f, 19, 15, 26, 0.6f, 5.0f, true, MCFigure::eBlendModeNotSet, 1.0f);
    if (m_chargeEffect != nullptr) m_chargeEffect->setLoop(true);
    if (m_soundManager != nullptr) m_soundManager->play(41, false, 200);
  }
  if (m_iChargeTime == kChargeTopFrames + 1) {
    if (m_chargeEffect != nullptr) {
      m_chargeEffect->setActionIndex(1);
      // With the loop off the glow can run out, and motion() drops the pointer once it is no
      // longer visible.
      if (release) m_chargeEffect->setLoop(false);
    }
    if (m_soundManager != nullptr) m_soundManager->play(42, false, 200);
    if (m_weapon != nullptr) m_weapon->setLevel(1);
    if (m_eWeaponType == WEAPON_TYPE_BOW && m_target != nullptr) {
      hideEffect(&m_aimEffect);
      Vector3D at = {m_target->getPositionX(), m_target->getPositionY() + 10.0f,
                     m_target->getPositionZ()};
      m_aimEffect =
          createEffect(&at, 92, 64, 26, 0.6f, 15.0f, false, MCFigure::eBlendModeNotSet, 1.0f);
      if (m_aimEffect != nullptr) {
        m_aimEffect->setLoop(true);
        m_aimEffect->setFront(true);
      }
    }
  }
}

void Player::startSkill() {
  m_bZanzou = true;
  m_bSkill = true;
  // Outside a training lesson the skill uses up the whole gauge. Clearing m_bGaugeFull stops
  // drainGauge() and lets fillGauge() collect points again.
  if (!m_bTrainingLesson) {
    m_iGauge = 0;
    m_bGaugeFull = false;
    m_iGaugeStock = 0;
  }
  if (m_soundManager != nullptr) {
    m_soundManager->play(40, false, 300);
    m_soundManager->play(48, false, 300);
  }
  if (m_actionUI != nullptr) {
    m_actionUI->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON);
    m_actionUI->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON_BACK);
  }
}

void Player::kenHajikare() {
  if (m_bSkill || isUseArmorSkill(ARMOR_SKILL_NO_BOUNCE)) return;
  m_eState = PLAYER_STATE_KEN_HAJIKARE;
  if (m_weapon != nullptr) m_weapon->kenHajikare();
}

void Player::startCombo() {
  m_bZanzou = true;
  m_bCombo = true;
}

// motion() calls this on every frame outside an attack. The slots are reset as a whole, so
// afterimages vanish at once instead of fading.
void Player::endCombo() {
  m_bZanzou = false;
  m_bCombo = false;
  for (Zanzou& zanzou : m_zanzou) zanzou = Zanzou();
}

void Player::noValuation() {
  m_bNoValuation = true;
  m_iNoValuationFrames = kNoValuationFrames;
}

bool Player::checkCondition_timeOver() {
  return m_eState == PLAYER_STATE_STOP || m_eState == PLAYER_STATE_RUN ||
         m_eState == PLAYER_STATE_GUARD;
}

// The calls go in order: this one clears the result, startCounterJudge() opens the window, a touch
// inside it counts as success, and endCounterMode() acts on the result.
void Player::startCounterMode() {
  m_bCounterMode = true;
  m_bSuccess = false;
  m_bJudgeWindow = false;
}

void Player::startCounterJudge() {
  m_bJudgeWindow = true;
  for (int32_t& mark : m_iJudgeMark) mark = 0;
}

void Player::checkTouch_counterMode() {
  // A touch before the window opens has no effect.
  if (!m_bJudgeWindow) return;
  for (int32_t& mark : m_iJudgeMark) mark = 1;
  m_bSuccess = true;
  drawJudge();
}

void Player::endCounterMode() {
  m_bCounterMode = false;
  showInterface();
  // A success has already drawn its result in checkTouch_counterMode(), so only the miss below
  // draws one here.
  if (m_bSuccess) {
    m_eState = PLAYER_STATE_STOP;
    changeWeaponAnimation(7, false);
    return;
  }
  drawJudge();
  m_eState = PLAYER_STATE_DAMAGE;
  m_iDamageType = DAMAGE_TYPE_BLOWN;
  changePlayerAnimation(PLAYER_ANIMATION_BLOWN_AWAY);
  setFrame(2.0f);
  m_fSpeed = 3.0f;
  m_fMovementRotate = angleToTarget();
  effectAtPlayer(5.0f, 25, 21, 24, 0.2f, 3.0f, true, MCFigure::eBlendModeAdd, 1.0f);
  m_iHp -= kCounterMissDamage;
  // The amount is set, not added, so anything still draining from an earlier hit is replaced by
  // these 50 points.
  m_iAddHpPoint = kCounterMissDamage;
  m_iStunPoint += kCounterMissDamage;
  m_iAddHpWait = kDrainHold;
  if (m_iHp <= 0) {
    m_iHp = 0;
    // This comes last, so nothing above can overwrite the state it leaves.
    die();
  }
}

void Player::drawJudge() {
  m_bDrawJudge = true;
  m_iJudgeAlpha = 0;
  m_iJudgeAlphaStep = 20;
  m_iJudgePos = -200;
  m_iJudgePosStep = 20;
  m_iJudgeHeight = -40;
  m_iJudgeHeightStep = 4;
  m_iJudgePhase = 0;
  m_iJudgePhaseCount = 0;
}

// From 10 towards 200 the difference of 190 becomes -170, so the hunter turns down by 36 to 334.
// The last step of 36 or less lands exactly on the goal, which prevents swinging about it. A half
// turn takes 5 frames.
void Player::turn() {
  const float current = getRotateY();
  float difference = normalizeAngle(m_fMovementRotate - current);  // 0 to 360
  if (difference > 180.0f) difference -= 360.0f;                   // the shorter way
  if (std::fabs(difference) <= kTurnStep) {
    setRotateY(m_fMovementRotate);
  } else {
    setRotateY(normalizeAngle(current + (difference > 0.0f ? kTurnStep : -kTurnStep)));
  }
}

// The hunter is moved straight away from the body's centre and keeps its height. With a radius of
// 30, a distance of 25 puts it at 31. A distance of 5 is 25 deep and puts it at 21, still inside,
// and the next frame moves it out to 31.
void Player::checkMerikomi(float radius) {
  if (m_target == nullptr || !m_target->m_bPushOut || m_transformer == nullptr) return;
  Vector3D centre;
  m_transformer->transformPosition(m_target->getPosition(), m_target->getRotateY(),
                                   m_target->m_fBodyCenterOffset, &centre);
  const float x = getPositionX();
  const float z = getPositionZ();
  const float distance = calcDistanceLength(x, z, centre.x, centre.z);
  if (!(distance < radius)) return;
  // Deep inside (more than 20), the player is put at 21 from the centre.
  const float out = radius - distance > 20.0f ? 21.0f : radius + 1.0f;
  Vector3D placed;
  m_transformer->transformPosition(&centre, heading(centre.x, centre.z, x, z), out, &placed);
  setPosition(placed.x, getPositionY(), placed.z);
}
