#pragma once

#include "monsters/Monster.h"

// The quest monster 3: a monster kind of its own.
class Palewyrm : public Monster {
 public:
  Palewyrm();
  ~Palewyrm() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
