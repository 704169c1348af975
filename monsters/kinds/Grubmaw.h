#pragma once

#include "monsters/Monster.h"

// The quest monster 1: a burrowing grub whose shell the script hardens; a skill attack from behind
// strikes through it.
class Grubmaw : public Monster {
 public:
  static constexpr int kBattleId = 1;

  Grubmaw();
  ~Grubmaw() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int damage(Player* hunter, Sphere* sphere, Weapon::eElement kind, int power,
             Weapon::eElement2 element, int power2, float critical, int hitNumber,
             bool lastFrame) override;
};
