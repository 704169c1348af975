#pragma once

#include "monsters/Monster.h"

// The quest monster 10: a shelled giant that burrows, hardens and stops bouncing blades once its
// plates are gone.
class Shellmarshal : public Monster {
 public:
  static constexpr int kBattleId = 10;

  Shellmarshal();
  ~Shellmarshal() override;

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
