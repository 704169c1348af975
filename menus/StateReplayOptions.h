#pragma once

#include "menus/StateOptions.h"

// The pause menu of a replay being played: sound volume, play the replay
// again, delete it, or go back to the replay list. Back returns to the
// replay as it was, with its menu closed.
class StateReplayOptions : public StateOptions {
 public:
  StateReplayOptions(IStateBase* parent, int selected);

  // Saves the options, closes the hunt's menu and hands the hunt back.
  void BackState() override;
  void initSetting() override;
};
