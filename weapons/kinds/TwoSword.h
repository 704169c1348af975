#pragma once

#include "weapons/Weapon.h"

// The dual swords (weapon kind 6).
class TwoSword : public Weapon {
 public:
  TwoSword();
  ~TwoSword() override;
};
