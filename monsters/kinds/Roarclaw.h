#pragma once

#include "monsters/Monster.h"

// The quest monster 13: a monster kind of its own.
class Roarclaw : public Monster {
 public:
  Roarclaw();
  ~Roarclaw() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
