#pragma once

#include "monsters/Monster.h"

// The quest monster 14: a rock giant that dodges a poison strike on its arm.
class Rockmaul : public Monster {
 public:
  static constexpr int kBattleId = 14;

  Rockmaul();
  ~Rockmaul() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
};
