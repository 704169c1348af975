#pragma once

#include "hunt/Script.h"

// One script-driven effect of the hunt's pool: a frame-script figure that
// the pool hands out, runs and draws, and takes back once it is hidden.
class Effect : public Script {
 public:
  Effect();
  ~Effect() override;

  void motion() override;
};
