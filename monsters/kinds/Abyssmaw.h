#pragma once

#include "monsters/Monster.h"

// The quest monster 23: a monster kind of its own.
class Abyssmaw : public Monster {
 public:
  Abyssmaw();
  ~Abyssmaw() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
