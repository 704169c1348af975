#pragma once

#include "monsters/Monster.h"

// The quest monster 19: a monster kind of its own.
class Emberqueen : public Monster {
 public:
  Emberqueen();
  ~Emberqueen() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
