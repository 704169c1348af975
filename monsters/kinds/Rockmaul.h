#pragma once

#include "monsters/Monster.h"

// The quest monster 14: a monster kind of its own.
class Rockmaul : public Monster {
 public:
  Rockmaul();
  ~Rockmaul() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
