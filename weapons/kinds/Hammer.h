#pragma once

#include "weapons/Weapon.h"

// The hammer (weapon kind 3).
class Hammer : public Weapon {
 public:
  Hammer();
  ~Hammer() override;
};
