#pragma once

#include "monsters/Monster.h"

// The quest monster 21: a monster kind of its own.
class Emberking : public Monster {
 public:
  Emberking();
  ~Emberking() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
