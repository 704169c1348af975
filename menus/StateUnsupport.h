#pragma once

#include <cstdint>

#include "menus/base/StateMenuBase.h"

// A text-only notice that the device is not among the supported models and
// that the game starts without guarantee; after a short wait a touch goes on
// to the boot logo. No screen makes it: the boot starts at the logo.
class StateUnsupport : public StateMenuBase {
 public:
  static constexpr int kLineCount = 10;
  enum eUnsupportState : int32_t {
    UNSUPPORT_SET_UP = 0,
    UNSUPPORT_WAIT_TOUCH = 6,
  };

  StateUnsupport();
  // Deletes every text line.
  ~StateUnsupport() override;

  int getClassID() override { return 5; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  StateUnsupport* initialize() override;
  void NextState(int) override {}
  void BackState() override {}
  using StateMenuBase::OptionState;
  virtual void OptionState(int) {}
  void playSoundSelectItem(int) override {}

  ImageString* m_pLine[kLineCount] = {};  // owned
  int32_t m_iWait = 0;                    // frames before a touch counts
  eUnsupportState m_eState = UNSUPPORT_SET_UP;
};
