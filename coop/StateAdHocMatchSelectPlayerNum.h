#pragma once

#include "menus/base/StateMenuBase.h"

// Two, three or four hunters for a host before the quest is chosen. No
// screen makes it: Host on the entry always plays with two.
class StateAdHocMatchSelectPlayerNum : public StateMenuBase {
 public:
  static constexpr int kButtonCount = 3;

  StateAdHocMatchSelectPlayerNum();
  ~StateAdHocMatchSelectPlayerNum() override;

  int getClassID() override { return 44; }
  void onStateChange(IGameState*) override {}
  StateAdHocMatchSelectPlayerNum* initialize() override;
  void NextTitle(int i) override;
  void NextState(int i) override;
  void BackState() override;
  void OptionState() override {}
  void InformationSelect(int) override {}
};
