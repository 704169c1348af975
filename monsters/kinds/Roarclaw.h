#pragma once

#include "monsters/Monster.h"

// The quest monster 13: a burrowing clawed monster that a hit in its opening holds as a trap would.
class Roarclaw : public Monster {
 public:
  static constexpr int kBattleId = 13;

  Roarclaw();
  ~Roarclaw() override;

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
