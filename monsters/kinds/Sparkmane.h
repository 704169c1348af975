#pragma once

#include "monsters/Monster.h"

// The quest monster 18: a monster kind of its own.
class Sparkmane : public Monster {
 public:
  Sparkmane();
  ~Sparkmane() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
