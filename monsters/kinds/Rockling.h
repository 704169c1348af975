#pragma once

#include "monsters/Monster.h"

// The quest monster 4: a monster kind of its own.
class Rockling : public Monster {
 public:
  Rockling();
  ~Rockling() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
