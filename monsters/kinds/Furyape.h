#pragma once

#include "monsters/Monster.h"

// The quest monster 22: a monster kind of its own.
class Furyape : public Monster {
 public:
  Furyape();
  ~Furyape() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
