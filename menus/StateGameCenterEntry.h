#pragma once

#include "menus/base/StateMenuBase.h"

class IActivityIndicator;

// The boot's second screen, between the logo and the title: where a
// game-centre service exists it starts the sign-in, waits for it, reports
// the titles held as achievements and the sum of the quests' best scores,
// and then opens the title. Without one (this platform) it opens the title
// on its first frame. It shows a black screen meanwhile.
class StateGameCenterEntry : public StateMenuBase {
 public:
  // The platform's busy indicator, handed to the application manager.
  StateGameCenterEntry();
  // The indicator handed back and deleted.
  ~StateGameCenterEntry() override;

  int getClassID() override { return 0; }
  void onStateChange(IGameState*) override {}
  void run() override;
  void draw() override;
  // No background, no texts, no buttons; the sign-in started.
  StateGameCenterEntry* initialize() override;
  // Every title held as its achievement at 100 percent, then the sum of the
  // 26 quests' best scores to the leaderboard.
  void initOrderAchievement();

  IActivityIndicator* m_pActivityIndicator = nullptr;  // owned
};
