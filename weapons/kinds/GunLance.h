#pragma once

#include "weapons/Weapon.h"

// The gunlance (weapon kind 5).
class GunLance : public Weapon {
 public:
  GunLance();
  ~GunLance() override;
};
