#pragma once

#include "weapons/Weapon.h"

// The bow (weapon kind 2).
class Bow : public Weapon {
 public:
  Bow();
  ~Bow() override;
};
