#pragma once

#include "menus/base/StateMenuBase.h"
#include "ui/SimpleDialog.h"

// The one way out of a failed co-op match: "Other devices not found." with
// an OK button, which closes the session and returns to the match entry.
// It reads no roster flag and polls no session; the session that failed
// stays open until OK.
class StateAdHocMatchError : public StateMenuBase {
 public:
  StateAdHocMatchError();
  ~StateAdHocMatchError() override;

  int getClassID() override { return 43; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateAdHocMatchError* initialize() override;
  void NextTitle(int) override {}
  void NextState(int) override {}
  void BackState() override;
  void OptionState() override {}
  void InformationSelect(int) override {}

  virtual void CheckClickDialogButton();
  virtual void SelectDialogSound(SimpleDialog::eDialogButton button);
  virtual void SelectDialogItem(SimpleDialog::eDialogButton button);

  SimpleDialog* m_pDialog = nullptr;  // owned
};
