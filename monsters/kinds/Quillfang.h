#pragma once

#include "monsters/Monster.h"

// The quest monster 8: a monster kind of its own.
class Quillfang : public Monster {
 public:
  Quillfang();
  ~Quillfang() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
