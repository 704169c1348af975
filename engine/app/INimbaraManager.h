#pragma once

// The interface of the platform's cloud service. This platform offers
// none: the class factory makes none, and every user skips what it would do
// when there is none. The operations join as the screens that call them are
// built.
class INimbaraManager {
 public:
  virtual ~INimbaraManager() = default;
};
