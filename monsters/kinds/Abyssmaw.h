#pragma once

#include "monsters/Monster.h"

// The quest monster 23: a deep-sea monster that burrows, pushes hunters out of its body and answers
// a flash at its head.
class Abyssmaw : public Monster {
 public:
  static constexpr int kBattleId = 23;

  Abyssmaw();
  ~Abyssmaw() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int flashDamage(Vector3D* position, float radius) override;

 protected:
  // Its stun stars higher and larger; the local hunter pushed out of its
  // body while timer slot 18 is out.
  void raiseStarsAndPushOut();
};
