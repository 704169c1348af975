#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

class ImageString;

// A developer screen that edits the saved progress directly: fifteen
// buttons add or reset money, equipment, materials, titles, hunt records,
// drinks and the edition. Each change is saved at once and the screen makes
// a fresh copy of itself with the same button selected, so its labels are
// rebuilt from the progress. A tap zone at the bottom left switches the
// saved developer-mode mark. Its texts are fixed Japanese ones. Only the
// screen itself makes it; Back saves and opens the main menu.
class StateMenuDebug : public StateMenuBase {
 public:
  static constexpr int kButtonCount = 15;

  // Fifteen buttons, the given one selected, no labels yet.
  explicit StateMenuDebug(int selection);
  ~StateMenuDebug() override;

  int getClassID() override { return 10; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateMenuDebug* initialize() override;
  void NextTitle(int) override {}
  // The button's effect, a save, and the screen again with it selected.
  void NextState(int button) override;
  void BackState() override;
  void InformationSelect(int button) override;
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}

  // "ver." and the edition's version, made on first use.
  void setVersion();
  // "Debug：" and ON or OFF, made on first use.
  void setDebugOutput();

  // The edition's version text ("1.02.00（仮）"; "x.xx.xx（謎）" for any
  // edition but 1 to 3).
  static String versionText(int edition);
  // A button's information line (button 8's follows the press count).
  static String informationText(int button);

  ImageString* m_pVersion = nullptr;      // owned
  ImageString* m_pDebugOutput = nullptr;  // owned

 private:
  void applyEffect(int button);
};
