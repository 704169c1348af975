#pragma once

#include "monsters/kinds/Sorvexo.h"

// The quest monster 17: a variant of Sorvexo, on its model and most of its behaviour.
class SorvexoAsyu : public Sorvexo {
 public:
  SorvexoAsyu();
  ~SorvexoAsyu() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
