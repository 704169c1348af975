#pragma once

#include "monsters/kinds/Sorvexa.h"

// The quest monster 12: a variant of Sorvexa that a flash holds in the air.
class SorvexaAsyu : public Sorvexa {
 public:
  static constexpr int kBattleId = 12;

  SorvexaAsyu();
  ~SorvexaAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
  int flashDamage(Vector3D* position, float radius) override;
  void otherChance(int script) override;
};
