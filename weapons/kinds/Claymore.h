#pragma once

#include "weapons/Weapon.h"

// The great sword (weapon kind 0).
class Claymore : public Weapon {
 public:
  Claymore();
  ~Claymore() override;
};
