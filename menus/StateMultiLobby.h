#pragma once

#include <cstdint>

#include "engine/String.h"
#include "menus/StateMissionReady.h"
#include "ui/SimpleDialog.h"

class GuildCardDialog;
class Image;
class MenuButton;
class SKNetworkManager;

// Where the players of a co-op match meet before the hunt: a row for each
// of the first two players of the match's game list with the hunter's name
// and whether the player is ready ("OK") or has left, the guild card of a
// player a tap away, Equipment (the equipment overview, which comes back
// here), Depart, which tells the others this device is ready, and Quit,
// which asks before it leaves the match. Ready states go out on the first
// frame (1, "here") and, once Depart is pressed, every 51 frames (2); once
// every other player has acknowledged, the own record is ready too. When no
// connected player is left without an answer, the quest preparation's
// departure display runs and, 34 frames on, the co-op hunt starts with the
// players who are ready, the pouch filled with the quest's co-op supplies.
//
// Every other player cancelled, or the match failed, leads to the match's
// error screen. The lobby draws the preparation's pictures, header and
// supply rows only at the departure; in an extra quest its header is the
// extra preparation's, at the places that one takes at its departure.
class StateMultiLobby : public StateMissionReady {
 public:
  // Menu button slots: 0 has no look and never reacts.
  enum eLobbyButton : int32_t {
    LOBBY_BUTTON_NONE = 0,
    LOBBY_BUTTON_EQUIPMENT = 1,
    LOBBY_BUTTON_DEPART = 2,
  };
  // The successors of NextState.
  enum eLobbyNext : int32_t {
    LOBBY_NEXT_EQUIPMENT = 1,
    LOBBY_NEXT_HUNT = 2,
    LOBBY_NEXT_ERROR = 4,
  };
  static constexpr int kPlayerButtonCount = 2;
  // Ready state 2 is sent again after this many more frames.
  static constexpr int kResendFrames = 50;

  // select: the button whose information opens the screen (all stand
  // selected); 2 from the synchronisation, 1 from the town.
  explicit StateMultiLobby(int select);
  ~StateMultiLobby() override;

  int getClassID() override { return 24; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // The host pauses: this device cancels and leaves the match.
  void suspend() override;
  StateMultiLobby* initialize() override;
  // The information line, made on first use at the lobby's place.
  void SetInformation(String text) override;
  void CheckClickMenuButton() override;
  void CheckClickRetButton() override;
  // The tap rule, after which Equipment and Depart stand selected again.
  void setButtonNextState(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int i) override;
  void NextState(int i) override;
  // Leaves the match: the session closed, the match entry next.
  void BackState() override;
  void InformationSelect(int) override {}
  void OptionState(int) override {}

  virtual void CheckClickPlayerButton();
  virtual void CheckClickDialogButton();
  virtual void StartDialog();
  virtual void SelectDialogItem(SimpleDialog::eDialogButton button);
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);

  // The rows again; the departure once no connected player is left without
  // an answer; the error screen once every other player has cancelled.
  void setReady();
  // The guild card of the i-th player of the game list.
  void openGuildCard(int i);
  void runGuildCard();
  void closeGuildCard();

  // The local player's peer id (empty without a session).
  String ownPeerId();

  // ---- Fields, after those of StateMissionReady ----

  MenuButton** m_ppPlayerButton = nullptr;  // owned, m_iPlayerButtonNum of them
  int32_t m_iPlayerButtonNum = 0;
  bool m_bFirstFrame = false;  // ready state 1 is still to be sent
  bool m_bReady = false;       // Depart was pressed
  bool m_bDeparting = false;   // everyone has answered
  bool m_bLeaving = false;
  int32_t m_iResendCount = 0;
  SimpleDialog* m_pDialog = nullptr;        // owned, made on first need
  GuildCardDialog* m_pGuildCard = nullptr;  // owned, made on first need
  bool m_bGuildCardShown = false;
  SKNetworkManager* m_pNetworkManager = nullptr;  // owned
  Image* m_pHyphen = nullptr;                     // owned; extra quests only
  String m_sText;

 protected:
  void initializeHeader() override;
  void showHeaderDeparture() override;
  void startHeaderAnimation(bool in) override;
  void runHeader() override;
  void drawHeader() override;
  int supplyColumn() const override;

 private:
  bool dialogShown() const;
  void initializePlayerButtons();
  void setInformationText();
  // The departure display: the end state, the reveal, the departure music;
  // the card and the dialog closed.
  void showDeparture();
  // Depart's end animation, every button going.
  void endDepartButton();
  void startHunt();
  // The own record's ready state becomes 2 once every other player has
  // acknowledged or cancelled.
  void settleOwnReadyState(const String& own);
  void drawDeparture();
};
