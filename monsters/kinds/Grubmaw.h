#pragma once

#include "monsters/Monster.h"

// The quest monster 1: a monster kind of its own.
class Grubmaw : public Monster {
 public:
  Grubmaw();
  ~Grubmaw() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
