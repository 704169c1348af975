#pragma once

#include "monsters/Monster.h"

// The quest monster 11: a monster kind of its own.
class Spikehorn : public Monster {
 public:
  Spikehorn();
  ~Spikehorn() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
