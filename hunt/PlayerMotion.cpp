// The hunter's frame: its driver, the ailments, the state's handler, the
// push-out and the timers every weapon kind shares, in the order replays
// rely on.
#include "data/PlayerDataManager.h"
#include "engine/Sphere.h"
#include "engine/host/SKIF.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Effect.h"
#include "hunt/Player.h"
#include "monsters/Monster.h"

namespace {

constexpr int kPoisonPeriod = 18;  // frames between poison ticks
constexpr int kPoisonDamage = 5;
constexpr int kZanzouPeriod = 6;
constexpr int kGaugeStep = 10;  // counter points into the gauge a frame
constexpr int kGaugeDrain = 2;  // a frame while the gauge is full
constexpr int kGaugeStock = 10;
constexpr int kBurnPeriod = 4;
constexpr int kBurnBone = 8;
constexpr int kJudgeWait = 40;

}  // namespace

// While the hunter is not visible, the ailments, the state, the timers and the weapon all stand
// still, and only the replay rotation at the end goes on. The order of the steps matters: the
// driver may change the state, the handler then acts on it, and the resets, the push-out and the
// timers see what the handler left.
void Player::motion() {
  const bool battle = m_target != nullptr && m_target->m_bSlot30Flag;
  if (m_bVisible) {
    // 1. The start of the frame.
    if (m_bRestoreWeaponFrame) {
      m_bRestoreWeaponFrame = false;
      if (m_weapon != nullptr) m_weapon->setAnimationFrame(m_weapon->getKeepFrame());
    }
    // A finished glow is forgotten before chargeFollow() or hideEffect() could use the pointer in
    // this frame.
    if (m_chargeEffect != nullptr && !m_chargeEffect->isVisible()) m_chargeEffect = nullptr;
    // noValuation() sets this count to 21, so the flag falls on the 21st visible frame after it.
    if (m_iNoValuationFrames > 0) {
      --m_iNoValuationFrames;
      if (m_iNoValuationFrames == 0) m_bNoValuation = false;
    }
    m_bHitLanded = false;
    // Cleared before the driver and the handler run, because escape() raises it to mark the frame
    // in which a roll begins.
    m_bStartEscape = false;
    // The animation frame and the position are kept here, before the handler and the push-out can
    // change them.
    m_fFrameAtStart = getFrame();
    m_fPrevX = getPositionX();
    m_fPrevY = getPositionY();
    m_fPrevZ = getPositionZ();

    if (m_bTeammate) {
      // 2. A co-op partner only shows the ailments of its received state.
      teammateEffects();
    } else {
      // 3. The driver, once the fight is on.
      if (battle) {
        if (PlayerDataManager::isDebugFlag(DEBUG_FLAG_FRAME_CONTROL)) SKIF::controlFPS(true);
        if (m_bCpu) {
          checkCpu();
        } else {
          m_bStartEscape = false;
          checkTouch();
          if (m_weapon != nullptr) m_weapon->checkMultiTouch();
        }
      }
      // 4. Turning, 5. time over.
      turn();
      // A hunter who is attacking, hurt or rolling finishes that first. Once the state is
      // TIME_OVER the condition fails, so the animation is not started again on every frame.
      if (m_bTimeOver && checkCondition_timeOver()) {
        changePlayerAnimation(PLAYER_ANIMATION_TIME_OVER);
        m_eState = PLAYER_STATE_TIME_OVER;
      }
      // 6. Poison: 5 HP on every 18th frame.
      if (m_bPoison) {
        // The count falls before the test and 0 is a multiple too: from 36, the ticks come at 18
        // and at 0, 10 HP in all, and the poison ends one frame later at -1.
        --m_iPoisonFrames;
        if (m_iPoisonFrames % kPoisonPeriod == 0) {
          m_iHp -= kPoisonDamage;
          // What is taken from the HP is also added here, and tickTimers() later works this amount
          // off towards 0.
          m_iAddHpPoint += kPoisonDamage;
          m_iTotalDamage += kPoisonDamage;
          Effect* effect = ailmentEffect("ef_scr_043.dat", 36, 32, 26, 12.0f, true);
          if (effect != nullptr) {
            effect->setLoop(false);
            effect->setFront(true);
          }
          if (m_iHp <= 0) {
            endPoison();
            m_iHp = 0;
            m_iAddHpPoint = 0;
            die();
          }
        }
        if (m_iPoisonFrames < 0) endPoison();
      }
      // 7. Terrain damage.
      if (m_bTikeiDamage) {
        // The count must start at 1 or more, as only an exact 0 deals the damage. It is then
        // loaded again with the period, so the damage repeats until the flag is cleared.
        --m_iTikeiCount;
        if (m_iTikeiCount == 0) {
          m_iHp -= m_iTikeiDamage;
          m_iAddHpPoint += m_iTikeiDamage;
          m_iTotalDamage += m_iTikeiDamage;
          m_iTikeiCount = m_iTikeiPeriod;
          if (m_iHp <= 0) {
            endTikeiDamage();
            m_iHp = 0;
            m_iAddHpPoint = 0;
            die();
          }
        }
      }
      // 8. The state's handler, 9. the resets after it.
      dispatchState();
      // The state is tested after the handler, so an attack that ended in this frame is already
      // cleaned up in it.
      if (m_eState == PLAYER_STATE_ATTACK) {
        m_iGuardTime = 0;
      } else {
        // This also switches m_bZanzou off before tickTimers() looks at it, so no afterimage is
        // made there outside an attack.
        endCombo();
        m_iAttackCount = 0;
        m_iAttackType = -1;
        m_bCancelChain = false;
        // In the damage and item states the action numbers live on into the next frame.
        if (m_eState != PLAYER_STATE_DAMAGE && m_eState != PLAYER_STATE_ITEM) {
          m_iNextAction = PLAYER_ACTION_NONE;
          m_iCurrentAction = PLAYER_ACTION_NONE;
        }
        // Outside an attack the glow may stay only while the weapon is charging. During an attack
        // it is left alone here and can play to its end.
        if (m_chargeEffect != nullptr && (m_weapon == nullptr || !m_weapon->isCharge())) {
          hideEffect(&m_chargeEffect);
        }
        if (m_eState != PLAYER_STATE_GUARD) m_iGuardTime = 0;
      }
      // 10. The push-out, the postures and the spheres on their bones.
      if (m_target != nullptr) checkMerikomi(m_target->m_fBodyRadius);
      updatePostures();
      const int bones = getBoneCount();
      for (int i = 0; i < bones && i < kSphereCount; ++i) {
        // Sphere i belongs to bone i, and a slot may be empty.
        if (m_sphere[i] == nullptr) continue;
        *m_sphere[i]->m_center = Vector3D{0.0f, 0.0f, 0.0f};
        getBonePosition(i, m_sphere[i]->m_center);
      }
      // 11. Effects and timers.
      tickTimers();
    }

    // 12. The weapon, and the co-op mask of its mesh parts.
    if (m_weapon != nullptr) {
      m_weapon->motion();
      // A partner takes the mask from the co-op data, the own hunter in a co-op hunt sends it, and
      // a hunter alone does neither.
      if (m_bTeammate) {
        m_weapon->receiveDoutekiPolygonFlags();
      } else if (m_bNet) {
        m_weapon->sendDoutekiPolygonFlags();
      }
    }
  }
  if (battle && m_weapon != nullptr) m_weapon->updateReplayData_rotate();
}

// Only the attack handler gets a second look at the state. If motion_run() sets the attack state,
// motion_attack() waits for the next frame. Without a weapon no state advances at all.
void Player::dispatchState() {
  if (m_weapon == nullptr) return;
  if (m_eState == PLAYER_STATE_ATTACK) m_weapon->motion_attack();
  // Read again: a state motion_attack has just set runs in this frame.
  switch (m_eState) {
    case PLAYER_STATE_STOP:
      m_weapon->motion_stop();
      break;
    case PLAYER_STATE_RUN:
      m_weapon->motion_run();
      break;
    case PLAYER_STATE_GUARD:
      m_weapon->motion_guard();
      break;
    case PLAYER_STATE_ESCAPE:
      m_weapon->motion_escape();
      break;
    case PLAYER_STATE_DAMAGE:
      m_weapon->motion_damage();
      break;
    case PLAYER_STATE_HUUATU:
      m_weapon->motion_huuatu();
      break;
    case PLAYER_STATE_MIMIHUSAGI:
      m_weapon->motion_mimihusagi();
      break;
    case PLAYER_STATE_HURATUKI:
      m_weapon->motion_huratuki();
      break;
    case PLAYER_STATE_ITEM:
      m_weapon->motion_item();
      break;
    case PLAYER_STATE_DIE:
      m_weapon->motion_die();
      break;
    case PLAYER_STATE_PARALISYS:
      m_weapon->motion_paralisys();
      break;
    case PLAYER_STATE_SLEEP:
      m_weapon->motion_sleep();
      break;
    case PLAYER_STATE_TIME_OVER:
      m_weapon->motion_timeOver();
      break;
    case PLAYER_STATE_STUN:
      m_weapon->motion_stun();
      break;
    case PLAYER_STATE_REVIVAL:
      m_weapon->motion_revival();
      break;
    case PLAYER_STATE_GUARD_HAJIKARE:
      m_weapon->motion_guardHajikare();
      break;
    case PLAYER_STATE_KEN_HAJIKARE:
      m_weapon->motion_kenHajikare();
      break;
    case PLAYER_STATE_END_GUARD:
      m_weapon->motion_endGuard();
      break;
    default:  // the attack (handled above) and state 15
      break;
  }
}

// Poison here only counts and draws: it takes no HP and does not clear m_bPoison. The other three
// effects are made once on entering their state, guarded by the null test, and hidden once the
// state is left.
void Player::teammateEffects() {
  if (m_bPoison) {
    --m_iPoisonFrames;
    if (m_iPoisonFrames % kPoisonPeriod == 0) {
      Effect* effect = ailmentEffect("ef_scr_043.dat", 36, 32, 26, 12.0f, true);
      if (effect != nullptr) effect->setLoop(false);
    }
  }
  if (m_eState == PLAYER_STATE_PARALISYS) {
    if (m_paralysisEffect == nullptr) {
      m_paralysisEffect = ailmentEffect("ef_scr_044.dat", 41, 36, 26, 4.0f, true);
    }
  } else {
    // The pointer goes in by address because the null test above needs it cleared before a later
    // paralysis can show its effect again.
    hideEffect(&m_paralysisEffect);
  }
  if (m_eState == PLAYER_STATE_SLEEP) {
    if (m_sleepEffect == nullptr) {
      m_sleepEffect = ailmentEffect("ef_scr_275.dat", 45, 39, 31, 12.0f, false);
    }
  } else {
    hideEffect(&m_sleepEffect);
  }
  if (m_eState == PLAYER_STATE_STUN) {
    if (m_stunEffect == nullptr) {
      m_stunEffect =
          effectAtPlayer(20.0f, 42, -1, 26, 0.0f, 8.0f, true, MCFigure::eBlendModeNotSet, 1.0f);
      setStunEffect(6, m_stunEffect);
    }
  } else {
    hideEffect(&m_stunEffect);
  }
}

// This runs after the handler, so a count the handler sets to 10 already stands at 9 when the
// frame ends.
void Player::tickTimers() {
  chargeFollow();
  // If the flag is set with a count of 0, this timer does not end it. The same holds for m_bNintai
  // below.
  if (m_bKairiki && m_iKairikiFrames > 0) {
    --m_iKairikiFrames;
    if (m_iKairikiFrames == 0) {
      m_bKairiki = false;
      if (m_weapon != nullptr) m_weapon->setPower(m_weapon->getDefaultPower());
    }
  }
  if (m_bNintai && m_iNintaiFrames > 0) {
    --m_iNintaiFrames;
    if (m_iNintaiFrames == 0) m_bNintai = false;
  }
  if (m_bZanzou) {
    ++m_iZanzouCount;
    if (m_iZanzouCount >= kZanzouPeriod) {
      m_iZanzouCount = 0;
      createZanzou(1.0f, 0.1f);
    }
  }
  // The amount holds for m_iAddHpWait frames and then moves to 0 from either side. With 50 points
  // and a wait of 20 it is gone on the 70th call at a step of 1; at a step of 20 the moving part
  // takes 3 calls (30, 10, 0).
  if (m_iAddHpPoint != 0) {
    if (m_iAddHpWait > 0) {
      --m_iAddHpWait;
    } else {
      const int step = m_bFastGaugeDrain ? 20 : 1;
      if (m_iAddHpPoint > 0) {
        m_iAddHpPoint = m_iAddHpPoint > step ? m_iAddHpPoint - step : 0;
      } else {
        m_iAddHpPoint = m_iAddHpPoint < -step ? m_iAddHpPoint + step : 0;
      }
      if (m_iAddHpPoint == 0) m_bFastGaugeDrain = false;
    }
  }
  fillGauge();
  // The flag falls only on the step from 1 to 0, so one raised without a count is not ended here.
  // The next two timers work alike.
  if (m_iInvincibleFrames > 0) {
    --m_iInvincibleFrames;
    if (m_iInvincibleFrames == 0) m_bInvincible = false;
  }
  if (m_iTremorImmuneFrames > 0) {
    --m_iTremorImmuneFrames;
    if (m_iTremorImmuneFrames == 0) m_bTremorImmune = false;
  }
  if (m_iRoarImmuneFrames > 0) {
    --m_iRoarImmuneFrames;
    if (m_iRoarImmuneFrames == 0) m_bRoarImmune = false;
  }
  burnFrame();
  // Stun points wear off by one a frame, but stay put once they reach the maximum and during a
  // knockback or a stun.
  if (m_iStunPoint > 0 && m_iStunPoint < m_iMaxStunPoint && m_eState != PLAYER_STATE_DAMAGE &&
      m_eState != PLAYER_STATE_STUN) {
    --m_iStunPoint;
  }
  animateJudge();
  // The count swings between 0 and the period, one step a frame, and turns round at each end.
  if (m_bBlink) {
    if (m_bBlinkRising) {
      ++m_iBlinkCount;
      if (m_iBlinkCount >= m_iBlinkPeriod) m_bBlinkRising = false;
    } else {
      --m_iBlinkCount;
      if (m_iBlinkCount <= 0) m_bBlinkRising = true;
    }
  }
  // This comes after fillGauge(), so a gauge that fills in this frame can lose its first 2 points
  // at once.
  drainGauge();
  followShadows();
  if (m_bEraseInterface) {
    // From 255 the alpha reaches 0 on the 13th frame; the test keeps it from going below.
    m_iInterfaceAlpha = m_iInterfaceAlpha > 20 ? m_iInterfaceAlpha - 20 : 0;
    m_iInterfaceBgAlpha = m_iInterfaceBgAlpha > 20 ? m_iInterfaceBgAlpha - 20 : 0;
  }
  ageZanzou();
}

// Only X and Z follow, so both effects keep the height they were made at. The aim mark goes as
// soon as the weapon stops charging, even during an attack.
void Player::chargeFollow() {
  if (m_chargeEffect != nullptr) {
    m_chargeEffect->setPositionX(getPositionX());
    m_chargeEffect->setPositionZ(getPositionZ());
  }
  if (m_aimEffect != nullptr) {
    if (m_target != nullptr) {
      m_aimEffect->setPositionX(m_target->getPositionX());
      m_aimEffect->setPositionZ(m_target->getPositionZ());
    }
    if (m_weapon == nullptr || !m_weapon->isCharge()) hideEffect(&m_aimEffect);
  }
}

// Points move over at most 10 a frame. With a maximum of 100, a gauge of 95 and 30 points waiting,
// the gauge is capped at 100 and the 20 points left are dropped. Points that arrive while it is
// full wait in the counter.
void Player::fillGauge() {
  if (m_iCounterPoint <= 0 || m_bGaugeFull) return;
  const int step = m_iCounterPoint < kGaugeStep ? m_iCounterPoint : kGaugeStep;
  m_iGauge += step;
  m_iCounterPoint -= step;
  if (m_iGauge < m_iGaugeMax) return;
  m_iGauge = m_iGaugeMax;
  m_iCounterPoint = 0;
  m_bGaugeFull = true;
  m_bGaugeEnding = false;
  m_iGaugeStock = kGaugeStock;
  if (m_soundManager != nullptr) m_soundManager->play(49, false, 300);
  if (m_actionUI != nullptr) {
    m_actionUI->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON);
    m_actionUI->showAnimationUI(SKActionUI::ANIMATION_UI_WEAPON_BACK);
  }
}

// The full gauge runs down first, then the stock counts the last frames with m_bGaugeEnding set. A
// maximum of 100 gives 50 frames of draining and 10 of ending. Fainting and training lessons pause
// both.
void Player::drainGauge() {
  if (!m_bGaugeFull || m_eState == PLAYER_STATE_DIE || m_bTrainingLesson) return;
  if (m_iGauge > 0) {
    m_iGauge = m_iGauge > kGaugeDrain ? m_iGauge - kGaugeDrain : 0;
    return;
  }
  if (m_iGaugeStock > 0) {
    --m_iGaugeStock;
    m_bGaugeEnding = true;
  }
  if (m_iGaugeStock <= 0) {
    m_bGaugeFull = false;
    m_bGaugeEnding = false;
  }
}

void Player::burnFrame() {
  if (!m_bBurn) return;
  if (m_iBurnFrames > 0) --m_iBurnFrames;
  // From a count of 40 this makes flames at 36, 32 and 28 in the early look and from 24 down to 4
  // in the later one. The frame that reaches 0 makes none.
  if (m_iBurnFrames % kBurnPeriod == 0 && m_iBurnFrames > 0) {
    Vector3D bone = {0.0f, 0.0f, 0.0f};
    getBonePosition(kBurnBone, &bone);
    const bool early = m_iBurnFrames >= 25;
    Effect* flame = createEffect(&bone, early ? 27 : 28, early ? 24 : -1, 25, 1.0f, 1.0f, true,
                                 MCFigure::eBlendModeNotSet, early ? 0.5f : 1.0f);
    if (flame != nullptr) {
      flame->setDeleteTime(20);
      flame->rise(1.0f);
      flame->alphaDown();
      flame->setAlphaDownSpeed(0.1f);
    }
  }
  if (m_iBurnFrames <= 0) m_bBurn = false;
}

// With the values of drawJudge() the position passes 0 on the 11th frame, at 20 with alpha 220,
// rests for 40 frames, and passes 200 ten frames later, which ends the drawing after 61 frames.
void Player::animateJudge() {
  if (!m_bDrawJudge) return;
  switch (m_iJudgePhase) {
    case 0:
      m_iJudgeAlpha =
          m_iJudgeAlpha + m_iJudgeAlphaStep > 255 ? 255 : m_iJudgeAlpha + m_iJudgeAlphaStep;
      m_iJudgePos += m_iJudgePosStep;
      m_iJudgeHeight += m_iJudgeHeightStep;
      if (m_iJudgePos > 0) {
        m_iJudgePhase = 1;
        m_iJudgePhaseCount = 0;
      }
      break;
    case 1:
      ++m_iJudgePhaseCount;
      if (m_iJudgePhaseCount >= kJudgeWait) m_iJudgePhase = 2;
      break;
    default:
      m_iJudgeAlpha = m_iJudgeAlpha - m_iJudgeAlphaStep < 0 ? 0 : m_iJudgeAlpha - m_iJudgeAlphaStep;
      m_iJudgePos += m_iJudgePosStep;
      m_iJudgeHeight += m_iJudgeHeightStep;
      if (m_iJudgePos > 200) m_bDrawJudge = false;
      break;
  }
}

// An afterimage first waits, then fades. With a wait of 3, an alpha of 0.5 and a step of 0.25 it
// is freed on the 5th call.
void Player::ageZanzou() {
  for (Zanzou& zanzou : m_zanzou) {
    if (!zanzou.m_bActive) continue;
    if (zanzou.m_bFade) {
      zanzou.m_fAlpha = zanzou.m_fAlpha - zanzou.m_fAlphaStep;
      if (zanzou.m_fAlpha <= 0.0f) zanzou.m_bActive = false;
    } else {
      --zanzou.m_iWait;
      if (zanzou.m_iWait <= 0) zanzou.m_bFade = true;
    }
  }
}
