#pragma once

#include "menus/base/StateMenuBase.h"

// The choice between the level tour (battle mode 0: the four quests of one
// level in a row) and single quests (battle mode 1), with texts built into
// the program. Only the Back of the two level lists opens it; it opens on
// the mode last used.
class StateGameModeselect : public StateMenuBase {
 public:
  enum eGameMode : int32_t {
    GAME_MODE_TOUR = 0,
    GAME_MODE_SINGLE = 1,
    GAME_MODE_COOP = 2,  // no button: only a caller passing 2 reaches it
  };
  static constexpr int kButtonCount = 2;

  // The argument is not used.
  explicit StateGameModeselect(int);

  int getClassID() override { return 7; }
  void onStateChange(IGameState*) override {}
  StateGameModeselect* initialize() override;
  void NextTitle(int) override {}
  void OptionState() override {}
  // Starts the mode; a value without a mode does nothing.
  void NextState(int mode) override;
  // The main menu.
  void BackState() override;
  void InformationSelect(int i) override;
};
