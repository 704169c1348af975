#pragma once

#include "monsters/Monster.h"

// The quest monster 6: a frost beast that burrows and armours itself; a trapped one hit from the
// front loses its head part.
class Frostmane : public Monster {
 public:
  static constexpr int kBattleId = 6;

  Frostmane();
  ~Frostmane() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
  void otherChance(int script) override;
};
