#pragma once

#include "monsters/Monster.h"

// The quest monster 7: a flier that a skill attack knocks out of its dive.
class Sorvexa : public Monster {
 public:
  static constexpr int kBattleId = 7;

  Sorvexa();
  ~Sorvexa() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
};
