#pragma once

// The interface of the platform's game-centre service (sign-in, achievements, the leaderboard).
// This platform offers none: the class factory makes none, and every user skips what it would do
// when there is none. The operations join as the screens that call them are
// built.
class IGameCenterNetworkManager {
 public:
  virtual ~IGameCenterNetworkManager() = default;
};
