#pragma once

// The interface of the social-network service (posts, sign-in, the review page). This platform
// offers none: the class factory makes none, and every user skips what it would do when there is
// none. The operations join as the screens that call them are built.
class ITwitterManager {
 public:
  virtual ~ITwitterManager() = default;
};
