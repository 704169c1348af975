#pragma once

#include "monsters/Monster.h"

// The quest monster 21: the fire elder king, whose aura burns a hunter standing close.
class Emberking : public Monster {
 public:
  static constexpr int kBattleId = 21;

  Emberking();
  ~Emberking() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int flashDamage(Vector3D* position, float radius) override;
  void otherChance(int script) override;
};
