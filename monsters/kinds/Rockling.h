#pragma once

#include "monsters/Monster.h"

// The quest monster 4: a rock monster with a weak part that a weak strike softens.
class Rockling : public Monster {
 public:
  static constexpr int kBattleId = 4;

  Rockling();
  ~Rockling() override;

  void draw() override;
  void motion() override;
  void initialize() override;
  void initializeEffectList() override;
  void initializeSoundList() override;
};
