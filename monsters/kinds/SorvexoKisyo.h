#pragma once

#include "monsters/kinds/Sorvexo.h"

// The quest monster 25: a variant of Sorvexo on its bomb rule.
class SorvexoKisyo : public Sorvexo {
 public:
  static constexpr int kBattleId = 25;

  SorvexoKisyo();
  ~SorvexoKisyo() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
