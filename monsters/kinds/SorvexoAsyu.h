#pragma once

#include "monsters/kinds/Sorvexo.h"

// The quest monster 17: a variant of Sorvexo that a skill attack knocks out of its dive.
class SorvexoAsyu : public Sorvexo {
 public:
  static constexpr int kBattleId = 17;

  SorvexoAsyu();
  ~SorvexoAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
};
