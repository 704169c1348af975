#pragma once

#include "monsters/kinds/Sorvexo.h"

// The quest monster 25: a variant of Sorvexo, on its model and most of its behaviour.
class SorvexoKisyo : public Sorvexo {
 public:
  SorvexoKisyo();
  ~SorvexoKisyo() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
