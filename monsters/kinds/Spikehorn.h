#pragma once

#include "monsters/Monster.h"

// The quest monster 11: a burrowing horned monster that a flash or a bomb digs out.
class Spikehorn : public Monster {
 public:
  static constexpr int kBattleId = 11;

  Spikehorn();
  ~Spikehorn() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int flashDamage(Vector3D* position, float radius) override;
  int bakudanDamage(Vector3D* position, float radius, int damage) override;
};
