/*
 * Fixes the list of players and moves on to the synchronisation screen. Each frame takes the
 * session's events into the roster, then either leaves for the error screen or goes on by role. A
 * host fills the game list and sends it, while a joiner polls until that list arrives. The dialog
 * is served last, so its Cancel can override a successor chosen in the same frame.
 */
#include "coop/StateAdHocMatchConnecting.h"

#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/MatchDialog.h"
#include "coop/MatchHandOver.h"
#include "coop/MatchScreenLayout.h"
#include "coop/StateAdHocMatchDataSynchro.h"
#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchError.h"
#include "data/PlayerDataManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/SKNetworkManager.h"

using Roster = AdHocMatchDataManager;

StateAdHocMatchConnecting::StateAdHocMatchConnecting() {}

StateAdHocMatchConnecting::~StateAdHocMatchConnecting() { delete m_pNetworkManager; }

StateAdHocMatchConnecting* StateAdHocMatchConnecting::initialize() {
  matchscreen::setLayout(this, 867, false);
  StateMenuBase::initialize();
  matchscreen::openConnectingDialog(this);
  // initialize may run again on the same screen, so an earlier manager is released first.
  delete m_pNetworkManager;
  m_pNetworkManager = new (std::nothrow) SKNetworkManager();
  if (m_pNetworkManager != nullptr) m_pNetworkManager->setManager(getAdHocNetworkManager());
  return this;
}

void StateAdHocMatchConnecting::run() {
  StateMenuBase::run();
  IAdHocNetworkManager* session = getAdHocNetworkManager();
  // The roster must be fed before the failure flag is read, or a failure would be noticed a frame
  // late.
  Roster::update(session);
  if (Roster::m_isMatchFailed) {
    matchToError(this);
    return;
  }
  if (Roster::m_isHost) {
    // The host's own record first, then every connected peer (shared with
    // the match list), at most the hunt's player count in all: the link
    // itself accepts and denies nothing.
    Roster::MatchPlayer* own = new (std::nothrow) Roster::MatchPlayer();
    if (own != nullptr) {
      // The host is not among its own session's peers, so its record is made by hand and marked
      // connected; the cancel check counts only connected players.
      own->peerId = session != nullptr ? session->getLocalPeerId() : String();
      own->peerState = Roster::kPeerConnected;
      own->sessionCode = "0";
      Roster::setMyselfGuildCard(own);
      Roster::addGamePlayer(own);
    }
    // One place is already taken by the host: a hunt for 3 leaves room for 2 peers, and later ones
    // in the match list are passed over.
    int room = PlayerDataManager::m_iBattlePlayerNum - 1;
    for (Roster::MatchPlayer* player : Roster::m_matchPlayerList) {
      if (room <= 0) break;
      if (player == nullptr || player->peerState != Roster::kPeerConnected) continue;
      // The pointer is shared, not copied, so later peer states reach the game list through the
      // same record.
      Roster::addGamePlayer(player);
      --room;
    }
    // Sent only once the list is complete, since joiners take their players from it.
    if (m_pNetworkManager != nullptr) m_pNetworkManager->sendPlayerList();
    StateAdHocMatchDataSynchro* synchro = new (std::nothrow) StateAdHocMatchDataSynchro();
    if (synchro != nullptr) matchHandOver(this, synchro->initialize());
  } else if (m_pNetworkManager != nullptr && m_pNetworkManager->receivePlayerList()) {
    // A list without this device still moves on, without its guild card.
    if (session != nullptr) {
      // The card can be filled only now, because this device's record is looked up in the list
      // just received.
      Roster::setMyselfGuildCard(Roster::getGamePlayer(session->getLocalPeerId()));
      session->setSessionAvailable(false);
    }
    StateAdHocMatchDataSynchro* synchro = new (std::nothrow) StateAdHocMatchDataSynchro();
    if (synchro != nullptr) matchHandOver(this, synchro->initialize());
  }
  if (m_pDialog != nullptr) m_pDialog->motion();
  // When a Cancel completes in the frame that also chose the synchronisation screen, the entry
  // screen replaces it and matchHandOver deletes the unused one.
  CheckClickDialogButton();
}

void StateAdHocMatchConnecting::draw() { matchscreen::draw(this, m_pDialog); }

void StateAdHocMatchConnecting::CheckClickDialogButton() {
  matchdialog::runButtons(this, m_pDialog, false);
}

void StateAdHocMatchConnecting::SelectDialogSound(SimpleDialog::eDialogButton button) {
  matchdialog::playAnswerSound(this, m_pDialog, button);
}

void StateAdHocMatchConnecting::SelectDialogItem(SimpleDialog::eDialogButton button) {
  // The dialog has a single button, at position 0, so an answer from the other position does
  // nothing.
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  matchLeaveToEntry(this);
}
