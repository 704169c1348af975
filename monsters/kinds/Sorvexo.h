#pragma once

#include "monsters/Monster.h"

// The quest monster 15: a flier whose body circle shrinks the higher it flies.
class Sorvexo : public Monster {
 public:
  static constexpr int kBattleId = 15;

  Sorvexo();
  ~Sorvexo() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int bakudanDamage(Vector3D* position, float radius, int damage) override;

 protected:
  // The body circle shrinks with the height above the ground.
  void fitBodyToHeight();
};
