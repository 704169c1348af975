#pragma once

#include "monsters/Monster.h"

// The quest monster 2: a shelled crab that burrows and hardens its shell from its script.
class Shellwarden : public Monster {
 public:
  static constexpr int kBattleId = 2;

  Shellwarden();
  ~Shellwarden() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
  int bakudanDamage(Vector3D* position, float radius, int damage) override;
};
