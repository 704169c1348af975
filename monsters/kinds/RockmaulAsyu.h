#pragma once

#include "monsters/kinds/Rockmaul.h"

// The quest monster 20: a variant of Rockmaul that bombs reach at twice their radius.
class RockmaulAsyu : public Rockmaul {
 public:
  static constexpr int kBattleId = 20;

  RockmaulAsyu();
  ~RockmaulAsyu() override;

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
