// The co-op lobby's frame: the ready exchange and its rows, the departure
// and its 34 frames, the buttons and the player rows, and the drawing.
#include <initializer_list>

#include "coop/AdHocMatchDataManager.h"
#include "engine/graphics/GraphicsMC.h"
#include "engine/net/IAdHocNetworkManager.h"
#include "hunt/SKNetworkManager.h"
#include "menus/StateMultiLobby.h"
#include "town/DialogVeil.h"
#include "ui/GuildCardDialog.h"
#include "ui/Image.h"
#include "ui/ImageString.h"
#include "ui/MenuButton.h"
#include "ui/NormalButton.h"

namespace {

using Roster = AdHocMatchDataManager;

constexpr const char* kReadyLabel = "OK";

}  // namespace

// The dialog is kept once it has been made, so the pointer alone does not tell whether it shows.
bool StateMultiLobby::dialogShown() const { return m_pDialog != nullptr && m_pDialog->m_bVisible; }

// An open dialog or guild card has the frame's input to itself: the menu buttons and player rows
// are not asked until it closes. The network part below runs in either case, so the others can
// still become ready, cancel or set off the departure meanwhile.
void StateMultiLobby::run() {
  if (dialogShown()) {
    CheckClickDialogButton();
  } else if (m_bGuildCardShown) {
    runGuildCard();
  } else {
    StateMenuBase::run();
    CheckClickPlayerButton();
  }
  // A departure that came while the screen was still coming in starts as
  // soon as it stands.
  if (m_bDeparting && !m_bDeparted && m_eAnimationState == MENU_ANIMATION_NORMAL) {
    showDeparture();
  }
  runImages();

  IAdHocNetworkManager* session = getAdHocNetworkManager();
  // The roster is brought up to date before anything reads it. A failed match ends the frame here,
  // ahead of any sending.
  Roster::update(session);
  if (Roster::m_isMatchFailed) {
    NextState(LOBBY_NEXT_ERROR);
    return;
  }
  const String own = ownPeerId();
  if (m_bFirstFrame) {
    m_bFirstFrame = false;
    if (m_pNetworkManager != nullptr)
      m_pNetworkManager->sendAllReadyState(own, READY_STATE_ACKNOWLEDGE);
  }
  if (m_bLeaving) return;
  // The count starts the cycle at 0, so state 2 goes out on the first frame after Depart, then the
  // count runs from 50 down to 0 and the next sending falls on frame 51, then 102.
  if (m_bReady) {
    if (m_iResendCount > 0) {
      --m_iResendCount;
    } else {
      m_iResendCount = kResendFrames;
      if (m_pNetworkManager != nullptr)
        m_pNetworkManager->sendAllReadyState(own, READY_STATE_READY);
    }
    // Settled before setReady(), so that the rows and the departure check see the own record's new
    // state in the same frame.
    settleOwnReadyState(own);
    if (!m_bDeparting) setReady();
  }
  // receiveReadyState() stands left of the departing test on purpose: messages are still taken in
  // during the departure, only the rows are no longer touched.
  if (m_pNetworkManager != nullptr && m_pNetworkManager->receiveReadyState(own) && !m_bDeparting) {
    setReady();
  }
  for (int i = 0; i < m_iPlayerButtonNum; ++i) {
    if (m_ppPlayerButton[i] != nullptr) m_ppPlayerButton[i]->motion();
  }
  // Once the departure shows, it runs its 34 frames whatever arrives.
  if (m_bDeparted && m_eAnimationState == MENU_ANIMATION_END &&
      m_iAnimationCount >= kDepartureFrames) {
    NextState(LOBBY_NEXT_HUNT);
  }
}

// Holds the own record back as long as a single other player has neither acknowledged nor
// cancelled. With two others, one acknowledged and one cancelled, it becomes ready; with one of
// them still silent it stays as it was. Without an own record in the list nothing happens.
void StateMultiLobby::settleOwnReadyState(const String& own) {
  Roster::MatchPlayer* self = Roster::getGamePlayer(own);
  if (self == nullptr || self->readyState == READY_STATE_READY) return;
  for (const Roster::MatchPlayer* player : Roster::m_gamePlayerList) {
    if (player == nullptr || player == self) continue;
    // The acknowledged marks are cleared when Depart is pressed, so an answer from before the
    // press does not count here.
    if (player->acknowledged == 0 && player->readyState != READY_STATE_CANCEL) return;
  }
  self->readyState = READY_STATE_READY;
}

// Called when a ready state has come in and on each frame after Depart until the departure begins.
// It may end in the error screen or the departure, so a caller must not take it for a mere redraw
// of the rows.
void StateMultiLobby::setReady() {
  const String own = ownPeerId();
  int row = 0;
  for (const Roster::MatchPlayer* player : Roster::m_gamePlayerList) {
    // Only the first players have a row; the others count all the same.
    if (row >= m_iPlayerButtonNum) break;
    // The row is used up even by an empty entry, which keeps row i on the i-th entry of the list,
    // the place openGuildCard() looks up.
    MenuButton* button = m_ppPlayerButton[row++];
    if (player == nullptr || button == nullptr) continue;
    // The own row shows "OK" from the press of Depart on, although the own record only becomes
    // ready when the others have answered.
    if ((m_bReady && player->peerId == own) || player->readyState == READY_STATE_READY) {
      button->setString(String(kReadyLabel), 1024);
      button->setStrColor(255, 255, 0, 255);
    } else if (player->readyState == READY_STATE_CANCEL) {
      button->setString(String(), 1024);
      button->setStrColor(255, 0, 0, 255);
    } else if (player->readyState == READY_STATE_NONE) {
      button->setString(String(), 1024);
      button->setStrColor(255, 255, 255, 255);
    } else {
      // A player who is merely here (READY_STATE_ACKNOWLEDGE) leaves the row as it stands, name
      // included.
      continue;
    }
    button->setStringPlayerName(player->playerName);
  }
  // Asked before the departure: a lobby whose other players have all cancelled must go to the
  // error screen and not into a hunt.
  if (Roster::isAllPlayerCancel()) {
    NextState(LOBBY_NEXT_ERROR);
    return;
  }
  if (m_bDeparting || Roster::isNoneResponsePlayer()) return;
  // From here on there is no way back: the flag stops a second departure and locks the menu
  // buttons and player rows.
  m_bDeparting = true;
  // Still coming in: run() shows the departure once the screen stands,
  // else the end state would never begin and the hunt never start.
  if (m_eAnimationState == MENU_ANIMATION_START) return;
  showDeparture();
}

// Reached from setReady(), or from run() when the answers were complete before the screen stood.
// Leaving the normal state here also keeps run() from calling it again.
void StateMultiLobby::showDeparture() {
  if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
  // After a press of Depart the buttons are already on their way out; starting them again would
  // restart their animation.
  if (!m_bReady) endDepartButton();
  showMonsterData();
  playMenuBGM(MENU_SOUND_MUSIC_0, false);
  if (m_bGuildCardShown) closeGuildCard();
  if (m_pDialog != nullptr) m_pDialog->m_bVisible = false;
  // Quit may still stand decided behind the dialog just hidden, and CheckClickDialogButton(),
  // which would put it back, no longer runs.
  if (m_pRetButton != nullptr) m_pRetButton->setNormalState();
  m_sTitle = String();
  SetInformation(String());
}

// ---- Input ----

void StateMultiLobby::setButtonNextState(int i) {
  StateMenuBase::setButtonNextState(i);
  for (int k : {LOBBY_BUTTON_EQUIPMENT, LOBBY_BUTTON_DEPART}) {
    MenuButton* button = getMenuButton(k);
    // Only a button at rest is raised again, so the one just tapped keeps its decided state for
    // CheckClickMenuButton().
    if (button != nullptr && button->IsNormalState()) button->setSelectState();
  }
}

void StateMultiLobby::CheckClickMenuButton() {
  // A departing lobby goes nowhere else.
  if (dialogShown() || m_bReady || m_bDeparting) return;
  for (int i : {LOBBY_BUTTON_EQUIPMENT, LOBBY_BUTTON_DEPART}) {
    if (isClickOnceButton(i) && m_eAnimationState == MENU_ANIMATION_NORMAL) {
      setButtonNextState(i);
      InformationSelect(i);
      setButtonNormalAnimation(i);
      break;
    }
  }
  MenuButton* equipment = getMenuButton(LOBBY_BUTTON_EQUIPMENT);
  // Runs on each frame while Equipment stands decided: the end animations start at count 0, and
  // the hand-over follows once the count has reached kAnimationFrames.
  if (equipment != nullptr && equipment->IsDecideState()) {
    if (m_eAnimationState == MENU_ANIMATION_NORMAL) setAnimationState(MENU_ANIMATION_END);
    if (m_iAnimationCount == 0) {
      setButtonEndAnimation(LOBBY_BUTTON_EQUIPMENT);
      NextTitle(LOBBY_BUTTON_EQUIPMENT);
      setTitleEndAnimation();
    }
    if (m_iAnimationCount > kAnimationFrames - 1) NextState(LOBBY_NEXT_EQUIPMENT);
    return;
  }
  MenuButton* depart = getMenuButton(LOBBY_BUTTON_DEPART);
  if (depart != nullptr && depart->IsDecideState()) {
    // With m_bReady set, the next call returns at the top, so this block runs once per press. The
    // screen stays in its normal state, as the lobby still has to wait for the others.
    m_bReady = true;
    for (Roster::MatchPlayer* player : Roster::m_gamePlayerList) {
      if (player != nullptr) player->acknowledged = 0;
    }
    endDepartButton();
  }
}

void StateMultiLobby::endDepartButton() {
  // Equipment takes no more taps: it stops standing selected, so that its
  // glow leaves with it.
  if (MenuButton* equipment = getMenuButton(LOBBY_BUTTON_EQUIPMENT)) equipment->setNormalState();
  setButtonEndAnimation(LOBBY_BUTTON_DEPART);
}

void StateMultiLobby::CheckClickRetButton() {
  if (m_pRetButton == nullptr || !m_bRetEnable) return;
  if (!isClickOnceButton(m_pRetButton) || m_eAnimationState != MENU_ANIMATION_NORMAL) return;
  playMenuSE(MENU_SOUND_RETURN, false);
  // The decided state is what CheckClickDialogButton() looks for to time the dialog's opening.
  m_pRetButton->setDecideState();
  StartDialog();
}

void StateMultiLobby::CheckClickPlayerButton() {
  if (dialogShown() || m_bDeparting || m_eAnimationState != MENU_ANIMATION_NORMAL) return;
  for (int i = 0; i < m_iPlayerButtonNum; ++i) {
    MenuButton* button = m_ppPlayerButton[i];
    if (button == nullptr || !isClickOnceButton(button)) continue;
    // A row standing selected has a card to show; one at rest only answers with the refusal sound.
    // Either way the first tapped row ends the search.
    if (button->IsSelectState()) {
      playMenuSE(MENU_SOUND_DECIDE, false);
      openGuildCard(i);
    } else if (button->IsNormalState()) {
      playMenuSE(MENU_SOUND_DISABLED, false);
    }
    return;
  }
}

// ---- Drawing ----

void StateMultiLobby::draw() {
  GraphicsMC* graphics = getGraphicsMC();
  if (graphics == nullptr) return;
  // The host draws texts over every image: the labels under a dialog or
  // the card are hidden.
  const bool covered = dialogShown() || m_bGuildCardShown;
  for (int i = 0; i < buttonCount(); ++i) {
    if (MenuButton* button = getMenuButton(i)) button->m_bTextHidden = covered;
  }
  for (int i = 0; i < m_iPlayerButtonNum; ++i) {
    if (m_ppPlayerButton[i] != nullptr) m_ppPlayerButton[i]->m_bTextHidden = covered;
  }
  if (m_pInformation != nullptr) m_pInformation->m_bHidden = covered;

  // Drawn from back to front: the rows or the departure's pictures, the menu buttons, then a veil
  // with the dialog or card on it, and the mask over everything.
  graphics->drawBegin();
  drawBase();
  if (m_bDeparted) {
    drawDeparture();
  } else {
    for (int i = 0; i < m_iPlayerButtonNum; ++i) {
      if (m_ppPlayerButton[i] != nullptr) m_ppPlayerButton[i]->draw();
    }
  }
  drawMenuButton();
  if (dialogShown()) {
    dialogveil::draw(graphics);
    m_pDialog->draw();
  }
  if (m_bGuildCardShown && m_pGuildCard != nullptr) {
    dialogveil::draw(graphics);
    m_pGuildCard->draw();
  }
  drawMask(255, 255, 255);
  graphics->drawEnd();
}

// The order is the stacking: background, header bar and monster picture lie under the header, the
// name and the supply rows, and the panels come last.
void StateMultiLobby::drawDeparture() {
  for (Image* image : {m_pBackground, m_pHeaderBar, m_pMonsterPicture}) {
    if (image != nullptr) image->draw();
  }
  drawHeader();
  if (m_pMonsterName != nullptr) m_pMonsterName->draw();
  drawSupplyRows();
  for (Image* panel : m_pPanel) {
    if (panel != nullptr) panel->draw();
  }
}
