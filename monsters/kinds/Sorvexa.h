#pragma once

#include "monsters/Monster.h"

// The quest monster 7: a monster kind of its own.
class Sorvexa : public Monster {
 public:
  Sorvexa();
  ~Sorvexa() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
