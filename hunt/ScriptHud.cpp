// The script's hold on the hunt's HUD: the edge lines and messages, the
// stamps, hiding and showing the HUD, the result screen, the scene fade, and
// the screen words (the rating captions a monster's script asks for).
#include <cstdint>

#include "data/PlayerDataManager.h"
#include "hud/SKActionUI.h"
#include "hunt/EffectManager.h"
#include "hunt/Player.h"
#include "hunt/Script.h"
#include "hunt/ScriptNumbers.h"

namespace {

// Owner states in which no screen word is asked for (Parts of the hunter).
bool blocksScreenWords(int ownerState) { return ownerState == 5 || ownerState == 10; }

SKActionUI::eAnimationUI animation(int slot) { return static_cast<SKActionUI::eAnimationUI>(slot); }

}  // namespace

void Script::openScreenWordWindow() {
  m_iScreenWordWindow = 1;
  m_bTestFlag1 = 0;
  m_bTestFlag2 = 0;
}

void Script::commandHudLine(const Row& row) {
  if (m_actionUI != nullptr) m_actionUI->showLine(row.p1, row.p2);
  if (!blocksScreenWords(m_iOwnerState)) openScreenWordWindow();
  if (row.p2 == 4) {
    if (m_actionUI != nullptr) m_actionUI->showMessage(SKActionUI::MESSAGE_CHANCE, row.p1);
    m_iMessageTimer = row.p1;
    m_iAttackWindow = row.p1;
  } else if (row.p2 == 5) {
    if (m_actionUI != nullptr) m_actionUI->showMessage(SKActionUI::MESSAGE_DANGER, row.p1);
  } else if (row.p2 == 3) {
    m_bTopLevel = 1;
  }
}

void Script::commandScreenWordRequest(const Row& row) {
  // Only while the figure targets this device's hunter.
  if (m_iTargetPlayerID != PlayerDataManager::m_iBattlePlayerID) return;
  int word = row.p1;
  if (word == 5 && m_iTimerSlots[16] <= 0) word = 3;  // no counter running
  if (m_iScreenWordWindow == 0) {
    m_iPendingScreenWord = 0;
    m_iTimerSlots[22] = 0;
  } else if (m_iScreenWordWindow > 0 && word > m_iPendingScreenWord) {
    m_iPendingScreenWord = word;
    m_iTimerSlots[22] = 1;
  }
}

void Script::commandStamp(const Row& row) {
  if (row.p1 == 1) {
    if (m_actionUI != nullptr) m_actionUI->showStamp(SKActionUI::STAMP_LARGE, row.duration);
    if (m_effectManager != nullptr && m_effectManager->m_player != nullptr) {
      m_effectManager->m_player->setStop(true);
    }
    m_bMute = 1;
    m_bStop = 1;
  } else if (row.p1 == 2) {
    if (m_actionUI != nullptr) m_actionUI->showStamp(SKActionUI::STAMP_BANNER, row.duration);
  }
}

void Script::commandHudParts(const Row& row) {
  SKActionUI* ui = m_actionUI;
  if (ui == nullptr) return;
  if (row.command == 33) {
    if (row.p1 == 0) ui->eraseUI(row.p2, row.p3);
    if (row.p1 == 1) ui->showUI();
  } else if (row.command == 34) {
    ui->showResult();
  } else {
    // 35: a fade to black over the duration, held at alpha p1.
    const int speed =
        row.duration != 0 ? scriptnumbers::clampInt(int64_t{row.p1} / row.duration) : 0;
    ui->seenChange(speed, 2);
    ui->m_iSceneChangeHoldLevel = row.p1;
  }
}

void Script::setScreenWord(int word) {
  SKActionUI* ui = m_actionUI;
  if (ui == nullptr) return;
  // Words 1 to 3 rate the local hunter, who may have been rated just now.
  Player* hunter = ui->getPlayer(PlayerDataManager::m_iBattlePlayerID);
  const bool rateable = hunter != nullptr && hunter->m_bNoValuation == 0;
  switch (word) {
    case 1:
      if (m_iTimerSlots[16] > 0 && rateable) {
        ui->showAnimationUI(animation(4));
        hunter->noValuation();
      }
      break;
    case 2:
      if (rateable) {
        ui->showAnimationUI(animation(6));
        m_iScreenWordMode = 1;
        m_iScreenWordTimer = 10;
        hunter->noValuation();
      }
      break;
    case 3:
      if (rateable) {
        ui->showAnimationUI(animation(7));
        m_iScreenWordMode = 2;
        m_iScreenWordTimer = 15;
        hunter->noValuation();
      }
      break;
    case 4:
      ui->showAnimationUI(animation(0));
      m_iScreenWordMode = 2;
      m_iScreenWordTimer = 15;
      break;
    case 5:
      ui->showAnimationUI(animation(8));
      m_iScreenWordMode = 2;
      m_iScreenWordTimer = 15;
      m_iAttackWindow = 140;
      m_iScreenWordCountdown = 60;
      break;
    default:
      break;
  }
}
