// The hunt's frame: one load step a frame while it loads, then, once it
// runs, the co-op exchange, the monster's queued action, the pause, the
// world, the rules, the music, the revival, the widgets and the HUD, in that
// order. Replays rely on this order: every hunter, the monster and the HUD
// draw from the hunt's Random in the frame's sequence.
#include "data/PlayerDataManager.h"
#include "engine/graphics/Fade.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/input/TouchLogger.h"
#include "engine/input/TouchManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "engine/sound/SKSoundManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Field.h"
#include "hunt/Player.h"
#include "hunt/ReplayCamera.h"
#include "hunt/SKCamera.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "monsters/Monster.h"
#include "ui/Image.h"
#include "ui/MenuButton.h"

namespace {

// Textures of the loading screen, dropped once the hunt runs.
constexpr int kLoadingSheet = 48;
constexpr int kMonsterPicture = 50;
constexpr int kBackground = 49;
constexpr int kNameSheet = 51;
constexpr int kReplayMark = 27;
constexpr int kPauseImage = 2;  // the HUD's pause overlay shows it

// The music a co-op hunt reads on its start frame.
struct Cue {
  int cue;
  const char* name;
};
constexpr Cue kCoopCues[] = {{27, "iphone_sk_b06"}, {28, "iphone_sk_b05"}, {26, "iphone_sk_b13"}};

constexpr int kFieldMusic = 25;
constexpr int kBattleMusic = 26;

}  // namespace

void StateAction::run() {
  m_bSkipDraw = false;
  if (m_bLoading) {
    // In co-op the own standby mark goes out cleared while loading.
    if (m_bMultiPlay && m_networkManager != nullptr) m_networkManager->isStandBy(false);
    if (load() == 0) return;
    if (!m_bMultiPlay) {
      GraphicsMC* g = getGraphicsMC();
      if (g != nullptr) {
        if (!m_bReplayMode) g->setTexture(kLoadingSheet, nullptr);
        g->setTexture(kMonsterPicture, nullptr);
        g->setTexture(kBackground, nullptr);
        g->setTexture(kNameSheet, nullptr);
      }
      if (Image* mark = m_images[kReplayMark]) {
        mark->setMotionFade(Image::FADE_OUT, 1.0f);
        mark->setMotionLoop(true);
        mark->startAnimation(20);
      }
      // This frame draws nothing; the hunt shows from the next one.
      m_bSkipDraw = true;
    }
    m_bLoading = false;
    return;
  }

  if (m_bMultiPlay) {
    if (!runCoopStart()) return;
  } else {
    // Paused frames too: an action queued before the pause still starts.
    applyMonsterRequests();
  }
  if (m_bPause) {
    runPause();
    return;
  }
  // A lesson message holds the world; the rules, music and HUD go on.
  if (!m_bLessonPause) updateWorld();
  runRules();
  runMusic();
  // After the music: the revival picks the music it resumes.
  if (m_bRevive) revive();
  runWidgets();
}

bool StateAction::runCoopStart() {
  SKNetworkManager* network = m_networkManager;
  if (!m_bStandBy) {
    m_bStandBy = network != nullptr && network->isStandBy(true);
    return false;
  }
  if (m_bMultiStart) {
    for (bool& shown : m_bShowImage) shown = false;
    if (GraphicsMC* g = getGraphicsMC()) {
      for (int slot : {kLoadingSheet, kMonsterPicture, kBackground, kNameSheet}) {
        g->setTexture(slot, nullptr);
      }
    }
    m_bSkipDraw = true;
    if (m_soundManager != nullptr) {
      for (const Cue& cue : kCoopCues) m_soundManager->readSound(cue.cue, cue.name);
    }
    // Without an ad-hoc manager there is no queue to empty.
    if (IAdHocNetworkManager* adHoc = getAdHocNetworkManager()) adHoc->clearReceivePacketQueue();
    if (network != nullptr) network->sendGameData(battlePlayer(), m_monster, 0, 0, 0.0f, nullptr);
    m_bMultiStart = false;
    return false;
  }
  if (network != nullptr) {
    network->update();
    network->updateGameData(m_monster, battlePlayer(), &m_iTimeMinute, &m_iTimeSecond,
                            &m_fTimeHundredth, nullptr);
  }
  int visible = 0;
  for (Player* player : m_players) {
    if (player != nullptr && player->isVisible()) ++visible;
  }
  if (visible > 1) return true;
  // The partner is gone: the hunt ends at once.
  if (m_soundManager != nullptr) m_soundManager->stopBGM();
  release();
  if (IStateBase* error = makePartnerLostSuccessor()) setNextState(error);
  return false;
}

void StateAction::applyMonsterRequests() {
  Monster* monster = m_monster;
  if (monster == nullptr) return;
  if (monster->m_bRetarget != 0) monster->setTeamActionEnd(0, true);
  if (monster->m_bNextAction != 0) {
    monster->setScript(monster->m_iNextAction, true);
    monster->m_bNextAction = 0;
    monster->m_bRetarget = 0;
    monster->setTeamActionEnd(0, false);
  }
}

void StateAction::runPause() {
  if (m_actionUI != nullptr) m_actionUI->motion_pause();
  if (!checkTouchScreen()) return;
  // The touch that ends the pause reaches nothing else this frame.
  m_bShowImage[kPauseImage] = false;
  m_bPause = false;
  if (m_bSoundPause) {
    if (m_soundManager != nullptr) m_soundManager->resume();
    m_bSoundPause = false;
  }
}

void StateAction::updateWorld() {
  for (Player* player : m_players) {
    if (player != nullptr) player->motion();
  }
  Monster* monster = m_monster;
  if (monster != nullptr && !m_bMultiPlay) {
    // In co-op the partner's record fills the shared copies instead.
    monster->m_bDefeatAllowed = 1;
    monster->m_iAppliedDamage = monster->m_iPendingDamage;
    monster->m_iAppliedPoison = monster->m_iPendingPoison;
    monster->m_iAppliedParalysis = monster->m_iPendingParalysis;
    for (int part = 0; part < Monster::kPartRecords; ++part) {
      monster->m_iPartDamage[part] = monster->getPartDestroy(part);
    }
  }
  if (monster != nullptr) monster->motion();
  if (m_bMultiPlay && m_networkManager != nullptr) {
    m_networkManager->sendGameData(battlePlayer(), monster, m_iTimeMinute, m_iTimeSecond,
                                   m_fTimeHundredth, nullptr);
  }
  if (m_field != nullptr) m_field->motion();
  if (m_camera != nullptr) m_camera->motion();
  if (m_bReplayMode && m_replayCamera != nullptr) m_replayCamera->motion();
  if (m_effectManager != nullptr) m_effectManager->motion();
  if (m_bReplayMode) toggleReplayCamera();
}

void StateAction::toggleReplayCamera() {
  if (TouchManager* touches = getTouchManager()) {
    const int count = touches->getReleasedLoggerCount();
    for (int i = 0; i < count; ++i) {
      TouchLogger* logger = touches->getReleasedLogger(i);
      if (logger != nullptr && logger->getReleaseFrame() == 0) {
        // One toggle a frame, however many fingers were lifted.
        m_bReplayCamera = !m_bReplayCamera;
        break;
      }
    }
  }
  if (m_bClear || !isBattleOn()) m_bReplayCamera = false;
}

void StateAction::runMusic() {
  Monster* monster = m_monster;
  if (m_bLastBGM || monster == nullptr) return;
  if (m_bStunBGM) {
    if (monster->m_iStunTimer == 0) {
      m_bStunBGM = false;
      if (m_soundManager != nullptr) m_soundManager->push(kFieldMusic, true);
    }
  } else if (monster->m_iStunTimer > 0) {
    m_bStunBGM = true;
    playSound(kBattleMusic, true);
  }
  if (monster->m_iDivisionsLeft <= 0) {
    playSound(kBattleMusic, true);
    m_bLastBGM = true;
  }
}

void StateAction::runWidgets() {
  if (m_yesButton != nullptr) m_yesButton->motion();
  if (m_noButton != nullptr) m_noButton->motion();
  for (Image* image : m_images) {
    if (image != nullptr) image->motion();
  }
  if (SKActionUI* hud = m_actionUI) {
    hud->m_iMinute = m_iTimeMinute;
    hud->m_iSecond = m_iTimeSecond;
    hud->m_iHundredth = static_cast<int32_t>(m_fTimeHundredth);
    hud->motion();
  }
  if (m_fade != nullptr) m_fade->exe();
  checkOpenMenu();
}

Player* StateAction::battlePlayer() const {
  const int id = PlayerDataManager::m_iBattlePlayerID;
  return id >= 0 && id < kPlayerCount ? m_players[id] : nullptr;
}

bool StateAction::isBattleOn() const {
  return m_monster != nullptr && m_monster->m_bSlot30Flag != 0;
}
