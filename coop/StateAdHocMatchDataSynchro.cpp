/*
 * Holds the players together until each one has the stage and has acknowledged, then opens the
 * next screen. The host repeats the stage at intervals, and a joiner starts repeating its ready
 * state once the stage has arrived. From then on each frame reads the others' ready states and
 * checks their acknowledgements. A failed match, or too few players staying, leads to the error
 * screen, while Cancel tells the others before the session closes.
 */
#include "coop/StateAdHocMatchDataSynchro.h"

#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/MatchDialog.h"
#include "coop/MatchHandOver.h"
#include "coop/MatchScreenLayout.h"
#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchError.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/SKNetworkManager.h"
#include "menus/StateMultiLobby.h"
#include "town/StateEquipment.h"

using Roster = AdHocMatchDataManager;

StateAdHocMatchDataSynchro::StateAdHocMatchDataSynchro() {}

StateAdHocMatchDataSynchro::~StateAdHocMatchDataSynchro() { delete m_pNetworkManager; }

StateAdHocMatchDataSynchro* StateAdHocMatchDataSynchro::initialize() {
  matchscreen::setLayout(this, 859, false);
  m_bStageKnown = false;
  // Zero makes the first frame send at once instead of waiting out an interval.
  m_iSendCount = 0;
  StateMenuBase::initialize();
  matchscreen::openConnectingDialog(this);
  delete m_pNetworkManager;
  m_pNetworkManager = new (std::nothrow) SKNetworkManager();
  if (m_pNetworkManager != nullptr) {
    m_pNetworkManager->setManager(getAdHocNetworkManager());
    m_pNetworkManager->setRetry(Roster::m_isRetry);
  }
  for (Roster::MatchPlayer* player : Roster::m_gamePlayerList) {
    // Clears answers from an earlier round, which would otherwise let this screen finish before
    // anyone has replied. The ready state itself is kept.
    if (player != nullptr) player->acknowledged = 0;
  }
  playMenuBGM(MENU_SOUND_MUSIC_2, true);
  return this;
}

bool StateAdHocMatchDataSynchro::othersAcknowledged(const String& ownPeerId) const {
  for (const Roster::MatchPlayer* player : Roster::m_gamePlayerList) {
    if (player == nullptr || player->peerId == ownPeerId) continue;
    // Only players in the ready state are waited for; one who has cancelled or not answered does
    // not hold the others up.
    if (player->readyState == READY_STATE_READY && player->acknowledged == 0) return false;
  }
  return true;
}

void StateAdHocMatchDataSynchro::toError() { matchToError(this); }

void StateAdHocMatchDataSynchro::run() {
  StateMenuBase::run();
  IAdHocNetworkManager* session = getAdHocNetworkManager();
  Roster::update(session);
  if (Roster::m_isMatchFailed || Roster::isAllPlayerCancel()) {
    toError();
    return;
  }
  // The game records of a finished hunt are of no use here.
  if (session != nullptr) {
    // The loop has no body because each call takes one packet off the game data channel, and it
    // ends when none is left.
    while (session->popReceivePacketResult(SKNetworkManager::CHANNEL_GAME_DATA)) {
    }
  }
  const String ownPeerId = session != nullptr ? session->getLocalPeerId() : String();
  // The frame that sends also resets the counter, so with an interval of 3 there are three silent
  // frames between sends and the fourth sends again.
  if (m_iSendCount <= 0) {
    if (m_pNetworkManager != nullptr) {
      if (Roster::m_isHost) {
        m_bStageKnown = true;
        m_pNetworkManager->sendStage();
      } else if (m_bStageKnown) {
        // A joiner stays silent until it knows the stage.
        m_pNetworkManager->sendAllReadyState(ownPeerId, READY_STATE_NONE);
      }
    }
    m_iSendCount = kSendInterval;
  } else {
    --m_iSendCount;
  }
  if (m_bStageKnown) {
    // The receive call stands first so that it runs in every frame; the acknowledgement check then
    // sees what has just come in.
    if (m_pNetworkManager != nullptr && m_pNetworkManager->receiveReadyState(ownPeerId) &&
        othersAcknowledged(ownPeerId)) {
      // A last send outside the interval, as this screen is about to stop repeating its state
      // while others may still be waiting for it.
      m_pNetworkManager->sendAllReadyState(ownPeerId, READY_STATE_NONE);
      // Asked again because the messages just received may have changed who is staying since the
      // check at the top of the frame.
      if (Roster::m_isMatchFailed || Roster::isAllPlayerCancel()) {
        toError();
      } else if (m_pNetworkManager->isRetry()) {
        // A replay of the same quest goes straight to the lobby; otherwise the players pass
        // through the equipment screen first.
        StateMultiLobby* lobby = new (std::nothrow) StateMultiLobby(2);
        if (lobby != nullptr) matchHandOver(this, lobby->initialize());
      } else {
        StateEquipment* equipment = new (std::nothrow) StateEquipment(0);
        if (equipment != nullptr) matchHandOver(this, equipment->initialize());
      }
    }
  } else if (m_pNetworkManager != nullptr && m_pNetworkManager->receiveStage()) {
    m_bStageKnown = true;
  }
  if (m_pDialog != nullptr) m_pDialog->motion();
  CheckClickDialogButton();
}

void StateAdHocMatchDataSynchro::draw() { matchscreen::draw(this, m_pDialog); }

void StateAdHocMatchDataSynchro::suspend() {
  if (IAdHocNetworkManager* session = getAdHocNetworkManager()) {
    if (m_pNetworkManager != nullptr) {
      // The cancel has to go out before destroySession, which takes away the link that carries it.
      m_pNetworkManager->sendAllReadyState(session->getLocalPeerId(), READY_STATE_CANCEL);
    }
    session->destroySession();
  }
  StateAdHocMatchEntry* entry = new (std::nothrow) StateAdHocMatchEntry();
  if (entry != nullptr) matchHandOver(this, entry->initialize());
}

void StateAdHocMatchDataSynchro::CheckClickDialogButton() {
  // A release on the button decides here; the others hear of the cancel in
  // the closing's first frame, before the session closes.
  if (matchdialog::runButtons(this, m_pDialog, true)) {
    if (IAdHocNetworkManager* session = getAdHocNetworkManager()) {
      if (m_pNetworkManager != nullptr) {
        m_pNetworkManager->sendAllReadyState(session->getLocalPeerId(), READY_STATE_CANCEL);
      }
    }
  }
}

void StateAdHocMatchDataSynchro::SelectDialogSound(SimpleDialog::eDialogButton button) {
  matchdialog::playAnswerSound(this, m_pDialog, button);
}

void StateAdHocMatchDataSynchro::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  // Reached when the dialog has finished closing; the cancel was sent when the closing began, so
  // only the session is left to end.
  matchLeaveToEntry(this);
}
