// The co-op lobby's ways out and its overlays: Quit's question, the guild
// card of a player, the equipment, the co-op hunt with the players who are
// ready, the match's error screen, leaving the match and the host's pause.
#include <algorithm>
#include <list>
#include <new>

#include "coop/AdHocMatchDataManager.h"
#include "coop/MatchDialog.h"
#include "coop/MatchHandOver.h"
#include "coop/StateAdHocMatchEntry.h"
#include "coop/StateAdHocMatchError.h"
#include "data/DataBaseManager.h"
#include "data/OptionData.h"
#include "data/PlayerDataManager.h"
#include "engine/input/TouchManager.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/SKNetworkManager.h"
#include "hunt/StateAction.h"
#include "menus/StateMultiLobby.h"
#include "menus/base/MenuDialog.h"
#include "town/StateEquipment.h"
#include "town/StateHuntLogGuildCard.h"
#include "ui/GuildCardDialog.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using PDM = PlayerDataManager;
using Roster = AdHocMatchDataManager;
using Card = StateHuntLogGuildCard;

constexpr int kTextDisconnect = 913;
constexpr int kTextDisconnectNote = 914;
// Held levels run from 1 to 4.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 4;

// Needs least <= most. With 1 and 4 as the bounds, 0 gives 1, 3 stays 3 and 9 gives 4.
int clamp(int value, int least, int most) { return std::min(std::max(value, least), most); }

// Counts i down along the list: for i = 1 the first entry is passed and the second returned. An
// empty entry counts as a place, as it does in setReady(). The result is null for a negative i, a
// place past the end or an empty entry.
Roster::MatchPlayer* gamePlayerAt(int i) {
  if (i < 0) return nullptr;
  for (Roster::MatchPlayer* player : Roster::m_gamePlayerList) {
    if (i-- == 0) return player;
  }
  return nullptr;
}

}  // namespace

// ---- Quit's question ----

void StateMultiLobby::StartDialog() {
  if (m_pDialog == nullptr) {
    m_pDialog = menudialog::make(SimpleDialog::DIALOG_TYPE_YES_NO, getGraphicsMC());
    if (m_pDialog == nullptr) return;
    menudialog::placeAnswerButtons(m_pDialog, SimpleDialog::DIALOG_TYPE_YES_NO);
    m_pDialog->setString(DataBaseManager::getStringData(kTextDisconnect),
                         DataBaseManager::getStringData(kTextDisconnectNote), String(""));
  }
  menudialog::open(m_pDialog);
}

// Works in two phases. While Quit stands decided it waits for the opening; after that it passes
// the answers on, once the dialog's own start animation is over.
void StateMultiLobby::CheckClickDialogButton() {
  if (m_pDialog == nullptr) return;
  if (m_pRetButton != nullptr && m_pRetButton->IsDecideState()) {
    // The dialog opens on the screen's clock, and Quit stands again.
    if (++m_iAnimationCount > kAnimationFrames - 1) {
      m_pDialog->setButtonNormalAnimation(SimpleDialog::DIALOG_BUTTON_ACCEPT);
      m_iAnimationCount = 0;
      // Ends the waiting phase: from the next frame on the branch below reads the answers.
      m_pRetButton->setNormalState();
      m_pDialog->setDlgAnimation(SimpleDialog::DLG_ANIMATION_NORMAL);
    }
  } else if (!m_pDialog->IsDlgAnimationStart()) {
    menudialog::runAnswers(this, m_pDialog);
  }
  m_pDialog->motion();
}

void StateMultiLobby::SelectDialogSound(SimpleDialog::eDialogButton button) {
  matchdialog::playAnswerSound(this, m_pDialog, button);
}

void StateMultiLobby::SelectDialogItem(SimpleDialog::eDialogButton button) {
  if (button != SimpleDialog::DIALOG_BUTTON_ACCEPT) return;
  if (m_pNetworkManager != nullptr) {
    // The cancel has to go out before BackState(), which leaves the match and with it the session
    // that carries the message.
    m_pNetworkManager->sendAllReadyState(ownPeerId(), READY_STATE_CANCEL);
  }
  BackState();
}

// ---- The guild card ----

void StateMultiLobby::openGuildCard(int i) {
  const Roster::MatchPlayer* player = gamePlayerAt(i);
  if (player == nullptr) return;
  if (m_pGuildCard == nullptr) {
    m_pGuildCard = new (std::nothrow) GuildCardDialog();
    if (m_pGuildCard == nullptr) return;
    m_pGuildCard->setGraphics(getGraphicsMC());
    m_pGuildCard->setDrawRect(Card::kCardX, Card::kCardY, Card::kCardW, Card::kCardH);
    m_pGuildCard->setFontSize(Card::kCardFontSize);
  }
  // A peer's card is its own to fill: every id is held to its table and
  // every level to 1 to 4 before a table is read with it.
  Card::CardValues values;
  values.name = player->playerName;
  values.hunterRank = player->hunterRank;
  // The upper bound is the table's size less one, so a title id of -3 becomes 0 and one past the
  // end becomes the last entry.
  values.titleId = clamp(player->titleId, 0, PDM::kOrderCount - 1);
  values.weaponId = clamp(player->weaponId, 0, PDM::kWeaponCount - 1);
  values.weaponLevel = clamp(player->weaponLevel, kLowestLevel, kHighestLevel);
  values.armorId = clamp(player->armorId, 0, PDM::kArmorCount - 1);
  values.armorLevel = clamp(player->armorLevel, kLowestLevel, kHighestLevel);
  values.playTime = clamp(player->playTime, 0, PDM::kPlayTimeCap);
  values.year = player->lastUpdateYear;
  values.month = player->lastUpdateMonth;
  values.day = player->lastUpdateDay;
  values.hour = player->lastUpdateHour;
  values.minute = player->lastUpdateMinute;
  Card::fillCard(m_pGuildCard, values, OptionData::getInstance()->getLanguage());
  m_pGuildCard->m_bVisible = true;
  // The lobby's own flag, apart from the card's m_bVisible: it makes run() and draw() turn to the
  // card.
  m_bGuildCardShown = true;
}

void StateMultiLobby::runGuildCard() {
  TouchManager* touches = getTouchManager();
  // A tap anywhere in the 480 by 320 area closes the card, on the card itself as well as beside
  // it.
  if (touches != nullptr && touches->isTouchOnceInRect(0, 0, 480, 320)) closeGuildCard();
  if (m_pGuildCard != nullptr) m_pGuildCard->motion();
}

// The card object is kept for the next opening. Besides a tap, the start of the departure closes
// it too.
void StateMultiLobby::closeGuildCard() {
  m_bGuildCardShown = false;
  if (m_pGuildCard != nullptr) m_pGuildCard->m_bVisible = false;
  playMenuSE(MENU_SOUND_RETURN, false);
}

// ---- Hand-over ----

void StateMultiLobby::NextState(int i) {
  switch (i) {
    // m_bBattleReady is left alone here, since the equipment screen comes back to this lobby; the
    // ways that end the lobby switch it off.
    case LOBBY_NEXT_EQUIPMENT: {
      StateEquipment* equipment = new (std::nothrow) StateEquipment(0);
      if (equipment != nullptr) matchHandOver(this, equipment->initialize());
      return;
    }
    case LOBBY_NEXT_HUNT:
      startHunt();
      return;
    case LOBBY_NEXT_ERROR: {
      PDM::m_bBattleReady = false;
      StateAdHocMatchError* error = new (std::nothrow) StateAdHocMatchError();
      if (error != nullptr) matchHandOver(this, error->initialize());
      return;
    }
    default:
      return;
  }
}

// Turns the ready players into the numbered players of the hunt. The place in the list is the
// player number, so the list's order must not change between the loop and initializeMultiPlay().
void StateMultiLobby::startHunt() {
  PDM::m_bBattleReady = false;
  std::list<StateAction::NetworkPlayer*> players = Roster::getStateActionPlayerList();
  const String own = ownPeerId();
  int i = 0;
  for (const StateAction::NetworkPlayer* player : players) {
    int weapon = player->m_iWeapon;
    int armor = player->m_iArmor;
    // The local player's number is found by peer id, and the equipment comes from the current
    // choice instead of the network record. With a peer first and this device second,
    // m_iBattlePlayerID becomes 1.
    if (player->m_sPeerId == own) {
      PDM::m_iBattlePlayerID = i;
      weapon = PDM::m_iEquipWeapon;
      armor = PDM::m_iEquipArmor;
    }
    PDM::setBattlePlayerWeapon(i, weapon);
    PDM::setBattlePlayerArmor(i, armor);
    PDM::setBattlePlayerName(i, player->m_sName);
    ++i;
  }
  provideItem();
  StateAction* hunt = new (std::nothrow) StateAction();
  if (hunt == nullptr) {
    // Until initializeMultiPlay() the records belong to this method, so it has to free them when
    // no hunt can be made.
    for (StateAction::NetworkPlayer* player : players) delete player;
    return;
  }
  hunt->setPlayerCount(static_cast<int>(players.size()));
  IAdHocNetworkManager* session = getAdHocNetworkManager();
  // Emptied before the hunt gets the session, so that ready messages still waiting in the queue
  // are not read as the hunt's own.
  if (session != nullptr) session->clearReceivePacketQueue();
  // The hunt takes the records over.
  hunt->initializeMultiPlay(session, players, own);
  matchHandOver(this, hunt);
}

void StateMultiLobby::BackState() {
  // Makes run() stop before the ready exchange, so that no ready state follows the cancel already
  // sent.
  m_bLeaving = true;
  PDM::m_bBattleReady = false;
  matchLeaveToEntry(this);
}

// The same way out as accepting Quit's question, but without asking: the cancel first, while the
// session still stands, then BackState().
void StateMultiLobby::suspend() {
  m_bLeaving = false;
  if (m_pNetworkManager != nullptr) {
    m_pNetworkManager->sendAllReadyState(ownPeerId(), READY_STATE_CANCEL);
  }
  BackState();
}
