#pragma once

#include "menus/base/StateMenuBase.h"

class Image;
class NormalButton;

// The hub of the game: Solo Hunt, Hunter's Log, Options and Training, a
// replay button from edition 3 on and a book button in edition 4; the
// return button goes back to the title. The options open as an overlay that
// protects the menu and initialises it again when it closes, so the menu
// comes back rebuilt in the chosen language with its music still playing.
class StateMainMenu : public StateMenuBase {
 public:
  // What a decided button leads to, by index; the menu has buttons for the
  // first four only.
  enum eMainMenuButton : int32_t {
    MAIN_MENU_SOLO_HUNT = 0,
    MAIN_MENU_HUNTER_LOG = 1,
    MAIN_MENU_OPTIONS = 2,
    MAIN_MENU_TRAINING = 3,
    MAIN_MENU_COOP_HUNT = 4,
    MAIN_MENU_BOOK = 5,
    MAIN_MENU_TEXT_COUNT = 6,
  };
  static constexpr int kButtonCount = 4;

  // selected: the button to select; an index without a button (the
  // equipment screen passes 4, the shop 6) selects none.
  explicit StateMainMenu(int selected);
  ~StateMainMenu() override;

  int getClassID() override { return 6; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // Builds (or, from the options, rebuilds) the screen.
  StateMainMenu* initialize() override;
  // Four slots: background, UI sheet, UI-02 (the banner), UI-04 (the header).
  void initializeTexture() override;
  // The menu shows no option button.
  void CheckClickOptButton() override {}
  void setButtonStartAnimation(int i) override;
  void setTitleStartAnimation() override;
  void setTitleEndAnimation() override;
  void NextTitle(int) override {}
  void NextState(int i) override;
  // Back to the title.
  void BackState() override;
  // The social posting screen; the menu never enables its option button,
  // so nothing calls it.
  void OptionState() override;
  void InformationSelect(int i) override;
  // 8 for a selected button, 9 for a decided one; no disabled sound.
  void playSoundSelectItem(int i) override;
  virtual void ReplayState();

  // Stops the music and opens the host's book.
  void BookState();
  void CheckClickBookButton();
  void CheckClickReplayButton();
  // After a change of language: the labels and the information line again.
  void resetString();

  Image* m_pBanner = nullptr;  // owned, like every widget below
  Image* m_pHeader1 = nullptr;
  Image* m_pHeader2 = nullptr;
  NormalButton* m_pBookButton = nullptr;
  NormalButton* m_pReplayButton = nullptr;
  bool m_bOptionShown = false;
  bool m_bBookShown = false;
  bool m_bReplayShown = false;
  bool m_bBookOpen = false;

 private:
  // The menu stays where it is: the decided button selected again and the
  // start animation replayed.
  void stayHere(int i);
  // The book and replay buttons decide like the return button.
  void checkCornerButton(NormalButton* button, void (StateMainMenu::*action)());
};
