#pragma once

#include "menus/StateOptions.h"

// The pause menu of a running hunt, opened by the hunt with itself as the
// parent: sound volume, the controls pages, leaving the quest, and pausing.
// Back returns to the hunt as it was, with its menu closed.
class StateBattleOptions : public StateOptions {
 public:
  StateBattleOptions(IStateBase* parent, int selected);

  // The application is being suspended: the hunt resumes its sound once
  // its pause ends.
  void suspend() override;
  // Saves the options, closes the hunt's menu and hands the hunt back.
  void BackState() override;
  void initSetting() override;
};
