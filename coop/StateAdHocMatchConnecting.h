#pragma once

#include "menus/base/StateMenuListBase.h"

class SKNetworkManager;

// Settles who takes part: the host builds the game list (itself first, then
// every connected peer) and sends it in its first frame; a joiner waits
// behind "Connecting..." and Cancel for that list.
class StateAdHocMatchConnecting : public StateMenuListBase {
 public:
  StateAdHocMatchConnecting();
  ~StateAdHocMatchConnecting() override;

  int getClassID() override { return 41; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  void suspend() override {}
  StateAdHocMatchConnecting* initialize() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  void BackState() override {}
  void OptionState() override {}
  void InformationSelect(int) override {}
  void CheckClickDialogButton() override;
  void SelectDialogItem(SimpleDialog::eDialogButton button) override;
  void SelectDialogSound(SimpleDialog::eDialogButton button) override;

  SKNetworkManager* m_pNetworkManager = nullptr;  // owned
};
