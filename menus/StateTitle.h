#pragma once

#include "menus/base/StateMenuBase.h"

class Image;

// The title screen: the title picture with a blinking prompt to touch the
// screen. A tap from its sixth frame on fixes the edition and opens the main
// menu, or the first-run tutorial while the first tutorial is unfinished.
// It builds itself in onStateChange, which runs both from initialize and
// when the state manager makes it current (so twice on the way in, and
// again whenever a screen returns to the title).
class StateTitle : public StateMenuBase {
 public:
  StateTitle();
  ~StateTitle() override;

  int getClassID() override { return 5; }
  void onStateChange(IGameState* previous) override;
  void run() override;
  void draw() override;
  StateTitle* initialize() override;
  // Three slots: the title picture, the UI sheet, and the logo sheet that
  // also holds the prompt pictures.
  void initializeTexture() override;
  // The edition becomes 3; the main menu, or the tutorial.
  void NextState(int i) override;
  void BackState() override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}
  // 8 for a selected button; for a decided one 7 (buttons 0 and 2) or 9.
  void playSoundSelectItem(int i) override;

  Image* m_pTouchPrompt = nullptr;  // owned
};
