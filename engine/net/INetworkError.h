#pragma once

#include "engine/String.h"

// A failure reported by a network transport: a code, a text for the player or
// the log, and a further reason where the transport knows one. Whoever
// receives an error from a transport deletes it.
class INetworkError {
 public:
  virtual ~INetworkError() {}

  virtual int getCode() const = 0;
  virtual String getDescription() const = 0;
  virtual String getFailureReason() const = 0;
};
