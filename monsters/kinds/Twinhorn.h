#pragma once

#include "monsters/Monster.h"

// The quest monster 16: a monster kind of its own.
class Twinhorn : public Monster {
 public:
  Twinhorn();
  ~Twinhorn() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
