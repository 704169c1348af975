#pragma once

#include "monsters/Monster.h"

// The quest monster 16: a burrowing two-horned monster with flash holds.
class Twinhorn : public Monster {
 public:
  static constexpr int kBattleId = 16;

  Twinhorn();
  ~Twinhorn() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int flashDamage(Vector3D* position, float radius) override;
  void otherChance(int script) override;
};
