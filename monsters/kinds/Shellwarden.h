#pragma once

#include "monsters/Monster.h"

// The quest monster 2: a monster kind of its own.
class Shellwarden : public Monster {
 public:
  Shellwarden();
  ~Shellwarden() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
