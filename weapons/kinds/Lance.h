#pragma once

#include "weapons/Weapon.h"

// The lance (weapon kind 4).
class Lance : public Weapon {
 public:
  Lance();
  ~Lance() override;
};
