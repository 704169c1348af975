#pragma once

#include "engine/app/IStateBase.h"

// The co-op error screen: where a broken co-op hunt ends (a partner lost,
// the host pausing the hunt).
class StateAdHocMatchError : public IStateBase {
 public:
  StateAdHocMatchError();
  ~StateAdHocMatchError() override;

  // Returns the screen itself.
  StateAdHocMatchError* initialize();

  int getClassID() override;
  void onStateChange(IGameState* previous) override;
  void run() override;
  void draw() override;
  void initSound() override;
};
