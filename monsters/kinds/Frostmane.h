#pragma once

#include "monsters/Monster.h"

// The quest monster 6: a monster kind of its own.
class Frostmane : public Monster {
 public:
  Frostmane();
  ~Frostmane() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
