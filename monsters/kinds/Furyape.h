#pragma once

#include "monsters/Monster.h"

// The quest monster 22: an ape whose rage a broken arm locks; a trapped one hit from the front
// loses its head part.
class Furyape : public Monster {
 public:
  static constexpr int kBattleId = 22;

  Furyape();
  ~Furyape() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
  void otherChance(int script) override;

 protected:
  // The rage cancelled before it starts while the arm broken outside a
  // rage (mesh part 7) is shown.
  void lockRage();
};
