#pragma once

#include "monsters/kinds/Sorvexa.h"

// The quest monster 12: a variant of Sorvexa, on its model and most of its behaviour.
class SorvexaAsyu : public Sorvexa {
 public:
  SorvexaAsyu();
  ~SorvexaAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
