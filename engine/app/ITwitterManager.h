#pragma once

#include "engine/String.h"

// The interface of the social-network service (posts, sign-in, the review page). This platform
// offers none: the class factory makes none, and every user skips what it would do when there is
// none. The operations join as the screens that call them are built.
class ITwitterManager {
 public:
  virtual ~ITwitterManager() = default;

  // The signed-in account's name (empty when none is signed in).
  virtual String getAccountName() = 0;
  // Posts a text, UTF-8, as the screens composed it.
  virtual void post(String text) = 0;
  // Opens a web page by its address.
  virtual void openWebPage(String address) = 0;
};
