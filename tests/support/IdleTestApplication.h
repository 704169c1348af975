#pragma once

#include "engine/app/IApplication.h"

// An application that builds nothing and answers every call with nothing.
// A test program that drives the frame through the host's entries defines
// createAppilcation to return one, so that it tests the frame alone whatever
// the game's application does.
class IdleTestApplication : public IApplication {
 public:
  void onInitialize(IApplicationManager* manager) override;
  void onLoop(IApplicationManager* manager) override;
  void onDraw(IApplicationManager* manager) override;
  void onSuspend(IApplicationManager* manager) override;
  void onResume(IApplicationManager* manager) override;
  void onFinalize(IApplicationManager* manager) override;
};
