#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"
#include "ui/SimpleDialog.h"

// Waits behind "Looking for other devices..." and a Cancel button until the
// match can go on: a host accepts joiners until the chosen number of hunters
// is connected, then connects; a joiner goes to the host list as soon as the
// session reports a peer. The search gives up after 1000 frames.
class StateAdHocMatchSearching : public StateMenuBase {
 public:
  static constexpr int kTimeOutFrames = 1000;

  StateAdHocMatchSearching();
  ~StateAdHocMatchSearching() override;

  int getClassID() override { return 38; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // The search goes on when the application resumes.
  void suspend() override {}
  StateAdHocMatchSearching* initialize() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  void BackState() override {}
  void OptionState() override {}
  void InformationSelect(int) override {}

  virtual void CheckClickDialogButton();
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);
  virtual void SelectDialogItem(SimpleDialog::eDialogButton button);

  SimpleDialog* m_pDialog = nullptr;  // owned
  int32_t m_iTimeOut = 0;             // frames left
};
