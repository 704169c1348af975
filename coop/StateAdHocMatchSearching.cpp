/*
 * Waits for peers while a dialog offers to cancel, and picks the next screen from the state of the
 * shared roster. Each frame run() handles the dialog, updates the roster from the session, and
 * then checks failure, cancellation and progress in that order. A host answers connection requests
 * itself and moves on when the party is full; a joiner needs just one roster entry. A frame
 * counter set in initialize() bounds the wait.
 */
#include "coop/StateAdHocMatchSearching.h"

#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/MatchDialog.h"
#include "coop/MatchHandOver.h"
#include "coop/MatchScreenLayout.h"
#include "coop/StateAdHocMatchConnecting.h"
#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchError.h"
#include "coop/StateAdHocMatchSelectHost.h"
#include "data/DataBaseManager.h"
#include "data/PlayerDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/net/IAdHocNetworkManager.h"

using Roster = AdHocMatchDataManager;

StateAdHocMatchSearching::StateAdHocMatchSearching() : StateMenuBase(0) { m_iButtonNum = 0; }

StateAdHocMatchSearching::~StateAdHocMatchSearching() { delete m_pDialog; }

StateAdHocMatchSearching* StateAdHocMatchSearching::initialize() {
  matchscreen::setLayout(this, 859, false);
  m_iTimeOut = kTimeOutFrames;
  StateMenuBase::initialize();
  delete m_pDialog;
  m_pDialog = matchdialog::open(SimpleDialog::DIALOG_TYPE_CANCEL, getGraphicsMC(),
                                DataBaseManager::getStringData(900),
                                DataBaseManager::getStringData(901), String());
  return this;
}

void StateAdHocMatchSearching::run() {
  StateMenuBase::run();
  if (m_pDialog != nullptr) m_pDialog->motion();
  CheckClickDialogButton();

  IAdHocNetworkManager* session = getAdHocNetworkManager();
  // The flags and the peer list read below come from the roster, so it is updated before they are
  // tested.
  Roster::update(session);
  if (Roster::m_isMatchFailed) {
    matchToError(this);
    return;
  }
  if (Roster::m_isUserCancelled) {
    matchLeaveToEntry(this);
    return;
  }
  if (Roster::m_isHost) {
    String peerId;
    while (session != nullptr && session->popReceiveConnectionRequestResult(&peerId)) {
      // The host itself is one of the hunters.
      if (Roster::getMatchPlayerSelectedCount() + 1 < PlayerDataManager::m_iBattlePlayerNum) {
        // With m_iBattlePlayerNum at 3 and one player selected, 1 + 1 < 3 admits this peer; with
        // two selected, 2 + 1 < 3 fails and the peer is denied.
        session->acceptConnectionFromPeer(peerId);
        if (Roster::MatchPlayer* player = Roster::getMatchPlayer(peerId)) player->accepted = 1;
      } else {
        session->denyConnectionFromPeer(peerId);
      }
      // Cleared so that the next pop starts from an empty id.
      peerId = String();
    }
    if (Roster::getMatchPlayerConnectedCount() + 1 == PlayerDataManager::m_iBattlePlayerNum) {
      // The party is complete, counting the host, so the session is taken off offer before the
      // connecting screen takes over.
      if (session != nullptr) session->setSessionAvailable(false);
      StateAdHocMatchConnecting* connecting = new (std::nothrow) StateAdHocMatchConnecting();
      if (connecting != nullptr) matchHandOver(this, connecting->initialize());
    }
  } else if (!Roster::m_matchPlayerList.empty()) {
    StateAdHocMatchSelectHost* hosts = new (std::nothrow) StateAdHocMatchSelectHost();
    if (hosts != nullptr) matchHandOver(this, hosts->initialize());
  }
  // The time-out wins over any successor of this frame.
  --m_iTimeOut;
  // The counter starts at 1000 and must fall below zero: after 1000 counted frames it is 0, and
  // the next one makes it -1 and ends the search.
  if (m_iTimeOut < 0) {
    matchToError(this);
  }
}

void StateAdHocMatchSearching::draw() { matchscreen::draw(this, m_pDialog); }

void StateAdHocMatchSearching::CheckClickDialogButton() {
  matchdialog::runButtons(this, m_pDialog, false);
}

void StateAdHocMatchSearching::SelectDialogSound(SimpleDialog::eDialogButton button) {
  matchdialog::playAnswerSound(this, m_pDialog, button);
}

void StateAdHocMatchSearching::SelectDialogItem(SimpleDialog::eDialogButton button) {
  // The answer that ends the search arrives as DIALOG_BUTTON_ACCEPT; other values are ignored.
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  matchLeaveToEntry(this);
}
