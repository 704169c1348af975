// The hunt's rules, once a frame: the clear and its sequence, the 3:00.00
// clock, the faint test, the loss and the revival after a continue. The
// loss sequence and the continue dialog are in StateActionLoss.cpp.
//
// The clock is a float of hundredths that loses 2.9 a frame (subtracted in
// double, stored back as a float) and gains 99.0 at each wrap, so a clock
// second lasts about 34 frames; replays and the results rely on exactly
// these frame counts.
#include "data/PlayerDataManager.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/Player.h"
#include "hunt/SKCamera.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "ui/Image.h"

namespace {

using PDM = PlayerDataManager;

constexpr int kFieldMusic = 25;
constexpr int kBattleMusic = 26;
constexpr int kFailureMusic = 27;
constexpr int kClearMusic = 28;

constexpr int kDrinkPower = 1;  // the slow clock
constexpr int kDrinkTime = 4;   // the stopped clock
constexpr float kSlowStep = 0.5f;
constexpr double kStep = 2.9;
constexpr float kWrap = 99.0f;
constexpr int kPlayTimeCap = 35999999;

constexpr int kFaintedState = 10;
constexpr int kWeaponLockFrames = 17;
constexpr int kReplayMark = 27;

}  // namespace

void StateAction::runRules() {
  if (m_bClear) {
    if (!m_bLessonPause) runClearStep();
  } else if (m_bLose && !m_bTeamLose) {
    runLoseStep();
    return;
  } else {
    checkClear();
  }
  if (m_bLose) {
    if (m_bTeamLose) {
      runTeamLoseStep();
    } else {
      runLoseStep();
    }
    return;
  }
  const bool timeOver = !(m_bRevive || m_bClear || m_bTutorial) && runClock();
  // The time over runs the first loss step in the same frame (in co-op the
  // co-op loss mode's).
  if (timeOver) {
    if (m_bTeamLose) {
      runTeamLoseStep();
    } else {
      runLoseStep();
    }
  } else {
    checkFaint();
  }
}

bool StateAction::runClock() {
  const bool single = !m_bMultiPlay && !m_bReplayMode;
  if (single && PDM::getEquipDrink(kDrinkTime)) return false;
  if (m_bLessonPause || !isBattleOn()) return false;
  if (single && PDM::getEquipDrink(kDrinkPower)) {
    m_fTimeHundredth -= kSlowStep;
  } else {
    m_fTimeHundredth = static_cast<float>(static_cast<double>(m_fTimeHundredth) - kStep);
  }
  if (m_fTimeHundredth >= 0.0f) return false;
  m_fTimeHundredth += kWrap;
  --m_iTimeSecond;
  if (!m_bReplayMode) {
    const int played = PDM::m_iTotalPlayTime;
    PDM::m_iTotalPlayTime =
        PDM::remitCheck(played < kPlayTimeCap ? played + 1 : kPlayTimeCap, kPlayTimeCap);
  }
  if (m_iTimeSecond >= 0) return false;
  --m_iTimeMinute;
  m_iTimeSecond = 59;
  if (m_iTimeMinute >= 0) return false;
  m_iTimeMinute = 0;
  m_iTimeSecond = 0;
  m_fTimeHundredth = 0.0f;
  if (Player* own = localPlayer()) own->timeOver();
  lose();
  return true;
}

bool StateAction::isClockAtZero() const {
  return m_iTimeMinute == 0 && m_iTimeSecond == 0 && m_fTimeHundredth == 0.0f;
}

bool StateAction::isContinuePossible() const { return m_iContinueCount <= 1 || m_bTutorial; }

void StateAction::checkFaint() {
  Player* own = localPlayer();
  if (own == nullptr || m_bRevive || m_bClear) return;
  if (own->getState() == kFaintedState) lose();
}

void StateAction::lose() {
  m_iLoseStep = 0;
  m_iLoseCount = 0;
  m_bLose = true;
  if (m_actionUI != nullptr) {
    m_actionUI->setLose(true);
    m_actionUI->eraseUI(40, 10);
  }
  Player* own = localPlayer();
  if (m_bMultiPlay) {
    if (own != nullptr && own->getState() == kFaintedState && m_camera != nullptr) {
      m_camera->setMotionType(SKCamera::eCameraMotionType_Framing);
    }
    m_bTeamLose = true;
  } else {
    if (m_monster != nullptr) m_monster->m_bNoDamage = 1;
    playSound(kFailureMusic, true);
    if (isContinuePossible() && !isClockAtZero() && m_actionUI != nullptr) {
      m_actionUI->m_bContinueOffer = true;
    }
  }
  if (own != nullptr) own->m_bDown = 1;
}

void StateAction::revive() {
  m_iLesson = -1;
  if (SKActionUI* hud = m_actionUI) {
    hud->m_bContinueDialog = false;
    hud->setLose(false);
    hud->m_bContinueOffer = false;
  }
  if (Player* own = localPlayer()) own->revival();
  m_bRevive = false;
  m_bLose = false;
  playSound(m_bLastBGM ? kBattleMusic : kFieldMusic, true);
  ++m_iContinueCount;
  if (m_actionUI != nullptr) m_actionUI->showUI();
  if (m_monster != nullptr) m_monster->m_bNoDamage = 0;
}

void StateAction::checkClear() {
  if (m_monster == nullptr || m_monster->m_bDefeated == 0) return;
  for (int i = 0; i < m_iSessionPlayerNum && i < kPlayerCount; ++i) {
    if (m_players[i] != nullptr) m_players[i]->m_bHuntCleared = 1;
  }
  m_bClear = true;
  m_iClearStep = 0;
  if (SKActionUI* hud = m_actionUI) {
    hud->m_bClear = true;
    hud->m_bSkillButton = true;
    hud->m_iSkillButtonFrames = kWeaponLockFrames;
  }
  playSound(kClearMusic, true);
  calcScore();
}

void StateAction::runClearStep() {
  SKActionUI* hud = m_actionUI;
  switch (m_iClearStep) {
    case 0:
      if (hud == nullptr || hud->motion_result() == 0) return;
      // Co-op results show grade A whatever the score.
      if (m_bMultiPlay) PDM::setBattleGrade(0, 4);
      m_iClearStep = 1;
      if (m_images[kReplayMark] != nullptr) m_images[kReplayMark]->setDrawRect(0, 0, 0, 0);
      hud->startFade(Fade::eModeRising, 0, 0, 0, 10);
      return;
    case 1:
      if (hud == nullptr || hud->getFadeMode() != 0) return;
      PDM::save();
      if (!m_bReplayMode) setClearRecords();
      release();
      m_iClearStep = 2;
      m_iClearCount = 0;
      return;
    case 2:
      if (++m_iClearCount > 9) {
        handOverClear();
        m_iClearStep = 3;
      }
      return;
    default:
      return;  // the state is being replaced
  }
}

void StateAction::playSound(int cue, bool loop) {
  if (m_soundManager != nullptr) m_soundManager->play(cue, loop, 0);
}
