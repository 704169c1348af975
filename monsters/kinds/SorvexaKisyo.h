#pragma once

#include "monsters/kinds/Sorvexa.h"

// The quest monster 24: a variant of Sorvexa that takes hits by the plain rule.
class SorvexaKisyo : public Sorvexa {
 public:
  static constexpr int kBattleId = 24;

  SorvexaKisyo();
  ~SorvexaKisyo() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
};
