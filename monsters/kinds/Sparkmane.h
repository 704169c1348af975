#pragma once

#include "monsters/Monster.h"

// The quest monster 18: a thunder beast with its own ground marker behind it.
class Sparkmane : public Monster {
 public:
  static constexpr int kBattleId = 18;

  Sparkmane();
  ~Sparkmane() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
  int bakudanDamage(Vector3D* position, float radius, int damage) override;

 protected:
  // Effect 1 at the working position when the left item button is pressed
  // between actions.
  void itemEffect();
  // The marker 2 behind the monster (in place of the base's).
  void makeOwnMarker();
  // 2 behind the monster along its facing, at the marker's height.
  Vector3D pointBehind();
};
