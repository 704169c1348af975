#pragma once

#include <cstdint>

#include "monsters/Monster.h"

// The quest monster 8: a fanged cousin of Quillbeak with a weak look and flash holds.
class Quillfang : public Monster {
 public:
  static constexpr int kBattleId = 8;

  Quillfang();
  ~Quillfang() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int flashDamage(Vector3D* position, float radius) override;
  void otherChance(int script) override;

  uint8_t m_bWeakLookApplied = 0;  // the weak look is on
};
