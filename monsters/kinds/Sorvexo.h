#pragma once

#include "monsters/Monster.h"

// The quest monster 15: a monster kind of its own.
class Sorvexo : public Monster {
 public:
  Sorvexo();
  ~Sorvexo() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
