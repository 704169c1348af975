#pragma once

#include "menus/base/StateMenuListBase.h"

class NormalButton;

// A developer screen listing the 50 developer flags, one row a flag: a
// titled flag shows "ON" or "OFF" and switches when its row is decided; an
// untitled flag reads a grey dash line and cannot be switched. "ALL RESET"
// clears every titled flag. Flags 5 and 6 are never left on together. Every
// change makes a fresh copy of the screen; nothing is saved until Back,
// which saves the progress (and with it "DebugFlagData.bbf") and opens the
// main menu. Only the screen itself makes it.
class StateMenuDipSwitch : public StateMenuListBase {
 public:
  static constexpr int kRowCount = 50;

  // The list base, 50 rows, the given row selected, no reset button yet.
  explicit StateMenuDipSwitch(int selection);
  ~StateMenuDipSwitch() override;

  int getClassID() override { return 10; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateMenuDipSwitch* initialize() override;
  void NextTitle(int) override {}
  // Switches the row's flag (flag 5 wins over flag 6) and shows the screen
  // again with the row selected.
  void NextState(int row) override;
  void BackState() override;
  // The flag's description, or "未設定" without one.
  void InformationSelect(int row) override;
  using StateMenuListBase::OptionState;
  virtual void OptionState(int) {}

  // A row's label: the flag's number from 01, then its title or a dash line.
  static String rowLabel(int flag);

  NormalButton* m_pResetButton = nullptr;  // owned
};
