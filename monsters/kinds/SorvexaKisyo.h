#pragma once

#include "monsters/kinds/Sorvexa.h"

// The quest monster 24: a variant of Sorvexa, on its model and most of its behaviour.
class SorvexaKisyo : public Sorvexa {
 public:
  SorvexaKisyo();
  ~SorvexaKisyo() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
