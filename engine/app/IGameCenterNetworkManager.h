#pragma once

#include <cstdint>

#include "engine/String.h"

// A game-centre service: sign-in, achievements and a leaderboard. This
// platform has none (the class factory makes none and the system holds no
// implementation); the boot's game-centre entry and the result and notice
// screens make these calls only when a state's getGameCenterNetworkManager
// answers one.
class IGameCenterNetworkManager {
 public:
  virtual ~IGameCenterNetworkManager() = default;

  // Starts the player's sign-in in the background.
  virtual void startSignIn() = 0;
  // Fills *status (read by nobody) and answers non-zero once the sign-in
  // has finished, 0 while it is still under way.
  virtual int getSignInStatus(int* status) = 0;
  // An achievement by its id ("Achievement001" to "Achievement050"), with its
  // completion in percent.
  virtual void reportAchievement(String achievementId, double percent) = 0;
  // A score under a leaderboard id ("leaderBoard_00").
  virtual void reportScore(String leaderboardId, int64_t score) = 0;
};
