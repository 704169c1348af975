#pragma once

// A platform's busy indicator. This platform has none: the class factory
// answers none and the application manager's registration calls do nothing.
// Whoever is handed one deletes it.
class IActivityIndicator {
 public:
  virtual ~IActivityIndicator() = default;
};
