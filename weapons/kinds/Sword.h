#pragma once

#include "weapons/Weapon.h"

// The sword and shield (weapon kind 1).
class Sword : public Weapon {
 public:
  Sword();
  ~Sword() override;
};
