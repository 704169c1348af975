#pragma once

#include <cstdint>

#include "monsters/Monster.h"

// The quest monster 19: the fire elder queen, whose aura burns a hunter standing close once its
// first 60 frames are over.
class Emberqueen : public Monster {
 public:
  static constexpr int kBattleId = 19;
  static constexpr int kAuraDelay = 60;

  Emberqueen();
  ~Emberqueen() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;

  int32_t m_iAuraDelay = kAuraDelay;  // frames before the aura may first burn a hunter; stays at 0
};
